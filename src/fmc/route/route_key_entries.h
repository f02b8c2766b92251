// The route records beside the legs that the CDU keys change: which route is flown, the hold exit armed on the
// MOD page, the first climb constraint's DELETE and the leg a LEGS key copied.
#pragma once
#include <cstdint>

// No route is active any more: its flight ended (its origin changed or deleted, a company route loaded on it).
void route_active_clear();
// EXIT HOLD on the MOD page: armed, or given up.
void route_hold_exit_arm(bool arm);
// DELETE on the CLB page: the active route's first climb constraint (altitude, and speed with it) goes, in its
// MOD copy (begun by the CDU when none is pending). False when the route has no climb constraint.
bool route_delete_first_climb_constraint(int32_t cdu);
// The CDU's copied leg is forgotten; and the LEGS line and page it was copied from.
void legs_copied_leg_clear(int32_t cdu);
void legs_copied_line_clear(int32_t cdu);
