/*
 * Sets per-engine counters in the mirror; repeated calls overwrite, not add.
 */
#include "sim/thrust_lever_tokens.h"

#include "sim/sim_mirror.h"

void thrust_lever_tokens_hold(int32_t engine) { g_thrust_lever_hold_count[engine] = 2; }

void thrust_lever_tokens_refresh(int32_t engine) { g_thrust_lever_refresh_count[engine] = 1; }
