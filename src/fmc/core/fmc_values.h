// FMC performance entries and vertical-path values: the active values and the copies that MOD groups 1 to 4
// edit until EXEC or ERASE. Pairs indexed [0 active, 1 MOD]. Records only.
#pragma once
#include <cstdint>

#include "fmc/route/route_records.h"   // the transition altitude

// Takeoff data (knots; -1.0 while not computed), the pilot-entered flags, takeoff flap (-1 not entered) and
// the thrust-reduction altitude (ft).
extern double g_v1, g_vr, g_v2;
extern uint8_t g_v1_set, g_vr_set, g_v2_set;
extern int32_t TO_FLAP;
extern int32_t THR_REDUCTION;
extern int32_t g_to_n1_select;   // takeoff thrust selection

// The FMC's flight phase. Ordered: the phase logic and its readers compare by rank (below Climb is the ground
// and the takeoff, from Descent on the descent and approach). None is the value before the first update.
enum class FlightPhase : int32_t {
    None = 0,
    Preflight = 1,   // preflight and takeoff
    Climb = 2,
    Cruise = 3,
    Descent = 4,
    Approach = 5,
};
extern FlightPhase g_flight_phase;   // changed through flight_phase_set (fmc/core/fmc_phase.h)

// MOD group 1: PERF INIT and PERF LIMITS.
extern uint8_t g_mod_pending;
extern double g_gross_weight, g_mod_gross_weight;   // kg; -1.0 not entered
extern int32_t g_cruise_alt;                        // feet; 0 or less not entered
extern int32_t g_cruise_alt_mod;                    // the copy the groups 1 to 3 edit
extern double g_fmc_fuel, g_mod_fuel;               // kg; -1.0
extern uint8_t g_fuel_auto, g_fuel_auto_mod;        // the fuel follows the totalizer
extern double g_fuel_aux, g_fuel_aux_mod;           // kg added to the MOD fuel
extern int32_t g_cost_index, g_cost_index_mod;      // below 0 not entered
extern int32_t g_perf_cruise_wind_dir, g_perf_cruise_wind_dir_mod;       // degrees; -1
extern int32_t g_perf_cruise_wind_speed, g_perf_cruise_wind_speed_mod;   // knots; -1
extern double g_zfw, g_mod_zfw;                     // kg; -1.0 not entered
extern int32_t g_transition_altitude_mod;
extern double g_isa_dev, g_isa_dev_mod;             // deg C; -1000 not entered
extern double g_cruise_cg, g_cruise_cg_mod;
extern uint8_t g_cruise_cg_default, g_cruise_cg_default_mod;
extern int32_t g_rta_tolerance, g_rta_tolerance_mod;   // seconds
extern uint8_t g_rta_tolerance_mark, g_rta_tolerance_mark_mod;
// PERF LIMITS: [0 climb, 1 cruise, 2 descent]; a mark 1 shows the FMC's own value.
struct PerfLimitSpeeds {
    double min_cas[3], min_mach[3], max_cas[3], max_mach[3];
    uint8_t min_cas_mark[3], min_mach_mark[3], max_cas_mark[3], max_mach_mark[3];
};
extern PerfLimitSpeeds g_perf_limits_speeds, g_perf_limits_speeds_mod;
extern double g_fuel_reserves, g_fuel_reserves_mod; // kg; below 0 not entered
extern double g_tc_oat, g_mod_tc_oat;               // deg C; -1000
extern int32_t g_perf_init_complete;                // 2 while group 1 is pending over a complete PERF INIT
extern uint8_t g_phase_to_cruise;                   // a cruise-altitude entry asks the descent back to cruise

// The VNAV pages' speed modes. Every page numbers none, ECON and the selected CAS and Mach alike; the climb pages
// (CLB, CRZ CLB), the CRZ page and the descent pages (CRZ DES, DES) number the rest each their own way.
enum class SpeedMode : int32_t {
    None = 0,
    Econ = 1,
    SelectedCas = 2,
    SelectedMach = 3,
    ClimbMaxRate = 4,
    ClimbMaxAngle = 5,
    CruiseLrc = 4,
    CruiseRta = 5,
    DescentRta = 4,
    DescentCasMach = 5,
    EngineOut = 6,       // climb and CRZ pages; 6 to 8 fly the continuous thrust
    EngineOutCas = 7,
    EngineOutMach = 8,
    ClimbCasMach = 9,
    ClimbRta = 10,
};

// MOD group 2: climb page.
extern uint8_t g_mod_group2_pending;
extern SpeedMode g_clb_speed_mode[2];
extern int32_t g_clb_sel_speed[2];                  // knots; -1
extern double g_clb_sel_mach[2];                    // -1.0
extern int32_t g_clb_restr_speed[2], g_clb_restr_alt[2];   // -1
extern int32_t g_clb_eo_speed[2];                   // engine out, knots; -1
extern double g_clb_eo_mach[2];
// RTA, shared by groups 2 to 4.
extern char g_rta_fix[2][20], g_rta_fix2[2][20];
extern int32_t g_rta_time[2];                       // -1
extern int32_t g_rta_kind[2];                       // -1
extern int32_t g_eng_out_side;                      // 1 left, 2 right, 0 none

