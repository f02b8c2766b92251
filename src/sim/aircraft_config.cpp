#include "sim/aircraft_config.h"
#include "base/load_values.h"

#include <cmath>

double g_cfg_elevator_trim_limit = 15.0;
double g_cfg_min_throttle_limit = -0.418;
double g_cfg_aileron_up_limit = 20.0;
double g_cfg_aileron_down_limit = 20.0;
double g_cfg_elevator_up_limit = 22.5;
double g_cfg_elevator_down_limit = 19.5;
double g_cfg_rudder_limit = 26.0;
double g_static_thrust = 29320.0;
double g_inlet_area = 28.94;
double g_fuel_flow_scalar = 0.84;
double g_tsfc = 0.5;

char g_atc_id[255] = "B38M";
int32_t g_engine_rating = 2;
char g_selcal[5] = "MSBD";

namespace {

// A divisor from the configuration: a missing, malformed or non-positive value falls back to the default.
double positive_or(double configured, double fallback) {
    return std::isfinite(configured) && configured > 0.0 ? configured : fallback;
}

}  // namespace

double elevator_trim_limit() { return positive_or(g_cfg_elevator_trim_limit, 15.0); }
double aileron_up_limit() { return positive_or(g_cfg_aileron_up_limit, 20.0); }
double aileron_down_limit() { return positive_or(g_cfg_aileron_down_limit, 20.0); }
double elevator_up_limit() { return positive_or(g_cfg_elevator_up_limit, 22.5); }
double elevator_down_limit() { return positive_or(g_cfg_elevator_down_limit, 19.5); }
double rudder_limit() { return positive_or(g_cfg_rudder_limit, 26.0); }

LOAD_VALUES(g_atc_id, g_cfg_aileron_down_limit, g_cfg_aileron_up_limit, g_cfg_elevator_down_limit,
            g_cfg_elevator_trim_limit, g_cfg_elevator_up_limit, g_cfg_min_throttle_limit, g_cfg_rudder_limit,
            g_engine_rating, g_fuel_flow_scalar, g_inlet_area, g_selcal, g_static_thrust, g_tsfc)
