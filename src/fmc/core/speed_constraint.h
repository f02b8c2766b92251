// The route's speed constraint that limits a candidate speed, for the speed schedule.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// Speeds in knots, or a Mach number below 1. Mode 1 climb, 2 cruise, 3 descent. Without an applicable constraint,
// for a route index outside 0..3 or without a leg, returns the speed unchanged and leaves *reason as it was.
double next_speed_constraint(int32_t route, const FlightPlanLeg* leg, int32_t backward, int32_t mode, double speed,
                             double altitude_ft, double temperature_c, double pressure_16th_hpa, int32_t use_pressure,
                             double weight_kg, int32_t* reason);
