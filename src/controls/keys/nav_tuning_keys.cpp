/*
 * Compares a key event with each side's NAV tuning list and reports a matching side as tuned by
 * hand.
 */
#include "controls/keys/nav_tuning_keys.h"

#include "sim/key_event_input.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/panel_entries.h"
#include "sim/key_event_ids.h"

void nav_tuning_key_event(const SimKeyEvent& e) {
    for (int side = 0; side < 2; ++side) {
        if (!key_event_in(e.id, key_event::kNavTuning[side])) continue;
        fmc_nav_tuned_by_hand(side);
    }
}
