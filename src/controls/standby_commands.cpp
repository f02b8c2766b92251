#include "controls/standby_commands.h"

#include <algorithm>

#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "displays/display_unit_controls.h"
#include "hud/isfd_state.h"
#include "sim/altimeter_mirror.h"
#include "sim/gauge_api.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"
#include "sim/key_event_ids.h"

namespace {

constexpr double kStandardInHg = 29.9212598;
constexpr uint32_t kEventKohlsmanStd = key_event::kKohlsmanStd, kEventKohlsmanDec = key_event::kKohlsmanDec,
                   kEventKohlsmanInc = key_event::kKohlsmanInc;
constexpr uint32_t kStandbyAltimeter = 3;
constexpr uint32_t kDefineKohlsmanMb3 = 6, kDefineKohlsmanHg3 = 9;

// The common part of a button action; false when the instrument has failed and the button does nothing more.
bool button_press(IsfdButtonId id, uint8_t play, int32_t release) {
    IsfdButton& b = g_isfd.buttons[id];
    if (release) {
        if (b.release_timer > 0) b.release_timer = 2;
        return false;
    }
    if (!b.pressed) sound_play("ButtonSmall", play);
    b.release_timer = (id == kIsfdBrtUp || id == kIsfdBrtDown) ? kFramesPerSecond : 12;
    b.pressed = 1;
    b.play = play;
    return !g_isfd.failed;
}

void set_brightness(int step) {
    g_isfd.brightness_step = static_cast<uint8_t>(step);
    double brightness = std::clamp(step / 20.0, 0.0, 1.0);
    DisplayUnit& du = g_display_units[6];
    if (brightness == du.brightness) return;
    du.brightness = brightness;
    du_build_palette(&du);
}

// Knob frame 0..5 and animation index 0..35 wrap around.
void knob_step(int direction) {
    g_isfd.knob_frame = static_cast<uint8_t>((g_isfd.knob_frame + 6 + direction) % 6);
    g_isfd.knob_anim = static_cast<uint8_t>((g_isfd.knob_anim + 36 + direction) % 36);
}

void baro_step(uint8_t play, int direction) {
    sound_play("SelectorSmall", play);
    knob_step(direction);
    if (g_isfd.failed) return;
    if (!g_isfd.std_flag) {
        if (g_isfd.baro_unit)
            simconnect_set_data(kDefineKohlsmanMb3, g_altimeter_mb[kStandbyAltimeter] + direction * 1.0);
        else
            trigger_key_event(direction < 0 ? kEventKohlsmanDec : kEventKohlsmanInc, kStandbyAltimeter);
        return;
    }
    // In STD the knob only preselects; the first step starts from standard pressure.
    if (!g_isfd.preselect_active)
        g_isfd.preselect = kStandardInHg;
    else
        g_isfd.preselect += direction * (g_isfd.baro_unit == 1 ? 0.03 : 0.01);
    g_isfd.preselect_active = 1;
}

}  // namespace

void isfd_att_rst_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdAttRst, play, release)) return;
    switch (g_isfd.state) {
    case 4:
        g_isfd.state = 2;
        g_isfd.align_countdown = 1620;
        break;
    case 5:
    case 7:
        g_isfd.state = 6;
        g_isfd.align_countdown = 180;
        g_isfd.motion_latch = 0;
        break;
    default:
        break;
    }
}

void isfd_baro_unit_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdBaroUnit, play, release)) return;
    if (!g_isfd.std_flag || g_isfd.preselect_active) g_isfd.baro_unit = g_isfd.baro_unit ? 0 : 1;
}

void isfd_app_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdApp, play, release)) return;
    g_isfd.app_mode = (g_isfd.app_mode + 1) % 3;
}

void isfd_bright_up_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdBrtUp, play, release)) return;
    if (g_isfd.brightness_step < 20) set_brightness(g_isfd.brightness_step + 1);
}

void isfd_bright_down_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdBrtDown, play, release)) return;
    if (g_isfd.brightness_step > 0) set_brightness(g_isfd.brightness_step - 1);
}

void isfd_std_press(uint8_t play, int32_t release) {
    if (!button_press(kIsfdStd, play, release)) return;
    g_isfd.std_flag = g_isfd.std_flag ? 0 : 1;
    if (g_isfd.std_flag) {
        trigger_key_event(kEventKohlsmanStd, kStandbyAltimeter);
        g_isfd.preselect = g_altimeter_inhg[kStandbyAltimeter];
    } else {
        simconnect_set_data(kDefineKohlsmanHg3, g_isfd.preselect);
    }
    g_isfd.preselect_active = 0;
}

void isfd_baro_dec(uint8_t play) { baro_step(play, -1); }
void isfd_baro_inc(uint8_t play) { baro_step(play, +1); }


namespace {

using namespace cmd;

constexpr CommandRow kIsfdCommands[] = {
    {979, pass<isfd_app_press, Play, Int>},
    {980, pass<isfd_baro_unit_press, Play, Int>},
    {981, pass<isfd_att_rst_press, Play, Int>},
    {982, pass<isfd_bright_down_press, Play, Int>},
    {983, pass<isfd_bright_up_press, Play, Int>},
    {984, pass<isfd_baro_dec, Play>},
    {985, pass<isfd_baro_inc, Play>},
    {986, pass<isfd_std_press, Play, Int>},
};
static_assert(rows_in_order(kIsfdCommands));

}  // namespace

void isfd_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kIsfdCommands, id, play, value, value2);
}
