// The FMC's per-frame step.
#pragma once
#include <cstdint>

extern int32_t g_to_n1_select;   // takeoff thrust selection

void update_fmc();
