// The simulator's steering, gear and brake key events on the aircraft's tiller, gear lever and brakes.
#pragma once
#include <cstdint>

struct SimKeyEvent;

extern uint8_t g_steering_echo;        // steering set, also set by the tiller
extern uint8_t g_gear_echo;            // gear set
extern uint8_t g_brake_echo[2];        // left, right brake axis
extern uint8_t g_parking_brake_echo;
extern int32_t g_brake_axis[2];        // left, right brake axis values

void steering_key_event(const SimKeyEvent& e);
void gear_key_event(const SimKeyEvent& e);
void brake_key_event(const SimKeyEvent& e);
