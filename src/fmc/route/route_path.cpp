/*
 * Measures and walks the path segments stored in the legs of the four route lists, and resets
 * route markers and leg predictions. Element 0 of a leg's segments serves as a start point, so
 * segment k runs from element k - 1 to element k and the loops begin at 1. from_leg_path_lengths
 * needs the segments built first: it sums them into path_dist, which leg_list_distance then adds
 * up. dist_to_active_wpt starts instead from the LNAV globals defined here, and
 * route_point_at_distance steps through the segments themselves to find a position.
 */
#include "fmc/route/route_path.h"
#include "base/load_values.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/units.h"
#include "fmc/core/path_work.h"
#include "navdb/procedures.h"
#include "perf/turn_performance.h"
#include "fmc/route/route_path_state.h"
#include "perf/atmosphere.h"
#include "sim/magvar.h"
#include "systems/irs_model.h"

int32_t g_lnav_list = -1;
FlightPlanLeg* g_active_leg;
int32_t g_active_segment;
double g_segment_remaining;
double g_xtk_error = -100000.0;
double g_dist_to_active_wpt;

namespace {

// The 0.02 NM the path deviations allow beyond either end of a segment.
constexpr double kAbeamSlackNm = 0.02;

LatLon leg_pos(const FlightPlanLeg* leg) { return LatLon{leg->lat, leg->lon}; }
LatLon seg_pos(const PathSegment& s) { return LatLon{s.lat, s.lon}; }
bool valid(LatLon p) { return latlon_valid(&p); }
double dist(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }

// Reads element k - 1, so k must be at least 1.
bool seg_ends_valid(const FlightPlanLeg* leg, int k) {
    LatLon a = seg_pos(leg->segments[0][k - 1]), b = seg_pos(leg->segments[0][k]);
    return valid(a) && valid(b);
}

// Clamped to 0..6, so a negative or oversized count cannot carry the segment loops out of that
// range. A count of 0 or 1 means no segment to measure.
int seg_count(const FlightPlanLeg* leg) { return std::min(std::max(leg->segment_count[0], 0), 6); }

// Lengths of segments from..count-1 whose two ends are valid.
double valid_lengths_from(const FlightPlanLeg* leg, int from) {
    // Segments with an unset end are left out of the sum instead of spoiling it, and a from below
    // 1 is raised to 1 because element 0 has no start before it.
    double sum = 0.0;
    for (int k = std::max(from, 1); k < seg_count(leg); ++k)
        if (seg_ends_valid(leg, k)) sum += leg->segments[0][k].length;
    return sum;
}

// The point x NM from the start of segment k.
LatLon point_in_segment(const FlightPlanLeg* leg, int k, double x) {
    const PathSegment& s = leg->segments[0][k];
    LatLon start = seg_pos(leg->segments[0][k - 1]), end = seg_pos(s);
    if (!valid(start) || !valid(end)) return kUnsetPosition;
    LatLon centre{s.centre_lat, s.centre_lon};
    // A valid centre with a positive radius makes the segment an arc; otherwise it is a great
    // circle. The distance becomes an angle about the centre: with a radius of 2 NM the circle is
    // 12.57 NM round, so x = 3.14 sweeps 90 degrees. A right turn runs clockwise and adds the
    // sweep to the bearing from the centre, a left turn subtracts it.
    if (valid(centre) && s.radius > 0.0) {
        double swept = x / (2.0 * kPi * s.radius) * 360.0;
        double bearing = gc_initial_course(&centre, &start) + (s.turn_dir == kTurnRight ? swept : -swept);
        return gc_destination(&centre, bearing, s.radius);
    }
    return gc_destination(&start, gc_initial_course(&start, &end), x);
}

// "RX" with a number up to 36 and at most one of C, L, R, T: RX27 and RX27L match, RX37 and RX27LL
// do not. Each character is tested before the next is read, so a short name ends the test at its
// terminator.
bool runway_extension_ident(const char* name) {
    if (name[0] != 'R' || name[1] != 'X' || !std::isdigit(static_cast<unsigned char>(name[2])) ||
        !std::isdigit(static_cast<unsigned char>(name[3])))
        return false;
    int number = (name[2] - '0') * 10 + (name[3] - '0');
    if (number > 36) return false;
    return name[4] == 0 || (std::strchr("CLRT", name[4]) && name[5] == 0);
}

}  // namespace

