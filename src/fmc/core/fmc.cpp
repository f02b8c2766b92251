#include "fmc/core/fmc.h"

#include "controls/cdu_key_commands.h"

int32_t g_to_n1_select = 0;
double g_fmc_fuel_entry[2] = {-1.0, -1.0};
double g_fmc_fuel_on_board = 0.0;

void update_fmc() { cdu_keys_fmc_drain(); }
