/*
 * Turns the text typed on LEGS into a position, trying latitude/longitude, then
 * place-bearing/distance, then a crossing of two bearings. parse_waypoint_entry stores the text,
 * name and line in the CDU's entry record first, and the handler of the matching form adds
 * bearings, distance and places. If a place has several candidates, the handler opens SELECT
 * DESIRED and returns, leaving the record for the choice to finish. The form checks read text
 * without touching the record, and the two handlers do the lookups and the geometry.
 */
#include "fmc/route/waypoint_entry.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/entry_formats.h"
#include "base/text_field.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/waypoint_naming.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"
#include "systems/irs_model.h"

char g_entry_text[2][kEntryFieldSize];
char g_entry_name[2][kEntryFieldSize];
LatLon g_entry_position[2] = {kUnsetPosition, kUnsetPosition};
double g_entry_bearing[2];
double g_entry_distance[2];
char g_entry_place2[2][kEntryFieldSize];
char g_entry_text2[2][kEntryFieldSize];
double g_entry_bearing2[2];
LatLon g_entry_place2_position[2] = {kUnsetPosition, kUnsetPosition};
int32_t g_entry_line[2];
uint8_t g_entry_page_follow;

namespace {

// Longest crossing text accepted. crossing_form sizes its split buffers from it.
constexpr int kEntryMax = 24;


// Counts leading capitals within the first n characters. A result equal to n means that the whole
// stretch is capitals, which is how the callers use it.
int capitals(const char* s, int n) {
    int k = 0;
    while (k < n && is_upper_char(s[k])) ++k;
    return k;
}

// The caller must already have checked that all three characters are digits: "047" gives 47.
double three_digits(const char* s) { return (s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0'); }

// Place, bearing, "/", distance. route_form: the place is capitals and exactly two digits.
struct PlaceBearing {
    // The longest place is the route form's five capitals and two digits, which fills the 8 bytes
    // with the NUL.
    char place[8];
    bool route_form;
    double bearing, distance;
};

bool place_bearing_form(const char* text, PlaceBearing* out) {
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr || !entry_distance_form(slash + 1, &out->distance)) return false;
    int before = static_cast<int>(slash - text);
    // The bearing is measured back from the slash, as the place has no fixed length. The two
    // lengths cannot both match, because the last but one character is a point in "090.5" and a
    // digit in "090". For "SEA090/10" length 5 tries "EA090" and fails, then length 3 leaves
    // "SEA".
    for (int blen : {5, 3}) {
        int place = before - blen;
        if (place < 1 || !entry_bearing_form(text + place, blen, &out->bearing)) continue;
        int caps = capitals(text, place);
        bool db = caps == place && place <= 5;
        // "ABC01123/10" has 8 characters before the slash. The 3-digit bearing is 123 and the
        // place "ABC01": three capitals and two digits, so a waypoint of the route and not a
        // database ident.
        bool route = caps >= 1 && caps <= 5 && place == caps + 2 && is_digit_char(text[caps]) && is_digit_char(text[caps + 1]);
        if (!db && !route) return false;
        std::snprintf(out->place, sizeof out->place, "%.*s", place, text);
        out->route_form = route;
        return true;
    }
    return false;
}

// Place and three-digit bearing, "/", place and three-digit bearing.
struct Crossing {
    char first[kEntryFieldSize], second[kEntryFieldSize];   // the two parts
    char place1[6], place2[6];
    double bearing1, bearing2;
};

bool place_part(const char* s, int length, int max_caps, char* place, double* bearing) {
    int caps = length - 3;
    // A part shorter than four characters gives caps below 1 and is refused before any character
    // is read.
    if (caps < 1 || caps > max_caps || capitals(s, caps) != caps) return false;
    if (!is_digit_char(s[caps]) || !is_digit_char(s[caps + 1]) || !is_digit_char(s[caps + 2])) return false;
    // The fixed size 6 is that of place1 and place2. It suffices because max_caps is 4 or 5 in
    // both calls.
    std::snprintf(place, 6, "%.*s", caps, s);
    *bearing = three_digits(s + caps);
    return true;
}

bool crossing_form(const char* text, Crossing* out) {
    // Tested before the split, so that either part fits its buffer wherever the slash stands.
    if (std::strlen(text) > kEntryMax) return false;
    char first[kEntryMax + 1], second[kEntryMax + 1];
    split_slash_entry(text, first, second, 0);
    if (std::strchr(text, '/') == nullptr) return false;
    int l1 = static_cast<int>(std::strlen(first)), l2 = static_cast<int>(std::strlen(second));
    if (!place_part(first, l1, 4, out->place1, &out->bearing1)) return false;
    // A five-letter second place only after a four-letter first place.
    int max2 = l1 - 3 == 4 ? 5 : 4;
    if (!place_part(second, l2, max2, out->place2, &out->bearing2)) return false;
    copy_text_field(out->first, first);
    copy_text_field(out->second, second);
    return true;
}

// Compares the shown name and returns the first match from the head of the list, or null if there
// is none.
const FlightPlanLeg* leg_named(int32_t list, const char* name1) {
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
        if (std::strcmp(leg->name1, name1) == 0) return leg;
    return nullptr;
}

// The text forms accept any three digits, up to 999.9, so the range is tested separately. Both 0
// and 360 pass.
bool bearing_ok(double b) { return b >= 0.0 && b <= 360.0; }

int32_t place_bearing(int32_t cdu, const PlaceBearing& pb, LatLon reference, int32_t list, bool* opened) {
    g_entry_page_follow = 1;
    // Stored before the lookup, because a later SELECT DESIRED choice reads the bearing and
    // distance from here.
    g_entry_bearing[cdu] = pb.bearing;
    g_entry_distance[cdu] = pb.distance;
    if (pb.route_form) {
        if (!bearing_ok(pb.bearing)) return kEntryInvalid;
        // A generated name such as ABC01 is looked up in the list being shown, not in the
        // database. The first match is used, so this branch does not open SELECT DESIRED.
        const FlightPlanLeg* place = leg_named(list, pb.place);
        if (place == nullptr) return kEntryInvalid;
        LatLon p{place->lat, place->lon};
        if (!latlon_valid(&p)) return kEntryInvalid;
        g_entry_position[cdu] = entry_place_bearing_point(p, pb.bearing, pb.distance);
        return kEntryDone;
    }
    if (!find_waypoint_by_ident(cdu, pb.place, reference)) return kEntryNotInDatabase;
    // Checked before the choice too: the pilot would otherwise choose a place for a bearing of 999.
    if (!bearing_ok(pb.bearing)) return kEntryInvalid;
    // With several matches g_entry_position is not set yet, although the result is kEntryDone. The
    // caller has to look at *opened before using the position.
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForLegsPlaceBearing);
        *opened = true;
        return kEntryDone;
    }
    g_entry_position[cdu] = entry_place_bearing_point(g_select_candidates[cdu][0].position, pb.bearing, pb.distance);
    return kEntryDone;
}

