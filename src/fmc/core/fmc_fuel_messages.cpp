#include "fmc/core/fmc_fuel_messages.h"

uint8_t g_fmc_fuel_disagree, g_fmc_using_rsv_fuel, g_fmc_insufficient_fuel;
