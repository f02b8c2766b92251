// The two routes in the saved-state and panel files ("RTE1", "RTE2") and the one route of a route file ("RTE",
// with the cruise altitude and cost index in "CDU"): a header section per route and a section per leg.
#include "controls/state_sections/route_sections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/state_lock.h"
#include "cdu/keys/pages/airport_supp.h"
#include "controls/panel_steps.h"
#include "controls/state_sections/route_leg_keys.h"
#include "fmc/core/fmc_entry_restore.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/procedure_legs.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "state/ini_doc.h"
#include "state/options.h"

namespace {

constexpr size_t kTextSize = kIniFieldSize + 16;
constexpr size_t kSectionSize = 32;
constexpr size_t kAirportMost = 4;
constexpr int32_t kProceduresPerRoute = 10;
constexpr int32_t kOriginKinds = 6;         // kinds 0..5 of a route's ten belong to the origin
constexpr int32_t kSidKind = 0, kOriginApproachKind = 4, kDestApproachKind = 8;
constexpr int32_t kMostCruiseAlt = 41000;
constexpr int32_t kMostCostIndex = 500;
constexpr int32_t kNoCostIndex = -1;
constexpr const char* kRouteSections[2] = {"RTE1", "RTE2"};
constexpr const char* kRouteFileSection = "RTE";

constexpr const char* kSelectionKeys[kProceduresPerRoute] = {
    "SID",             "SIDTrans",        "OriginSTAR",           "OriginSTARTrans", "OriginAPPR",
    "OriginAPPRTrans", "DestinationSTAR", "DestinationSTARTrans", "DestinationAPPR", "DestinationAPPRTrans"};
enum End : int32_t { kOrigin = 0, kDestination = 1 };
constexpr const char* kVisualKeys[2][3] = {{"OriginVFR", "OriginVFR_dist", "OriginVFR_angle"},
                                           {"DestinationVFR", "DestinationVFR_dist", "DestinationVFR_angle"}};

// A route's active slot in the slot order of the airports and runway lists.
int32_t slot_of(int32_t route) { return route == 0 ? 0 : 2; }

// Route files name RTE 1 in mode 1 and RTE 2 in mode 2.
int32_t route_of_file_mode(int32_t mode) { return mode == 2 ? 1 : 0; }
bool panel_mode(int32_t mode) { return mode == 0 || mode == 3; }

struct Visual {
    int32_t index;
    double dist, angle;
};

void text_get(IniNode* doc, const char* section, const char* key, const char* fallback, char* out) {
    ini_doc_get(section, key, out, "", doc);
    if (!out[0]) std::snprintf(out, kTextSize, "%s", fallback);
}

IniNode* text_set(IniNode* doc, const char* section, const char* key, const char* value) {
    return ini_doc_set(section, key, value, doc);
}

IniNode* digits_set(IniNode* doc, const char* section, const char* key, double value) {
    char t[64];
    state_format_digits(value, 5, t, sizeof t);
    return text_set(doc, section, key, t);
}

IniNode* int_set(IniNode* doc, const char* section, const char* key, int32_t value) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", value);
    return text_set(doc, section, key, t);
}

// An ident of at most four characters is stored; a longer one leaves the slot empty.
void ident_store(char (&slot)[5], const char* text) {
    std::memset(slot, 0, sizeof slot);
    if (std::strlen(text) <= kAirportMost) std::memcpy(slot, text, std::strlen(text));
}

void airport_store(char (&ident)[5], RouteRunwayData& data, const char* text) {
    ident_store(ident, text);
    if (std::strlen(ident) != kAirportMost) return;
    if (const AirportRecord* a = airport_find(ident)) {
        data.airport_lat = a->position.lat;
        data.airport_lon = a->position.lon;
    }
}

const char* selection_name(int32_t kind) {
    const ProcedureLeg* p = g_selected_procedures[kind][0];
    return p ? p->name : "";
}

IniNode* visual_write(IniNode* doc, const char* section, int32_t route, End end) {
    doc = int_set(doc, section, kVisualKeys[end][0], g_vfr_runway_index[route][end][0]);
    doc = digits_set(doc, section, kVisualKeys[end][1], g_vfr_rwy_ext[route][end][0]);
    return digits_set(doc, section, kVisualKeys[end][2], g_vfr_fpa[route][end][0]);
}

