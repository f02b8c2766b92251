/*
 * Rebuilds both routes' departure and arrival runway records from the selected procedures, the
 * chosen runways and the airports' runway lists, then derives the active route's landing threshold
 * and course. The landing airport and runway names act as the key of that last step: while they
 * match the arrival record, runway_data_update leaves the threshold and course alone and does not
 * read the map file again. Losing the active route empties the names, so the values are worked out
 * afresh once a route is active.
 */
#include "fmc/core/runway_data.h"
#include "base/load_values.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/numeric.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/route/dep_arr_common.h"
#include "platform/diag.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "sim/magvar.h"
#include "sim/module_context.h"

char g_landing_airport[6];
char g_landing_runway[6];
double g_landing_threshold[2] = {kUnsetCoord, kUnsetCoord};
double g_landing_course;

namespace {

constexpr double kMPerNm = 1852.0;
constexpr int32_t kMapSections = 32;

// The ident becomes part of a file name, so allowing only letters and digits also keeps dots and
// path separators out of it.
bool airport_ident_ok(const char* a) {
    size_t n = std::strlen(a);
    if (n < 3 || n > 4) return false;
    for (size_t i = 0; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(a[i]))) return false;
    return true;
}

// A whole decimal number, surrounding blanks allowed.
bool number(const char* text, double* out) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // strtod leaves `end` at the start when it converts nothing, so an empty or blank text fails
    // here instead of counting as 0.
    if (end == text) return false;
    while (*end == ' ') ++end;
    if (*end) return false;
    *out = v;
    return true;
}

bool parse_position(const char* text, LatLon* out) {
    const char* comma = std::strchr(text, ',');
    if (!comma) return false;
    char lat_text[64];
    size_t n = static_cast<size_t>(comma - text);
    if (n >= sizeof lat_text) return false;
    std::memcpy(lat_text, text, n);
    lat_text[n] = 0;
    LatLon p{};
    if (!number(lat_text, &p.lat) || !number(comma + 1, &p.lon)) return false;
    *out = p;
    return latlon_valid(out);
}

double key_number(const char* section, const char* key, const char* path) {
    char text[64];
    plat::get_private_profile_string(section, key, "0", text, sizeof text, path);
    double v = 0.0;
    // strtod also accepts the text "nan", and v == v is false only for that; such a key, like a
    // missing or malformed one, counts as 0.
    return number(text, &v) && v == v ? v : 0.0;
}

void clear_record(RunwayRecord& r) {
    std::memset(&r, 0, sizeof r);
    // Zeroed bytes would read as a real position at latitude 0, longitude 0, so the unset marker
    // has to be written after the wipe.
    r.threshold = kUnsetPosition;
}

// The first of the list's entries (first 30) named `designator`, or null.
const RunwayRecord* list_entry(const RunwayRecord* list, const char* designator) {
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i)
        if (list[i].designator[0] && text_is(list[i].designator, designator)) return &list[i];
    return nullptr;
}

// A null entry changes nothing: when a lookup fails, the record keeps its previous runway, and the
// kind stays at the kRunwayByList its caller set beforehand.
void take(RouteRunwayData& data, const RunwayRecord* entry, int32_t kind) {
    if (!entry) return;
    data.runway = *entry;
    data.kind = kind;
}

// The first source present decides: the selected SID's transition, then the entered departure
// runway, then the first entry of the origin's list. A source whose runway is not in the list does
// not fall through to the next one. Only without a SID and an origin is the record cleared.
void departure_record(int32_t route) {
    int32_t slot = route_state_slot(route, 0);
    RouteRunwayData& d = g_origin_runway_data[slot];
    const ProcedureLeg* sid = g_selected_procedures[(route - 1) * 10][0];
    d.kind = kRunwayByList;
    if (sid) take(d, list_entry(g_origin_runways[slot], sid->transition), kRunwayBySid);
    else if (g_origin_idents[slot][0] && g_dep_runway[slot][0])
        take(d, list_entry(g_origin_runways[slot], g_dep_runway[slot]), kRunwayByDeparture);
    else if (g_origin_idents[slot][0]) take(d, &g_origin_runways[slot][0], kRunwayByList);
    else clear_record(d.runway);
}

const RunwayRecord* indexed(const RunwayRecord* list, int32_t index) {
    return index >= 0 && index < kRouteRunwayListSize ? &list[index] : nullptr;
}

// Same scheme as departure_record, with the order origin approach, destination approach,
// destination runway index, origin runway index, then the first entry of the destination's list.
// Each route owns ten rows of selected procedures, so route 2 has base 10 and finds its two
// approaches in rows 14 and 18. A negative runway index means none is chosen.
void arrival_record(int32_t route) {
    int32_t slot = route_state_slot(route, 0);
    int32_t base = (route - 1) * 10;
    RouteRunwayData& d = g_dest_runway_data[slot];
    const ProcedureLeg* origin_app = g_selected_procedures[base + 4][0];
    const ProcedureLeg* dest_app = g_selected_procedures[base + 8][0];
    int32_t origin_vfr = g_vfr_runway_index[route - 1][0][0];
    int32_t dest_vfr = g_vfr_runway_index[route - 1][1][0];
    d.kind = kRunwayByList;
    if (origin_app) take(d, list_entry(g_origin_runways[slot], origin_app->transition), kRunwayByOriginApproach);
    else if (dest_app) take(d, list_entry(g_dest_runways[slot], dest_app->transition), kRunwayByDestApproach);
    else if (dest_vfr >= 0) take(d, indexed(g_dest_runways[slot], dest_vfr), kRunwayByDestRunway);
    else if (origin_vfr >= 0) take(d, indexed(g_origin_runways[slot], origin_vfr), kRunwayByOriginRunway);
    else if (g_dest_idents[slot][0]) take(d, &g_dest_runways[slot][0], kRunwayByList);
    else clear_record(d.runway);
}

