/*
 * Looks up an airport's altitudes and gate positions in its two supplement files and passes
 * transition values on to the route code. A lookup first reads and judges both folders, reporting
 * an invalid value from either, and only then picks a valid one, Supplemental before Permanent. No
 * result is kept here between lookups, so each one goes back to the documents. The ident is
 * checked before it becomes part of a path.
 */
#include "cdu/keys/pages/airport_supp.h"

#include <cstdio>

#include "fmc/route/route_entries.h"
#include "fmc/route/route_records.h"
#include "platform/diag.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

namespace {

enum Judgement { kMissing, kInvalid, kValid };

constexpr int32_t kHighestAltitude = 41000;
// The order is relied on below: the lookups try index 1 before 0, and supp_gate takes its failure
// result from index 0.
const char* const kFolders[2] = {"Permanent", "Supplemental"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void supp_path(const char* airport, int folder, char (&path)[kPathSize + 64]) {
    std::snprintf(path, sizeof path, "%s\\navdata\\%s\\Supp\\%s.supp", navdata_root(), kFolders[folder], airport);
}

// The value of the key in one of the airport's files; empty when the file, the section or the key is missing.
void read_value(const char* airport, int folder, const char* section, const char* key, char (&out)[kIniFieldSize]) {
    // Emptied first, so a file that does not load is judged kMissing rather than kInvalid.
    out[0] = '\0';
    char path[kPathSize + 64];
    supp_path(airport, folder, path);
    IniNode* doc = ini_doc_load_needed(path);
    if (!doc) return;
    ini_doc_get(section, key, out, "", doc);
    ini_doc_close(path, doc, 0);
}

void report_value(const char* airport, int folder, const char* section, const char* key, const char* what) {
    char path[kPathSize + 64], why[2 * kIniFieldSize];
    supp_path(airport, folder, path);
    std::snprintf(why, sizeof why, "[%s] %s: not %s", section, key, what);
    plat::report_bad_file(path, why);
}

// An optional sign and the leading digits; the rest is ignored. A value without a digit there is no number.
Judgement read_altitude(const char* text, int32_t* feet) {
    if (!text[0]) return kMissing;
    const char* p = text;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Text without a leading number, such as "FL180" or a lone "-", is invalid, not missing, and
    // so gets reported.
    if (!is_digit(*p)) return kInvalid;
    int64_t v = 0;
    // Digits stop adding once the value passes the limit, so a long string cannot overflow:
    // 99999999 stays at 99999 and is still refused.
    for (; is_digit(*p); ++p)
        if (v <= kHighestAltitude) v = v * 10 + (*p - '0');
    if (negative) v = -v;
    // The range includes both ends; "-0" passes as 0, "-500" does not.
    if (v < 0 || v > kHighestAltitude) return kInvalid;
    *feet = static_cast<int32_t>(v);
    return kValid;
}

// A leading decimal number with an optional sign and fraction; false without a digit.
bool read_degrees(const char* p, const char* end, double* out) {
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    double v = 0.0;
    bool digit = false;
    // The same guard against long input: 12345 stops at 1234. Further digits are skipped, so a
    // decimal point after them is still found.
    for (; p < end && is_digit(*p); ++p, digit = true)
        if (v < 1000.0) v = v * 10.0 + (*p - '0');
    if (p < end && *p == '.') {
        double scale = 0.1;
        // Each place weighs a tenth of the one before: "12.5" adds 5 * 0.1 to 12. Digits here
        // count too, so ".5" is a number.
        for (++p; p < end && is_digit(*p); ++p, digit = true, scale *= 0.1) v += (*p - '0') * scale;
    }
    *out = negative ? -v : v;
    return digit;
}

// "latitude,longitude": both halves need a number, so a value without its comma is no position.
Judgement read_gate(const char* text, LatLon* position) {
    if (!text[0]) return kMissing;
    const char* comma = text;
    while (*comma && *comma != ',') ++comma;
    if (!*comma) return kInvalid;
    const char* end = comma + 1;
    while (*end) ++end;
    LatLon p;
    // Parsed into a local, so the caller's position stays untouched unless both halves are read
    // and the pair is valid.
    if (!read_degrees(text, comma, &p.lat) || !read_degrees(comma + 1, end, &p.lon) || !latlon_valid(&p))
        return kInvalid;
    *position = p;
    return kValid;
}

}  // namespace

bool supp_ident_ok(const char* ident) {
    if (!ident) return false;
    int n = 0;
    for (; ident[n]; ++n) {
        char c = ident[n];
        // Refuses a fifth character, and also dots and path separators, so the ident cannot lead
        // the path to another folder.
        if (n >= 4 || !((c >= 'A' && c <= 'Z') || is_digit(c))) return false;
    }
    return n >= 3;
}

bool supp_altitude(const char* airport, const char* section, int32_t* feet) {
    if (!supp_ident_ok(airport) || !feet) return false;
    int32_t value[2] = {0, 0};
    Judgement judged[2];
    // Both files are judged even when the Supplemental value will win, so a bad Permanent value is
    // still reported.
    for (int folder = 0; folder < 2; ++folder) {
        char text[kIniFieldSize];
        read_value(airport, folder, section, "Altitude", text);
        judged[folder] = read_altitude(text, &value[folder]);
        if (judged[folder] == kInvalid) report_value(airport, folder, section, "Altitude", "an altitude of 0 to 41000 ft");
    }
    // Supplemental first: 5000 there beats 4000 in Permanent, while an invalid or missing one
    // falls back to 4000.
    for (int folder : {1, 0})
        if (judged[folder] == kValid) {
            *feet = value[folder];
            return true;
        }
    return false;
}

void supp_apply_transition_altitude(const char* origin) {
    int32_t feet = 0;
    if (supp_altitude(origin, "Transition_Altitude", &feet)) fmc_set_transition_altitude(feet);
}

void supp_apply_transition_level(const char* destination) {
    int32_t feet = 0;
    if (supp_altitude(destination, "Transition_Level", &feet)) fmc_set_transition_level(feet);
}

SuppGate supp_gate(const char* airport, const char* gate, LatLon* position) {
    if (!supp_ident_ok(airport) || !gate || !gate[0] || !position) return kSuppGateMissing;
    LatLon found[2] = {kUnsetPosition, kUnsetPosition};
    Judgement judged[2];
    for (int folder = 0; folder < 2; ++folder) {
        char text[kIniFieldSize];
        read_value(airport, folder, "Gate", gate, text);
        judged[folder] = read_gate(text, &found[folder]);
        if (judged[folder] == kInvalid) report_value(airport, folder, "Gate", gate, "a latitude,longitude position");
    }
    for (int folder : {1, 0})
        if (judged[folder] == kValid) {
            *position = found[folder];
            return kSuppGateFound;
        }
    // Only the Permanent judgement decides here; an invalid Supplemental position has been
    // reported above but does not give kSuppGateInvalid.
    return judged[0] == kInvalid ? kSuppGateInvalid : kSuppGateMissing;
}
