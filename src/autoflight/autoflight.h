// Autoflight: autopilot, flight director and autothrottle. The mode state that the MCP buttons write as
// requests and the autoflight step takes over on its next update; the engage, disconnect and TO/GA state.
#pragma once
#include <cstdint>

#include "autoflight/autoflight_modes.h"
#include "base/control_primitives.h"
// The MCP panel's buttons and knob counters, which the autoflight reads and lets run down.
#include "controls/mcp/mcp_buttons_records.h"

extern int32_t g_fmc_mcp_speed;   // the autoflight's copy of the MCP speed window

// Availability, written by the autoflight step.
extern uint8_t g_mcp_powered;
extern uint8_t g_fcc_available[2];   // FCC A, FCC B
extern uint8_t g_afds_warn_inhibit_a;
extern uint8_t g_afds_warn_inhibit_b;
extern uint8_t g_at_available;
extern uint8_t g_at_armed;
extern uint8_t g_mcp_speed_window_open;
extern uint8_t g_fd_available[4];    // two checks per side

// Modes and requests (codes as the MCP buttons use them).
extern PitchMode g_afds_pitch_mode;
extern int32_t g_afds_roll_mode;     // RollMode
extern AtMode g_at_mode;
extern AtMode g_at_mode_request;

extern int32_t g_lvl_chg_direction;  // LvlChgDirection
extern int32_t g_target_altitude;
extern uint8_t g_alt_hold_sel_flag;
extern uint8_t g_spd_intv;
extern int32_t g_vnav_reference;
extern uint8_t g_climb_mode_selected;
extern uint8_t g_alt_hld_pressed;
extern int32_t g_app_button_timer;
extern int32_t g_vnav_restriction_timer;   // ALT INTV and the route code
extern uint8_t g_ga_full_thrust;
extern TogaThrust g_toga_thrust_state;
extern uint8_t g_takeoff_speed_selected;   // the MCP speed was changed in the takeoff's speed phase, in the air
extern uint8_t g_pitch_button_flag;
extern int32_t g_pitch_button_timer;
extern AltAlert g_alt_alert_state[2];

// Values the MCP handlers read.
extern int32_t g_ap_side;          // 0 or 1: the side whose sensors the autoflight uses
extern double g_afds_vs_command;
extern PitchFma g_vnav_state;        // the pitch annunciation while in VNAV
extern TakeoffPhase g_takeoff_phase;
extern PitchFma g_fma_pitch_mode;
extern int32_t g_pitch_mode;         // ArmedPitch
extern int32_t g_lateral_mode;       // ArmedRoll
extern uint8_t g_lnav_allowed_in_ga;

// Timers loaded by the MCP knobs and counted by the autoflight step.
extern int32_t g_speed_sync_timer;
extern int32_t g_lnav_hdg_display_timer;
extern int32_t g_mcp_alt_knob_timer;
extern int32_t g_alt_alert_knob_timer;
extern int32_t g_crz_alt_highlight_timer[2];

// Engagement (index 0 channel A, 1 channel B).
extern uint8_t g_ap_cmd_a, g_ap_cmd_b;          // CMD engaged
extern uint8_t g_ap_cws_a, g_ap_cws_b;          // CWS engaged
extern uint8_t g_ap_cmd_a_prev, g_ap_cmd_b_prev, g_ap_cws_a_prev, g_ap_cws_b_prev;   // at the update's start
extern uint8_t g_ap_engage_latch[2];
extern int32_t g_ap_disconnect_reason_a, g_ap_disconnect_reason_b;   // DisconnectReason or a check code
extern int32_t g_ap_inhibit_result[2];
extern int32_t g_ap_channel;                // FccMaster: the channel in command
extern uint8_t g_fd_switch[2];              // F/D L, F/D R; 1 ON
extern uint8_t g_fd_latch[2][2];            // per switch, the flight-director checks' latches
extern uint8_t g_fd_takeoff[2];
extern uint8_t g_fd_guidance[2];
extern uint8_t g_afds_cws_flag;             // cleared when CWS engages
extern double g_cws_pitch_ref;
extern double g_cws_pitch_ref2;
extern double g_cws_held_bank;
extern CwsRoll g_cws_roll_state;
extern double g_roll_hold_heading;

