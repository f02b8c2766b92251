/*
 * Writes a leg's bracketed label into its fix ident, chosen by label kind. Altitude labels come
 * from the leg alone, while navaid labels search g_navaids for the match nearest the caller's
 * reference and report its index. The intercept and vector labels are fixed texts.
 */
#include "navdb/procedure_labels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/route/route_records.h"
#include "navdb/nav_tables.h"
#include "navdb/num_conv.h"
#include "base/numeric.h"

namespace {

void altitude_label(ProcedureLeg* leg) {
    int32_t a = leg->label_altitude;
    char text[16];
    if (a > g_transition_altitude) {
        // Flight levels round to the nearest hundred feet: 18960 gives 189.6 + 0.5, cut to 190, so
        // "FL190".
        int32_t fl = saturate_to_i32(std::fabs(static_cast<double>(a)) / 100.0 + 0.5);
        std::snprintf(text, sizeof text, a < 0 ? "-FL%03d" : "FL%03d", fl);
    } else {
        // Rounds to ten feet: 5004 becomes 500.4, then 500, then "5000".
        std::snprintf(text, sizeof text, "%d", saturate_to_i32(std::round(a / 10.0) * 10.0));
    }
    std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "(%s)", text);
}

// How a frequency text of 3 to 6 characters matches a navaid's frequency.
bool frequency_matches(const char* t, const char* f) {
    size_t n = std::strlen(t);
    char want[16];
    switch (n) {
    case 3:
    case 4:
        std::snprintf(want, sizeof want, "%s.00", t);
        return std::strcmp(f, want) == 0;
    // "113.5" matches "113.50" but not "113.55".
    case 5: return std::strncmp(f, t, 5) == 0 && f[5] == '0';
    case 6: return std::strcmp(f, t) == 0;
    default: return false;
    }
}

int32_t nearest_navaid(const char* t, const LatLon* reference) {
    size_t n = std::strlen(t);
    // Without a valid reference even a text that looks like an ident is compared as a frequency.
    bool by_ident = n > 0 && n <= 4 && t[0] >= 'A' && t[0] <= 'Z' && latlon_valid(reference);
    int32_t found = -1;
    double best = 20000.0;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord* v = &g_navaids[i];
        bool match = by_ident ? std::strcmp(v->ident, t) == 0 : frequency_matches(t, v->freq);
        if (!match) continue;
        double d = gc_distance_nm(reference, &v->position);
        // Written as a negation so that a NaN distance is rejected too; on a tie the earlier
        // record stays.
        if (!(d < best)) continue;
        best = d;
        found = i;
    }
    return found;
}

// The ident as labels show it: cut at a space among its second to fourth characters.
void short_ident(char* out, const char* ident) {
    int32_t n = 0;
    for (; n < 4 && ident[n] && !(n >= 1 && ident[n] == ' '); ++n) out[n] = ident[n];
    out[n] = 0;
}

void navaid_label(ProcedureLeg* leg, const LatLon* reference, int32_t* out_navaid) {
    int32_t i = nearest_navaid(leg->navaid_freq, reference);
    if (i < 0) {
        leg->fix_ident[0] = 0;
        return;
    }
    *out_navaid = i;
    char id[8];
    short_ident(id, g_navaids[i].ident);
    char* out = leg->fix_ident;
    size_t size = sizeof leg->fix_ident;
    if (leg->distance > 0.0) {
        int32_t d = saturate_to_i32(leg->distance + 0.5);
        // Below 100 the distance follows the ident. From 100 on it goes in front, reduced to two
        // digits: 113 gives "(13-ABC)" and 105 gives "(05-ABC)".
        if (d < 100) std::snprintf(out, size, "(%s-%d)", id, d);
        else std::snprintf(out, size, d % 100 < 10 ? "(0%d-%s)" : "(%d-%s)", d % 100, id);
        return;
    }
    int32_t r = leg->radial;
    // The radial is padded to three digits, so 45 gives "(ABC045)".
    const char* form = r >= 100 ? "(%s%d)" : r >= 10 ? "(%s0%d)" : "(%s00%d)";
    std::snprintf(out, size, form, id, r);
}

}  // namespace

// The index is reset before anything else, so it reads -1 after a null leg or any label kind
// without a navaid. Kinds without a label leave the fix ident as it was.
void procedure_leg_label(ProcedureLeg* leg, const LatLon* reference, int32_t* out_navaid) {
    if (out_navaid) *out_navaid = -1;
    if (!leg) return;
    int32_t unused = -1;
    switch (leg->label_kind) {
    case LabelKind::kAltitude: altitude_label(leg); return;
    case LabelKind::kNavaid: navaid_label(leg, reference, out_navaid ? out_navaid : &unused); return;
    case LabelKind::kIntercept: std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "(INTC)"); return;
    case LabelKind::kVector: std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "(VECTOR)"); return;
    default: return;
    }
}
