#include "fmc/core/fmc_steps.h"

// These steps leave their values as they stand.
void cruise_descent_states_update() {}
void rta_update() {}
void init_ref_names_upkeep() {}
void radio_autotune_update() {}
void page_selection_upkeep() {}
void phase_reset_countdown() {}
void approach_flags_update() {}
void pushback_steering() {}
void perf_init_completeness() {}
void wind_uplink_timers() {}
void fmc_messages_update() {}
void approach_tune_check_step() {}
