#include "navdb/nav_tables.h"
#include "base/load_values.h"

#include <atomic>

AirwayRecord g_airways[kAirwayCapacity];
FixRecord g_fixes[kFixCapacity];
RunwayRecord g_runways[kRunwayCapacity];
AirportRecord g_airports[kAirportCapacity];
NavaidRecord g_navaids[kNavaidCapacity];
GlsRecord g_gls_approaches[kGlsCapacity];
ObstacleRecord g_obstacles[kObstacleCapacity];

// Each table's counts on a cache line of their own: the tables load on threads of their own, and a count
// sharing its line with another table's would pass the line between the cores at every record.
alignas(64) int32_t g_airway_count, g_supp_airway_count;
alignas(64) int32_t g_fix_count, g_supp_fix_count;
alignas(64) int32_t g_runway_count;
alignas(64) int32_t g_airport_count, g_supp_airport_count;
alignas(64) int32_t g_navaid_count, g_supp_navaid_count;
alignas(64) int32_t g_gls_count, g_supp_gls_count;
alignas(64) int32_t g_obstacle_count;

namespace {

uint8_t& mark_of(AirportRecord& a) { return reinterpret_cast<uint8_t&>(a.ident[sizeof a.ident - 1]); }

}  // namespace

void airport_mark_set(int32_t index, uint8_t mark) {
    std::atomic_ref<uint8_t>(mark_of(g_airports[index])).store(mark, std::memory_order_relaxed);
}

bool airport_marked(const AirportRecord& airport) {
    return std::atomic_ref<uint8_t>(mark_of(const_cast<AirportRecord&>(airport))).load(std::memory_order_relaxed) != 0;
}

void gls_approach_refine(int32_t index, const GlsRecord& refined) { g_gls_approaches[index] = refined; }

LOAD_VALUES(g_airport_count, g_airports, g_airway_count, g_airways, g_fix_count, g_fixes, g_gls_approaches,
            g_gls_count, g_navaid_count, g_navaids, g_obstacle_count, g_obstacles, g_runway_count, g_runways,
            g_supp_airport_count, g_supp_airway_count, g_supp_fix_count, g_supp_gls_count, g_supp_navaid_count)
