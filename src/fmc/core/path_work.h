// The path work the render thread does around each lateral path rebuild, on the route lists.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// During a direct-to the active route's FROM leg follows the aircraft.
void active_from_leg_refresh();
// The end points of the condition-terminated legs.
void conditional_leg_endpoints();
// The legs' path elements of all four lists: 0 nominal, 1 offset route.
void build_lateral_path(int32_t route);
void offset_waypoints_build(int32_t list);
// The speed the path is built with at the leg (kt, at least 30): its predicted speed held to its speed
// constraint; mode 0 as a calibrated airspeed, mode 1 as a ground speed (true airspeed plus the leg's wind).
double leg_predicted_speed(int32_t list, const FlightPlanLeg* leg, double temperature_c, double pressure_16th_hpa,
                           int32_t use_pressure, int32_t mode);
