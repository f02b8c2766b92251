// The simulator's flap and speed brake key events on the flap lever and the speed brake lever.
#pragma once
#include <cstdint>

struct SimKeyEvent;

void flap_key_event(const SimKeyEvent& e);
void speedbrake_key_event(const SimKeyEvent& e);
