// Radio tuning panels 1..3 (panel index 0..2): VHF 1 and 2 tuned in the simulator by key events, VHF 3 and
// the two HF radios kept here as text. Every handler takes (play, panel[, value]); a panel above 2 does nothing.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/panel_steps.h"

void ctl_rtp_off_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_vhf1_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_vhf2_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_vhf3_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_hf1_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_am_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_hf2_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_hf_sens_dec(uint8_t play, int32_t panel);
void ctl_rtp_hf_sens_inc(uint8_t play, int32_t panel);
void ctl_rtp_transfer_press(uint8_t play, int32_t panel, int32_t value);
void ctl_rtp_freq_fract_dec(uint8_t play, int32_t panel);
void ctl_rtp_freq_fract_inc(uint8_t play, int32_t panel);
void ctl_rtp_freq_whole_dec(uint8_t play, int32_t panel);
void ctl_rtp_freq_whole_inc(uint8_t play, int32_t panel);
void ctl_rtp_test_press(uint8_t play, int32_t panel, int32_t value);

