/*
 * Turns flap events into a detent from 0 to 8, and speed brake events into a lever position, an
 * armed flag and their sounds. On the speed brake scale 0 is down and 35 is the arm position, and
 * speedbrake_to arms or disarms as the lever crosses 35. Raising and arming need
 * speedbrake_powered, while the disarm events work without it. The old lever position and armed
 * flag are read before a move wherever the sound or the arming depends on them.
 */
#include "controls/keys/flap_speedbrake_keys.h"

#include <algorithm>
#include <cstdlib>

#include "base/numeric.h"
#include "sim/key_event_input.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_entries.h"
#include "systems/lever_records.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/flight_control_entries.h"
#include "systems/flight_controls.h"
#include "systems/speedbrake.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/air_ground.h"

using namespace key_event;

namespace {

bool speedbrake_powered() {
    return g_spoiler_power && g_circuit_breakers[kBrkSpeedBrakeArm] && g_bus_powered[kBusDc2Section797];
}

int32_t speedbrake_up_position() {
    // Either ground flag, or a valid radio altitude below 10, counts as ground and allows the full
    // 224 instead of 149.
    bool ground = g_on_ground[0] || g_on_ground[1];
    for (int s = 0; s < 2; ++s) ground = ground || (g_radio_altimeter_valid[s] && g_radio_altitude[s] < 10);
    return ground ? 224 : 149;
}

void speedbrake_arm_sound() { sound_play("SpeedBrakeLeverArm", 1); }
void speedbrake_down_sound() {
    if (g_frame_count > 20) sound_play("SpeedBrakeLeverArmToDown", 1);
}

void speedbrake_arm() {
    if (!g_speedbrake_armed) speedbrake_arm_sound();
    speedbrake_arm_set(true);
}

void speedbrake_to(int32_t lever) {
    int32_t was = g_speedbrake_lever;
    speedbrake_lever_move(lever);
    // Arming follows the crossing of 35, not the position: 20 to 50 arms, 50 to 90 changes nothing
    // and 50 to 20 disarms. A speed brake that deployed automatically is not armed by its upward
    // move.
    if (lever < 35 && was >= 35) {
        if (g_speedbrake_armed) speedbrake_down_sound();
        speedbrake_arm_set(false);
    } else if (lever >= 35 && was < 35 && !g_speedbrake_auto_deployed) {
        speedbrake_arm();
    }
}

void speedbrake_axis(double x) {
    int32_t n = saturate_to_i32(x * 189);
    // Full travel gives 189 + 35 = 224, cut to 149 in flight. A product of 1 or less is the down
    // stop, so the axis never leaves the lever at the arm position itself.
    int32_t lever = n > 1 ? n + 35 : 0;
    speedbrake_to(std::clamp(lever, 0, speedbrake_up_position()));
}

void speedbrake_disarm() {
    speedbrake_arm_set(false);
    // A lever raised past the arm position stays where it is; it drops to 0 only from exactly 35.
    if (g_speedbrake_lever != 35) return;
    sound_play("SpeedBrakeLeverArmToDown", 1);
    speedbrake_lever_move(0);
}

// An axis value within 10 of the one the speed brake step last sent is its own echo or noise.
bool speedbrake_axis_moved(int32_t v) {
    return std::abs(static_cast<int64_t>(v) - static_cast<int64_t>(g_spoiler_axis_cmd)) >= 10;
}

uint8_t flap_detent_for(int32_t v) {
    int32_t n = saturate_to_i32((v + 16384.0) * 0.5 + 0.5);
    if (n <= 0) return 0;
    // Seven steps of 2048 reach up to 14336 and the rest is detent 8. An event value of -12000
    // scales to about 2192 and gives detent 2.
    for (int detent = 1; detent < 8; ++detent)
        if (n <= detent * 2048) return static_cast<uint8_t>(detent);
    return 8;
}

}  // namespace

void flap_key_event(const SimKeyEvent& e) {
    switch (e.id) {
    case kFlapsUp: flap_lever_move(0); return;
    case kFlapsDown: flap_lever_move(8); return;
    case kFlapsIncrease:
        if (g_flap_lever < 8) flap_lever_move(static_cast<uint8_t>(g_flap_lever + 1));
        return;
    case kFlapsDecrease:
        if (g_flap_lever > 0) flap_lever_move(static_cast<uint8_t>(g_flap_lever - 1));
        return;
    case kFlapsSet: flap_lever_move(flap_detent_for(e.v)); return;
    default: return;
    }
}

void speedbrake_key_event(const SimKeyEvent& e) {
    bool powered = speedbrake_powered();
    bool toggle_up = e.id == kSpeedbrakeToggle && g_speedbrake_lever <= 74.5;
    if (powered && (e.id == kSpeedbrakeOn || toggle_up)) {
        // Taken before the move, since the lever is past 35 afterwards.
        bool arm = g_speedbrake_lever < 35 && !g_speedbrake_auto_deployed;
        speedbrake_lever_move(speedbrake_up_position());
        if (arm) speedbrake_arm();
    } else if (powered && (e.id == kSpeedbrakeOff || e.id == kSpeedbrakeToggle)) {
        if (g_speedbrake_armed) speedbrake_down_sound();
        speedbrake_lever_move(0);
        speedbrake_arm_set(false);
    } else if (powered && e.id == kSpeedbrakeSet) {
        speedbrake_axis(e.axis_fraction());
    } else if (powered && e.id == kSpeedbrakeAxis && speedbrake_axis_moved(e.v)) {
        speedbrake_axis(e.lever_fraction());
    }
    if ((e.id == kSpeedbrakeArmToggle && g_speedbrake_armed) || e.id == kSpeedbrakeDisarm) {
        if (e.id == kSpeedbrakeDisarm && speedbrake_own_disarm_returned()) return;
        speedbrake_disarm();
        return;
    }
    if (e.id == kSpeedbrakeArm || e.id == kSpeedbrakeArmToggle) {
        if (!powered || g_speedbrake_auto_deployed) return;
        speedbrake_arm_set(true);
        // With the lever already raised, arming sets the flag and leaves the lever and the sound
        // alone.
        if (g_speedbrake_lever >= 35) return;
        speedbrake_lever_move(35);
        speedbrake_arm_sound();
    }
}
