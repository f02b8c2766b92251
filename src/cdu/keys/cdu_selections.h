// What the CDU keys select and hold per CDU (index 0 CDU 1, 1 CDU 2) that the FMC and the displays read to
// build or show what the pages ask for: the RTE, DEP/ARR and NAV summary pages shown, the other airport looked
// up, the fuel source chosen on PROGRESS and the route activations waiting for EXEC. Records only.
#pragma once
#include <cstdint>

extern int32_t g_rte_page[2];          // RTE page shown, from 1 (page 1 holds the route data)
extern int32_t g_dep_arr_mode[2];      // what DEP/ARR lists (`DepArrMode` of fmc/route/dep_arr.h)
extern uint8_t g_navdb_summary_page[2][3];   // [cdu][mark 1, 2], from 1
// The airports looked up on the DEP/ARR pages: DEP of CDU 1, ARR of CDU 1, DEP of CDU 2, ARR of CDU 2.
extern char g_other_airport_idents[4][5];
extern uint8_t g_fuel_source_sensed;   // 1 the FMC fuel is the totalizer, 0 the calculated fuel
// Waiting for EXEC: the activation of RTE 1 and RTE 2, and the phase's return to preflight that an
// activation asks for.
extern uint8_t g_rte_activate_pending[2];
extern uint8_t g_activate_exec_pending;
