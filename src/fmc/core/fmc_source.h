// Which FMC serves the CDUs, by the FMC source select switch, as the FMC, the CDU and the switch read it.
#pragma once
#include <cstdint>

#include "controls/fmc_source_switch_records.h"

// One FMC serves both CDUs: the right one only with the switch at BOTH ON R.
inline int32_t cdu_serving_fmc() { return FMC_Switch_Status == 2 ? 1 : 0; }
