// The standard atmosphere of the performance model (feet, hPa, deg C).
#pragma once

constexpr double kIsaSeaLevelHpa = 1013.25;
constexpr double kTropopauseFt = 36089.0;

// Temperature ratio to sea level: linear in the troposphere, constant above the tropopause.
double isa_temperature_ratio(double altitude_ft);
double isa_pressure_hpa(double altitude_ft);
// The pressure over the sea-level pressure.
double isa_pressure_ratio(double altitude_ft);
// Includes the model's 0.73 deg C offset (15.73 at sea level).
double isa_temperature_c(double altitude_ft);
// Standard temperature without the offset: the base of every ISA deviation.
double isa_deviation_base_c(double altitude_ft);
double pressure_altitude_from_hpa(double pressure_hpa);
double pressure_altitude_from_static(double static_psi);
// Selector 2 adds the PERF INIT cruise ISA deviation, 3 the DES FORECASTS one, when entered.
double temperature_at_altitude(int selector, double altitude_ft);
