// IRS controls: the two mode selectors (index 0 IRS 1, 1 IRS 2), the IRS display unit with its keypad for
// the present position and the attitude-mode heading, the press-to-test annunciators and the FMC alert resets.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "systems/irs_messages.h"
#include "controls/panel_steps.h"

void ctl_irs_transfer_dec(uint8_t play);
void ctl_irs_transfer_inc(uint8_t play);
void ctl_irs_transfer_set(uint8_t play, int32_t value);
void ctl_irs_dspl_brt_dec(uint8_t play);
void ctl_irs_dspl_brt_inc(uint8_t play);
void ctl_irs_dspl_sel_dec(uint8_t play);
void ctl_irs_dspl_sel_inc(uint8_t play);
void ctl_irs_dspl_sel_set(uint8_t play, int32_t value);
void ctl_irs_sys_dspl_toggle(uint8_t play);
void ctl_irs_sys_dspl_set(uint8_t play, int32_t value);
void ctl_irs_mode_dec(uint8_t play, int32_t irs);
void ctl_irs_mode_inc(uint8_t play, int32_t irs);
void ctl_irs_mode_set(uint8_t play, int32_t irs, int32_t value);
// The keypad digit keys, ctl_irs_key_0 .. ctl_irs_key_9 each calling it with its digit.
void irs_key_digit(uint8_t play, int32_t value, int32_t digit);
void ctl_irs_key_0(uint8_t play, int32_t value);
void ctl_irs_key_1(uint8_t play, int32_t value);
void ctl_irs_key_2(uint8_t play, int32_t value);
void ctl_irs_key_3(uint8_t play, int32_t value);
void ctl_irs_key_4(uint8_t play, int32_t value);
void ctl_irs_key_5(uint8_t play, int32_t value);
void ctl_irs_key_6(uint8_t play, int32_t value);
void ctl_irs_key_7(uint8_t play, int32_t value);
void ctl_irs_key_8(uint8_t play, int32_t value);
void ctl_irs_key_9(uint8_t play, int32_t value);
void ctl_irs_key_ent(uint8_t play, int32_t value);
void ctl_irs_key_clr(uint8_t play, int32_t value);
void ctl_irs_align_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_on_dc_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_fault_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_dc_fail_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_gps_light_press(uint8_t play, int32_t value);
void ctl_ils_light_press(uint8_t play, int32_t value);
void ctl_gls_light_press(uint8_t play, int32_t value);
void ctl_fmc_alert_reset_press(uint8_t play, int32_t side, int32_t value);

