/*
 * Holds simulator connection, view, radio, navigation and animation state as plain globals shared
 * across units. Only the fuel tank levels have accessors here, one relative and one absolute, both
 * working on the same array.
 */
#include "sim/sim_state.h"
#include "base/load_values.h"

plat::sc::Connection g_simconnect = nullptr;
uint8_t g_simconnect_open = 0;
int32_t g_simconnect_version = 0;
int16_t g_sim_paused = 0;
int16_t g_sound_enabled = 1;
int16_t g_slew_active = 0;
ViewMode g_view_mode = ViewMode::kNone;
ViewMode g_view_mode_prev = ViewMode::kNone;
uint8_t g_view_changed = 0;
int32_t g_time_of_day = 0;
uint8_t g_title_known = 0;
// Arrays without an initializer have static storage and start zeroed, so both strings begin empty.
char g_sim_title[256];
char g_sim_atc_id[32];
double g_fuel_tank_levels[3];
SimConnectAircraftData g_simconnect_data;
double g_rot_rate_x = 0.0, g_rot_rate_y = 0.0, g_rot_rate_z = 0.0;
double g_vor_latlon[2][2];
double g_gs_latlon[2][2];
double g_loc_course[2];
double g_gs_altitude_ft[2];
double g_gs_angle[2];
double g_gs_deviation[2];
double g_com_active_mhz[2];
double g_com_standby_mhz[2];
// Both ids start at -1, which keeps an unset id distinct from 0.
int32_t g_anim_engine_rpm_id[2] = {-1, -1};
int32_t g_anim_engine_n1_id[2] = {-1, -1};
int32_t g_vc_gear_pitch_id = -1;
double g_anim_engine_rpm[2];
double g_anim_engine_n1[2];
uint8_t g_ipc_open = 0;
uint8_t g_ipc_exchange_enabled = 0;
uint8_t g_ipc_traffic_enabled = 0;

// Returns the new level: 50.0 changed by -8.0 stores and returns 42.0. The index must be 0 to 2,
// and the result is not clamped.
double fuel_tank_level_add(int tank, double change) { return g_fuel_tank_levels[tank] += change; }
// An index outside 0 to 2 is ignored, so tank 3 changes nothing.
void fuel_tank_level_set(int tank, double level) {
    if (tank >= 0 && tank < 3) g_fuel_tank_levels[tank] = level;
}

LOAD_VALUES(g_anim_engine_n1, g_anim_engine_n1_id, g_anim_engine_rpm, g_anim_engine_rpm_id, g_com_active_mhz,
            g_com_standby_mhz, g_fuel_tank_levels, g_gs_altitude_ft, g_gs_angle, g_gs_deviation, g_gs_latlon,
            g_ipc_exchange_enabled, g_ipc_open, g_ipc_traffic_enabled, g_loc_course, g_rot_rate_x, g_rot_rate_y,
            g_rot_rate_z, g_sim_atc_id, g_sim_paused, g_sim_title, g_simconnect, g_simconnect_data,
            g_simconnect_open, g_simconnect_version, g_slew_active, g_sound_enabled, g_time_of_day, g_title_known,
            g_vc_gear_pitch_id, g_view_changed, g_view_mode, g_view_mode_prev, g_vor_latlon)
