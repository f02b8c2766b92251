#include "systems/engines.h"

int32_t g_engine_start_sequence[2];
int32_t g_engine_start_indication[2][3];

uint8_t g_engine_start_switch_copy[2] = {1, 1};
int32_t g_engine_grd_hold_timer[2] = {-1, -1};
uint8_t g_engine_start_flag[2];
int32_t g_engine_start_timer[2] = {-1, -1};
int32_t g_engine_fuel_on_timer[2] = {-1, -1};
uint8_t g_engine_fuel_valve_closed[2];
int32_t g_engine_fuel_valve_timer[2] = {-1, -1};
uint8_t g_spar_valve_closed[2];
int32_t g_spar_valve_timer[2] = {-1, -1};
uint8_t g_eng_secondary_shown;
double g_engine_full_forward_lever[2];
double g_engine_idle_lever[2];
double g_thrust_lever_position[2];
int32_t g_thrust_lever_manual_hold[2] = {-1, -1};
uint8_t g_engine_lever_at_idle[2];

double g_lever_min_fraction[2];
double g_lever_max_fraction[2];
double g_rated_n1_limit[2];
uint8_t g_reverse_enabled[2];
uint8_t g_lever_recording[2];

uint8_t g_gen_drive_disconnect_permit[2];
