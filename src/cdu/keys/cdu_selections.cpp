/*
 * Defines the page and source selections with their starting values: pages at 1, fuel source on
 * the totalizer, nothing waiting for EXEC.
 */
#include "cdu/keys/cdu_selections.h"
#include "base/load_values.h"

int32_t g_rte_page[2] = {1, 1};
int32_t g_dep_arr_mode[2];
uint8_t g_navdb_summary_page[2][3] = {{1, 1, 1}, {1, 1, 1}};
char g_other_airport_idents[4][5];
uint8_t g_fuel_source_sensed = 1;
uint8_t g_rte_activate_pending[2];
uint8_t g_activate_exec_pending;

LOAD_VALUES(g_activate_exec_pending, g_dep_arr_mode, g_fuel_source_sensed, g_navdb_summary_page,
            g_other_airport_idents, g_rte_activate_pending, g_rte_page)
