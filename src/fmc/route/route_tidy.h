// After every edit and every FMC step: the list tidied, and the FROM legs where the path starts.
#pragma once
#include <cstdint>

void route_tidy(int32_t list);
// The list's FROM leg, made as an unset fix when it has none; null only when no memory is left.
struct FlightPlanLeg;
FlightPlanLeg* ensure_from_leg(int32_t list);
// The FROM leg made afresh as a fix at the position with the course, marked as placed at the runway or not.
void from_leg_place(FlightPlanLeg* from, double lat, double lon, double course, bool at_runway);
// The FROM leg at the departure runway on the ground with a runway chosen, else at the present position.
void from_leg_update(int32_t list);
// The FROM leg on the entered course (g_direct_to_course) to the first fix, at the aircraft's distance.
void from_leg_set_ppos(int32_t list);

// Speed constraints in force along the active route.
void route_speed_constraint_propagate();
// Without a runway leg, the arrival leg with the lowest altitude constraint ends the route.
void route_set_end_leg(int32_t list);
// A chosen end leg that is not a runway becomes a fix again.
void route_end_leg_release(int32_t list);
