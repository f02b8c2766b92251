// LATERAL OFFSET: the offset of the shown route, in force or pending, and the waypoints it runs between.
#include <cstdio>
#include <cstring>

#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"

namespace {

// The sign gives the side: 2.5 reads "R2.5" and -2.5 reads "L2.5". The value is negated for the
// left so that no minus sign appears.
void offset_text(double nm, char* out, size_t size) {
    if (nm > 0.0) std::snprintf(out, size, "R%.1f", nm);
    else if (nm < 0.0) std::snprintf(out, size, "L%.1f", -nm);
    else std::snprintf(out, size, "---");
}

}  // namespace

void lateral_offset_page(int32_t cdu) {
    int32_t route = page_shown_route(cdu);
    bool modified = page_route_modified(route);
    // g_route_offset keeps two values per route, the one in force and then the pending one: 0 and
    // 1 for RTE 1, 2 and 3 for RTE 2.
    int32_t own = route == 1 ? 0 : 2;
    int32_t slot = page_shown_slot(route);
    const FlightPlanLeg* first = g_route_heads[page_shown_list(route)];
    double in_force = g_route_offset[own];
    double pending = g_route_offset[own + 1];
    page_put(cdu, "LATERAL OFFSET", 0, 5);
    page_put_right(cdu, "1/1", 0, 23, kSmall);
    // The title is marked only when the active route starts with a fix or airway leg at a valid
    // position, and only for a non-zero offset.
    if (page_route_active(route) && first && (first->type == LegType::kAirway || first->type == LegType::kFix)) {
        LatLon p{first->lat, first->lon};
        if (latlon_valid(&p)) {
            if (!modified && in_force != 0.0) page_put(cdu, "ACT", 0, 1);
            if (modified && pending != 0.0) page_put(cdu, "MOD", 0, 1, kLarge, kCduReverse);
        }
    }
    double shown = modified ? pending : in_force;
    char text[32];
    offset_text(shown, text, sizeof text);
    page_put(cdu, " OFFSET DIST", 3, 0, kSmall);
    // Reverse marks a real change only. Cancelling an offset of 5.0 shows reversed dashes, as the
    // pending 0 differs from the value in force.
    page_put(cdu, text, 4, 0, kLarge, modified && pending != in_force ? kCduReverse : kCduWhite);
    // Without an offset the start and end waypoints have no meaning, so both rows stay blank.
    if (shown != 0.0) {
        page_put(cdu, " START WAYPOINT", 5, 0, kSmall);
        // A start name needs a first leg; one that cannot be flown yet asks for the name with boxes.
        const char* start = g_offset_start[slot];
        if (first && start[0]) page_put(cdu, start, 6, 0);
        else if (first && leg_usable_for_path(first)) page_put(cdu, "------", 6, 0);
        else page_boxes(cdu, 6, 0, 5);
        page_put(cdu, " END WAYPOINT", 7, 0, kSmall);
        page_put(cdu, g_offset_end[slot][0] ? g_offset_end[slot] : "------", 8, 0);
    }
    page_dashes(cdu, 11);
    if (modified) page_put(cdu, "<ERASE", 12, 0);
}
