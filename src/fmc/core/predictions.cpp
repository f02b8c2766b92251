/*
 * Predicts the rest of the flight by stepping a point-mass state along the active route, writing
 * altitude, speed, time and fuel to the legs it passes and placing the climb, descent and step
 * markers. predictions_run sets the starting state, phase and distance to the top of descent in
 * g_prediction_context, and must have returned true before predictions_markers continues from
 * there. predictions_markers does a limited number of steps per call, so a cycle can span several
 * calls, with the leg found again by its key each time. Within a step, g_prediction_previous holds
 * the state before it, and marker and fix crossings are detected by comparing the two.
 */
#include "fmc/core/predictions.h"
#include "base/frame_rate.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "base/units.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/distance_to_go.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/prediction_steps.h"
#include "fmc/core/prediction_wind.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/trajectory_run.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/route/route_derived.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/fmc_lookups.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"

// 1 when the route was executed since the cycle before. prediction_leg_passage then takes new
// values as they are instead of smoothing them against those left on the leg.
uint8_t g_pred_cycle_fresh;
// g_route_exec_count as it stood when the last cycle started.
uint32_t g_pred_route_seen;

namespace {

// The stepping budget of one predictions_markers call. With 30-second steps in level cruise it
// covers up to 25 minutes of flight, with 1-second steps only 50 seconds.
constexpr int32_t kStepsPerCall = 50;
constexpr int32_t kMarkerTimer = 180;

bool valid(LatLon p) { return latlon_valid(&p); }

void set_text(char* dst, size_t size, const char* src) { std::snprintf(dst, size, "%s", src); }

// Empty when the route list has no slot, which callers test as "no destination".
const char* dest_ident(int32_t route) {
    const int32_t slot = route_slot_of(route);
    return slot < 0 ? "" : g_dest_runway_data[slot].runway.airport_ident;
}

// Null for a null or empty key as well as for a key that is not in the route.
FlightPlanLeg* find_leg(int32_t route, const char* key) {
    FlightPlanLeg* leg = nullptr;
    if (key && key[0]) leg_find_by_key(route, key, &leg);
    return leg;
}

// The leg passed in counts too: to move past a leg, pass its next. Null gives null.
FlightPlanLeg* next_route_point(FlightPlanLeg* leg) {
    for (FlightPlanLeg* l = leg; l; l = l->next)
        if (route_point(l)) return l;
    return nullptr;
}

// The weight above the zero fuel weight. A weight below it reads as -1, so a shortage can be told
// from exactly empty tanks.
double fuel_of(const PredictionContext& s) {
    const double fuel = s.weight - g_zfw;
    return fuel < 0.0 ? -1.0 : fuel;
}

// The marker at the state's point, leg_distance_to_go before its leg.
void place(RouteMarker& m, const PredictionContext& s) {
    // The timer and position are written before the position is checked. If it is unusable the
    // function returns early, and the name, distances, time, fuel and valid flag stay as they
    // were.
    m.display_timer = kMarkerTimer;
    m.position = s.leg ? route_point_at_distance(s.route, s.leg, -std::max(s.leg_distance_to_go, 0.0)) : kUnsetPosition;
    if (!valid(m.position)) return;
    m.route = s.route;
    set_text(m.name, sizeof m.name, s.key);
    m.distance_before_leg = std::max(s.leg_distance_to_go, 0.001);
    m.time = s.elapsed;
    m.distance_from_aircraft = s.distance_flown;
    m.fuel = fuel_of(s);
    m.valid = 1;
}

void place_td(const PredictionContext& s) { place(g_td_marker, s); }

// Zulu seconds since midnight: 01:02:03 gives 3723. It starts again from 0 at midnight.
int32_t clock_seconds() {
    return static_cast<int32_t>(tok(kTokZuluHour)) * 3600 + static_cast<int32_t>(tok(kTokZuluMinute)) * 60 +
           static_cast<int32_t>(tok(kTokZuluSecond));
}

// A new step-climb marker at the state's point; the count grows in every case but stops at the list's end.
void step_climb_marker(PredictionContext& s, double step_alt, bool placed) {
    // Callers also test the count before calling. This test keeps the index inside the list
    // whoever calls.
    if (g_step_climb_count >= kRouteMarkerListSize) return;
    RouteMarker& m = g_step_climb_markers[g_step_climb_count];
    if (placed) place(m, s);
    // From here on the prediction flies at the new level, even when no marker was placed.
    s.cruise_altitude = step_alt;
    const bool due = s.elapsed <= 4 * s.step_seconds || (m.valid && m.distance_from_aircraft < 1.0);
    const bool apart = g_step_climb_count == 0 ||
                       std::fabs(m.distance_from_aircraft -
                                 g_step_climb_markers[g_step_climb_count - 1].distance_from_aircraft) > 50.0;
    // A step due practically now is turned into a kept marker: the distance -10 is the tag by
    // which predictions_run recognises it in the next cycle, and the time becomes the zulu clock
    // instead of seconds from now. Only the first marker after those already kept can qualify, so
    // the kept ones stay together at the front of the list.
    if (placed && due && g_step_climb_count == g_step_climb_kept && apart) {
        g_step_climb_hold = kFramesPerSecond;
        m.altitude = static_cast<int32_t>(step_alt);
        m.distance_from_aircraft = -10.0;
        m.time = clock_seconds();
    }
    ++g_step_climb_count;
}

// Places the step climb to g_step_altitude[0] once the predicted weight has fallen enough for it.
// -1000 means no step altitude. The step must lie above the present cruise altitude, in the cruise
// phase, with the top of descent marked more than 100 NM from the aircraft.
void step_climb_check(PredictionContext& s, const PredictionContext& p, int32_t* steps_left) {
    if (g_step_climb_hold > 0) return;
    // The newest marker already reaches the wanted altitude, so the same step is not placed again
    // on the following steps.
    if (g_step_climb_count > 0 && g_step_climb_markers[g_step_climb_count - 1].altitude >= g_step_altitude[0]) return;
    const int32_t step_alt = g_step_altitude[0];
    if (step_alt == -1000 || step_alt <= s.cruise_altitude || !g_td_marker.valid ||
        g_td_marker.distance_from_aircraft <= 100.0 || s.phase != 2)
        return;
    const double isa = g_isa_dev == -1000.0 ? 0.0 : g_isa_dev;
    const double optimum = perf_lookup_weight_setting(s.weight, isa);
    int32_t code = 0;
    const double maximum = std::min(max_altitude_lookup(s.weight, g_cruise_cg, isa, &code), 41000.0);
    // The optimum may lie up to 1,000 ft below the step, but the maximum altitude must reach it. A
    // step to 37,000 ft waits until the optimum is above 36,000 and the maximum, capped at 41,000,
    // is at least 37,000.
    if (optimum > step_alt - 1000.0 && step_alt <= maximum && g_step_climb_count < kRouteMarkerListSize) {
        step_climb_marker(s, step_alt, true);
        prediction_phase_markers(&s, &p, steps_left);
    }
}

// Gives a fix crossing its time and altitude in the step that passes it. The abeam point is
// handled as one more entry after the regular ones.
void fix_info_crossings(const PredictionContext& s, const PredictionContext& p, bool leg_changed, int records) {
    if (!s.leg) return;
    const char* key = s.leg->key;
    for (int r = 0; r < records; ++r) {
        FixInfoRecord& rec = g_fix_info[r];
        for (int e = 0; e <= kFixInfoEntries; ++e) {
            FixCrossing& c = e < kFixInfoEntries ? rec.entries[e] : rec.abeam;
            // Every step asks every crossing: most keys differ, or are empty, from their first letter.
            if (c.route != s.route || c.leg_key[0] != key[0] || std::strcmp(c.leg_key, key) != 0) continue;
            // Distances count down to the leg's end, so a crossing 5.0 NM before it is hit when
            // the previous state had 5.3 left and this one 4.9. On the first step of a new leg the
            // overshoot from the last leg may already have carried the state past a crossing near
            // the leg's start; leg_changed accepts that one too.
            if (c.dist_to_leg_end >= s.leg_distance_to_go && (p.leg_distance_to_go > c.dist_to_leg_end || leg_changed)) {
                c.eta = s.elapsed;
                c.pred_alt = static_cast<int32_t>(std::lround(s.altitude));
            }
        }
    }
}

// Later legs lose what an earlier cycle predicted for them.
void clear_after(FlightPlanLeg* end) {
    for (FlightPlanLeg* l = end ? end->next : nullptr; l; l = l->next) {
        if (!l->speed_constraint) l->speed_in_knots = 1, l->speed_kind = SpeedConstraint::kNone, l->speed_kt = kUnsetLegValue, l->speed_mach = kUnsetLegValue;
        if (l->alt_kind == AltitudeConstraint::kNone) l->alt1 = l->alt2 = kNoAltitude;
        l->pred_alt = kNoAltitude;
        l->pred_fuel = kUnsetLegValue;
        l->pred_clock = 0;
        l->pred_time = kUnsetLegValue;
    }
}

// Clearing the rebuild flag here lets the next predictions_run in descent use the stored path
// again.
void cycle_end() { g_pred_in_progress = g_pred_rebuild = 0; }

// The entered deviations apply only in their own phase, cruise or descent, and -1000 means not
// entered. Climb uses the standard temperature.
double step_temperature(const PredictionContext& s) {
    double deviation = 0.0;
    if (s.phase == 2 && g_isa_dev != -1000.0) deviation = g_isa_dev;
    if (s.phase == 3 && g_descent_isa_dev != -1000.0) deviation = g_descent_isa_dev;
    return isa_temperature_c(s.altitude) + deviation;
}

// Advances the state by one time step. The order matters: height and temperature feed the true
// airspeed, wind and speed schedule, these feed thrust and drag, and only then does
// prediction_step move altitude, speed and weight. The markers are tested last, against the
// finished state.
void one_step(PredictionContext& s, int records, bool* leg_changed, int32_t* steps_left) {
    // Counts down once per integration step and comes to rest at -1. While it is above 0,
    // step_climb_check places nothing and predictions_run leaves the list's count alone.
    if (g_step_climb_hold >= 0) --g_step_climb_hold;
    // The copy must come before any field changes: the crossing tests, the drag limit and the step
    // functions need the state as the last step left it.
    g_prediction_previous = s;
    const PredictionContext& p = g_prediction_previous;
    --*steps_left;
    const int32_t dt = prediction_step_seconds(s);
    const int32_t slot = route_slot_of(s.route);
    const RouteRunwayData& rwy = s.phase == 1 ? g_origin_runway_data[slot] : g_dest_runway_data[slot];
    // -1000 stands for an unknown elevation and is taken as sea level.
    s.reference_elevation = rwy.runway.elevation_ft == -1000 ? 0 : rwy.runway.elevation_ft;
    s.height = static_cast<int32_t>(std::lround(s.altitude - s.reference_elevation));
    s.temperature = step_temperature(s);
    const double lb = s.weight * kPoundsPerKg;
    s.tas = airspeed_cas_to_tas(s.speed, s.altitude, s.temperature, 1, 0.0, 0, 0, lb);
    s.wind = prediction_wind_at_leg(s.leg, s.distance_flown, s.altitude, s.reference_elevation, s.phase);
    int32_t code = 0;
    s.scheduled_speed = fmc_speed_schedule(s.route, s.leg, s.weight, s.phase + 1, static_cast<int32_t>(s.cruise_altitude),
                                           s.altitude, s.height, s.temperature, 0.0, 0, s.wind, 2, 1, &code);
    s.speed_code = code;
    const bool airborne = g_tok_on_ground.value.n == 0.0;
    // When the aircraft is really descending, the speed it is flying to caps the schedule. A
    // scheduled Mach (1.0 or less) cannot be compared with knots, so it is replaced by a huge
    // number and the target wins: Mach 0.78 against 290 kt gives 290, while 270 kt against 290
    // stays 270.
    if (s.phase == 3 && g_flight_phase >= FlightPhase::Descent && airborne && g_fmc_target_speed > 100.0)
        s.scheduled_speed = std::min(s.scheduled_speed > 1.0 ? s.scheduled_speed : 1e9, g_fmc_target_speed);
    // A scheduled value up to 1.0 is a Mach number and is converted, so target_speed is in knots
    // whichever way the schedule gave it.
    s.target_speed = s.scheduled_speed > 1.0
                         ? s.scheduled_speed
                         : airspeed_tas_to_cas(s.scheduled_speed, s.altitude, s.temperature, 1, 0.0, 0, 1, lb);
    s.target_altitude = prediction_target_altitude(s.route, &s);
    double drag = perf_table_weight_speed_alt(s.altitude, s.speed, lb, s.height < 1500 ? 1 : 0, 0.0);
    // Drag may change by at most 900 per step, so a jump in the table, such as the switch at 1,500
    // ft height, is spread over several steps. Zero means that no step has been done yet in this
    // cycle, and the table value is taken whole.
    if (p.drag != 0.0) drag = std::clamp(drag, p.drag - 900.0, p.drag + 900.0);
    s.drag = drag;
    s.path_angle = s.leg ? s.leg->vpath_angle : 0.0;
    prediction_thrust_step(&s, &p, dt);
    prediction_step(s.reference_elevation, &s, &p, dt);
    s.elapsed += dt;
    s.step_seconds = dt;
    // The distances move with the step before the markers are placed: a marker then lies where the step ended,
    // and the previous state's distance to the top of descent differs from the new one, so the 50 and 15 NM
    // re-checks see the crossing.
    const double distance = dt * std::max(100.0, s.tas + s.wind) / 3600.0;
    s.distance_flown += distance;
    s.leg_distance_to_go -= distance;
    // A negative value means that no top of descent lies ahead and is left as it is.
    if (s.distance_to_td >= 0.0) s.distance_to_td -= distance;
    prediction_phase_markers(&s, &p, steps_left);
    step_climb_check(s, p, steps_left);
    fix_info_crossings(s, p, *leg_changed, records);
    *leg_changed = false;
}

}  // namespace

