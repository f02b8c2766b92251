#include "frame/first_update.h"

#include <cmath>

uint8_t g_state_loaded = 0;
uint8_t g_sound_started = 0;
double g_cfg_elevator_trim_limit = 15.0;
double g_cfg_aileron_up_limit = 20.0;
double g_cfg_aileron_down_limit = 20.0;
double g_cfg_elevator_up_limit = 22.5;
double g_cfg_elevator_down_limit = 19.5;
double g_cfg_rudder_limit = 26.0;

namespace {

// A divisor from the configuration: a missing, malformed or non-positive value falls back to the default.
double positive_or(double configured, double fallback) {
    return std::isfinite(configured) && configured > 0.0 ? configured : fallback;
}

}  // namespace

void first_update_setup() { g_state_loaded = 1; }

double elevator_trim_limit() { return positive_or(g_cfg_elevator_trim_limit, 15.0); }
double aileron_up_limit() { return positive_or(g_cfg_aileron_up_limit, 20.0); }
double aileron_down_limit() { return positive_or(g_cfg_aileron_down_limit, 20.0); }
double elevator_up_limit() { return positive_or(g_cfg_elevator_up_limit, 22.5); }
double elevator_down_limit() { return positive_or(g_cfg_elevator_down_limit, 19.5); }
double rudder_limit() { return positive_or(g_cfg_rudder_limit, 26.0); }
