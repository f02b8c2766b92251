// The simulator's own key events (throttles, flaps, spoilers, gear, brakes, autopilot, trim) mapped onto the
// aircraft's logic.
#pragma once
#include <cstdint>

void handle_sim_key_event(uint32_t event_id, uint32_t value, void* user_data);

extern uint8_t g_steering_echo;       // 66818, also set by the tiller
extern uint8_t g_throttle_echo[2];     // 65820, 65821, also set by the thrust levers
extern int32_t g_brake_axis[2];   // left, right brake axis values
