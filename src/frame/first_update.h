// The first-update set-up: options, magnetic variation, the variant's aircraft.cfg, the livery, the start state.
#pragma once
#include <cstdint>

extern uint8_t g_state_loaded;     // the set-up has run in this load of the module
extern uint8_t g_sound_started;
extern double g_cfg_elevator_trim_limit;   // degrees; from aircraft.cfg
extern double g_cfg_min_throttle_limit;    // reverse limit, "min_throttle_limit" of [GeneralEngineData]

void first_update_setup();
// The configured elevator trim limit when it is a positive number, else the default 15.
double elevator_trim_limit();
