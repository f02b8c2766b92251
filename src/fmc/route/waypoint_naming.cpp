/*
 * Chooses the shown name of an entered waypoint from the form of its text. make_waypoint_name
 * first lets continue_series follow on from a matching leg, if the series flag is set. Otherwise
 * classify sorts the text into a family, the family gives a prefix, and series_number scans the
 * route list for the next free number above the highest. Text that fits no family is used as the
 * name unchanged. Nothing is stored between calls, so the numbering depends only on the legs in
 * the list at that moment.
 */
#include "fmc/route/waypoint_naming.h"

#include <cstdio>
#include <cstring>

#include "fmc/route/route_list.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool capital(char c) { return c >= 'A' && c <= 'Z'; }

// Stops at the first character that is not a digit, the NUL included, so a string shorter than n
// is not read beyond its end.
bool digits(const char* s, int n) {
    for (int i = 0; i < n; ++i)
        if (!digit(s[i])) return false;
    return true;
}

// Degrees of a field "D", "Dmm" or "Dmm.m" with `whole` degree digits; the field's length picks the form.
bool degrees_field(const char* s, size_t length, int whole, double* out) {
    // With two degree digits the lengths are 2, 4 and 6. "4725.3" gives 47 degrees and 25.3
    // minutes, about 47.422. Minutes of 60 or more are not refused.
    if (length != static_cast<size_t>(whole) && length != static_cast<size_t>(whole) + 2 &&
        length != static_cast<size_t>(whole) + 4)
        return false;
    if (!digits(s, whole)) return false;
    double d = 0;
    for (int i = 0; i < whole; ++i) d = d * 10 + (s[i] - '0');
    if (length == static_cast<size_t>(whole)) {
        *out = d;
        return true;
    }
    if (!digits(s + whole, 2)) return false;
    double minutes = (s[whole] - '0') * 10 + (s[whole + 1] - '0');
    if (length == static_cast<size_t>(whole) + 4) {
        if (s[whole + 2] != '.' || !digit(s[whole + 3])) return false;
        minutes += (s[whole + 3] - '0') / 10.0;
    }
    *out = d + minutes / 60.0;
    return true;
}

// 1..3 digits, or 1..3 digits, a point and one digit, then the end.
bool distance_form(const char* s) {
    int n = 0;
    while (n < 3 && digit(s[n])) ++n;
    if (n == 0) return false;
    if (s[n] == '\0') return true;
    return s[n] == '.' && digit(s[n + 1]) && s[n + 2] == '\0';
}

int leading_capitals(const char* s) {
    int n = 0;
    while (capital(s[n])) ++n;
    return n;
}

// The three place-bearing families differ in the length of the place, since only the long one
// shortens its prefix when the number reaches 100.
enum Family { kLatLon = 1, kPlaceBearingOne, kPlaceBearingTwo, kPlaceBearingLong, kBearingBearing, kAlongTrack, kOther };

struct Classified {
    Family family = kOther;
    int place = 0;            // characters of the (first) place
    bool long_second = false; // family 5: a 4-capital first place with a 5-capital second place
};

Classified classify(const char* e) {
    Classified c;
    LatLon unused;
    // Tried first, so that a position is not mistaken for a place. The values are not needed here,
    // only whether the text has the form.
    if (parse_rte_position(e, &unused)) {
        c.family = kLatLon;
        return c;
    }
    const char* slash = std::strchr(e, '/');
    if (slash == nullptr) return c;
    int before = static_cast<int>(slash - e);
    // Place, bearing, "/", distance: the place is whatever stands before the bearing.
    if (before >= 4 && digits(slash - 3, 3) && distance_form(slash + 1)) {
        int place = before - 3;
        if (place <= 5) {
            c.family = place == 1 ? kPlaceBearingOne : place == 2 ? kPlaceBearingTwo : kPlaceBearingLong;
            c.place = place;
            return c;
        }
    }
    // Place of capitals and bearing, twice.
    int first = leading_capitals(e);
    // "SEA090/OLM020" has first = 3 and the slash at 6, which leaves exactly three bearing digits.
    // A fourth digit or a decimal bearing moves the slash and the form does not match.
    if (first >= 1 && first <= 4 && before == first + 3 && digits(e + first, 3)) {
        const char* s = slash + 1;
        int second = leading_capitals(s);
        bool second_ok = (second >= 1 && second <= 4) || (second == 5 && first == 4);
        if (second_ok && digits(s + second, 3) && s[second + 3] == '\0') {
            c.family = kBearingBearing;
            c.place = first;
            c.long_second = second == 5;
            return c;
        }
    }
    // Place, "/", an optional sign, distance.
    const char* d = slash + 1;
    // The sign is skipped only to check the distance. It plays no part in the name, so "SEA/-5"
    // and "SEA/5" get the same prefix.
    if (*d == '+' || *d == '-') ++d;
    if (before >= 1 && before <= 5 && distance_form(d)) {
        c.family = kAlongTrack;
        c.place = before;
    }
    return c;
}

const FlightPlanLeg* scanned_head(int32_t list, int32_t series) {
    // With the series flag a modified list is replaced by the active list of the same route, so
    // legs that exist only in the modification are not counted.
    if (series) return g_route_heads[list == kRte1 || list == kRte1Mod ? kRte1 : kRte2];
    return g_route_heads[list];
}

