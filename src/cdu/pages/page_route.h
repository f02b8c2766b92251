// Which route a CDU's pages show and which copy of it: the MOD copy while the route is the active one with
// a pending modification, else the route itself.
#pragma once
#include <cstdint>

// 1 RTE 1 or 2 RTE 2, by the CDU's RTE 6L choice.
int32_t page_shown_route(int32_t cdu);
// The route (1 or 2) is the active route.
bool page_route_active(int32_t route);
// The route (1 or 2) is the active route and its modification is pending.
bool page_route_modified(int32_t route);
// Route slot (0 RTE 1, 1 RTE 1 MOD, 2 RTE 2, 3 RTE 2 MOD) and route list (0 RTE 1, 1 RTE 2, 2 RTE 1 MOD,
// 3 RTE 2 MOD) of the route's shown copy.
int32_t page_shown_slot(int32_t route);
int32_t page_shown_list(int32_t route);
