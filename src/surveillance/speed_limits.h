// The speed limits as the speed-limit logic gives them to the autoflight; -1 is no limit.
#pragma once
#include <cstdint>

struct SpeedLimits {
    double max_speed = -1;           // knots
    double max_speed_2 = -1;
    double min_maneuver = -1;        // minimum manoeuvre speed, knots
    double min_speed_2 = -1;         // the second minimum speed
    uint8_t min_speed_2_valid[2] = {0, 0};
    double low_speed_ref = -1;
    uint8_t low_speed_ref_flags[2] = {0, 0};
    uint8_t side_alert[2] = {0, 0};  // per side: the autopilot may not engage
    uint8_t aural_priority = 0;      // suppresses the autopilot disconnect aural
};
extern SpeedLimits g_speed_limits;
