// Crew entries that only the pages show: the flight numbers of RTE 1 and RTE 2, the manual UTC mark and the
// APPROACH REF selection. The entry handlers write them; empty texts are not entered. The entries the FMC keeps
// (the reference airport and gate, the inhibited stations, the takeoff heights entered) are its own records.
// Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/core/crew_entry_records.h"

extern char g_flt_no[2][15];
extern int32_t g_manual_utc_offset;          // seconds added to the simulator clock by a manual UTC; 0 none
// APPROACH REF: the landing flap whose VREF is selected (-1 none; its speed is g_approach_vref) and the
// wind correction entered by the crew (0 the default, shown small).
extern int32_t g_landing_flap;
extern uint8_t g_wind_corr_entered;
