// The FMC's per-frame step.
#pragma once
#include <cstdint>

extern double g_fmc_fuel_entry[2];   // the two fuel entries, -1 unset
extern double g_fmc_fuel_on_board;   // kilograms

void update_fmc();
// The start-up's stabiliser trim for the takeoff data, unless a loaded state set the trim.
void send_takeoff_trim();
// A jump of the fuel quantity at the last refresh clears both fuel entries and takes the new fuel on board.
void fmc_fuel_quantity_check();
