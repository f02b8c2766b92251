/*
 * Turns weight, altitude, temperature and cost index into FMC speeds, altitudes and N1 by table
 * interpolation. The functions convert the weight to the unit of their table's axis, find the
 * neighbouring entries and blend them, and some then clamp the result. They share no state of
 * their own, but several read the engine rating, cost index, variant or gross weight from globals,
 * so equal arguments can give different results.
 */
#include "perf/fmc_lookups.h"

#include <algorithm>

#include "base/units.h"
#include "fmc/core/fmc_values.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"

namespace {

// These tables were laid out with 0.45359 kg per pound.
double thousand_lb(double weight_kg) { return weight_kg / 0.45359 / 1000.0; }

// Axis in thousands of pounds for both speed rows below; the three arrays must keep the same
// length and order.
constexpr double kClimbWeights[7] = {94, 100, 120, 140, 160, 180, 190};
constexpr double kMaxRate[7] = {228, 231, 241, 250, 260, 269, 274};
constexpr double kMaxAngle[7] = {182, 186, 198, 215, 230, 243, 249};

// Engine-out climb speed: one altitude table per weight 94, 100, 110 .. 190.
struct AltTable {
    // Entries in use; the rest of both arrays is zero-filled, so reading past n would break the
    // ascending altitude order.
    int n;
    double alt[8];
    double kt[8];
};
constexpr double kEoWeights[11] = {94, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190};
constexpr AltTable kEoClimb[11] = {
    {4, {0, 25000, 35000, 41000}, {180, 180, 182, 184}},
    {6, {0, 10000, 20000, 30000, 35000, 41000}, {183, 183.5, 185, 187, 188, 191}},
    {7, {0, 10000, 20000, 25000, 30000, 35000, 41000}, {191.5, 192.5, 194, 195, 196, 198, 201}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 41000}, {200, 201, 202, 203.4, 204, 205.5, 207, 210.5}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 41000}, {198.5, 209.5, 210.5, 211.5, 212.5, 214, 216.5, 220}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 41000}, {216, 217.5, 218.5, 219.5, 221, 222.5, 226.5, 229}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 39500}, {224, 225, 226, 227.5, 229, 231, 234, 237}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 38500}, {231, 232.5, 233.5, 235, 237, 239, 242, 245}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 37000}, {238, 240, 241, 242.5, 244.5, 247, 250.5, 252}},
    {8, {0, 10000, 15000, 20000, 25000, 30000, 35000, 36000}, {245, 246, 247, 248, 250, 252, 258, 259}},
    {7, {0, 10000, 15000, 20000, 25000, 30000, 34500}, {252, 253.5, 255, 257, 259.9, 262, 266}}};

// Optimum altitude: one weight table per cost index.
struct WeightTable {
    int n;
    double w[10];
    double alt[10];
};
constexpr double kOptCiAxis[10] = {0, 20, 40, 60, 80, 100, 200, 300, 400, 500};
constexpr WeightTable kOptimum[10] = {
    {7, {130, 140, 150, 160, 170, 180, 185}, {41000, 39500, 38000, 36500, 35300, 34200, 33500}},
    {7, {129, 140, 150, 160, 170, 180, 185}, {41000, 39300, 37800, 36500, 35300, 34000, 33400}},
    {7, {128, 140, 150, 160, 170, 180, 185}, {41000, 39100, 37700, 36400, 35100, 33900, 33300}},
    {7, {127, 140, 150, 160, 170, 180, 185}, {41000, 39000, 37500, 36200, 35000, 33800, 33200}},
    {7, {126, 140, 150, 160, 170, 180, 185}, {41000, 38800, 37400, 36100, 34900, 33700, 33100}},
    {7, {125, 140, 150, 160, 170, 180, 185}, {41000, 38700, 37300, 36000, 34700, 33600, 33000}},
    {7, {123, 140, 150, 160, 170, 180, 185}, {41000, 38400, 37000, 35600, 34300, 33100, 33000}},
    {8, {111, 120, 140, 150, 160, 170, 180, 185}, {41000, 40000, 38000, 36900, 35600, 34300, 33600, 32500}},
    {10, {100, 110, 120, 130, 140, 150, 160, 170, 180, 185},
     {39200, 38300, 37400, 36500, 35700, 34900, 34000, 33200, 32400, 32000}},
    {10, {100, 110, 120, 130, 140, 150, 160, 170, 180, 185},
     {39200, 37200, 35400, 34200, 33500, 32700, 32000, 31200, 30500, 30200}}};
constexpr double kIsaAxis[6] = {-10, 10, 15, 20, 30, 37};
// Feet added by ISA deviation: nothing from -10 to 10 deg C, then an ever steeper loss; 25 deg C
// lies midway between -1000 and -3600, so -2300.
constexpr double kIsaCorr[6] = {0, 0, -100, -1000, -3600, -8000};

double alt_table(const AltTable& t, double altitude_ft) { return table_lookup_1d(t.alt, t.kt, t.n, altitude_ft); }
double weight_table(const WeightTable& t, double w) { return table_lookup_1d(t.w, t.alt, t.n, w); }

}  // namespace

double max_rate_climb_speed(double weight_lb) { return table_lookup_1d(kClimbWeights, kMaxRate, 7, weight_lb / 1000.0); }

double speed_by_weight_t(double weight_lb) { return table_lookup_1d(kClimbWeights, kMaxAngle, 7, weight_lb / 1000.0); }

