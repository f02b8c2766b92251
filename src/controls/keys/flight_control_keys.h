// The simulator's elevator, aileron, rudder and yaw damper key events: the control surfaces held within
// their travel and the rudder within its limiter, the yaw damper switch moved.
#pragma once
#include <cstdint>

struct SimKeyEvent;

void rudder_axis_key_event(const SimKeyEvent& e);
void surface_travel_key_event(const SimKeyEvent& e);
void rudder_key_event(const SimKeyEvent& e);
void yaw_damper_key_event(const SimKeyEvent& e);
