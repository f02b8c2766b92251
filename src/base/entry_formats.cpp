/*
 * Converts between positions and their text. Formatting goes through format_half, which writes one
 * fixed-width half without a NUL, so the public functions place the halves, spaces and terminator
 * around it. Reading takes two steps: the validate functions match an entry against a few
 * patterns, and the parse functions then tell the forms apart by length and a telltale character,
 * without checking the rest again, so an entry should be validated first.
 */
#include "base/entry_formats.h"

#include <cmath>
#include <cstring>

namespace {

// The outputs are emptied before the entry is read, so neither may be the entry's own buffer. With
// "/" as the mark, "/250" gives an empty first and "250" as second.
void split_at(const char* entry, char mark, char* first, char* second, int mode) {
    first[0] = '\0';
    second[0] = '\0';
    if (!entry) return;
    const char* at = std::strchr(entry, mark);
    if (!at) {
        std::strcpy(mode == 1 ? second : first, entry);
        return;
    }
    size_t n = static_cast<size_t>(at - entry);
    std::memcpy(first, entry, n);
    first[n] = '\0';
    std::strcpy(second, at + 1);
}

// One half: hemisphere, two or three degree digits, a space, two minute digits, ".", tenths (no NUL), with the
// tenths rounded and carried up through the minutes into the degrees.
void format_half(double value, bool longitude, char* out) {
    char hemisphere = longitude ? 'E' : 'N';
    if (value < 0) {
        hemisphere = longitude ? 'W' : 'S';
        value = -value;
    }
    // A NaN passes the sign test above and would make the integer conversions below undefined, so
    // it is shown as zero.
    if (std::isnan(value)) value = 0.0;
    if (value > 999.0) value = 999.0;   // beyond any position; keeps every conversion defined
    int places = longitude ? 3 : 2;
    int deg[3] = {};
    double v = value;
    for (int i = 0, place = longitude ? 100 : 10; place >= 10; ++i, place /= 10) {
        deg[i] = static_cast<int>(v / place);
        while (v >= place) v -= place;
    }
    deg[places - 1] = static_cast<int>(v);
    // The minutes are taken from value, since v was reduced while the degree digits were split
    // off.
    double m = (value - std::trunc(value)) * 60.0;
    int min_tens = static_cast<int>(m / 10.0);
    while (m >= 10.0) m -= 10.0;
    int min_units = static_cast<int>(m);
    double tenths_value = (m - min_units) * 10.0;
    int tenths = static_cast<int>(tenths_value);
    // 47.9995 degrees leaves 59.97 minutes: the tenths round from 9 to 10, the carry runs through
    // the 59 minutes, and the text reads 48 00.0.
    if ((tenths_value - tenths) * 10.0 >= 5.0 && ++tenths > 9) {
        tenths = 0;
        if (++min_units > 9) {
            min_units = 0;
            if (++min_tens >= 6) {
                min_tens = 0;
                // The carry stops at the first degree digit: 9.9995 as a latitude turns 09 into
                // 10.
                int d = places - 1;
                while (++deg[d] > 9 && d > 0) deg[d--] = 0;
            }
        }
    }
    int k = 0;
    out[k++] = hemisphere;
    for (int i = 0; i < places; ++i) out[k++] = static_cast<char>('0' + deg[i]);
    out[k++] = ' ';
    out[k++] = static_cast<char>('0' + min_tens);
    out[k++] = static_cast<char>('0' + min_units);
    out[k++] = '.';
    out[k++] = static_cast<char>('0' + tenths);
}

// Pattern letters: 'a' N or S, 'o' E or W, 'd' a digit, anything else itself.
bool matches(const char* entry, const char* pattern) {
    if (std::strlen(entry) != std::strlen(pattern)) return false;
    for (size_t i = 0; pattern[i]; ++i) {
        char c = entry[i];
        switch (pattern[i]) {
        case 'a': if (c != 'N' && c != 'S') return false; break;
        case 'o': if (c != 'E' && c != 'W') return false; break;
        case 'd': if (c < '0' || c > '9') return false; break;
        default: if (c != pattern[i]) return false; break;
        }
    }
    return true;
}

// The lengths are 15, 11, 11 and 7; parse_position_entry relies on them, so a new form needs its
// own length or its own test there.
constexpr const char* kPositionForms[] = {"adddd.doddddd.d", "adddd.doddd", "addoddddd.d", "addoddd"};
constexpr const char* kLatitudeForms[] = {"adddd.d", "add"};
constexpr const char* kLongitudeForms[] = {"oddddd.d", "oddd"};

int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// Degrees at `p` (n digits), then optional minutes MM.T right after them.
double degrees(const char* p, int n, bool with_minutes) {
    double v = digits(p, n);
    // The minutes' two digits follow the degrees, p[n + 2] is the point and p[n + 3] the tenths:
    // "4725.3" gives 47 + 25.3 / 60, about 47.4217.
    if (with_minutes) v += (digits(p + n, 2) + (p[n + 3] - '0') / 10.0) / 60.0;
    return v;
}

double signed_by(char hemisphere, char negative, double v) { return hemisphere == negative ? -v : v; }

}  // namespace

