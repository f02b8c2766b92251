// VNAV, the pitch mode that flies the active route's altitude constraints and the FMC's speeds and descent
// path: its engage re-checks, its target altitude and its guidance.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

extern uint8_t g_overspeed_reported;   // "OVERSPEED DISCONNECT" was posted; the FMC clears it
extern int32_t g_descent_floor_alt;    // feet, the FMC's floor of an at-or-below descent target

struct VnavTarget {
    int32_t altitude;   // feet; -1000 none
    int32_t submode;
};

// The target altitude of the flight phase from the route's constraints, from the first leg on, before the MCP
// cap; cruise the cruise altitude.
VnavTarget vnav_route_target(const FlightPlanLeg* first, int32_t phase, int32_t cruise);
// The VNAV pitch mode, once an update while it is engaged and its side is in the air.
void vnav_engage_and_targets();
