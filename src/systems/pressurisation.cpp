/*
 * Models cabin pressurisation and equipment cooling, one step per update. Supply power and
 * failures decide which automatic channels live; a flight-phase state machine, fed by engine
 * speeds, air/ground state and altitude, picks a cabin altitude target; the cabin rate then chases
 * that target, moves the outflow valve and is integrated into cabin altitude. Differential
 * pressure is worked out last, so the valve logic uses the previous update's value while the lamps
 * see the new one. The phase, cabin values and timers are globals that persist between updates, so
 * the step order matters. Cooling is a separate step that shares the lamp helper.
 */
#include "systems/pressurisation.h"
#include "systems/system_entries.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "systems/power_gate.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/panel_steps.h"
#include "base/frame_rate.h"
#include "animation/vc/vc_misc_state.h"
#include "perf/atmosphere.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/doors.h"
#include "systems/failures.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"
#include "systems/lamp_level.h"
#include "systems/system_steps.h"

uint8_t g_press_auto_ch[2];
PressState g_press_state;
double g_cabin_altitude;
double g_cabin_vs;
double g_cabin_diff;
double g_outflow_indicator;
double g_cabin_target_alt, g_cabin_target_psi;
double g_press_rate_limit;
double g_press_max_alt;
double g_press_takeoff_ref;
// Higher than any real altitude, so the first valid altitude replaces it when the minimum is
// taken.
double g_press_land_ref = 100000.0;
uint8_t g_high_alt_landing_active;
int32_t g_press_low_power_timer[2] = {-1, -1};
int32_t g_press_takeoff_timer[2] = {27, 27};
int32_t g_press_return_timer = 180;
uint8_t g_lamp_auto_fail, g_lamp_altn, g_lamp_manual, g_lamp_off_sched_descent;
uint8_t g_cond_auto_fail, g_cond_off_sched_descent, g_cond_high_alt_inop;
// Cell codes: 0 to 9 are digits, 10 is the minus sign and 11 is blank.
uint8_t g_flt_alt_digit[5] = {11, 11, 11, 11, 11}, g_land_alt_digit[5] = {11, 11, 11, 11, 11};
uint8_t g_cooling_fan_on[2];
int32_t g_cooling_airflow_timer[2] = {-1, -1};
uint8_t g_cooling_sensor_power[2];
uint8_t g_lamp_cooling_off[2], g_cond_cooling_off[2], g_lamp_cooling_aux;
double g_outflow_valve;

