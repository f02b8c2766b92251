// What the pressurisation panel's FLT ALT and outflow switch ask of the cabin pressure controller.
#pragma once
#include <cstdint>

// A FLT ALT set above the one the controller cruises at: it climbs again.
void pressurisation_flt_alt_raised();
// A FLT ALT turned while returning to the takeoff field: above the airplane (the first valid air data, with
// 200 ft to spare), the controller climbs again.
void pressurisation_return_flt_alt(int32_t flt_alt);
// The manual outflow valve moved by delta of its travel, held within its stops.
void outflow_valve_manual_move(double delta);
