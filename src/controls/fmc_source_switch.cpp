#include "controls/fmc_source_switch.h"

uint8_t FMC_Switch_Status = 1;
