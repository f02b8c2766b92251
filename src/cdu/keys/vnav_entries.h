// CDU entries the FMC reads beside the PERF INIT and VNAV page data of fmc/core (and the crew's values it
// keeps itself, fmc/core/crew_entry_records): the TAKEOFF REF acceleration heights and the APPROACH REF
// selection. Records only.
#pragma once
#include <cstdint>

#include "fmc/core/crew_entry_records.h"   // the step altitude and approach gross weight the CDU pages show

extern double ACCEL_HT_EO;           // ft above the runway with an engine out (all engines: g_accel_ht)
extern int32_t g_approach_vref;       // kt; below 0 none selected
extern int32_t g_wind_corr;           // kt added to the selected VREF
// APPROACH REF: the flap rows 15, 30 and 40, of which the one selected with its key is marked.
extern uint8_t g_approach_flap_marks[3];