// Short steps where something is about to happen, long ones where little changes. The first match
// wins: 800 ft below cruise gives 1 s even at a leg's end; level at cruise gives 30 s, but 2 s
// within 10 NM of the top of descent, in a leg's last mile or in the first minute. Climb and
// descent elsewhere use 5 s.
int32_t prediction_step_seconds(const PredictionContext& s) {
    const double from_cruise = std::fabs(s.altitude - s.cruise_altitude);
    if (from_cruise >= 1.0 && from_cruise <= 1500.0) return 1;
    if (((s.phase == 1 || s.phase == 2) && s.distance_to_td <= 10.0) || s.leg_distance_to_go < 1.0 || s.elapsed < 60)
        return 2;
    return from_cruise < 1.0 ? 30 : 5;
}

// Drops only the valid flags. Distances and altitudes stay, so predictions_run can still recognise
// the kept step climbs by their -10 and make them valid again.
void route_markers_invalidate() {
    for (RouteMarker* m : {&g_tc_marker, &g_td_marker, &g_dest_marker, &g_approach_ref_marker}) m->valid = 0;
    for (int i = 0; i < kRouteMarkerListSize; ++i)
        g_step_climb_markers[i].valid = g_route_markers[i].valid = g_step_descent_markers[i].valid =
            g_speed_markers[i].valid = 0;
}