IniNode* route_write(IniNode* doc, const char* section, int32_t route, bool from_keys) {
    const int32_t slot = slot_of(route), base = kProceduresPerRoute * route;
    doc = text_set(doc, section, "ORIGIN_AIRPORT", g_origin_idents[slot]);
    doc = text_set(doc, section, "DEST_AIRPORT", g_dest_idents[slot]);
    doc = text_set(doc, section, "RUNWAY", g_dep_runway[slot]);
    for (int32_t k = 0; k < kOriginKinds; ++k) doc = text_set(doc, section, kSelectionKeys[k], selection_name(base + k));
    doc = visual_write(doc, section, route, kOrigin);
    for (int32_t k = kOriginKinds; k < kProceduresPerRoute; ++k)
        doc = text_set(doc, section, kSelectionKeys[k], selection_name(base + k));
    doc = visual_write(doc, section, route, kDestination);
    if (from_keys && g_from_legs[route]) doc = from_leg_write(doc, section, *g_from_legs[route]);
    int32_t n = 0;
    for (const FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next, ++n) {
        char leg_section[kSectionSize];
        std::snprintf(leg_section, sizeof leg_section, "%s.%d", section, n);
        doc = leg_write(doc, leg_section, *leg);
    }
    return doc;
}

Visual visual_read(IniNode* doc, const char* section, End end) {
    char t[kTextSize];
    Visual v{};
    text_get(doc, section, kVisualKeys[end][0], "-1", t);
    v.index = ini_text_to_i32(t);
    text_get(doc, section, kVisualKeys[end][1], "-1", t);
    v.dist = ini_text_to_f64(t);
    text_get(doc, section, kVisualKeys[end][2], "-1", t);
    v.angle = ini_text_to_f64(t);
    return v;
}

void visual_store(int32_t route, End end, const Visual& v) {
    g_vfr_runway_index[route][end][0] = v.index;
    g_vfr_rwy_ext[route][end][0] = v.dist;
    g_vfr_fpa[route][end][0] = v.angle;
}

// One end's procedure lists loaded anew for the airport and its choices found again by name; then its visual
// approach (none when an approach was chosen) and its runway list.
void end_read(int32_t route, End end, const char* airport, char (*names)[kTextSize], const Visual& visual) {
    const int32_t base = kProceduresPerRoute * route;
    const int32_t first = end == kOrigin ? 0 : kOriginKinds, last = end == kOrigin ? kOriginKinds : kProceduresPerRoute;
    const char* runway = g_dep_runway[slot_of(route)];
    for (int32_t k = first; k < last; ++k) {
        const int32_t kind = base + k;
        procedure_list_free_kind(kind);
        g_selected_procedures[kind][0] = nullptr;
        if (!airport[0]) continue;
        procedure_file_read(kind, airport);
        if (names[k][0])
            g_selected_procedures[kind][0] = procedure_find(procedure_list_head(kind), names[k],
                                                            k == kSidKind && runway[0] ? runway : nullptr);
    }
    const int32_t approach = base + (end == kOrigin ? kOriginApproachKind : kDestApproachKind);
    const bool none = !airport[0] || g_selected_procedures[approach][0];
    visual_store(route, end, none ? Visual{-1, -1.0, -1.0} : visual);
    RunwayRecord* list = end == kOrigin ? g_origin_runways[slot_of(route)] : g_dest_runways[slot_of(route)];
    airport_runway_list_fill(list, airport, false);
}

FlightPlanLeg* leg_kept(const FlightPlanLeg& read) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    if (leg) *leg = read;
    return leg;
}