bool leg_counted(const FlightPlanLeg* leg) {
    return leg && valid(leg_pos(leg)) && leg->type != LegType::kHold &&
           !(leg->type == LegType::kAirway && leg->name[0] == 0);
}

// Unlike valid_lengths_from, this adds each length without looking at the segment's ends.
double leg_segment_lengths(const FlightPlanLeg* leg) {
    double sum = 0.0;
    for (int k = 1; k < seg_count(leg); ++k) sum += leg->segments[0][k].length;
    return sum;
}

double leg_list_distance(const FlightPlanLeg* from, const FlightPlanLeg* to) {
    if (!from) return 0.0;
    if (!to) {
        LatLon a = leg_pos(from);
        return valid(a) && valid(g_dest_threshold) ? dist(a, g_dest_threshold) : 0.0;
    }
    double sum = 0.0;
    // The walk starts after from, whose own path_dist leads up to it. With counted legs of 5 and 7
    // NM following and to the second of them, the result is 12.
    for (const FlightPlanLeg* leg = from->next; leg; leg = leg->next) {
        if (leg_counted(leg)) sum += leg->path_dist;
        if (leg == to) return sum;
    }
    return 0.0;
}

// Leading legs that are not counted are skipped with their fields untouched. The first counted leg
// is measured straight from the aircraft, and each later one from the last counted leg before it.
void from_leg_path_lengths() {
    for (int32_t list = 0; list < kRouteLists; ++list) {
        if (FlightPlanLeg* f = g_from_legs[list]) {
            int n = seg_count(f);
            // The index is held at 0 when the leg has no segments; the n >= 2 test below then
            // gives a direct distance of 0.
            LatLon first = seg_pos(f->segments[0][0]), last = seg_pos(f->segments[0][std::max(n - 1, 0)]);
            f->direct_dist = n >= 2 && valid(first) && valid(last) ? dist(first, last) : 0.0;
            f->path_dist = leg_segment_lengths(f);
        }
        FlightPlanLeg* leg = g_route_heads[list];
        while (leg && !leg_counted(leg)) leg = leg->next;
        const FlightPlanLeg* previous = nullptr;
        double total = 0.0;
        for (; leg; leg = leg->next) {
            if (!leg_counted(leg)) {
                // Zeroed before the running total is added, so path_dist_total simply carries on
                // unchanged across a leg that is not counted.
                leg->direct_dist = leg->path_dist = 0.0;
            } else if (previous) {
                leg->direct_dist = dist(leg_pos(previous), leg_pos(leg));
                // The computed path is used only when the previous counted leg is the direct
                // neighbour. With an uncounted leg in between, the segments need not start at that
                // previous leg, so the straight distance stands in.
                leg->path_dist = leg->prev == previous ? leg_segment_lengths(leg) : leg->direct_dist;
            } else {
                leg->direct_dist = leg->path_dist = valid(g_position) ? dist(g_position, leg_pos(leg)) : 0.0;
            }
            if (leg_counted(leg)) previous = leg;
            total += leg->path_dist;
            leg->path_dist_total = total;
        }
    }
}

// Along the path, the distance is what is left of the active segment plus the segments after it.
// Off the path, or with the active leg neither the FROM leg nor the first, it falls back to the
// straight distance from the aircraft to the first leg, and to 0 when a position is invalid.
double dist_to_active_wpt() {
    if (g_lnav_list < 0 || g_lnav_list > 3) return 0.0;
    const FlightPlanLeg* first = g_route_heads[g_lnav_list];
    const FlightPlanLeg* from = g_from_legs[g_lnav_list];
    const FlightPlanLeg* active = g_active_leg;
    int k = g_active_segment + 1;
    double r = g_segment_remaining;
    bool on_path = false;
    // The first estimate of the active segment is kept without testing that the aircraft is abeam it: beyond
    // its end the remaining distance is negative (before its start, above its length), and the path's lengths
    // ahead say nothing of the way to the waypoint.
    if (active && k >= 1 && k < seg_count(active) &&
        (r < -kAbeamSlackNm || r > active->segments[0][k].length + kAbeamSlackNm))
        active = nullptr;
    if (active && active == from && k < seg_count(from)) {
        // On the FROM leg the waypoint still lies a whole leg further on, so the rest of the FROM
        // leg and all of the first leg are added.
        r += valid_lengths_from(from, k + 1);
        if (first) r += valid_lengths_from(first, 1);
        on_path = true;
    } else if (active && active == first && k < seg_count(first)) {
        r += valid_lengths_from(first, k + 1);
        on_path = true;
    }
    // The cross-track error is the other side of a right triangle: 3 NM left along the path and 4
    // NM off it give 5 NM. While the error is unset, the path distance is returned alone.
    if (on_path) return g_xtk_error != -100000.0 ? std::sqrt(g_xtk_error * g_xtk_error + r * r) : r;
    if (first && valid(g_position) && valid(leg_pos(first))) return dist(g_position, leg_pos(first));
    return 0.0;
}

