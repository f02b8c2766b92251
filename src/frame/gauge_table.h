// The exported gauge table and the System gauge's entry points.
#pragma once
#include "platform/win.h"
#include "sim/gauge_api.h"

extern "C" {
extern plat::ModuleLinkage Linkage;
}

extern uint8_t g_map_count_started;   // the airport map count runs once per load of the library
extern plat::Thread g_map_count_thread;   // joined at shutdown

void dll_main(void* instance, uint32_t reason, void* reserved);
void module_init();
void module_deinit();
void system_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
