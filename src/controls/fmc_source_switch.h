// The FMC source select switch, by its save key: which FMC each side's displays show and which one serves both
// CDUs.
#pragma once
#include <cstdint>

#include "controls/fmc_source_switch_records.h"
#include "fmc/core/fmc_source.h"

void ctl_fmc_source_dec(uint8_t play);
void ctl_fmc_source_inc(uint8_t play);
void ctl_fmc_source_set(uint8_t play, int32_t value);