// MOD group 3: cruise pages.
extern uint8_t g_mod_group3_pending;
// What the cruise flies against the cruise altitude (more than 200 ft below it a climb, above it a descent).
enum class CruiseStep : int32_t { None = -1, Level = 0, Climb = 1, Descent = 2 };
extern CruiseStep g_crz_step_state[2];
extern SpeedMode g_crz_speed_mode[2], g_crz_clb_speed_mode[2], g_crz_des_speed_mode[2];
extern int32_t g_crz_sel_speed[2];
extern double g_crz_sel_mach[2];
extern int32_t g_crz_eo_speed[2];
extern double g_crz_eo_mach[2];
extern int32_t g_crz_wind_entries[2][4];            // estimated direction, speed, actual direction, speed; -1
extern int32_t g_crz_step_start_alt;

// MOD group 4: descent pages.
extern uint8_t g_mod_group4_pending;
extern SpeedMode g_des_speed_mode[2];
extern int32_t g_des_sel_speed[2];
extern double g_des_sel_mach[2];
extern int32_t g_speed_restriction[2];              // descent restriction, knots
extern int32_t g_speed_restriction_alt[2];          // feet
struct DesForecast {
    int32_t alt;                                    // feet; -1000
    int32_t wind_dir;                               // -1
    int32_t wind_speed;                             // -1
    // Set in the MOD copy for what changed since the modification began.
    uint8_t altitude_modified, wind_dir_modified, wind_speed_modified;
};
extern DesForecast g_des_forecasts[3], g_des_forecasts_mod[3];
extern int32_t g_tai_alt[2][2];                     // TAI on, off altitudes; -1000
extern double g_descent_isa_dev, g_descent_isa_dev_mod;   // -1000
extern uint8_t g_des_now_pending[2];                // the DES NOW prompt's request

extern uint8_t g_fmc_recompute[2];
extern uint8_t g_course_autoset[2];
// Each NAV receiver is tuned by the FMC or by hand.
enum class NavTuneMode : int32_t { kManual = 0, kAuto = 1 };
extern NavTuneMode g_nav_autotune_state[2];
extern uint8_t CLB_N1_select_SEL;
extern uint8_t CLB_N1_Reduces_select_SEL;
extern double g_dest_ref_elevation;   // feet; -1000 unset
extern uint8_t g_nav_tuning_flag[2];  // the FMC's radio tuning of NAV 1 and NAV 2
extern uint8_t g_nav_tuning_changed[2];
extern uint8_t g_nav_tuning_echo[2];  // set by the FMC when it tunes
extern uint8_t g_descend_now_request;

// Frames to the next RTA check; -1 idle.
extern int32_t g_rta_check_timer;
// The destination weather query's countdown; 0 asks for a new query.
extern int32_t g_dest_weather_timer;
// The wind uplinks per CDU: 0 idle, 1..4 request running, 4..5 data ready to load, 6 loaded, waiting for EXEC.
extern int32_t g_crz_wind_status[2];
extern int32_t g_des_fcst_status[2];
// Takeoff thrust cutback armed, and its disarm message shown once.
extern uint8_t g_cutback_armed, g_cutback_msg_shown;
// The prediction schedule's hand-over.
extern uint8_t g_pred_request, g_pred_in_progress, g_pred_hold_request, g_pred_rebuild;
extern int32_t g_pred_frame_counter;
extern int32_t g_pred_countdown;       // -1 idle
extern int32_t g_pred_retry_count;     // further rebuilding cycles owed

// The N1 limits the FMC computes each update, per engine (percent; 0 or less not set); engine 2 has one more.
struct FmcN1Values {
    double selected;
    double cruise;
    double con_ga;
    double climb;
    double further;
};
extern FmcN1Values g_fmc_n1_values[2];

// What the N1 limit selection and the takeoff Vspeeds read of the FMC's state.
extern int32_t g_n1_limit_sel;            // outside takeoff: 1 G/A, 2 CON, 3 CLB, 4 CRZ
extern uint8_t g_climb_thrust_request;    // an MCP climb mode asks the takeoff limit to end
extern double g_cutback_n1;               // quiet-climb cutback N1 (%); 0 or less none
extern int32_t RESTORE_ALT;               // quiet-climb restore height, ft above the ground
extern double g_takeoff_oat;              // deg C; -1000 none
extern double g_lrc_mach;                 // long-range cruise Mach
extern double g_eo_crz_speed;             // engine-out cruise CAS, kt
extern double g_rta_speed[2];               // true airspeed (kt) that meets the RTA
