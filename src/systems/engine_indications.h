// Engine indication shaping, called by the mirror right after it refreshes each engine's records.
#pragma once
#include <cstdint>

double n1_altitude_curve_a(double n1_percent, double altitude_ft);
double n1_display_curve(double n2_percent);
void engine_start_indication(int32_t engine);
void engine_n2_indication(int32_t engine);
void engine_egt_indication(int32_t engine);
void engine_ignition_indication(int32_t engine);
