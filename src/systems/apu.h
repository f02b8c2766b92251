// The APU model's records, read and written by the engine and APU controls and the fire handles.
#pragma once
#include <cstdint>

extern int32_t g_apu_state;                 // 1 while starting, 2 while running with its generator usable
extern double g_apu_speed;                  // percent
extern double g_apu_egt;                    // exhaust temperature, degrees C
extern uint8_t g_apu_control_powered;
extern uint8_t g_apu_fault[2];              // the two APU fault failure effects
extern uint8_t g_apu_fire_detected;
extern uint8_t g_apu_shutdown_flag;
extern int32_t g_apu_start_sequence_timer;  // loaded with 162 by a cold START
extern int32_t g_apu_cooldown_timer;        // 1080 from a shutdown of a running APU
extern int32_t g_apu_fire_shutdown_timer;   // 540 from the fire handle
