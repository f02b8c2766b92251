// The simulator's gauge API as the module reaches it: the table the simulator stores into the exported import
// record, and the key events sent through it.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

extern "C" {
extern plat::ImportTableRecord ImportTable;
}

// The simulator's gauge API table, read from the import table where the simulator stored it (null until then).
// The entry is packed to four bytes, so the pointer is read through the record, never by reference.
struct PanelsTable {
    operator plat::GaugeApi*() const { return ImportTable.entries[0].table; }
    plat::GaugeApi* operator->() const { return ImportTable.entries[0].table; }
};
inline constexpr PanelsTable g_panels{};

// Sends a simulator key event through the gauge API (nothing when the simulator has given no table). The API
// belongs to the simulator's thread: an event from another thread (a state load's) waits for its next update.
void trigger_key_event(uint32_t event_id, uint32_t value);
// On the simulator's thread, first in the module's update: sends what other threads asked for since the last.
void key_events_send_deferred();
