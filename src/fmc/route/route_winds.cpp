/*
 * Puts winds typed by the crew into the route and edits the three-slot descent forecast list. A
 * leg wind goes from the scratchpad through parse_wind into the leg's first weather entry, and a
 * new wind is then carried on by route_propagate_cruise_wind. Both forecast functions get their
 * list from current_forecasts, so an insertion and a removal under the same pending state act on
 * the same copy.
 */
#include "fmc/route/route_winds.h"

#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"

namespace {

constexpr int kRteDataLinesPerPage = 5;
constexpr int32_t kEmptyAltitude = -1000;

// "ddd/s", "ddd/ss" or "ddd/sss", the direction at most 360.
bool parse_wind(const char* entry, int32_t* dir, int32_t* speed) {
    char first[kScratchpadSize], second[kScratchpadSize];
    if (std::strlen(entry) >= kScratchpadSize) return false;
    split_slash_entry(entry, first, second, 1);
    size_t ls = std::strlen(second);
    if (std::strlen(first) != 3 || !entry_all_digits(first, 3) || ls < 1 || ls > 3 || !entry_all_digits(second, ls))
        return false;
    *dir = entry_digits_value(first, 3);
    *speed = entry_digits_value(second, ls);
    return *dir <= 360;
}

DesForecast* current_forecasts() { return g_mod_group4_pending ? g_des_forecasts_mod : g_des_forecasts; }

// Leaves altitude_modified alone, so that mark stays with the slot when winds shift between slots.
void set_wind(DesForecast& to, const DesForecast& from) {
    to.alt = from.alt;
    to.wind_dir = from.wind_dir;
    to.wind_speed = from.wind_speed;
}

}  // namespace

void leg_wind_entry(int32_t cdu, int32_t line) {
    if (cdu < 0 || cdu > 1 || line < 0 || line >= kRteDataLinesPerPage) return;
    int32_t route = g_rte_shows_rte1[cdu] ? 1 : 2;
    bool active = g_active_route == route;
    uint8_t pending = route_mod_pending(route);
    bool began = false;
    // The modification must begin before the list is looked up, so that the edit lands in the MOD
    // copy and not in the active route.
    if (active && !pending) {
        route_mod_begin(cdu, route);
        began = true;
    }
    int32_t list = route_list_of(route, active ? 1 : 0);
    int32_t page = g_legs_data_page[cdu] < 1 ? 1 : g_legs_data_page[cdu];
    FlightPlanLeg* leg = legs_shown_leg(list, (page - 1) * kRteDataLinesPerPage + line);
    if (leg == nullptr) return;
    if (leg->flt_phase != LegPhase::kCruise) {
        // Ends only a modification begun by this call; one that was already pending stays.
        if (began) route_execute_mod(route, 0);
        return;
    }
    char* pad = g_scratchpad[cdu];
    LegWeather& w = leg->weather[0];
    int32_t dir = 0, speed = 0;
    if (std::strcmp(pad, "DELETE") == 0) {
        w.manual = 0;
        w.wind_dir = w.wind_speed = -1;
    } else if (parse_wind(pad, &dir, &speed)) {
        w.wind_dir = static_cast<int16_t>(dir);
        w.wind_speed = static_cast<int16_t>(speed);
        w.manual = 1;
    } else {
        scratchpad_message_add(cdu, 1, "INVALID ENTRY");
        // The scratchpad is not cleared on this path, so the entry can be corrected.
        return;
    }
    if (active) leg->mod_weather[0][0] = leg->mod_weather[0][1] = 1;
    bool entered = w.manual == 1;
    pad[0] = '\0';
    // Only an entered wind is carried on; after DELETE nothing is propagated from here.
    if (entered) route_propagate_cruise_wind(list);
}

void forecast_list_insert(int32_t altitude) {
    DesForecast* list = current_forecasts();
    for (int i = 0; i < 3; ++i) {
        // The empty test comes first, because the marker -1000 would otherwise pass for a low
        // altitude.
        if (list[i].alt != kEmptyAltitude && list[i].alt <= altitude) continue;
        if (list[i].alt != kEmptyAltitude)
            for (int k = 2; k > i; --k) set_wind(list[k], list[k - 1]);
        list[i].alt = altitude;
        list[i].wind_dir = list[i].wind_speed = -1;
        if (list == g_des_forecasts_mod) list[i].altitude_modified = 1;
        return;
    }
}

void forecast_list_remove(int32_t slot) {
    DesForecast* list = current_forecasts();
    // As unsigned, a negative slot becomes a huge number, so one comparison rules it out.
    if (static_cast<uint32_t>(slot) <= 1)
        for (int k = slot; k < 2; ++k) set_wind(list[k], list[k + 1]);
    list[2].alt = kEmptyAltitude;
    list[2].wind_dir = list[2].wind_speed = -1;
}
