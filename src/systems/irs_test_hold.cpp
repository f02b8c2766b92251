/*
 * Overwrites the shared heading and that side's state, restoring neither afterwards.
 */
#include "systems/irs_test_hold.h"

#include "systems/irs_model.h"

void irs_test_hold(int side) {
    g_irs_heading = kIrsTestHeading;
    g_irs_state[side] = IrsState::kNavigating;
}