// Disconnect warnings and requests.
extern uint8_t g_ap_disc_warning[2];        // 2 flashing
extern uint8_t g_at_disc_warning[2];
extern uint8_t g_ap_disc_aural;
extern int32_t g_ap_disc_timer;
extern uint8_t g_ap_disc_request;
extern int32_t g_ap_disc_request_timer;
extern int32_t g_af_last_action[2];         // TrimDisengage

// TO/GA.
extern int32_t g_toga_timer;              // TO/GA acts only while negative
extern uint8_t g_toga_inhibit[2];
extern uint8_t g_toga_switch_failed[2];
extern uint8_t g_at_disc_switch_failed[2];
extern uint8_t g_ga_thrust_flag;
extern uint8_t g_ga_lnav;
extern uint8_t g_route_go_around;
extern uint8_t g_toga_pressed;
extern HudMode g_hud_mode;

// Autothrottle servo and levers (index = engine).
extern uint8_t g_af_auto_trim;
extern uint8_t g_at_servo_engaged[2];
// The autothrottle's lever commands (0..16383) and the positions they give, command / 16383.
extern int32_t g_thrust_lever_cmd_1, g_thrust_lever_cmd_2;
extern double g_thrust_lever_pos_1, g_thrust_lever_pos_2;
extern uint8_t g_throttle_echo_second[2];         // set when the autoflight sends the throttle event
extern int32_t g_aileron_axis_sent;        // sent with the aileron set event

extern int32_t g_at_arm_hold_timer;


// ---- The autoflight step's own state (index 0 FCC A / channel A / left side, 1 B / right).
extern uint8_t g_fcc_power_1[2], g_fcc_power_2[2], g_fcc_power_both[2], g_fcc_power_3[2];
extern PitchMode g_afds_pitch_armed;    // requested and not yet engaged (armed)
extern int32_t g_afds_roll_armed;       // RollMode requested and not yet engaged (armed): 2 LNAV, 3 VOR/LOC, 4 approach, ...
extern int32_t g_at_floor_timer;        // 50 when the speed floor acts
extern int32_t g_elevator_hold_frames;
extern int32_t g_ap_engage_timer[2];    // 63 while the channel is off, then counts down
extern uint8_t g_ap_hyd_ok[2];          // engaged with its hydraulic system pressurised
extern double g_fmc_target_speed;       // CAS in knots, or Mach when 1.0 or less
extern double g_lnav_bank_filtered;
extern uint8_t g_at_retard;
extern uint8_t g_lnav_forced_turn;
extern uint8_t g_toga_pitch_latch, g_toga_roll_latch;
extern uint8_t g_vnav_alt_latch;
extern int32_t g_capture_altitude;      // feet; -1000 none
extern int32_t g_capture_altitude_copy; // the last value VNAV saw; -10000 outside VNAV
extern uint8_t g_vnav_target_changed;
extern int32_t g_vnav_speed_dev_counter;
extern int32_t g_vnav_idle_counter;
extern int32_t g_at_aux_timer;
extern uint8_t g_idle_descent_flag;
extern VnavThrustDemand g_vnav_thr_mode;
extern uint8_t g_lnav_capture_pending;
extern uint8_t g_at_thr_hld_latch;
extern uint8_t g_thrust_event_flags[2];       // set this update by a throttle event the step sent
extern uint8_t g_thrust_event_flags_seen[2];  // the copy the key-event handler reads
extern int32_t g_fd_roll_reason[2], g_fd_pitch_reason[2];
extern uint8_t g_fd_roll_ok[2], g_fd_pitch_ok[2];
extern uint8_t g_speed_reversion_flag;
extern RollTest g_afds_tuning_mode;     // a CDU test mode that lets the laws fly without an autopilot

// Guidance histories, newest first, one sample an update.
constexpr int kHistoryLength = 100;
extern double g_hist_speed[2][kHistoryLength];
extern double g_hist_fpa[kHistoryLength];
extern double g_hist_altitude[2][kHistoryLength];
extern double g_hist_sim_altitude[kHistoryLength];
extern double g_hist_bank[2][kHistoryLength];
extern double g_hist_heading[kHistoryLength];
extern double g_hist_pitch[2][kHistoryLength];
extern double g_hist_load[kHistoryLength];

