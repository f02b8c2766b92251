// The simulator's own key events (throttles, flaps, spoilers, gear, brakes, autopilot, trim) mapped onto the
// aircraft's logic.
#pragma once
#include <cstdint>

void handle_sim_key_event(uint32_t event_id, uint32_t value, void* user_data);
