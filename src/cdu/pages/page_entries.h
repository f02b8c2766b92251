// Crew entries that only the pages show: the flight numbers of RTE 1 and RTE 2, the POS INIT reference
// airport and gate (their positions already as position text), the manual UTC mark and the NAV OPTIONS
// inhibited stations. The entry handlers write them; empty texts are not entered. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern char g_flt_no[2][15];
extern char g_ref_airport[5];
extern char g_ref_airport_pos_text[25];
extern char g_gate[6];
extern char g_gate_pos_text[25];
extern int32_t g_manual_utc_offset;          // seconds added to the simulator clock by a manual UTC; 0 none
extern char g_nav_inhibit_idents[4][6];       // DME 1, DME 2, VOR 1, VOR 2
extern LatLon g_nav_inhibit_position[4];      // the inhibited stations; -200 none
// TAKEOFF REF heights entered by the crew (ACCEL HT, THR REDUCTION, EO ACCEL HT): 0 the FMC's default, shown
// small.
extern uint8_t g_takeoff_heights_entered[3];
// APPROACH REF: the landing flap whose VREF is selected (-1 none; its speed is g_approach_vref) and the
// wind correction entered by the crew (0 the default, shown small).
extern int32_t g_landing_flap;
extern uint8_t g_wind_corr_entered;
