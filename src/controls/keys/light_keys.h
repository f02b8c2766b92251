// The simulator's exterior light key events on the light switches: each switch takes the position opposite
// to the simulator's light before the event.
#pragma once
#include <cstdint>

struct SimKeyEvent;

void light_key_event(const SimKeyEvent& e);
