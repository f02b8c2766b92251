/*
 * Measures the distance left along a route list, from the aircraft to the head leg and then by
 * stored leg lengths. leg_distance gives one part and distance_to_go adds them up; a null leg
 * stands for the destination threshold in both.
 */
#include "fmc/core/distance_to_go.h"

#include <algorithm>
#include <cmath>

#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

bool valid(LatLon p) { return latlon_valid(&p); }

double first_leg_distance(const FlightPlanLeg* first) {
    LatLon target{first->offset_lat, first->offset_lon};
    if (!valid(target)) target = LatLon{first->lat, first->lon};
    double d = valid(g_position) && valid(target) ? gc_distance_nm(&g_position, &target) : 0.0;
    // A leg not marked to be crossed counts 1 nm shorter, but not below zero.
    if (!first->cross_this_point) d = std::max(d - 1.0, 0.0);
    // The tracked distance wins when within 3 nm: 12.0 computed against 10.5 tracked returns 10.5,
    // while 30 tracked returns 12.0.
    if (std::fabs(g_dist_to_active_wpt - d) <= 3.0) return g_dist_to_active_wpt;
    return d;
}

double to_threshold(const FlightPlanLeg* head) {
    const FlightPlanLeg* last = nullptr;
    for (const FlightPlanLeg* l = head; l; l = l->next)
        if (route_point(l) && l->type != LegType::kHold) last = l;
    if (!last || !valid(g_dest_threshold)) return 0.0;
    LatLon from{last->lat, last->lon};
    const int32_t n = last->segment_count[0];
    // Starts from the end of the last leg's drawn path when it has one; the range check also
    // bounds the array index.
    if (n >= 1 && n <= 6) {
        LatLon end{last->segments[0][n - 1].lat, last->segments[0][n - 1].lon};
        if (valid(end)) from = end;
    }
    return gc_distance_nm(&from, &g_dest_threshold);
}

}  // namespace

bool route_point(const FlightPlanLeg* leg) {
    if (!leg || leg->type == LegType::kDiscontinuity || leg->type == LegType::kUnset) return false;
    LatLon p{leg->lat, leg->lon};
    return valid(p) && !(leg->type == LegType::kAirway && leg->name[0] == 0);
}

double leg_distance(int32_t route, const FlightPlanLeg* leg) {
    if (route < 0 || route >= kRouteLists) return 0.0;
    const FlightPlanLeg* head = g_route_heads[route];
    if (!leg) return to_threshold(head);
    if (leg == head) return first_leg_distance(leg);
    return route_point(leg) && leg->type != LegType::kHold ? leg->path_dist : 0.0;
}

double distance_to_go(int32_t route, const FlightPlanLeg* leg, double reduction) {
    if (route < 0 || route >= kRouteLists) return 0.0;
    const FlightPlanLeg* head = g_route_heads[route];
    // An empty route leaves only the tracked distance to the active waypoint.
    double d = head ? first_leg_distance(head) : g_dist_to_active_wpt;
    if (head && leg != head) {
        for (const FlightPlanLeg* l = head->next; l; l = l->next) {
            d += leg_distance(route, l);
            // A leg that is not in the list sums the whole list, without the threshold part.
            if (l == leg) break;
        }
        if (!leg) d += to_threshold(head);
    }
    // Not limited at zero, so a reduction larger than the distance gives a negative result.
    return d - reduction;
}

float cruise_altitude_factor() {
    // The clamp keeps the factor within 0.1 to 0.2; 35000 ft gives 0.1 + 0.5 * 0.1 = 0.15.
    const float altitude = std::clamp(static_cast<float>(g_indicated_altitude[0].value), 30000.0f, 40000.0f);
    return 0.1f + (altitude - 30000.0f) / 10000.0f * 0.1f;
}
