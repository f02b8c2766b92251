// CDU entries the FMC's speed schedule reads beside the PERF INIT and VNAV page data of fmc/core: the
// cruise segment kind, the TAKEOFF REF acceleration heights and the APPROACH REF selection. Records only.
#pragma once
#include <cstdint>

extern int32_t g_crz_phase_kind[2];   // 0 level cruise, 1 cruise climb, 2 cruise descent; active, modification
extern double ACCEL_HT_EO;           // ft above the runway with an engine out (all engines: g_accel_ht)
extern int32_t g_approach_vref;       // kt; below 0 none selected
extern int32_t g_wind_corr;           // kt added to the selected VREF
extern int32_t g_step_altitude[2];    // CRZ page step altitude (ft), active, modification; -1000 none
