// The simulator's other aircraft: each flies its great circle at its speed and vertical speed, and the
// IPC traffic table (96 slots of 40 bytes at 0xF080) shows them as the simulator's traffic list does.
#pragma once
#include <cstdint>
#include <string>

namespace host {

constexpr uint32_t kIpcTrafficOffset = 0xF080;
constexpr int32_t kTrafficSlots = 96;
constexpr uint32_t kTrafficSlotBytes = 40;

// Adds target `id` or moves it to the new values: feet, true degrees, knots, ft/min.
void traffic_set(int32_t id, const std::string& callsign, double lat, double lon, double alt_ft, double track_deg,
                 double kt, double vs_fpm);
void traffic_remove(int32_t id);
// Moves every target `seconds` along its path and writes the table: one slot per target by id, the rest empty.
void traffic_step(double seconds);
// The slot as the table carries it.
void traffic_slot(int32_t id, uint8_t (&slot)[kTrafficSlotBytes]);
void traffic_clear();

}  // namespace host
