#include "fmc/core/fmc.h"

#include "controls/cdu_key_commands.h"

int32_t g_to_n1_select = 0;

void update_fmc() { cdu_keys_fmc_drain(); }
