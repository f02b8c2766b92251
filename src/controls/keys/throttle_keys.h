// The simulator's throttle key events on the thrust levers: rescaled to each engine's lever range, held by
// the autothrottle while it drives the levers, and kept out of reverse while the engine cannot reverse.
#pragma once
#include <cstdint>

#include "controls/keys/throttle_keys_records.h"

// With the throttle inhibited, the autothrottle's answer to a throttle event; true when the event ends here.
bool throttle_inhibit_key_event(const SimKeyEvent& e);
void throttle_key_event(int engine, const SimKeyEvent& e);
// The lever fractions of an engine's idle and forward stops.
double throttle_lever_idle(int engine);
double throttle_lever_max(int engine);
// Sends the module's own lever position (out of 16,383) to the simulator, taken as the echo when it comes back.
void throttle_send_own_lever(int engine, int32_t value);
void reverse_lock_key_event(int engine, const SimKeyEvent& e);
