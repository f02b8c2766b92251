// The reading rules shared by the navigation data loaders: a chunked byte stream cut into CR LF lines,
// leading ";" comment lines, fixed-digit and parsed-text fields, and record validation.
#pragma once
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/geodesy.h"

constexpr int kNavChunkSize = 8192;
constexpr int kNavPathSize = 1024 + 96;   // the data root and a name inside it
constexpr int kNavLineSize = 100;   // a line holds at most 99 characters; longer ones are cut

struct NavFile {
    FILE* f;
    int32_t pos;
    int32_t len;
    int32_t last_len;    // length of the previous line: the bytes to clear behind a shorter one
    bool data_started;   // once a line does not begin with ";", every later line is data
    int32_t line_number; // of the line read last, from 1, comment lines included
    char chunk[kNavChunkSize];
    char path[kNavPathSize];   // as given to the platform, for reports
};

// Opens "<g_navdata_root>\<relative>"; false when the file cannot be opened.
bool nav_open(NavFile* nf, const char* relative);
// Reports the open file as unusable (diag.h); its name is that given to nav_open.
void nav_report(const NavFile* nf, const char* why);
void nav_close(NavFile* nf);
// The next data line without its CR into `line` (kNavLineSize bytes, zero behind the text, so that a short
// line never shows characters of an earlier one; the same buffer must be passed for the whole file). Its length, or -1 at the end of the data.
int32_t nav_next_line(NavFile* nf, char* line);
// nav_next_text's full path: comment lines, lines across a chunk end, the end of the data.
int32_t nav_next_text_slow(NavFile* nf, char* line, const char** text);

// The line at the read position when it lies whole in the chunk with the byte after its CR: its text is
// left where it is and the position moved past it. -1 when it does not (nothing is consumed then).
inline int32_t nav_line_in_chunk(NavFile* nf, const char** text) {
    const char* s = nf->chunk + nf->pos;
    int32_t avail = nf->len - nf->pos;
    const char* cr = static_cast<const char*>(std::memchr(s, '\r', static_cast<size_t>(avail)));
    if (!cr || cr - s + 1 >= avail) return -1;
    int32_t seg = static_cast<int32_t>(cr - s);
    nf->pos += seg + 2;
    ++nf->line_number;
    *text = s;
    return seg < kNavLineSize - 1 ? seg : kNavLineSize - 1;
}

// The same line for a reader that looks at no column at or past its length: its text is left in the chunk
// when it lies whole there, else copied into `line` as above; *text points at it either way, valid until the
// next call. Decoding in place saves the copy and the stall of reading back fresh stores; past the leading
// comments most lines are found here without a call.
inline int32_t nav_next_text(NavFile* nf, char* line, const char** text) {
    if (nf->data_started && nf->pos < nf->len) {
        int32_t n = nav_line_in_chunk(nf, text);
        if (n >= 0) return n;
    }
    return nav_next_text_slow(nf, line, text);
}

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

inline bool nav_is_digit(const char* s, const char* end) { return s < end && static_cast<unsigned>(*s - '0') < 10u; }

// Plain decimals of up to 15 digits are exact as an integer over a power of ten, and one correctly rounded
// division gives what the full conversion gives. false sends anything else (exponents, hex, long digit
// strings, "nan") to the full conversion; a 16th digit does so before it is taken into the mantissa, which
// could not hold the digits of a long field.
inline bool nav_simple_decimal(const char* s, const char* end, double* out) {
    constexpr int32_t kMaxDigits = 15;
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool negative = false;
    if (s < end && (*s == '-' || *s == '+')) negative = *s++ == '-';
    int64_t mantissa = 0;
    const char* start = s;
    const char* limit = end - s > kMaxDigits ? s + kMaxDigits : end;
    while (nav_is_digit(s, limit)) mantissa = mantissa * 10 + (*s++ - '0');
    if (nav_is_digit(s, end)) return false;
    int32_t digits = static_cast<int32_t>(s - start), decimals = 0;
    if (s < end && *s == '.') {
        const char* frac = ++s;
        int32_t room = kMaxDigits - digits;
        if (room >= 6 && end - s >= 6 && nav_six_digits(s, &mantissa)) s += 6;
        limit = end - frac > room ? frac + room : end;
        while (nav_is_digit(s, limit)) mantissa = mantissa * 10 + (*s++ - '0');
        if (nav_is_digit(s, end)) return false;
        decimals = static_cast<int32_t>(s - frac);
        digits += decimals;
    }
    if (digits == 0) return false;
    if (s < end && (*s == 'e' || *s == 'E' || *s == 'x' || *s == 'X')) return false;
    double v = static_cast<double>(mantissa) / kPow10[decimals];
    *out = negative ? -v : v;
    return true;
}

// Eight digit characters in memory order (the first the most significant) into their number, three
// multiplications instead of one per digit; false when any of them is no digit.
inline bool nav_eight_digits(uint64_t x, uint64_t* value) {
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
    if ((x & kHigh) != kZeros || ((x + 0x0606060606060606u) & kHigh) != kZeros) return false;
    x -= kZeros;
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFu;
    *value = (x * 10000 + (x >> 32)) & 0xFFFFFFFFu;
    return true;
}

// The files' own coordinate form: blanks, an optional "-", one to four digits, "." and six decimals, filling
// the field. The same integer over 10^6 as the plain decimals below, the units digit and the decimals read
// as one word and the columns before them in arithmetic, so that no sign or digit count costs a branch;
// false for any other shape.
inline bool nav_coordinate(const char* s, int32_t n, double* out) {
    if (n < 8 || n > 11 || s[n - 7] != '.') return false;
    uint64_t x;
    std::memcpy(&x, s + n - 8, sizeof x);   // units, ".", six decimals
    x = (x & ~uint64_t{0xFFFF}) | ((x & 0xFF) << 8) | '0';
    uint64_t units_and_decimals;
    if (!nav_eight_digits(x, &units_and_decimals)) return false;
    // Up to three columns before the units, classed blank 0, "-" 1, digit 2, other 3: a valid form has
    // non-decreasing classes with at most one "-"; columns before the field count as blanks.
    int64_t high = 0, place = 1;
    unsigned bad = 0, minus_count = 0, next_class = 2;
    for (int32_t i = n - 9; i >= n - 11; --i) {
        unsigned inside = i >= 0;
        char c = static_cast<char>(inside ? s[i < 0 ? 0 : i] : ' ');
        unsigned d = static_cast<unsigned>(c - '0');
        unsigned digit = d <= 9u, minus = c == '-', blank = c == ' ';
        unsigned cls = 2 * digit + minus + 3 * (!digit & !minus & !blank);
        bad |= (cls > next_class) | (cls == 3);
        minus_count += minus;
        next_class = cls;
        high += static_cast<int64_t>(d * digit) * place;
        place *= 10;
    }
    if (bad | (minus_count > 1)) return false;
    double v = static_cast<double>(high * 10000000 + static_cast<int64_t>(units_and_decimals)) / 1e6;
    *out = v * (1.0 - 2.0 * minus_count);
    return true;
}

double nav_parse_double_slow(const char* text, int32_t n);

// The standard text-to-double conversion of a field of n characters (leading blanks skipped).
inline double nav_parse_double(const char* text, int32_t n) {
    double v = 0.0;
    if (nav_coordinate(text, n, &v)) return v;
    const char* s = text;
    const char* end = text + n;
    while (s < end && (*s == ' ' || *s == '\t')) ++s;
    if (nav_simple_decimal(s, end, &v)) return v;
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