void route_read(IniNode* doc, const char* section, int32_t route) {
    const int32_t slot = slot_of(route);
    char t[kTextSize];
    text_get(doc, section, "ORIGIN_AIRPORT", "", t);
    airport_store(g_origin_idents[slot], g_origin_runway_data[slot], t);
    text_get(doc, section, "DEST_AIRPORT", "", t);
    airport_store(g_dest_idents[slot], g_dest_runway_data[slot], t);
    text_get(doc, section, "RUNWAY", "", t);
    ident_store(g_dep_runway[slot], t);

    char names[kProceduresPerRoute][kTextSize];
    for (int32_t k = 0; k < kOriginKinds; ++k) text_get(doc, section, kSelectionKeys[k], "", names[k]);
    const Visual origin = visual_read(doc, section, kOrigin);
    end_read(route, kOrigin, g_origin_idents[slot], names, origin);
    for (int32_t k = kOriginKinds; k < kProceduresPerRoute; ++k) text_get(doc, section, kSelectionKeys[k], "", names[k]);
    const Visual dest = visual_read(doc, section, kDestination);
    end_read(route, kDestination, g_dest_idents[slot], names, dest);

    FlightPlanLeg read{};
    from_leg_read(doc, section, route, g_origin_idents[slot], g_dep_runway[slot], &read);
    leg_list_free(route);
    const LatLon from{read.lat, read.lon};
    if (latlon_valid(&from)) {
        if (FlightPlanLeg* leg = leg_kept(read)) {
            leg->next = leg->prev = nullptr;
            leg->hold = nullptr;
            g_from_legs[route] = leg;
        }
    }
    std::free(read.hold);
    read.hold = nullptr;

    FlightPlanLeg* last = nullptr;
    for (int32_t n = 0; n < kRouteLegsMost; ++n) {
        char leg_section[kSectionSize];
        std::snprintf(leg_section, sizeof leg_section, "%s.%d", section, n);
        leg_read(doc, leg_section, route, last, &read);
        if (!read.name[0] && !read.name1[0] && read.type != LegType::kDiscontinuity) break;
        FlightPlanLeg* leg = leg_kept(read);
        if (!leg) break;
        read.hold = nullptr;   // the list's leg owns it now
        leg->prev = last;
        leg->next = nullptr;
        if (last) last->next = leg;
        else g_route_heads[route] = leg;
        last = leg;
    }
    std::free(read.hold);
}

// "RW" with a runway number 00..36 and at most one of C, L, R, T.
bool runway_ident(const char* s) {
    if (s[0] != 'R' || s[1] != 'W' || s[2] < '0' || s[2] > '9' || s[3] < '0' || s[3] > '9') return false;
    if ((s[2] - '0') * 10 + (s[3] - '0') > 36) return false;
    if (!s[4]) return true;
    return std::strchr("CLRT", s[4]) && s[4] && !s[5];
}

// A route file's route without a missed-approach point gets one at its first runway leg.
void missed_approach_mark(int32_t route) {
    for (const FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next)
        if (leg->map) return;
    for (FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next)
        if (runway_ident(leg->name)) {
            leg->map = leg->cross_this_point = 1;   // overflown, as every missed-approach point read or copied
            return;
        }
}

void cdu_read(IniNode* doc) {
    char t[kTextSize];
    text_get(doc, "CDU", "CRZ_ALT", "-1000", t);
    int32_t v = ini_text_to_i32(t);
    if (v != kNoAltitude) {
        const int32_t feet = v >= 0 && v <= kMostCruiseAlt ? v : kNoAltitude;
        fmc_entry_restore(FmcEntry::CruiseAlt, feet);
        if (feet > 0 && g_options.AutoFlightLandingAltitude) flt_alt_cruise_set(feet);
    }
    text_get(doc, "CDU", "COST_INDEX", "-1", t);
    v = ini_text_to_i32(t);
    if (v != kNoCostIndex) fmc_entry_restore(FmcEntry::CostIndex, v >= 0 && v <= kMostCostIndex ? v : kNoCostIndex);
}

IniNode* panel_routes_write(IniNode* doc, int32_t mode) {
    for (int32_t route = 0; route < 2; ++route) doc = route_write(doc, kRouteSections[route], route, panel_mode(mode));
    return doc;
}

// The lists the FMC step and the path builder walk are rebuilt whole under the state lock, wherever the load
// was asked from.
void panel_routes_read(IniNode* doc, int32_t) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    for (int32_t route = 0; route < 2; ++route) route_read(doc, kRouteSections[route], route);
}

IniNode* route_file_write(IniNode* doc, int32_t mode) {
    doc = route_write(doc, kRouteFileSection, route_of_file_mode(mode), false);
    doc = int_set(doc, "CDU", "CRZ_ALT", static_cast<int32_t>(fmc_entry(FmcEntry::CruiseAlt)));
    return int_set(doc, "CDU", "COST_INDEX", static_cast<int32_t>(fmc_entry(FmcEntry::CostIndex)));
}

void route_file_read(IniNode* doc, int32_t mode) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const int32_t route = route_of_file_mode(mode), slot = slot_of(route);
    route_read(doc, kRouteFileSection, route);
    cdu_read(doc);
    supp_apply_transition_altitude(g_origin_idents[slot]);
    supp_apply_transition_level(g_dest_idents[slot]);
    missed_approach_mark(route);
}

}  // namespace

const StateSection kRoutesSection = {"RTE1", nullptr, 0, nullptr, panel_routes_write, panel_routes_read};
const StateSection kRouteFileSections = {kRouteFileSection, nullptr, 0, nullptr, route_file_write, route_file_read};
