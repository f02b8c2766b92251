#include "frame/first_update.h"

#include <cmath>

uint8_t g_state_loaded = 0;
uint8_t g_sound_started = 0;
double g_cfg_elevator_trim_limit = 15.0;
double g_cfg_min_throttle_limit = -0.418;

void first_update_setup() { g_state_loaded = 1; }

double elevator_trim_limit() {
    double limit = g_cfg_elevator_trim_limit;
    return std::isfinite(limit) && limit > 0.0 ? limit : 15.0;
}
