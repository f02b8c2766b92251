// The takeoff reference speeds V1, VR and V2 (indicated kt) from the tables of the performance engine index,
// with the messages that tell why a takeoff cannot be computed. Callers ask for each speed in turn with the
// same message out-parameters; each failed check overwrites both.
#pragma once
#include <cstdint>

// speed 0 V1, 1 VR, any other V2; wind headwind positive; selection 1 TO-1, 2 TO-2, other TO; assumed
// temperature -100 none; runway condition 0 dry, other wet (10, 11, 13 with the contaminant V1 adjustment).
// Codes: 24 over the top weight (text its kg), 26 no speeds for the weight and flap, 6 the OAT data,
// 3 and 2 the wind below -15 or above 40 kt.
double takeoff_speeds(int32_t speed, double weight_kg, int32_t flap, double pressure_altitude_ft, double oat_c,
                      double runway_slope, double wind_kt, int32_t selection, double assumed_c,
                      int32_t runway_condition, double contaminant_mm, int32_t* code, char* text);
