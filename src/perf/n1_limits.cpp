/*
 * Computes the takeoff, climb, go-around and continuous N1 limits by interpolating tables per
 * rating and adding bleed corrections. Takeoff is looked up by OAT or assumed temperature, the
 * other three by the total air temperature that airspeed produces. An assumed or candidate
 * temperature first goes through takeoff_temp_limit for its allowed range. The four limit
 * functions finish with the same n1_cap. Tables are flat arrays, so offsets such as r * 3 + s must
 * follow their block layout.
 */
#include "perf/n1_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fmc/core/fmc_values.h"
#include "perf/airspeed.h"
#include "perf/engine_model.h"
#include "perf/perf_message.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"
#include "systems/air_conditioning.h"
#include "systems/ice_rain.h"

namespace {

constexpr double kN1Ceiling = 104.3;

int table_rating(int32_t rating) { return rating >= 0 && rating <= 2 ? rating : 2; }
// Selection 3 (TO B) falls to 0, full thrust, as do unknown codes.
int table_selection(int32_t selection) { return selection == 1 || selection == 2 ? selection : 0; }

double n1_cap(double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th, double weight_lb) {
    return std::min(kN1Ceiling,
                    engine_n1_from_lever(0.999, altitude_ft, airspeed_kt, pressure_16th, 1, oat_c, 1, weight_lb));
}

double total_air_temperature(double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                             double weight_lb) {
    // The result serves as a Mach number: at -40 deg C and 0.7 the factor below is 1.098, giving a
    // total temperature of -17.15.
    double m = airspeed_cas_to_tas(airspeed_kt, altitude_ft, oat_c, 1, pressure_16th, 1, 1, weight_lb);
    return (oat_c + 273.15) * (1.0 + 0.2 * m * m) - 273.15;
}

// A rating's table by total air temperature (rows, descending) and altitude (columns).
double tat_altitude_table(const double* table, const double* temps, int ntemps, const double* alts, int nalts,
                          double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                          double weight_lb) {
    double tat = total_air_temperature(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
    return table_lookup_2d(table, nalts, table_segment_desc(temps, ntemps, tat), table_segment(alts, nalts, altitude_ft));
}

double altitude_line(const double* values, double altitude_ft) {
    return table_lookup_1d(kToAltAxis, values, kToAlts, altitude_ft);
}

}  // namespace

int32_t takeoff_temp_limit(int32_t rating, int32_t selection, double altitude_ft, double oat_c, double* highest,
                           double* lowest, int32_t* code, char* text) {
    const int r = table_rating(rating), s = table_selection(selection);
    TableSegment as = table_segment(kToAltAxis, kToAlts, altitude_ft);
    TableSegment os = table_segment_desc(kMaxTempOatAxis, kMaxTempOats, oat_c);
    const uint8_t* valid = kHighestAssumedValid + r * kMaxTempOats * kToAlts;
    // Cells are also read at k + 1, which relies on the segment index stopping one short of the
    // axis end.
    auto cell = [&](int row, int col) { return valid[(os.k + row) * kToAlts + as.k + col]; };
    // An invalid cell takes precedence over the 60 degree message; in both cases the range is
    // still computed and returned.
    if (!cell(0, 0) || !cell(0, 1) || !cell(1, 0) || !cell(1, 1)) {
        perf_message_set(code, text, 13, "");
    } else if (oat_c > 60.0) {
        perf_message_set(code, text, 16, "60");
    }
    const double* table = kHighestAssumed + (r * 3 + s) * kMaxTempOats * kToAlts;
    // Rounding inward keeps whole degrees within the interpolated range: a high of 52.7 becomes
    // 52, a low of 17.2 becomes 18.
    double hi = std::floor(table_lookup_2d(table, kToAlts, os, as));
    double lo = std::ceil(altitude_line(kLowestAssumed, altitude_ft));
    if (highest) *highest = hi;
    if (lowest) *lowest = lo;
    return static_cast<int32_t>(lo);
}

double takeoff_n1_table(int32_t rating, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                        int32_t assumed_flag, double candidate_c, double assumed_c, int32_t packs_on,
                        int32_t engine_anti_ice, double weight_lb, int32_t selection, int32_t* code, char* text) {
    // This tests the stored selection, not the argument, so it applies whatever selection the
    // caller passes.
    if (g_to_n1_select == 3) {   // TO B: full thrust at the real OAT
        assumed_flag = 0;
        candidate_c = kNoTemperature;
    }
    const int r = table_rating(rating), s = table_selection(selection);
    const bool assumed = assumed_flag && assumed_c > kNoTemperature;
    double t = oat_c;
    if (candidate_c != kNoTemperature || assumed) {
        double hi = 0.0, lo = 0.0;
        takeoff_temp_limit(rating, selection, altitude_ft, oat_c, &hi, &lo, code, text);
        if (candidate_c != kNoTemperature) return candidate_c > hi || candidate_c < lo ? 0.0 : 1.0;
        // lo is applied last and wins if the range is empty (hi below lo).
        t = std::max(lo, std::min(hi, assumed_c));
    }
    TableSegment ts = table_segment_desc(kToTempAxis, kToTemps, t);
    TableSegment as = table_segment(kToAltAxis, kToAlts, altitude_ft);
    // Three selections per rating: rating 1 with selection 2 is block 5.
    double n1 = table_lookup_2d(kTakeoffN1 + (r * 3 + s) * kToTemps * kToAlts, kToAlts, ts, as);
    // The base table stands for packs on and anti-ice off. Both corrections vary with altitude,
    // the anti-ice one also with the selection, neither with the rating.
    if (!packs_on) n1 += altitude_line(kTakeoffPacksOff, altitude_ft);
    if (engine_anti_ice) n1 += altitude_line(kTakeoffAntiIce + s * kToAlts, altitude_ft);
    if (assumed) {
        // The row segment follows the assumed temperature as entered, its fraction the one in force.
        TableSegment rs = table_segment_desc(kAdjRowAxis, kAdjRows, assumed_c - oat_c);
        rs.f = (t - oat_c - kAdjRowAxis[rs.k]) / (kAdjRowAxis[rs.k + 1] - kAdjRowAxis[rs.k]);
        TableSegment cs = table_segment(kAdjOatAxis, kAdjOats, oat_c);
        // The base lookup used t in place of the OAT; this subtraction accounts for the gap
        // between the two.
        n1 -= table_lookup_2d(kAssumedAdjustment + (r * 3 + s) * kAdjRows * kAdjOats, kAdjOats, rs, cs);
    }
    return std::min(n1, n1_cap(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb));
}

double climb_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                      double weight_lb) {
    // Also keeps the index valid for the per-engine array below.
    if (engine < 0 || engine > 1) return 0.0;
    const int r = table_rating(g_engine_rating);
    double n1 = tat_altitude_table(kClimbN1 + r * kClbTemps * kClbAlts, kClbTempAxis, kClbTemps, kClbAltAxis, kClbAlts,
                                   altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
    // Wing anti-ice only chooses between a rating's two correction rows; while this engine's
    // anti-ice is closed it has no effect.
    if (g_eng_anti_ice_open[engine]) {
        const double* corr = kClimbAntiIce + (r * 2 + (g_wing_anti_ice_on ? 1 : 0)) * kClbAlts;
        n1 += table_lookup_1d(kClbAltAxis, corr, kClbAlts, altitude_ft);
    }
    return std::min(n1, n1_cap(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb));
}

double ga_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                   double weight_lb) {
    if (engine < 0 || engine > 1) return 0.0;
    const int r = table_rating(g_engine_rating);
    double n1 = tat_altitude_table(kGoAroundN1 + r * kToTemps * kToAlts, kToTempAxis, kToTemps, kToAltAxis, kToAlts,
                                   altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
    if (!g_pack_valve_open[engine]) n1 += altitude_line(kGoAroundPacksOff + r * kToAlts, altitude_ft);
    // Unlike climb, this correction needs engine and wing anti-ice together; a rating's second row
    // applies unless both ducts are pressurized.
    if (g_eng_anti_ice_open[engine] && g_wing_anti_ice_on) {
        const bool both = g_duct_pressurized[0] && g_duct_pressurized[1];
        n1 += altitude_line(kGoAroundAntiIce + (r * 2 + (both ? 0 : 1)) * kToAlts, altitude_ft);
    }
    return std::min(n1, n1_cap(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb));
}

double con_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                    double weight_lb) {
    if (engine < 0 || engine > 1) return 0.0;
    const int r = table_rating(g_engine_rating);
    // The upper bracketing level: the lowest level whose lower neighbour the altitude lies above.
    int upper = 1;
    while (upper < kConLevels - 1 && altitude_ft > kConLevelAxis[upper]) ++upper;
    // The search stops at the top level, so an altitude above it still uses the last pair, and one
    // below the first level uses the first pair.
    const int lower = upper - 1;
    double tat = total_air_temperature(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
    auto level_n1 = [&](int level) {
        const double* temps = kContinuousTemps + level * kConTemps;
        // Blocks are spaced by kConSpeedsMax rows whatever the level's own speed count. Each level
        // has its own temperature axis, ascending here, unlike the takeoff and climb ones.
        const double* values = kContinuousN1 + (r * kConLevels + level) * kConSpeedsMax * kConTemps;
        TableSegment vs = table_segment(kConSpeedAxis, kConLevelSpeeds[level], airspeed_kt);
        TableSegment ts = table_segment(temps, kConTemps, tat);
        return table_lookup_2d(values, kConTemps, vs, ts);
    };
    const double u = kConLevelAxis[upper], l = kConLevelAxis[lower];
    const double nu = level_n1(upper), nl = level_n1(lower);
    // Measured from the upper level: altitude u gives nu, l gives nl, and halfway gives their
    // mean. Outside the pair the same line extrapolates.
    double n1 = nu + (nu - nl) * (altitude_ft - u) / (u - l);
    if (g_eng_anti_ice_open[engine]) {
        // These rows depend on wing anti-ice and altitude, not on the rating.
        const double* corr = kContinuousAntiIce + (g_wing_anti_ice_on ? 1 : 0) * kConLevels;
        n1 += table_lookup_1d(kConLevelAxis, corr, kConLevels, altitude_ft);
    }
    return std::min(n1, n1_cap(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb));
}