// Zero and positive distances start at the leg's end and go forward; negative ones go back through
// its own segments first. For x = 5 and following segments of 3 and 4 NM, the first is used up, x
// becomes 2, and the point lies 2 NM into the second.
LatLon route_point_at_distance(int32_t list, const FlightPlanLeg* leg, double x) {
    if (list < 0 || list > 3 || !leg || !std::isfinite(x)) return kUnsetPosition;
    if (!valid(leg_pos(leg)) || (leg->type == LegType::kAirway && leg->name[0] == 0)) return kUnsetPosition;
    if (x >= 0.0) {
        for (const FlightPlanLeg* l = leg->next; l; l = l->next) {
            if (!leg_counted(l)) continue;
            for (int k = 1; k < seg_count(l); ++k) {
                double length = l->segments[0][k].length;
                if (x <= length) return point_in_segment(l, k, x);
                x -= length;
            }
        }
        return kUnsetPosition;
    }
    x = -x;
    for (const FlightPlanLeg* l = leg; l; l = l->prev) {
        if (l != leg && !leg_counted(l)) continue;
        for (int k = seg_count(l) - 1; k >= 1; --k) {
            double length = l->segments[0][k].length;
            // Walking backward, x is measured from the segment's end while point_in_segment wants
            // it from the start: 1 NM back in a 4 NM segment is 3 NM from its start.
            if (x <= length) return point_in_segment(l, k, length - x);
            x -= length;
        }
    }
    return kUnsetPosition;
}

LatLon leg_turn_point(int32_t list, const FlightPlanLeg* leg, LatLon start, double course, double turn,
                      double course_change, double* out_arc_length) {
    if (!leg) return start;
    // A course change of 10 degrees or less, or one that is not finite, gets no arc: the length is
    // 0 and the turn ends at the previous leg's position, or at start if that is invalid.
    if (std::fabs(course_change) <= 10.0 || !std::isfinite(course_change)) {
        if (out_arc_length) *out_arc_length = 0.0;
        if (leg->prev && valid(leg_pos(leg->prev))) return leg_pos(leg->prev);
        return start;
    }
    LatLon centre{leg->work_lat, leg->work_lon};
    double r;
    // A turn centre already worked out in the leg is used with leg->dist as its radius. Zeroed
    // fields would read as the valid position 0/0, so a centre within 0.001 degree of it counts as
    // unset.
    if (valid(centre) && !(std::fabs(centre.lat) < 0.001 && std::fabs(centre.lon) < 0.001)) {
        r = leg->dist;
    } else {
        const FlightPlanLeg* ref = leg->prev ? leg->prev : leg;
        double altitude = ref->pred_alt, speed;
        if (ref != leg && (ref->type == LegType::kRunway || ref->missed_approach)) {
            speed = 30.0;
            altitude = 0.0;
        } else {
            double t = leg_temperature(ref->flt_phase, ref->pred_alt);
            // The speed is held within 30 to 500 before it sets the radius, so a missing or wild
            // prediction cannot give an absurd turn.
            speed = std::fmin(std::fmax(leg_predicted_speed(list, ref, t, 0.0, 0, 1), 30.0), 500.0);
        }
        r = turn_radius(1, std::fabs(turn), altitude, speed);
        // The geodesy bearings are true, so the variation is taken off the magnetic course first.
        // The centre then lies square to the course, on the right for a positive turn and on the
        // left otherwise.
        double true_course = course - magvar_at(&start);
        centre = gc_destination(&start, true_course + (turn > 0 ? 90.0 : -90.0), r);
    }
    if (out_arc_length) *out_arc_length = std::fabs(turn) * 2.0 * kPi * r / 360.0;
    return gc_destination(&centre, gc_initial_course(&centre, &start) + turn, r);
}

