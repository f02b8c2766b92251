/*
 * Measures the aircraft against the active route's computed paths. lnav_cross_track picks the
 * nearest lateral segment around the active leg and publishes it in globals with its abeam point
 * and remaining distance. lnav_capture_check starts from that abeam point and so needs
 * lnav_cross_track to have run before it. vnav_path_deviation works apart from both: it looks up
 * the waypoint ahead in g_vertical_path by key and leaves the index, angle and mode of the point
 * it used in globals.
 */
#include "fmc/core/path_deviations.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/trajectory.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

LatLon g_abeam_point = kUnsetPosition;
double g_vnav_path_dev = -100000.0;
double g_vnav_path_dev_display = -100000.0;
int32_t g_vnav_dev_settle;

namespace {

constexpr double kUnsetDeviation = -100000.0;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kFtPerNm = 1852.0 * 3.28084;

bool valid(LatLon p) { return latlon_valid(&p); }
// Element k is where segment k ends, and element k - 1 is where it starts, so segments count from
// 1.
LatLon end_of(const FlightPlanLeg* leg, int k) { return LatLon{leg->segments[0][k].lat, leg->segments[0][k].lon}; }
// A null leg has no elements, which lets consider take a missing leg without a test of its own.
int elements(const FlightPlanLeg* leg) { return leg ? std::clamp(leg->segment_count[0], 0, 6) : 0; }

struct Candidate {
    const FlightPlanLeg* leg = nullptr;
    int k = 0;                         // element ending the segment
    double xtk = kUnsetDeviation;
    LatLon abeam = kUnsetPosition;
    double remaining = 0.0;
    // Set for an arc that the aircraft is not abeam; the next checked segment then replaces it,
    // however far away it is.
    bool weak = false;
};

// Segment k of the leg against the aircraft; false when its ends are unusable or (checked) the aircraft is
// not abeam it within 0.02 NM of either end.
bool segment_test(const FlightPlanLeg* leg, int k, bool checked, Candidate* out) {
    const LatLon s = end_of(leg, k - 1), t = end_of(leg, k);
    if (!valid(s) || !valid(t)) return false;
    const PathSegment& seg = leg->segments[0][k];
    const LatLon centre{seg.centre_lat, seg.centre_lon};
    Candidate c;
    c.leg = leg;
    c.k = k;
    // An arc needs a valid centre and a positive radius; other segments are measured as great
    // circles.
    if (valid(centre) && seg.radius > 0.0) {
        double along = 0.0, offset = 0.0;
        LatLon point = kUnsetPosition;
        const bool inside = arc_abeam_point(&centre, &s, &t, seg.turn_dir, &g_position, &along, &offset, &point) == 1;
        if (checked && !inside) return false;
        c.weak = !inside;
        c.xtk = offset;
        c.abeam = point;
        c.remaining = seg.length - along;
    } else {
        const double length = gc_distance_nm(&s, &t);
        const double along = gc_along_track(&s, &t, &g_position);
        // The along-track is taken from both ends, since one alone shows only an overrun of the
        // far end. On a 10 NM segment, an aircraft 0.5 NM before the start reads 10.5 from the
        // end, above 10.02, and fails.
        if (checked && (along > length + 0.02 || gc_along_track(&t, &s, &g_position) > length + 0.02)) return false;
        const double c1 = gc_initial_course(&s, &g_position), c2 = gc_initial_course(&s, &t);
        const double d = gc_distance_nm(&s, &g_position);
        // The spherical cross-track, with one minute of arc as 1 NM: 10 NM from the start and 6
        // degrees right of the course give about +1.05 NM.
        c.xtk = std::asin(std::sin((c1 - c2) * kDegToRad) * std::sin(d / 60.0 * kDegToRad)) / kDegToRad * 60.0;
        c.abeam = gc_destination(&s, c2, along);
        c.remaining = seg.length - along;
    }
    *out = c;
    return true;
}

void consider(const FlightPlanLeg* leg, Candidate* best) {
    for (int k = 1; k < elements(leg); ++k) {
        Candidate c;
        if (!segment_test(leg, k, true, &c)) continue;
        // The comparison is strict, so of two equally near segments the one considered first
        // stays. The order of the calls in lnav_cross_track therefore decides ties.
        if (best->xtk == kUnsetDeviation || best->weak || std::fabs(c.xtk) < std::fabs(best->xtk)) {
            c.weak = false;
            *best = c;
        }
    }
}

// Clears leg, segment and abeam point together, so that none outlives the others;
// g_segment_remaining keeps its last value.
double reset_active() {
    g_active_segment = -1;
    g_active_leg = nullptr;
    g_abeam_point = kUnsetPosition;
    return kUnsetDeviation;
}

bool same_key(const TrajectoryPoint& p, const FlightPlanLeg* leg) { return std::strcmp(p.key, leg->key) == 0; }

}  // namespace

