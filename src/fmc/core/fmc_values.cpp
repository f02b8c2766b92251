#include "fmc/core/fmc_values.h"

double g_v1 = -1.0, g_vr = -1.0, g_v2 = -1.0;
uint8_t g_v1_set, g_vr_set, g_v2_set;
double GR_WT = -1.0;
int32_t TO_FLAP = -1;
int32_t THR_REDUCTION;
int32_t g_flight_phase = 0;

int32_t g_cruise_alt = -1;
int32_t g_cruise_alt_mod = -1;
int32_t g_max_altitude;
int32_t COST_INDEX = -1;
uint8_t g_mod_pending;
uint8_t g_mod_pending_2;
uint8_t g_mod_pending_3;
uint8_t g_fmc_recompute[2];
double g_v2_speed;
double g_n1_limit_1;
double g_n1_limit_2;
uint8_t g_course_autoset[2];
int32_t g_nav_autotune_state[2];
uint8_t CLB_N1_select_SEL;
uint8_t CLB_N1_Reduces_select_SEL;
double g_assumed_temperature = -100.0;
uint8_t g_fmc_approach_flag;
double g_dest_ref_elevation = -1000.0;
double g_sim_ground_elevation;
uint8_t g_nav_tuning_flag[2];
uint8_t g_nav_tuning_changed[2];
uint8_t g_nav_tuning_echo[2];
double g_tod_lat = -200.0, g_tod_lon = -200.0;
double g_tod_distance;
uint8_t g_descend_now;
int32_t g_descent_timer = -1;
FmcN1Values g_fmc_n1_values[2] = {{104.0, 100.0, 101.0, 102.0, 0.0}, {104.0, 100.0, 101.0, 102.0, 0.0}};
