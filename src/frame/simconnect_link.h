// The SimConnect link: connection, data definitions, system events and what arrives through them.
#pragma once
#include <cstdint>

#include "platform/simconnect.h"

extern plat::sc::Connection g_simconnect;
extern uint8_t g_simconnect_open;
extern int32_t g_simconnect_version;   // major version from the open reply; the module runs only at 5

extern int16_t g_sim_paused;
extern int16_t g_sound_enabled;
extern int16_t g_slew_active;
extern int32_t g_view_mode;            // 2 is the virtual cockpit
extern int32_t g_view_mode_prev;
extern uint8_t g_view_changed;
extern int32_t g_time_of_day;
extern uint8_t g_title_known;
extern char g_sim_title[256];
extern double g_fuel_tank_levels[3];   // centre, left main, right main; fraction of capacity
extern double g_com_active_mhz[2];
extern double g_com_standby_mhz[2];

// Opens the link with its definitions and events (start-up).
void simconnect_open_link();
void simconnect_dispatch(const plat::sc::Recv* message, uint32_t size, void* context);
// Writes one f64 into the user aircraft through a data definition.
void simconnect_set_data(uint32_t define_id, double value);
