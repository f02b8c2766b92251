/*
 * Steps or sets the FMC source switch through the shared position helpers, passing them 2 as the
 * top position, and starts it at 1, the normal position.
 */
#include "controls/fmc_source_switch.h"
#include "base/load_values.h"

#include "controls/control_models.h"

uint8_t FMC_Switch_Status = 1;

namespace {
constexpr uint8_t kTop = 2;
constexpr const char* kClick = "Switch";
}  // namespace

void ctl_fmc_source_dec(uint8_t play) { position_step(FMC_Switch_Status, -1, kTop, play, kClick); }
void ctl_fmc_source_inc(uint8_t play) { position_step(FMC_Switch_Status, +1, kTop, play, kClick); }
void ctl_fmc_source_set(uint8_t play, int32_t value) { position_set(FMC_Switch_Status, value, kTop, play, kClick); }

LOAD_VALUES(FMC_Switch_Status)
