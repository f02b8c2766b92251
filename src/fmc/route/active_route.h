// The active route as the FMC, the autoflight and the MCP's mode handlers read it.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"

// Whether the number names RTE 1 or RTE 2.
constexpr bool route_number_valid(int32_t route) { return route == 1 || route == 2; }
// Whether RTE 1 or RTE 2 is active (a loaded state may hold another number).
inline bool route_active() { return route_number_valid(g_active_route); }
// The route's MOD-pending flag: RTE 1's for 1, RTE 2's for any other number.
inline uint8_t& route_mod_pending(int32_t route) { return route == 1 ? g_rte1_mod_pending : g_rte2_mod_pending; }

// The route list (0 RTE 1, 1 RTE 2, 2 RTE 1 MOD, 3 RTE 2 MOD) of a route (1 RTE 1, 2 RTE 2) in its active
// (mod 0) or MOD state; -1 for another route.
int32_t route_list_of(int32_t route, int32_t mod);
// The route slot (0 RTE 1, 1 RTE 1 MOD, 2 RTE 2, 3 RTE 2 MOD) of a list; -1 for another list.
int32_t route_slot_of(int32_t list);

// The slot of the active route (-1 with none) and of its modified copy.
int active_route_slot();
// The active route's first leg, or null.
FlightPlanLeg* active_route_first_leg();
// A leg whose position (its offset position when its route slot is offset) is a real position.
bool leg_position_valid(const FlightPlanLeg* leg, int slot);