double lnav_cross_track() {
    // The active leg is kept between updates: EXEC may free it before the next measurement.
    static const bool registered = (route_leg_pointer_register(&g_active_leg), true);
    (void)registered;
    const int32_t list = g_lnav_list;
    if (list < 0 || list > 3 || !valid(g_position)) return reset_active();
    const FlightPlanLeg* first = g_route_heads[list];
    const FlightPlanLeg* from = g_from_legs[list];
    Candidate best;
    // In a hold only the first leg's own segments count, so a neighbouring leg that passes closer
    // cannot take over.
    if (g_in_hold && elements(first) >= 2) {
        consider(first, &best);
    } else {
        const FlightPlanLeg* estimate = elements(from) >= 2 ? from : elements(first) >= 2 ? first : nullptr;
        // The unchecked estimate gives a cross-track even when the aircraft is abeam no segment,
        // for example before the path's start.
        if (estimate && segment_test(estimate, 1, false, &best)) best.k = 1;
        consider(from, &best);
        consider(first, &best);
        if (first) consider(first->next, &best);
    }
    if (best.xtk == kUnsetDeviation || !best.leg) return reset_active();
    g_active_leg = const_cast<FlightPlanLeg*>(best.leg);
    // Published by the element where the segment starts: k = 1 becomes 0.
    g_active_segment = best.k - 1;
    g_abeam_point = best.abeam;
    g_segment_remaining = best.remaining;
    return best.xtk;
}

