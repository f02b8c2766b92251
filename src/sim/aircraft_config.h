// The aircraft's configuration as the first-update set-up reads it from the variant's aircraft.cfg and livery.
#pragma once
#include <cstdint>

extern double g_cfg_elevator_trim_limit;   // degrees; from aircraft.cfg
extern double g_cfg_min_throttle_limit;    // reverse limit, "min_throttle_limit" of [GeneralEngineData]
extern double g_cfg_aileron_up_limit;
extern double g_cfg_aileron_down_limit;
extern double g_cfg_elevator_up_limit;
extern double g_cfg_elevator_down_limit;
extern double g_cfg_rudder_limit;
extern double g_static_thrust;
extern double g_inlet_area;
extern double g_fuel_flow_scalar;
extern double g_tsfc;

// From the livery section that matches the simulator's title.
extern char g_atc_id[255];
extern int32_t g_engine_rating;    // 0 LEAP-1B25, 1 LEAP-1B27, 2 LEAP-1B28
extern char g_selcal[5];

// The configured elevator trim limit when it is a positive number, else the default 15.
double elevator_trim_limit();
// The other surface limits likewise: the configured value when positive, else its default.
double aileron_up_limit();
double aileron_down_limit();
double elevator_up_limit();
double elevator_down_limit();
double rudder_limit();


// The aircraft.cfg values, in the order the set-up reads them: section, key and the text a missing key reads as.
struct AircraftCfgKey {
    const char* section;
    const char* key;
    const char* fallback;
};
constexpr int kAircraftCfgValueCount = 11;
extern const AircraftCfgKey kAircraftCfgKeys[kAircraftCfgValueCount];
// The value read for the key of that index in kAircraftCfgKeys.
void aircraft_config_store(int32_t index, double value);

// The livery's entries.
void aircraft_atc_id_set(const char* value);
// A known engine type sets its rating; a rating left outside 0..2, or LEAP-1B25 on the 737-9 or 737-10, becomes
// LEAP-1B28.
void engine_rating_apply(const char* engine_type);
// "MSBD" stays unless the value has four characters, or five with a hyphen in the middle.
void apply_selcal(const char* value);
