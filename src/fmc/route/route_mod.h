// Modify, then execute: the route modifications (RTE 1, RTE 2) and the performance MOD groups 1 to 4.
// mode 1 EXEC, 0 ERASE.
#pragma once
#include <cstdint>

// Counts the modifications executed into an active route: a prediction cycle that starts after one drops the
// legs' earlier predictions instead of smoothing toward them.
extern uint32_t g_route_exec_count;

// Copies a route slot's airports, runway lists, departure runway and runway data into another slot.
void route_slot_ends_copy(int32_t to, int32_t from);
// Makes the route's MOD list and MOD slot from the active ones (route 1 or 2).
void route_mod_begin(int32_t cdu, int32_t route);
void route_execute_mod(int32_t route, int32_t mode);
// Empties both states of the route.
void route_clear(int32_t route);

void mod_begin_group1(int32_t cdu);
void mod_begin_group2(int32_t cdu);
void mod_begin_group3(int32_t cdu);
void mod_begin_group4(int32_t cdu);
// Returns the new g_perf_init_complete.
int32_t mod_end_group1(int32_t mode);
void mod_end_group2(int32_t mode);
void mod_end_group3(int32_t mode);
void mod_end_group4(int32_t mode);

// The PERF INIT cruise wind into the cruise legs of the list, carrying on a wind the pilot entered on a leg.
void route_propagate_cruise_wind(int32_t list);
