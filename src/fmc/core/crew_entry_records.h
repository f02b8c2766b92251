// Values the crew enters on the CDU that the FMC keeps and works with: the CRZ page's step altitude (a cruise
// MOD group value), the APPROACH REF page's gross weight, the TAKEOFF REF heights entered, the POS INIT
// reference airport and gate, and the NAV OPTIONS inhibited stations. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern int32_t g_step_altitude[2];    // CRZ page step altitude (ft) [active, MOD] of MOD group 3; -1000 none
// APPROACH REF: the approach gross weight (kg; 0 or less none), which follows the FMC's gross weight while
// g_approach_gw_follow is set (an entry clears it, leaving the page sets it again).
extern double g_approach_gross_weight;
extern uint8_t g_approach_gw_follow;
// TAKEOFF REF heights entered by the crew (ACCEL HT, THR REDUCTION, EO ACCEL HT): 0 the FMC's default, shown
// small.
extern uint8_t g_takeoff_heights_entered[3];
// POS INIT: the reference airport and gate (empty none), their positions (-200, -200 unset) and those as
// position text. The FMC's position check reads them; airborne they no longer apply.
extern char g_ref_airport[5];
extern char g_ref_airport_pos_text[25];
extern LatLon g_ref_airport_pos;
extern char g_gate[6];
extern char g_gate_pos_text[25];
extern LatLon g_gate_pos;
// NAV OPTIONS: the stations the radio autotuning leaves alone.
extern char g_nav_inhibit_idents[4][6];       // DME 1, DME 2, VOR 1, VOR 2
extern LatLon g_nav_inhibit_position[4];      // the inhibited stations; -200 none
