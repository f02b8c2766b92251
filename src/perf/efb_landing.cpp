/*
 * Works out landing performance from tables along two independent paths. The distance is a sum of
 * terms: the first five are interpolated on three-point axes, the rest are picked by reverser
 * state, and each can be blended towards its contaminated-runway value. The weight limit chains
 * two lookups: wind first corrects the runway length, then that length and the elevation give the
 * weight.
 */
#include "perf/efb_landing.h"

#include <algorithm>

#include "perf/atmosphere.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "perf/vref.h"
#include "sim/module_context.h"

namespace {

constexpr int kContaminated = 2;

// Compacted snow and wet ice have fixed depths, and a given depth is held to 3 to 13 mm. The 0 for
// any other code switches the blend in efb_landing_distance off.
double contamination_depth(int32_t condition, double depth_mm) {
    switch (condition) {
    case 5: return 3.0;
    case 7: return 13.0;
    case 3:
    case 4:
    case 6: return std::clamp(depth_mm, 3.0, 13.0);
    default: return 0.0;
    }
}

// The three values of a term for the chosen runway column.
const double* term_values(int term, int runway, bool non_normal, int config, int flap_row, int ab_col) {
    if (non_normal) return kEfbLandingNonNormal + ((term * kLdgConfigs + config) * 3 + runway) * 3;
    // Index order is term, runway, flap row, autobrake column, value: term 1, runway 1, row 1,
    // column 2 starts at 54 * 3 = 162.
    return kEfbLandingNormal + (((term * 3 + runway) * 3 + flap_row) * 4 + ab_col) * 3;
}

double term_lookup(const double* v, int term, double x) {
    const double* axis = kLdgTermAxis[term];
    // The wind and temperature axes run 10, 0, -10.
    const TableSegment s = term == 2 || term == 3 ? table_segment_desc(axis, 3, x) : table_segment(axis, 3, x);
    return table_lerp(v[s.k], v[s.k + 1], s.f);
}

constexpr double kRowsLow[kLwRowsHigh] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 3200,
                                          3400, 3600, 3800, 4000, 4200, 4400, 4600, 4800, 5000, 5200};
constexpr double kRowsHigh[kLwRowsHigh] = {1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400,
                                           3600, 3800, 4000, 4200, 4400, 4600, 4800, 5000, 5200, 5400};

}  // namespace

double efb_landing_distance(int32_t non_normal, int32_t runway_condition, int32_t flap, int32_t autobrake,
                            double weight_t, double oat_c, double elevation_ft, double headwind_kt,
                            double approach_speed_kt, int32_t reverser, double depth_mm) {
    // At 13 mm the contaminated column applies in full; compacted snow's 3 mm moves each term
    // 3/13, about 0.23, of the way from wet.
    const double share = contamination_depth(runway_condition, depth_mm) / 13.0;
    const bool nn = non_normal >= 2;
    // Codes below 2 pass through unchanged, but term_values reads config only when nn is set.
    const int config = std::min(non_normal, 23);
    const int flap_row = flap == 30 ? 1 : flap == 40 ? 2 : 0;
    // The columns run from code 4 down to code 1, so an unknown code lands on the MAX column.
    const int ab_col = autobrake == 1 ? 3 : autobrake == 2 ? 2 : autobrake == 3 ? 1 : 0;
    const int runway = runway_condition == 1 ? 0 : 1;
    const double vref = vref_lookup(weight_t * 1000.0, flap, elevation_ft);
    // The order must match the term numbers, which also select the axes. An approach speed below
    // VREF counts as no excess.
    const double inputs[5] = {weight_t, elevation_ft, headwind_kt, oat_c - isa_temperature_c(elevation_ft),
                              std::max(0.0, approach_speed_kt - vref)};
    const int rev = reverser == 2 ? 1 : reverser == 3 ? 2 : 0;
    double sum = 0.0;
    for (int t = 0; t < kLdgTerms; ++t) {
        const double* base = term_values(t, runway, nn, config, flap_row, ab_col);
        double v = t < 5 ? term_lookup(base, t, inputs[t]) : base[rev];
        if (share > 0.0) {
            const double* c = term_values(t, kContaminated, nn, config, flap_row, ab_col);
            const double cv = t < 5 ? term_lookup(c, t, inputs[t]) : c[rev];
            v += (cv - v) * share;
        }
        sum += v;
    }
    return sum;
}

double efb_landing_table_b(int32_t dry, double headwind_kt, double elevation_ft, double runway_length_m) {
    const int family = g_variant == 3 ? 1 : 0;
    const bool high = elevation_ft > 10000.0;
    const int wet = dry == 1 ? 0 : 1;
    const double* lengths = kEfbLandingLength + ((family * 2 + (high ? 1 : 0)) * 2 + wet) * kLwLengths * kLwWinds;
    const double corrected = table_lookup_2d(lengths, kLwWinds, table_segment(kLwLengthAxis, kLwLengths, runway_length_m),
                                             table_segment(kLwWindAxis, kLwWinds, headwind_kt));
    const int rows = high ? kLwRowCountHigh[family] : kLwRowCountLow[family];
    // The stride is the table's row dimension and sets the offset; the family's row count only
    // bounds the search.
    const int stride = high ? kLwRowsHigh : kLwRowsLow;
    const double* weights = (high ? kEfbLandingWeightHigh : kEfbLandingWeightLow) + (family * 2 + wet) * stride * kLwElevs;
    const double t = table_lookup_2d(weights, kLwElevs, table_segment(high ? kRowsHigh : kRowsLow, rows, corrected),
                                     table_segment(high ? kLwElevAxisHigh : kLwElevAxisLow, kLwElevs, elevation_ft));
    return t * 1000.0;
}
