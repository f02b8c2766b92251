// The 1-g stall speed and the speeds of the low- and high-speed buffet boundaries for the speed tape.
#pragma once

// By the left trailing-edge flap position and the simulator's gross weight (kt).
double stall_speed_lookup();
// Altitude (ft), centre of gravity (% MAC), load factor (g); indicated kt, 0 for the 737-7 and 737-10.
double buffet_speed_low(double altitude_ft, double cg_percent, double load_factor);
double buffet_speed_high(double altitude_ft, double cg_percent, double load_factor);