void prediction_markers_reset() {
    route_markers_clear();
    g_speed_marker_count = 0;
}

void step_markers_clear() {
    for (int i = 0; i < kRouteMarkerListSize; ++i) {
        route_marker_init(&g_step_climb_markers[i]);
        route_marker_init(&g_route_markers[i]);
        route_marker_init(&g_speed_markers[i]);
    }
    g_step_climb_count = 0;
}

// The altitude the state should fly to, with its reason left in target_source. The first leg ahead
// with a matching constraint decides, not the most restrictive one. Without a usable route, state
// or leg the result is the entered cruise altitude, and target_source is not touched.
double prediction_target_altitude(int32_t route, PredictionContext* s) {
    if (route < 0 || route >= kRouteLists || !s || !s->leg) return g_cruise_alt;
    s->target_source = AltitudeSource::kRoute;
    if (!g_route_heads[route]) {
        s->target_source = AltitudeSource::kNoLegs;
        return s->cruise_altitude;
    }
    double reference;
    AltitudeSource source;
    if (s->phase == 3) {
        reference = route_end_elevation(route);
        // A list number holds the route in its remainder by 2 and the route's state in the
        // quotient. The choice below only sets which source is reported; the altitude is the route
        // end's elevation either way.
        const int32_t r = route % 2, state = route / 2;
        const bool origin = g_selected_procedures[r * 10 + 4][state] != nullptr || g_vfr_runway_index[r][0][state] >= 0;
        source = origin ? AltitudeSource::kOriginRunway : AltitudeSource::kDestinationRunway;
    } else {
        reference = s->cruise_altitude;
        source = AltitudeSource::kCruise;
    }
    for (const FlightPlanLeg* l = s->leg; l; l = l->next) {
        if (route_point(l)) {
            if (s->phase == 3) {
                // In descent the lower limit counts: alt2 of a window or an at-or-above. One below
                // the route end's elevation is passed over. A pure at-or-below does not hold the
                // descent up.
                if ((l->alt_kind == AltitudeConstraint::kAtOrAbove || l->alt_kind == AltitudeConstraint::kWindow) && l->alt2 >= reference) {
                    s->target_source = AltitudeSource::kDescentAtOrAbove;
                    return l->alt2;
                }
                if (l->alt_kind == AltitudeConstraint::kAt && l->alt1 >= reference) {
                    s->target_source = AltitudeSource::kDescentAt;
                    return l->alt1;
                }
            } else if (!l->vpath_valid && (l->alt_kind == AltitudeConstraint::kAtOrBelow || l->alt_kind == AltitudeConstraint::kWindow || l->alt_kind == AltitudeConstraint::kAt) &&
                       l->alt1 <= reference && l->alt1 < s->cruise_altitude) {
                s->target_source = AltitudeSource::kClimbConstraint;
                return l->alt1;
            }
        }
        // Tested after the leg's own constraint, so the map leg itself still counts but nothing
        // behind it does.
        if (l->map) break;
    }
    s->target_source = source;
    return reference;
}

