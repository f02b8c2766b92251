// The alerts step's own steps, in the order alerts_update runs them (surveillance.h declares alerts_update).
#pragma once
#include <cstdint>

void aural_power_and_lights_out_step();
void release_timers_step();
void lights_test_latch_step();
void fire_warning_lights_step();
void master_caution_lights_step();
// Every system group's entries from the systems' fault conditions, the fire group's from the fire flags.
void alert_entries_step();
void takeoff_config_step();
void gear_horn_step();
void cabin_altitude_step();
void unpowered_aural_step();
void radio_altitude_gates_step();
void aural_warning_test_step();
void test_lights_step();

// A lit light's level: 2 when forced (lights test, recall), else 2 at BRT and 1 at DIM.
uint8_t alert_light_level(bool forced);
