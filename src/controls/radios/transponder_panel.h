// Transponder and TCAS panel: the code is typed on the keypad and set in the simulator.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/panel_steps.h"

void ctl_xpdr_mode_dec(uint8_t play);
void ctl_xpdr_mode_inc(uint8_t play);
void ctl_xpdr_test_press(uint8_t play, int32_t value);
void ctl_xpdr_ident_press(uint8_t play, int32_t value);
void ctl_xpdr_atc_set(uint8_t play, int32_t value);
void ctl_xpdr_alt_source_set(uint8_t play, int32_t value);
void ctl_xpdr_airspace_dec(uint8_t play);
void ctl_xpdr_airspace_inc(uint8_t play);
void ctl_xpdr_reply_dec(uint8_t play);
void ctl_xpdr_reply_inc(uint8_t play);
// The keypad digit keys, ctl_xpdr_key_0 .. ctl_xpdr_key_7 each calling it with its digit.
void xpdr_key_digit(uint8_t play, int32_t value, int32_t digit);
void ctl_xpdr_key_0(uint8_t play, int32_t value);
void ctl_xpdr_key_1(uint8_t play, int32_t value);
void ctl_xpdr_key_2(uint8_t play, int32_t value);
void ctl_xpdr_key_3(uint8_t play, int32_t value);
void ctl_xpdr_key_4(uint8_t play, int32_t value);
void ctl_xpdr_key_5(uint8_t play, int32_t value);
void ctl_xpdr_key_6(uint8_t play, int32_t value);
void ctl_xpdr_key_7(uint8_t play, int32_t value);
void ctl_xpdr_key_clr(uint8_t play, int32_t value);

