#include "autoflight/autoflight_step.h"
#include "autoflight/autoflight.h"

#include <initializer_list>

#include "controls/systems_panels/irs_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/trim_levers.h"
#include "sound/sound_play.h"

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
