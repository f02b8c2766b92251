#include "systems/engine_indications.h"

// The engine indications show the simulator's values as they come.
double n1_altitude_curve_a(double n1_percent, double) { return n1_percent; }
double n1_display_curve(double n2_percent) { return n2_percent; }
void engine_start_indication(int32_t) {}
void engine_n2_indication(int32_t) {}
void engine_egt_indication(int32_t) {}
void engine_ignition_indication(int32_t) {}
