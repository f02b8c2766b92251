// The exported records and the module's view of the gauge API table.
#pragma once
#include "platform/gauge.h"

extern "C" {
extern plat::ModuleLinkage Linkage;
extern plat::ImportTableRecord ImportTable;
}

// The simulator's gauge API table, read from the import table where the simulator stored it (null until then).
// The entry is packed to four bytes, so the pointer is read through the record, never by reference.
struct PanelsTable {
    operator plat::GaugeApi*() const { return ImportTable.entries[0].table; }
    plat::GaugeApi* operator->() const { return ImportTable.entries[0].table; }
};
inline constexpr PanelsTable g_panels{};

extern void* g_module;

void dll_main(void* instance, uint32_t reason, void* reserved);
void module_init();
void module_deinit();
void system_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);

// Sends a simulator key event through the gauge API (nothing when the simulator has given no table).
void trigger_key_event(uint32_t event_id, uint32_t value);

extern int32_t g_cockpit_mode;   // 0 not fixed, 1 two-dimensional panel, 2 virtual cockpit
extern int32_t g_variant;        // 0 737-7, 1 737-8, 2 737-8200, 3 737-9, 4 737-10
extern uint8_t g_map_count_started;
