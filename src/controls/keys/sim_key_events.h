// The simulator's own key events (throttles, flaps, spoilers, gear, brakes, autopilot, trim, lights) mapped
// onto the aircraft's logic. The handler hands each event to the units of the controls it moves, in a fixed
// order; one event may concern several of them.
#pragma once
#include <cstdint>

#include "controls/keys/key_event_records.h"

// The registered key-event handler.
void handle_sim_key_event(uint32_t event_id, uint32_t value, void* user_data);
