/*
 * Works out positions that the path needs and the legs do not yet have: the FROM leg, the ends of
 * legs that stop at an altitude, distance, radial or intercept, and the points of an offset route.
 * update_nav_position_data places a missing FROM leg and then calls conditional_leg_endpoints,
 * which passes each leg's end and course on as the next leg's start. The results are written into
 * the legs themselves. Leg courses and radials are magnetic and great-circle courses true, so the
 * variation is added or subtracted wherever they meet.
 */
#include "fmc/core/path_work.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "base/units.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_perf.h"
#include "fmc/core/fmc_values.h"
#include "fmc/path/path_elements.h"
#include "navdb/procedures.h"
#include "perf/econ_speeds.h"
#include "perf/fmc_lookups.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"
#include "navdb/magnetic_courses.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

constexpr double kNmPerFoot = 0.3048 / 1852.0;
// Degrees; at this limit the offset point lies 1 / cos(67.5), about 2.6 times the offset, from its
// waypoint.
constexpr double kMaxBisectorTurn = 135.0;

bool valid(LatLon p) { return latlon_valid(&p); }
LatLon leg_pos(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
LatLon fa_pos(const FlightPlanLeg* leg) { return {leg->fa_coor_lat, leg->fa_coor_lon}; }
LatLon ref_pos(const FlightPlanLeg* leg) { return {leg->ref_lat, leg->ref_lon}; }
LatLon first_element(const FlightPlanLeg* leg) { return {leg->segments[0][0].lat, leg->segments[0][0].lon}; }
double dist(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }
bool airway_without_ident(const FlightPlanLeg* leg) { return leg->type == LegType::kAirway && leg->name[0] == 0; }
bool on_ground() { return g_tok_on_ground.value.n != 0.0; }
double weight_lb() { return g_gross_weight_kg / kKgPerPound; }
// The point along the magnetic course, made true with the variation at the start.
LatLon along_magnetic(LatLon start, double magnetic, double nm) {
    return gc_destination(&start, magnetic - magvar_at(&start), nm);
}

// The route list whose FROM leg follows the aircraft during a direct-to.
int32_t refresh_list() {
    // The pending flag is also the selector: true picks the MOD list.
    return route_list_of(g_active_route, route_mod_pending(g_active_route));
}

// Where a leg begins and the direction in which the aircraft arrives there.
struct Start {
    LatLon point;
    double heading;
};

// Altitude in ft, speeds in kt, temperature in Celsius and pressure in sixteenths of a
// hectopascal.
struct ReferenceState {
    double altitude, cas, temperature, pressure, mach, tas;
};

// The flight state at the start of a climb or descent leg: the aircraft's own measured state
// without a previous leg, else what that leg predicts or demands.
ReferenceState reference_state(const FlightPlanLeg* prev) {
    ReferenceState r{};
    double w = weight_lb();
    if (!prev) {
        r.altitude = g_tok_altitude.value.n;
        r.cas = g_tok_cas.value.n;
        r.temperature = g_tok_oat.value.n;
        r.pressure = tok(kTokStaticPressure);
        r.mach = tok(kTokMach);
        r.tas = airspeed_cas_to_tas(r.cas, r.altitude, r.temperature, 1, r.pressure, 1, 0, w);
        return r;
    }
    // The prediction comes before the constraint. Without one, a window counts with its middle, so
    // 8000 and 12000 give 10000, and a leg with no constraint takes the aircraft's altitude.
    if (prev->pred_alt > kNoAltitude) {
        r.altitude = prev->pred_alt;
    } else {
        switch (prev->alt_kind) {
            case AltitudeConstraint::kAtOrBelow: case AltitudeConstraint::kAt: r.altitude = prev->alt1; break;
            case AltitudeConstraint::kAtOrAbove: r.altitude = prev->alt2; break;
            case AltitudeConstraint::kWindow: r.altitude = (prev->alt1 + prev->alt2) / 2.0; break;
            default: r.altitude = g_tok_altitude.value.n; break;
        }
    }
    // The standard atmosphere stands in for the measured air, which holds only at the aircraft's
    // present place.
    r.temperature = isa_temperature_c(r.altitude);
    r.pressure = isa_pressure_hpa(r.altitude) * 16.0;
    r.cas = prev->speed_in_knots ? prev->speed_kt
                                 : airspeed_tas_to_cas(prev->speed_mach, r.altitude, r.temperature, 1, r.pressure, 1,
                                                       1, w);
    // The two conversions differ only in the seventh argument: 1 gives the Mach number, 0 the true
    // airspeed.
    r.mach = airspeed_cas_to_tas(r.cas, r.altitude, r.temperature, 1, r.pressure, 1, 1, w);
    r.tas = airspeed_cas_to_tas(r.cas, r.altitude, r.temperature, 1, r.pressure, 1, 0, w);
    return r;
}

// The distance a climb or descent to the leg's altitude takes from the reference state; 0 or less: none.
double altitude_leg_distance(int32_t list, const FlightPlanLeg* leg) {
    double w = weight_lb();
    if (!(w > 0.0)) return -1.0;   // the climb rate divides by the weight
    ReferenceState r = reference_state(leg->prev);
    double target = leg->condition_alt;
    double h = std::fabs(target - r.altitude);
    // Keeps a usable Mach number for an aircraft that stands still.
    double m = std::max(0.1, r.mach);
    double k = climb_energy_factor(m, r.temperature, r.altitude);
    double v = leg_predicted_speed(list, leg, leg_temperature(leg->flt_phase, leg->pred_alt), 0.0, 0, 1);
    bool gear = (g_gear_pos_nose + g_gear_pos_left + g_gear_pos_right) / 3.0 > 50.0;
    double flap = (tok(kTokFlapLeft) + tok(kTokFlapRight)) / 2.0;
    double drag = perf_table_weight_speed_alt(r.altitude, r.cas, w, gear ? 1 : 0, flap);
    // A departure leg counts as a climb even when its altitude is already passed, so it takes the
    // present engine thrust and not idle.
    bool climb = r.altitude < target || leg->waypoint_type == WaypointType::kSid || leg->waypoint_type == WaypointType::kSidTransition;
    double thrust;
    if (climb) {
        thrust = engine_net_thrust(g_tok_eng1_n1.value.n, r.altitude, r.cas, r.temperature, r.pressure, w) +
                 engine_net_thrust(g_tok_eng2_n1.value.n, r.altitude, r.cas, r.temperature, r.pressure, w);
    } else {
        // A descent is reckoned with both engines at the N1 of a nearly closed lever, not at their
        // present N1.
        double idle = engine_n1_from_lever(0.01, r.altitude, r.cas, r.pressure, 1, r.temperature, 1, w);
        thrust = 2.0 * engine_net_thrust(idle, r.altitude, r.cas, r.temperature, r.pressure, w);
    }
    // Speed in ft per minute times excess thrust over weight, divided by the acceleration factor.
    // 250 kt is about 25300 ft per minute, so an excess of a tenth of the weight gives about 2530
    // before that division.
    double rate = v * 1.852 * 1000.0 / 60.0 * 3.28084 * (thrust - drag) / w / (0.7 * m * m * k + 1.0);
    // At least 150 kt and the reference true airspeed are used, because leg_predicted_speed can
    // return its 30 kt floor, which would make the distance far too short.
    return altitude_change_distance(h, rate, climb, std::max(v, std::max(150.0, r.tas)));
}

// Distance or radial from the reference: 0 on it, the sign tells the side.
double condition_test(const FlightPlanLeg* leg, LatLon p) {
    // A positive leg->dist selects the distance test; otherwise the radial is tested. On radial
    // 090, a point bearing 100 gives sin(10), about +0.17, and one bearing 080 gives -0.17.
    LatLon ref = ref_pos(leg);
    if (leg->dist > 0) return dist(ref, p) - leg->dist;
    return std::sin((course(ref, p) + magvar_at(&ref) - leg->radial) * kPi / 180.0);
}

// Finds where the leg meets its distance or radial: first along the turn onto the course, by
// watching condition_test change sign, then along the straight line after it.
bool distance_or_radial_end(int32_t list, const FlightPlanLeg* leg, Start s, double full, LatLon* out) {
    LatLon ref = ref_pos(leg);
    if (!valid(ref)) return false;
    double arc = 0.0;
    LatLon previous = leg_turn_point(list, leg, s.point, s.heading, 0.0, full, &arc);
    double s0 = condition_test(leg, previous);
    double a = 0.0;
    double step = full >= 0 ? 10.0 : -10.0;
    for (int i = 0; i < 40 && std::fabs(a - full) >= 0.0001; ++i) {
        // The last step lands exactly on the full turn: 25 degrees are walked as 10, 20, 25. The
        // limit of 40 steps covers 400 degrees.
        a = std::fabs(full - a) < 10.0 ? full : a + step;
        LatLon exit = leg_turn_point(list, leg, s.point, s.heading, a, full, &arc);
        double t = condition_test(leg, exit);
        if (s0 == 0.0 || t == 0.0 || (t > 0) != (s0 > 0)) {
            // For a radial the crossing is refined along the chord of the last step, and kept only
            // within 0.25 NM of the step's end. For a distance the step's end itself is taken.
            if (leg->dist <= 0) {
                double line = course(previous, exit) + magvar_at(&exit);
                LatLon x = course_intersection(&previous, line, &ref, leg->radial);
                if (valid(x) && dist(x, exit) <= 0.25) exit = x;
            }
            *out = exit;
            return valid(exit);
        }
        previous = exit;
    }
    LatLon exit = leg_turn_point(list, leg, s.point, s.heading, full, full, &arc);
    LatLon x;
    if (leg->dist > 0) {
        // The circle intersection takes its line as two points, so a second point is set 200 NM
        // out on the course.
        LatLon far = along_magnetic(exit, leg->course, 200.0);
        x = course_circle_intersection(&exit, &far, &ref, leg->dist);
    } else {
        x = course_intersection(&exit, leg->course, &ref, leg->radial);
    }
    *out = x;
    return valid(x);
}

// Finds where the leg's course meets the next leg's inbound course radial3, either through that
// leg's fa_coor point or through its own position.
bool intercept_end(const FlightPlanLeg* leg, LatLon exit, LatLon* out) {
    const FlightPlanLeg* next = leg->next;
    if (!next || airway_without_ident(next) || !valid(exit)) return false;
    if (valid(fa_pos(next))) {
        LatLon fa = fa_pos(next);
        *out = course_intersection(&exit, leg->course, &fa, leg->radial3);
        return valid(*out);
    }
    LatLon to = leg_pos(next);
    if (!valid(to)) return false;
    double c = 0.0;
    LatLon x = kUnsetPosition;
    // The inbound course must hold at the intercept, but the line is drawn from the fix, where the
    // course and the variation differ. Each pass corrects the line by the error: if 090 is wanted
    // and 091 is found, c becomes -1 and the line turns from -90 to -91.
    for (int i = 0; i < 4; ++i) {
        x = course_intersection(&exit, leg->course, &to, leg->radial3 - 180.0 + c);
        if (!valid(x)) return false;
        c += leg->radial3 - (course(x, to) + magvar_at(&x));
    }
    // A crossing past the fix is refused: from there the course to the fix would point against
    // radial3.
    if (!(std::cos((course(x, to) + magvar_at(&x) - leg->radial3) * kPi / 180.0) > 0.0)) return false;
    *out = x;
    return true;
}

// The FROM leg of a condition-terminated first leg on the ground: made as an unset fix at the aircraft on
// its track when there is none (never at 0N 0E), moved to the runway within 10 NM of its threshold.
FlightPlanLeg* conditional_from_leg(int32_t list) {
    FlightPlanLeg* from = g_from_legs[list];
    if (!from) {
        from = ensure_from_leg(list);
        if (!from) return nullptr;
        from->lat = g_position.lat;
        from->lon = g_position.lon;
        from->course = g_irs_track;
    }
    // An existing FROM leg is changed as well, and becomes an unnamed start point.
    from->name[0] = from->name1[0] = from->key[0] = 0;
    from->leg_type = LegClass::kCourse;
    from->cross_this_point = 1;
    const RunwayRecord& rwy = g_origin_runway_data[route_slot_of(list)].runway;
    // Beyond 10 NM, or without a threshold position, the leg keeps the place it has.
    if (valid(rwy.threshold) && valid(g_position) && dist(g_position, rwy.threshold) < 10.0) {
        from->lat = rwy.threshold.lat;
        from->lon = rwy.threshold.lon;
        from->course = rwy.heading;
        from->is_departure_runway = 1;
    }
    return from;
}

bool altitude_end(int32_t list, const FlightPlanLeg* leg, const FlightPlanLeg* before, LatLon exit, double arc,
                  LatLon* out) {
    double d = altitude_leg_distance(list, leg);
    // Written so that NaN fails too, along with the -1 returned for a missing weight.
    if (!(d >= 0.0)) return false;
    LatLon fa = fa_pos(leg);
    // Measured from the previous fix when the leg has a fa_coor point, else from the end of the
    // turn. Part of the turn's arc is taken off as distance already flown: with d = 5 and an arc
    // of 2, the end lies 4.2 or 4 NM out. The 0.3 NM minimum keeps it ahead of the start.
    if (valid(fa) && before && valid(leg_pos(before))) {
        LatLon from = leg_pos(before);
        *out = gc_destination(&from, leg->course - magvar_at(&fa), std::max(0.3, d - 0.4 * arc));
    } else {
        if (!valid(exit)) return false;
        *out = along_magnetic(exit, leg->course, std::max(0.3, d - 0.5 * arc));
    }
    return valid(*out);
}

// Where the next leg starts when this one was left as it is.
Start next_start(const FlightPlanLeg* leg, Start s) {
    const FlightPlanLeg* next = leg->next;
    if (next && valid(first_element(next)) && next->segments[0][0].course >= 0)
        return {first_element(next), next->segments[0][0].course};
    if (valid(leg_pos(leg)) && leg->course >= 0) return {leg_pos(leg), leg->course};
    return s;
}

// A FROM leg at the aircraft keeps its speed and altitude as the path's start.
void take_aircraft_speed_and_altitude(FlightPlanLeg* from) {
    double ias = g_tok_cas.value.n, alt = g_tok_altitude.value.n;
    from->speed_kt = static_cast<int32_t>(ias + 0.5);
    from->pred_speed = ias + 0.5;
    from->alt1 = from->pred_alt = static_cast<int32_t>(alt + 0.5);
}

}  // namespace

