// The reading rules shared by the navigation data loaders: a chunked byte stream cut into CR LF lines,
// leading ";" comment lines, fixed-digit and parsed-text fields, and record validation.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "navdb/geodesy.h"

constexpr int kNavChunkSize = 8192;
constexpr int kNavLineSize = 100;   // a line holds at most 99 characters; longer ones are cut

struct NavFile {
    FILE* f;
    int32_t pos;
    int32_t len;
    int32_t last_len;    // length of the previous line: the bytes to clear behind a shorter one
    bool data_started;   // once a line does not begin with ";", every later line is data
    char chunk[kNavChunkSize];
};

// Opens "<g_navdata_root>\<relative>"; false when the file cannot be opened.
bool nav_open(NavFile* nf, const char* relative);
void nav_close(NavFile* nf);
// The next data line without its CR into `line` (kNavLineSize bytes, zero behind the text, so that a short
// line never shows characters of an earlier one; the same buffer must be passed for the whole file). Its length, or -1 at the end of the data.
int32_t nav_next_line(NavFile* nf, char* line);

// Place values 100, 10, 1, 0.1 ... 0.000001 as repeated division by ten makes them, so that a sum over a
// table is the same to the last bit as one dividing as it goes, without a division per digit.
struct NavPlaces {
    double v[10];
};
constexpr NavPlaces nav_places() {
    NavPlaces p{};
    double place = 100.0;
    for (double& v : p.v) {
        v = place;
        place /= 10.0;
    }
    return p;
}
inline constexpr NavPlaces kNavPlaces = nav_places();

// The fixed-digit forms: right-aligned numbers whose sign is first moved to the sign column; no character
// is tested for being a digit.
inline double nav_digit_sum(const char* f, int first, int last, const double* place) {
    double v = 0.0;
    for (int c = first; c <= last; ++c) {
        if (f[c] == '.') continue;
        v += (f[c] - '0') * *place++;
    }
    return v;
}

// 10 columns: sign, 2 degree digits, ".", 6 decimals.
inline double nav_fixed_lat(const char* field) {
    char f[10];
    std::memcpy(f, field, sizeof f);
    if (f[1] == '-') {
        f[0] = '-';
        f[1] = '0';
    } else if (f[1] == ' ') {
        f[1] = '0';
    }
    double v = nav_digit_sum(f, 1, 9, kNavPlaces.v + 1);
    return f[0] == '-' ? -v : v;
}

// 11 columns: sign, 3 degree digits, ".", 6 decimals.
inline double nav_fixed_lon(const char* field) {
    char f[11];
    std::memcpy(f, field, sizeof f);
    if (f[2] == '-') {
        f[0] = '-';
        f[1] = f[2] = '0';
    } else if (f[2] == ' ') {
        f[1] = f[2] = '0';
    } else if (f[1] == '-') {
        f[0] = '-';
        f[1] = '0';
    } else if (f[1] == ' ') {
        f[1] = '0';
    }
    double v = nav_digit_sum(f, 1, 10, kNavPlaces.v);
    return f[0] == '-' ? -v : v;
}

inline int32_t nav_digits(const char* field, int32_t n) {
    int32_t v = 0;
    for (int32_t i = 0; i < n; ++i) v = v * 10 + (field[i] - '0');
    return v;
}

// The files' usual six decimals in one step, without a data-dependent branch per digit.
inline bool nav_six_digits(const char* s, int64_t* mantissa) {
    unsigned d[6];
    unsigned bad = 0;
    for (int i = 0; i < 6; ++i) {
        d[i] = static_cast<unsigned>(s[i] - '0');
        bad |= d[i] > 9u;
    }
    if (bad) return false;
    *mantissa = *mantissa * 1000000 + ((((d[0] * 10 + d[1]) * 10 + d[2]) * 10 + d[3]) * 10 + d[4]) * 10 + d[5];
    return true;
}

// Plain decimals of up to 15 digits are exact as an integer over a power of ten, and one correctly rounded
// division gives what the full conversion gives. false sends anything else (exponents, hex, long digit
// strings, "nan") to the full conversion.
inline bool nav_simple_decimal(const char* s, const char* end, double* out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool negative = false;
    if (s < end && (*s == '-' || *s == '+')) negative = *s++ == '-';
    int64_t mantissa = 0;
    const char* start = s;
    while (s < end && static_cast<unsigned>(*s - '0') < 10u) mantissa = mantissa * 10 + (*s++ - '0');
    int32_t digits = static_cast<int32_t>(s - start), decimals = 0;
    if (s < end && *s == '.') {
        const char* frac = ++s;
        if (end - s >= 6 && nav_six_digits(s, &mantissa)) s += 6;
        while (s < end && static_cast<unsigned>(*s - '0') < 10u) mantissa = mantissa * 10 + (*s++ - '0');
        decimals = static_cast<int32_t>(s - frac);
        digits += decimals;
    }
    if (digits == 0 || digits > 15) return false;
    if (s < end && (*s == 'e' || *s == 'E' || *s == 'x' || *s == 'X')) return false;
    double v = static_cast<double>(mantissa) / kPow10[decimals];
    *out = negative ? -v : v;
    return true;
}

// The files' own coordinate form, [-]d[d[d]].dddddd filling the field: the same integer over 10^6 as the
// plain decimals below, with the six decimals at a known place. false for any other shape.
inline bool nav_coordinate(const char* s, const char* end, double* out) {
    int64_t n = end - s;
    if (n < 8 || n > 11 || end[-7] != '.') return false;
    bool negative = *s == '-';
    int64_t whole = 0;
    const char* c = s + negative;
    if (c == end - 7) return false;
    for (; c < end - 7; ++c) {
        unsigned d = static_cast<unsigned>(*c - '0');
        if (d > 9u) return false;
        whole = whole * 10 + d;
    }
    if (!nav_six_digits(end - 6, &whole)) return false;
    double v = static_cast<double>(whole) / 1e6;
    *out = negative ? -v : v;
    return true;
}

double nav_parse_double_slow(const char* text, int32_t n);

// The standard text-to-double conversion of a field of n characters (leading blanks skipped).
inline double nav_parse_double(const char* text, int32_t n) {
    const char* s = text;
    const char* end = text + n;
    while (s < end && (*s == ' ' || *s == '\t')) ++s;
    double v = 0.0;
    if (nav_coordinate(s, end, &v) || nav_simple_decimal(s, end, &v)) return v;
    return nav_parse_double_slow(text, n);
}

int32_t nav_parse_int(const char* text, int32_t n);
// Copies up to the first space (or NUL), at most max characters, and terminates.
inline void nav_copy_word(char* dst, const char* src, int32_t max) {
    int32_t i = 0;
    for (; i < max && src[i] != ' ' && src[i] != 0; ++i) dst[i] = src[i];
    dst[i] = 0;
}
// Copies n characters, trailing spaces removed.
void nav_copy_trimmed(char* dst, const char* src, int32_t n);

// Digits and capital letters only; empty passes.
inline bool nav_ident_ok(const char* ident) {
    for (const char* c = ident; *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z'))) return false;
    }
    return true;
}
