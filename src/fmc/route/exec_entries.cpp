/*
 * Carries out small CDU actions on the routes: switching the EXEC light, making a route active,
 * dropping a pending DIRECT TO and turning a list's first leg into a course intercept.
 */
#include "fmc/route/exec_entries.h"

#include "base/geodesy.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"

void fmc_exec_light_on(int32_t cdu) { g_cdu_exec_lit[cdu] = 1; }

void fmc_exec_light_off(int32_t cdu) { g_cdu_exec_lit[cdu] = 0; }

void fmc_route_activate(int32_t route) {
    g_active_route = route;
    if (route_mod_pending(route)) route_execute_mod(route, 1);
}

void fmc_direct_to_cancel() {
    g_direct_to_pending = 0;
    g_intc_course_default = 0;
}

bool fmc_enter_intercept_course(int32_t list, const int32_t* course) {
    FlightPlanLeg* head = g_route_heads[list];
    if (head == nullptr) return false;
    LatLon at{head->lat, head->lon};
    if (!latlon_valid(&at)) return false;
    head->leg_type = LegClass::kFix;
    // A given course replaces the stored one before the leg takes it, so both agree; without one
    // the stored course is flown.
    if (course) g_direct_to_course = *course;
    head->course = g_direct_to_course;
    g_intc_course_default = 0;
    from_leg_set_ppos(list);
    return true;
}