// The distance in NM from the start of the runway to lift-off, with 125 kt standing in for a V2 of
// 100 or less. For 10000 ft and 140 kt the runway allows 1.40 and the speed gives 1.27, so 1.27 is
// returned. An unknown runway length of 0 ends at the lower limit of 1.
double lift_off_distance(double runway_ft, double v2) {
    double v = v2 > 100.0 ? v2 : 125.0;
    double d = std::min(0.85 * runway_ft * kNmPerFoot, 4.0 * (v / 8.0) * (v / 8.0) / 1000.0 + v / 3000.0);
    return std::clamp(d, 1.0, 2.0);
}

// 6000 ft at 2000 ft per minute take 3 minutes, which at 200 kt is 10 NM. The minimum rates keep a
// weak or negative climb from giving an endless or backward distance.
double altitude_change_distance(double height_ft, double rate_fpm, bool climb, double speed_kt) {
    double floor = climb ? 2000.0 : 1000.0;
    double used = climb ? std::max(floor, rate_fpm) : std::max(floor, std::fabs(rate_fpm));
    // An infinite rate would pass the minimum and make the distance zero.
    if (!std::isfinite(used)) used = floor;
    return height_ft / used / 60.0 * speed_kt;
}

// Works only while both request flags are set and does not clear them, so the FROM leg follows the
// aircraft at each call until they are cleared elsewhere.
void active_from_leg_refresh() {
    if (!g_from_refresh_request || !g_from_ppos_request) return;
    int32_t list = refresh_list();
    if (list < 0) return;
    if (FlightPlanLeg* from = g_from_legs[list]) {
        leg_init(from, false);
        from->type = LegType::kFix;
        from->lat = g_position.lat;
        from->lon = g_position.lon;
        from->course = g_irs_track;
        take_aircraft_speed_and_altitude(from);
        from->leg_type = LegClass::kCourse;
    }
    if (FlightPlanLeg* first = g_route_heads[list]) {
        first->leg_type = LegClass::kCourse;
        g_direct_to_course = first->course;
    }
}

