// The speed-warning steps of one alerts update, in the order alerts_update interleaves them with the others, for
// tests and benchmarks that drive them without the rest of the alerts.
#pragma once
#include "surveillance/speed_warnings.h"

inline void speed_warning_steps() {
    speed_warning_power_step();
    slew_hold_step();
    stall_warning_test_step();
    stick_shaker_step();
    speed_limits_step();
    airspeed_low_step();
    overspeed_clacker_step();
}