// Moves the state between climb, cruise and descent and marks where it happens. The top of descent
// is computed again as the state comes within 50 and 15 NM of it, because the predicted weight
// there differs from the one the cycle began with.
void prediction_phase_markers(PredictionContext* s, const PredictionContext* p, int32_t* steps_left) {
    if (!s || !p) return;
    const bool due = s->distance_to_td <= 0.0 || (p->distance_to_td >= 50.0 && s->distance_to_td < 50.0) ||
                     (p->distance_to_td >= 15.0 && s->distance_to_td < 15.0);
    if ((s->phase == 1 || s->phase == 2) && g_flight_phase < FlightPhase::Descent && due) {
        bool behind = s->distance_to_td <= 0.0;
        if (!behind) {
            double r = 0.0;
            behind = trajectory_integrate(s->route, s->leg, s->weight, s->altitude, s->cruise_altitude, s->phase, &r);
            // A new path run uses up the rest of this call's budget; the next call goes on from
            // the saved state.
            if (steps_left) *steps_left = 0;
            // The run measures from the aircraft; the state is already distance_flown along.
            if (!behind) s->distance_to_td = r - s->distance_flown + 1.1;
        }
        if (behind) {
            place_td(*s);
            if (s->phase == 1) g_tc_marker.position = kUnsetPosition;
            s->phase = 3;
        }
    }
    s->cruise_step = 0;
    if (s->phase == 2 && g_flight_phase <= FlightPhase::Cruise) {
        if (s->altitude < s->target_altitude - 200.0) s->cruise_step = 1;
        else if (s->altitude > s->target_altitude + 200.0) s->cruise_step = 2;
    }
    // Cruise step 1 is a climb and 2 a descent towards a target more than 200 ft away. The marker
    // is set in the step that ends it: for a target of 35,000 ft, at 34,800 when climbing, but
    // carrying the altitude 35,000.
    if ((p->cruise_step == 1 || p->cruise_step == 2) && s->cruise_step == 0) {
        RouteMarker* list = p->cruise_step == 1 ? g_route_markers : g_step_descent_markers;
        int32_t& count = p->cruise_step == 1 ? g_route_marker_count : g_step_descent_count;
        if (count >= 0 && count < kRouteMarkerListSize) {
            RouteMarker& m = list[count++];
            place(m, *s);
            m.altitude = static_cast<int32_t>(s->target_altitude);
        }
    }
    if (s->phase == 1 && s->altitude >= s->cruise_altitude && g_flight_phase < FlightPhase::Cruise) {
        s->phase = 2;
        place(g_tc_marker, *s);
        g_tc_marker.altitude = static_cast<int32_t>(s->target_altitude);
    }
    // Catches the case where the re-check above did not find the top of descent behind, but its
    // new distance comes out at or below zero: a result of 60 NM with 62 flown leaves -0.9.
    if ((s->phase == 1 || s->phase == 2) && s->distance_to_td <= 0.0 && g_flight_phase < FlightPhase::Descent) {
        if (s->phase == 1) route_marker_init(&g_tc_marker);
        s->phase = 3;
        place_td(*s);
    }
}

