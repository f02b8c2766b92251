/*
 * Keeps the elevator trim within a band by answering trim events with an axis set of its own. Step
 * events first pass trim_autopilot_disengage, which may disengage the autopilot or end the event
 * at the held trim. After that the electric trim state, the flap position and the flap lever
 * choose between a step, a limit and no answer. A step that is sent also works the captain's wheel
 * trim switch and is reported as pilot trim.
 */
#include "controls/keys/stab_trim_keys.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "base/numeric.h"
#include "controls/control_models.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "sim/key_event_input.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/systems_panels/trim_levers.h"
#include "sim/aircraft_config.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "systems/flight_control_entries.h"
#include "systems/flight_controls.h"
#include "systems/flaps.h"
#include "controls/panel_switches.h"

using namespace key_event;

namespace {

constexpr double kAxis = SimKeyEvent::kAxis;

// Maps -1 to -0.2, 0 to 8.35 and 1 to 16.9. trim_answer_at holds the inverse, so the two formulas
// must change together.
double trim_units(double axis_fraction) { return (1 + axis_fraction) / 2 * 17.1 - 0.2; }

void trim_answer_at(double limit) {
    send_key_value(kElevatorTrimAxisSet, saturate_to_i32((2 * (limit + 0.2) / 17.1 - 1) * kAxis));
}

void trim_answer_stepped(uint32_t id, double step) {
    double t = tok(kTokElevatorTrim) / elevator_trim_limit() * kAxis + (id == kElevatorTrimDown ? -step : step);
    send_key_value(kElevatorTrimAxisSet, saturate_to_i32(t));
}

// Answers a unit value outside the band at its nearer limit; true when it was outside.
bool trim_band_limit(double u, double lo, double hi) {
    if (u < lo) {
        trim_answer_at(lo);
        return true;
    }
    if (u > hi) {
        trim_answer_at(hi);
        return true;
    }
    return false;
}

// True when the event ends here.
bool trim_autopilot_disengage(const SimKeyEvent& e) {
    double elevator = tok(kTokElevator);
    if (g_trim_motion_timer >= 0) return false;
    if (!ap_engaged() && std::fabs(elevator) <= 3) return false;
    if (cmd_engaged() && autoland_shown()) return false;
    if (ap_engaged()) {
        afds_trim_disengage(elevator > 0 ? kTrimEventElevatorUp : kTrimEventElevatorDown);
        // The event is not used up by the disengagement, so it goes on to trim.
        return false;
    }
    if (Stabilizer_Trim_Override_Switch_Status != 2) return false;
    // With the elevator up at 4, a trim-down event is answered with the held trim, while a trim-up
    // event goes on as usual.
    if (e.id != (elevator > 0 ? kElevatorTrimDown : kElevatorTrimUp)) return false;
    send_key_value(kElevatorTrimAxisSet, saturate_to_i32(g_held_trim / elevator_trim_limit() * kAxis));
    stab_trim_override_hold();
    return true;
}

}  // namespace

void stab_trim_key_event(const SimKeyEvent& e) {
    if (e.id != kElevatorTrimDown && e.id != kElevatorTrimUp && e.id != kElevatorTrimSet) return;
    bool step_event = e.id != kElevatorTrimSet;
    if (step_event && trim_autopilot_disengage(e)) return;
    double u = g_trim_units;
    if (!g_stab_trim_elec_ok) {
        if (step_event && u >= -0.7 && u <= 16.4) trim_answer_stepped(e.id, g_trim_high_rate ? 10 : 5);
        return;
    }
    bool flaps_extended = g_te_flap_left > 0 || g_te_flap_right > 0;
    double lo = flaps_extended ? -0.45 : 3.85;
    if (!step_event) {
        double wanted = trim_units(e.axis_fraction());
        // A set event is judged by the value it asks for and by the flap lever, not the flap
        // position; a value within the band gets no answer.
        if (g_flap_lever == 0)
            trim_band_limit(wanted, 3.85, 14);
        else if (u >= -0.45 && u <= 14)
            trim_band_limit(wanted, -0.45, 14);
        return;
    }
    bool agree = flaps_extended == (g_flap_lever != 0);
    // While lever and flaps disagree no step is sent. With both retracted, a trim of 3 is answered
    // at 3.85.
    if (!agree || u < lo || u > 14) {
        trim_band_limit(u, lo, 14);
        return;
    }
    double step = flaps_extended ? (g_trim_high_rate ? 50 : 20) : (g_trim_high_rate ? 25 : 10);
    trim_answer_stepped(e.id, step);
    // As the captain's control-wheel trim switch pressed in that direction, without its click.
    g_wheel_trim_switch[0] = e.id == kElevatorTrimDown ? 0 : 2;
    spring_start(g_wheel_trim_return[0], 0);
    afds_pilot_trim(e.id == kElevatorTrimDown ? kTrimSwitchNoseDown : kTrimSwitchNoseUp);
}
