#include "autoflight/autoflight.h"

#include <initializer_list>

#include "autoflight/autoflight_step.h"
#include "controls/irs_panel.h"
#include "controls/mcp_engage.h"
#include "controls/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "controls/trim_levers.h"
#include "sound/sound_play.h"

int32_t g_mcp_speed_copy = 100;

uint8_t g_mcp_powered;
uint8_t g_fcc_available[2];
uint8_t g_fcc_a_inoperative;
uint8_t g_fcc_b_inoperative;
uint8_t g_at_available;
uint8_t g_at_armed;
uint8_t g_speed_window_shown;
uint8_t g_fd_available[4];

int32_t g_afds_pitch_mode;
int32_t g_pitch_mode_request;
int32_t g_afds_roll_mode;
int32_t g_roll_mode_request;
int32_t g_at_mode;
int32_t g_at_mode_request;

int32_t g_lvl_chg_direction;
int32_t g_held_altitude;
int32_t g_afds_target_altitude;
uint8_t g_alt_hold_at_mcp;
int32_t g_alt_hold_substate;
int32_t g_alt_capture_timer = -1;
uint8_t g_vs_arm_allowed;
uint8_t g_vnav_speed_intervention;
int32_t g_vnav_reference;
uint8_t g_climb_mode_selected;
uint8_t g_alt_hld_pressed;
int32_t g_lateral_arm_timer = -1;
uint8_t g_ga_full_thrust;
int32_t g_toga_thrust_state;
uint8_t g_takeoff_speed_selected;
uint8_t g_pitch_resync;
int32_t g_pitch_resync_timer = -1;
int32_t g_alt_alert_state[2];

int32_t g_afds_side;
double g_afds_vs_command;
int32_t g_vnav_state;
int32_t g_takeoff_phase;
int32_t g_approach_kind;
int32_t g_pitch_fma;
int32_t g_pitch_mode;
int32_t g_lateral_mode;
int32_t g_app_substate;
int32_t g_afds_status;
int32_t g_af_mode_code;
uint8_t g_lnav_allowed_in_ga;

int32_t g_speed_sync_timer = -1;
int32_t g_hdg_display_timer = -1;
int32_t g_alt_knob_timer = -1;
int32_t g_alt_alert_timer = -1;
int32_t g_crz_alt_highlight_timer[2] = {-1, -1};

uint8_t g_ap_cmd_engaged[2];
uint8_t g_ap_cws_engaged[2];
uint8_t g_ap_engage_latch[2];
uint8_t g_ap_channel_flag[2];
int32_t g_ap_disc_reason[2];
int32_t g_ap_inhibit_result[2];
int32_t g_fcc_master;
uint8_t g_fd_switch[2];
uint8_t g_fd_latch[2][2];
uint8_t g_fd_takeoff[2];
uint8_t g_fd_guidance[2];
uint8_t g_fd_power_interrupt[2];
uint8_t g_ap_power_interrupt[2];
uint8_t g_afds_cws_flag;
double g_cws_pitch_ref;
double g_cws_pitch_ref2;
double g_cws_bank_ref;
uint8_t g_cws_wings_level;
double g_cws_heading_ref;

uint8_t g_ap_disc_warning[2];
uint8_t g_at_disc_warning[2];
uint8_t g_ap_disc_aural;
int32_t g_ap_disc_timer = -1;
uint8_t g_ap_disc_request;
int32_t g_ap_disc_request_timer = -1;
int32_t g_af_last_action[2];

int32_t g_toga_lockout = -1;
uint8_t g_toga_inhibit[2];
uint8_t g_toga_switch_failed[2];
uint8_t g_at_disc_switch_failed[2];
int32_t g_ga_timer = -1;
uint8_t g_ga_thrust_flag;
uint8_t g_ga_lnav;
uint8_t g_route_go_around;
uint8_t g_toga_pressed;
int32_t g_hud_mode;

uint8_t g_af_auto_trim;
uint8_t g_takeoff_hold;
uint8_t g_at_servo_engaged[2];
int32_t g_at_lever_command[2];
uint8_t g_throttle_echo_second[2];
int32_t g_ap_aileron_command;

int32_t g_knob_accel_course[2] = {-1, -1};
int32_t g_knob_accel_speed = -1;
int32_t g_knob_accel_heading = -1;
int32_t g_knob_accel_altitude = -1;
int32_t g_knob_accel_vs = -1;
PushButton g_mcp_changeover;
int32_t g_at_arm_hold_timer = -1;

PushButton g_mcp_buttons[kMcpLitButtonCount];
PushButton g_mcp_spd_intv;
PushButton g_mcp_alt_intv;
PushButton g_toga_switch[2];
PushButton g_ap_disc_button[2];
PushButton g_at_disc_button[2];

void update_alert_annunciators() {
    alert_annunciator_timers();
    fmc_alert_reset_step();
}

void autoflight_mcp_timers() {
    for (int32_t& c : g_knob_accel_course) knob_accel_step(c, 10);
    knob_accel_step(g_knob_accel_speed, 10);
    knob_accel_step(g_knob_accel_heading, 10);
    knob_accel_step(g_knob_accel_altitude, 10);
    knob_accel_step(g_knob_accel_vs, 10);

    for (PushButton& b : g_mcp_buttons)
        if (lit_button_release_step(b)) sound_play("ButtonSmall", 1);
    for (PushButton* b : {&g_mcp_changeover, &g_mcp_spd_intv, &g_mcp_alt_intv, &g_toga_switch[0],
                               &g_toga_switch[1], &g_at_disc_button[0], &g_at_disc_button[1]})
        if (button_release_step(*b)) sound_play("ButtonSmall", 1);
    for (PushButton& b : g_ap_disc_button)
        if (button_release_step(b)) sound_play("AutopilotDisconnect_ButtonOut", 1);

    countdown_step(g_speed_sync_timer);
    if (g_speed_sync_timer < 0) g_mcp_speed_copy = g_mcp_speed;
    countdown_step(g_hdg_display_timer);
    countdown_step(g_alt_knob_timer);
    countdown_step(g_alt_alert_timer);
    countdown_step(g_toga_lockout);
    countdown_step(g_at_arm_hold_timer);
    countdown_step(g_ap_disc_request_timer);
    if (countdown_step(g_pitch_resync_timer)) g_pitch_resync = 0;
}

void autoflight_update() { autoflight_mcp_timers(); }