double vnav_path_deviation() {
    const int32_t list = route_list_of(g_active_route, 0);
    if (list < 0 || !g_route_heads[list]) return kUnsetDeviation;
    g_vertical_path_index = -1;
    double r = 0.0;
    const double a = g_indicated_altitude[std::clamp(g_ap_side, 0, 1)].value;
    const int32_t n = std::min(g_vertical_path_count, kTrajectoryPoints);
    const FlightPlanLeg* w = g_route_heads[list];
    while (w && (!valid(LatLon{w->lat, w->lon}) || w->type == LegType::kHold)) w = w->next;
    // The distance still to go to waypoint w; it grows by path_dist when the walk moves on to a
    // later waypoint.
    double d = g_dist_to_active_wpt;
    int32_t used = -1;
    while (w && n >= 2) {
        // Searched from the end, so the last point carrying the waypoint's key is found first;
        // without a match index 1 is used.
        int32_t i = 1;
        for (int32_t j = n - 1; j >= 2; --j)
            if (same_key(g_vertical_path[j], w)) {
                i = j;
                break;
            }
        // Steps back to a point of the same waypoint whose leg_flown is no more than the distance
        // to go, leaving the aircraft between points i and i + 1.
        if (same_key(g_vertical_path[i], w))
            while (i > 1 && g_vertical_path[i].leg_flown > d && same_key(g_vertical_path[i - 1], w)) --i;
        const TrajectoryPoint& p = g_vertical_path[i];
        double path_alt;
        // Interpolation needs two points of the same waypoint, and different distances because
        // their difference is the divisor.
        if (i + 1 < n && same_key(p, w) && same_key(g_vertical_path[i + 1], w) &&
            g_vertical_path[i + 1].leg_flown != p.leg_flown) {
            const TrajectoryPoint& q = g_vertical_path[i + 1];
            // With points at 4 NM and 3000 ft and at 9 NM and 4500 ft, a distance of 6 gives 3000
            // + 1500 * 2 / 5 = 3600 ft.
            path_alt = p.altitude + (q.altitude - p.altitude) * (d - p.leg_flown) / (q.leg_flown - p.leg_flown);
        } else {
            // Extends the path from a single point along its angle: -3 degrees and 1 NM more to go
            // raise it by about 318 ft.
            path_alt = p.altitude + std::sin(-p.path_angle * kDegToRad) * (d - p.leg_flown) * kFtPerNm;
        }
        // The path is capped at the cruise altitude, so before the descent the deviation is
        // measured from cruise.
        r = a - std::min(static_cast<double>(g_cruise_alt), path_alt);
        g_vnav_path_angle = p.path_angle;
        g_vnav_path_mode = p.vertical_mode;
        used = i;
        if (r != 0.0) break;
        do w = w->next; while (w && !valid(LatLon{w->lat, w->lon}));
        if (w) d += w->path_dist;
    }
    // Taken when the walk used no point and the route begins with a hold: the last point's
    // altitude is held level.
    if (used < 0 && n > 0 && g_route_heads[list]->type == LegType::kHold) {
        used = n - 1;
        r = a - g_vertical_path[used].altitude;
        g_vnav_path_angle = 0.0;
        g_vnav_path_mode = g_vertical_path[used].vertical_mode;
    }
    g_vertical_path_index = used;
    return r;
}

int32_t lnav_capture_check() {
    const int32_t list = route_list_of(g_active_route, 0);
    if (list < 0) return 0;
    const FlightPlanLeg* first = g_route_heads[list];
    const FlightPlanLeg* from = g_from_legs[list];
    double offset = g_route_offset[list * 2];
    // The offset counts only when both ends of the active leg have offset points; otherwise the
    // aircraft is measured against the original path.
    if (!from || !first || !valid(LatLon{from->offset_lat, from->offset_lon}) ||
        !valid(LatLon{first->offset_lat, first->offset_lon}))
        offset = 0.0;
    if (!first) return 0;
    const LatLon fix{first->lat, first->lon};
    if (!valid(g_abeam_point) || !valid(fix) || !valid(g_position)) return 0;
    const double g = gc_initial_course(&g_abeam_point, &fix) + magvar_at(&g_abeam_point);
    const double h = tok(kTokPlaneHeading);
    // The heading line is crossed with the path from both ends, onward from the abeam point and
    // back from the fix. An intercept needs both crossings.
    const LatLon x1 = course_intersection(&g_abeam_point, g, &g_position, h);
    const LatLon x2 = course_intersection(&fix, gc_initial_course(&fix, &g_abeam_point) + magvar_at(&fix), &g_position, h);
    const double t = turn_angle(h, g, kTurnShortest);
    const bool both = valid(x1) && valid(x2);
    // Without an intercept the distance stays far above the 0.2 NM limit, so it cannot count as on
    // the path.
    double b = 10000.0;
    if (both)
        b = turn_anticipation_distance(gc_distance_nm(&g_position, &x1), t, g_tok_altitude.value.n,
                                       g_tok_ground_speed.value.n, 0);
    const double e = std::fabs(g_xtk_error - offset);
    // An error of 2 NM gives 2 when the turn must begin within 0.2 NM, otherwise 1. At 5 NM the
    // answer is 1 with both crossings and 3 without.
    if (e < 0.75 || (e < 3.0 && b <= 0.2)) return 2;
    if (both || e < 3.0) return 1;
    return 3;
}

LOAD_VALUES(g_abeam_point, g_vnav_dev_settle, g_vnav_path_dev, g_vnav_path_dev_display)
