// The FMC's per-frame step.
#pragma once
#include <cstdint>

extern int32_t g_to_n1_select;   // takeoff thrust selection
extern double g_fmc_fuel_entry[2];   // the two fuel entries, -1 unset
extern double g_fmc_fuel_on_board;   // kilograms

void update_fmc();
// The start-up's stabiliser trim for the takeoff data, unless a loaded state set the trim.
void send_takeoff_trim();
