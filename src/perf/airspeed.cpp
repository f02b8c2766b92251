/*
 * Converts between indicated and true airspeed by table lookup. Both directions first reduce
 * altitude, pressure and temperature to a pressure altitude and an ISA deviation, then interpolate
 * over altitude, speed, weight and temperature. Mach is handled outside the tables, through the
 * speed of sound of the same air data. Each thread remembers its latest inputs and results, so
 * repeated questions skip the lookups and no locking is needed.
 */
#include "perf/airspeed.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/kept_answers.h"
#include "perf/airspeed_tables.h"
#include "perf/atmosphere.h"
#include "perf/table_lookup.h"

namespace {

constexpr double kLightLb = 100000.0;
constexpr double kHeavyLb = 180000.0;
constexpr double kSoundSpeedAt0C = 643.855;

// Indexed by temperature band (ISA -20, ISA, ISA +20), then light and heavy.
const double* const kCasToTas[3][2] = {{kCasToTas_minus20_100k, kCasToTas_minus20_180k},
                                       {kCasToTas_isa_100k, kCasToTas_isa_180k},
                                       {kCasToTas_plus20_100k, kCasToTas_plus20_180k}};
const double* const kTasToCas[3][2] = {{kTasToCas_minus20_100k, kTasToCas_minus20_180k},
                                       {kTasToCas_isa_100k, kTasToCas_isa_180k},
                                       {kTasToCas_plus20_100k, kTasToCas_plus20_180k}};

// Knots added to the table values when going from indicated to true airspeed, by altitude in feet:
// 0.2 at sea level, 1.8 at 41000 ft.
constexpr double kCorrectionAlt[6] = {0, 10000, 20000, 30000, 38000, 41000};
constexpr double kCorrectionKt[6] = {0.2, 0.3, 0.4, 0.5, 1.0, 1.8};

struct AirData {
    double pressure_altitude;
    double isa_deviation;
};

// Pressure comes in sixteenths of a hPa, so 16212 means 1013.25 hPa. The deviation is taken at the
// resulting pressure altitude, not at altitude_ft, and is zero unless a temperature was given.
AirData air_data(double altitude_ft, double temperature_c, int32_t temperature_given, double p16, int32_t use_pressure) {
    double hpa = use_pressure != 0 ? p16 / 16.0 : isa_pressure_hpa(altitude_ft);
    double h = pressure_altitude_from_hpa(hpa);
    double d = temperature_given == 1 ? temperature_c - isa_deviation_base_c(h) : 0.0;
    return {h, d};
}

// Scales the 0 deg C value by the square root of absolute temperature; dividing a true airspeed in
// knots by the result gives Mach.
double speed_of_sound_kt(const AirData& air) {
    double kelvin = isa_temperature_c(air.pressure_altitude) + air.isa_deviation + 273.15;
    return kSoundSpeedAt0C * std::sqrt(kelvin / 273.15);
}

// Bilinear in each of the four weight/temperature tables, then weight, then temperature.
double interpolate(const double* const tables[3][2], const double* axis, int columns, const AirData& air,
                   double v, double weight_lb, double add) {
    TableSegment row = table_segment(kAirspeedAltAxis, kAirspeedAltCount, air.pressure_altitude);
    TableSegment column = table_segment(axis, columns, v);
    TemperatureBand band = temperature_band(air.isa_deviation);
    // 140000 lb gives 0.5. The fraction is not clamped here, so 200000 lb gives 1.25.
    double wf = (weight_lb - kLightLb) / (kHeavyLb - kLightLb);
    double by_temperature[2];
    for (int t = 0; t < 2; ++t) {
        // The two passes read the band's colder table set and the next warmer one, so band.cold
        // must be 0 or 1.
        double light = table_lookup_2d(tables[band.cold + t][0], columns, row, column, add);
        double heavy = table_lookup_2d(tables[band.cold + t][1], columns, row, column, add);
        by_temperature[t] = table_lerp(light, heavy, wf);
    }
    return table_lerp(by_temperature[0], by_temperature[1], band.f);
}

// Declared ahead because airspeed_tas_to_cas calls it before its definition in the second unnamed
// namespace below.
double tas_to_cas(double tas_kt, double altitude_ft, double temperature_c, int32_t temperature_given, double p16,
                  int32_t use_pressure, int32_t mach_input, double weight_lb);

}  // namespace

