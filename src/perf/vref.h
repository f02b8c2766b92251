// The reference landing speed VREF by variant, weight, flap and airport elevation, its EFB limit check, the
// flap manoeuvre speeds built on it, and the performance engine index that picks the takeoff tables.
#pragma once
#include <cstdint>

// 0..2 the 737-8 and 737-8200 with LEAP-1B25, -1B27, -1B28; 3, 4 the 737-9 with -1B27, -1B28; else 2.
int32_t perf_engine_index();
// Flap 40, 30 and 15 select their columns; a flap inside a segment takes the larger flap's column.
double vref_lookup(double weight_kg, int32_t flap, double elevation_ft);
// Sets code 26 below 40 t, code 24 with the limit weight above it (keeping a smaller limit already there).
double vref_with_limits(double weight_kg, int32_t flap, double elevation_ft, int32_t* code, char* text);
double flap_maneuver_speed(double weight_kg, int32_t flap, double elevation_ft);
// At the FMC's copy of the gross weight.
double vref_current_gw(int32_t flap, double elevation_ft);
// At the simulator's gross weight while no gross weight is entered.
double flaps_up_maneuver_speed(double weight_kg, double elevation_ft);
