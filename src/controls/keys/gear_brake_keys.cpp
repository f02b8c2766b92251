/*
 * Moves the tiller, gear lever and parking brake for the simulator's events, and answers with a
 * set event when the aircraft cannot follow. The answers go out through key_echo_answer and come
 * back as ordinary events, so the set cases call key_echo_take before they act. Gear events weigh
 * three things: ground contact, the hydraulic pressure of the selected system and whether the main
 * gear is extended. The cockpit lever and the simulator's gear can therefore end up in different
 * positions.
 */
#include "controls/keys/gear_brake_keys.h"
#include "base/frame_rate.h"
#include "controls/keys/key_event_records.h"

#include "animation/animation.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "sim/key_echoes.h"
#include "sim/key_event_input.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_entries.h"
#include "systems/lever_records.h"
#include "controls/panel_switches.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/hydraulics.h"
#include "systems/gear.h"
#include "systems/autobrake_control.h"
#include "systems/brakes.h"

using namespace key_event;

namespace {

bool on_ground_token() { return g_tok_on_ground.value.n != 0.0; }
// The nose-wheel steering and the gear have hydraulic pressure from the system the steering selector picks.
bool steering_pressure() { return g_gear_hyd_source_b ? g_hyd_b_pressurised : g_hyd_a_pressurised; }

bool any_uplock_released() { return g_uplock_released[0] || g_uplock_released[1] || g_uplock_released[2]; }

bool main_gear_extended() { return g_gear_pos_left != 0 || g_gear_pos_right != 0; }

void gear_lever_to(uint8_t position) {
    if (g_gear_lever == position) return;
    sound_play("GearLever", 1);
    gear_lever_move(position);
}

void gear_up_request() {
    // On the ground the lever stays put and the simulator is answered with gear down, value 1.
    if (on_ground_token()) {
        key_echo_answer(KeyEcho::kGearSet, kGearSet, 1);
        return;
    }
    if (!g_gear_lever_locked) gear_lever_to(0);
}

void parking_brake_release() {
    if (Parking_Brake_Lever_Status) sound_play("ParkingBrakeRelease", 1);
    Parking_Brake_Lever_Status = 0;
}

}  // namespace

void steering_key_event(const SimKeyEvent& e) {
    if (e.id == kSteeringAxis) {
        // A lever fraction of 0 gives 78, 0.5 gives 0 and 1 gives -78.
        if (g_options.IndependantNoseWheelSteeringWheel)
            g_tiller_angle = 78.0 - e.lever_fraction() * 156.0;
        else
            key_echo_answer(KeyEcho::kSteering, kSteeringSet, 0);
    }
    if (e.id != kSteeringAxis && e.id != kSteeringSet && !key_event_in(e.id, kSteeringSteps)) return;
    bool available = steering_pressure() && g_towing_lever_pos < 5 && g_nws_enabled;
    if (available) return;
    // The module's own zero comes back as a set event; taking its echo here stops it from being
    // answered again.
    if (e.id == kSteeringSet && key_echo_take(KeyEcho::kSteering)) return;
    key_echo_answer(KeyEcho::kSteering, kSteeringSet, 0);
}

void gear_key_event(const SimKeyEvent& e) {
    switch (e.id) {
    case kGearSet:
        if (key_echo_take(KeyEcho::kGearSet)) return;
        if (e.v == 1)
            gear_lever_to(1);
        else
            gear_up_request();
        return;
    case kGearUp:
        gear_up_request();
        // In the air without pressure, an extended main gear is answered back to down, whatever
        // the lever did. The ground case is left out because gear_up_request has already answered
        // it.
        if (!on_ground_token() && !steering_pressure() && main_gear_extended())
            key_echo_answer(KeyEcho::kGearSet, kGearSet, 1);
        return;
    case kGearDown:
        gear_lever_to(1);
        if (!steering_pressure() && !main_gear_extended()) key_echo_answer(KeyEcho::kGearSet, kGearSet, 0);
        return;
    case kGearToggle:
        // The simulator's handle, not the cockpit lever, picks the branch.
        if (tok(kTokGearHandle) == 0.0) {
            if (steering_pressure()) {
                gear_lever_to(1);
                return;
            }
            // Without pressure and with no uplock released, the simulator's gear is answered back
            // up, yet the cockpit lever still flips.
            if (!any_uplock_released()) key_echo_answer(KeyEcho::kGearSet, kGearSet, 0);
            sound_play("GearLever", 1);
            gear_lever_move(g_gear_lever ? 0 : 1);
            return;
        }
        // During manual extension the lever is left alone, and one released uplock is enough to
        // answer down.
        if (g_manual_extension_active) {
            key_echo_answer(KeyEcho::kGearSet, kGearSet, any_uplock_released() ? 1 : g_manual_gear_door);
            return;
        }
        gear_up_request();
        return;
    default: return;
    }
}

void brake_key_event(const SimKeyEvent& e) {
    switch (e.id) {
    case kLeftBrakeAxis:
    case kRightBrakeAxis:
        brake_pedal_axis(e.id == kLeftBrakeAxis, e.v);
        return;
    case kBrakes:
    case kBrakesLeft:
    case kBrakesRight: {
        // Read before the release clears it, because the autobrake is told whether the brake was
        // parked.
        const bool parked = Parking_Brake_Lever_Status != 0;
        if (parked) parking_brake_release();
        autobrake_brakes_applied(parked);
        return;
    }
    case kParkingBrake:
        if (key_echo_take(KeyEcho::kParkingBrake)) return;
        if (g_options.ParkingBrake) {
            ctl_parking_brake_set(1, 0);
            return;
        }
        if (tok(kTokParkingBrake) != 0.0) {
            parking_brake_release();
            return;
        }
        if (!Parking_Brake_Lever_Status) sound_play("ParkingBrakeSet", 1);
        Parking_Brake_Lever_Status = 1;
        if (!on_ground_token()) return;
        autobrake_parking_brake_set();
        return;
    default: return;
    }
}
