// The takeoff stabilizer trim setting (trim units) for a takeoff weight, centre of gravity, flap and takeoff
// thrust selection, from the tables of the performance engine index.
#pragma once
#include <cstdint>

// Selection clamped to 0..2 (TO B reads TO-2); flap above 5 reads the high-flap tables. When given, the
// message is always written: 20 "6" below 6 % MAC, 19 "36" above 36 %, else 0 and an empty text. The trim is
// extrapolated outside the tables' axes.
double takeoff_stab_trim(double weight_kg, double cg_percent_mac, int32_t selection, int32_t flap, int32_t* code,
                         char* text);