double perf_lookup_weight_alt(double weight_kg, double altitude_ft) {
    const double w = thousand_lb(weight_kg);
    const TableSegment s = table_segment(kEoWeights, 11, w);
    // Each weight has its own altitude breakpoints, so both neighbours are read at the altitude
    // first and only the speeds are blended. At 125 thousand lb and 20000 ft the 120 and 130
    // tables give 203.4 and 211.5, hence 207.45 kt.
    return table_lerp(alt_table(kEoClimb[s.k], altitude_ft), alt_table(kEoClimb[s.k + 1], altitude_ft), s.f);
}

double perf_lookup_int_weight(double weight_kg, int32_t altitude_ft) {
    const int rating = g_engine_rating == 0 || g_engine_rating == 1 ? g_engine_rating : 2;
    const double v = table_lookup_2d(kLrcMach + rating * 12 * kEconWeights, kEconWeights,
                                     table_segment(kEconAltAxis, 12, altitude_ft),
                                     table_segment(kEconWeightAxis, kEconWeights, thousand_lb(weight_kg)));
    // The minimum is applied last, so it wins should the two limits cross.
    return std::max(std::min(v, g_perf_limits_speeds.max_mach[1]), g_perf_limits_speeds.min_mach[1]);
}

double perf_lookup_gw_alt(double altitude_ft) {
    if (altitude_ft <= -1000.0) altitude_ft = g_tok_altitude.value.n;
    const double kg = g_gross_weight > 0.0 ? g_gross_weight : g_gross_weight_kg;
    // Unlike the other lookups, the holding table takes the exact pound.
    return table_lookup_2d(kHoldingSpeed, kHoldAlts, table_segment(kHoldWeightAxis, kHoldWeights, kg / kKgPerPound / 1000.0),
                           table_segment(kHoldAltAxis, kHoldAlts, altitude_ft));
}

double perf_lookup_weight_setting(double weight_kg, double isa_deviation_c) {
    const double w = thousand_lb(weight_kg);
    const int32_t ci = g_cost_index;
    int k;
    double f;
    // The axis steps by 20 up to 100 and by 100 after it, so the segment is computed directly.
    // Cost index 50 gives k = 2, f = 0.5 (between 40 and 60); 250 gives k = 6, f = 0.5 (between
    // 200 and 300).
    if (ci < 100) {
        k = ci < 20 ? 0 : ci / 20;
        f = (ci - kOptCiAxis[k]) / 20.0;
    } else {
        // Stopping k at 8 keeps k + 1 inside the ten tables; above 500 f grows past 1.
        k = ci < 400 ? 5 + (ci - 100) / 100 : 8;
        f = (ci - kOptCiAxis[k]) / 100.0;
    }
    const double v = table_lerp(weight_table(kOptimum[k], w), weight_table(kOptimum[k + 1], w), f) +
                     table_lookup_1d(kIsaAxis, kIsaCorr, 6, isa_deviation_c);
    return std::min(v, 41000.0);
}

double max_altitude_lookup(double weight_kg, double cruise_cg, double isa_deviation_c, int32_t* limit_code) {
    const double w = thousand_lb(weight_kg);
    // Thrust limit: 41000 ft up to 137 thousand lb, then a straight fall of 5700 ft by 185; 161
    // gives 38150 ft before the ISA correction.
    const double thrust =
        41000.0 - (std::clamp(w, 137.0, 185.0) - 137.0) / 48.0 * 5700.0 + table_lookup_1d(kIsaAxis, kIsaCorr, 6, isa_deviation_c);
    // Buffet limits at a CG of 5 and of 23. Weight 170 gives 38950 and 39720 ft, and a CG of 14
    // lies midway at 39335 ft. The CG is not clamped, so values outside 5 to 23 extend the line.
    const double f5 = 41000.0 - (std::clamp(w, 155.0, 185.0) - 155.0) / 30.0 * 4100.0;
    const double f23 = 41000.0 - (std::clamp(w, 160.0, 185.0) - 160.0) / 25.0 * 3200.0;
    const double buffet = f5 + (cruise_cg - 5.0) / 18.0 * (f23 - f5);
    double v;
    // A tie counts as the thrust limit, so a light aircraft with both limits at 41000 ft reports
    // code 2.
    if (buffet < thrust) {
        *limit_code = 1;
        v = buffet;
    } else {
        *limit_code = 2;
        v = thrust;
    }
    return std::min(v, 41000.0);
}

double altitude_by_weight_rating(double weight_kg, double isa_deviation_c) {
    // The blocks run opposite to the LRC ones: rating 2, then 1, then the rest. Each has its own
    // weight axis and count, but the row stride stays kEoAltCols.
    const int t = g_engine_rating == 2 ? 0 : g_engine_rating == 1 ? 1 : 2;
    const double v = table_lookup_2d(kEngineOutMaxAlt + t * 4 * kEoAltCols, kEoAltCols,
                                     table_segment(kEoAltIsaAxis, 4, isa_deviation_c),
                                     table_segment(kEoAltWeightAxis[t], kEoAltCount[t], thousand_lb(weight_kg)));
    return std::min(v, 41000.0);
}

double perf_lookup_current_gw(double altitude_ft) {
    int t;
    switch (g_variant) {
    case 0: t = 0; break;
    case 3: t = 2; break;
    case 4: return 0.0;
    default: t = 1; break;
    }
    // This weight axis is in thousands of kilograms, so no pound conversion belongs here.
    return table_lookup_2d(kTurbulenceN1 + t * 36, 6, table_segment(kTurbAltAxis, 6, altitude_ft),
                           table_segment(kTurbWeightAxis, 6, g_gross_weight_kg / 1000.0));
}