// One above the highest two-digit number of the prefix in the list, at least 1.
int series_number(const FlightPlanLeg* head, const char* prefix) {
    size_t p = std::strlen(prefix);
    int n = 1;
    for (const FlightPlanLeg* leg = head; leg; leg = leg->next) {
        const char* s = leg->name1;
        // Counts names made of the prefix and exactly two digits. With SEA01 and SEA03 in the list
        // the result is 4, as gaps are not filled. The highest number read is 99, so the result
        // lies in 1..100.
        if (std::strncmp(s, prefix, p) != 0 || !digits(s + p, 2) || s[p + 2] != '\0') continue;
        int dd = (s[p] - '0') * 10 + (s[p + 1] - '0');
        if (dd + 1 > n) n = dd + 1;
    }
    return n;
}

// Prefix and number, the prefix cut to its first two characters from 100 on when it has three.
void write_name(char* out, const char* prefix, int n, bool shorten_at_100) {
    // Keeps the name at five characters: "WPT" with 7 gives WPT07, and with 100 gives WP100.
    if (shorten_at_100 && std::strlen(prefix) == 3 && n >= 100)
        std::snprintf(out, kWaypointNameSize, "%.2s%03d", prefix, n);
    else
        std::snprintf(out, kWaypointNameSize, "%s%02d", prefix, n);
}

// The intercept builder's entries continue the series of a leg already bearing the entry.
bool continue_series(const char* entry, char* out, const FlightPlanLeg* head) {
    char prefix[4] = {};
    int n = -1;
    for (const FlightPlanLeg* leg = head; leg; leg = leg->next) {
        if (std::strcmp(leg->name, entry) != 0 && std::strcmp(leg->name1, entry) != 0) continue;
        size_t len = std::strlen(leg->name1);
        // Only shown names of one to three characters plus two digits can be continued, so the
        // prefix fits its 4 bytes. Other matching legs are passed over.
        if (len < 3 || len > 5 || !digits(leg->name1 + len - 2, 2)) continue;
        std::snprintf(prefix, sizeof prefix, "%.*s", static_cast<int>(len - 2), leg->name1);
        int dd = (leg->name1[len - 2] - '0') * 10 + (leg->name1[len - 1] - '0');
        // Where the shown name differs from the leg's own name, its last digits are a series
        // number and the next one follows: "ABC" shown as ABC03 leads to ABC04. Where the two are
        // equal, the digits belong to the ident itself, so the matching legs are counted instead:
        // one AB12 gives AB01, two give AB02.
        if (std::strcmp(leg->name1, leg->name) != 0)
            n = n > dd + 1 ? n : dd + 1;
        else
            n = n < 0 ? 1 : n + 1;
    }
    // No usable leg was found, so the caller goes on to the ordinary naming by family.
    if (n < 0) return false;
    write_name(out, prefix, n, true);
    return true;
}

}  // namespace

bool parse_rte_position(const char* e, LatLon* out) {
    if (e == nullptr || (e[0] != 'N' && e[0] != 'S')) return false;
    const char* h = e + 1;
    while (*h && *h != 'W' && *h != 'E') ++h;
    if (*h == '\0') return false;
    // The lengths alone decide which forms are accepted. For a 6-character latitude the longitude
    // length is left open here, because degrees_field refuses anything but 3, 5 or 7.
    size_t lat_len = static_cast<size_t>(h - (e + 1)), lon_len = std::strlen(h + 1);
    // The pairs of latitude (2, 4, 6 characters) and longitude (3, 5, 7) forms that are entries.
    bool pair_ok = (lat_len == 2 && (lon_len == 3 || lon_len == 7)) || (lat_len == 6) ||
                   (lat_len == 4 && (lon_len == 5 || lon_len == 7));
    double lat = 0, lon = 0;
    if (!pair_ok || !degrees_field(e + 1, lat_len, 2, &lat) || !degrees_field(h + 1, lon_len, 3, &lon)) return false;
    // South and west become negative. *out is written only here, so a refused text leaves it
    // unchanged.
    out->lat = e[0] == 'S' ? -lat : lat;
    out->lon = *h == 'W' ? -lon : lon;
    return true;
}

void make_waypoint_name(const char* entry, char* name1, int32_t list, int32_t series) {
    if (name1 == nullptr || list < 0 || list >= kRouteLists) return;
    // A null entry is treated as empty text, which fits no family and therefore gives an empty
    // name.
    if (entry == nullptr) entry = "";
    const FlightPlanLeg* head = scanned_head(list, series);
    if (series && entry[0] && continue_series(entry, name1, head)) return;
    Classified c = classify(entry);
    // The longest prefix is the four-capital place of a crossing, which with the NUL fills the 5
    // bytes.
    char prefix[5] = {};
    bool shorten = false;
    switch (c.family) {
    case kLatLon:
        std::snprintf(prefix, sizeof prefix, "WPT");
        shorten = true;
        break;
    case kPlaceBearingOne:
    case kPlaceBearingTwo:
    case kAlongTrack:
        // At most three characters of the place are kept, so "SEATL/5" is named from the prefix
        // "SEA".
        std::snprintf(prefix, sizeof prefix, "%.*s", c.place < 3 ? c.place : 3, entry);
        break;
    case kPlaceBearingLong:
        std::snprintf(prefix, sizeof prefix, "%.3s", entry);
        shorten = true;
        break;
    case kBearingBearing:
        std::snprintf(prefix, sizeof prefix, "%.*s", c.place, entry);
        shorten = c.place == 3;
        // A four-letter first place with a five-letter second one takes number 01 directly,
        // without a scan of the list.
        if (c.long_second) {
            std::snprintf(name1, kWaypointNameSize, "%s01", prefix);
            return;
        }
        break;
    case kOther:
        std::snprintf(name1, kWaypointNameSize, "%s", entry);
        return;
    }
    write_name(name1, prefix, series_number(head, prefix), shorten);
}
