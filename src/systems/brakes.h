// The autobrake and parking brake models' records that the gear and brake controls read.
#pragma once
#include <cstdint>

extern uint8_t g_parking_brake_set_flag;
extern int32_t g_parking_brake_timer;     // the parking brake step's set window; -1 idle
extern int32_t g_autobrake_armed;
extern int32_t g_autobrake_braking_state;
extern int32_t g_autobrake_braking_timer;
extern int32_t g_autobrake_disarm_timer;
extern uint8_t g_autobrake_disarm_latch;
extern int32_t g_autobrake_rto_test_timer;      // 24
extern uint8_t g_autobrake_ready[3];
extern uint8_t g_autobrake_fault[2];
extern int32_t g_autobrake_level;         // braking level in force: 0 none, 1 RTO, 2..5 autobrake 1, 2, 3, MAX
extern uint8_t g_autobrake_powered, g_antiskid_ch1_ok, g_antiskid_ch2_ok;
