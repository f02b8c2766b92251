#include "sim/module_context.h"

void* g_module = nullptr;
int32_t g_cockpit_mode = 0;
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
