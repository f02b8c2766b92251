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
#include "fmc/route/route_records.h"
#include "fmc/route/route_restore.h"
#include "navdb/procedures.h"
#include "state/ini_doc.h"
#include "state/options.h"

namespace {

// Writes and reads routes through one shared pair, route_write and route_read, which the panel
// callbacks run for both routes and the route file callbacks for the one its mode picks. Writing
// walks the global route lists and passes the document pointer from call to call, going on with
// the one each call returns. Reading rebuilds the globals in a fixed order: airports and runway,
// procedures of each end, the FROM leg, then the legs one by one. Both read callbacks hold the
// state lock throughout, and the route file adds steps that need the restored airports.
constexpr size_t kTextSize = kIniFieldSize + 16;
constexpr size_t kSectionSize = 32;
constexpr int32_t kMostCruiseAlt = 41000;
constexpr int32_t kMostCostIndex = 500;
// Both the fallback for a missing key and the value an out-of-range cost index is restored as.
constexpr int32_t kNoCostIndex = -1;
constexpr const char* kRouteSections[2] = {"RTE1", "RTE2"};
constexpr const char* kRouteFileName = "RTE";

// Indexed by procedure kind: the first kRouteOriginKinds names belong to the origin end, the rest
// to the destination. The order must match g_selected_procedures, since one index serves both.
constexpr const char* kSelectionKeys[kRouteProcedureKinds] = {
    "SID",             "SIDTrans",        "OriginSTAR",           "OriginSTARTrans", "OriginAPPR",
    "OriginAPPRTrans", "DestinationSTAR", "DestinationSTARTrans", "DestinationAPPR", "DestinationAPPRTrans"};
// The row is the RouteEnd value; the columns are index, distance and angle, as visual_write and
// visual_read use them.
constexpr const char* kVisualKeys[2][3] = {{"OriginVFR", "OriginVFR_dist", "OriginVFR_angle"},
                                           {"DestinationVFR", "DestinationVFR_dist", "DestinationVFR_angle"}};

// A route's active slot in the slot order of the airports and runway lists.
int32_t slot_of(int32_t route) { return route == 0 ? 0 : 2; }

// Route files name RTE 1 in mode 1 and RTE 2 in mode 2.
int32_t route_of_file_mode(int32_t mode) { return mode == 2 ? 1 : 0; }
// Decides only whether FROM leg keys are written; reading looks for them whatever the mode.
bool panel_mode(int32_t mode) { return mode == 0 || mode == 3; }

// `out` must hold kTextSize characters, as its size is not passed. A key that is present but empty
// takes the fallback just like a missing one.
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

// Sixteen characters hold the longest value, -2147483648, with its terminator.
IniNode* int_set(IniNode* doc, const char* section, const char* key, int32_t value) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", value);
    return text_set(doc, section, key, t);
}

// `kind` counts across both routes, so route 1 starts at kRouteProcedureKinds. An unselected
// procedure gives an empty text, which reads back the same as a missing key.
const char* selection_name(int32_t kind) {
    const ProcedureLeg* p = g_selected_procedures[kind][0];
    return p ? p->name : "";
}

IniNode* visual_write(IniNode* doc, const char* section, int32_t route, RouteEnd end) {
    doc = int_set(doc, section, kVisualKeys[end][0], g_vfr_runway_index[route][end][0]);
    doc = digits_set(doc, section, kVisualKeys[end][1], g_vfr_rwy_ext[route][end][0]);
    return digits_set(doc, section, kVisualKeys[end][2], g_vfr_fpa[route][end][0]);
}

IniNode* route_write(IniNode* doc, const char* section, int32_t route, bool from_keys) {
    const int32_t slot = slot_of(route), base = kRouteProcedureKinds * route;
    doc = text_set(doc, section, "ORIGIN_AIRPORT", g_origin_idents[slot]);
    doc = text_set(doc, section, "DEST_AIRPORT", g_dest_idents[slot]);
    doc = text_set(doc, section, "RUNWAY", g_dep_runway[slot]);
    for (int32_t k = 0; k < kRouteOriginKinds; ++k) doc = text_set(doc, section, kSelectionKeys[k], selection_name(base + k));
    doc = visual_write(doc, section, route, kRouteOrigin);
    for (int32_t k = kRouteOriginKinds; k < kRouteProcedureKinds; ++k)
        doc = text_set(doc, section, kSelectionKeys[k], selection_name(base + k));
    doc = visual_write(doc, section, route, kRouteDestination);
    if (from_keys && g_from_legs[route]) doc = from_leg_write(doc, section, *g_from_legs[route]);
    int32_t n = 0;
    // Legs are numbered from 0 without gaps, as "RTE1.0", "RTE1.1"; route_read counts the same way
    // and stops at the first section without a leg.
    for (const FlightPlanLeg* leg = g_route_heads[route]; leg; leg = leg->next, ++n) {
        char leg_section[kSectionSize];
        std::snprintf(leg_section, sizeof leg_section, "%s.%d", section, n);
        doc = leg_write(doc, leg_section, *leg);
    }
    return doc;
}

// A missing key reads as -1 in each of the three fields, so files without the visual keys still
// give a defined result.
RouteVisual visual_read(IniNode* doc, const char* section, RouteEnd end) {
    char t[kTextSize];
    RouteVisual v{};
    text_get(doc, section, kVisualKeys[end][0], "-1", t);
    v.index = ini_text_to_i32(t);
    text_get(doc, section, kVisualKeys[end][1], "-1", t);
    v.dist = ini_text_to_f64(t);
    text_get(doc, section, kVisualKeys[end][2], "-1", t);
    v.angle = ini_text_to_f64(t);
    return v;
}

