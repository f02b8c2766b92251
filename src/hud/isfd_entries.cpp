/*
 * Carries out the standby instrument's buttons and knob by editing g_isfd and, for the pressure,
 * by sending settings to the simulator's altimeter 3. isfd_button does the part common to the
 * buttons, and its result tells whether the button's own action should follow. The timers and
 * countdowns started here are run down by isfd_step.
 */
#include "hud/isfd_entries.h"

#include "base/frame_rate.h"
#include "sim/altimeter_mirror.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"

namespace {

constexpr double kStandardInHg = 29.9212598;
constexpr uint32_t kEventKohlsmanStd = key_event::kKohlsmanStd, kEventKohlsmanDec = key_event::kKohlsmanDec,
                   kEventKohlsmanInc = key_event::kKohlsmanInc;
constexpr uint32_t kStandbyAltimeter = 3;
constexpr uint32_t kDefineKohlsmanMb3 = 6, kDefineKohlsmanHg3 = 9;

// Knob frame 0..5 and animation index 0..35 wrap around.
void knob_step(int direction) {
    // Adding the full cycle before the modulus keeps a backward step from going negative: frame 0
    // turned by -1 gives 5.
    g_isfd.knob_frame = static_cast<uint8_t>((g_isfd.knob_frame + 6 + direction) % 6);
    g_isfd.knob_anim = static_cast<uint8_t>((g_isfd.knob_anim + 36 + direction) % 36);
}

}  // namespace

bool isfd_button(IsfdButtonId id, uint8_t play, int32_t release) {
    IsfdButton& b = g_isfd.buttons[id];
    if (release) {
        // Shortens a hold still running, so the release click follows soon; an idle or expired
        // timer is not started again.
        if (b.release_timer > 0) b.release_timer = 2;
        return false;
    }
    if (!b.pressed) sound_play("ButtonSmall", play);
    b.release_timer = (id == kIsfdBrtUp || id == kIsfdBrtDown) ? kFramesPerSecond : 12;
    b.pressed = 1;
    b.play = play;
    // A failed instrument's button still moves and clicks; only its action is withheld.
    return !g_isfd.failed;
}

void isfd_attitude_reset() {
    switch (g_isfd.state) {
    case kIsfdAttitudeReset:
        g_isfd.state = kIsfdAligning;
        g_isfd.align_countdown = kIsfdAlignUpdates;
        break;
    case kIsfdOperating:
    case kIsfdReinitFailed:
        g_isfd.state = kIsfdReinit;
        g_isfd.align_countdown = kIsfdReinitUpdates;
        // Cleared so that motion from an earlier INIT cannot fail this one.
        g_isfd.motion_latch = 0;
        break;
    default:
        break;
    }
}

void isfd_baro_unit_toggle() {
    // In STD the unit can change only while a preselected pressure is active.
    if (!g_isfd.std_flag || g_isfd.preselect_active) g_isfd.baro_unit = g_isfd.baro_unit ? 0 : 1;
}

void isfd_app_mode_next() { g_isfd.app_mode = (g_isfd.app_mode + 1) % 3; }

void isfd_brightness_set(int32_t step) { g_isfd.brightness_step = static_cast<uint8_t>(step); }

void isfd_std_toggle() {
    g_isfd.std_flag = g_isfd.std_flag ? 0 : 1;
    if (g_isfd.std_flag) {
        trigger_key_event(kEventKohlsmanStd, kStandbyAltimeter);
        // Leaving STD sends this value back unless the knob has replaced it meanwhile.
        g_isfd.preselect = g_altimeter_inhg[kStandbyAltimeter];
    } else {
        simconnect_set_data(kDefineKohlsmanHg3, g_isfd.preselect);
    }
    g_isfd.preselect_active = 0;
}

void isfd_baro_knob(int32_t direction) {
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