namespace {

// Scales hectopascals to psi, so 1013 hPa gives 14.69 psi.
constexpr double kPsiPerHpa = 14.69227 / 1013.0;
constexpr int kNotSet = -10000;
// g_air_lights: AUTO FAIL, OFF SCHED DESCENT, ALTN, MANUAL, then SUPPLY OFF, EXHAUST OFF, EQUIP SMOKE.
constexpr int kLightAutoFail = 10, kLightOffSched = 11, kLightAltn = 12, kLightManual = 13, kLightCooling = 14;

double psi_at(double altitude_ft) { return isa_pressure_hpa(altitude_ft) * kPsiPerHpa; }
double altitude_at(double psi) { return pressure_altitude_from_static(psi); }
double outside_psi() { return tok(kTokStaticPressure) / 16.0 * kPsiPerHpa; }
double aircraft_altitude() { return g_tok_altitude.value.n; }

bool engine_running(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0.0; }

// The captain's side first: its altitude and vertical speed when valid.
int valid_side() {
    if (g_adr_altitude_valid[0]) return 0;
    if (g_adr_altitude_valid[1]) return 1;
    return -1;
}
// The indicated altitudes for the two sides start at index 1, hence the offset.
double side_altitude(int side) { return g_indicated_altitude[side + 1].value; }
bool vs_valid(int side) { return g_irs_vs_valid[side] != 0; }
// One rate serves both sides; only its validity is per side, so callers that need a valid rate
// test vs_valid first.
double side_vs() { return tok(kTokVerticalSpeed); }

// Mode 0 accepts either channel, mode 1 only the second, and any other mode is not automatic. With
// only the first channel alive, mode 0 is automatic but mode 1 is not.
bool automatic() {
    const uint8_t mode = Pressurization_Mode_Selector_Status;
    return (mode == 0 && (g_press_auto_ch[0] || g_press_auto_ch[1])) || (mode == 1 && g_press_auto_ch[1]);
}

// The exact comparison with zero means a door or window that is only slightly open already counts
// as open and lets the cabin equalise.
bool doors_closed() {
    for (int d = 0; d < 10; ++d)
        if (g_doors[d].position != 0.0) return false;
    return g_vc_window_pos[0] == 0.0 && g_vc_window_pos[1] == 0.0;
}

// A flag that turns true once its condition has held for 27 updates, and false at once when it fails.
bool held(int32_t& timer, bool condition) {
    // The timer is re-armed at 27 on failure, so the first true result comes on the 27th
    // consecutive update that meets the condition.
    if (!condition) {
        timer = 27;
        return false;
    }
    if (timer > 0) --timer;
    return timer <= 0;
}

// Whether each spool was below takeoff power at the last update.
bool g_press_low_n1 = true, g_press_low_n2 = true;

// Finds the parked and takeoff phases from engine speeds. Low power must last 27 updates before it
// counts, so a brief dip does not return the phase to kGround. Takeoff can be entered only from
// kGround, and a rejected takeoff drops back to kGround once power has stayed low on the ground.
void takeoff_detection() {
    // With neither computer valid the timers go back to their starting values, so a partly counted
    // takeoff is not resumed later; the phase itself is left as it was.
    if (!g_yd_computer_valid[0] && !g_yd_computer_valid[1]) {
        g_press_low_power_timer[0] = g_press_low_power_timer[1] = -1;
        g_press_takeoff_timer[0] = g_press_takeoff_timer[1] = 27;
        g_press_low_n1 = g_press_low_n2 = true;
        return;
    }
    const double n1[2] = {g_tok_eng1_n1.value.n, g_tok_eng2_n1.value.n};
    const double n2[2] = {g_tok_eng1_n2.value.n, g_tok_eng2_n2.value.n};
    // One running engine is enough to block low power, while takeoff below needs both. A single
    // engine at 55% N1 therefore ends low power without starting a takeoff.
    const bool high_n1 = (engine_running(0) && n1[0] >= 50.0) || (engine_running(1) && n1[1] >= 50.0);
    const bool high_n2 = (engine_running(0) && n2[0] >= 84.0) || (engine_running(1) && n2[1] >= 84.0);
    if (high_n1) g_press_low_power_timer[0] = 27;
    else if (g_press_low_power_timer[0] >= 0) --g_press_low_power_timer[0];
    if (high_n2) g_press_low_power_timer[1] = 27;
    else if (g_press_low_power_timer[1] >= 0) --g_press_low_power_timer[1];
    g_press_low_n1 = !high_n1 && g_press_low_power_timer[0] < 1;
    g_press_low_n2 = !high_n2 && g_press_low_power_timer[1] < 1;
    const bool ground = g_on_ground[0] && g_on_ground[1];
    // Outside kGround, unless parked at low power, the takeoff timers are re-armed, so the next
    // takeoff has to count its full 27 updates.
    if (!(ground && g_press_low_n1 && g_press_low_n2) && g_press_state != PressState::kGround) {
        g_press_takeoff_timer[0] = g_press_takeoff_timer[1] = 27;
        return;
    }
    if (ground && g_press_low_n1 && g_press_low_n2) g_press_state = PressState::kGround;
    // Both results are stored before they are combined; calling held inside the && would stop the
    // second timer from counting until the first had finished.
    const bool c = held(g_press_takeoff_timer[0], n1[0] > 60.0 && n1[1] > 60.0);
    const bool d = held(g_press_takeoff_timer[1], n2[0] > 89.0 && n2[1] > 89.0);
    if (c && d) {
        g_press_state = PressState::kTakeoff;
        const int side = valid_side();
        // Remembers the field altitude, which becomes the landing altitude if the flight turns
        // back during the climb. Without a valid side the earlier reference stays.
        if (side >= 0) g_press_takeoff_ref = side_altitude(side);
    }
}

// Halves round upwards, towards positive infinity: 75 in steps of 50 gives 100, but -75 gives -50.
int round_to(double v, int step) {
    return static_cast<int>(std::floor(v / step + 0.5)) * step;
}

// Advances the flight phase after takeoff_detection has handled the ground cases. A descent begun
// before cruise leads to kReturn, which aims the cabin back at the departure field instead of the
// planned landing altitude.
void state_machine() {
    const int side = valid_side();
    // The return check waits until the cabin has been initialised at frame 20.
    if (g_frame_count >= 21) {
        if (g_press_state == PressState::kClimb && automatic() && side >= 0) {
            const double alt = side_altitude(side);
            const double vs = side_vs();
            // The reference follows the altitude whenever the aircraft is not descending, so it is
            // not a true maximum. Climbing to 10,000 ft, descending to 9,200 and levelling there
            // moves it to 9,200, and a return then needs an altitude below 8,200.
            if (vs < 0.0 && alt < g_press_max_alt - 1000.0) {
                g_press_state = PressState::kReturn;
                land_alt_return_set(round_to(g_press_takeoff_ref, 50));
            } else if (vs >= 0.0) {
                g_press_max_alt = alt;
            }
        } else {
            g_press_max_alt = 0.0;
        }
    }
    const bool airborne = !g_on_ground[0] && !g_on_ground[1];
    const bool ground = g_on_ground[0] && g_on_ground[1];
    const double flt_psi = psi_at(g_flt_alt);
    const double out = outside_psi();
    switch (g_press_state) {
        case PressState::kGround:
        case PressState::kTakeoff:
        case PressState::kLanded:
            if (airborne) g_press_state = PressState::kClimb;
            break;
        case PressState::kClimb:
            // Cruise begins within 0.25 psi of the selected flight altitude's pressure and ends
            // when the difference exceeds that again. In the standard atmosphere this is roughly
            // 1,500 ft below 35,000 ft.
            if (out - flt_psi < 0.25) g_press_state = PressState::kCruise;
            break;
        case PressState::kCruise:
            if (out - flt_psi > 0.25) g_press_state = PressState::kDescent;
            break;
        case PressState::kDescent:
            if (ground) g_press_state = PressState::kLanded;
            break;
        default: break;
    }
    if (g_press_state != PressState::kReturn) {
        // Outside kReturn this follows the current altitude, so a return starts with a fresh
        // reference from which the lowest point is tracked.
        g_press_land_ref = side >= 0 ? side_altitude(side) : 100000.0;
        return;
    }
    // A sustained climb of over 500 ft/min for 180 updates cancels the return. Entering kReturn
    // needs a negative rate, so the same update takes the other branch and arms the full count.
    if (side >= 0 && vs_valid(side) && side_vs() > 500.0) {
        if (--g_press_return_timer < 1) g_press_state = PressState::kClimb;
    } else {
        g_press_return_timer = 180;
    }
    if (side >= 0) {
        const double alt = side_altitude(side);
        // Keeps the lowest altitude of the return. After a low point of 4,000 ft, passing 5,000 ft
        // resumes the climb phase even if the rate never reached 500 ft/min.
        g_press_land_ref = std::min(g_press_land_ref, alt);
        if (alt > g_press_land_ref + 1000.0) g_press_state = PressState::kClimb;
    }
    // Comes last so that touching down or losing automatic control overrides a change to kClimb
    // made above. If still airborne, the next update turns kLanded into kClimb.
    if (ground || !automatic()) g_press_state = PressState::kLanded;
}

double land_alt_feet() { return g_land_alt == kNotSet ? 0.0 : g_land_alt; }

// Turns the phase into a target cabin altitude. Outside automatic control the last target is kept;
// in kGround and kLanded the target is the aircraft's own altitude, so no pressure is held.
void schedule() {
    if (!automatic()) return;
    const double h = aircraft_altitude();
    const double f = g_flt_alt == kNotSet ? h : g_flt_alt;
    const double pf = psi_at(f);
    double target = h;
    switch (g_press_state) {
        case PressState::kTakeoff: {
            const double p = outside_psi();
            // Aims for 0.1 psi above outside pressure, so the cabin is slightly pressurised before
            // lift-off; near sea level that is about 190 ft below the aircraft.
            target = h - (altitude_at(p) - altitude_at(p + 0.1));
            break;
        }
        case PressState::kClimb:
        case PressState::kCruise: {
            target = land_alt_feet();
            double limit = 0.0;
            if (f > 37000.0) limit = 8.35;
            else if (f > 28000.0) limit = 7.8;
            else if (f > 18500.0) limit = 7.45;
            // The landing altitude is the target unless it would reach the differential limit at
            // the flight altitude. For 35,000 ft and a sea-level landing, about 11.2 psi exceeds
            // 7.8, so the target becomes the altitude of 3.46 + 7.8 psi, about 7,200 ft. At 18,500
            // ft or below no limit applies.
            if (limit > 0.0 && psi_at(target) - pf >= limit) target = std::trunc(altitude_at(pf + limit));
            break;
        }
        case PressState::kDescent:
        // Adds 0.15 psi to the landing field's pressure so the cabin arrives slightly below the
        // field, about 280 ft below it at sea level. The remaining pressure is released after
        // landing.
        case PressState::kReturn: target = std::trunc(altitude_at(psi_at(land_alt_feet()) + 0.15)); break;
        default: break;
    }
    g_cabin_target_alt = target;
    g_cabin_target_psi = psi_at(target);
}

// Works out the cabin's vertical speed and integrates it. Open doors, automatic control, manual
// control and lost automatic control each have their own branch, and all but the first smooth the
// rate by keeping 98% of the old value. Pausing or slewing freezes the cabin.
void cabin_rate() {
    if (g_sim_paused || g_slew_active) return;
    const double h = aircraft_altitude();
    // An altitude or rate the simulator cannot give would stay in the cabin for good.
    if (!std::isfinite(h) || !std::isfinite(g_sim_rate)) return;
    const bool packs = g_pack_on[0] || g_pack_on[1];
    double& valve = g_outflow_valve;
    if (!doors_closed()) {
        // The rate is proportional to the gap, not smoothed or limited, so the cabin quickly meets
        // the aircraft's altitude: a 100 ft gap gives 5,000 ft/min.
        g_cabin_vs = 50.0 * (h - g_cabin_altitude);
        if (automatic()) valve = std::clamp(valve + (g_press_state == PressState::kGround ? 0.05 : -0.05), 0.0, 1.0);
    } else if (automatic()) {
        const double span = 500.0 + 500.0 * valve;
        // With a pack running the cabin heads for its target at four times the gap per minute.
        // Without packs it drifts towards the aircraft's altitude, at up to 500 ft/min with the
        // valve closed and 1,000 with it open.
        double r = packs ? (g_cabin_target_alt - g_cabin_altitude) * 4.0 : std::clamp(h - g_cabin_altitude, -span, span);
        double limit = 0.0;
        switch (g_press_state) {
            case PressState::kGround: limit = 1500.0; break;
            case PressState::kTakeoff: limit = 350.0; break;
            case PressState::kClimb:
            case PressState::kCruise: limit = 600.0; break;
            case PressState::kLanded: limit = 500.0; break;
            default: limit = g_fail_cargo_fire_fwd || g_fail_cargo_fire_aft ? 750.0 : 350.0; break;
        }
        const int side = valid_side();
        if (side >= 0 && vs_valid(side)) {
            const double vs = side_vs();
            // In the climb phase the cabin may not climb faster than the aircraft: at 400 ft/min
            // the limit falls from 600 to 400. A negative rate is raised to zero below, which
            // holds the cabin level and keeps the clamp's bounds in order.
            if (g_press_state == PressState::kClimb && r >= 0.0 && vs < limit) limit = vs;
            const bool descending = g_press_state == PressState::kDescent || g_press_state == PressState::kReturn;
            if (descending && r < 0.0 && vs > -limit) limit = std::fabs(vs);
        }
        limit = std::max(limit, 0.0);
        g_press_rate_limit = limit;
        r = std::clamp(r, -limit, limit);
        // Relieves excess pressure regardless of the rate limit: repeated updates settle at 38 /
        // 0.02 = 1,900 ft/min upwards. Otherwise the rate closes 2% of its gap to r each update,
        // halving it in about 34 updates.
        if (psi_at(g_cabin_altitude) - psi_at(h) >= 9.1)
            g_cabin_vs = 0.98 * g_cabin_vs + 38.0;
        else
            g_cabin_vs = 0.98 * g_cabin_vs + 0.02 * r;
        // In automatic control the valve follows the cabin rate and does not drive it: 500 ft/min
        // asks for 0.2. It is fully open on the ground once pressure is low, and closed without
        // packs.
        double target = std::min(std::fabs(g_cabin_vs) / 2500.0, 1.0);
        if (g_press_state == PressState::kGround || (g_press_state == PressState::kLanded && g_cabin_diff < 0.15))
            target = 1.0;
        else if (!packs) target = 0.0;
        // The min and max stop the valve exactly on its target, so the 0.05 steps cannot overshoot
        // it. Full travel takes 20 updates.
        valve = valve < target ? std::min(valve + 0.05, target) : std::max(valve - 0.05, target);
    } else if (Pressurization_Mode_Selector_Status == 2) {
        const double d = std::min(g_cabin_diff, 1.5);
        // The outflow rate rises from 0 to 250 ft/min over the first 0.01 psi, then runs linearly
        // to 2,500 times the valve opening at 1.5 psi. The next line adds up to 300 for leakage.
        // At 1.5 psi with the valve half open and a pack on, the result is 1,250 + 300 - 600 = 950
        // ft/min up.
        double x = d <= 0.01 ? 250.0 * d / 0.01 : 250.0 + (d - 0.01) / 1.49 * (2500.0 * valve - 250.0);
        x += 300.0 * d / 1.5;
        if (packs) {
            x -= 600.0;
            // Fades the packs' pull as pressure nears its ceiling: the descent stops at 8.5 psi
            // and reverses above it, so at 9 psi -300 becomes +300 ft/min.
            if (g_cabin_diff > 8.0 && x < 0.0) x *= 1.0 - 2.0 * (g_cabin_diff - 8.0);
        }
        g_cabin_vs = 0.98 * g_cabin_vs + 0.02 * x;
    } else {
        // Reached when the selected mode has no working channel. The valve stays where it was, and
        // its opening sets how fast the cabin drifts towards the aircraft's altitude.
        g_cabin_vs = 0.98 * g_cabin_vs + 0.02 * valve * std::clamp(h - g_cabin_altitude, -1000.0, 1000.0);
    }
    // Converts feet per minute to feet per update and scales by the simulation rate, so
    // accelerated time moves the cabin correspondingly faster.
    g_cabin_altitude = std::clamp(g_cabin_altitude + g_cabin_vs / 60.0 / kFramesPerSecond * g_sim_rate, -1000.0, 50000.0);
}

// Records the condition apart from the light, so holding the lamp's button lights it without
// reporting a fault. The condition also needs power; cond may be null where nobody needs it.
void lamp(uint8_t& out, uint8_t* cond, bool power, bool condition, int light) {
    const bool c = power && condition;
    if (cond) *cond = c;
    out = lamp_level(power, c || button_held(g_air_lights[light]));
}

void lamps() {
    const bool p = elec_powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                   elec_powered(kBrkLampsFeedA, kBusDc1Section763);
    const bool p254 = p && g_circuit_breakers[kBrkAirLamps];
    const bool one_channel = g_press_auto_ch[0] != g_press_auto_ch[1];
    const uint8_t mode = Pressurization_Mode_Selector_Status;
    lamp(g_lamp_auto_fail, &g_cond_auto_fail, p254,
         !g_press_auto_ch[0] || !g_press_auto_ch[1] || std::fabs(g_cabin_vs) > 2000.0 || g_cabin_altitude > 15800.0 ||
             g_cabin_diff > 8.75,
         kLightAutoFail);
    // Lights for the selected alternate mode and also when just one channel works, whatever the
    // mode.
    lamp(g_lamp_altn, nullptr, p, mode == 1 || one_channel, kLightAltn);
    lamp(g_lamp_manual, nullptr, p, mode == 2, kLightManual);
    lamp(g_lamp_off_sched_descent, &g_cond_off_sched_descent, p254, g_press_state == PressState::kReturn,
         kLightOffSched);

    uint8_t& sw = High_Altitude_Landing_Switch_Status;
    const bool on = sw >= 3;
    g_cond_high_alt_inop = p254 && !g_press_auto_ch[0] && !g_press_auto_ch[1] && !on;
    const uint8_t level = lamp_level(p254, g_cond_high_alt_inop);
    // The switch position and its lamp share one byte: 3 or more means on, and the lamp level is
    // added to that. This relies on lamp_level staying below 3, or an off switch would read as on.
    sw = static_cast<uint8_t>(level + (on ? 3 : 0));
}

// Five cells, ten-thousands first: a minus sign takes the first cell, leading zeros are blank and the units
// always show. A value too wide for its cells keeps its lowest digits.
void format_window(uint8_t (&cells)[5], int value) {
    for (uint8_t& c : cells) c = 11;
    if (value == kNotSet) {
        cells[4] = 0;
        return;
    }
    const bool negative = value < 0;
    int v = std::abs(value);
    const int width = negative ? 4 : 5;
    for (int i = 0; i < width; ++i) {
        cells[4 - i] = static_cast<uint8_t>(v % 10);
        v /= 10;
        if (v == 0) break;
    }
    if (negative) cells[0] = 10;
}

// Unlike round_to, halves move away from zero on both sides: -75 in steps of 50 gives -100. The
// cast keeps the division from truncating first.
int round_half_away(int value, int step) {
    const double q = static_cast<double>(value) / step;
    return static_cast<int>(q < 0 ? std::ceil(q - 0.5) : std::floor(q + 0.5)) * step;
}

}  // namespace

