#include "hud/isfd_state.h"
#include "base/load_values.h"

#include <cmath>

#include "base/countdown.h"
#include "controls/electrical/electrical_panel.h"
#include "displays/display_unit.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"
#include "systems/power_gate.h"

IsfdState g_isfd = {
    {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}},
    1, 0, 0, 29.9212598, 0, 20, 0, 0, kIsfdOff, kTimerIdle, 0, 0, 0,
};

namespace {

constexpr int kIsfdUnit = 6;
constexpr uint8_t kBatteryOff = 1;
// Motion beyond which a re-initialisation cannot be trusted.
constexpr double kMotionVerticalSpeedFpm = 200.0, kMotionBankDeg = 5.0, kMotionAccelFtS2 = 0.25;
constexpr double kTaxiKnots = 1.0;

// The release clicks in the instrument's own order.
constexpr IsfdButtonId kReleaseOrder[] = {kIsfdStd, kIsfdBrtUp, kIsfdBrtDown, kIsfdApp, kIsfdBaroUnit, kIsfdAttRst};

void power_step() {
    g_isfd.powered = elec_powered(kBrkIsfd, kBusBatterySection884) && g_battery_switch != kBatteryOff;
    g_isfd.failed = !g_isfd.powered || g_fail_isfd;
    if (g_isfd.failed) g_isfd.state = kIsfdOff;
    g_display_units[kIsfdUnit].blank = g_isfd.failed;
}

// The click comes as the hold runs out, the same update the button image lets go.
void release_step() {
    for (IsfdButtonId id : kReleaseOrder) {
        IsfdButton& b = g_isfd.buttons[id];
        if (!countdown_step(b.release_timer) || !b.pressed) continue;
        b.pressed = 0;
        sound_play("ButtonSmall", b.play);
    }
}

bool moving_on_ground() { return g_tok_ground_speed.value.n > kTaxiKnots; }

// The standby's own sensors are the simulator's attitude and accelerations.
bool excessive_motion() {
    double bank = tok(kTokBank);
    if (bank > 180.0) bank -= 360.0;
    return std::fabs(g_total_vertical_speed) > kMotionVerticalSpeedFpm || std::fabs(bank) > kMotionBankDeg ||
           std::fabs(g_accel_long) > kMotionAccelFtS2;
}

// Returns false when the update's state work ends here.
bool countdown_state_step(int32_t& c) {
    if (g_isfd.align_countdown < 0) return true;
    c = --g_isfd.align_countdown;
    switch (g_isfd.state) {
    case kIsfdPowerUpTest:
        if (c != 0) return false;
        g_isfd.align_countdown = kIsfdAlignUpdates;
        g_isfd.state = kIsfdAligning;
        return true;
    case kIsfdAligning:
        if (c < kIsfdAlignLateUpdates) g_isfd.state = kIsfdAligningLate;
        return true;
    case kIsfdAligningLate:
    case kIsfdReinit:
        if (c != 0) return true;
        g_isfd.state = kIsfdOperating;
        return false;
    default: return true;
    }
}

void timed_states_step() {
    int32_t c = g_isfd.align_countdown;
    if (!countdown_state_step(c)) return;
    if (g_isfd.state == kIsfdOff) {
        if (g_isfd.failed) return;
        g_isfd.state = kIsfdPowerUpTest;
        g_isfd.align_countdown = kIsfdTestUpdates;
        return;
    }
    if (g_isfd.state == kIsfdReinit) {
        if (excessive_motion()) g_isfd.motion_latch = 1;
        // Judged on the last update of INIT: in the air the motion seen at any time, on the ground the taxi.
        const bool airborne = g_tok_on_ground.value.n == 0.0;
        if (c == 1 && (airborne ? g_isfd.motion_latch != 0 : moving_on_ground())) g_isfd.state = kIsfdReinitFailed;
    }
    if ((g_isfd.state == kIsfdAligning || g_isfd.state == kIsfdAligningLate) && moving_on_ground())
        g_isfd.state = kIsfdAttitudeReset;
}

}  // namespace

void isfd_step() {
    power_step();
    release_step();
    timed_states_step();
}

LOAD_VALUES(g_isfd)
