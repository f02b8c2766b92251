/*
 * Builds a takeoff speed as a base value from weight and flap plus corrections for altitude and
 * temperature, slope, wind and assumed temperature. VR and V2 end there; V1 goes on to a
 * contaminant adjustment and a lower limit. Failed checks only report through the message
 * parameters: the calculation carries on with extrapolated or unchecked table values and still
 * returns a number, so callers must look at the code. The checks run in a fixed order and a later
 * failure replaces an earlier one.
 */
#include "perf/takeoff_speeds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fmc/core/fmc_values.h"
#include "perf/perf_message.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "perf/vref.h"

namespace {

// Flap 25 is tested first because the last return takes everything else from 15 up, including
// settings above 25.
int flap_row(int32_t flap) {
    if (flap == 25) return 4;
    if (flap < 5) return 0;
    if (flap < 10) return 1;
    if (flap < 15) return 2;
    return 3;
}

// The four cells around the point are all valid.
bool cells_valid(const uint8_t* valid, int columns, TableSegment row, TableSegment column) {
    // All four corners must be valid even when the point lies exactly on a breakpoint and some
    // have no weight in the result.
    const uint8_t* lo = valid + row.k * columns + column.k;
    const uint8_t* hi = lo + columns;
    return lo[0] && lo[1] && hi[0] && hi[1];
}

double temperature_term(double t) { return std::pow((t + 273.16) / 288.16, 0.478); }

}  // namespace

double takeoff_speeds(int32_t speed, double weight_kg, int32_t flap, double pressure_altitude_ft, double oat_c,
                      double runway_slope, double wind_kt, int32_t selection, double assumed_c,
                      int32_t runway_condition, double contaminant_mm, int32_t* code, char* text) {
    const int e = perf_engine_index();
    const double w = weight_kg / 1000.0;
    const int r = selection == 1 ? 1 : selection == 2 ? 2 : 0;
    const int wet = runway_condition != 0 ? 1 : 0;
    const int sp = speed == 0 ? 0 : speed == 1 ? 1 : 2;
    const bool heavy = e == 1 || e == 2 || e == 4;
    const int nweights = heavy ? 11 : 10;
    const double top = heavy ? 90.0 : 85.0;
    const int fr = flap_row(flap);

    TableSegment ws = table_segment(kTosWeightAxis, nweights, w);
    // Rows are kTosWeightsMax apart even when only ten weights are used. Engine index 1, dry, VR,
    // TO and flap row 2 start at ((7 * 3 + 0) * 5 + 2) * 11 = 1177.
    const double* base = kTakeoffSpeedBase + ((((e * 2 + wet) * 3 + sp) * 3 + r) * kTosFlapRows + fr) * kTosWeightsMax;
    double v = table_lerp(base[ws.k], base[ws.k + 1], ws.f);

    const uint8_t* valid = kTakeoffSpeedBaseValid + (((e * 2 + wet) * 3 + r) * kTosFlapRows + fr) * kTosWeightsMax;
    if (w > top) {
        const int32_t limit = static_cast<int32_t>(top * 1000.0);
        // Speeds are asked for in turn with the same parameters, so a lower weight limit already
        // reported stays: 85000 is not replaced by 90000.
        bool keep = code && *code == 24 && text && text[0] && std::atol(text) < limit;
        if (!keep) {
            char number[16];
            std::snprintf(number, sizeof number, "%d", limit);
            perf_message_set(code, text, 24, number);
        }
    } else if (w < 40.0 || !valid[ws.k] || (w > kTosWeightAxis[ws.k] && !valid[ws.k + 1])) {
        perf_message_set(code, text, 26, "");
    }

    TableSegment as = table_segment(kTosAltAxis, kTosAlts, pressure_altitude_ft);
    // The axis descends, so 15 degrees falls between 20 and 10: segment 4, fraction 0.5.
    TableSegment os = table_segment_desc(kTosOatAxis, kTosOats, oat_c);
    const double* corr = kTakeoffSpeedAltTemp + (((e * 2 + wet) * 3 + sp) * 3 + r) * kTosAlts * kTosOats;
    if (!cells_valid(kTakeoffSpeedAltTempValid + ((e * 2 + wet) * 3 + r) * kTosAlts * kTosOats, kTosOats, as, os))
        perf_message_set(code, text, 6, "");
    v += table_lookup_2d(corr, kTosOats, as, os);

    const double* side_axis = heavy ? kTosSideWeightAxis90 : kTosSideWeightAxis85;
    // The weight segment serves both the slope and the wind table, which share this descending
    // axis.
    TableSegment sws = table_segment_desc(side_axis, kTosSideWeights, w);
    const int block = (e * 2 + wet) * 3 + r;
    v += table_lookup_2d(kTakeoffSpeedSlope + block * kTosSlopes * kTosSideWeights, kTosSideWeights,
                         table_segment(kTosSlopeAxis, kTosSlopes, runway_slope), sws);
    v += table_lookup_2d(kTakeoffSpeedWind + block * kTosWinds * kTosSideWeights, kTosSideWeights,
                         table_segment(kTosWindAxis, kTosWinds, wind_kt), sws);
    if (wind_kt < -15.0) perf_message_set(code, text, 3, "");
    else if (wind_kt > 40.0) perf_message_set(code, text, 2, "");

    if (assumed_c > -100.0) {
        // Without a takeoff OAT of the FMC's the one passed counts, so the ratio stays real.
        const double reference = g_takeoff_oat < -273.0 ? oat_c : g_takeoff_oat;
        double ratio = temperature_term(assumed_c) / temperature_term(reference);
        // A reference below -273.16 makes the power NaN, which counts as 1. With the ratio held to
        // 0.8..1, the addition stays between 1.0 and 1.5 kt.
        if (std::isnan(ratio) || ratio > 1.0) ratio = 1.0;
        if (ratio < 0.8) ratio = 0.8;
        v += 1.5 + 2.5 * (ratio - 1.0);
    }
    if (sp != 0) return v;

    if (runway_condition == 10 || runway_condition == 11 || runway_condition == 13) {
        const bool nine = e >= 3;
        TableSegment ca = table_segment(kContamAltAxis, kContamAlts, pressure_altitude_ft);
        TableSegment cw = table_segment_desc(nine ? kContamWeightAxis9 : kContamWeightAxis8, nine ? 7 : 6, w);
        TableSegment cd = table_segment(kContamDepthAxis, kContamDepths, contaminant_mm);
        const double* t = kContaminantV1 + (e * 3 + r) * kContamAlts * kContamWeightsMax * kContamDepths;
        // One altitude's weight and depth table; blending two of these planes adds altitude as the
        // third dimension.
        auto plane = [&](int a) {
            return table_lookup_2d(t + a * kContamWeightsMax * kContamDepths, kContamDepths, cw, cd);
        };
        v += table_lerp(plane(ca.k), plane(ca.k + 1), ca.f);
    }
    TableSegment ms = table_segment_desc(kMinV1OatAxis, kMinV1Oats, oat_c);
    // The altitude segment can be reused because this table has the same altitude axis as the
    // correction above.
    double minimum = table_lookup_2d(kMinimumV1 + (e * 3 + r) * kTosAlts * kMinV1Oats, kMinV1Oats, as, ms);
    return v > minimum ? v : minimum;
}