double airspeed_cas_to_tas(double cas_kt, double altitude_ft, double temperature_c, int32_t temperature_given,
                           double p16, int32_t use_pressure, int32_t mach_result, double weight_lb) {
    // A prediction step asks its speed for the true airspeed and, with the sensed pressure of the same
    // altitude, for the Mach number of the thrust terms; a path build asks each leg's speed again and again:
    // each thread keeps the last air data and the last true airspeed.
    struct LastAir {
        double altitude, temperature, p16;
        int32_t temperature_given, use_pressure;
        AirData air;
    };
    thread_local LastAir last_air{0.0, 0.0, 0.0, 0, 0, {}};
    thread_local bool has_air = false;
    // The has_air flag matters on a thread's first call: without it, a query with all inputs zero
    // would match the initial zeros and get empty air data.
    if (!(has_air && same_bits(last_air.altitude, altitude_ft) && same_bits(last_air.temperature, temperature_c) &&
          same_bits(last_air.p16, p16) && last_air.temperature_given == temperature_given &&
          last_air.use_pressure == use_pressure)) {
        has_air = true;
        last_air = {altitude_ft, temperature_c, p16, temperature_given, use_pressure,
                    air_data(altitude_ft, temperature_c, temperature_given, p16, use_pressure)};
    }
    const AirData air = last_air.air;
    struct Last {
        double cas, altitude, pressure_altitude, isa_deviation, weight;
        double tas;
    };
    // NaN compares unequal to everything, itself included, so the first call on a thread misses
    // without needing a separate flag.
    thread_local Last last{std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 0.0, 0.0, 0.0};
    double tas;
    // The key holds the derived air data rather than the raw temperature and pressure. altitude_ft
    // is still part of it because the correction below is read at that altitude, not at the
    // pressure altitude. mach_result is left out since the stored value is the true airspeed
    // before any division.
    if (last.cas == cas_kt && last.altitude == altitude_ft && last.pressure_altitude == air.pressure_altitude &&
        last.isa_deviation == air.isa_deviation && last.weight == weight_lb) {
        tas = last.tas;
    } else {
        double correction = table_lookup_1d(kCorrectionAlt, kCorrectionKt, 6, altitude_ft);
        tas = interpolate(kCasToTas, kCasAxis, kCasAxisCount, air, cas_kt, weight_lb, correction);
        last = {cas_kt, altitude_ft, air.pressure_altitude, air.isa_deviation, weight_lb, tas};
    }
    // Any nonzero mach_result asks for Mach here, whereas the reverse conversion takes Mach only
    // when mach_input is exactly 1.
    return mach_result != 0 ? tas / speed_of_sound_kt(air) : tas;
}

double airspeed_tas_to_cas(double tas_kt, double altitude_ft, double temperature_c, int32_t temperature_given,
                           double p16, int32_t use_pressure, int32_t mach_input, double weight_lb) {
    // The path builder's turn radii and banks ask the same conversion probe after probe: each thread keeps
    // the last answer.
    struct Last {
        double tas, altitude, temperature, p16, weight;
        int32_t temperature_given, use_pressure, mach_input;
        double cas;
        bool valid;
    };
    thread_local Last last{};
    // Every argument is part of the key, so a new parameter that affects the answer must be added
    // here and to the struct. The valid flag keeps the zero-initialised entry from answering an
    // all-zero query.
    if (last.valid && last.tas == tas_kt && last.altitude == altitude_ft && last.temperature == temperature_c &&
        last.p16 == p16 && last.weight == weight_lb && last.temperature_given == temperature_given &&
        last.use_pressure == use_pressure && last.mach_input == mach_input)
        return last.cas;
    double cas = tas_to_cas(tas_kt, altitude_ft, temperature_c, temperature_given, p16, use_pressure, mach_input,
                            weight_lb);
    last = {tas_kt, altitude_ft, temperature_c, p16, weight_lb, temperature_given, use_pressure, mach_input, cas, true};
    return cas;
}

namespace {

double tas_to_cas(double tas_kt, double altitude_ft, double temperature_c, int32_t temperature_given, double p16,
                  int32_t use_pressure, int32_t mach_input, double weight_lb) {
    AirData air = air_data(altitude_ft, temperature_c, temperature_given, p16, use_pressure);
    // The table columns are knots, so a Mach input is first multiplied by the speed of sound.
    double tas = mach_input == 1 ? tas_kt * speed_of_sound_kt(air) : tas_kt;
    // No altitude correction is applied in this direction, hence the zero for the added term.
    return interpolate(kTasToCas, kTasAxis, kTasAxisCount, air, tas, weight_lb, 0.0);
}

}  // namespace
