/*
 * Finds takeoff and landing weight limits in tonnes from tables, adds corrections and returns
 * kilograms; it also solves the reverse problem, the runway a given takeoff weight needs. The
 * takeoff weight path first turns runway and wind into a corrected length, which then selects the
 * table rows. The field length path searches the weights for a length, then scales it by a thrust
 * ratio from the N1 tables and the engine model. Tables are chosen by engine index or by aircraft
 * variant, depending on the function.
 */
#include "perf/efb_limits.h"

#include <cmath>

#include "base/units.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "perf/n1_limits.h"
#include "perf/perf_message.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "perf/vref.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"

namespace {

// The first 25 entries end at 6000 m; only engine indexes from 3 up search all 30.
constexpr double kEfbLengthAxis[kEfbLengthsMax] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000,
                                                   3200, 3400, 3600, 3800, 4000, 4200, 4400, 4600, 4800, 5000,
                                                   5200, 5400, 5600, 5800, 6000, 6200, 6400, 6600, 6800, 7000};
constexpr double kFlapAxis[5] = {1, 5, 10, 15, 25};
// Tonnes relative to flap 5, whose correction is zero: flap 10 takes off 0.5 t and flap 25 adds 2
// t.
constexpr double kFlapCorrection[5] = {-3.0, 0.0, -0.5, 1.0, 2.0};
constexpr double kAntiIceOatAxis[4] = {0, 5, 10, 15};
// The first row is dry and the second wet, matching the wet index that selects it.
constexpr double kAntiIceCorrection[2][4] = {{-0.1, -0.1, -0.65, -0.65}, {-0.1, -0.1, -0.75, -0.75}};
constexpr double kLandingWindAxis[3] = {-10, 0, 10};
constexpr double kLandingWindCorrection[3] = {-7.6, 0.0, 1.5};

// Trilinear over [altitude][weight (descending)][depth] planes of the contaminant tables.
double contaminant_lookup(const double* t, bool nine, double altitude_ft, double w, double depth_mm) {
    TableSegment as = table_segment(kContamAltAxis, kContamAlts, altitude_ft);
    // The two weight axes differ in values and length, but both table sets keep the same
    // kContamWeightsMax stride, so the plane offset below does not depend on this choice.
    TableSegment ws = table_segment_desc(nine ? kContamWeightAxis9 : kContamWeightAxis8, nine ? 7 : 6, w);
    TableSegment ds = table_segment(kContamDepthAxis, kContamDepths, depth_mm);
    auto plane = [&](int a) { return table_lookup_2d(t + a * kContamWeightsMax * kContamDepths, kContamDepths, ws, ds); };
    return table_lerp(plane(as.k), plane(as.k + 1), as.f);
}

}  // namespace

double efb_wind_corrected_length(double runway_m, double wind_kt, uint8_t dry) {
    const int e = perf_engine_index();
    TableSegment ls = table_segment(kEfbLengthAxis, e >= 3 ? 30 : 25, runway_m);
    TableSegment wind = table_segment(kEfbWindAxis, kEfbWinds, wind_kt);
    // Blocks run by engine index, dry before wet, and each is sized for the longest length axis
    // even when fewer rows are searched.
    return table_lookup_2d(kEfbWindLength + (e * 2 + (dry == 1 ? 0 : 1)) * kEfbLengthsMax * kEfbWinds, kEfbWinds,
                           ls, wind);
}

double efb_takeoff_table(double runway_m, double wind_kt, int32_t selection, int32_t flap, double oat_c,
                         double altitude_ft, uint8_t dry, int32_t packs_setting, int32_t anti_ice_setting,
                         double contaminant_mm) {
    const int e = perf_engine_index();
    const bool nine = e >= 3;   // the 737-9's tables have their own, longer axes
    // Out-of-range selections take the nearest of the three contaminant tables; the selection has
    // no other effect in this function.
    const int s = selection < 0 ? 0 : selection > 2 ? 2 : selection;
    const int wet = dry == 1 ? 0 : 1;
    // The rows are searched with the corrected length, as their fraction is.
    const double corrected = efb_wind_corrected_length(runway_m, wind_kt, dry);

    const double* rows = wet ? kEfbWetRowAxis : kEfbDryRowAxis;
    TableSegment rs = table_segment(rows, nine ? 25 : 20, corrected);
    TableSegment os = table_segment(kEfbOatAxis, kEfbOats, oat_c);
    TableSegment hs = table_segment(kEfbAltAxis, kEfbAlts, altitude_ft);
    const double* t = kEfbRunwayWeight + (e * 2 + wet) * kEfbAlts * kEfbRowsMax * kEfbOats;
    // One altitude plane, interpolated over corrected length and OAT; the next line blends the two
    // planes around the altitude.
    auto at_altitude = [&](int a) { return table_lookup_2d(t + a * kEfbRowsMax * kEfbOats, kEfbOats, rs, os); };
    double w = table_lerp(at_altitude(hs.k), at_altitude(hs.k + 1), hs.f);

    // The corrections from here on are in tonnes and their order matters, because the contaminant
    // table is entered with the weight they leave.
    w += table_lookup_1d(kFlapAxis, kFlapCorrection, 5, flap);
    if (packs_setting != 2) w += 0.4;
    if (anti_ice_setting == 2 || anti_ice_setting == 3)
        w += table_lookup_1d(kAntiIceOatAxis, kAntiIceCorrection[wet], 4, oat_c);
    if (contaminant_mm != 0.0) {
        const double* c = kEfbContaminant + (e * 3 + s) * kContamAlts * kContamWeightsMax * kContamDepths;
        // The lookup receives the weight already corrected for flap, packs and anti-ice, and its
        // result is added to that same weight.
        w += contaminant_lookup(c, nine, altitude_ft, w, contaminant_mm);
    }
    return w * 1000.0;
}

