/*
 * Accepts simulator key events without acting on them, and defines the echo bytes and brake axis
 * values, which start at -16383.
 */
#include "frame/sim_key_events.h"

void handle_sim_key_event(uint32_t, uint32_t, void*) {}

uint8_t g_steering_echo;
uint8_t g_throttle_echo[2];
int32_t g_brake_axis[2] = {-16383, -16383};
