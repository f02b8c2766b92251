/*
 * Gives the shared FMC performance and vertical-path values their storage and their state at
 * program start; there is no logic here, and readers and writers reach the variables through the
 * header's extern declarations. Start values fall into three kinds: markers for "not entered" such
 * as -1 or -1000, usable defaults such as the limit speeds, and plain zero where no initializer is
 * written. Active values and their MOD copies start alike, except the descent speed restriction.
 * The closing list hands the same variables to LOAD_VALUES by name.
 */
#include "fmc/core/fmc_values.h"
#include "base/load_values.h"

double g_v1 = -1.0, g_vr = -1.0, g_v2 = -1.0;
uint8_t g_v1_set, g_vr_set, g_v2_set;
int32_t TO_FLAP = -1;
int32_t THR_REDUCTION = 1500;
// None ranks 0, so a "below Climb" comparison already holds before the first phase update.
FlightPhase g_flight_phase = FlightPhase::None;

uint8_t g_mod_pending;
double g_gross_weight = -1.0, g_mod_gross_weight = -1.0;
int32_t g_cruise_alt = -1;
int32_t g_cruise_alt_mod = -1;
double g_fmc_fuel = -1.0, g_mod_fuel = -1.0;
// Both start at 1, so the fuel follows the totalizer until something clears the flag.
uint8_t g_fuel_auto = 1, g_fuel_auto_mod = 1;
double g_fuel_aux, g_fuel_aux_mod;
int32_t g_cost_index = -1, g_cost_index_mod = -1;
int32_t g_perf_cruise_wind_dir = -1, g_perf_cruise_wind_dir_mod = -1;
int32_t g_perf_cruise_wind_speed = -1, g_perf_cruise_wind_speed_mod = -1;
double g_zfw = -1.0, g_mod_zfw = -1.0;
int32_t g_transition_altitude_mod = 18000;
// The marker is -1000 because -1 and 0 are real temperature deviations.
double g_isa_dev = -1000.0, g_isa_dev_mod = -1000.0;
double g_cruise_cg, g_cruise_cg_mod;
uint8_t g_cruise_cg_default = 1, g_cruise_cg_default_mod = 1;
int32_t g_rta_tolerance = 30, g_rta_tolerance_mod = 30;
uint8_t g_rta_tolerance_mark = 1, g_rta_tolerance_mark_mod = 1;
// The rows fill PerfLimitSpeeds by position, so their order must match the struct's fields:
// minimum CAS, minimum Mach, maximum CAS, maximum Mach, then the four marks. Cruise, column 1,
// thus starts at 100 to 340 kt and Mach 0.4 to 0.82, with all its marks at 1.
PerfLimitSpeeds g_perf_limits_speeds = {{100, 100, 100}, {0.4, 0.4, 0.4}, {340, 340, 340}, {0.82, 0.82, 0.82},
                                        {1, 1, 1},       {1, 1, 1},       {1, 1, 1},       {1, 1, 1}};
// Copied once at startup; later changes to the active limits do not reach it by themselves.
PerfLimitSpeeds g_perf_limits_speeds_mod = g_perf_limits_speeds;
double g_fuel_reserves = -1.0, g_fuel_reserves_mod = -1.0;
double g_tc_oat = -1000.0, g_mod_tc_oat = -1000.0;
int32_t g_perf_init_complete;
uint8_t g_phase_to_cruise;

uint8_t g_mod_group2_pending;
SpeedMode g_clb_speed_mode[2];
int32_t g_clb_sel_speed[2] = {-1, -1};
double g_clb_sel_mach[2] = {-1.0, -1.0};
int32_t g_clb_restr_speed[2] = {-1, -1}, g_clb_restr_alt[2] = {-1, -1};
int32_t g_clb_eo_speed[2] = {-1, -1};
double g_clb_eo_mach[2] = {-1.0, -1.0};
char g_rta_fix[2][20], g_rta_fix2[2][20];
int32_t g_rta_time[2] = {-1, -1};
int32_t g_rta_kind[2] = {-1, -1};
int32_t g_eng_out_side;