void route_read(IniNode* doc, const char* section, int32_t route) {
    const int32_t slot = slot_of(route);
    char origin[kTextSize], dest[kTextSize], runway[kTextSize];
    text_get(doc, section, "ORIGIN_AIRPORT", "", origin);
    text_get(doc, section, "DEST_AIRPORT", "", dest);
    text_get(doc, section, "RUNWAY", "", runway);
    // Comes first because the FROM leg below is read against the origin and runway globals, not
    // against the file's texts.
    route_restore_airports(route, origin, dest, runway);

    char names[kRouteProcedureKinds][kTextSize];
    const char* name_list[kRouteProcedureKinds];
    // The list holds pointers to the buffers, so names filled in later for the destination reach
    // the second restore without setting it up again.
    for (int32_t k = 0; k < kRouteProcedureKinds; ++k) name_list[k] = names[k];
    for (int32_t k = 0; k < kRouteOriginKinds; ++k) text_get(doc, section, kSelectionKeys[k], "", names[k]);
    route_restore_end(route, kRouteOrigin, name_list, visual_read(doc, section, kRouteOrigin));
    for (int32_t k = kRouteOriginKinds; k < kRouteProcedureKinds; ++k)
        text_get(doc, section, kSelectionKeys[k], "", names[k]);
    route_restore_end(route, kRouteDestination, name_list, visual_read(doc, section, kRouteDestination));

    // One leg record serves the FROM leg and then every leg in turn; leg_read frees a hold record
    // still in it before filling it again.
    FlightPlanLeg read{};
    from_leg_read(doc, section, route, g_origin_idents[slot], g_dep_runway[slot], &read);
    route_restore_clear(route, read);

    FlightPlanLeg* last = nullptr;
    for (int32_t n = 0; n < kRouteLegsMost; ++n) {
        char leg_section[kSectionSize];
        std::snprintf(leg_section, sizeof leg_section, "%s.%d", section, n);
        leg_read(doc, leg_section, route, last, &read);
        // A discontinuity may have no name, so blank names alone don't end the list. With sections
        // 0, 1 and 3 in the file, reading ends at 2 and leg 3 is dropped.
        if (!read.name[0] && !read.name1[0] && read.type != LegType::kDiscontinuity) break;
        FlightPlanLeg* leg = route_restore_append(route, read, last);
        if (!leg) break;
        read.hold = nullptr;   // the list's leg owns it now
        last = leg;
    }
    // Frees a hold record that no list leg took over, as when the append fails; after a successful
    // append the pointer is null and this does nothing.
    std::free(read.hold);
}

void cdu_read(IniNode* doc) {
    char t[kTextSize];
    text_get(doc, "CDU", "CRZ_ALT", "-1000", t);
    int32_t v = ini_text_to_i32(t);
    // kNoAltitude in the file leaves the present entry alone, but an out-of-range value such as
    // 45000 overwrites it with kNoAltitude. Zero is restored as an entry yet never passed on to
    // the landing altitude option's setter.
    if (v != kNoAltitude) {
        const int32_t feet = v >= 0 && v <= kMostCruiseAlt ? v : kNoAltitude;
        fmc_entry_restore(FmcEntry::CruiseAlt, feet);
        if (feet > 0 && g_options.AutoFlightLandingAltitude) flt_alt_cruise_set(feet);
    }
    text_get(doc, "CDU", "COST_INDEX", "-1", t);
    v = ini_text_to_i32(t);
    // Same scheme: -1 or no key keeps the present cost index, 500 is restored as it is, and 501 or
    // -5 restores -1.
    if (v != kNoCostIndex) fmc_entry_restore(FmcEntry::CostIndex, v >= 0 && v <= kMostCostIndex ? v : kNoCostIndex);
}

IniNode* panel_routes_write(IniNode* doc, int32_t mode) {
    for (int32_t route = 0; route < 2; ++route) doc = route_write(doc, kRouteSections[route], route, panel_mode(mode));
    return doc;
}

// The lists the FMC step and the path builder walk are rebuilt whole under the state lock, wherever the load
// was asked from.
void panel_routes_read(IniNode* doc, int32_t) {
    // The mutex is recursive, so a caller already holding it on this thread can load without
    // blocking itself.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    for (int32_t route = 0; route < 2; ++route) route_read(doc, kRouteSections[route], route);
}

IniNode* route_file_write(IniNode* doc, int32_t mode) {
    // FROM leg keys are left out here in every mode.
    doc = route_write(doc, kRouteFileName, route_of_file_mode(mode), false);
    doc = int_set(doc, "CDU", "CRZ_ALT", static_cast<int32_t>(fmc_entry(FmcEntry::CruiseAlt)));
    return int_set(doc, "CDU", "COST_INDEX", static_cast<int32_t>(fmc_entry(FmcEntry::CostIndex)));
}

void route_file_read(IniNode* doc, int32_t mode) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const int32_t route = route_of_file_mode(mode), slot = slot_of(route);
    route_read(doc, kRouteFileName, route);
    cdu_read(doc);
    // Must follow route_read, which fills the airport slots these two look up: the transition
    // altitude goes by the origin, the level by the destination.
    supp_apply_transition_altitude(g_origin_idents[slot]);
    supp_apply_transition_level(g_dest_idents[slot]);
    route_restore_missed_approach(route);
}

}  // namespace

// Named after the first route only; the same two callbacks handle "RTE2" as well.
const StateSection kRoutesSection = {"RTE1", nullptr, 0, nullptr, nullptr, panel_routes_write, panel_routes_read};
const StateSection kRouteFileSections = {kRouteFileName, nullptr, 0, nullptr, nullptr, route_file_write, route_file_read};
