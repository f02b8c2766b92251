// CDU entries the FMC reads beside the PERF INIT and VNAV page data of fmc/core: the CRZ page's step
// altitude (a cruise MOD group value), the TAKEOFF REF acceleration heights and the APPROACH REF selection.
// Records only.
#pragma once
#include <cstdint>

extern double ACCEL_HT_EO;           // ft above the runway with an engine out (all engines: g_accel_ht)
extern int32_t g_approach_vref;       // kt; below 0 none selected
extern int32_t g_wind_corr;           // kt added to the selected VREF
extern int32_t g_step_altitude[2];    // CRZ page step altitude (ft) [active, MOD] of MOD group 3; -1000 none
// APPROACH REF: the approach gross weight (kg; 0 or less none), which follows the FMC's gross weight while
// g_approach_gw_follow is set (an entry clears it, leaving the page sets it again), and the flap rows 15, 30
// and 40 of which the one selected with its key is marked.
extern double g_approach_gross_weight;
extern uint8_t g_approach_gw_follow;
extern uint8_t g_approach_flap_marks[3];    // CRZ page step altitude (ft), active, modification; -1000 none
