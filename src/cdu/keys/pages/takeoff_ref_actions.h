// The line-select actions of TAKEOFF REF 1/2 and 2/2 (INIT/REF sub-pages 7 and 8). Their values are written
// directly, outside any modification.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R).
void takeoff_ref1_line_select(uint32_t cdu, int32_t key);
void takeoff_ref2_line_select(uint32_t cdu, int32_t key);

// The stabilizer trim axis value for a trim in units: -0.2 units is +16383, 16.9 units -16383, linear between
// in hundredths of a unit, and held to the axis beyond.
int32_t takeoff_trim_axis(double trim_units);
