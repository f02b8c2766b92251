/*
 * Finds the airport closest to the aircraft by scanning the airport records, then takes the first
 * runway record with the same ident as the reference. The update decides whether to search, and
 * measures the distance last so that it fits the threshold just chosen. An inop GPWS or an invalid
 * aircraft position puts the reference back to its empty values.
 */
#include "surveillance/nearest_airport.h"
#include "base/load_values.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "navdb/nav_tables.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "surveillance/gpws_records.h"

char g_gpws_ref_airport[6];
int32_t g_nearest_runway_elevation = -10000;
LatLon g_gpws_ref_position = kUnsetPosition;
double g_gpws_ref_distance = 15.0;
LatLon g_gpws_ref_searched_at = kUnsetPosition;

namespace {

void clear_reference() {
    g_gpws_ref_airport[0] = 0;
    g_nearest_runway_elevation = -10000;
    g_gpws_ref_position = kUnsetPosition;
    g_gpws_ref_distance = 15.0;
}

void search(const LatLon& at) {
    const AirportRecord* best = nullptr;
    double best_nm = 10000.0;
    int32_t n = g_airport_count + g_supp_airport_count;
    // The count is capped at the table's capacity, so the scan stays inside g_airports even if the
    // two counts add up to more.
    if (n > kAirportCapacity) n = kAirportCapacity;
    for (int32_t i = 0; i < n; ++i) {
        const AirportRecord& a = g_airports[i];
        if (!a.ident[0] || !latlon_valid(&a.position)) continue;
        double d = gc_distance_nm(&at, &a.position);
        if (d < best_nm) {
            best_nm = d;
            best = &a;
        }
    }
    if (!best) {
        clear_reference();
        return;
    }
    char ident[6];
    std::snprintf(ident, sizeof ident, "%.5s", best->ident);
    std::memcpy(g_gpws_ref_airport, ident, sizeof ident);
    int32_t runways = g_runway_count < kRunwayCapacity ? g_runway_count : kRunwayCapacity;
    for (int32_t i = 0; i < runways; ++i) {
        const RunwayRecord& r = g_runways[i];
        if (std::strncmp(r.airport_ident, ident, sizeof r.airport_ident) != 0) continue;
        g_nearest_runway_elevation = r.elevation_ft;
        g_gpws_ref_position = r.threshold;
        return;
    }
    g_nearest_runway_elevation = -10000;   // searched again next update
}

}  // namespace

void gpws_reference_update() {
    const LatLon at = g_sim_position;
    if (g_gpws_inop || !latlon_valid(&at)) {
        clear_reference();
        g_gpws_ref_searched_at = at;
        return;
    }
    // The comparison is with the last update's position, so it catches a jump between two updates.
    // Crossing the 180 degree meridian also counts: 179.9 to -179.9 differs by 359.8, which costs
    // one extra search.
    bool moved = !latlon_valid(&g_gpws_ref_searched_at) || std::fabs(at.lat - g_gpws_ref_searched_at.lat) > 0.5 ||
                 std::fabs(at.lon - g_gpws_ref_searched_at.lon) > 0.5;
    const int64_t tick = saturate_to_i64(g_tok_tick18.value.n);
    if (tick % 100 == 0 || g_nearest_runway_elevation == -10000 || moved) search(at);
    g_gpws_ref_searched_at = at;
    g_gpws_ref_distance = latlon_valid(&g_gpws_ref_position) ? gc_distance_nm(&at, &g_gpws_ref_position) : 15.0;
}

LOAD_VALUES(g_gpws_ref_airport, g_nearest_runway_elevation, g_gpws_ref_position, g_gpws_ref_distance,
            g_gpws_ref_searched_at)
