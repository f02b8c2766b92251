/*
 * Holds the single definition of the autoflight state that autoflight.h declares, so the
 * engagement code, the mode logic and the control handlers work on the same variables. Those
 * without an initializer start at zero. The explicit starting values matter where zero already has
 * a meaning, as with timers that rest at -1 and altitudes that need a value for none. The closing
 * LOAD_VALUES list names the variables again, so it has to be kept in step with the definitions.
 */
#include "autoflight/autoflight.h"
#include "base/load_values.h"

int32_t g_fmc_mcp_speed = 100;
// While zero, a flight director switch still flips and clears its latches, but master, guidance
// and takeoff flags stay as they were.
uint8_t g_mcp_powered;
uint8_t g_fcc_available[2];
// The engagement code treats a set flag as an inoperative FCC and leaves the disconnect lights
// dark for that channel.
uint8_t g_afds_warn_inhibit_a;
uint8_t g_afds_warn_inhibit_b;
uint8_t g_at_available;
uint8_t g_at_armed;
uint8_t g_mcp_speed_window_open;
uint8_t g_fd_available[4];
PitchMode g_afds_pitch_mode;
int32_t g_afds_roll_mode;
AtMode g_at_mode;
AtMode g_at_mode_request;
int32_t g_lvl_chg_direction;
int32_t g_target_altitude = 10000;
uint8_t g_alt_hold_sel_flag;
uint8_t g_spd_intv;
int32_t g_vnav_reference;
uint8_t g_climb_mode_selected;
uint8_t g_alt_hld_pressed;
int32_t g_app_button_timer = -1;
int32_t g_vnav_restriction_timer = -1;
// Cleared by a takeoff press that finds TO/GA thrust not yet set, and set by a repeated press in a
// go-around.
uint8_t g_ga_full_thrust;
TogaThrust g_toga_thrust_state;
uint8_t g_takeoff_speed_selected;
uint8_t g_pitch_button_flag;
// Loaded with 9 by a permitted CMD press made with no channel in CMD while g_pitch_button_flag is
// clear.
int32_t g_pitch_button_timer = -1;
AltAlert g_alt_alert_state[2];
// The TO/GA logic treats anything other than 1 as side 0, so it indexes the two-element sensor
// arrays within range.
int32_t g_ap_side;
double g_afds_vs_command;
PitchFma g_vnav_state;
TakeoffPhase g_takeoff_phase;
PitchFma g_fma_pitch_mode;
int32_t g_pitch_mode;
int32_t g_lateral_mode;
// Sampled when go-around modes engage: nonzero arms LNAV as the roll mode, zero arms none.
uint8_t g_lnav_allowed_in_ga;
int32_t g_speed_sync_timer = -1;
int32_t g_lnav_hdg_display_timer = -1;
int32_t g_mcp_alt_knob_timer = -1;
int32_t g_alt_alert_knob_timer = -1;
int32_t g_crz_alt_highlight_timer[2] = {-1, -1};
// Keep these at 0 or 1: the code adds the engage flags to count channels, and a larger value would
// upset the master choice.
uint8_t g_ap_cmd_a, g_ap_cmd_b;
uint8_t g_ap_cws_a, g_ap_cws_b;
uint8_t g_ap_cmd_a_prev, g_ap_cmd_b_prev, g_ap_cws_a_prev, g_ap_cws_b_prev;
uint8_t g_ap_engage_latch[2];
int32_t g_ap_disconnect_reason_a, g_ap_disconnect_reason_b;
// Zero means the last engage request was allowed; a nonzero check code refused it.
int32_t g_ap_inhibit_result[2];
// Stored as channel plus one, so A is 1 and B is 2.
int32_t g_ap_channel;
uint8_t g_fd_switch[2];
uint8_t g_fd_latch[2][2];
uint8_t g_fd_takeoff[2];
uint8_t g_fd_guidance[2];
uint8_t g_afds_cws_flag;
// Holds the ADIRU pitch with its sign reversed; keep that sign when writing it.
double g_cws_pitch_ref;
double g_cws_pitch_ref2;
// A signed bank: an ADIRU reading of 350 is stored as -10.
double g_cws_held_bank;
CwsRoll g_cws_roll_state;
double g_roll_hold_heading;
uint8_t g_ap_disc_warning[2];
uint8_t g_at_disc_warning[2];
uint8_t g_ap_disc_aural;
// Set to 0, not -1, when the disconnect aural starts.
int32_t g_ap_disc_timer = -1;
uint8_t g_ap_disc_request;
int32_t g_ap_disc_request_timer = -1;
int32_t g_af_last_action[2];
// Must start negative, because afds_toga_press ignores presses at zero or above; a start at 0
// would lock out the first press.
int32_t g_toga_timer = -1;
uint8_t g_toga_inhibit[2];
uint8_t g_toga_switch_failed[2];
uint8_t g_at_disc_switch_failed[2];
uint8_t g_ga_thrust_flag;
uint8_t g_ga_lnav;
uint8_t g_route_go_around;
// Set by every press handled as a go-around, even when no go-around setup followed.
uint8_t g_toga_pressed;
HudMode g_hud_mode;
uint8_t g_af_auto_trim;
uint8_t g_at_servo_engaged[2];
int32_t g_thrust_lever_cmd_1, g_thrust_lever_cmd_2;
double g_thrust_lever_pos_1, g_thrust_lever_pos_2;
uint8_t g_throttle_echo_second[2];
int32_t g_aileron_axis_sent;
int32_t g_at_arm_hold_timer = -1;

