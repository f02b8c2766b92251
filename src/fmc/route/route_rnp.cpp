/*
 * Derives the crossover altitude, landing altitude and required navigation performance from the
 * active route and the aircraft's state. The active route is numbered 1 or 2 here, so the helpers
 * subtract one for route-indexed tables and use slot 0 or 2 for the runway lists. A chosen
 * approach or visual approach at the origin takes precedence over the destination for both the
 * landing altitude and the runway that RNP is measured to. rnp_update must be called repeatedly,
 * as it also runs the alert countdown, while a crew entry holds g_rnp until it is deleted.
 */
#include "fmc/route/route_derived.h"
#include "base/load_values.h"

#include <cmath>
#include <initializer_list>

#include "base/units.h"
#include "cdu/keys/nav_options.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route.h"
#include "fmc/route/route_list.h"
#include "perf/airspeed.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nd_nearby.h"

double g_rnp;
uint8_t g_rnp_manual;
int32_t g_rnp_alert_delay = 10;
int32_t g_rnp_alert_timer = 10;
int32_t g_landing_altitude = -10000;
int32_t g_climb_crossover_alt = 26000, g_descent_crossover_alt = 26000;

namespace {

constexpr int32_t kNoLandingAltitude = -10000;
// A route's procedure kinds in g_selected_procedures (ten per route), all named though not all asked for.
constexpr int32_t kProcedureKindsPerRoute = 10;
[[maybe_unused]] constexpr int32_t kOriginStar = 2, kOriginAppr = 4, kDestStar = 6, kDestAppr = 8;

// Route 2 with kind 8 reads entry 10 + 8 = 18.
bool chosen(int32_t route, int32_t kind) {
    return g_selected_procedures[(route - 1) * kProcedureKindsPerRoute + kind][0] != nullptr;
}
bool vfr_at(int32_t route, int end) { return g_vfr_runway_index[route - 1][end][0] >= 0; }
int32_t slot_of(int32_t route) { return route == 2 ? 2 : 0; }

// The nearest station is sought in the navigation displays' navaid lists, which the ND step keeps around the
// aircraft, not in the whole database.
double nearest_station_nm() {
    // 10000 NM stands for no station found or no valid aircraft position, which rnp_update then
    // treats as far from any station.
    double d = 10000.0;
    if (!latlon_valid(&g_position)) return d;
    for (const NdList<NavaidRecord>* list : nd_navaid_lists())
        for (int32_t i = 0; i < list->count && i < kNdListCapacity; ++i)
            if (latlon_valid(&list->entries[i].position))
                d = std::fmin(d, gc_distance_nm(&g_position, &list->entries[i].position));
    return d;
}

}  // namespace

// Finds by bisection the altitude where the scheduled CAS matches the scheduled Mach. At 22500
// feet, a scheduled Mach still above the converted CAS moves the search up to 33750, otherwise
// down to 11250. Ten halvings of 45000 leave a band of about 44 feet, whose middle is returned.
// Without a weight, cost index or cruise altitude it returns 26000.
double crossover_altitude_search(int32_t mode) {
    double mach = mode == 0 ? g_econ_climb[0] : g_econ_descent[0];
    double cas = mode == 0 ? g_econ_speed[0] : g_econ_speed_ref[0];
    if (!(g_gross_weight > 0) || g_cost_index < 0 || g_cruise_alt <= 0) return 26000.0;
    double low = 0.0, high = 45000.0, probe = 22500.0;
    for (int i = 0; i < 10; ++i) {
        double m = airspeed_cas_to_tas(cas, probe, 0.0, 0, 0.0, 0, 1, g_gross_weight_kg / kKgPerPound);
        if (mach > m)
            low = probe;
        else
            high = probe;
        probe = (low + high) / 2.0;
    }
    return probe;
}

// Rounds to the nearest 50 feet, with an exact half going toward zero: 1325 gives 1300 and 1326
// gives 1350. The remainder keeps the sign of the elevation, so -130 has remainder -30 and base
// -100, and becomes -150.
int32_t landing_altitude_rounded(int32_t e) {
    int32_t remainder = e % 50;
    int32_t base = e - remainder;
    if (remainder > 25) return base + 50;
    if (remainder < -25) return base - 50;
    return base;
}