// Writes the state to the leg just reached. It must run before the state moves on to the next leg.
// With no leg left, only the destination marker is updated.
void prediction_leg_passage(PredictionContext* s, const PredictionContext* p) {
    if (!s || !p) return;
    FlightPlanLeg* g = s->leg;
    if ((g && g->map) || (!g && std::strcmp(s->key, dest_ident(s->route)) == 0)) {
        g_dest_marker.altitude = static_cast<int32_t>(s->target_altitude);
        g_dest_marker.time = s->elapsed;
        g_dest_marker.fuel = fuel_of(*s);
    }
    if (!g) return;
    g->pred_sched_speed = s->scheduled_speed;
    g->pred_target_cas = s->target_speed;
    g->pred_target_alt = s->target_altitude;
    g->pred_alt_source = s->target_source;
    g->pred_fuel = fuel_of(*s);
    g->pred_clock = clock_seconds();
    g->pred_time = s->elapsed;
    if (g->type == LegType::kHold && g->hold) g->hold->pred_time = s->elapsed;
    // Near the aircraft the stepped state counts, and from 15 NM on the computed path alone. At 6
    // NM the share is 0.4, so a state at 10,000 ft and a path at 9,000 give 9,600.
    const double blend = std::min(std::max(s->distance_flown, 0.0), 15.0) / 15.0;
    double m = s->speed, a = s->altitude;
    if (g->vpath_valid) {
        m += (g->vpath_speed - m) * blend;
        a += (g->vpath_alt - a) * blend;
    }
    const bool fresh = g_pred_cycle_fresh != 0;
    // Smoothed from cycle to cycle so that small changes do not make the figures jump: an old 250
    // and a new 240 give 247. A newly executed route, or a leg with no earlier value, takes the
    // new one directly.
    g->pred_speed = fresh || g->pred_speed <= 0.0 ? m : 0.7 * g->pred_speed + 0.3 * m;
    if (!g->speed_constraint) {
        g->speed_in_knots = 1;
        g->speed_kt = static_cast<int32_t>(m);
        double mach = airspeed_cas_to_tas(g->speed_kt, s->altitude, s->temperature, 1, 0.0, 0, 1, s->weight * kPoundsPerKg);
        // A Mach recomputed from whole knots is slightly off, so within 0.002 of the scheduled
        // Mach the scheduled one is used.
        if (s->scheduled_speed <= 1.0 && std::fabs(mach - s->scheduled_speed) <= 0.002) mach = s->scheduled_speed;
        const bool high = s->phase == 3 ? s->altitude >= g_descent_crossover_alt
                                        : s->altitude >= 26000.0 || s->altitude >= g_climb_crossover_alt;
        // Mach is chosen from the crossover altitude up, before the descent also from 26,000 ft if
        // that is lower. speed_kt stays filled in either case.
        if (mach >= 0.6 && high) {
            g->speed_in_knots = 0;
            g->speed_mach = mach;
        }
    }
    g->pred_alt = fresh || g->pred_alt <= kNoAltitude ? static_cast<int32_t>(std::lround(a))
                                       : static_cast<int32_t>(0.7 * g->pred_alt + 0.3 * a);
    // Without a constraint alt1 holds the prediction, so alt_kind must be checked before alt1 is
    // read as a limit.
    if (g->alt_kind == AltitudeConstraint::kNone) g->alt1 = static_cast<int32_t>(std::lround(a));
    // A step altitude on the leg raises the cruise altitude for the rest of the cycle, even with
    // the marker list full. Within the first 10 NM the step is counted but its marker gets no
    // position.
    if (g->alt_kind == AltitudeConstraint::kS && g->alt1 > s->cruise_altitude) {
        const double step_alt = g->alt1;
        s->cruise_altitude = step_alt;
        if (g_step_climb_count < kRouteMarkerListSize)
            step_climb_marker(*s, step_alt, s->distance_flown > 10.0);
    }
    g->flt_phase = static_cast<LegPhase>(s->phase);   // the prediction's phase has the leg's codes
    g->pred_distance = s->distance_flown;
    g->pred_wind = s->wind;
}

