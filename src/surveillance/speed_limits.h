// The speed limits of the speed-limit logic, in knots, -1 when not computed: read by the displays, the
// autoflight, the flaps and the FMC. The render thread reads them without the lock: a value of this frame or
// the last.
#pragma once
#include <cstdint>

extern double g_vmax_speed;            // VMO/MMO with the gear cap and the flap placard
extern double g_max_manoeuvre_speed;
extern double g_stick_shaker_speed;
extern double g_min_manoeuvre_speed;
extern double g_speed_limits_valid[2];   // per side, 1.0 when its air data source is good
extern uint8_t g_high_altitude_clean;    // flaps up above 20,000 ft: the buffet tables give the manoeuvre speeds
extern uint8_t g_airborne_settled;       // both main gears uncompressed for more than 90 frames
extern uint8_t g_min_manoeuvre_shown;    // the minimum manoeuvre band is armed
extern uint8_t g_stick_shaker[2];       // per side; the autopilot does not engage its channel while it shakes

// What the speed-limit logic gives the autoflight beyond the limits above, -1 is no limit: a low-speed
// reference with a flag per side and the flag that suppresses the autopilot disconnect aural.
struct SpeedLimits {
    double low_speed_ref = -1;
    uint8_t low_speed_ref_flags[2] = {0, 0};
    uint8_t aural_priority = 0;
};
extern SpeedLimits g_speed_limits;
