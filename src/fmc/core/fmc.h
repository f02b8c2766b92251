// The FMC's per-frame step.
#pragma once
#include <atomic>
#include <cstdint>

extern double g_fmc_fuel_entry[2];   // the two fuel entries, -1 unset
extern double g_fmc_fuel_on_board;   // kilograms

// 1 asks the render thread for the lateral path rebuild; it stores 0 when done (release, acquire). The FMC
// step does nothing while it is set.
extern std::atomic<int32_t> g_path_rebuild;
// The render thread has built the paths the request asked for.
void path_rebuild_done();

void update_fmc();
// The start-up's stabiliser trim for the takeoff data, unless a loaded state set the trim.
void send_takeoff_trim();
// A jump of the fuel quantity at the last refresh clears both fuel entries and takes the new fuel on board.
void fmc_fuel_quantity_check();
