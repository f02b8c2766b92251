// Power and failure of both FMCs as the CDUs and the displays see them, index 0 FMC 1, 1 FMC 2; taken each
// frame by fmc/core/fmc_power. Records only.
#pragma once
#include <cstdint>

#include "systems/electrical_ids.h"

// The bus of each FMC, which its CDU shares.
constexpr int32_t kFmcBus[2] = {kBusAcStandby, kBusXfer2Section867};

extern uint8_t g_fmc_powered[2];
extern uint8_t g_fmc_failed[2];
