/*
 * Turns a CDU number into a route and a route into the indices of its shown copy, with
 * page_route_modified alone choosing between the plain and the MOD copy.
 */
#include "cdu/pages/page_route.h"

#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"

// The unsigned cast also rejects negative numbers, so a CDU other than 0 or 1 gets RTE 2 without
// reading the array.
int32_t page_shown_route(int32_t cdu) { return static_cast<uint32_t>(cdu) <= 1 && g_rte_shows_rte1[cdu] ? 1 : 2; }

bool page_route_active(int32_t route) { return g_active_route == route; }

bool page_route_modified(int32_t route) {
    return page_route_active(route) && route_mod_pending(route) == 1;
}

int32_t page_shown_slot(int32_t route) { return (route == 1 ? 0 : 2) + (page_route_modified(route) ? 1 : 0); }

// Slots and lists order the copies differently: a modified RTE 1 is slot 1 but list 2, so the two
// numbers must not be interchanged.
int32_t page_shown_list(int32_t route) { return (route == 1 ? kRte1 : kRte2) + (page_route_modified(route) ? 2 : 0); }
