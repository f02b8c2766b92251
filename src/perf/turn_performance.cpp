#include "perf/turn_performance.h"

#include <algorithm>
#include <cmath>

#include "base/kept_answers.h"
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

// The bank table's terms of one airspeed and altitude, for the bank of any track change.
struct BankAir {
    TableSegment speed;
    double altitude;
};

BankAir bank_air(double cas_kt, double altitude_ft) {
    double v = std::clamp(std::isfinite(cas_kt) ? cas_kt : 150.0, 150.0, 300.0);
    double h = std::clamp(std::isfinite(altitude_ft) ? altitude_ft : 1000.0, 1000.0, 30000.0);
    return {table_segment(kTurnBankSpeedAxis, kTurnBankSpeeds, v), h};
}

// The change axis' segment of a change in 0..180: found from its tens, then set right against the axis.
TableSegment change_segment(double e) {
    int k = e < 20.0 ? 0 : e >= 100.0 ? 9 : static_cast<int>(e * 0.1) - 1;
    if (k > 0 && e < kTurnBankChangeAxis[k]) --k;
    else if (k < kTurnBankChanges - 2 && e >= kTurnBankChangeAxis[k + 1]) ++k;
    return {k, (e - kTurnBankChangeAxis[k]) / (kTurnBankChangeAxis[k + 1] - kTurnBankChangeAxis[k])};
}

// e: the track change held to 0..180 degrees.
double bank_in_range(const BankAir& air, double e) {
    double low, high;
    bank_planes(air.speed, change_segment(e), &low, &high);
    double deg = low + (high - low) * (air.altitude - 1000.0) / 29000.0;
    return deg / 180.0 * kPi;
}

double bank_at(const BankAir& air, double track_change) {
    double e = std::fabs(track_change);
    if (!std::isfinite(e)) e = 0.0;
    if (e >= 360.0) e = std::fmod(e, 360.0);
    return bank_in_range(air, std::min(e, 180.0));
}

// The radius factor table's terms of one altitude and true airspeed.
struct FactorAir {
    TableSegment speed;
    int plane;
    double f;
};

FactorAir factor_air(double altitude_ft, double tas_kt) {
    double v = std::clamp(tas_kt, 150.0, 400.0);
    double h = std::clamp(altitude_ft, 2000.0, 30000.0);
    if (!std::isfinite(v)) v = 150.0;
    if (!std::isfinite(h)) h = 2000.0;
    int a = h < 15000.0 ? 0 : 1;
    return {table_segment(kFactorSpeed, 4, v), a, (h - kFactorAlt[a]) / (kFactorAlt[a + 1] - kFactorAlt[a])};
}

// c: the course change held to 45..135 degrees; the factor before the turn-point geometry's 10 %.
double factor_base(const FactorAir& air, double c) {
    TableSegment cs = table_segment(kFactorChange, 3, c);
    double lo = factor_plane(air.plane, air.speed, cs), hi = factor_plane(air.plane + 1, air.speed, cs);
    return lo + (hi - lo) * air.f;
}

double with_kind(int32_t kind, double factor) { return kind == 1 ? factor * 1.1 : factor; }

double factor_at(const FactorAir& air, int32_t kind, double course_change) {
    double c = std::clamp(std::fabs(course_change), 45.0, 135.0);
    if (!std::isfinite(c)) c = 45.0;
    return with_kind(kind, factor_base(air, c));
}

// Everything of a turn radius but the track change, for one true airspeed, altitude and weight, with the last
// radii asked of it. A radius is the speed term over the bank's tangent, times the factor of the turn's kind:
// both kinds share the rest.
struct RadiusAir {
    double tas = 0.0, altitude = 0.0, weight = 0.0;
    double speed_term = 0.0;   // v²/g, v in m/s
    BankAir bank{};
    FactorAir factor{};
    double factor_low = 0.0, factor_high = 0.0;   // the factors of changes up to 45 and from 135 degrees
    struct Radius {
        double change = -1.0, bank_term = 0.0, factor = 0.0;
    } radii[4];
    int next = 0;
};

