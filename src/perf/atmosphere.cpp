/*
 * Computes standard temperature and pressure from altitude, and altitude back from pressure, by
 * closed formulas that switch at the tropopause where needed. Pressure and pressure ratio share
 * one remembered term, while the static-pressure inverse searches the pressure function itself.
 */
#include "perf/atmosphere.h"

#include <cmath>

#include "base/last_answer.h"
#include "fmc/core/fmc_values.h"

namespace {

// 288.15 K, which is 15 deg C.
constexpr double kSeaLevelKelvin = 518.67 / 1.8;
constexpr double kCelsiusOffset = 273.15;
constexpr double kModelOffsetC = 0.73;
constexpr double kUnsetDeviation = -1000.0;

// The power (troposphere) or the exponential (above) of the pressure law, which the pressure and the pressure
// ratio both scale: one computation serves the two.
double pressure_law_term(double altitude_ft) {
    if (altitude_ft < kTropopauseFt) return std::pow(1.0 - altitude_ft / 145442.0, 5.255876);
    // This term is 1 at the tropopause; callers multiply it by 0.223361, the pressure ratio
    // reached there, so the two branches meet.
    return std::exp((kTropopauseFt - altitude_ft) / 20806.0);
}

// One power law serves all altitudes here; 1013.25 hPa gives 0 ft.
double pressure_altitude_law(double pressure_hpa) {
    return (1.0 - std::pow(pressure_hpa / kIsaSeaLevelHpa, 0.190284)) * 145366.45;
}

}  // namespace

double isa_temperature_ratio(double altitude_ft) {
    return altitude_ft < kTropopauseFt ? 1.0 - altitude_ft / 145442.0 : 0.751865;
}

double isa_pressure_hpa(double altitude_ft) {
    const double term = last_answer<pressure_law_term>(altitude_ft);
    return altitude_ft < kTropopauseFt ? kIsaSeaLevelHpa * term : kIsaSeaLevelHpa * 0.223361 * term;
}

double isa_pressure_ratio(double altitude_ft) {
    const double term = last_answer<pressure_law_term>(altitude_ft);
    return altitude_ft < kTropopauseFt ? term : 0.223361 * term;
}

double isa_deviation_base_c(double altitude_ft) {
    return isa_temperature_ratio(altitude_ft) * kSeaLevelKelvin - kCelsiusOffset;
}

double isa_temperature_c(double altitude_ft) { return isa_deviation_base_c(altitude_ft) + kModelOffsetC; }

double pressure_altitude_from_hpa(double pressure_hpa) { return last_answer<pressure_altitude_law>(pressure_hpa); }

// Bisection of the pressure law, 12 halvings between -2000 and 50000 ft: the last midpoint is the answer.
double pressure_altitude_from_static(double static_psi) {
    double hpa = static_psi * 1013.0 / 14.69227;
    double low = -2000.0, high = 50000.0, mid = 24000.0;
    for (int i = 0; i < 12; ++i) {
        // Pressure falls with altitude, so too high a pressure at the midpoint means the answer
        // lies above. The final interval is 52000 / 4096, about 12.7 ft wide; input outside the
        // range converges on the nearer end.
        if (isa_pressure_hpa(mid) > hpa)
            low = mid;
        else
            high = mid;
        mid = (low + high) * 0.5;
    }
    return mid;
}

double temperature_at_altitude(int selector, double altitude_ft) {
    double isa = isa_temperature_c(altitude_ft);
    double deviation = kUnsetDeviation;
    switch (selector) {
    case 2: deviation = g_isa_dev; break;
    case 3: deviation = g_descent_isa_dev; break;
    default: break;
    }
    // Other selectors, and a forecast value still at -1000, give the plain standard temperature.
    return deviation == kUnsetDeviation ? isa : isa + deviation;
}

