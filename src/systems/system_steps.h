// The aircraft systems' per-frame steps (besides electrical power and the failure scheduler), in chain order.
#pragma once
#include <cstdint>

void update_air_conditioning();
// The engine's bleed pressure in psi at its N1 and the altitude; 0 for an engine other than 0 or 1.
double engine_bleed_pressure(int engine, double n1, double altitude_ft);
// The pressurisation panel's flight and landing altitude windows, at the end of the air-conditioning step.
void format_altitude_windows();
void update_pressurisation();
void update_equipment_cooling();
void update_fuel_system();
void update_fuel_tanks();
void update_engine_start();
void update_engine_thrust();
void update_engine_state();
void update_apu();
void update_hydraulics();
void update_gear_and_brake_temps();
void update_autobrake();
void update_parking_brake();
void update_flight_controls();
void update_flaps();
void update_speedbrake();
void update_rudder_trim_indicator();
void update_ice_rain();
void update_passenger_signs();
void update_lights();
uint8_t update_doors();   // the last door lamp value
void update_fire_protection();
void update_nav_radios();
void update_irs();
void update_adf_panel_display();
void update_nav_freq_types();
void update_transponder_tcas();
void update_oxygen();
void update_nd_nearby_airports();
void update_engine_indication_timers();
void update_fire_panel();

// Seeds an engine's start sequence once, after the 15th counted frame: running engines count as started.
void engine_start_seed(int engine, bool running);
void flight_controls_reset_working_values();

void doors_reset();