uint8_t g_fcc_power_1[2], g_fcc_power_2[2], g_fcc_power_both[2], g_fcc_power_3[2];
PitchMode g_afds_pitch_armed;
int32_t g_afds_roll_armed;
int32_t g_at_floor_timer = -1;
int32_t g_elevator_hold_frames = -1;
// Both channels start at 63, the value that stands for a channel that is off.
int32_t g_ap_engage_timer[2] = {63, 63};
uint8_t g_ap_hyd_ok[2];
double g_fmc_target_speed;
double g_lnav_bank_filtered = 25.0;
uint8_t g_at_retard;
uint8_t g_lnav_forced_turn;
uint8_t g_toga_pitch_latch, g_toga_roll_latch;
uint8_t g_vnav_alt_latch = 1;
// Zero would be a real altitude, so -1000 stands for none. The copy below starts at a different
// value, so the two do not match at first.
int32_t g_capture_altitude = -1000;
int32_t g_capture_altitude_copy = -10000;
uint8_t g_vnav_target_changed;
int32_t g_vnav_speed_dev_counter;
int32_t g_vnav_idle_counter = -1;
int32_t g_at_aux_timer = -1;
uint8_t g_idle_descent_flag;
VnavThrustDemand g_vnav_thr_mode;
uint8_t g_lnav_capture_pending;
uint8_t g_at_thr_hld_latch;
uint8_t g_thrust_event_flags[2];
uint8_t g_thrust_event_flags_seen[2];
int32_t g_fd_roll_reason[2], g_fd_pitch_reason[2];
uint8_t g_fd_roll_ok[2], g_fd_pitch_ok[2];
uint8_t g_speed_reversion_flag;
RollTest g_afds_tuning_mode;

// One sample is added per update, so it takes 100 updates to replace the starting zeros; until
// then the older entries are not real measurements.
double g_hist_speed[2][kHistoryLength];
double g_hist_fpa[kHistoryLength];
double g_hist_altitude[2][kHistoryLength];
double g_hist_sim_altitude[kHistoryLength];
double g_hist_bank[2][kHistoryLength];
double g_hist_heading[kHistoryLength];
double g_hist_pitch[2][kHistoryLength];
double g_hist_load[kHistoryLength];

double g_aileron_command;
double g_aileron_rate_limit = 15.0;
double g_fd_roll_command;
double g_cws_held_heading;
// The signs are part of the tuning: reversing one turns its term the other way.
double g_gain_roll_rate = -3.8, g_gain_heading = 5.0, g_gain_bank = 2.0, g_gain_heading_integral = 0.3,
       g_gain_turn_rate = -12.0;
