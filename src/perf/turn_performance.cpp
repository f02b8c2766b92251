#include "perf/turn_performance.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "perf/airspeed.h"
#include "perf/table_lookup.h"
#include "sim/sim_mirror.h"

namespace {


constexpr double kFactorChange[3] = {45, 90, 135};
constexpr double kFactorSpeed[4] = {150, 200, 300, 400};
constexpr double kFactorAlt[3] = {2000, 15000, 30000};
// [altitude][speed][course change]
constexpr double kFactor[3][4][3] = {
    {{1.2, 1.2, 1.25}, {1.01, 1.01, 1.01}, {1.01, 1.01, 1.01}, {1.01, 1.01, 1.01}},
    {{1.2, 1.2, 1.25}, {1.11, 1.11, 1.11}, {1.01, 1.01, 1.01}, {1.01, 1.01, 1.01}},
    {{1.2, 1.2, 1.25}, {1.01, 1.01, 1.01}, {1.01, 0.98, 0.98}, {1.01, 0.98, 0.98}},
};

// Both planes at once: they share the speed and track-change segments.
void bank_planes(TableSegment speed, TableSegment change, double* low, double* high) {
    double planes[2];
    for (int p = 0; p < 2; ++p) {
        const double* lo = &kTurnBankTable[p][speed.k][change.k];
        const double* hi = lo + kTurnBankChanges;
        double a = lo[0] + (lo[1] - lo[0]) * change.f;
        double b = hi[0] + (hi[1] - hi[0]) * change.f;
        planes[p] = a + (b - a) * speed.f;
    }
    *low = planes[0];
    *high = planes[1];
}

double factor_plane(int alt, TableSegment speed, TableSegment change) {
    return table_lookup_2d(&kFactor[alt][0][0], 3, speed, change);
}

}  // namespace

namespace {
double turn_radius_now(int32_t kind, double track_change, double altitude_ft, double tas_kt);
}  // namespace

double turn_bank_angle(double track_change, double cas_kt, double altitude_ft) {
    double e = std::fabs(track_change);
    if (!std::isfinite(e)) e = 0.0;
    if (e >= 360.0) e = std::fmod(e, 360.0);
    e = std::min(e, 180.0);
    double v = std::clamp(std::isfinite(cas_kt) ? cas_kt : 150.0, 150.0, 300.0);
    double h = std::clamp(std::isfinite(altitude_ft) ? altitude_ft : 1000.0, 1000.0, 30000.0);
    TableSegment s = table_segment(kTurnBankSpeedAxis, kTurnBankSpeeds, v);
    TableSegment c = table_segment(kTurnBankChangeAxis, kTurnBankChanges, e);
    double low, high;
    bank_planes(s, c, &low, &high);
    double deg = low + (high - low) * (h - 1000.0) / 29000.0;
    return deg / 180.0 * kPi;
}

double turn_radius_factor(int32_t kind, double course_change, double altitude_ft, double tas_kt) {
    double c = std::clamp(std::fabs(course_change), 45.0, 135.0);
    double v = std::clamp(tas_kt, 150.0, 400.0);
    double h = std::clamp(altitude_ft, 2000.0, 30000.0);
    if (!std::isfinite(c)) c = 45.0;
    if (!std::isfinite(v)) v = 150.0;
    if (!std::isfinite(h)) h = 2000.0;
    TableSegment cs = table_segment(kFactorChange, 3, c);
    TableSegment ss = table_segment(kFactorSpeed, 4, v);
    int a = h < 15000.0 ? 0 : 1;
    double f = (h - kFactorAlt[a]) / (kFactorAlt[a + 1] - kFactorAlt[a]);
    double lo = factor_plane(a, ss, cs), hi = factor_plane(a + 1, ss, cs);
    double result = lo + (hi - lo) * f;
    return kind == 1 ? result * 1.1 : result;
}

double turn_radius(int32_t kind, double track_change, double altitude_ft, double tas_kt) {
    // A path build asks the same radius over and over (anticipations clamp their turns to 10 and 135
    // degrees): each thread keeps the last answer, with the weight it was found for.
    struct Last {
        int32_t kind;
        double change, altitude, tas, weight, radius;
        bool valid;
    };
    thread_local Last last{};
    if (last.valid && last.kind == kind && last.change == track_change && last.altitude == altitude_ft &&
        last.tas == tas_kt && last.weight == g_gross_weight_kg)
        return last.radius;
    double radius = turn_radius_now(kind, track_change, altitude_ft, tas_kt);
    last = {kind, track_change, altitude_ft, tas_kt, g_gross_weight_kg, radius, true};
    return radius;
}

namespace {

double turn_radius_now(int32_t kind, double track_change, double altitude_ft, double tas_kt) {
    double e = std::clamp(std::fabs(track_change), 10.0, 180.0);
    if (!std::isfinite(e)) e = 10.0;
    double v = std::max(tas_kt * 1852.0 / 3600.0, 30.0);
    if (!std::isfinite(v)) v = 30.0;
    double cas = airspeed_tas_to_cas(tas_kt, altitude_ft, 0.0, 0, 0.0, 0, 0, g_gross_weight_kg / kKgPerPound);
    double bank = std::max(turn_bank_angle(e, cas, altitude_ft), 0.017453292519943295);
    return v * v / 9.8 / std::tan(bank) / 1852.0 * turn_radius_factor(kind, e, altitude_ft, tas_kt);
}

}  // namespace