void copy_field(char* dst, size_t size, const char* src) { std::snprintf(dst, size, "%s", src); }

}  // namespace

// The loop does not stop at a match, so when several sections name the runway the last usable one
// wins. The outputs are written only once a section has passed every check, so the caller's values
// survive a failure.
bool landing_map_refine(const char* airport, const char* runway, LatLon* threshold, double* course) {
    if (!airport_ident_ok(airport) || !runway[0]) return false;
    char path[kPathSize + 32];
    std::snprintf(path, sizeof path, "%s\\navdata\\MAP\\%s.map", navdata_root(), airport);
    if (!plat::file_exists(path)) return false;   // most airports have none: no section is asked for
    bool matched = false;
    bool any_runway = false;
    for (int32_t k = 0; k < kMapSections; ++k) {
        char section[24], id[17], position_text[64];
        std::snprintf(section, sizeof section, "Runway.%d", k);
        bool primary = true;
        plat::get_private_profile_string(section, "PrimaryID", "", id, sizeof id, path);
        // Noted before `id` is reused for the secondary end, because the report after the loop is
        // about PrimaryID alone.
        any_runway = any_runway || id[0];
        if (!text_is(id, runway)) {
            primary = false;
            plat::get_private_profile_string(section, "SecondaryID", "", id, sizeof id, path);
            if (!text_is(id, runway)) continue;
        }
        plat::get_private_profile_string(section, "Position", "-200,-200", position_text, sizeof position_text, path);
        LatLon centre{};
        if (!parse_position(position_text, &centre)) {
            char why[96];
            std::snprintf(why, sizeof why, "[%s] Position: not a latitude,longitude position", section);
            plat::report_bad_file(path, why);
            continue;
        }
        double heading = key_number(section, "Heading", path);
        double length = key_number(section, "Length", path);
        double offset = key_number(section, primary ? "PrimaryOffset" : "SecondaryOffset", path);
        // Position is the runway's centre and Heading points from the primary end to the
        // secondary, so the primary threshold lies at a negative distance. With a length of 3704 m
        // (2 NM) and an offset of 185.2 m (0.1 NM), the primary gets 0.1 - 1.0 = -0.9 NM and the
        // secondary 1.0 - 0.1 = 0.9 NM; the offset moves either threshold towards the centre.
        LatLon t = primary ? gc_destination(&centre, heading, offset / kMPerNm - length / kMPerNm * 0.5)
                           : gc_destination(&centre, heading, length / kMPerNm * 0.5 - offset / kMPerNm);
        if (!latlon_valid(&t)) continue;
        // Landing from the secondary end runs from its threshold back to the centre, hence the
        // computed course. The variation is added before normalising, as the sum can leave the
        // circle: 350 + 15 = 365 becomes 5.
        double c = (primary ? heading : gc_initial_course(&t, &centre)) + magvar_at(&t);
        *threshold = t;
        *course = normalise_angle_360(c);
        matched = true;
    }
    // A file that lists runways but not the wanted one is not reported; the function then just
    // returns false.
    if (!any_runway) plat::report_bad_file(path, plat::file_empty(path) ? "empty" : "no [Runway.N] section with a PrimaryID");
    return matched;
}

void runway_data_update() {
    for (int32_t route = 1; route <= 2; ++route) {
        departure_record(route);
        arrival_record(route);
    }
    // Tested after the loop, so the records of both routes stay current even while no route is
    // active.
    if (!route_active()) {
        g_landing_airport[0] = g_landing_runway[0] = 0;
        g_landing_threshold[0] = g_landing_threshold[1] = kUnsetCoord;
        g_landing_course = 0.0;
        return;
    }
    const RunwayRecord& r = g_dest_runway_data[route_state_slot(g_active_route, 0)].runway;
    // An arrival record without an airport or runway name leaves the last landing values standing.
    if (!r.airport_ident[0] || !r.designator[0]) return;
    if (text_is(r.airport_ident, g_landing_airport) && text_is(r.designator, g_landing_runway)) return;
    copy_field(g_landing_airport, sizeof g_landing_airport, r.airport_ident);
    copy_field(g_landing_runway, sizeof g_landing_runway, r.designator);
    // The record's own threshold and heading are the fallback: the refinement overwrites them only
    // on a match, which is why its result can be ignored.
    LatLon threshold = r.threshold;
    double course = r.heading;
    landing_map_refine(r.airport_ident, r.designator, &threshold, &course);
    g_landing_threshold[0] = threshold.lat;
    g_landing_threshold[1] = threshold.lon;
    g_landing_course = course;
}

LOAD_VALUES(g_landing_airport, g_landing_course, g_landing_runway, g_landing_threshold)
