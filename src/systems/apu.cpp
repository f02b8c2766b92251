#include "systems/apu.h"

int32_t g_apu_state;
double g_apu_speed = 0.0;
double g_apu_egt;
uint8_t g_apu_control_powered;
uint8_t g_apu_fault[2];
uint8_t g_apu_fire_detected;
uint8_t g_apu_shutdown_flag;
int32_t g_apu_start_sequence_timer = -1;
int32_t g_apu_cooldown_timer = -1;
int32_t g_apu_fire_shutdown_timer = -1;
