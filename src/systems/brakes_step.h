// The autobrake's servo: steps both brakes' axis command toward a target deceleration.
#pragma once
#include <cstdint>

// The target in ft/s2, negative; acts every fourth call, not while paused.
void autobrake_servo(double target);
// The braking factor of the RWY COND selection (1.0 for an unknown one).
double runway_condition_factor(int condition);
// The chocks' brake hold: both brake-axis events with the value as the module's own, the value kept as the
// autobrake's last axis command.
void brakes_hold_by_chocks(int32_t value);
// The valve as a loaded parking brake lever leaves it, before the brake step next judges it.
void parking_brake_valve_restore(uint8_t set);
