// Route records that the procedure loading reads: the airports of each route slot and the runway lists.
// Slots: 0 RTE 1, 1 RTE 1 MOD, 2 RTE 2, 3 RTE 2 MOD.
#pragma once
#include <cstdint>

#include "navdb/nav_tables.h"

constexpr int kRouteSlots = 4;
constexpr int kRouteRunwayListSize = 30;

extern char g_origin_idents[kRouteSlots][5];
extern char g_dest_idents[kRouteSlots][5];
extern uint8_t g_rte1_mod_pending;
extern uint8_t g_rte2_mod_pending;
extern RunwayRecord g_origin_runways[kRouteSlots][kRouteRunwayListSize];
extern RunwayRecord g_dest_runways[kRouteSlots][kRouteRunwayListSize];
extern int32_t g_transition_altitude;   // feet
extern int32_t g_transition_level;      // feet
// LEGS page intercept legs built, and the RTE COPY prompt used; per route.
extern uint8_t g_intercept_pending[2];
extern uint8_t g_rte_copy_flag[2];
// Waiting for EXEC: a DIRECT TO, with its intercept course defaulted.
extern uint8_t g_direct_to_pending;
extern uint8_t g_intc_course_default;
