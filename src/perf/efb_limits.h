// The EFB's takeoff and landing limits: the runway-limited maximum takeoff weight, the takeoff field length a
// weight needs (scaled for a derate or an assumed temperature through the engine model), and the maximum
// landing weight. Lengths in metres, wind kt headwind positive, OAT deg C, altitude ft, weights kg.
#pragma once
#include <cstdint>

// The runway length (m) the wind leaves for the runway-limited weight, from the performance engine index's
// dry or wet table.
double efb_wind_corrected_length(double runway_m, double wind_kt, uint8_t dry);
// Packs setting 2 is packs on; anti-ice settings 2 and 3 are anti-ice in use; depth mm, 0 none.
double efb_takeoff_table(double runway_m, double wind_kt, int32_t selection, int32_t flap, double oat_c,
                         double altitude_ft, uint8_t dry, int32_t packs_setting, int32_t anti_ice_setting,
                         double contaminant_mm);
// 0 for the 737-7 and 737-10, which have no field-length tables.
double efb_takeoff_field_length(double weight_kg, double altitude_ft, double oat_c, int32_t runway_condition,
                                int32_t selection, double assumed_c, int32_t packs_on, int32_t engine_anti_ice);
// The second argument is not used. 0 for the 737-10.
double efb_max_landing_weight(double wind_kt, double unused, double oat_c, double altitude_ft);
