/*
 * Turns surface commands into control axis values. Each entry first scales its command, by an
 * authority factor or an airspeed gain where it has one, and then passes it with its surface's
 * limits to axis_shape. Only the rudder path also sends the result to the simulator.
 */
#include "systems/axis_shaping.h"

#include <cmath>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "perf/wind_components.h"
#include "sim/aircraft_config.h"
#include "sound/sound_start.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "controls/keys/key_event_records.h"
#include "sim/sim_mirror.h"
#include "systems/flight_controls.h"
#include "base/numeric.h"

namespace {

constexpr double kGainSpeeds[5] = {0, 50, 100, 200, 400};
constexpr double kGains[5] = {0.6, 0.9, 1.0, 0.975, 0.9};

struct Band {
    double end;      // fraction of the limit where the band ends
    double base;     // output fraction at the band's start
    double start;    // input fraction at the band's start
    double slope;    // divisor of the input beyond the start
};
// Each band adds a quarter of the output, for example (0.3125 - 0.125) / 0.75 = 0.25, so the curve
// has no jumps and reaches 1 at the limit. The infinite end takes in every larger finite command.
constexpr Band kBands[4] = {{0.125, 0.0, 0.0, 0.5}, {0.3125, 0.25, 0.125, 0.75}, {0.625, 0.5, 0.3125, 1.25},
                            {INFINITY, 0.75, 0.625, 1.5}};

// A value that is not finite, as from a zero limit, becomes 0.
int32_t round_half_away(double v) { return std::isfinite(v) ? saturate_to_i32(std::round(v)) : 0; }

}  // namespace

double cas_gain(double cas) {
    // The last segment serves when no inner speed is above cas. At 150 kt the gain is halfway
    // between 1.0 and 0.975, or 0.9875.
    int segment = 3;
    for (int i = 1; i <= 3; ++i) {
        if (kGainSpeeds[i] > cas) {
            segment = i - 1;
            break;
        }
    }
    double x0 = kGainSpeeds[segment], x1 = kGainSpeeds[segment + 1];
    return kGains[segment] + (cas - x0) * (kGains[segment + 1] - kGains[segment]) / (x1 - x0);
}

// With a limit of 20, a command of 5 is in the second band: 5 + 2.5 / 0.75 = 8.33, which gives
// 6826.
int32_t axis_shape(double x, double p, double n) {
    double limit = x > 0 ? p : n;
    double magnitude = std::fabs(x);
    double sign = x < 0 ? -1.0 : 1.0;
    double y = 0;
    for (const Band& b : kBands) {
        if (magnitude < b.end * limit) {
            y = sign * (b.base * limit + (magnitude - b.start * limit) / b.slope);
            break;
        }
    }
    double divisor = y > 0 ? p : n;
    return round_half_away(y / divisor * 16383.0);
}

int32_t axis_from_command() { return axis_shape(g_aileron_command, aileron_down_limit(), aileron_up_limit()); }

int32_t axis_from_command_scaled(double command) {
    double factor = afds_authority_by_airspeed();
    if (factor != 0) command /= factor;
    return axis_shape(command, elevator_down_limit(), elevator_up_limit());
}

int32_t axis_from_command_cas_gain(double command) {
    double gain = cas_gain(tok(kTokAirspeed));
    command = -command;
    if (gain != 0) command /= gain;
    return axis_shape(command, rudder_limit(), rudder_limit());
}

void send_shaped_axis_event(double command) {
    double bound = g_rudder_limit_factor * rudder_limit();
    bool clamped = false;
    if (command >= bound) {
        command = bound;
        clamped = true;
    } else if (command <= -bound) {
        command = -bound;
        clamped = true;
    }
    int32_t value = axis_from_command_cas_gain(command);
    // A rudder axis 200 or more from centre holds the event back, except when the command has
    // reached the bound.
    if (std::abs(g_rudder_axis) >= 200 && !clamped) return;
    trigger_key_event(key_event::kRudderSet, static_cast<uint32_t>(value));
}
