// Module start-up: the simulator window, the folder paths, hooks, shared memory, links and data loads.
#pragma once
#include <cstdint>

#include "platform/win.h"

constexpr int kPathSize = 1024;

extern plat::Window g_sim_hwnd;
extern char g_addon_dir[kPathSize];      // ...\Prepar3D v5 Add-ons\Jexa737VIZ\Jexa\737VIZ
extern char g_addon_root[kPathSize];     // ...\Prepar3D v5 Add-ons\Jexa737VIZ
extern char g_navdata_root[kPathSize];   // ...\Prepar3D v5 Add-ons\JexaData
extern char16_t g_addon_dir_w[kPathSize];

// The navigation database idents shown by the CDU's ident page (at most 24 characters each).
extern char g_cdu_database_ident[25];
extern char g_cdu_op_program[25];
extern char g_cdu_co_data[25];
extern char g_cdu_supp_data[25];

extern uint8_t g_module_started;
extern uint8_t g_started_airborne;

void module_startup();
