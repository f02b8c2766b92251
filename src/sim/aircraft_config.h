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