// Marks the stretches of the stored path where the speed is more than 0.5 kt above the path speed,
// going from the highest index down to 0. A marker opens at the first such point and closes at the
// first point after it that is not.
void trajectory_speed_markers(int32_t route) {
    g_speed_marker_count = 0;
    RouteMarker* open = nullptr;
    for (int32_t i = g_vertical_path_count - 1; i >= 0; --i) {
        const TrajectoryPoint& pt = g_vertical_path[i];
        const bool decelerating = pt.speed > pt.path_speed_cas + 0.5;
        if (decelerating && !open && g_speed_marker_count < kRouteMarkerListSize) {
            // The slot is only borrowed: the count grows when the stretch closes with a known kind
            // and a usable end. Otherwise the next stretch overwrites it.
            RouteMarker& m = g_speed_markers[g_speed_marker_count];
            route_marker_init(&m);
            open = &m;
            m.route = route;
            set_text(m.name, sizeof m.name, pt.key);
            if (const FlightPlanLeg* leg = find_leg(route, pt.key)) {
                m.distance_before_leg = std::max(pt.leg_flown, 0.001);
                m.position = route_point_at_distance(route, leg, -m.distance_before_leg);
                if (valid(m.position)) {
                    const int32_t c = pt.path_speed_code;
                    // The speed code at the start picks the kind: 72 gives 1, 67 gives 3. Codes
                    // outside 66 to 79 give 0, and such a stretch is dropped when it closes.
                    m.kind = c == 69 ? 2 : (c >= 70 && c <= 79) ? 1 : (c == 67 || c == 68) ? 3 : c == 66 ? 4 : 0;
                    if (c == 69) m.altitude = static_cast<int32_t>(std::lround(pt.altitude));
                }
            }
        } else if (!decelerating && open) {
            if (open->kind != 0) {
                set_text(open->end_name, sizeof open->end_name, pt.key);
                if (const FlightPlanLeg* leg = find_leg(route, pt.key)) {
                    open->end_distance_before_leg = std::max(pt.leg_flown, 0.001);
                    open->end_position = route_point_at_distance(route, leg, -open->end_distance_before_leg);
                    if (valid(open->end_position)) {
                        open->valid = 1;
                        ++g_speed_marker_count;
                    }
                }
            }
            open = nullptr;
        }
    }
    // Also wipes a marker still open when the path ran out, since it was never counted.
    for (int32_t i = g_speed_marker_count; i < kRouteMarkerListSize; ++i) route_marker_init(&g_speed_markers[i]);
}

