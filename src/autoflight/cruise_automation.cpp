/*
 * Speeds up the simulation in a settled cruise, runs the fuel pump switches there, and pauses the
 * simulator ahead of the top of descent or at a low fuel quantity. Each update judges seven
 * stability conditions, and the acceleration logic turns them into a requested simulation rate.
 * The request is stored and then worked off by key events spread over later updates. All delays
 * are counted in updates, not seconds, with -1 standing for an expired timer.
 */
#include "autoflight/cruise_automation.h"
#include "base/load_values.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/mcp_housekeeping.h"
#include "base/geodesy.h"
#include "fmc/route/active_route.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"
#include "systems/irs_model.h"

uint8_t g_sim_rate_request;
int16_t g_sim_rate_target = 1;
int32_t g_sim_rate_step_timer = -1;
int32_t g_sim_rate_stalled_steps;
uint8_t g_accel_active_2, g_accel_active_4;
int32_t g_accel_lockout = -1;
uint8_t g_cruise_stable[kCondCount];
int32_t g_cruise_stable_timer[kCondCount] = {90, 90, 90, 90, 90, 90, 90};
int32_t g_fuel_pump_timer = 90;
int32_t g_pause_td_lockout = -1, g_pause_fuel_lockout = -1;

namespace {

constexpr int32_t kConditionFrames = 90;
constexpr int32_t kStalledStepLimit = 10;

RouteMarker unset_marker() {
    RouteMarker m{};
    m.route = -1;
    return m;
}

RouteMarker g_td_previous = unset_marker();
double g_fuel_previous = -1;
int32_t g_rate_at_last_step = -1;

int32_t sim_rate_int() {
    double r = g_sim_rate;
    // The range check also keeps the conversion to an integer defined. Fractions are cut off, so a
    // rate of 0.5 reads as 0 and counts as below a target of 1.
    if (!std::isfinite(r) || r < 0 || r > 1000) return 1;
    return static_cast<int32_t>(r);
}

void rate_stepping() {
    // The lockout runs down even with no request pending, because acceleration waits for it to go
    // below zero.
    if (g_accel_lockout >= 0) --g_accel_lockout;
    if (!g_sim_rate_request) return;
    // After a key event the timer is 6 and seven updates pass before the rate is looked at again,
    // which gives the simulator time to act on the event.
    if (g_sim_rate_step_timer >= 0) {
        --g_sim_rate_step_timer;
        return;
    }
    const int32_t rate = sim_rate_int();
    if (rate == g_sim_rate_target) {
        g_sim_rate_request = 0;
        return;
    }
    // A simulator that keeps the rate where it was would be stepped for ever.
    g_sim_rate_stalled_steps = rate == g_rate_at_last_step ? g_sim_rate_stalled_steps + 1 : 0;
    // The first step of a request never counts as stalled. If the rate does not move, ten key
    // events are sent and the request is then dropped.
    if (g_sim_rate_stalled_steps >= kStalledStepLimit) {
        g_sim_rate_request = 0;
        g_sim_rate_stalled_steps = 0;
        return;
    }
    g_rate_at_last_step = rate;
    trigger_key_event(rate < g_sim_rate_target ? key_event::kSimRateIncrease : key_event::kSimRateDecrease, 0);
    g_sim_rate_step_timer = 6;
}

bool modes_apply() {
    return g_flight_phase == FlightPhase::Cruise && (g_ap_cmd_a || g_ap_cmd_b) && g_afds_pitch_mode == PitchMode::kVnav &&
           g_afds_roll_mode == kRollLnav && g_at_mode == AtMode::kVnav && g_options.IntelligentCruiseAccelMode &&
           g_options.IntelligentCruiseAccelRate >= 2;
}

// Leaving acts at once, while entering must add up to 91 updates. Between the two thresholds
// neither flag is set and the state and the count are both kept: a speed error of 3 knots neither
// breaks a stable condition nor advances an unstable one.
void condition(CruiseCondition c, bool enter, bool leave) {
    if (leave) {
        g_cruise_stable_timer[c] = kConditionFrames;
        g_cruise_stable[c] = 0;
    } else if (enter) {
        if (--g_cruise_stable_timer[c] < 0) {
            g_cruise_stable_timer[c] = -1;
            g_cruise_stable[c] = 1;
        }
    }
}

LatLon leg_position(const FlightPlanLeg* l) { return {l->lat, l->lon}; }

double leg_course(const FlightPlanLeg* from, const FlightPlanLeg* to) {
    LatLon a = leg_position(from), b = leg_position(to);
    return gc_initial_course(&a, &b) + magvar_at(&a);
}

void turn_condition() {
    const int r = g_active_route == 2 ? 1 : 0;
    const FlightPlanLeg* leg = active_route_first_leg();
    const FlightPlanLeg* from = g_from_legs[r];
    // With no leg ahead there is no turn to wait for, so the condition is allowed to settle.
    if (leg == nullptr) {
        condition(kCondTurn, true, false);
        return;
    }
    double change = 0;
    if (from != nullptr && leg->next != nullptr) {
        change = std::fabs(leg_course(leg, leg->next) - leg_course(from, leg));
        // Courses on either side of north differ by the short way round: 350 and 010 give 340,
        // which becomes 20.
        if (change > 180) change = 360 - change;
    }
    LatLon nominal = leg_position(leg), offset = {leg->offset_lat, leg->offset_lon};
    double d = gc_distance_nm(&g_position, &nominal);
    // The nearer of the leg's nominal and offset positions counts, so a turn is respected at
    // whichever comes first.
    if (latlon_valid(&offset)) d = std::fmin(d, gc_distance_nm(&g_position, &offset));
    const bool curved = leg->leg_type != LegClass::kFix;
    // A course change matters within 10 NM and a leg other than kFix within 20 NM. A change
    // between 3 and 5 degrees close in leaves the condition as it was.
    const bool enter = (change < 3 || d > 10) && (!curved || d > 20);
    const bool leave = (change > 5 && d <= 10) || (curved && d <= 20);
    condition(kCondTurn, enter, leave);
}

void stability_conditions() {
    // Losing a required mode clears everything, so each condition must settle again from the full
    // count.
    if (!modes_apply()) {
        for (int c = 0; c < kCondCount; ++c) {
            g_cruise_stable_timer[c] = kConditionFrames;
            g_cruise_stable[c] = 0;
        }
        return;
    }
    const double speed_error = std::fabs(tok(kTokAirspeed) - mcp_speed_knots());
    condition(kCondSpeed, speed_error <= 2, speed_error > 5);
    const int route = g_active_route == 2 ? 1 : 0;
    // Measured against the route's own offset, so that flying a parallel offset does not count as
    // a lateral error.
    const double lateral = std::fabs(g_xtk_error - g_route_offset[route * 2]);
    condition(kCondLateral, lateral <= 0.025, lateral > 0.3);
    const int side = g_ap_channel == kFccMasterB ? 1 : 0;
    const double alt = std::fabs(g_indicated_altitude[side].value - g_cruise_alt);
    condition(kCondAltitude, alt <= 13, alt > 100);
    const double vs = std::fabs(tok(kTokVerticalSpeed));
    condition(kCondVs, vs < 25, vs > 80);
    const double bank = std::fabs(law_bank());
    condition(kCondBank, bank < 2.5, bank > 5);
    const bool tod = g_td_marker.route >= 0;
    const double to_go = g_td_marker.distance_from_aircraft;
    // Without a top of descent marker the condition counts as met. With one, it settles beyond 40
    // NM and breaks inside 20 NM.
    condition(kCondTod, !tod || to_go > 40, tod && to_go < 20);
    turn_condition();
}

void request_unless(int16_t rate) {
    if (sim_rate_int() != rate) sim_rate_request(rate);
}

void acceleration() {
    const uint8_t opt = g_options.IntelligentCruiseAccelRate;
    const bool rate_ok = opt == 2 || opt == 4 || opt == 8;
    if (!modes_apply() || !rate_ok) {
        // The rate is put back to 1 only if this automation had raised it; a rate chosen by hand
        // is left alone when the modes do not apply.
        if (g_accel_active_2 || g_accel_active_4) request_unless(1);
        g_accel_active_2 = g_accel_active_4 = 0;
        return;
    }
    // The option value 8 also flies at 4.
    const int16_t rate = opt == 2 ? 2 : 4;
    const FlightPlanLeg* head = active_route_first_leg();
    bool all = g_accel_lockout < 0 && head != nullptr && head->next != nullptr;
    for (int c = 0; c < kCondCount; ++c) all = all && g_cruise_stable[c];
    uint8_t& active = rate == 2 ? g_accel_active_2 : g_accel_active_4;
    if (!active) {
        if (all) {
            request_unless(rate);
            // Modes apply but the conditions do not hold: a rate at or above the chosen one is
            // brought down even if it was set by hand.
            active = 1;
        } else if (sim_rate_int() >= rate && sim_rate_int() != 1) {
            sim_rate_request(1);
        }
    } else if (!all) {
        request_unless(1);
        active = 0;
        // Keeps the rate from being raised again right after a brief disturbance; it runs down in
        // rate_stepping, only while running() holds.
        g_accel_lockout = 270;
    }
}

struct PumpSwitch {
    uint8_t* position;
    int breaker, bus;
    const uint8_t* failed;
    int tank;   // index of g_fuel_weight_kg: 0 centre, 1 left, 2 right
};

void fuel_pumps() {
    const bool airborne = tok(kTokOnGround) == 0;
    const bool cruise = g_options.AutoFuelBalance && g_flight_phase == FlightPhase::Cruise && airborne;
    if (!(g_frame_count > 100 && cruise))
        g_fuel_pump_timer = kConditionFrames;
    else if (running() && g_fuel_pump_timer >= 0)
        --g_fuel_pump_timer;
    // At a rate above 1 the pumps are handled at once; at normal rate the cruise must first last
    // until the timer expires. From then on the switches are rewritten on every update, over any
    // setting made by hand.
    if (!(g_frame_count > 100 && (sim_rate_int() > 1 || g_fuel_pump_timer < 0) && running() && cruise)) return;
    // The two pumps of each tank hang on different transfer buses, so losing one bus still leaves
    // a pump for every tank.
    const PumpSwitch pumps[6] = {
        {&Fuel_CENTER_L_Switch_Status, kBrkFuelPumpCtrL, kBusXfer1Section792, &g_fail_fuel_pump_ctr_l, 0},
        {&Fuel_CENTER_R_Switch_Status, kBrkFuelPumpCtrR, kBusXfer2Section867, &g_fail_fuel_pump_ctr_r, 0},
        {&Fuel_L_AFT_Switch_Status, kBrkFuelPumpAft1, kBusXfer2Section867, &g_fail_fuel_pump_aft_1, 1},
        {&Fuel_L_FWD_Switch_Status, kBrkFuelPumpFwd1, kBusXfer1Section792, &g_fail_fuel_pump_fwd_1, 1},
        {&Fuel_R_AFT_Switch_Status, kBrkFuelPumpAft2, kBusXfer1Section792, &g_fail_fuel_pump_aft_2, 2},
        {&Fuel_R_FWD_Switch_Status, kBrkFuelPumpFwd2, kBusXfer2Section867, &g_fail_fuel_pump_fwd_2, 2},
    };
    for (const PumpSwitch& p : pumps) {
        const bool can_run = g_circuit_breakers[p.breaker] && g_bus_powered[p.bus] && !*p.failed &&
                             g_fuel_weight_kg[p.tank] > 10;
        if (can_run)
            *p.position = 1;
        else if (*p.position == 1)
            *p.position = 0;
    }
}

void pause_before_tod() {
    const RouteMarker& now = g_td_marker;
    const double set = g_options.PauseBeforeTD_Distance;
    // Fires on the crossing, not on being inside the distance: with 100 set, going from 100.2 to
    // 99.9 pauses, while starting at 80 does not. Both markers must be valid, so a marker that has
    // just appeared cannot trigger it.
    if (g_options.PauseBeforeTD && set > 0 && g_flight_phase <= FlightPhase::Cruise && now.route >= 0 && g_td_previous.route >= 0 &&
        g_pause_td_lockout < 0 && g_td_previous.distance_from_aircraft >= set && now.distance_from_aircraft < set) {
        trigger_key_event(key_event::kPauseSet, 1);
        g_pause_td_lockout = 1080;
    }
    if (g_pause_td_lockout >= 0) --g_pause_td_lockout;
    // Must follow the test, which needs the previous update's marker.
    g_td_previous = now;
}

void pause_before_fuel_low() {
    const double set = g_options.PauseBeforeFuelLow_Kg;
    // The previous quantity starts at -1, so the first update cannot pass for a crossing of the
    // threshold.
    if (g_options.PauseBeforeFuelLow && g_pause_fuel_lockout < 0 && g_fuel_previous >= set &&
        g_fuel_total_kg < set) {
        trigger_key_event(key_event::kPauseSet, 1);
        g_pause_fuel_lockout = 1080;
    }
    if (g_pause_fuel_lockout >= 0) --g_pause_fuel_lockout;
    g_fuel_previous = g_fuel_total_kg;
}

}  // namespace

void sim_rate_request(int16_t rate) {
    if (!g_sim_rate_request || g_sim_rate_target != rate) g_sim_rate_stalled_steps = 0;
    g_sim_rate_target = rate;
    g_sim_rate_request = 1;
    // No rate from sim_rate_int equals -1, so the first step of a new request is not taken for a
    // stalled one.
    g_rate_at_last_step = -1;
}

// The conditions must be refreshed before acceleration reads them. Stepping comes first, so a
// request made in this update sends its first key event in a later one.
void cruise_automation_update() {
    if (running()) rate_stepping();
    stability_conditions();
    acceleration();
    fuel_pumps();
    pause_before_tod();
    pause_before_fuel_low();
}

LOAD_VALUES(g_accel_active_2, g_accel_active_4, g_accel_lockout, g_cruise_stable, g_cruise_stable_timer,
            g_fuel_previous, g_fuel_pump_timer, g_pause_fuel_lockout, g_pause_td_lockout, g_rate_at_last_step,
            g_sim_rate_request, g_sim_rate_stalled_steps, g_sim_rate_step_timer, g_sim_rate_target, g_td_previous)
