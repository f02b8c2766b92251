// What the whole module knows of its setting: the variant and cockpit it flies, the frame count, the simulator
// window and the folders it works in.
#pragma once
#include <cstdint>

#include "platform/win.h"

extern void* g_module;
// Fixed by the first gauge instance the module accepts, once per process.
enum class CockpitMode : int32_t { kNotFixed = 0, kPanel2D = 1, kVirtualCockpit = 2 };
extern CockpitMode g_cockpit_mode;
extern int32_t g_variant;        // 0 737-7, 1 737-8, 2 737-8200, 3 737-9, 4 737-10

extern int32_t g_frame_count;    // counted frames; advances only on a new tick, not paused, stalled or slewing
extern int32_t g_update_count;   // active updates, counted up to 100
extern uint8_t g_sim_stalled;    // the simulator's tick stood still over the last two samples
// Counted frames each engine has run on the ground without a stop (0 while stopped and in the air), so that
// "just started" or "just touched down" and "running for a while" can be told apart.
extern int32_t g_engine_run_counter[2];
extern uint8_t g_flight_flag;    // airborne with both engines running, until the end-of-flight reset

extern uint8_t g_module_started;
extern uint8_t g_started_airborne;
extern uint8_t g_state_loaded;   // the first-update set-up has run in this load of the module

constexpr int kPathSize = 1024;

extern plat::Window g_sim_hwnd;
extern char g_addon_dir[kPathSize];      // ...\Prepar3D v5 Add-ons\Jexa737VIZ\Jexa\737VIZ
extern char g_addon_root[kPathSize];     // ...\Prepar3D v5 Add-ons\Jexa737VIZ
extern char g_navdata_root[kPathSize];   // ...\Prepar3D v5 Add-ons\JexaData
extern char16_t g_addon_dir_w[kPathSize];

// The folders as text to form paths from.
inline const char* addon_dir() { return g_addon_dir; }
inline const char* addon_root() { return g_addon_root; }
inline const char* navdata_root() { return g_navdata_root; }
// The simulator's window as known so far (null before it is found).
inline plat::Window sim_window_handle() { return g_sim_hwnd; }
