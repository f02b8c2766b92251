// The FMC's fuel messages as the engine display repeats them, and the outside air temperature of its N1 limits.
#pragma once
#include <cstdint>

extern uint8_t g_fmc_fuel_disagree, g_fmc_using_rsv_fuel, g_fmc_insufficient_fuel;
extern double g_fmc_oat;   // deg C; -1000 or lower while not available
