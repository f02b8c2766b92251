// How far before a fix a turn onto the next course begins. Pure; called by the path builders, LNAV and the
// route queries on the main and render threads.
#pragma once
#include <cstdint>

// The distance left once the turn's anticipation R·|tan(c/2)| is taken off; c is the course change held to
// 10..135 degrees either way. Negative: the turn does not fit. Radius flag 1 flies the 10 % larger turn.
double turn_anticipation_distance(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                  int32_t radius_flag);
// The same with a radius the caller keeps: computed and stored when it is exactly 0, else used as it is.
double turn_anticipation_with_radius(double distance_nm, double course_change, double altitude_ft, double speed_kt,
                                     int32_t radius_flag, double* radius_nm);
