// The simulator's throttle key events on the thrust levers: rescaled to each engine's lever range, held by
// the autothrottle while it drives the levers, and kept out of reverse while the engine cannot reverse.
#pragma once
#include <cstdint>

#include "systems/throttle_levers.h"

struct SimKeyEvent;

// With the throttle inhibited, the autothrottle's answer to a throttle event; true when the event ends here.
bool throttle_inhibit_key_event(const SimKeyEvent& e);
void throttle_key_event(int engine, const SimKeyEvent& e);
void reverse_lock_key_event(int engine, const SimKeyEvent& e);
