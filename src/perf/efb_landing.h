// The EFB landing calculation: the landing distance required and the runway-limited landing weight.
#pragma once
#include <cstdint>

// Codes as the EFB selects them: non-normal configuration (2..23, else the normal set), runway condition (1 DRY,
// 2 WET, 3 STNDNG WTR, 4 SLUSH, 5 CMPCT SNOW, 6 DRY SNOW, 7 WET ICE), landing flap 15/30/40, autobrake 1..4
// (4 MAX), reverser 1 ALL OP, 2 ONE INOP, 3 ALL INOP. Weight t, OAT deg C, elevation ft, headwind kt, approach
// speed kt, contaminant depth mm. Metres.
double efb_landing_distance(int32_t non_normal, int32_t runway_condition, int32_t flap, int32_t autobrake,
                            double weight_t, double oat_c, double elevation_ft, double headwind_kt,
                            double approach_speed_kt, int32_t reverser, double depth_mm);
// Dry flag 1 for a dry runway; headwind kt, elevation ft, runway length m. Kilograms.
double efb_landing_table_b(int32_t dry, double headwind_kt, double elevation_ft, double runway_length_m);
