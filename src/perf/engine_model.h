// The one turbofan model behind every engine consumer: lever to N1 for the flight condition, N1 to net thrust
// and fuel flow, and both inverted by bisection. Pure apart from the aircraft.cfg constants of
// sim/aircraft_config.h. Altitudes in feet, airspeeds indicated in knots, temperatures in deg C, static pressure
// in 1/16 hPa, weight in pounds (it only feeds the airspeed conversion); every result is per engine.
#pragma once
#include <cstdint>

// The N1 indication shaping: model N1 to indicated N1 (a) and back (b), each blended by altitude / 35000
// (not clamped); both are the identity from 40.
double n1_altitude_curve_a(double n1, double altitude_ft);
double n1_altitude_curve_b(double n1, double altitude_ft);
// The N2 indication shaping, also the shaped second indication of the model.
double n2_display_curve(double n2);

// Lever fraction, its sign ignored; with both flags 0 a standard day at the altitude. N1 as indicated.
double engine_n1_from_lever(double lever, double altitude_ft, double airspeed_kt, double pressure_16th_hpa,
                            int32_t use_pressure, double temperature_c, int32_t temperature_given,
                            double weight_lb);
// The second indication value for the N2 and EGT indications (pressure and temperature as given).
double engine_n1_from_lever_shaped(double lever, double altitude_ft, double airspeed_kt, double pressure_16th_hpa,
                                   double temperature_c, double weight_lb);
// N1 as indicated; gross thrust less ram drag, in the unit of g_static_thrust.
double engine_net_thrust(double n1, double altitude_ft, double airspeed_kt, double temperature_c,
                         double pressure_16th_hpa, double weight_lb);
// N1 with the indication shaping removed.
double engine_ram_drag(double n1_model, double altitude_ft, double airspeed_kt, double temperature_c,
                       double pressure_16th_hpa, double weight_lb);
// Never negative.
double engine_fuel_flow(double n1, double altitude_ft, double airspeed_kt, double temperature_c,
                        double pressure_16th_hpa, double weight_lb);
// The lever fraction (1/2048 .. 1 - 1/2048) that gives the target N1 with the given pressure and temperature.
double lever_for_target_n1(double target_n1, double altitude_ft, double airspeed_kt, double pressure_16th_hpa,
                           double temperature_c, double weight_lb);
// The N1 (not the lever) that gives the required net thrust.
double lever_for_thrust(double required_thrust, double altitude_ft, double airspeed_kt, double pressure_16th_hpa,
                        int32_t use_pressure, double temperature_c, int32_t temperature_given, double weight_lb);