RadiusAir radius_air(double tas_kt, double altitude_ft, double weight_kg) {
    RadiusAir air;
    air.tas = tas_kt;
    air.altitude = altitude_ft;
    air.weight = weight_kg;
    double v = std::max(tas_kt * 1852.0 / 3600.0, 30.0);
    if (!std::isfinite(v)) v = 30.0;
    air.speed_term = v * v / 9.8;
    double cas = airspeed_tas_to_cas(tas_kt, altitude_ft, 0.0, 0, 0.0, 0, 0, weight_kg / kKgPerPound);
    air.bank = bank_air(cas, altitude_ft);
    air.factor = factor_air(altitude_ft, tas_kt);
    air.factor_low = factor_base(air.factor, 45.0);
    air.factor_high = factor_base(air.factor, 135.0);
    return air;
}

// The terms of a radius not kept: out of line, so that a kept one costs little more than its search.
[[gnu::noinline]] const RadiusAir::Radius& new_radius_terms(RadiusAir& air, double e) {
    double bank = std::max(bank_in_range(air.bank, e), 0.017453292519943295);
    double factor = e <= 45.0 ? air.factor_low : e >= 135.0 ? air.factor_high : factor_base(air.factor, e);
    RadiusAir::Radius& r = air.radii[air.next];
    r = {e, air.speed_term / std::tan(bank) / 1852.0, factor};
    air.next = (air.next + 1) & 3;
    return r;
}

// e: the track change held to 10..180 degrees.
const RadiusAir::Radius& radius_terms(RadiusAir& air, double e) {
    for (const RadiusAir::Radius& r : air.radii)
        if (r.change == e) return r;
    return new_radius_terms(air, e);
}

[[gnu::noinline]] void set_air(RadiusAir& air, double tas_kt, double altitude_ft, double weight_kg) {
    air = radius_air(tas_kt, altitude_ft, weight_kg);
}

// A path build asks radii of a few dozen speeds and altitudes (a leg's, the previous one's, its capture's),
// each over and over, and the offset set's build asks them all again: each thread keeps the terms of 128 of
// them, two to a set their bits and the weight choose, each with its last four radii.
using KeptAirs = KeptAnswers<3, RadiusAir, 6>;
thread_local constinit KeptAirs t_airs{};
constexpr uint64_t kAirsKept = 1;   // one generation throughout: the weight is part of the key

[[gnu::always_inline]] inline RadiusAir& air_for(double tas_kt, double altitude_ft) {
    double weight = g_gross_weight_kg;
    const uint64_t k[3] = {bits_of(tas_kt), bits_of(altitude_ft), bits_of(weight)};
    KeptAirs::Entry* set = t_airs.set(k);
    if (KeptAirs::Entry* e = KeptAirs::find(set, kAirsKept, k)) return e->value;
    RadiusAir& air = KeptAirs::room(set, kAirsKept, k).value;
    set_air(air, tas_kt, altitude_ft, weight);
    return air;
}

double held_change(double track_change) {
    double e = std::clamp(std::fabs(track_change), 10.0, 180.0);
    return std::isfinite(e) ? e : 10.0;
}

double radius_of(int32_t kind, const RadiusAir::Radius& r) { return r.bank_term * with_kind(kind, r.factor); }

}  // namespace

double turn_bank_angle(double track_change, double cas_kt, double altitude_ft) {
    return bank_at(bank_air(cas_kt, altitude_ft), track_change);
}

double turn_radius_factor(int32_t kind, double course_change, double altitude_ft, double tas_kt) {
    return factor_at(factor_air(altitude_ft, tas_kt), kind, course_change);
}

double turn_radius(int32_t kind, double track_change, double altitude_ft, double tas_kt) {
    double e = held_change(track_change);
    return radius_of(kind, radius_terms(air_for(tas_kt, altitude_ft), e));
}