int32_t crossing(int32_t cdu, const Crossing& x, LatLon reference, bool* opened) {
    // The whole crossing is recorded before anything can return, since either place may be
    // ambiguous and the choice then needs both places, both bearings and both parts of the text.
    copy_text_field(g_entry_name[cdu], x.place1);
    copy_text_field(g_entry_text[cdu], x.first);
    copy_text_field(g_entry_place2[cdu], x.place2);
    copy_text_field(g_entry_text2[cdu], x.second);
    g_entry_bearing[cdu] = x.bearing1;
    g_entry_bearing2[cdu] = x.bearing2;
    if (!bearing_ok(x.bearing1) || !bearing_ok(x.bearing2)) return kEntryInvalid;
    if (!find_waypoint_by_ident(cdu, x.place1, reference)) return kEntryNotInDatabase;
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForLegsCrossFirst);
        *opened = true;
        return kEntryCrossingChoice;
    }
    // Saved now because the next lookup replaces the candidates. Until the intersection is known,
    // g_entry_position holds the first place and not the new waypoint.
    g_entry_position[cdu] = g_select_candidates[cdu][0].position;
    if (!find_waypoint_by_ident(cdu, x.place2, reference)) return kEntryNotInDatabase;
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForLegsCrossSecond);
        *opened = true;
        return kEntryCrossingChoice;
    }
    g_entry_place2_position[cdu] = g_select_candidates[cdu][0].position;
    LatLon p = course_intersection(&g_entry_position[cdu], x.bearing1, &g_entry_place2_position[cdu], x.bearing2);
    if (!latlon_valid(&p)) return kEntryInvalid;
    // Replaced only by a valid crossing point. On failure the first place's position stays in the
    // record.
    g_entry_position[cdu] = p;
    return kEntryDone;
}

}  // namespace