double efb_takeoff_field_length(double weight_kg, double altitude_ft, double oat_c, int32_t runway_condition,
                                int32_t selection, double assumed_c, int32_t packs_on, int32_t engine_anti_ice) {
    int set;
    // Variants 1 and 2 share the first table set; any variant without a set leaves before a table
    // is read.
    if (g_variant == 1 || g_variant == 2) set = 0;
    else if (g_variant == 3) set = 1;
    else return 0.0;
    const int nrows = set ? 25 : 20;
    // Here 0 means dry and anything else wet, unlike the dry flag of the takeoff weight functions,
    // where 1 means dry.
    const int wet = runway_condition != 0 ? 1 : 0;
    const double* t = kEfbFieldLength + (set * 2 + wet) * kEfbRowsMax * kEfbOats;
    const double w = weight_kg / 1000.0;

    TableSegment os = table_segment(kEfbOatAxis, kEfbOats, oat_c);
    // The row pair is found in the OAT segment's first column; the weights grow down the rows.
    int i = 0;
    while (i < nrows - 2 && w >= t[(i + 1) * kEfbOats + os.k]) ++i;
    // The search stops at nrows - 2, so the row after i is still inside the table.
    const double* lo = t + i * kEfbOats + os.k;
    const double* hi = lo + kEfbOats;
    const double w0 = table_lerp(lo[0], lo[1], os.f), w1 = table_lerp(hi[0], hi[1], os.f);
    // Two saturated rows give no fraction: the shorter length holds.
    const double f = w1 != w0 ? (w - w0) / (w1 - w0) : 0.0;
    const double length = (kEfbDryRowAxis[i] + f * (kEfbDryRowAxis[i + 1] - kEfbDryRowAxis[i])) * 1.15;

    // Both thrusts are taken at the altitude's standard temperature and 100 kt; oat_c affects only
    // the table length above.
    const double temp = isa_temperature_c(altitude_ft);
    const double p16 = isa_pressure_hpa(altitude_ft) * 16.0;
    const double lb = weight_kg / kKgPerPound;
    // The N1 table call needs somewhere to put its message; code and text are not read afterwards.
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    auto thrust = [&](int32_t flag, double assumed, int32_t sel) {
        double n1 = takeoff_n1_table(g_engine_rating, altitude_ft, 100.0, temp, p16, flag, kNoTemperature, assumed,
                                     packs_on, engine_anti_ice, lb, sel, &code, text);
        return engine_net_thrust(n1, altitude_ft, 100.0, temp, p16, lb);
    };
    // t0 is the reference with no selection or assumed temperature; t1 applies the caller's, with
    // the same packs and anti-ice, so the ratio isolates the thrust reduction.
    const double t0 = thrust(0, kNoTemperature, 0), t1 = thrust(1, assumed_c, selection);
    // A thrust that is not positive gives no ratio; the length stays unscaled.
    const double ratio = t0 > 0.0 && t1 > 0.0 ? t1 / t0 : 1.0;
    // Less thrust lengthens the run: a ratio of 0.9 gives 0.9^2.5, about 0.768, so the length
    // grows by about 30 percent.
    return length / std::pow(ratio, 2.5);
}

double efb_max_landing_weight(double wind_kt, double, double oat_c, double altitude_ft) {
    if (g_variant < 0 || g_variant > 3) return 0.0;
    // Variant 3 has its own table; variants 0 to 2 share the first.
    const double* t = kMaxLandingWeight + (g_variant == 3 ? 1 : 0) * kLdgOats * kLdgAlts;
    double w = table_lookup_2d(t, kLdgAlts, table_segment_desc(kLdgOatAxis, kLdgOats, oat_c),
                               table_segment(kLdgAltAxis, kLdgAlts, altitude_ft));
    w += table_lookup_1d(kLandingWindAxis, kLandingWindCorrection, 3, wind_kt);
    return w * 1000.0;
}
