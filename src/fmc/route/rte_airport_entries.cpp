/*
 * Stores the airports and the departure runway of a route slot and refills the runway lists that
 * go with them. The origin must be entered before the departure runway, because the threshold is
 * looked up in that slot's origin runway list. A slot number splits into route (slot / 2) and
 * modification state (slot & 1), which index the procedure tables and select the leg list.
 */
#include "fmc/route/rte_airport_entries.h"

#include <cstdio>
#include <cstring>

#include "base/geodesy.h"
#include "fmc/route/active_route.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/dep_arr.h"
#include "sim/magvar.h"
#include "systems/irs_model.h"

namespace {

// The chosen procedures of a route, by kind: the arrival's are the STAR, its transition, the approach and its
// transition.
constexpr int32_t kRouteKinds = 10;
constexpr int32_t kFirstArrivalKind = 6;
constexpr int32_t kArrivalKinds = 4;

// For slot 3 this is route index 1, state 1: entries 16 to 19 are cleared for the modification
// only, leaving the departure choices and the other state alone.
void arrival_choices_reset(int32_t slot) {
    int32_t r = slot / 2, state = slot & 1;
    for (int32_t k = 0; k < kArrivalKinds; ++k) g_selected_procedures[r * kRouteKinds + kFirstArrivalKind + k][state] = nullptr;
    g_vfr_runway_index[r][1][state] = -1;
}

// route_list_of counts routes from 1, hence the + 1: slot 2 is route 2 without modification.
int32_t slot_list(int32_t slot) { return route_list_of(slot / 2 + 1, slot & 1); }

void from_leg_at_runway(int32_t slot, const char* designator) {
    const int32_t list = slot_list(slot);
    FlightPlanLeg* from = g_from_legs[list];
    if (from) {
        LatLon at{from->lat, from->lon};
        // An existing FROM leg moves only if it has a position and is marked as at the runway; any
        // other is left as it is.
        if (!from->is_departure_runway || !latlon_valid(&at)) return;
    } else if (!(from = ensure_from_leg(list))) {
        return;
    }
    LatLon position = kUnsetPosition;
    double course = 0.0;
    bool listed = false;
    for (const RunwayRecord& r : g_origin_runways[slot])
        if (std::strcmp(r.designator, designator) == 0) {
            position = r.threshold;
            course = r.heading;
            listed = true;
            break;
        }
    const FlightPlanLeg* first = g_route_heads[list];
    LatLon first_at = first ? LatLon{first->lat, first->lon} : kUnsetPosition;
    // The present position stands in only when the first leg gives a direction to point in.
    // Otherwise the FROM leg is placed unset, for from_leg_update to fill later.
    if ((!listed || !latlon_valid(&position)) && latlon_valid(&first_at)) {
        position = g_position;
        course = gc_initial_course(&g_position, &first_at) + magvar_at(&g_position);
    }
    from_leg_place(from, position.lat, position.lon, course, true);
}

}  // namespace

// The runway list is filled from the stored identifier, so that must be written first. The chosen
// departure runway is not touched.
void fmc_enter_origin(int32_t slot, const char* ident, const AirportRecord& airport) {
    std::snprintf(g_origin_idents[slot], sizeof g_origin_idents[slot], "%s", ident);
    g_origin_runway_data[slot].airport_lat = airport.position.lat;
    g_origin_runway_data[slot].airport_lon = airport.position.lon;
    airport_runway_list_fill(g_origin_runways[slot], g_origin_idents[slot], true);
}

void fmc_clear_destination(int32_t slot) {
    g_dest_idents[slot][0] = '\0';
    for (RunwayRecord& r : g_dest_runways[slot]) r = runway_record_empty();
    // Resets the whole record, so new airport coordinates have to be written after this call, as
    // fmc_enter_destination does.
    g_dest_runway_data[slot] = kNoRouteRunwayData;
    arrival_choices_reset(slot);
}

void fmc_enter_destination(int32_t slot, const char* ident, const AirportRecord& airport) {
    // Empties the stored identifier before `ident` is read, so `ident` must not point into
    // g_dest_idents[slot].
    fmc_clear_destination(slot);
    std::snprintf(g_dest_idents[slot], sizeof g_dest_idents[slot], "%s", ident);
    g_dest_runway_data[slot].airport_lat = airport.position.lat;
    g_dest_runway_data[slot].airport_lon = airport.position.lon;
    airport_runway_list_fill(g_dest_runways[slot], g_dest_idents[slot], true);
}

void fmc_enter_departure_runway(int32_t slot, const char* designator, bool on_ground) {
    std::snprintf(g_dep_runway[slot], sizeof g_dep_runway[slot], "%s", designator);
    // In the air only the name is stored, so the FROM leg of a flight under way does not jump back
    // to the runway.
    if (on_ground) from_leg_at_runway(slot, designator);
}

void fmc_enter_other_airport(const char* ident) { airport_runway_list_fill(g_other_runways, ident, false); }
