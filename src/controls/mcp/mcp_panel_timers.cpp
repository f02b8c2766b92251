/*
 * Holds the press state and knob acceleration counters that the panel's handlers share, and counts
 * them down for the autoflight step. The two step functions belong to different points of that
 * step: the counters run at its head, the button releases after its own countdowns.
 */
#include "controls/mcp/mcp_buttons_records.h"
#include "controls/panel_steps.h"
#include "base/load_values.h"

#include "sound/sound_play.h"

int32_t g_knob_accel_course[2] = {-1, -1};
int32_t g_knob_accel_speed = -1;
int32_t g_knob_accel_heading = -1;
int32_t g_knob_accel_altitude = -1;
int32_t g_knob_accel_vs = -1;
PushButton g_mcp_changeover;
PushButton g_mcp_buttons[kMcpLitButtonCount];
PushButton g_mcp_spd_intv;
PushButton g_mcp_alt_intv;
PushButton g_toga_switch[2];
PushButton g_ap_disc_button[2];
PushButton g_at_disc_button[2];

void mcp_knob_accel_step() {
    for (int32_t& c : g_knob_accel_course) knob_accel_step(c, 10);
    knob_accel_step(g_knob_accel_speed, 10);
    knob_accel_step(g_knob_accel_heading, 10);
    knob_accel_step(g_knob_accel_altitude, 10);
    knob_accel_step(g_knob_accel_vs, 10);
}

void mcp_button_release_step() {
    for (PushButton& b : g_mcp_buttons)
        if (lit_button_release_step(b)) sound_play("ButtonSmall", 1);
    // These buttons have no lamp level mixed into their press state, so they take the plain
    // release step.
    for (PushButton* b : {&g_mcp_changeover, &g_mcp_spd_intv, &g_mcp_alt_intv, &g_toga_switch[0], &g_toga_switch[1]})
        if (button_release_step(*b)) sound_play("ButtonSmall", 1);
    for (PushButton& b : g_ap_disc_button)
        if (button_release_step(b)) sound_play("AutopilotDisconnect_ButtonOut", 1);
    for (PushButton& b : g_at_disc_button)
        if (button_release_step(b)) sound_play("ButtonSmall", 1);
}

void mcp_button_lights_show(const uint8_t (&levels)[kMcpLitButtonCount]) {
    for (int i = 0; i < kMcpLitButtonCount; ++i) {
        uint8_t& light = g_mcp_buttons[i].pressed;
        // A held button must keep its mark or its press would be lost before the release step sees
        // it. Levels have to stay below kLitPressMark, or an untouched button would read as held.
        light = static_cast<uint8_t>(light >= kLitPressMark ? levels[i] + kLitPressMark : levels[i]);
    }
}

LOAD_VALUES(g_ap_disc_button, g_at_disc_button, g_knob_accel_altitude, g_knob_accel_course, g_knob_accel_heading,
            g_knob_accel_speed, g_knob_accel_vs, g_mcp_alt_intv, g_mcp_buttons, g_mcp_changeover, g_mcp_spd_intv,
            g_toga_switch)
