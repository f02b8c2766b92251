/*
 * Finds the 1-g stall speed directly from a flap and weight table, and the buffet speeds in
 * stages. The gross weight is first corrected for centre of gravity, then for load factor; the
 * corrected weights and the altitude give a boundary Mach number, which is converted to airspeed.
 * The variant selects the table set, and a variant without one goes through the same conversion
 * with Mach 0. Weight, flap position and air data come from shared simulator values, so results
 * change between calls with equal arguments.
 */
#include "perf/stall_buffet.h"

#include <algorithm>

#include "base/units.h"
#include "perf/airspeed.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/flaps.h"

namespace {


constexpr double kStallFlaps[4] = {0, 60, 100, 160};
constexpr double kStallWeights[6] = {80000, 100000, 120000, 140000, 160000, 175000};
// One row of six weights per flap position. Flap 30 at 120000 lb lies halfway between 152 and 116,
// giving 134 kt.
constexpr double kStall[4 * 6] = {128, 139, 152, 163, 173, 176, 100, 109, 116, 127, 134, 136,
                                  94,  104, 110, 119, 128, 130, 88,  98,  106, 115, 122, 126};

// One family's weight tables and Mach boundaries.
struct BuffetSet {
    // The four correction tables share gw_axis and gw_n. Each Mach table has its own weight axis,
    // whose count is also the table's row length in mach_at, so a wrong count shifts every
    // altitude row after the first.
    const double* gw_axis;
    int gw_n;
    const double* cg5;
    const double* cg35;
    const double* band02;
    const double* band06;
    const double* low_a_w;
    int low_a_n;
    const double* low_a;
    const double* low_b_w;
    int low_b_n;
    const double* low_b;
    const double* high_w;
    int high_n;
    const double* high;
};

constexpr double kGw8[6] = {90, 110, 130, 150, 170, 190};
constexpr double kCg5_8[6] = {94, 115, 135.5, 156, 177, 198};
constexpr double kCg35_8[6] = {88, 107, 127, 146, 166, 185.5};
constexpr double kBand02_8[6] = {84, 101.5, 120, 139, 157, 175};
constexpr double kBand06_8[6] = {111, 135, 160, 184, 209, 230};
constexpr double kGw9[12] = {90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
constexpr double kCg5_9[12] = {93, 103.5, 114, 124, 134.5, 145, 155, 165.5, 176, 186.5, 197, 207};
constexpr double kCg35_9[12] = {87, 97.5, 107, 117, 126.5, 136, 146, 155.5, 165.5, 175, 184.5, 194};
constexpr double kBand02_9[12] = {83, 92.5, 102, 111, 120, 129, 138, 148, 157, 167, 175, 185};
constexpr double kBand06_9[12] = {111, 125, 135, 148, 160, 172, 184, 197, 209.9, 222, 230, 240};

constexpr BuffetSet kSet8 = {kGw8,  6,  kCg5_8, kCg35_8, kBand02_8, kBand06_8, kBuffetLowAWeights8, 8,
                             kBuffetLowA8, kBuffetLowBWeights8, 9, kBuffetLowB8, kBuffetHighWeights8, 13,
                             kBuffetHigh8};
constexpr BuffetSet kSet9 = {kGw9,  12, kCg5_9, kCg35_9, kBand02_9, kBand06_9, kBuffetLowAWeights9, 11,
                             kBuffetLowA9, kBuffetLowBWeights9, 11, kBuffetLowB9, kBuffetHighWeights9, 14,
                             kBuffetHigh9};

// The pointer refers to a constant with static lifetime; callers must handle null.
const BuffetSet* buffet_set() {
    switch (g_variant) {
    case 1:
    case 2: return &kSet8;
    case 3: return &kSet9;
    default: return nullptr;   // the 737-7 and 737-10 have no buffet tables
    }
}

double weight_lb() { return g_gross_weight_kg * kPoundsPerKg; }

// Temperature and static pressure are the current token values, even when altitude_ft is some
// other altitude.
double mach_to_cas(double mach, double altitude_ft) {
    return airspeed_tas_to_cas(mach, altitude_ft, g_tok_oat.value.n, 1, tok(kTokStaticPressure), 1, 1, weight_lb());
}

double mach_at(const double* table, const double* weights, int n, double altitude_ft, double weight) {
    return table_lookup_2d(table, n, table_segment(kBuffetAltAxis, kBuffetAlts, altitude_ft),
                           table_segment(weights, n, weight));
}

// The CG-adjusted weight u and the load-factor weight E (1000 lb).
struct BuffetWeights {
    double u, e;
};

BuffetWeights buffet_weights(const BuffetSet& s, double cg_percent, double load_factor) {
    // The three pieces meet at 0.3, so the band has no jump at 0.8 or 1.3 g. The clamp holds it at
    // 0.2 from 0.7 g down and at 0.6 from 1.6 g up.
    double band = load_factor > 1.3 ? load_factor - 1.0 : load_factor > 0.8 ? 0.3 : load_factor - 0.5;
    band = std::clamp(band, 0.2, 0.6);
    const double r = (band - 0.2) / 0.4;
    const double w = weight_lb() / 1000.0;
    // The tables hold the corrected weight at 5 and 35 % MAC. On kSet8, 130 at 20 % gives the
    // middle of 135.5 and 127, u = 131.25; a centre of gravity outside 5..35 extrapolates.
    const double u = table_lerp(table_lookup_1d(s.gw_axis, s.cg5, s.gw_n, w),
                                table_lookup_1d(s.gw_axis, s.cg35, s.gw_n, w), (cg_percent - 5.0) / 30.0);
    // This second step is entered with u, not the gross weight, so the order matters. At 1 g, r is
    // 0.25: u = 131.25 reads about 121.2 and 161.5, giving e of about 131.3.
    const double e = table_lerp(table_lookup_1d(s.gw_axis, s.band02, s.gw_n, u),
                                table_lookup_1d(s.gw_axis, s.band06, s.gw_n, u), r);
    return {u, e};
}

}  // namespace

double stall_speed_lookup() {
    return table_lookup_2d(kStall, 6, table_segment(kStallFlaps, 4, g_te_flap_left),
                           table_segment(kStallWeights, 6, weight_lb()));
}

double buffet_speed_low(double altitude_ft, double cg_percent, double load_factor) {
    const BuffetSet* s = buffet_set();
    double mach = 0.0;
    if (s) {
        const BuffetWeights w = buffet_weights(*s, cg_percent, load_factor);
        // The higher of two boundaries governs: the first depends on centre of gravity alone
        // through u, the second also on load factor through e.
        mach = std::max(mach_at(s->low_a, s->low_a_w, s->low_a_n, altitude_ft, w.u),
                        mach_at(s->low_b, s->low_b_w, s->low_b_n, altitude_ft, w.e));
    }
    return mach_to_cas(mach, altitude_ft);
}

double buffet_speed_high(double altitude_ft, double cg_percent, double load_factor) {
    const BuffetSet* s = buffet_set();
    double mach = 0.0;
    if (s) mach = mach_at(s->high, s->high_w, s->high_n, altitude_ft, buffet_weights(*s, cg_percent, load_factor).e);
    const double speed = mach_to_cas(mach, altitude_ft);
    // The cap is taken at the present altitude, whatever altitude the boundary is asked for.
    const double cap = mach_to_cas(0.82, g_tok_altitude.value.n);
    // Keeps the result 5 kt inside the lower of 340 kt and Mach 0.82: a cap of 360 limits it to
    // 335, a cap of 300 to 295. Both branches give 335 at a cap of 340.
    return cap > 340.0 ? std::min(speed, 335.0) : std::min(speed, cap - 5.0);
}