void update_nav_position_data() {
    // Without a position, or with a negative or NaN heading, the FROM leg and the leg ends all
    // stay as they were.
    if (!valid(g_position) || !(g_irs_heading >= 0.0)) return;
    if (route_active()) {
        const int32_t list = g_active_route - 1;
        FlightPlanLeg* from = g_from_legs[list];
        // An active route without a FROM leg, or with one that lost its position, is flown from here: in
        // the air from the aircraft on its heading, the path resuming from element 1000 there; on the
        // ground from the departure runway's threshold when the aircraft is within 10 NM of it.
        if (g_route_heads[list] && (!from || !valid(leg_pos(from))) && (from = ensure_from_leg(list))) {
            leg_init(from, true);
            from->type = LegType::kFix;
            from->leg_type = LegClass::kCourse;
            from->cross_this_point = 1;
            from->lat = g_position.lat;
            from->lon = g_position.lon;
            from->course = g_irs_heading;
            const RunwayRecord& rwy = g_origin_runway_data[route_slot_of(list)].runway;
            if (!on_ground()) {
                take_aircraft_speed_and_altitude(from);
                path_add_element(0, list, from, 0, 1000, 1, g_position, g_irs_heading, magvar_at(&g_position), 0.0,
                                 0.0, kUnsetPosition, 10, 0, from->pred_speed);
            } else if (valid(rwy.threshold) && dist(g_position, rwy.threshold) < 10.0) {
                from->lat = rwy.threshold.lat;
                from->lon = rwy.threshold.lon;
                from->course = rwy.heading;
                from->is_departure_runway = 1;
            }
        }
    }
    // Runs after the FROM leg is placed, because a first leg on the ground starts from it.
    conditional_leg_endpoints();
}

