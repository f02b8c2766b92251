// Conversion of surface commands (degrees) into the simulator's control axis values (-16383..16383) through
// the autoflight's four-band curve: small commands get twice the gain, the last band a third of it.
#pragma once
#include <cstdint>

// Gain by calibrated airspeed (0, 50, 100, 200, 400 kt -> 0.6, 0.9, 1.0, 0.975, 0.9), end segments extended.
double cas_gain(double cas_kt);
// Shapes a command with the positive-side limit p and negative-side limit n; rounded half away from zero.
int32_t axis_shape(double command, double p, double n);
// Aileron: the autoflight's aileron command (g_aileron_command) shaped with the aileron limits.
int32_t axis_from_command();
// Elevator: divided by the autoflight's authority factor at the airspeed (unless 0), shaped with the elevator limits.
int32_t axis_from_command_scaled(double command);
// Rudder: negated, divided by the airspeed gain (unless 0), shaped with the rudder limit on both sides.
int32_t axis_from_command_cas_gain(double command);
// Clamps to the rudder travel bound and sends the rudder set event, unless the pilot's rudder axis overrides.
void send_shaped_axis_event(double command);
