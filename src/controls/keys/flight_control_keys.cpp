/*
 * Answers control surface events with set events of its own when a surface would pass its limit,
 * and moves the yaw damper switch to the state asked for. Rudder steps refresh the rudder record
 * before it is compared with the limit, while other rudder events start from the stored value.
 * g_rudder_centre_flag links separate events: a step held at the limit sets it, and a later step
 * the other way spends it on one centre event. Without the limiter, rudder events are answered
 * with g_rudder_command and go no further.
 */
#include "controls/keys/flight_control_keys.h"
#include "controls/keys/key_event_records.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/numeric.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "sim/key_echoes.h"
#include "sim/key_event_input.h"
#include "sim/aircraft_config.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "systems/flight_controls.h"
#include "systems/axis_shaping.h"

using namespace key_event;

namespace {

constexpr double kAxis = SimKeyEvent::kAxis;

// The rudder record refreshed: degrees over the airspeed gain, its previous value the converted one before.
double refresh_rudder() {
    TokenVar* r = token_record(kTokRudder);
    if (r == nullptr) return 0.0;
    // The refresh overwrites the record with radians, so the converted value is saved first and
    // put back as the previous one, which keeps both in one unit.
    double before = r->value.n;
    refresh_token(*r);
    double g = cas_gain(tok(kTokAirspeed));
    double degrees = r->value.n * 180.0 / std::numbers::pi;
    // A zero gain cannot be divided by, so the plain degrees are kept.
    r->value.n = g != 0 ? degrees / g : degrees;
    r->previous.n = before;
    return r->value.n;
}

double rudder_previous() {
    TokenVar* r = token_record(kTokRudder);
    return r ? r->previous.n : 0.0;
}

double rudder_stored() {
    TokenVar* r = token_record(kTokRudder);
    return r ? r->value.n : 0.0;
}

void rudder_return_to_centre(const SimKeyEvent& e, double R) {
    bool left = e.id == kRudderLeft;
    if (!left && e.id != kRudderRight) return;
    bool near = left ? (R >= 0 && R < 0.5) : (R > -0.5 && R <= 0);
    // A left step with R at 0.3 is near centre. Clearing the flag here also keeps the crossing
    // test below from sending a second centre event for the same step, as at R = 0 with a positive
    // previous value.
    if (near && g_rudder_centre_flag) {
        trigger_key_event(kRudderCentre, 0);
        g_rudder_centre_flag = 0;
    }
    bool crossed = left ? (R <= 0 && rudder_previous() > 0) : (R >= 0 && rudder_previous() < 0);
    if (crossed && g_rudder_centre_flag) {
        trigger_key_event(kRudderCentre, 0);
        g_rudder_centre_flag = 0;
    }
}

}  // namespace

void rudder_axis_key_event(const SimKeyEvent& e) {
    if (e.id == kRudderAxis) g_rudder_axis = e.v;
}

void surface_travel_key_event(const SimKeyEvent& e) {
    if (g_control_limit_flag) return;
    double elevator = tok(kTokElevator);
    double aileron = tok(kTokAileron);
    if (elevator < -5.76 && (e.id == kElevatorStepDown || e.id == kElevatorNudgeDown))
        send_key_value(kElevatorSet, axis_from_command_scaled(5.76));
    if (elevator > 5.48 && (e.id == kElevatorStepUp || e.id == kElevatorNudgeUp))
        send_key_value(kElevatorSet, axis_from_command_scaled(-5.48));
    // The axis is passed on as an elevator set of about half its value.
    if (e.id == kElevatorAxis) send_key_value(kElevatorSet, saturate_to_i32(e.v * 0.5 + 0.5));
    if (aileron > 5.62 && (e.id == kAileronsStepRight || e.id == kAileronNudgeRight))
        send_key_value(kAileronSet, saturate_to_i32(-10.0 / aileron_down_limit() * kAxis));
    if (aileron < -5.62 && (e.id == kAileronsStepLeft || e.id == kAileronNudgeLeft))
        send_key_value(kAileronSet, saturate_to_i32(10.0 / aileron_up_limit() * kAxis));
    if (e.id == kAileronAxis) send_key_value(kAileronSet, saturate_to_i32(e.v * 0.5 + 0.5));
}

void rudder_key_event(const SimKeyEvent& e) {
    if (e.id != kRudderLeft && e.id != kRudderCentre && e.id != kRudderRight && e.id != kRudderAxis) return;
    if (!g_rudder_limiter) {
        send_shaped_axis_event(g_rudder_command);
        return;
    }
    bool step = e.id == kRudderLeft || e.id == kRudderRight;
    double L = g_rudder_limit_factor * rudder_limit();
    // The limit as an axis magnitude, so that the raw axis value can be compared with it.
    double A = e.id == kRudderAxis ? std::fabs(static_cast<double>(axis_from_command_cas_gain(L))) : 0.0;
    double R = step ? refresh_rudder() : rudder_stored();
    // Runs before the limit checks, so a rudder already back inside its limit can still be
    // centred.
    rudder_return_to_centre(e, R);
    bool beyond = std::fabs(R) > L || (e.id == kRudderAxis && std::abs(e.v) > A);
    if (!g_rudder_limit_active || !beyond) return;
    if (step || e.id == kRudderAxis) {
        double stored = R;
        R = refresh_rudder();
        if (TokenVar* r = token_record(kTokRudder)) r->previous.n = stored;
    }
    if (R > L && e.id == kRudderRight) {
        g_rudder_centre_flag = 1;
        send_key_value(kRudderSet, axis_from_command_cas_gain(L));
    } else if (e.id == kRudderAxis && e.v < -A) {
        // Axis and deflection have opposite signs: with A at 6000, an axis value of -9000 is held
        // at +L.
        send_key_value(kRudderSet, axis_from_command_cas_gain(L));
    } else if (R < -L && e.id == kRudderLeft) {
        g_rudder_centre_flag = 1;
        send_shaped_axis_event(-L);
    } else if (e.id == kRudderAxis && e.v > A) {
        send_shaped_axis_event(-L);
    }
}

void yaw_damper_key_event(const SimKeyEvent& e) {
    bool on = Yaw_Damper_Switch_Status != 0;
    switch (e.id) {
    case kYawDamperToggle: return ctl_yaw_damper_toggle(1);
    case kYawDamperOn:
        if (!on) ctl_yaw_damper_toggle(1);
        return;
    case kYawDamperOff:
        if (on) ctl_yaw_damper_toggle(1);
        return;
    case kYawDamperSet:
        if (key_echo_take(KeyEcho::kYawDamper)) return;
        // The entry toggles, so it is called only when the wanted state differs from the switch.
        if ((e.v != 0) != on) ctl_yaw_damper_toggle(1);
        return;
    default: return;
    }
}