// Starts a cycle: fills the state from the aircraft's present values and decides in which phase it
// begins. False means a needed input is missing, from weight, reserves, cost index, position,
// cruise altitude or route; both records have then already been reset.
bool predictions_run() {
    // The state's leg is found again by key at every call; the pointers are cleared when EXEC frees a leg.
    static const bool registered = (route_leg_pointer_register(&g_prediction_context.leg),
                                    route_leg_pointer_register(&g_prediction_previous.leg), true);
    (void)registered;
    PredictionContext& s = g_prediction_context;
    s = PredictionContext{};
    s.thrust = tok(kTokEngine1Thrust) + tok(kTokEngine2Thrust);
    s.engine_n1 = (g_tok_eng1_n1.value.n + g_tok_eng2_n1.value.n) * 0.5;
    s.vertical_speed = g_total_vertical_speed;
    g_prediction_previous = s;
    const int32_t list = route_list_of(g_active_route, 0);
    if (g_gross_weight <= 0.0 || g_fuel_reserves < 0.0 || g_cost_index < 0 || !valid(g_position) ||
        g_cruise_alt < 0 || list < 0 || !g_route_heads[list])
        return false;
    s.cruise_altitude = g_cruise_alt;
    const bool on_ground = g_tok_on_ground.value.n != 0.0;
    // On the ground with flaps up, the planned fuel can stand in for the fuel on board when the
    // option asks for it.
    s.weight = g_options.PlanFuel && g_perf_plan_fuel > 0.0 && on_ground && g_te_flap_left == 0.0 && g_te_flap_right == 0.0
                   ? g_zfw + g_perf_plan_fuel
                   : g_gross_weight;
    const double cas = g_tok_cas.value.n;
    // The prediction starts as if already flying, since a standing aircraft's speed would be
    // useless: V2 of 140 gives 160 kt, and 150 is used without a usable V2.
    if (on_ground)
        s.speed = g_v2 > 100.0 && g_v2 + 20.0 > cas ? g_v2 + 20.0 : 150.0;
    else
        s.speed = std::clamp(cas, 100.0, 400.0);
    s.altitude = g_tok_altitude.value.n;
    s.route = list;
    s.leg = next_route_point(g_route_heads[list]);
    if (s.leg) {
        set_text(s.key, sizeof s.key, s.leg->key);
    } else {
        // With no route point ahead the state flies straight to the destination airport, if there
        // is one.
        if (!dest_ident(list)[0]) return false;
        set_text(s.key, sizeof s.key, dest_ident(list));
        s.at_destination = 1;
    }
    const FlightPlanLeg* from = g_from_legs[list];
    // At least 0.1 NM, so that predictions_markers does one step or more before the first leg
    // counts as passed.
    s.leg_distance_to_go = std::max(distance_to_go(list, s.leg, from && from->map ? 1.0 : 0.0), 0.1);
    const int32_t mode = g_flight_phase <= FlightPhase::Climb ? 1 : g_flight_phase == FlightPhase::Cruise ? 2 : 3;
    double result = 0.0;
    bool behind;
    // In descent the stored path is used as it stands unless a rebuild was asked for. The result
    // is then the deviation from the path, not a distance, which is why behind is set with it.
    if (mode == 3 && !g_pred_rebuild && g_vertical_path_index >= 1 && g_vertical_path_index < g_vertical_path_count) {
        result = g_vnav_path_dev_display;
        behind = true;
    } else {
        behind = trajectory_integrate(list, g_route_heads[list], s.weight, s.altitude, s.cruise_altitude, mode, &result);
    }
    // The top of descent is where the path begins: marked any later, the descent would start above the path.
    const double d = result;
    auto cruise_step_of = [&] {
        return s.altitude < s.cruise_altitude - 200.0 ? 1 : s.altitude > s.cruise_altitude + 200.0 ? 2 : 0;
    };
    // The descent starts now if its top is behind or close enough, or if the crew asked for it.
    // The path capture flag holds all three back.
    if ((behind || cruise_altitude_factor() > d || g_descend_now_request) && !g_path_capture_flag) {
        s.distance_to_td = -1.0;
        s.phase = 3;
        s.cruise_step = 0;
        // The prediction itself moves the flight into descent here. It does not do so when the
        // path deviation is -2,000 or less, or during a go-around still counted as preflight.
        if (g_flight_phase < FlightPhase::Descent && vnav_path_deviation() > -2000.0 &&
            !(g_flight_phase == FlightPhase::Preflight && g_afds_pitch_mode == PitchMode::kGoAround)) {
            flight_phase_set(FlightPhase::Descent);
            for (int32_t cdu = 0; cdu < 2; ++cdu)
                if (g_cdu_page_group[cdu] == kCduGroupVnav) g_cdu_subpage[cdu][kCduGroupVnav] = 4;
            g_pred_rebuild = 1;
        }
        g_td_marker.time = -10000;
    } else {
        // The flight phase already says descent but the top of descent is still ahead, so the
        // state is flown as cruise up to it.
        if (g_flight_phase >= FlightPhase::Descent) {
            s.phase = 2;
            s.cruise_step = cruise_step_of();
        } else if (s.altitude < s.cruise_altitude - 100.0 && (g_flight_phase == FlightPhase::Preflight || g_flight_phase == FlightPhase::Climb)) {
            s.phase = 1;
        } else {
            s.phase = 2;
            s.cruise_step = cruise_step_of();
            g_tc_marker.time = -10000;
        }
        // A run that found the top of descent behind gave the height above the path, not a distance: with the
        // path capture flag holding the phase, the top of descent is here, where the prediction places it.
        s.distance_to_td = behind ? 0.0 : d;
    }
    if (g_step_climb_hold <= 0) {
        int32_t kept = 0;
        // The kept step climbs stand at the front of the list, so counting stops at the first
        // marker without the -10 tag. New ones are added after them.
        while (kept < kRouteMarkerListSize && g_step_climb_markers[kept].distance_from_aircraft == -10.0)
            g_step_climb_markers[kept++].valid = 1;
        g_step_climb_count = g_step_climb_kept = kept;
    }
    g_route_marker_count = g_step_descent_count = 0;
    g_prediction_previous = s;
    g_pred_cycle_fresh = g_route_exec_count != g_pred_route_seen;
    g_pred_route_seen = g_route_exec_count;
    return true;
}

