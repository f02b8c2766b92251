// The FMC's thrust limits and performance values, recomputed by every executed FMC step. N1 in percent,
// speeds in knots, altitudes in feet; per-engine arrays engine 1, engine 2. Records only.
#pragma once
#include <cstdint>

// The N1 limit that applies (g_n1_limit_sel, fmc_values.h): 1 GA, 2 CON, 3 CLB, 4 CRZ; the engine display's
// N1 mode is the one n1_limit_select writes (g_n1_limit_mode, perf/n1_limit_select.h).
enum N1LimitMode : int32_t { kN1Ga = 1, kN1Con = 2, kN1Clb = 3, kN1Crz = 4 };

extern int32_t g_n1_limit_manual;      // the N1 LIMIT page's or the MCP's selection; 0 none
extern double g_n1_limit[2];           // -1 when the temperature is unknown
extern double g_n1_ga[2], g_n1_con[2];
extern double g_n1_climb[2];           // with the climb derate
extern double g_n1_climb_full[2];
extern double g_n1_level, g_n1_level_con;
extern double g_n1_ref[2];             // what the autothrottle, engine display and MCP fly to
// ECON speeds [0 active, 1 MOD]: climb CAS and Mach, cruise Mach, descent CAS and Mach.
extern double g_econ_speed[2], g_econ_climb[2], g_econ_cruise[2], g_econ_speed_ref[2], g_econ_descent[2];
extern double g_phase_speed_lower, g_phase_speed_upper;
extern int32_t g_max_alt;              // -1000 none
extern int32_t g_opt_alt;              // -1000 none
extern uint8_t g_max_alt_code;         // 1 buffet-limited title
extern int32_t g_dest_elevation;
extern double g_takeoff_trim;
extern double g_assumed_temp;          // -100 none
extern int32_t g_assumed_temp_timer;
// The N1 SET selection of the display units' N1 / SPD REF page (N1SetMode: 0 ENG 2, 1 ENG 1, 2 AUTO, 3 BOTH)
// with its BOTH, ENG 1, ENG 2 values.
struct N1SetSelection {
    uint8_t selection;
    double value[3];                   // 0 or less unset
};
// TAKEOFF REF entries the takeoff values read.
extern double g_takeoff_cg;            // percent; -1 unset
extern int32_t g_rw_wind_dir, g_rw_wind_speed;   // -1 unset
extern double g_rw_slope;              // percent
extern int32_t g_rw_heading;           // entered runway heading, degrees; -1 none
extern uint8_t g_rw_heading_auto;      // 1: the heading is the departure runway's, 0: entered
extern int32_t g_rw_cond;              // 0 DRY, 1 WET, 2 SK-R
extern int32_t g_accel_ht;             // feet above ground
