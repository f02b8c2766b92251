// ADF control panel: two receivers (side 0 ADF 1, side 1 ADF 2) tuned in the simulator by key events.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/panel_steps.h"

void ctl_adf_tone_dec(uint8_t play);
void ctl_adf_tone_inc(uint8_t play);
void ctl_adf_mode_dec(uint8_t play, int32_t side);
void ctl_adf_mode_inc(uint8_t play, int32_t side);
void ctl_adf_mode_set(uint8_t play, int32_t side, int32_t value);
void ctl_adf_test_press(uint8_t play, int32_t side, int32_t value);
void ctl_adf_freq_outer_dec(uint8_t play, int32_t side);
void ctl_adf_freq_outer_inc(uint8_t play, int32_t side);
void ctl_adf_freq_middle_dec(uint8_t play, int32_t side);
void ctl_adf_freq_middle_inc(uint8_t play, int32_t side);
void ctl_adf_freq_inner_dec(uint8_t play, int32_t side);
void ctl_adf_freq_inner_inc(uint8_t play, int32_t side);
// The dispatcher's silent digit cases: units by key event, tenths by the packed frequency.
void adf_units_step(int32_t side, int dir);
void adf_tenths_step(int32_t side, int dir);

