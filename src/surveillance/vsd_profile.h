// The vertical situation display's terrain profile: 50 elevations along the heading from the aircraft,
// sampled per side on a thread of its own whenever the aircraft, the heading or the ND's range has moved on.
#pragma once
#include <atomic>
#include <cstdint>

#include "base/geodesy.h"
#include "surveillance/map_picture_records.h"

constexpr int kVsdProfilePoints = 50;
constexpr int32_t kVsdLayoutFull = 4, kVsdLayoutHalf = 5;

// One side's profile as its last sampling finished it: feet, point i lying i / 50 of the length ahead.
struct VsdProfile {
    double elevation[kVsdProfilePoints];
    uint32_t samplings;   // profiles finished since load; 0: none yet, the elevations are 0
};

// The threads' requests (display unit 0 or 2, the EFIS panel, kind 1), rebuilt while no profile thread runs.
extern TerrainSampleRequest g_vsd_requests[2];
// Set before a side's thread starts, cleared when its profile is published.
extern std::atomic<uint8_t> g_vsd_running[2];
// What the side's last sampling was started with; the thread reads them, and they change only between threads.
extern int32_t g_vsd_layout[2];   // kVsdLayoutFull or kVsdLayoutHalf; 0 before the first
extern LatLon g_vsd_origin[2];
extern int32_t g_vsd_range_index[2];
extern uint8_t g_vsd_centred[2];
extern double g_vsd_heading[2];   // magnetic, degrees

// The profile restart at the end of the terrain step (terrain available, frame 26 on): per side with the VSD on
// in MAP and no thread running, a new sampling at frames 50 and 80 and whenever the layout, the range or the
// centring changed, the heading turned more than a degree or the aircraft moved 1/50 of the range (2/50 full
// width). `panels` are the sides' EFIS control panels by the CONTROL PANEL switch.
void vsd_profile_restart(const uint8_t panels[2]);
uint32_t vsd_profile_thread(void* request);
// The side's last whole profile (sides above 1 read side 1): a copy taken under the profile's lock.
VsdProfile vsd_profile_take(int32_t side);
// Joins both sides' threads: at disconnect and before the tile handles close.
void vsd_profiles_join();

// The side's ND range in NM by its selector (held to 0..10), the half table while centred.
double vsd_nd_range_nm(int32_t range_index, bool centred);
