/*
 * Trims, compares, converts and loads text for the host. The number parsers work on a trimmed
 * copy, since strtoll and strtod need a terminated string, and they write *out only on success.
 * Case folding touches a to z alone, so other bytes, UTF-8 among them, pass unchanged.
 */
#include "host/text_util.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

// The result points into the caller's text, so it must not outlive that text.
std::string_view trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return s.substr(b, e - b);
}

namespace {
char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
}  // namespace

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (to_upper(a[i]) != to_upper(b[i])) return false;
    return true;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = to_upper(c);
    return out;
}

bool parse_int(std::string_view s, int64_t lo, int64_t hi, int64_t* out) {
    std::string text(trim(s));
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // errno catches values beyond long long and *end catches trailing text: "12 " gives 12 after
    // the trim, while "12x" fails.
    if (errno != 0 || *end != 0 || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool parse_number(std::string_view s, double* out) {
    std::string text(trim(s));
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (*end != 0) return false;
    // Not-a-number and the infinities only as their own words: an overflowing literal is a mistake.
    if (!std::isfinite(v)) {
        std::string_view word = text;
        if (word[0] == '-' || word[0] == '+') word.remove_prefix(1);
        if (!iequal(word, "nan") && !iequal(word, "inf") && !iequal(word, "infinity")) return false;
    }
    *out = v;
    return true;
}

// A failed open leaves *out alone; a read error returns false with *out holding what was read so
// far.
bool read_text_file(const char* path, std::string* out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    out->clear();
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace host
