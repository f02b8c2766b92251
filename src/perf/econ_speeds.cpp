/*
 * Picks economy speeds from cost index, weight and altitude, with econ_speed_select routing each
 * type to one of three calculations. Types 0 and 3 yield an airspeed in knots, types 1, 2 and 4 a
 * Mach number. Weights arrive in kilograms and are turned into thousands of pounds for the tables.
 * The engine rating and the speed limits are read from shared state at each call, so the same
 * arguments can give different results.
 */
#include "perf/econ_speeds.h"

#include <algorithm>

#include "fmc/core/fmc_values.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"

namespace {

// These tables were laid out with 0.45359 kg per pound.
double thousand_lb(double weight_kg) { return weight_kg / 0.45359 / 1000.0; }

constexpr double kClimbCiAxis[11] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
constexpr double kClimbAt94[11] = {246, 256, 266.5, 276.5, 287, 297, 307, 317.5, 327.5, 338, 338};
constexpr double kClimbAt190[11] = {295, 305, 315.5, 325.5, 336, 346, 356, 367, 377, 387, 387};
constexpr double kWindAxis[7] = {-245, -150, -100, -50, 50, 150, 250};
constexpr double kWindCorr[7] = {60, 26, 14, 5, -5, -13, -19};
constexpr double kIsaAxis[4] = {-40, 0, 10, 40};
constexpr double kIsaCorr[4] = {2, 0, -3, -24};

constexpr double kDesCiAxis[5] = {0, 20, 40, 60, 500};
constexpr double kDesWeightAxis[4] = {94, 145, 180, 190};
constexpr double kDescent[5 * 4] = {198, 240, 250, 250, 255, 255, 280, 280, 328, 300,
                                    300, 300, 330, 330, 330, 330, 330, 330, 330, 330};

// Table of altitude row a (0..11) for the engine rating; from 35000 ft each rating has its own.
int econ_table(int a) {
    // Rows 0 to 7 are shared by all ratings, and each rating then has four tables of its own. Row
    // 9 at rating 2 gives 8 + 8 + 1 = 17; a rating other than 0 or 2 counts as 1.
    if (a < 8) return a;
    const int rating = g_engine_rating == 0 || g_engine_rating == 2 ? g_engine_rating : 1;
    return 8 + 4 * rating + (a - 8);
}

double econ_table_mach(int a, double ci, double w) {
    const double* t = kEconMach + econ_table(a) * kEconCiRows * kEconWeights;
    const double v = table_lookup_2d(t, kEconWeights, table_segment(kEconCiAxis[a], kEconCiCount[a], ci),
                                     table_segment(kEconWeightAxis, kEconWeights, w));
    return std::min(v, kEconMachCap[a]);
}

// The floor and the minimum are applied after the maximum, so they win if the limits conflict.
double bound(double v, double max, double floor, double min) { return std::max(std::max(std::min(v, max), floor), min); }

}  // namespace

double econ_speed_ci_wind(int32_t cost_index, double weight_kg, double wind_kt, double isa_deviation_c) {
    const double ci = std::clamp(cost_index, 0, 200);
    const double w = std::min(thousand_lb(weight_kg), 190.0);
    const TableSegment s = table_segment(kClimbCiAxis, 11, ci);
    const double lo = table_lerp(kClimbAt94[s.k], kClimbAt94[s.k + 1], s.f);
    const double hi = table_lerp(kClimbAt190[s.k], kClimbAt190[s.k + 1], s.f);
    // The two curves stand for 94 and 190 thousand lb. Cost index 50 at 142 thousand lb lies
    // between 271.5 and 320.5 kt, giving 296 before the wind and temperature corrections. Lighter
    // than 94, the fraction turns negative and extends the line.
    double v = table_lerp(lo, hi, (w - 94.0) / 96.0);
    v += table_lookup_1d(kWindAxis, kWindCorr, 7, wind_kt) + table_lookup_1d(kIsaAxis, kIsaCorr, 4, isa_deviation_c);
    v = std::min(std::min(v, 335.0), g_perf_limits_speeds.max_cas[0]);
    return std::max(v, g_perf_limits_speeds.min_cas[0]);
}

double speed_by_alt_weight(int32_t cost_index, double weight_kg) {
    // Rows are cost index, columns weight: cost index 20 at 145 thousand lb reads 255 kt.
    return table_lookup_2d(kDescent, 4, table_segment(kDesCiAxis, 5, cost_index),
                           table_segment(kDesWeightAxis, 4, thousand_lb(weight_kg)));
}

double econ_speed_mach(int32_t cost_index, double weight_kg, double altitude_ft, int32_t type) {
    const double w = std::min(thousand_lb(weight_kg), 190.0);
    // Maps type 1 to limit set 0, type 2 to set 1 and everything else to set 2.
    const int phase = type == 1 ? 0 : type == 2 ? 1 : 2;
    const double max = g_perf_limits_speeds.max_mach[phase], min = g_perf_limits_speeds.min_mach[phase];
    // Band: the lower table's altitude row.
    int a = 0;
    while (a < 10 && altitude_ft >= kEconAltAxis[a + 1]) ++a;
    // Altitude rows cover different cost index ranges, so the index is cut to the last entry of
    // the lower row, then also to that of the upper row.
    const double lo_ci = std::min<double>(cost_index, kEconCiAxis[a][kEconCiCount[a] - 1]);
    const double hi_ci = std::min(lo_ci, kEconCiAxis[a + 1][kEconCiCount[a + 1] - 1]);
    // Only the lowest altitude row has the extra 0.4 Mach floor.
    const double lo = bound(econ_table_mach(a, lo_ci, w), max, a == 0 ? 0.4 : 0.0, min);
    const double hi = bound(econ_table_mach(a + 1, hi_ci, w), max, 0.0, min);
    const double width = a < 3 ? 5000.0 : 2000.0;
    // Each end is bounded before blending, not the result. The fraction is not clamped, so
    // altitudes outside the table extend the nearest band's line.
    return lo + (hi - lo) * (altitude_ft - kEconAltAxis[a]) / width;
}

double econ_speed_select(int32_t altitude_ft, double weight_kg, int32_t cost_index, double wind_kt,
                         double isa_deviation_c, int32_t type) {
    switch (type) {
    case 0: return econ_speed_ci_wind(cost_index, weight_kg, wind_kt, isa_deviation_c);
    case 1: return econ_speed_mach(cost_index, weight_kg, altitude_ft, 1);
    case 2: return econ_speed_mach(cost_index, weight_kg, altitude_ft, 2);
    case 3: return speed_by_alt_weight(cost_index, weight_kg);
    // The Mach function knows this case as type 3, which selects its third limit set.
    case 4: return econ_speed_mach(cost_index, weight_kg, altitude_ft, 3);
    default: return 0.0;
    }
}
