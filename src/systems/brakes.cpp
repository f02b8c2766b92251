#include "systems/brakes.h"

uint8_t g_parking_brake_set_flag = 0;
int32_t g_parking_brake_timer = -1;
int32_t g_autobrake_armed;
int32_t g_autobrake_braking_state;
int32_t g_autobrake_braking_timer = -1;
int32_t g_autobrake_disarm_timer = -1;
uint8_t g_autobrake_disarm_latch;
int32_t g_autobrake_rto_test_timer = -1;
uint8_t g_autobrake_ready[3];
uint8_t g_autobrake_fault[2];
int32_t g_autobrake_level;
uint8_t g_autobrake_powered, g_antiskid_ch1_ok, g_antiskid_ch2_ok;
