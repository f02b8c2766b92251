// The ND's heading references, the prefiltered lists of navaids, airports and fixes near the aircraft (so
// that no renderer scans the whole database), the ND mode mismatch and the needles' noise.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

#include "controls/mcp/efis_panel_records.h"
#include "navdb/nav_tables.h"

constexpr int kNdListCapacity = 2000;

struct NdFix {
    char ident[8];
    LatLon position;
};

// A nearby list: entries in table order within its radius, a rebuild request and a trim request.
template <typename Entry>
struct NdList {
    Entry entries[kNdListCapacity];
    int32_t count;
    std::atomic<uint8_t> rebuild;
    uint8_t trim;
};

extern double g_nd_heading[2];   // 0..360, 0 while the side's IRS gives none
extern NdMode g_nd_mode_prev[2];
extern NdList<NavaidRecord> g_nd_far_navaids;    // high and unrestricted VORs and DMEs
extern NdList<NavaidRecord> g_nd_near_navaids;   // low and terminal VORs, DMEs and NDBs
extern NdList<AirportRecord> g_nd_airports;      // the airports the ND may show
extern NdList<NdFix> g_nd_fixes;
extern LatLon g_nd_anchor_far, g_nd_anchor_near;
extern uint8_t g_nd_filter_seen;
extern int32_t g_nd_filter_distance_seen;
extern uint8_t g_nd_mode_mismatch[2];
extern double g_nav_needle_jitter[2];
extern double g_adf_needle_jitter[2];
extern uint8_t g_speed_deviation_latch[2];   // the airspeed 10 kt or more off the MCP speed, until within 5

// The mark that lets the ND show an airport: the last byte of its ident field. Any thread.
bool nd_airport_marked(const AirportRecord& a);
// The far and the near navaid lists, in that order, for the readers that search both.
std::array<const NdList<NavaidRecord>*, 2> nd_navaid_lists();

void nd_nearby_step();
// The airport filter job, synchronously (what its thread runs once per request).
void nd_airport_filter(uint8_t filter, int32_t distance_ft);
// Waits for a running filter job; before the navigation tables go away.
void nd_airport_filter_join();
extern int32_t g_nd_mode_mismatch_timer[2];   // 90 at an ND mode change, down to the mismatch alert
