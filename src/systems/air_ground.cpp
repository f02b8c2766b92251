/*
 * Defines the counts and flags that the air and ground steps update; only g_pseu_powered starts at
 * a value other than zero.
 */
#include "systems/air_ground.h"
#include "base/load_values.h"

uint8_t g_on_ground[2];
uint8_t g_on_ground_prev[2];
int32_t g_ground_frames[2];
int32_t g_air_frames[2];
uint8_t g_touchdown_latch = 0;
uint8_t g_engine_start_seeded[2];
uint8_t g_pseu_powered = 1;

LOAD_VALUES(g_air_frames, g_engine_start_seeded, g_ground_frames, g_on_ground, g_on_ground_prev, g_pseu_powered,
            g_touchdown_latch)
