/*
 * Changes the route state that sits behind CDU keys. Most calls reset one shared value, while the
 * climb constraint deletion edits legs and does so only in the active route's MOD list.
 */
#include "fmc/route/route_key_entries.h"

#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_mod.h"
#include "navdb/procedures.h"

namespace {

constexpr int32_t kNoSpeed = -1;

// Stops at the first leg outside the climb phase, so a constraint further on is not found.
FlightPlanLeg* first_climb_constraint(FlightPlanLeg* leg) {
    for (; leg && leg->flt_phase == LegPhase::kClimb; leg = leg->next)
        if (leg->alt_kind != AltitudeConstraint::kNone) return leg;
    return nullptr;
}

}  // namespace

bool route_delete_first_climb_constraint(int32_t cdu) {
    const int32_t route = g_active_route;
    uint8_t pending = route_mod_pending(route);
    // Looks before anything is begun, so a route without a climb constraint does not gain a
    // pending modification.
    if (!first_climb_constraint(g_route_heads[route_list_of(route, pending ? 1 : 0)])) return false;
    if (!pending) route_mod_begin(cdu, route);
    // Searched again because the MOD list has legs of its own; the leg found above may belong to
    // the active list.
    FlightPlanLeg* leg = first_climb_constraint(g_route_heads[route_list_of(route, 1)]);
    if (leg) {
        leg->alt_kind = AltitudeConstraint::kNone;
        leg->alt1 = leg->alt2 = leg->reserved = kNoAltitude;
        leg->mod_alt = 1;
        if (leg->speed_constraint) {
            leg->speed_constraint = 0;
            leg->speed_kind = SpeedConstraint::kNone;
            leg->speed_kt = kNoSpeed;
            leg->speed_mach = kUnsetLegValue;
            if (leg->type == LegType::kAirway || leg->type == LegType::kFix) leg->speed_in_knots = 0;
            leg->mod_speed = 1;
        }
    }
    return true;
}

void route_active_clear() { g_active_route = 0; }

void route_hold_exit_arm(bool arm) { g_hold_exit_armed[1] = arm ? 1 : 0; }

void legs_copied_leg_clear(int32_t cdu) { g_copied_leg[cdu] = CopiedLeg{}; }

void legs_copied_line_clear(int32_t cdu) {
    // -1 marks no line or page, since 0 can be an index.
    g_cdu_copied_line[cdu] = -1;
    g_cdu_copied_page[cdu] = -1;
}
