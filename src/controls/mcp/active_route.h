// The active route as the MCP's mode handlers read it.
#pragma once

#include "fmc/route/route_list.h"

// The slot of the active route (-1 with none) and of its modified copy.
int active_route_slot();
// The active route's first leg, or null.
FlightPlanLeg* active_route_first_leg();
// A leg whose position (its offset position when its route slot is offset) is a real position.
bool leg_position_valid(const FlightPlanLeg* leg, int slot);
