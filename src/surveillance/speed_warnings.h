// The speed side of the warning step: the warning electronics' power, the slew hold, the stall warning test,
// the stick shakers, the speed limits, the airspeed-low aural and the overspeed clacker. Each step runs at its
// place in alerts_update; the limits themselves are in speed_limits.h.
#pragma once
#include <cstdint>

extern uint8_t g_overspeed_powered[2], g_stall_warning_powered[2];   // per side
extern int32_t g_slew_hold_timer;         // 36 while slewing, then counted down to -1
extern uint8_t g_stall_test_running[2];
extern int32_t g_stall_test_counter[2];   // up to 45 while running, down to -1 after; shakes from 19
extern uint8_t g_shake_condition[2];      // the stall condition per side, with 2 kt hysteresis
extern uint8_t g_stall_sound_on;          // the shaker's loop was started
extern double g_vmo_mmo_speed;            // VMO/MMO alone, without the gear cap and the placard; -1 none
extern int32_t g_high_altitude_timer;     // frames toward a change of the high-altitude state; -1 idle
extern int32_t g_airborne_timer;
extern uint8_t g_low_speed_state;
extern int32_t g_low_speed_timer;         // 9 while the state is clear; the aural when it runs out
extern int32_t g_overspeed_delay;         // 10 while there is no overspeed
extern uint8_t g_clacker_latch;           // the clacker was started for the present overspeed

void speed_warning_power_step();
void slew_hold_step();
void stall_warning_test_step();
void stick_shaker_step();
void speed_limits_step();
void airspeed_low_step();
void overspeed_clacker_step();
