// The engines' N1 limit tables by engine rating: takeoff (TO, TO-1, TO-2, TO B) with its bleed and anti-ice
// corrections and the assumed-temperature (reduced-thrust) takeoff, the assumed-temperature range, climb,
// go-around and maximum continuous. Each limit is capped by the engine model's N1 near full lever and 104.3.
// Altitude ft, airspeed indicated kt, OAT deg C, static pressure 1/16 hPa, weight lb, N1 %.
#pragma once
#include <cstdint>

constexpr double kNoTemperature = -100.0;   // no candidate, no assumed temperature

// The takeoff N1 limit. With a candidate temperature other than -100: 1.0 when it lies in the allowed
// assumed-temperature range, 0.0 when not (its range messages go to code and text). With TO B stored in
// the takeoff selection, the assumed temperature and the candidate are ignored.
double takeoff_n1_table(int32_t rating, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                        int32_t assumed_flag, double candidate_c, double assumed_c, int32_t packs_on,
                        int32_t engine_anti_ice, double weight_lb, int32_t selection, int32_t* code, char* text);
// The highest and lowest assumed temperature (whole degrees) at the airport altitude and OAT; code 13 when a
// cell around the point is invalid, else 16 "60" above 60 deg C. Returns the lowest.
int32_t takeoff_temp_limit(int32_t rating, int32_t selection, double altitude_ft, double oat_c, double* highest,
                           double* lowest, int32_t* code, char* text);
// Engine 0 left, 1 right; any other engine gives 0.0. They read the rating and the bleed and anti-ice state.
double climb_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                      double weight_lb);
double ga_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                   double weight_lb);
double con_n1_table(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th,
                    double weight_lb);