void format_altitude_windows() {
    const bool power = g_circuit_breakers[kBrkAltWindows3] && g_circuit_breakers[kBrkAltWindows2] && g_circuit_breakers[kBrkAltWindows1] &&
                       g_bus_powered[kBusXfer2Section867];
    const bool blank = !power || (g_press_auto_ch[0] && !g_press_auto_ch[1]);
    // Tested before the blanking, so the lamp test shows eights even when the channel state would
    // blank the windows; without power they stay dark.
    if (power && Lights_Test_Status == 0) {
        for (int i = 0; i < 5; ++i) g_flt_alt_digit[i] = g_land_alt_digit[i] = 8;
        return;
    }
    if (blank) {
        for (int i = 0; i < 5; ++i) g_flt_alt_digit[i] = g_land_alt_digit[i] = 11;
        return;
    }
    format_window(g_flt_alt_digit, g_flt_alt == kNotSet ? kNotSet : round_half_away(g_flt_alt, 500));
    format_window(g_land_alt_digit, g_land_alt == kNotSet ? kNotSet : round_half_away(g_land_alt, 50));
}

void update_pressurisation() {
    pressurisation_panel_step();
    // Starts the cabin at the scheduled altitude with no rate, instead of letting it travel there
    // from its initial value.
    if (g_frame_count == 20) {
        g_cabin_altitude = g_cabin_target_alt;
        g_cabin_vs = 0.0;
    }
    const bool switch_on = High_Altitude_Landing_Switch_Status >= 3 && g_options.HighAltitudeLandingSwitch != 0;
    // The channels must be settled before the steps below, because automatic() reads them in the
    // state machine, the schedule and the cabin rate.
    g_press_auto_ch[0] = elec_powered(kBrkPressurisation1, kBusDc1Section763) && !g_fail_press_auto_ch1;
    g_press_auto_ch[1] = elec_powered(kBrkPressurisation2, kBusDc2Section797);
    g_high_alt_landing_active = switch_on && (g_press_auto_ch[0] || g_press_auto_ch[1]);
    takeoff_detection();
    state_machine();
    schedule();
    cabin_rate();
    // Without either supply the indicator keeps its last reading even if the valve moves. A failed
    // first channel does not matter here, only its power.
    if (elec_powered(kBrkPressurisation1, kBusDc1Section763) || elec_powered(kBrkPressurisation2, kBusDc2Section797))
        g_outflow_indicator = 100.0 * g_outflow_valve;
    if (!g_sim_paused && !g_slew_active && std::isfinite(aircraft_altitude()))
        g_cabin_diff = std::clamp(psi_at(g_cabin_altitude) - psi_at(aircraft_altitude()), 0.0, 10.0);
    lamps();
}

