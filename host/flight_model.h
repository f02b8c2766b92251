// The stand-in flight model: the simulator values that move by themselves from frame to frame.
#pragma once
#include <cstdint>

namespace host {

// Start values, set before the scenario's frame-0 commands so that those can override them.
void flight_model_init();
// One simulator frame.
void flight_model_step();
// The simulator's own answer to a key event, before the module's handlers see it.
void flight_model_key_event(uint32_t event_id, uint32_t value);

}  // namespace host