// ---- Roll laws.
extern double g_aileron_command;        // degrees, integrated by the bank servo
extern double g_aileron_rate_limit;     // degrees an update
extern double g_fd_roll_command;        // degrees
extern double g_cws_held_heading;
extern double g_gain_roll_rate, g_gain_heading, g_gain_bank, g_gain_heading_integral, g_gain_turn_rate;
extern double g_roll_weight_factor;     // "80TON": the rate limit's factor at 80,000 kg
extern double g_roll_base_limit;        // "ROLL_LIMIT"

// ---- MCP windows: cell codes 0..9 digits, 11 minus, 12 plus, 13 test, 14 blank (flag cell also 8 and 10).
constexpr uint8_t kMcpCellMinus = 11, kMcpCellPlus = 12, kMcpCellTest = 13, kMcpCellBlank = 14;
struct McpWindowCells {
    uint8_t course1[3];
    uint8_t course2[3];
    uint8_t speed[3];
    uint8_t speed_point;
    uint8_t speed_flag;
    uint8_t heading[3];
    uint8_t altitude[5];
    uint8_t vs[4];
    uint8_t vs_sign;
    uint8_t vs_open;
    uint8_t speed_open;
};
static_assert(sizeof(McpWindowCells) == 26);
extern McpWindowCells g_mcp_windows;
extern uint8_t g_mcp_speed_limit_flag;   // 1 above the maximum speed, 2 below the minimum
extern int32_t g_mcp_changeover_timer;
extern uint8_t g_mcp_changeover_dir;     // 1 to Mach, 2 to IAS

// Annunciation and capture state the engage rules read (written by the mode and annunciation logic).
extern FmaRoll g_fma_roll_mode;
extern int32_t g_autoland_fma_shown;    // the autoland status as displayed
extern int32_t g_loc_capture_kind;      // 0 a VOR radial, 1 a localizer
extern uint8_t g_cws_alt_capture;       // CWS pitch captures the altitude
extern double g_cws_pitch_hold;         // degrees, nose up positive
extern uint8_t g_alt_hold_captured;
extern AltCapture g_alt_capture_state;
extern int32_t g_alt_acq_timer;
extern uint8_t g_ga_active;             // a go-around started by TO/GA
extern FmaAt g_fma_at_mode;
extern double g_heading_law_position_sign;   // the aileron position's sign in the heading law's axis value

// ---- Pitch laws (degrees; an increment is nose up positive, the elevator command trailing edge down positive).
extern double g_elevator_cmd;
extern double g_fd_pitch_target;        // the flight director's pitch target
extern uint8_t g_cws_resync;            // CWS flies its wide limits while set
extern int32_t g_cws_resync_frames;     // updates left of the wide limits
// The tunable gains, shown and changed on a developer page.
extern double g_k_pp, g_k_pd, g_k_pi, g_k_pvvp, g_k_pvpd, g_k_pvpi, g_k_pvpp;

// ---- Pitch modes.
extern GlidePath g_approach_state;      // the glide-path law's last result
extern GlidePath g_approach_state_prev;
extern GoAroundPhase g_ga_phase;
extern int32_t g_vnav_submode;
extern int32_t g_vnav_pitch_kind;       // 1 VNAV speed, 2 VNAV path, this update
extern uint8_t g_lvl_chg_small;         // LVL CHG toward an altitude within 1100 ft
extern uint8_t g_flare_flag;
extern uint8_t g_fma_cws_p;             // CWS P annunciated
extern uint8_t g_toga_takeoff_flag;     // a TO/GA takeoff: LNAV engages above 400 ft instead of 50

// ---- Autothrottle.
extern LandingRetard g_retard_state;
extern VnavThrust g_vnav_thr_state;
extern uint8_t g_vnav_level;

// ---- Stabilizer trim and elevator handling.
extern uint8_t g_mistrim_alt, g_mistrim_small, g_mistrim_medium, g_mistrim_large, g_mistrim_capture;
extern uint8_t g_trim_needed;
extern uint8_t g_ap_stable_hold;        // a steady hold: the laws move the trim, not the elevator
extern int32_t g_stable_hold_delay;
extern uint8_t g_approach_trim_active;
extern double g_approach_trim_sum;      // stabilizer units trimmed so far
extern double g_touchdown_trim_saved;
extern uint8_t g_touchdown_trim_armed;

