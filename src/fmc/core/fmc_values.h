// FMC performance and vertical-path values that the MCP controls read or reset.
#pragma once
#include <cstdint>

#include "fmc/route/route_records.h"   // the transition altitude

// Takeoff data (knots; -1.0 while not computed), the pilot-entered flags, gross weight (kg, -1.0 not
// entered), takeoff flap (-1 not entered) and the thrust-reduction altitude (ft).
extern double g_v1, g_vr, g_v2;
extern uint8_t g_v1_set, g_vr_set, g_v2_set;
extern double GR_WT;
extern int32_t TO_FLAP;
extern int32_t THR_REDUCTION;
extern int32_t g_to_n1_select;   // takeoff thrust selection

extern int32_t g_flight_phase;
extern int32_t g_cruise_alt;          // feet; negative when not entered
extern int32_t g_cruise_alt_mod;      // the modified route's copy
extern int32_t g_max_altitude;
extern int32_t COST_INDEX;            // negative when not entered
extern uint8_t g_mod_pending;
extern uint8_t g_mod_pending_2;
extern uint8_t g_mod_pending_3;
extern uint8_t g_fmc_recompute[2];
extern double g_v2_speed;             // 100 or less when not set
extern double g_n1_limit_1;
extern double g_n1_limit_2;
extern uint8_t g_course_autoset[2];
extern int32_t g_nav_autotune_state[2];  // 1 auto-tuned
extern uint8_t CLB_N1_select_SEL;
extern uint8_t CLB_N1_Reduces_select_SEL;
extern double g_assumed_temperature;  // -100 none
extern uint8_t g_fmc_approach_flag;
extern double g_dest_ref_elevation;   // feet; -1000 unset
extern double g_sim_ground_elevation; // feet
extern uint8_t g_nav_tuning_flag[2];  // the FMC's radio tuning of NAV 1 and NAV 2
extern uint8_t g_nav_tuning_changed[2];
extern uint8_t g_nav_tuning_echo[2];  // set by the FMC when it tunes
extern double g_tod_lat, g_tod_lon;    // top of descent; -200 not set
extern double g_tod_distance;          // NM ahead
extern uint8_t g_descend_now;
extern int32_t g_descent_timer;        // 270 from a descend-now

// The N1 limits the FMC computes each update, per engine (percent; 0 or less not set); engine 2 has one more.
struct FmcN1Values {
    double selected;
    double cruise;
    double con_ga;
    double climb;
    double further;
};
extern FmcN1Values g_fmc_n1_values[2];
