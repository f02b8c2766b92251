#include "fmc/core/fmc_steps.h"

#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"

// The FMC computes no predictions, radio tuning or messages yet: those steps leave their values as they stand.
void route_marker_timers_count() {}
void hold_leg_lengths_update() {}
void cruise_descent_states_update() {}
void rta_update() {}
void fix_info_upkeep() {}
void init_ref_names_upkeep() {}
void radio_autotune_update() {}
void page_selection_upkeep() {}
void route_markers_update() {}
void prediction_schedule() {}
void phase_reset_countdown() {}
void approach_flags_update() {}
void pushback_steering() {}
void perf_init_completeness() {}
void wind_uplink_timers() {}
void fmc_messages_update() {}
void approach_tune_check_step() {}

void path_values_update() { g_dist_to_active_wpt = dist_to_active_wpt(); }
