// The autobrake's servo: steps both brakes' axis command toward a target deceleration.
#pragma once

// The target in ft/s2, negative; acts every fourth call, not while paused.
void autobrake_servo(double target);
// The braking factor of the RWY COND selection (1.0 for an unknown one).
double runway_condition_factor(int condition);
