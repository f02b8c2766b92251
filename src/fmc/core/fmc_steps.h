// The FMC step's computations after the CDU housekeeping, in the order the step runs them.
#pragma once

void fmc_fuel_seed();
void fmc_fuel_restart(double total_kg);  // a loaded fuel load: the count starts again from it                  // early frames: the fuel model starts from the totalizer
void route_marker_timers_count();      // the markers' re-evaluation timers
void hold_leg_lengths_update();        // the four lists' hold legs get their leg length
void fmc_fuel_weight_update();
void thrust_limits_update();
void cruise_descent_states_update();
void rta_update();
void perf_speeds_update();
void fix_info_upkeep();
void init_ref_names_upkeep();
void takeoff_speeds_update();
void radio_autotune_update();
void takeoff_page_upkeep();
void approach_weight_upkeep();        // APPROACH REF's gross weight follows the FMC's
void page_selection_upkeep();
void runway_data_update();
void route_markers_update();
void prediction_schedule();
void phase_reset_countdown();
void approach_flags_update();
void pushback_steering();
void path_values_update();
void perf_init_completeness();
void wind_uplink_timers();
void fmc_messages_update();
void approach_tune_check_step();