// Continues the cycle until the step budget is used up or the route ends. Everything needed to go
// on is in g_prediction_context, so a call may stop in the middle of a leg.
void predictions_markers() {
    PredictionContext& s = g_prediction_context;
    s.leg = find_leg(s.route, s.key);
    if (s.leg && s.leg_distance_to_go < 0.0) {
        s.leg = next_route_point(s.leg->next);
        if (s.leg) set_text(s.key, sizeof s.key, s.leg->key);
    }
    if (!s.leg && std::strcmp(s.key, dest_ident(s.route)) == 0 && s.key[0]) s.at_destination = 1;
    const int records = g_options.STDfix ? 2 : kFixInfoRecords;
    int32_t steps_left = kStepsPerCall;
    bool leg_changed = false;
    while (steps_left > 0) {
        if (s.leg) {
            s.leg = next_route_point(s.leg);
            if (s.leg) set_text(s.key, sizeof s.key, s.leg->key);
        }
        // The leg is gone, for instance after a route change, and the state is not on its way to
        // the airport: the cycle cannot go on.
        if (!s.leg && !s.at_destination) {
            cycle_end();
            return;
        }
        while (s.leg_distance_to_go > 0.0 && steps_left > 0) one_step(s, records, &leg_changed, &steps_left);
        // The budget ran out before the leg's end; the next call resumes here.
        if (s.leg_distance_to_go > 0.0) break;
        prediction_leg_passage(&s, &g_prediction_previous);
        FlightPlanLeg* g = s.leg;
        if (!g || g->map || g->type == LegType::kRunway) {
            if (g) clear_after(g);
            cycle_end();
            return;
        }
        FlightPlanLeg* next = next_route_point(g->next);
        leg_changed = true;
        if (next) {
            s.leg = next;
            set_text(s.key, sizeof s.key, next->key);
            // The overshoot is carried into the next leg so that no distance is lost: 0.3 NM past
            // the end and a 12 NM leg leave 11.69.
            s.leg_distance_to_go = s.leg_distance_to_go - 0.01 + next->path_dist;
        } else if (dest_ident(s.route)[0]) {
            // After the last leg the state flies the great circle to the airport without a leg.
            // Its next passage finds no leg and ends the cycle. Without two valid positions the
            // distance is 0, and the airport counts as reached without another step.
            const RouteRunwayData& rwy = g_dest_runway_data[route_slot_of(s.route)];
            LatLon from{g->lat, g->lon}, to{rwy.airport_lat, rwy.airport_lon};
            s.leg = nullptr;
            s.at_destination = 1;
            set_text(s.key, sizeof s.key, rwy.runway.airport_ident);
            s.leg_distance_to_go = valid(from) && valid(to) ? gc_distance_nm(&from, &to) : 0.0;
        } else {
            cycle_end();
            return;
        }
    }
}

LOAD_VALUES(g_pred_cycle_fresh, g_pred_route_seen)

void predictions_request() { g_pred_request = 1; }

// Makes predictions_run integrate the path again even in descent, where it would otherwise use the
// stored one.
void predictions_request_rebuild() { g_pred_request = g_pred_rebuild = 1; }

// Also withdraws a rebuild that was asked for earlier and not yet done.
void predictions_request_without_rebuild() {
    g_pred_request = 1;
    g_pred_rebuild = 0;
}
