#include "fmc/core/fmc.h"

int32_t g_to_n1_select = 0;

void update_fmc() {}
