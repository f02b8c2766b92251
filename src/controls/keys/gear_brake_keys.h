// The simulator's steering, gear and brake key events on the aircraft's tiller, gear lever and brakes.
#pragma once
#include <cstdint>

struct SimKeyEvent;

void steering_key_event(const SimKeyEvent& e);
void gear_key_event(const SimKeyEvent& e);
void brake_key_event(const SimKeyEvent& e);
