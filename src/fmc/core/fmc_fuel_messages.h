// The FMC's fuel messages as the engine display repeats them.
#pragma once
#include <cstdint>

extern uint8_t g_fmc_fuel_disagree, g_fmc_using_rsv_fuel, g_fmc_insufficient_fuel;
