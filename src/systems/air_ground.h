// Air and ground as the systems count it: per side, updates spent on the ground or in the air since the last
// change, and the touchdown latch.
#pragma once
#include <cstdint>

extern uint8_t g_on_ground[2];   // per side, 1 on the ground; written by the gear step
extern uint8_t g_on_ground_prev[2];
extern int32_t g_ground_frames[2];
extern int32_t g_air_frames[2];
extern uint8_t g_touchdown_latch;   // set by a touchdown at 80 kt or more, cleared once well airborne
extern uint8_t g_engine_start_seeded[2];
extern uint8_t g_pseu_powered;   // the gear position sensing has power
