/*
 * Works out where the new direct course passes abeam the fixes it skips and puts legs for those
 * points at the head of the pending MOD list. Both entry points first gather the course with
 * direct_course, then walk the skipped legs with bypassed and test each one with abeam. The check
 * only reads, while the build allocates legs that the MOD list then holds; the active list is left
 * as it is.
 */
#include "fmc/route/abeam_points.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cdu/screen/cdu_screen.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"

namespace {

constexpr double kMinFromEnds = 10.0;   // NM from the course's start and end
constexpr double kMaxFromFix = 700.0;
constexpr double kMinFromStart = 1.0;   // a point closer to the start is not built

LatLon position_of(const FlightPlanLeg* leg) { return LatLon{leg->lat, leg->lon}; }

struct DirectCourse {
    int32_t active;            // list
    int32_t mod;               // list
    LatLon v;                  // the MOD FROM leg: the start of the direct course
    FlightPlanLeg* m;          // the MOD list's first leg: its end
    const FlightPlanLeg* b;    // the active list's leg that is M
};

// False unless the shown route is the active one with a modification pending and both ends of the
// course have valid positions. The struct is filled step by step, so it is complete only after
// true.
bool direct_course(int32_t cdu, DirectCourse* dc) {
    if (cdu < 0 || cdu > 1) return false;
    int32_t route = g_rte_shows_rte1[cdu] ? 1 : 2;
    if (g_active_route != route || !route_mod_pending(route)) return false;
    dc->active = route_list_of(route, 0);
    dc->mod = route_list_of(route, 1);
    const FlightPlanLeg* first = g_route_heads[dc->active];
    dc->m = g_route_heads[dc->mod];
    const FlightPlanLeg* from = g_from_legs[dc->mod];
    if (first == nullptr || dc->m == nullptr || from == nullptr) return false;
    dc->v = position_of(from);
    LatLon a = position_of(first), mp = position_of(dc->m);
    if (!latlon_valid(&a) || !latlon_valid(&mp) || !latlon_valid(&dc->v)) return false;
    dc->b = nullptr;
    // Both names have to match, and the first match wins when a fix occurs twice in the active
    // list.
    for (const FlightPlanLeg* leg = first; leg && !dc->b; leg = leg->next)
        if (std::strcmp(leg->name, dc->m->name) == 0 && std::strcmp(leg->name1, dc->m->name1) == 0) dc->b = leg;
    // When M is already the active list's first leg, the course bypasses nothing.
    return dc->b != nullptr && dc->b != first;
}

// The point K on the course from start to M abeam the fix; false when it does not qualify.
bool abeam(const DirectCourse& dc, LatLon start, const FlightPlanLeg* fix, LatLon* k) {
    LatLon m = position_of(dc.m), f = position_of(fix);
    double along = gc_along_track(&start, &m, &f);
    *k = gc_destination(&start, gc_initial_course(&start, &m), along);
    if (!latlon_valid(k)) return false;
    double span = gc_distance_nm(&start, &m);
    // Being no further from either end than the span keeps K between them: on a 100 NM course a K
    // at 120 NM fails, and one at 95 NM fails too, being 5 NM from M. The minimum at the near end
    // is measured from the FROM leg, whatever start was passed in.
    return gc_distance_nm(&start, k) <= span && gc_distance_nm(&m, k) <= span && gc_distance_nm(&m, k) >= kMinFromEnds &&
           gc_distance_nm(&dc.v, k) >= kMinFromEnds && gc_distance_nm(&f, k) <= kMaxFromFix;
}

// Calls visit(leg) for every bypassed fix of the active list, in order.
template <typename Visit>
void bypassed(const DirectCourse& dc, Visit visit) {
    for (const FlightPlanLeg* leg = g_route_heads[dc.active]; leg && leg != dc.b; leg = leg->next)
        if (!leg->condition_point) visit(leg);
}

}  // namespace

int32_t mod_intercept_check(int32_t cdu) {
    DirectCourse dc{};
    if (!direct_course(cdu, &dc) || dc.m->condition_point) return 0;
    LatLon start = dc.v;
    bool any = false;
    bypassed(dc, [&](const FlightPlanLeg* fix) {
        LatLon k;
        if (abeam(dc, start, fix, &k)) any = true;
        start = k;
    });
    return any ? 1 : 0;
}

void mod_intercept_build(int32_t cdu) {
    DirectCourse dc{};
    if (!direct_course(cdu, &dc)) return;
    LatLon m = position_of(dc.m);
    // Cut to whole numbers for the name, so 93.7 degrees and 148.9 NM give 093/148. Both describe
    // the whole direct course, so the points share these figures and differ by the fix's name.
    int32_t course = static_cast<int32_t>(legs_magnetic_course(dc.v, m));
    int32_t distance = static_cast<int32_t>(gc_distance_nm(&dc.v, &m));
    FlightPlanLeg* first = nullptr;
    FlightPlanLeg* last = nullptr;
    bypassed(dc, [&](const FlightPlanLeg* fix) {
        LatLon k;
        if (!abeam(dc, dc.v, fix, &k) || gc_distance_nm(&dc.v, &k) <= kMinFromStart) return;
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        // Without memory this one point is left out and the walk goes on.
        if (leg == nullptr) return;
        leg_init(leg, true);
        leg_copy(leg, fix);
        leg->next = leg->prev = nullptr;
        leg->lat = k.lat;
        leg->lon = k.lon;
        // The point is not where the fix is, so an offset position belonging to the fix must not
        // stay with it.
        leg->offset_lat = leg->offset_lon = kUnsetCoord;
        std::snprintf(leg->name, sizeof leg->name, "%.12s%03d/%d", fix->name1, course, distance);
        make_waypoint_name(leg->name, leg->name1, dc.mod, 1);
        leg_new_key(leg);
        leg->mod_inserted = 1;
        leg->prev = last;
        if (last)
            last->next = leg;
        else
            first = leg;
        last = leg;
    });
    if (first == nullptr) return;
    // The finished chain goes in front of M in one step; until here the MOD list is unchanged.
    last->next = dc.m;
    dc.m->prev = last;
    g_route_heads[dc.mod] = first;
}
