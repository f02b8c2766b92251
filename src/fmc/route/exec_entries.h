// What the CDU keys do to the routes around EXEC: the EXEC light, a route's activation, the DIRECT TO
// waiting for EXEC and its intercept course.
#pragma once
#include <cstdint>

// The EXEC light of a CDU (0 CDU 1, 1 CDU 2): lit while something waits for EXEC.
void fmc_exec_light_on(int32_t cdu);
void fmc_exec_light_off(int32_t cdu);

// ACTIVATE: the route (1, 2) becomes the active one, its modification executed first. The activation itself
// then waits for EXEC.
void fmc_route_activate(int32_t route);

// The DIRECT TO waiting for EXEC given up (or executed), with its defaulted intercept course.
void fmc_direct_to_cancel();
// INTC CRS on the first leg of the route list: the course (degrees magnetic, when given; else the one shown)
// flown from the present position. False when the list has no first leg with a position.
bool fmc_enter_intercept_course(int32_t list, const int32_t* course);
