// The EFB's copy of the aircraft, taken once a frame before the EFB's own step: the pages and the render thread
// read the copy, never the systems.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/state_lock.h"

#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/efis_panel_records.h"
#include "efb/efb.h"
#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/wind_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/nav_tables.h"
#include "sim/aircraft_config.h"
#include "sim/altimeter_mirror.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/panel_lighting.h"

namespace {

// Where an airport the table lacks is put: off the globe, so that the map's choice of centre finds it invalid.
constexpr double kNoPosition = -200.0;
constexpr int32_t kSecondRoute = 2;
constexpr int32_t kRte1Slot = 0, kRte2Slot = 2;   // the route records' slots of the two routes

template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    std::snprintf(to, N, "%s", from ? from : "");
}

// A new airport ident takes its position and name from the airport table's first record of it.
template <size_t I, size_t M>
void airport(const char* route_ident, char (&ident)[I], LatLon& position, char (&name)[M]) {
    if (!route_ident || !route_ident[0] || std::strncmp(route_ident, ident, I - 1) == 0) return;
    copy_text(ident, route_ident);
    position = {kNoPosition, kNoPosition};
    name[0] = '\0';
    for (int32_t i = 0; i < g_runway_count; ++i) {
        const RunwayRecord& r = g_runways[i];
        if (std::strncmp(r.airport_ident, ident, sizeof r.airport_ident) != 0) continue;
        position = r.threshold;
        copy_text(name, r.airport_name);
        return;
    }
}

double finite_or_none(double v) { return std::isfinite(v) ? v : kEfbNoValue; }

// The route's runway designators; a route that gives none leaves the last. The landing side takes only what an
// arrival chose at the destination: the departure runway belongs to another airport.
void runways(int32_t slot, EfbAircraft& a) {
    if (g_dep_runway[slot][0]) copy_text(a.origin_runway, g_dep_runway[slot]);
    const RouteRunwayData& d = g_dest_runway_data[slot];
    const bool chosen = d.kind == kRunwayByDestApproach || d.kind == kRunwayByDestRunway;
    if (chosen && g_dest_idents[slot][0] && d.runway.designator[0])
        std::snprintf(a.destination_runway, sizeof a.destination_runway, "%.*s",
                      static_cast<int>(sizeof d.runway.designator), d.runway.designator);
}

// A side that keeps its own setting (a preselect under STD) shows that, else the simulator's for the side.
double altimeter(int32_t side) {
    if (g_efis_baro_std[side] && g_efis_baro_preselect_on[side]) return finite_or_none(g_efis_baro_preselect[side]);
    return finite_or_none(g_altimeter_inhg[side + 1]);
}

// The wind as the pages draw it: from where it blows, relative to the nose.
double relative_wind(double direction, double heading) {
    double d = direction - heading;
    if (d < 0) d += 360.0;
    else if (d >= 360.0) d -= 360.0;
    return finite_or_none(d);
}

// The query thread publishes the forecast under the state lock.
void destination_forecast(EfbAircraft& a) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const int32_t route = g_active_route - 1;
    const DestinationWeather* w = route == 0 || route == 1 ? &g_dest_weather[route] : nullptr;
    if (!w || !w->valid) {
        a.dest_wind_direction = a.dest_wind_speed = a.dest_oat = a.dest_qnh = kEfbNoValue;
        return;
    }
    a.dest_wind_direction = finite_or_none(w->wind_dir);
    a.dest_wind_speed = finite_or_none(w->wind_speed);
    a.dest_oat = finite_or_none(w->temperature);
    a.dest_qnh = finite_or_none(w->pressure);
}

}  // namespace

void efb_sync_with_aircraft() {
    EfbAircraft& a = g_efb_aircraft;
    a.variant = g_variant;
    a.engine_rating = g_engine_rating;
    a.unit_option = g_options.UNIT;
    g_efb_cockpit_mode = g_view_mode;
    const int32_t slot = g_active_route == kSecondRoute ? kRte2Slot : kRte1Slot;
    airport(g_origin_idents[slot], a.origin, a.origin_position, a.origin_name);
    airport(g_dest_idents[slot], a.destination, a.destination_position, a.destination_name);
    for (int32_t side = 0; side < kEfbUnitCount; ++side) a.on_ground[side] = g_on_ground[side];
    a.irs_heading = g_irs_heading;
    a.position = g_position;
    a.heading_magnetic = g_heading_is_magnetic;
    runways(slot, a);
    g_efb_panel_lighting = static_cast<uint8_t>(g_gauge_lighting_mode);
    a.wind_direction = relative_wind(tok(kTokWindDirection), g_tok_heading.value.n);
    a.wind_speed = finite_or_none(tok(kTokWindSpeed));
    a.oat = finite_or_none(g_tok_oat.value.n);
    for (int32_t side = 0; side < kEfbUnitCount; ++side) a.altimeter[side] = altimeter(side);
    a.runway_condition = g_rw_cond;
    destination_forecast(a);
    a.gross_weight = g_gross_weight;
    a.cg = g_takeoff_cg;
    a.takeoff_derate = g_to_n1_select;
    a.takeoff_flaps = TO_FLAP;
    a.vref_additive = g_wind_corr;
    copy_text(a.tail_id, g_sim_atc_id);
    for (uint8_t& p : a.power) p = 1;
    efb_frame_update();
}
