// Autoflight: autopilot, flight director and autothrottle. The mode state that the MCP buttons write as
// requests and the autoflight step takes over on its next update; the engage, disconnect and TO/GA state.
#pragma once
#include <cstdint>

#include "autoflight/autoflight_modes.h"
#include "base/control_primitives.h"

extern int32_t g_mcp_speed_copy;   // the autoflight's copy of the MCP speed window

// Availability, written by the autoflight step.
extern uint8_t g_mcp_powered;
extern uint8_t g_fcc_available[2];   // FCC A, FCC B
extern uint8_t g_fcc_a_inoperative;
extern uint8_t g_fcc_b_inoperative;
extern uint8_t g_at_available;
extern uint8_t g_at_armed;
extern uint8_t g_speed_window_shown;
extern uint8_t g_fd_available[4];    // two checks per side

// Modes and requests (codes as the MCP buttons use them).
extern int32_t g_afds_pitch_mode;    // PitchMode
extern int32_t g_pitch_mode_request; // PitchMode, none .. pitch hold
extern int32_t g_afds_roll_mode;     // RollMode
extern int32_t g_roll_mode_request;  // RollMode, none .. roll hold
extern int32_t g_at_mode;            // AtMode
extern int32_t g_at_mode_request;    // AtMode

extern int32_t g_lvl_chg_direction;  // LvlChgDirection
extern int32_t g_held_altitude;
extern int32_t g_afds_target_altitude;
extern uint8_t g_alt_hold_at_mcp;
extern int32_t g_alt_hold_substate;
extern int32_t g_alt_capture_timer;
extern uint8_t g_vs_arm_allowed;
extern uint8_t g_vnav_speed_intervention;
extern int32_t g_vnav_reference;
extern uint8_t g_climb_mode_selected;
extern uint8_t g_alt_hld_pressed;
extern int32_t g_lateral_arm_timer;
extern uint8_t g_ga_full_thrust;
extern int32_t g_toga_thrust_state;
extern uint8_t g_takeoff_speed_selected;
extern uint8_t g_pitch_resync;
extern int32_t g_pitch_resync_timer;
extern int32_t g_alt_alert_state[2];

// Values the MCP handlers read.
extern int32_t g_afds_side;          // 0 or 1: the side whose sensors the autoflight uses
extern double g_afds_vs_command;
extern int32_t g_vnav_state;
extern int32_t g_takeoff_phase;
extern int32_t g_approach_kind;
extern int32_t g_pitch_fma;          // PitchFma
extern int32_t g_pitch_mode;         // ArmedPitch
extern int32_t g_lateral_mode;       // ArmedRoll
extern int32_t g_app_substate;
extern int32_t g_afds_status;
extern int32_t g_af_mode_code;     // 6 and 7 keep CMD A and B engaged against trim events
extern uint8_t g_lnav_allowed_in_ga;

// Timers loaded by the MCP knobs and counted by the autoflight step.
extern int32_t g_speed_sync_timer;
extern int32_t g_hdg_display_timer;
extern int32_t g_alt_knob_timer;
extern int32_t g_alt_alert_timer;
extern int32_t g_crz_alt_highlight_timer[2];

// Engagement (index 0 channel A, 1 channel B).
extern uint8_t g_ap_cmd_engaged[2];
extern uint8_t g_ap_cws_engaged[2];
extern uint8_t g_ap_engage_latch[2];
extern uint8_t g_ap_channel_flag[2];        // cleared by a CMD press
extern int32_t g_ap_disc_reason[2];        // DisconnectReason
extern int32_t g_ap_inhibit_result[2];
extern int32_t g_fcc_master;                // FccMaster
extern uint8_t g_fd_switch[2];              // F/D L, F/D R; 1 ON
extern uint8_t g_fd_latch[2][2];            // per switch, the flight-director checks' latches
extern uint8_t g_fd_takeoff[2];
extern uint8_t g_fd_guidance[2];
extern uint8_t g_fd_power_interrupt[2];     // power-transfer interrupts written by the electrical step
extern uint8_t g_ap_power_interrupt[2];
extern uint8_t g_afds_cws_flag;             // cleared when CWS engages
extern double g_cws_pitch_ref;
extern double g_cws_pitch_ref2;
extern double g_cws_bank_ref;
extern uint8_t g_cws_wings_level;
extern double g_cws_heading_ref;

// Disconnect warnings and requests.
extern uint8_t g_ap_disc_warning[2];        // 2 flashing
extern uint8_t g_at_disc_warning[2];
extern uint8_t g_ap_disc_aural;
extern int32_t g_ap_disc_timer;
extern uint8_t g_ap_disc_request;
extern int32_t g_ap_disc_request_timer;
extern int32_t g_af_last_action[2];         // TrimDisengage

// TO/GA.
extern int32_t g_toga_lockout;              // TO/GA acts only while negative
extern uint8_t g_toga_inhibit[2];
extern uint8_t g_toga_switch_failed[2];
extern uint8_t g_at_disc_switch_failed[2];
extern int32_t g_ga_timer;
extern uint8_t g_ga_thrust_flag;
extern uint8_t g_ga_lnav;
extern uint8_t g_route_go_around;
extern uint8_t g_toga_pressed;
extern int32_t g_hud_mode;

// Autothrottle servo and levers (index = engine).
extern uint8_t g_af_auto_trim;
extern uint8_t g_takeoff_hold;
extern uint8_t g_at_servo_engaged[2];
extern int32_t g_at_lever_command[2];       // 0..16383
extern uint8_t g_throttle_echo_second[2];         // set when the autoflight sends the throttle event
extern int32_t g_ap_aileron_command;        // sent with the aileron set event

// The MCP's buttons, knobs and switches whose timers the autoflight step counts.
extern int32_t g_knob_accel_course[2];
extern int32_t g_knob_accel_speed;
extern int32_t g_knob_accel_heading;
extern int32_t g_knob_accel_altitude;
extern int32_t g_knob_accel_vs;
extern PushButton g_mcp_changeover;
extern int32_t g_at_arm_hold_timer;

enum McpButton {
    kMcpN1, kMcpSpeed, kMcpVnav, kMcpLvlChg, kMcpApp, kMcpAltHld, kMcpVs, kMcpLnav, kMcpVorLoc, kMcpHdgSel,
    kMcpCmdA, kMcpCmdB, kMcpCwsA, kMcpCwsB, kMcpLitButtonCount
};
extern PushButton g_mcp_buttons[kMcpLitButtonCount];
extern PushButton g_mcp_spd_intv;
extern PushButton g_mcp_alt_intv;
extern PushButton g_toga_switch[2];
extern PushButton g_ap_disc_button[2];
extern PushButton g_at_disc_button[2];

