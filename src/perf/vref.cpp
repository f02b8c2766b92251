/*
 * Computes the landing reference speed by interpolating a table in weight, picking a flap column
 * and adding a small elevation correction. The other speed functions here all go through
 * vref_lookup, so a change there moves them together. g_variant picks the table and the weight
 * limit, and the engine index is worked out separately from variant and rating.
 */
#include "perf/vref.h"

#include <cstdio>
#include <cstdlib>

#include "fmc/core/fmc_values.h"
#include "perf/perf_message.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"

namespace {

// Rows by landing weight (t), descending; columns flap 40, 30, 15 (kt).
constexpr double kWeights9[11] = {90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40};
constexpr double kVref9[11][3] = {{169, 167, 177}, {163, 162, 171}, {156, 157, 166}, {149, 152, 160},
                                  {144, 148, 155}, {139, 142, 150}, {134, 137, 143}, {127, 131, 137},
                                  {121, 124, 130}, {114, 118, 123}, {107, 111, 115}};
constexpr double kWeights[10] = {85, 80, 75, 70, 65, 60, 55, 50, 45, 40};
constexpr double kVref[10][3] = {{163, 165, 173}, {156, 160, 168}, {149, 154, 162}, {144, 149, 156},
                                 {140, 145, 152}, {134, 139, 145}, {128, 132, 139}, {121, 126, 132},
                                 {115, 119, 125}, {108, 112, 118}};
constexpr int32_t kFlapAxis[3] = {40, 30, 15};
// Elevation correction at 40 t and 90 t (kt).
constexpr double kElevAxis[4] = {0, 5000, 10000, 14500};
constexpr double kElevCorr[4][2] = {{-2, -4}, {-2, -3}, {-1, -1.5}, {0, 0}};

// flap_frac is a whole number: 0 gives the left column and 1 the right, with no blend between.
double vref_row(const double (*rows)[3], int row, int flap_seg, int32_t flap_frac) {
    double a = rows[row][flap_seg], b = rows[row][flap_seg + 1];
    return a + flap_frac * (b - a);
}

}  // namespace

// On variants 1 and 2 a rating other than 0 or 1 counts as 2; variant 3 has two indexes of its
// own.
int32_t perf_engine_index() {
    switch (g_variant) {
    case 1:
    case 2: return g_engine_rating == 0 || g_engine_rating == 1 ? g_engine_rating : 2;
    case 3: return g_engine_rating == 1 ? 3 : g_engine_rating == 2 ? 4 : 2;
    default: return 2;
    }
}

double vref_lookup(double weight_kg, int32_t flap, double elevation_ft) {
    const double w = weight_kg / 1000.0;
    const bool nine = g_variant == 3;
    const double* axis = nine ? kWeights9 : kWeights;
    const double (*rows)[3] = nine ? kVref9 : kVref;
    TableSegment ws = table_segment_desc(axis, nine ? 11 : 10, w);
    // Flap 35 gives -5 / -10 = 0, the flap 40 column; flap 25 gives -5 / -15 = 0, the flap 30
    // column; flap 15 gives -15 / -15 = 1, the flap 15 column.
    const int fs = flap > 30 ? 0 : 1;
    // Whole-number fraction: the breakpoints take their own column, a flap between them the larger flap's.
    const int32_t ff = (flap - kFlapAxis[fs]) / (kFlapAxis[fs + 1] - kFlapAxis[fs]);
    double v = table_lerp(vref_row(rows, ws.k, fs, ff), vref_row(rows, ws.k + 1, fs, ff), ws.f);

    TableSegment es = table_segment(kElevAxis, 4, elevation_ft);
    // Without the cap the fraction would run on past the last row, whose correction is zero.
    const double capped = elevation_ft > 14500.0 ? 14500.0 : elevation_ft;
    es.f = (capped - kElevAxis[es.k]) / (kElevAxis[es.k + 1] - kElevAxis[es.k]);
    // Not clamped to the 40 t to 90 t span. At 65 t it is 0.5, so at 2,500 ft the row corrections
    // are -3 and -2.5 kt, and -2.75 kt is added.
    const double wf = (w - 40.0) / 50.0;
    double lo = table_lerp(kElevCorr[es.k][0], kElevCorr[es.k][1], wf);
    double hi = table_lerp(kElevCorr[es.k + 1][0], kElevCorr[es.k + 1][1], wf);
    return v + table_lerp(lo, hi, es.f);
}

// The speed is returned whether or not a message is set; exactly 40 t and exactly the limit raise
// none.
double vref_with_limits(double weight_kg, int32_t flap, double elevation_ft, int32_t* code, char* text) {
    double v = vref_lookup(weight_kg, flap, elevation_ft);
    const double w = weight_kg / 1000.0;
    const int32_t limit = g_variant == 3 ? 90000 : 85000;
    if (w < 40.0) {
        perf_message_set(code, text, 26, "");
    } else if (w > limit / 1000.0) {
        // A code 24 that names a smaller weight is the tighter limit: "80000" stays against 85000,
        // while "90000" is replaced.
        bool keep = code && *code == 24 && text && text[0] && std::atol(text) < limit;
        if (keep) return v;
        char number[16];
        std::snprintf(number, sizeof number, "%d", limit);
        perf_message_set(code, text, 24, number);
    }
    return v;
}

// Settings up to 30 add a margin to the flap 30 VREF, and one not listed, such as 30 itself, adds
// nothing. With kVref at 65 t and 14,500 ft, flap 5 gives 145 + 30 = 175 kt.
double flap_maneuver_speed(double weight_kg, int32_t flap, double elevation_ft) {
    if (flap > 30) return vref_lookup(weight_kg, 40, elevation_ft);
    double add = 0.0;
    switch (flap) {
    case 0: add = 70; break;
    case 1: add = 50; break;
    case 2: add = 40; break;
    case 5:
    case 10: add = 30; break;
    case 15: add = 20; break;
    case 25: add = 10; break;
    default: break;
    }
    return vref_lookup(weight_kg, 30, elevation_ft) + add;
}

double vref_current_gw(int32_t flap, double elevation_ft) {
    return vref_lookup(g_gross_weight, flap, elevation_ft);
}

// Starts from the flap 40 VREF, whereas flap_maneuver_speed at flap 0 starts from flap 30, so the
// two are not interchangeable.
double flaps_up_maneuver_speed(double weight_kg, double elevation_ft) {
    // The test is on the global, not the argument: the caller's weight is replaced while the
    // global is zero or negative.
    if (g_gross_weight <= 0.0) weight_kg = g_gross_weight_kg;
    return vref_lookup(weight_kg, 40, elevation_ft) + 70.0;
}
