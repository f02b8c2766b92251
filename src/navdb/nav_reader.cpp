#include "navdb/nav_reader.h"

#include <cstdlib>
#include <cstring>

#include "frame/startup.h"
#include "platform/paths.h"

namespace {

bool refill(NavFile* nf) {
    nf->pos = 0;
    nf->len = static_cast<int32_t>(std::fread(nf->chunk, 1, kNavChunkSize, nf->f));
    return nf->len > 0;
}

// The byte after a CR is taken for LF without being looked at.
void skip_byte(NavFile* nf) {
    if (nf->pos < nf->len || refill(nf)) ++nf->pos;
}

// One raw line, cut at kNavLineSize - 1 characters; -1 when no byte is left.
int32_t raw_line(NavFile* nf, char* line) {
    if (nf->pos >= nf->len && !refill(nf)) return -1;
    int32_t n = 0;
    for (;;) {
        const char* s = nf->chunk + nf->pos;
        int32_t avail = nf->len - nf->pos;
        const char* cr = static_cast<const char*>(std::memchr(s, '\r', static_cast<size_t>(avail)));
        int32_t seg = cr ? static_cast<int32_t>(cr - s) : avail;
        int32_t room = kNavLineSize - 1 - n;
        int32_t take = seg < room ? seg : room;
        std::memcpy(line + n, s, static_cast<size_t>(take));
        n += take;
        nf->pos += seg;
        if (cr) {
            ++nf->pos;
            skip_byte(nf);
            break;
        }
        if (!refill(nf)) break;
    }
    if (nf->last_len > n) std::memset(line + n, 0, static_cast<size_t>(nf->last_len - n));
    nf->last_len = n;
    return n;
}

// The fixed-digit forms: right-aligned numbers whose sign is first moved to the sign column.
double digit_sum(const char* f, int first, int last, double place) {
    double v = 0.0;
    for (int c = first; c <= last; ++c) {
        if (f[c] == '.') continue;
        v += (f[c] - '0') * place;
        place /= 10.0;
    }
    return v;
}

}  // namespace

bool nav_open(NavFile* nf, const char* relative) {
    char path[kPathSize + 64];
    std::snprintf(path, sizeof path, "%s\\%s", g_navdata_root, relative);
    nf->f = plat::open_file(path, "rb");
    nf->pos = nf->len = 0;
    nf->data_started = false;
    nf->last_len = kNavLineSize;
    return nf->f != nullptr;
}

void nav_close(NavFile* nf) {
    if (nf->f) std::fclose(nf->f);
    nf->f = nullptr;
}

int32_t nav_next_line(NavFile* nf, char* line) {
    for (;;) {
        int32_t n = raw_line(nf, line);
        if (n < 0) return -1;
        if (!nf->data_started && line[0] == ';') continue;
        nf->data_started = true;
        return n;
    }
}

double nav_fixed_lat(const char* field) {
    char f[10];
    std::memcpy(f, field, sizeof f);
    if (f[1] == '-') {
        f[0] = '-';
        f[1] = '0';
    } else if (f[1] == ' ') {
        f[1] = '0';
    }
    double v = digit_sum(f, 1, 9, 10.0);
    return f[0] == '-' ? -v : v;
}

double nav_fixed_lon(const char* field) {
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
    double v = digit_sum(f, 1, 10, 100.0);
    return f[0] == '-' ? -v : v;
}

int32_t nav_digits(const char* field, int32_t n) {
    int32_t v = 0;
    for (int32_t i = 0; i < n; ++i) v = v * 10 + (field[i] - '0');
    return v;
}

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Plain decimals of up to 15 digits are exact as an integer over a power of ten, and one correctly rounded
// division gives what the full conversion gives. false sends anything else (exponents, hex, long digit
// strings, "nan") to the full conversion.
// The files' usual six decimals in one step, without a data-dependent branch per digit.
bool six_digits(const char* s, int64_t* mantissa) {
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

bool simple_decimal(const char* s, const char* end, double* out) {
    bool negative = false;
    if (s < end && (*s == '-' || *s == '+')) negative = *s++ == '-';
    int64_t mantissa = 0;
    const char* start = s;
    while (s < end && static_cast<unsigned>(*s - '0') < 10u) mantissa = mantissa * 10 + (*s++ - '0');
    int32_t digits = static_cast<int32_t>(s - start), decimals = 0;
    if (s < end && *s == '.') {
        const char* frac = ++s;
        if (end - s >= 6 && six_digits(s, &mantissa)) s += 6;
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

}  // namespace

double nav_parse_double(const char* text, int32_t n) {
    const char* s = text;
    const char* end = text + n;
    while (s < end && (*s == ' ' || *s == '\t')) ++s;
    double v = 0.0;
    if (simple_decimal(s, end, &v)) return v;
    char buf[kNavLineSize];
    int32_t len = n < kNavLineSize - 1 ? n : kNavLineSize - 1;
    std::memcpy(buf, text, static_cast<size_t>(len));
    buf[len] = 0;
    return std::strtod(buf, nullptr);
}

int32_t nav_parse_int(const char* text, int32_t n) {
    char buf[16];
    int32_t len = n < 15 ? n : 15;
    std::memcpy(buf, text, static_cast<size_t>(len));
    buf[len] = 0;
    long v = std::strtol(buf, nullptr, 10);
    return static_cast<int32_t>(v);
}

void nav_copy_word(char* dst, const char* src, int32_t max) {
    int32_t i = 0;
    for (; i < max && src[i] != ' ' && src[i] != 0; ++i) dst[i] = src[i];
    dst[i] = 0;
}

void nav_copy_trimmed(char* dst, const char* src, int32_t n) {
    std::memcpy(dst, src, static_cast<size_t>(n));
    while (n > 0 && (dst[n - 1] == ' ' || dst[n - 1] == 0)) --n;
    dst[n] = 0;
}

bool nav_ident_ok(const char* ident) {
    for (const char* c = ident; *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z'))) return false;
    }
    return true;
}
