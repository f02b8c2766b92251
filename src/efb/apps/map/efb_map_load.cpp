#include "efb/apps/map/efb_map.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "base/load_values.h"
#include "base/state_lock.h"
#include "base/geodesy.h"
#include "base/units.h"
#include "efb/efb_main.h"
#include "efb/efb_units.h"
#include "platform/win.h"

namespace {

constexpr double kFirstRangeShare = 0.9;
constexpr double kNoRunwayNm = 4.0;   // an airport without runways opens at 0.9 of this

struct MapLoadRequest {
    int32_t unit;
    char ident[6];
};

plat::Thread g_map_threads[kEfbUnitCount] = {};

bool valid_unit(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount; }

void join(plat::Thread& thread) {
    if (!thread) return;
    join_releasing_state_lock(thread);
    thread = nullptr;
}

// The lists are the units' own heap: they go back once the loaders have ended.
void release_maps() {
    for (plat::Thread& t : g_map_threads)
        if (t) plat::thread_join(t), t = nullptr;
    for (EfbUnit& u : g_efb_units) airport_map_free(&u.map_data);
}

}  // namespace

double efb_map_first_range(const AirportMap& map) {
    double shortest = kNoRunwayNm;
    for (const MapRunway* r = map.runway_list; r; r = r->next) shortest = std::min(shortest, r->length / kMetresPerNm);
    return std::clamp(kFirstRangeShare * shortest, kEfbMapRangeMin, kEfbMapRangeMax);
}

void efb_start_airport_map_load(int32_t unit, const char* ident, const char* name, const double* position) {
    if (!valid_unit(unit) || !ident || !ident[0]) return;
    EfbUnit& u = g_efb_units[unit];
    // Taken before the thread starts, so that a second request in the same frame finds the load running.
    uint8_t idle = 0;
    if (!u.map_loading.compare_exchange_strong(idle, 1)) return;
    join(g_map_threads[unit]);   // the last loader has published its map; only its end is left
    std::snprintf(u.map_airport_ident, sizeof u.map_airport_ident, "%.5s", ident);
    std::snprintf(u.map_airport_name, sizeof u.map_airport_name, "%.29s", name ? name : "");
    if (position) u.map_airport_centre = LatLon{position[0], position[1]};
    auto* request = new MapLoadRequest{unit, {}};
    std::snprintf(request->ident, sizeof request->ident, "%s", u.map_airport_ident);
    g_map_threads[unit] = plat::thread_start(efb_airport_map_load_thread, request);
    if (!g_map_threads[unit]) {
        delete request;
        u.map_loading.store(0);
    }
}

uint32_t efb_airport_map_load_thread(void* request) {
    std::unique_ptr<MapLoadRequest> r(static_cast<MapLoadRequest*>(request));
    if (!r || !valid_unit(r->unit)) return 0;
    // Read beside the drawing into a record of its own: the render thread and the update only ever see a
    // whole map, the old one or the new one.
    AirportMap fresh;
    airport_map_read(r->ident, &fresh, MapRunwayNodes::kAsDeclared);
    std::snprintf(fresh.ident, sizeof fresh.ident, "%s", r->ident);
    const double range = efb_map_first_range(fresh);
    EfbUnit& u = g_efb_units[r->unit];
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        std::swap(u.map_data, fresh);
        u.map_range = range;
    }
    airport_map_free(&fresh);   // the map it replaced
    u.map_loading.store(0, std::memory_order_release);
    return 0;
}

namespace {

constexpr int32_t kSearchRows = 4;

struct RouteAirport {
    const char* ident;
    const char* name;
    const LatLon* position;
};

RouteAirport origin() { return {g_efb_aircraft.origin, g_efb_aircraft.origin_name, &g_efb_aircraft.origin_position}; }
RouteAirport destination() {
    return {g_efb_aircraft.destination, g_efb_aircraft.destination_name, &g_efb_aircraft.destination_position};
}
bool usable(const RouteAirport& a) { return a.ident[0] && latlon_valid(a.position); }

void load(int32_t unit, const RouteAirport& a) {
    const double at[2] = {a.position->lat, a.position->lon};
    efb_start_airport_map_load(unit, a.ident, a.name, at);
}

// AIRPORT MAP from the MAIN MENU: the route's airport the aircraft is nearer to, else the search page.
void main_menu_map(EfbUnit& u) {
    const RouteAirport o = origin(), d = destination();
    const bool has_o = usable(o), has_d = usable(d);
    if (has_o && has_d) {
        const LatLon* at = &g_efb_aircraft.position;
        const bool nearer_d = latlon_valid(at) && gc_distance_nm(at, d.position) <= gc_distance_nm(at, o.position);
        load(u.unit_index, nearer_d ? d : o);
    } else if (has_o || has_d) {
        load(u.unit_index, has_o ? o : d);
    } else {
        u.search_text[0] = '\0';
        std::memset(u.search_results, 0, sizeof u.search_results);
        u.search_count = 0;
        u.page_id = kEfbPageMapSearch;
    }
}

}  // namespace

bool efb_map_click(int32_t unit, int32_t button) {
    if (!valid_unit(unit)) return false;
    EfbUnit& u = g_efb_units[unit];
    if (button == kEfbMapAirportMap) {
        // A map the pilot has been on opens as it was left: its airport, view and range stay.
        if (u.app_last_page[efb_page_application(kEfbPageMap)]) return false;
        u.map_rings_shown = 0;
        main_menu_map(u);
    } else if ((button == kEfbMapOrigin || button == kEfbMapDestination) && u.page_id == kEfbPageMap) {
        load(unit, button == kEfbMapOrigin ? origin() : destination());
    } else if (button >= kEfbMapFirstRow && button < kEfbMapFirstRow + kSearchRows && u.page_id == kEfbPageMapSearch) {
        const int32_t i = u.search_page * kSearchRows + button - kEfbMapFirstRow;
        if (i < 0 || i >= u.search_count || i >= kEfbSearchResults) return false;
        const EfbSearchResult& r = u.search_results[i];
        const double at[2] = {r.lat, r.lon};
        efb_start_airport_map_load(unit, r.ident, r.name, at);
    } else {
        return efb_map_view_button(u, button);
    }
    return true;
}

void efb_map_threads_join() {
    for (plat::Thread& t : g_map_threads) join(t);
}

LOAD_VALUES_RELEASE(release_maps)
LOAD_VALUES(g_map_threads)