// The length is that of the bearing alone, so text may follow it. The checks stop at the first
// character that fails, before reading beyond the end of a short string, and *out is written only
// on success.
bool entry_bearing_form(const char* s, int length, double* out) {
    if (!is_digit_char(s[0]) || !is_digit_char(s[1]) || !is_digit_char(s[2])) return false;
    double b = three_digits(s);
    if (length == 5) {
        if (s[3] != '.' || !is_digit_char(s[4])) return false;
        b += (s[4] - '0') / 10.0;
    } else if (length != 3) {
        return false;
    }
    if (out) *out = b;
    return true;
}

bool entry_distance_form(const char* s, double* out) {
    int n = 0;
    double d = 0;
    while (n < 3 && is_digit_char(s[n])) d = d * 10 + (s[n++] - '0');
    if (n == 0) return false;
    if (s[n] != '\0') {
        if (s[n] != '.' || !is_digit_char(s[n + 1]) || s[n + 2] != '\0') return false;
        d += (s[n + 1] - '0') / 10.0;
    }
    if (out) *out = d;
    return true;
}

LatLon entry_place_bearing_point(LatLon place, double bearing, double distance) {
    // The variation is subtracted to get the true bearing, so westerly values count as positive:
    // with magvar_at giving -15, magnetic 090 becomes true 105.
    return gc_destination(&place, bearing - magvar_at(&place), distance);
}

int32_t parse_waypoint_entry(int32_t cdu, const char* text, LatLon* reference, int32_t line, int32_t list,
                             bool* opened_select) {
    // Stands in for the result flag when the caller passes null, so the code below can write
    // through opened without testing it.
    bool opened_here = false;
    bool* opened = opened_select ? opened_select : &opened_here;
    *opened = false;
    if (cdu < 0 || cdu > 1 || list < 0 || list >= kRouteLists || text == nullptr || reference == nullptr)
        return kEntryBadArguments;
    copy_text_field(g_entry_text[cdu], text);
    make_waypoint_name(text, g_entry_name[cdu], list, 0);
    g_entry_line[cdu] = line;
    // This changes the caller's variable as well, so the caller sees which reference was used to
    // look up the places.
    if (!latlon_valid(reference)) *reference = g_position;

    LatLon p;
    bool whole = false;
    if (parse_position_form(text, kPositionFormsLegs, &p, &whole)) {
        g_entry_position[cdu] = p;
        // When the parser sets whole, the typed text itself becomes the shown name, in place of
        // the generated one.
        if (whole) copy_text_field(g_entry_name[cdu], text);
        return latlon_valid(&p) ? kEntryDone : kEntryInvalid;
    }
    PlaceBearing pb{};
    // The order of this test and the crossing test does not matter: after the slash a distance
    // starts with a digit and a second place with a capital, so no text fits both.
    if (place_bearing_form(text, &pb)) return place_bearing(cdu, pb, *reference, list, opened);
    Crossing x{};
    if (crossing_form(text, &x)) return crossing(cdu, x, *reference, opened);
    return kEntryInvalid;
}

LOAD_VALUES(g_entry_bearing, g_entry_bearing2, g_entry_distance, g_entry_line, g_entry_name, g_entry_page_follow,
            g_entry_place2, g_entry_place2_position, g_entry_position, g_entry_text, g_entry_text2)
