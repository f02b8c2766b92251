// The simulator menu's pages on the ground: SAVE AND LOAD, PUSHBACK, GROUND SUPPORT, REFUEL and DOORS.
#pragma once
#include <cstdint>

// The fuel a tank holds as REFUEL shows it: thousands of kilograms truncated to hundredths, in thousands of
// pounds with weight unit 1. A negative quantity (not yet read) is "--.--".
void efb_refuel_quantity_text(double kg, uint8_t weight_unit, char* out, int32_t size);