double g_roll_weight_factor = 1.2;
double g_roll_base_limit = 15.0;

// Starts as all zeros, and cell code 0 is the digit 0, not a blank, which is 14.
McpWindowCells g_mcp_windows;
uint8_t g_mcp_speed_limit_flag;
int32_t g_mcp_changeover_timer = -1;
uint8_t g_mcp_changeover_dir;

FmaRoll g_fma_roll_mode;
// Values 6 and 7 count as an autoland: they keep CMD engaged through trim events and stop a TO/GA
// press on the ground from acting as a takeoff.
int32_t g_autoland_fma_shown;
int32_t g_loc_capture_kind;
uint8_t g_cws_alt_capture;
double g_cws_pitch_hold;
uint8_t g_alt_hold_captured;
AltCapture g_alt_capture_state;
int32_t g_alt_acq_timer = -1;
// Set once a go-around setup succeeds; together with TO/GA autothrottle it makes the next accepted
// go-around press ask for full thrust.
uint8_t g_ga_active;
FmaAt g_fma_at_mode;
double g_heading_law_position_sign = 1.0;

double g_elevator_cmd;
double g_fd_pitch_target;
uint8_t g_cws_resync;
int32_t g_cws_resync_frames = -1;
double g_k_pp = 0.02, g_k_pd = -0.011, g_k_pi = 0.00015, g_k_pvvp = 0.01, g_k_pvpd = -0.01, g_k_pvpi = 0.0002,
       g_k_pvpp = 0.002;

// Compared with >= kTracking in the go-around rule, so the order of the GlidePath enumerators
// matters.
GlidePath g_approach_state;
GlidePath g_approach_state_prev;
GoAroundPhase g_ga_phase;
int32_t g_vnav_submode;
int32_t g_vnav_pitch_kind;
uint8_t g_lvl_chg_small;
uint8_t g_flare_flag;
uint8_t g_fma_cws_p;
uint8_t g_toga_takeoff_flag;

LandingRetard g_retard_state;
VnavThrust g_vnav_thr_state;
uint8_t g_vnav_level;

uint8_t g_mistrim_alt, g_mistrim_small, g_mistrim_medium, g_mistrim_large, g_mistrim_capture;
uint8_t g_trim_needed;
uint8_t g_ap_stable_hold;
int32_t g_stable_hold_delay = 27;
uint8_t g_approach_trim_active;
double g_approach_trim_sum;
double g_touchdown_trim_saved;
uint8_t g_touchdown_trim_armed;