void conditional_leg_endpoints() {
    if (!route_active()) return;
    int32_t list = g_active_route - 1;
    FlightPlanLeg* head = g_route_heads[list];
    if (!head) return;
    // The aircraft is the start only until the first leg has a computed path element to begin
    // from.
    Start s{g_position, g_irs_heading};
    if (valid(first_element(head)) && head->segments[0][0].course >= 0)
        s = {first_element(head), head->segments[0][0].course};
    bool ground = on_ground();
    for (FlightPlanLeg* leg = head; leg; leg = leg->next) {
        if (airway_without_ident(leg)) {
            // Breaks the chain: the next leg has no start to compute from, and next_start takes
            // the chain up again from whatever that leg or its successor offers.
            s.point = kUnsetPosition;
            continue;
        }
        bool first = leg == head;
        // In the air the first leg keeps the end it already has. The condition is tested as a
        // range, so the order of LabelKind matters.
        bool worked = valid(s.point) && leg->condition_point && (!first || ground) && leg->condition >= LabelKind::kAltitude &&
                      leg->condition <= LabelKind::kIntercept;
        // intercept_end has just aimed the previous leg at this leg's own position, so moving it
        // now would put that intercept in the wrong place.
        if (worked && leg->prev && leg->prev->condition_point && leg->prev->condition == LabelKind::kIntercept && !valid(fa_pos(leg)))
            worked = false;
        LatLon end = kUnsetPosition;
        bool computed = false;
        if (worked) {
            if (first) {
                FlightPlanLeg* from = conditional_from_leg(list);
                if (from && valid(first_element(from)) && from->segments[0][0].course >= 0)
                    s = {first_element(from), from->segments[0][0].course};
                else if (from && valid(leg_pos(from)) && from->course >= 0)
                    s = {leg_pos(from), from->course};
            }
            double turn = turn_angle(s.heading, leg->course, leg->turn_dir);
            double arc = 0.0;
            // Asked for the full turn, so the point returned is where the aircraft rolls out on
            // the leg's course; distance_or_radial_end asks for partial turns instead.
            LatLon exit = leg_turn_point(list, leg, s.point, s.heading, turn, turn, &arc);
            if (first && leg->condition == LabelKind::kAltitude) {
                const RunwayRecord& rwy = g_origin_runway_data[route_slot_of(list)].runway;
                // A climb from the runway begins at lift-off, so the point is moved along the
                // take-off heading in place of the turn's end.
                exit = along_magnetic(s.point, s.heading, lift_off_distance(rwy.length_ft, g_v2));
            }
            // The first leg's predecessor is passed as the FROM leg, which the list keeps apart.
            if (leg->condition == LabelKind::kAltitude)
                computed = altitude_end(list, leg, first ? g_from_legs[list] : leg->prev, exit, arc, &end);
            else if (leg->condition == LabelKind::kNavaid)
                computed = distance_or_radial_end(list, leg, s, turn, &end);
            else
                computed = intercept_end(leg, exit, &end);
        }
        // A failed computation leaves the leg's position untouched, and the chain goes on from
        // next_start.
        if (computed) {
            leg->lat = end.lat;
            leg->lon = end.lon;
            s = {end, leg->course};
        } else {
            s = next_start(leg, s);
        }
    }
}

