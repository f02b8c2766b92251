/*
 * Defines the storage shared by the route code, without logic of its own: idents start as empty
 * strings and pending flags at 0.
 */
#include "fmc/route/route_records.h"
#include "base/load_values.h"

char g_origin_idents[kRouteSlots][5];
char g_dest_idents[kRouteSlots][5];
uint8_t g_rte1_mod_pending;
uint8_t g_rte2_mod_pending;
RunwayRecord g_origin_runways[kRouteSlots][kRouteRunwayListSize];
RunwayRecord g_dest_runways[kRouteSlots][kRouteRunwayListSize];
// The transition altitude and level are the exceptions, starting at 18000 feet until something
// else sets them.
int32_t g_transition_altitude = 18000;
int32_t g_transition_level = 18000;
uint8_t g_intercept_pending[2];
uint8_t g_rte_copy_flag[2];
uint8_t g_direct_to_pending;
uint8_t g_intc_course_default;

LOAD_VALUES(g_dest_idents, g_dest_runways, g_direct_to_pending, g_intc_course_default,
            g_intercept_pending, g_origin_idents, g_origin_runways,
            g_rte1_mod_pending, g_rte2_mod_pending, g_rte_copy_flag, g_transition_altitude,
            g_transition_level)
