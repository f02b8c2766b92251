/*
 * Computes air properties from altitude and converts airspeeds through the impact pressure a pitot
 * tube would sense. The conversions take the Air that air_at returns, so both directions must use
 * the same one to cancel out.
 */
#include "host/atmosphere.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {
constexpr double kR = 287.05287;
constexpr double kLapse = 0.0065;
constexpr double kTropopause = 11000.0;
constexpr double kGamma = 1.4;
}  // namespace

Air air_at(double altitude_m, double isa_deviation_k) {
    double h = std::clamp(altitude_m, -1000.0, 30000.0);
    double t_isa, p;
    if (h <= kTropopause) {
        t_isa = 288.15 - kLapse * h;
        p = kSeaLevelPressure * std::pow(t_isa / 288.15, kG / (kLapse * kR));
    } else {
        t_isa = 216.65;
        // Starts from the pressure the lower formula gives at 11,000 m, so the two layers join
        // without a step.
        double p11 = kSeaLevelPressure * std::pow(216.65 / 288.15, kG / (kLapse * kR));
        p = p11 * std::exp(-kG * (h - kTropopause) / (kR * 216.65));
    }
    // Pressure is already fixed here, so a deviation alters density and sound speed alone. The
    // floor keeps both finite: 216.65 - 80 would give 136.65 K and becomes 150.
    double t = std::max(150.0, t_isa + isa_deviation_k);
    return Air{t, p, p / (kR * t), std::sqrt(kGamma * kR * t)};
}

double cas_from_tas(double tas, const Air& air) {
    double v = std::max(0.0, tas);
    double qc = air.pressure_pa * (std::pow(1.0 + 0.2 * std::pow(v / air.sound_speed, 2.0), 3.5) - 1.0);
    return kSeaLevelSoundSpeed * std::sqrt(5.0 * (std::pow(qc / kSeaLevelPressure + 1.0, 2.0 / 7.0) - 1.0));
}

double tas_from_cas(double cas, const Air& air) {
    double v = std::max(0.0, cas);
    double qc = kSeaLevelPressure * (std::pow(1.0 + 0.2 * std::pow(v / kSeaLevelSoundSpeed, 2.0), 3.5) - 1.0);
    return air.sound_speed * std::sqrt(5.0 * (std::pow(qc / air.pressure_pa + 1.0, 2.0 / 7.0) - 1.0));
}

}  // namespace fm