// Gives each placed waypoint between the offset's start and end a point to the side of the route,
// on the bisector of the turn there. The end waypoint gets one too.
void offset_waypoints_build(int32_t list) {
    if (list < 0 || list >= kRouteLists) return;
    if ((list == kRte1Mod && !g_rte1_mod_pending) || (list == kRte2Mod && !g_rte2_mod_pending)) return;
    FlightPlanLeg* from = g_from_legs[list];
    FlightPlanLeg* head = g_route_heads[list];
    // The FROM leg is not relied on to link to the head, so the step between them is made here.
    auto next_of = [&](FlightPlanLeg* leg) { return leg == from ? head : leg->next; };
    // Cleared before the early returns below, so that a removed or shortened offset leaves no old
    // points behind.
    for (FlightPlanLeg* leg = from ? from : head; leg; leg = next_of(leg)) leg->offset_lat = leg->offset_lon = kUnsetCoord;
    int32_t slot = route_slot_of(list);
    double offset = g_route_offset[slot];
    if (!(offset != 0.0) || !std::isfinite(offset)) return;
    const char* start_name = g_offset_start[slot];
    const char* end_name = g_offset_end[slot];
    auto named = [](const FlightPlanLeg* leg, const char* name) {
        return std::strcmp(leg->name1, name) == 0 || std::strcmp(leg->name, name) == 0;
    };
    FlightPlanLeg* start = nullptr;
    // Without a start name, the offset begins at the first leg usable for the path.
    for (FlightPlanLeg* leg = from ? from : head; leg && !start; leg = next_of(leg))
        if (start_name[0] ? named(leg, start_name) : leg_usable_for_path(leg)) start = leg;
    if (!start) return;
    FlightPlanLeg* end = nullptr;
    FlightPlanLeg* last = start;
    for (FlightPlanLeg* leg = start; leg && !end; leg = next_of(leg)) {
        last = leg;
        // The offset ends at the named waypoint or at the first unusable leg, whichever comes
        // first; with neither it runs to the last leg. A named start that is itself unusable ends
        // at once, and nothing is built.
        if (!leg_usable_for_path(leg) || (end_name[0] && named(leg, end_name))) end = leg;
    }
    if (!end) end = last;
    if (start == end) return;
    // A positive offset lies to the right.
    double side = offset > 0 ? 90.0 : -90.0;
    const FlightPlanLeg* previous = nullptr;
    for (FlightPlanLeg* leg = start; leg; leg = next_of(leg)) {
        LatLon here = leg_pos(leg);
        if (valid(here)) {
            const FlightPlanLeg* next = next_of(leg);
            double out = next && valid(leg_pos(next)) ? course(here, leg_pos(next)) : -1.0;
            double heading = 0.0, distance = -1.0;
            // The first waypoint has no inbound course, so its point is set square to the outbound
            // one; with no outbound course either, the distance stays -1 and no point is made.
            if (!previous) {
                if (out >= 0) heading = out + side, distance = std::fabs(offset);
            } else {
                double in = course(leg_pos(previous), here);
                double o = out >= 0 ? turn_angle(in, out, leg->turn_dir) : 0.0;
                // The bisector of a sharper turn runs off toward infinity; the leg that ends the offset there
                // is one leg_usable_for_path refused.
                if (!std::isfinite(o)) o = 0.0;
                o = std::clamp(o, -kMaxBisectorTurn, kMaxBisectorTurn);
                // Half the turn is added to the square direction. Inbound 090, outbound 130 and an
                // offset of 5 give a turn of 40 and a direction of 090 + 90 + 20 = 200.
                heading = in + side + o / 2.0;
                // The longer distance keeps the offset line parallel on both sides of the turn: 5
                // / cos(20) is about 5.3 NM.
                distance = std::fabs(offset / std::cos(o / 2.0 * kPi / 180.0));
            }
            LatLon p = distance >= 0.0 ? gc_destination(&here, heading, distance) : kUnsetPosition;
            if (valid(p)) {
                leg->offset_lat = p.lat;
                leg->offset_lon = p.lon;
            }
            // Moved on only past placed legs, so the inbound course skips a leg without a
            // position.
            previous = leg;
        }
        if (leg == end) break;
    }
}
