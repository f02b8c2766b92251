// The ICAO standard atmosphere with a temperature deviation, and the airspeed conversions built on it.
#pragma once

namespace fm {

struct Air {
    double temperature_k;
    double pressure_pa;
    double density;       // kg/m3
    double sound_speed;   // m/s
};

constexpr double kG = 9.80665;
constexpr double kSeaLevelPressure = 101325.0;
constexpr double kSeaLevelDensity = 1.225;
constexpr double kSeaLevelSoundSpeed = 340.294;

// Pressure altitude in metres (clamped to -1000..30000); the deviation shifts the temperature, not the pressure.
Air air_at(double altitude_m, double isa_deviation_k);
// Calibrated airspeed from true airspeed (m/s) and back, compressible, subsonic.
double cas_from_tas(double tas, const Air& air);
double tas_from_cas(double cas, const Air& air);

}  // namespace fm