void split_slash_entry(const char* entry, char* first, char* second, int mode) {
    split_at(entry, '/', first, second, mode);
}

void split_comma_entry(const char* entry, char* first, char* second) { split_at(entry, ',', first, second, 0); }

void format_lat_lon(LatLon pair, char* out) {
    format_half(pair.lat, false, out);
    // format_half writes 8 characters for a latitude and 9 for a longitude, which fixes the places
    // of the space and the NUL.
    out[8] = ' ';
    format_half(pair.lon, true, out + 9);
    out[18] = '\0';
}

void format_latitude(LatLon pair, char* out) {
    format_half(pair.lat, false, out);
    out[8] = '\0';
}

void format_longitude(LatLon pair, char* out) {
    format_half(pair.lon, true, out);
    out[9] = '\0';
}

void format_lat_lon_compact(LatLon pair, char* out) {
    format_half(pair.lat, false, out);
    format_half(pair.lon, true, out + 8);
    out[17] = '\0';
}

void compact_position_entry(char* dst, const char* src) {
    size_t k = 0;
    bool ended = !src;
    for (size_t i = 0; i < 18 && k < kPositionEntryLength; ++i) {
        if (!ended && src[i] == '\0') ended = true;
        // Places 3, 8 and 13 hold the spaces of "N47 25.3 W122 18.6"; what is left is
        // "N4725.3W12218.6", 15 characters.
        if (i == 3 || i == 8 || i == 13) continue;
        dst[k++] = ended ? ' ' : src[i];   // a shorter text is padded rather than read past its end
    }
}

int validate_position_entry(const char* entry) {
    if (!entry) return 0;
    for (const char* form : kPositionForms)
        if (matches(entry, form)) return 1;
    return 0;
}

int validate_latitude_entry(const char* entry) {
    if (!entry) return 0;
    if (validate_position_entry(entry)) return 1;
    for (const char* form : kLatitudeForms)
        if (matches(entry, form)) return 1;
    return 0;
}

int validate_longitude_entry(const char* entry) {
    if (!entry) return 0;
    for (const char* form : kLongitudeForms)
        if (matches(entry, form)) return 1;
    return 0;
}

LatLon parse_position_entry(const char* entry) {
    size_t n = entry ? std::strlen(entry) : 0;
    if (n == 15)
        return {signed_by(entry[0], 'S', degrees(entry + 1, 2, true)),
                signed_by(entry[7], 'W', degrees(entry + 8, 3, true))};
    // Both mixed forms have 11 characters: the longitude's letter is at 7 in "N4725.3W122", while
    // "N47W12218.6" has a digit there.
    if (n == 11 && (entry[7] == 'E' || entry[7] == 'W'))
        return {signed_by(entry[0], 'S', degrees(entry + 1, 2, true)),
                signed_by(entry[7], 'W', degrees(entry + 8, 3, false))};
    if (n == 11)
        return {signed_by(entry[0], 'S', degrees(entry + 1, 2, false)),
                signed_by(entry[3], 'W', degrees(entry + 4, 3, true))};
    if (n == 7)
        return {signed_by(entry[0], 'S', degrees(entry + 1, 2, false)),
                signed_by(entry[3], 'W', degrees(entry + 4, 3, false))};
    return kUnsetPosition;
}

LatLon parse_lat_or_lon_entry(const char* entry) {
    size_t n = entry ? std::strlen(entry) : 0;
    // Seven characters can be "N47W122" or "N4725.3"; the point at 5 marks the latitude alone.
    if (n == 15 || n == 11 || (n == 7 && entry[5] != '.')) return parse_position_entry(entry);
    if (n == 7) return {signed_by(entry[0], 'S', degrees(entry + 1, 2, true)), kUnsetCoord};
    if (n == 3) return {signed_by(entry[0], 'S', degrees(entry + 1, 2, false)), kUnsetCoord};
    if (n == 8) return {kUnsetCoord, signed_by(entry[0], 'W', degrees(entry + 1, 3, true))};
    if (n == 4) return {kUnsetCoord, signed_by(entry[0], 'W', degrees(entry + 1, 3, false))};
    return kUnsetPosition;
}