// Runs the supply and exhaust fans from their normal or alternate feeds and lights the off lamps
// when airflow has been gone long enough. The modelled fan failures affect only the normal feeds,
// so selecting alternate restores the flow if its power is present.
void update_equipment_cooling() {
    equipment_cooling_panel_step();
    g_lamp_cooling_off[0] = g_lamp_cooling_off[1] = g_lamp_cooling_aux = 0;
    for (int i = 0; i < 2; ++i) {
        // Uses the fan state from the previous update, as the fans are worked out below. After a
        // fan stops, the lamp condition waits 360 updates, so a short power transfer does not
        // trigger it.
        if (g_cooling_fan_on[i])
            g_cooling_airflow_timer[i] = 360;
        else if (g_cooling_airflow_timer[i] >= 0)
            --g_cooling_airflow_timer[i];
    }
    const bool supply_altn = Equipment_COOLING_SUPPLY_Switch_Status != 0;
    const bool exhaust_altn = Equipment_COOLING_EXHAUST_Switch_Status != 0;
    g_cooling_fan_on[0] = supply_altn ? elec_powered(kBrkCoolingSupplyAltn, kBusDc1Section722) && elec_powered(kBrkCoolingSupplyAltnAc, kBusXfer1)
                                      : elec_powered(kBrkCoolingSupplyNorm, kBusDc2Section838) && elec_powered(kBrkCoolingSupplyNormAc, kBusXfer2) &&
                                            !g_fail_equip_cooling_supply;
    g_cooling_fan_on[1] = exhaust_altn ? elec_powered(kBrkCoolingExhaustAltn, kBusDc2Section838) && elec_powered(kBrkCoolingExhaustAltnAc, kBusXfer2)
                                       : elec_powered(kBrkCoolingExhaustNorm, kBusDcGndSvc) && elec_powered(kBrkCoolingExhaustNormAc, kBusGndSvc1) &&
                                             !g_fail_equip_cooling_exhaust;
    g_cooling_sensor_power[0] = elec_powered(kBrkCoolingSupplySensor, kBusDc2Section838);
    g_cooling_sensor_power[1] = elec_powered(kBrkCoolingExhaustSensor, kBusDc1Section722);
    const bool power = g_circuit_breakers[kBrkForwardPanelLamps] && (elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                                                   elec_powered(kBrkLampsFeedB, kBusDc2Section797));
    for (int i = 0; i < 2; ++i)
        lamp(g_lamp_cooling_off[i], &g_cond_cooling_off[i], power,
             g_cooling_airflow_timer[i] < 1 && g_cooling_sensor_power[i], kLightCooling + i);
    // No fault condition drives this lamp here; it lights only while its button is held and power
    // is present.
    g_lamp_cooling_aux = lamp_level(power, button_held(g_air_lights[kLightCooling + 2]));
}



LOAD_VALUES(g_cabin_altitude, g_cabin_diff, g_cabin_target_alt, g_cabin_target_psi, g_cabin_vs, g_cond_auto_fail,
            g_cond_cooling_off, g_cond_high_alt_inop, g_cond_off_sched_descent, g_cooling_airflow_timer,
            g_cooling_fan_on, g_cooling_sensor_power, g_flt_alt_digit, g_high_alt_landing_active, g_lamp_altn,
            g_lamp_auto_fail, g_lamp_cooling_aux, g_lamp_cooling_off, g_lamp_manual, g_lamp_off_sched_descent,
            g_land_alt_digit, g_outflow_indicator, g_outflow_valve, g_press_auto_ch, g_press_land_ref,
            g_press_low_n1, g_press_low_n2, g_press_low_power_timer, g_press_max_alt, g_press_rate_limit,
            g_press_return_timer, g_press_state, g_press_takeoff_ref, g_press_takeoff_timer)