uint8_t g_mod_group3_pending;
// None is -1 and has to be written out, since a zero-filled entry would mean Level.
CruiseStep g_crz_step_state[2] = {CruiseStep::None, CruiseStep::None};
SpeedMode g_crz_speed_mode[2], g_crz_clb_speed_mode[2], g_crz_des_speed_mode[2];
int32_t g_crz_sel_speed[2] = {-1, -1};
double g_crz_sel_mach[2] = {-1.0, -1.0};
int32_t g_crz_eo_speed[2] = {-1, -1};
double g_crz_eo_mach[2] = {-1.0, -1.0};
int32_t g_crz_wind_entries[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
int32_t g_crz_step_start_alt;

uint8_t g_mod_group4_pending;
SpeedMode g_des_speed_mode[2];
int32_t g_des_sel_speed[2] = {-1, -1};
double g_des_sel_mach[2] = {-1.0, -1.0};
// Only the active side starts with a restriction, 240 kt at 10000 ft; the MOD side holds -1 in
// both arrays.
int32_t g_speed_restriction[2] = {240, -1};
int32_t g_speed_restriction_alt[2] = {10000, -1};
// Each row is spelled out because a zero-filled one would read as a forecast at 0 ft with wind 0
// degrees at 0 kt.
DesForecast g_des_forecasts[3] = {{-1000, -1, -1, 0, 0, 0}, {-1000, -1, -1, 0, 0, 0}, {-1000, -1, -1, 0, 0, 0}};
DesForecast g_des_forecasts_mod[3] = {{-1000, -1, -1, 0, 0, 0}, {-1000, -1, -1, 0, 0, 0}, {-1000, -1, -1, 0, 0, 0}};
int32_t g_tai_alt[2][2] = {{-1000, -1000}, {-1000, -1000}};
double g_descent_isa_dev = -1000.0, g_descent_isa_dev_mod = -1000.0;
uint8_t g_des_now_pending[2];

uint8_t g_fmc_recompute[2];
uint8_t g_course_autoset[2];
// Zero-filled, so both receivers start as kManual.
NavTuneMode g_nav_autotune_state[2];
uint8_t CLB_N1_select_SEL;
uint8_t CLB_N1_Reduces_select_SEL;
double g_dest_ref_elevation = -1000.0;
uint8_t g_nav_tuning_flag[2];
uint8_t g_nav_tuning_changed[2];
uint8_t g_nav_tuning_echo[2];
uint8_t g_descend_now_request;

int32_t g_rta_check_timer = -1;
// Starts at -1 rather than 0, because 0 would ask for a weather query at once.
int32_t g_dest_weather_timer = -1;
uint8_t g_cutback_armed, g_cutback_msg_shown;
uint8_t g_pred_request, g_pred_in_progress, g_pred_hold_request, g_pred_rebuild;
int32_t g_pred_frame_counter;
int32_t g_pred_countdown = -1;
int32_t g_pred_retry_count;

// By position: selected 104, cruise 100, con_ga 101, climb 102, further 0. The first four count as
// set before any computation, while further reads as not set.
FmcN1Values g_fmc_n1_values[2] = {{104.0, 100.0, 101.0, 102.0, 0.0}, {104.0, 100.0, 101.0, 102.0, 0.0}};

int32_t g_n1_limit_sel;
uint8_t g_climb_thrust_request;
double g_cutback_n1;
int32_t RESTORE_ALT;
double g_takeoff_oat = -1000.0;
double g_lrc_mach;
double g_eo_crz_speed;
double g_rta_speed[2];
int32_t g_crz_wind_status[2];
int32_t g_des_fcst_status[2];

// Names are listed alphabetically, capitals first, not in definition order. Renaming a variable
// above means renaming it here too.
LOAD_VALUES(CLB_N1_Reduces_select_SEL, CLB_N1_select_SEL, RESTORE_ALT, THR_REDUCTION, TO_FLAP, g_clb_eo_mach,
            g_clb_eo_speed, g_clb_restr_alt, g_clb_restr_speed, g_clb_sel_mach, g_clb_sel_speed, g_clb_speed_mode,
            g_climb_thrust_request, g_cost_index, g_cost_index_mod, g_course_autoset, g_cruise_alt,
            g_cruise_alt_mod, g_cruise_cg, g_cruise_cg_default, g_cruise_cg_default_mod, g_cruise_cg_mod,
            g_crz_clb_speed_mode, g_crz_des_speed_mode, g_crz_eo_mach, g_crz_eo_speed, g_crz_sel_mach,
            g_crz_sel_speed, g_crz_speed_mode, g_crz_step_start_alt, g_crz_step_state, g_crz_wind_entries,
            g_crz_wind_status, g_cutback_armed, g_cutback_msg_shown, g_cutback_n1, g_des_fcst_status,
            g_des_forecasts, g_des_forecasts_mod, g_des_now_pending, g_des_sel_mach, g_des_sel_speed,
            g_des_speed_mode, g_descend_now_request, g_descent_isa_dev, g_descent_isa_dev_mod, g_dest_ref_elevation,
            g_dest_weather_timer, g_eng_out_side, g_eo_crz_speed, g_flight_phase, g_fmc_fuel, g_fmc_n1_values,
            g_fmc_recompute, g_fuel_auto, g_fuel_auto_mod, g_fuel_aux, g_fuel_aux_mod, g_fuel_reserves,
            g_fuel_reserves_mod, g_gross_weight, g_isa_dev, g_isa_dev_mod, g_lrc_mach, g_mod_fuel,
            g_mod_gross_weight, g_mod_group2_pending, g_mod_group3_pending, g_mod_group4_pending, g_mod_pending,
            g_mod_tc_oat, g_mod_zfw, g_n1_limit_sel, g_nav_autotune_state, g_nav_tuning_changed, g_nav_tuning_echo,
            g_nav_tuning_flag, g_perf_cruise_wind_dir, g_perf_cruise_wind_dir_mod, g_perf_cruise_wind_speed,
            g_perf_cruise_wind_speed_mod, g_perf_init_complete, g_perf_limits_speeds, g_perf_limits_speeds_mod,
            g_phase_to_cruise, g_pred_countdown, g_pred_frame_counter, g_pred_hold_request, g_pred_in_progress,
            g_pred_rebuild, g_pred_request, g_pred_retry_count, g_rta_check_timer, g_rta_fix, g_rta_fix2,
            g_rta_kind, g_rta_speed, g_rta_time, g_rta_tolerance, g_rta_tolerance_mark, g_rta_tolerance_mark_mod,
            g_rta_tolerance_mod, g_speed_restriction, g_speed_restriction_alt, g_tai_alt,
            g_takeoff_oat, g_tc_oat, g_transition_altitude_mod, g_v1, g_v1_set, g_v2, g_v2_set, g_vr, g_vr_set,
            g_zfw)