// Refuses procedure legs, arcs and procedure turns, conditional points, holds other than PPOS, and
// runway extension idents, leaving plain en-route legs whose next course does not double back.
bool leg_usable_for_path(const FlightPlanLeg* leg) {
    if (!leg) return false;
    if (leg->type < LegType::kSid && !valid(leg_pos(leg))) return false;
    switch (leg->type) {
        case LegType::kSid: case LegType::kSidTransition: case LegType::kStar: case LegType::kApproachTransition: case LegType::kApproach:
        case LegType::kMissedApproach: case LegType::kRunwayExtension: case LegType::kStarTransition: case LegType::kRunway: return false;
        default: break;
    }
    if (leg->waypoint_type != WaypointType::kEnRoute) return false;
    if (leg->leg_type == LegClass::kDmeArc || leg->leg_type == LegClass::kRadiusToFix || leg->leg_type == LegClass::kProcedureTurn) return false;
    if (leg->condition_point || leg->name1[0] == '(') return false;
    if (leg->type == LegType::kHold && std::strcmp(leg->name1, "PPOS") != 0) return false;
    if (leg->cross_this_point) return false;
    const FlightPlanLeg* next = leg->next;
    // Comparing cosines catches a course change above 135 degrees either way and across north: 350
    // to 170 is refused, while 350 to 010 differs by 340 but turns only 20 and passes.
    if (next && leg->course != kUnsetLegValue && next->course != kUnsetLegValue &&
        std::cos((leg->course - next->course) * kPi / 180.0) < std::cos(135.0 * kPi / 180.0))
        return false;
    return !runway_extension_ident(leg->name);
}

void route_marker_init(RouteMarker* marker) {
    if (!marker) return;
    // The fields set below need values other than zero: cleared coordinates, for one, would read
    // as the valid position 0/0.
    std::memset(marker, 0, sizeof *marker);
    marker->route = -1;
    marker->display_timer = -1;
    marker->time = -1;
    marker->position = marker->end_position = kUnsetPosition;
    marker->distance_from_aircraft = -1.0;
    marker->fuel = -1.0;
}

void route_markers_clear() {
    for (RouteMarker* m : {&g_tc_marker, &g_td_marker, &g_dest_marker, &g_approach_ref_marker}) route_marker_init(m);
    for (int i = 0; i < kRouteMarkerListSize; ++i) {
        route_marker_init(&g_step_climb_markers[i]);
        route_marker_init(&g_route_markers[i]);
        route_marker_init(&g_step_descent_markers[i]);
        route_marker_init(&g_speed_markers[i]);
    }
}

void leg_reset_predictions(int32_t, FlightPlanLeg* leg) {
    if (!leg) return;
    leg->pred_alt = kNoAltitude;
    leg->flt_phase = LegPhase::kNone;
    leg->pred_speed = 0.0;
    leg->pred_fuel = 0.0;
    leg->pred_time = 0;
    // A constrained speed belongs to the leg and stays; without a constraint the speed fields are
    // cleared with the predictions.
    if (!leg->speed_constraint) leg->speed_kt = 0, leg->speed_mach = 0.0;
    if (leg->type == LegType::kRunway) return;
    // Clears the altitude field that the constraint does not use. The limit is in alt1 for at and
    // at-or-below, and in alt2 for at-or-above; other kinds, such as a window, keep both. A runway
    // leg has returned above with its altitudes intact.
    switch (leg->alt_kind) {
        case AltitudeConstraint::kNone: leg->alt1 = leg->alt2 = kNoAltitude; break;
        case AltitudeConstraint::kAtOrBelow: case AltitudeConstraint::kAt: case AltitudeConstraint::kS: leg->alt2 = kNoAltitude; break;
        case AltitudeConstraint::kAtOrAbove: leg->alt1 = kNoAltitude; break;
        default: break;
    }
}

LOAD_VALUES(g_active_leg, g_active_segment, g_dist_to_active_wpt, g_lnav_list, g_segment_remaining, g_xtk_error)