void landing_altitude_for_pressurisation() {
    if (!g_options.AutoFlightLandingAltitude) return;
    int32_t route = g_active_route;
    int32_t e = kNoLandingAltitude;
    if (route_number_valid(route)) {
        int32_t slot = slot_of(route);
        // An approach at the origin means a return there, so it is tested before the destination,
        // for which the airport ident alone is enough.
        if (chosen(route, kOriginAppr) || vfr_at(route, 0))
            e = g_origin_runways[slot][0].elevation_ft;
        else if (chosen(route, kDestAppr) || vfr_at(route, 1) || g_dest_idents[slot][0])
            e = g_dest_runways[slot][0].elevation_ft;
    }
    // An emptied runway entry holds -1000: no elevation to land at.
    if (e <= -1000) e = kNoLandingAltitude;
    g_landing_altitude = e == kNoLandingAltitude ? e : landing_altitude_rounded(e);
}

int32_t rnp_update() {
    int32_t route = g_active_route;
    if (!route_number_valid(route)) return g_rnp_alert_timer;
    int32_t slot = slot_of(route);
    bool origin = chosen(route, kOriginStar) || chosen(route, kOriginAppr) || vfr_at(route, 0);
    LatLon runway = origin ? g_origin_runways[slot][0].threshold : g_dest_runways[slot][0].threshold;
    double d = nearest_station_nm();
    double radio = g_tok_radio_altitude.value.n, altitude = g_tok_altitude.value.n;
    double rnp = 2.0;
    int32_t delay = 30;
    bool near = false;
    if (latlon_valid(&g_position) && latlon_valid(&runway)) {
        double to_runway = gc_distance_nm(&g_position, &runway);
        // The tighter ring comes first. At 8 NM and 4000 feet radio altitude this test fails on
        // height, but the next one accepts it with 0.5.
        if (to_runway <= 10.0 && radio < 3000.0)
            rnp = 0.3, delay = 10, near = true;
        else if (to_runway <= 20.0 && radio < 5000.0)
            rnp = 0.5, delay = 10, near = true;
    }
    if (!near) {
        const FlightPlanLeg* first = g_route_heads[route - 1];
        bool oceanic = false;
        // In cruise with an en-route leg or none ahead, the altitude test is skipped. The result
        // stays at 2.0 with a delay of 30 unless the station test below raises it to 12.0 and 60.
        if ((!first || first->waypoint_type == WaypointType::kEnRoute) && g_flight_phase == FlightPhase::Cruise)
            oceanic = true;
        else if (altitude < 15000.0)
            rnp = 1.0, delay = 10;
        else if (g_flight_phase == FlightPhase::Cruise)
            oceanic = true;
        if (oceanic && tok(kTokGroundAltitude) < 10.0 && d > 150.0) rnp = 12.0, delay = 60;
    }
    // The delay follows the computed case even when the crew's RNP is kept.
    g_rnp_alert_delay = delay;
    if (!g_rnp_manual) g_rnp = rnp;
    if (g_anp > g_rnp) {
        // One step per call while the actual performance is worse than required: from 10, the
        // eleventh call reaches -1, where it stops. A single call back within limits restores the
        // full delay.
        if (g_rnp_alert_timer >= 0) --g_rnp_alert_timer;
    } else {
        g_rnp_alert_timer = delay;
    }
    return g_rnp_alert_timer;
}

LOAD_VALUES(g_climb_crossover_alt, g_descent_crossover_alt, g_landing_altitude, g_rnp, g_rnp_alert_delay,
            g_rnp_alert_timer, g_rnp_manual)

void fmc_enter_rnp(double nm) {
    // The manual flag stops rnp_update from overwriting the entry.
    g_rnp = nm;
    g_rnp_manual = 1;
}

void fmc_delete_rnp() {
    // The default holds only until the next rnp_update with a valid route computes the value for
    // the situation.
    g_rnp = kDefaultRnp;
    g_rnp_manual = 0;
}
