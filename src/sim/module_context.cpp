/*
 * Holds the storage and starting values of the module-wide state that the rest of the module reads
 * directly and changes mostly through a set of small functions.
 */
#include "sim/module_context.h"
#include "base/load_values.h"

void* g_module = nullptr;
CockpitMode g_cockpit_mode = CockpitMode::kNotFixed;
// Stays at 1 when the cockpit is fixed with a variant below 0.
int32_t g_variant = 1;
int32_t g_frame_count = 0;
int32_t g_engine_run_counter[2];
uint8_t g_flight_flag;
int32_t g_update_count = 0;
uint8_t g_sim_stalled = 0;
uint8_t g_module_started = 0;
uint8_t g_started_airborne = 0;
uint8_t g_state_loaded = 0;
plat::Window g_sim_hwnd = nullptr;
char g_addon_dir[kPathSize];
char g_addon_root[kPathSize];
char g_navdata_root[kPathSize];
char16_t g_addon_dir_w[kPathSize];

LOAD_VALUES(g_addon_dir, g_addon_dir_w, g_addon_root, g_cockpit_mode, g_engine_run_counter, g_flight_flag,
            g_frame_count, g_module_started, g_navdata_root, g_sim_hwnd, g_sim_stalled, g_started_airborne,
            g_state_loaded, g_update_count, g_variant)
