// The stand-in flight model: the simulator values that move by themselves from frame to frame.
#pragma once

namespace host {

// Start values, set before the scenario's frame-0 commands so that those can override them.
void flight_model_init();
// One simulator frame.
void flight_model_step();

}  // namespace host
