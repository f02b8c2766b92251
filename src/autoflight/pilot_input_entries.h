// The simulator's flight-control inputs while an autopilot is engaged, as control wheel steering takes them.
#pragma once
#include <cstdint>

// An aileron-type input of `kind` (1..6 the key events, 7 the axis past the joystick sensitivity, 8..9 the
// aileron trim).
void cws_pilot_roll_input(int32_t kind);
// An elevator-type input of `kind` (1..5 the key events, 6 the axis past the joystick sensitivity).
void cws_pilot_pitch_input(int32_t kind);