// Lists variables by name, so renaming or removing a definition above means changing this list
// too.
LOAD_VALUES(g_af_auto_trim, g_af_last_action, g_afds_cws_flag, g_afds_pitch_armed,
            g_afds_pitch_mode, g_afds_roll_armed, g_afds_roll_mode, g_afds_tuning_mode,
            g_afds_vs_command, g_afds_warn_inhibit_a, g_afds_warn_inhibit_b, g_aileron_axis_sent, g_aileron_command,
            g_aileron_rate_limit, g_alt_acq_timer, g_alt_alert_knob_timer, g_alt_alert_state, g_alt_capture_state,
            g_alt_hld_pressed, g_alt_hold_captured, g_alt_hold_sel_flag, g_ap_channel,
            g_ap_cmd_a, g_ap_cmd_a_prev, g_ap_cmd_b, g_ap_cmd_b_prev, g_ap_cws_a, g_ap_cws_a_prev, g_ap_cws_b,
            g_ap_cws_b_prev, g_ap_disc_aural, g_ap_disc_request, g_ap_disc_request_timer,
            g_ap_disc_timer, g_ap_disc_warning, g_ap_disconnect_reason_a, g_ap_disconnect_reason_b,
            g_ap_engage_latch, g_ap_engage_timer, g_ap_hyd_ok, g_ap_inhibit_result, g_ap_side, g_ap_stable_hold,
            g_app_button_timer, g_approach_state, g_approach_state_prev,
            g_approach_trim_active, g_approach_trim_sum, g_at_arm_hold_timer, g_at_armed, g_at_aux_timer,
            g_at_available, g_at_disc_switch_failed, g_at_disc_warning, g_at_floor_timer,
            g_at_mode, g_at_mode_request, g_at_retard, g_at_servo_engaged, g_at_thr_hld_latch, g_autoland_fma_shown,
            g_capture_altitude, g_capture_altitude_copy, g_climb_mode_selected, g_crz_alt_highlight_timer,
            g_cws_alt_capture, g_cws_held_bank, g_cws_held_heading, g_cws_pitch_hold, g_cws_pitch_ref,
            g_cws_pitch_ref2, g_cws_resync, g_cws_resync_frames, g_cws_roll_state, g_elevator_cmd,
            g_elevator_hold_frames, g_fcc_available, g_fcc_power_1, g_fcc_power_2, g_fcc_power_3, g_fcc_power_both,
            g_fd_available, g_fd_guidance, g_fd_latch, g_fd_pitch_ok, g_fd_pitch_reason,
            g_fd_pitch_target, g_fd_roll_command, g_fd_roll_ok, g_fd_roll_reason, g_fd_switch, g_fd_takeoff,
            g_flare_flag, g_fma_at_mode, g_fma_cws_p, g_fma_pitch_mode, g_fma_roll_mode, g_fmc_mcp_speed,
            g_fmc_target_speed, g_ga_active, g_ga_full_thrust, g_ga_lnav, g_ga_phase, g_ga_thrust_flag,
            g_gain_bank, g_gain_heading, g_gain_heading_integral, g_gain_roll_rate, g_gain_turn_rate,
            g_heading_law_position_sign, g_hist_altitude, g_hist_bank, g_hist_fpa, g_hist_heading, g_hist_load,
            g_hist_pitch, g_hist_sim_altitude, g_hist_speed, g_hud_mode, g_idle_descent_flag, g_k_pd, g_k_pi,
            g_k_pp, g_k_pvpd, g_k_pvpi, g_k_pvpp, g_k_pvvp, g_lateral_mode, g_lnav_allowed_in_ga,
            g_lnav_bank_filtered, g_lnav_capture_pending, g_lnav_forced_turn, g_lnav_hdg_display_timer,
            g_loc_capture_kind, g_lvl_chg_direction, g_lvl_chg_small, g_mcp_alt_knob_timer,
            g_mcp_changeover_dir, g_mcp_changeover_timer, g_mcp_powered,
            g_mcp_speed_limit_flag, g_mcp_speed_window_open, g_mcp_windows, g_mistrim_alt,
            g_mistrim_capture, g_mistrim_large, g_mistrim_medium, g_mistrim_small,
            g_pitch_button_flag, g_pitch_button_timer, g_pitch_mode, g_retard_state, g_roll_base_limit,
            g_roll_hold_heading, g_roll_weight_factor, g_route_go_around, g_spd_intv, g_speed_reversion_flag,
            g_speed_sync_timer, g_stable_hold_delay, g_takeoff_phase, g_takeoff_speed_selected,
            g_target_altitude, g_throttle_echo_second, g_thrust_event_flags, g_thrust_event_flags_seen,
            g_thrust_lever_cmd_1, g_thrust_lever_cmd_2, g_thrust_lever_pos_1, g_thrust_lever_pos_2,
            g_toga_inhibit, g_toga_pitch_latch, g_toga_pressed, g_toga_roll_latch,
            g_toga_switch_failed, g_toga_takeoff_flag, g_toga_thrust_state, g_toga_timer,
            g_touchdown_trim_armed, g_touchdown_trim_saved, g_trim_needed, g_vnav_alt_latch, g_vnav_idle_counter,
            g_vnav_level, g_vnav_pitch_kind, g_vnav_reference, g_vnav_restriction_timer, g_vnav_speed_dev_counter,
            g_vnav_state, g_vnav_submode, g_vnav_target_changed, g_vnav_thr_mode, g_vnav_thr_state)
