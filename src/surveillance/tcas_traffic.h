// TCAS traffic acquisition: once a second the simulator's traffic table is merged into the target list and
// handed to the threat evaluation; every frame the list is dropped while TCAS cannot run and the own track
// is predicted for the map.
#pragma once
#include <cstdint>

#include "surveillance/traffic_records.h"

// One slot of the simulator's airborne traffic table, as the IPC link gives it (little-endian).
struct IpcTrafficSlot {
    uint32_t id;        // 0 an empty slot
    float latitude, longitude;   // degrees
    float altitude;     // feet
    uint16_t heading;   // not used
    uint8_t unread_a[4];
    char callsign[15];  // NUL-terminated when the simulator fills it; not trusted to be
    uint8_t unread_b[3];
};
static_assert(sizeof(IpcTrafficSlot) == 40);
constexpr int32_t kIpcTrafficSlots = 96;
extern IpcTrafficSlot g_ipc_traffic_table[kIpcTrafficSlots];

// Own-ship rates smoothed on the one-second tick for the GPWS.
extern double g_height_closure_rate;   // ft/min, positive closing the ground
extern double g_headwind_rate;         // kt per second
extern double g_vertical_wind_fpm;     // ft/min

// The tick's work after the state lock is held: rates, table read, merge, evaluation.
void tcas_acquire();
// The merge of g_ipc_traffic_table into the list (steps after the read), then the evaluation or the reset.
void tcas_merge_table();
void tcas_free_traffic();
void predict_track_points();
// Whether acquisition may run: the IPC link, TCAS not failed, the first IRS navigating, own position valid.
bool tcas_can_run();
// The sensitivity level for own pressure altitude, feet.
int8_t tcas_sensitivity_level(double own_altitude_ft);
