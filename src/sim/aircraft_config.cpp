/*
 * Keeps the aircraft's configuration in globals that start at usable defaults and are overwritten
 * as the set-up reads each entry. Numbers arrive by index through aircraft_config_store, which
 * finds the target in the same table that supplies the published keys. The livery texts and the
 * engine type have their own setters. Surface limits are stored as read and checked only when
 * fetched through their functions.
 */
#include "sim/aircraft_config.h"
#include "base/load_values.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "sim/module_context.h"

// Each default below is repeated as the fallback text in kCfgValues, and the surface limits' again
// in their functions at the end; change them together.
double g_cfg_elevator_trim_limit = 15.0;
// Negative by nature, so positive_or would reject it.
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
// Four letters and the terminator.
char g_selcal[5] = "MSBD";

namespace {

// A divisor from the configuration: a missing, malformed or non-positive value falls back to the default.
double positive_or(double configured, double fallback) {
    // NaN and infinity fail the first test, zero and negatives the second, so the result can be
    // divided by as long as the fallback is positive.
    return std::isfinite(configured) && configured > 0.0 ? configured : fallback;
}

// The position of a row is the index that aircraft_config_store takes. A row short of the count
// would leave a null out pointer.
constexpr struct {
    AircraftCfgKey key;
    double* out;
} kCfgValues[kAircraftCfgValueCount] = {
    {{"airplane_geometry", "elevator_trim_limit", "15"}, &g_cfg_elevator_trim_limit},
    {{"airplane_geometry", "aileron_up_limit", "20"}, &g_cfg_aileron_up_limit},
    {{"airplane_geometry", "aileron_down_limit", "20"}, &g_cfg_aileron_down_limit},
    {{"airplane_geometry", "elevator_up_limit", "22.5"}, &g_cfg_elevator_up_limit},
    {{"airplane_geometry", "elevator_down_limit", "19.5"}, &g_cfg_elevator_down_limit},
    {{"airplane_geometry", "rudder_limit", "26"}, &g_cfg_rudder_limit},
    {{"TurbineEngineData", "static_thrust", "29320.0"}, &g_static_thrust},
    {{"TurbineEngineData", "Inlet_Area", "28.94"}, &g_inlet_area},
    {{"GeneralEngineData", "fuel_flow_scalar", "0.84"}, &g_fuel_flow_scalar},
    {{"TurbineEngineData", "ThrustSpecificFuelConsumption", "0.5"}, &g_tsfc},
    {{"GeneralEngineData", "min_throttle_limit", "-0.418"}, &g_cfg_min_throttle_limit},
};

struct EngineType {
    const char* text;
    int32_t rating;
};
// Matched exactly, including case and underscores.
constexpr EngineType kEngineTypes[] = {{"LEAP_1B25", 0}, {"LEAP_1B27", 1}, {"LEAP_1B28", 2}};

}  // namespace

// Copied in row order so that an index means the same here and in kCfgValues. A new value needs a
// row there, an element here and a higher count.
const AircraftCfgKey kAircraftCfgKeys[kAircraftCfgValueCount] = {
    kCfgValues[0].key, kCfgValues[1].key, kCfgValues[2].key, kCfgValues[3].key,  kCfgValues[4].key,
    kCfgValues[5].key, kCfgValues[6].key, kCfgValues[7].key, kCfgValues[8].key, kCfgValues[9].key,
    kCfgValues[10].key,
};

// An index outside the table is ignored; the value itself is not checked here.
void aircraft_config_store(int32_t index, double value) {
    if (index >= 0 && index < kAircraftCfgValueCount) *kCfgValues[index].out = value;
}

// Cuts the text to 254 characters and terminates it. The value must not be null.
void aircraft_atc_id_set(const char* value) { std::snprintf(g_atc_id, sizeof g_atc_id, "%s", value); }

// An unknown text keeps the current rating, which still goes through the checks below. g_variant
// must be set beforehand, as the second check reads it.
void engine_rating_apply(const char* engine_type) {
    for (const EngineType& e : kEngineTypes)
        if (std::strcmp(engine_type, e.text) == 0) g_engine_rating = e.rating;
    bool out_of_range = g_engine_rating < 0 || g_engine_rating > 2;
    bool long_variant_at_0 = (g_variant == 3 || g_variant == 4) && g_engine_rating == 0;
    // On variant 3, "LEAP_1B25" first sets 0 and ends here as 2.
    if (out_of_range || long_variant_at_0) g_engine_rating = 2;
}

// The value must not be null. "AB-CD" and "ABCD" both store "ABCD"; other shapes leave the stored
// code alone.
void apply_selcal(const char* value) {
    size_t n = std::strlen(value);
    if (n == 4) {
        std::memcpy(g_selcal, value, 4);
    } else if (n == 5 && value[2] == '-') {
        const char code[4] = {value[0], value[1], value[3], value[4]};
        std::memcpy(g_selcal, code, 4);
    }
    g_selcal[4] = 0;
}

// Read the limits through these functions where a divisor is needed, since the globals may hold
// zero or a negative number.
double elevator_trim_limit() { return positive_or(g_cfg_elevator_trim_limit, 15.0); }
double aileron_up_limit() { return positive_or(g_cfg_aileron_up_limit, 20.0); }
double aileron_down_limit() { return positive_or(g_cfg_aileron_down_limit, 20.0); }
double elevator_up_limit() { return positive_or(g_cfg_elevator_up_limit, 22.5); }
double elevator_down_limit() { return positive_or(g_cfg_elevator_down_limit, 19.5); }
double rudder_limit() { return positive_or(g_cfg_rudder_limit, 26.0); }

LOAD_VALUES(g_atc_id, g_cfg_aileron_down_limit, g_cfg_aileron_up_limit, g_cfg_elevator_down_limit,
            g_cfg_elevator_trim_limit, g_cfg_elevator_up_limit, g_cfg_min_throttle_limit, g_cfg_rudder_limit,
            g_engine_rating, g_fuel_flow_scalar, g_inlet_area, g_selcal, g_static_thrust, g_tsfc)
