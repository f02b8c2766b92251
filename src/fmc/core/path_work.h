// The path work the render thread does around each lateral path rebuild, on the route lists.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"


// During a direct-to the active route's FROM leg follows the aircraft.
void active_from_leg_refresh();
// The navigation data step before each path build, with a valid position and heading: the active route's
// missing FROM leg, then the end points of the condition-terminated legs.
void update_nav_position_data();
// The end points of the condition-terminated legs.
void conditional_leg_endpoints();
void offset_waypoints_build(int32_t list);
// The take-off roll to lift-off at V2 (125 kt when V2 is 100 or less), NM, within 1 to 2 NM.
double lift_off_distance(double runway_ft, double v2);
// The distance a climb or descent of height_ft takes at the rate, the climb at least 2000 ft/min and the
// descent at least 1000, NM.
double altitude_change_distance(double height_ft, double rate_fpm, bool climb, double speed_kt);
// The speed the path is built with at the leg (kt, at least 30): its predicted speed held to its speed
// constraint; mode 0 as a calibrated airspeed, mode 1 as a ground speed (true airspeed plus the leg's wind).
// The outside air temperature at the altitude with the ISA deviation of the leg's phase (cruise or descent).
double leg_temperature(LegPhase phase, double altitude_ft);
double leg_predicted_speed(int32_t list, const FlightPlanLeg* leg, double temperature_c, double pressure_16th_hpa,
                           int32_t use_pressure, int32_t mode);
