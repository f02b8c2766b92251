// NAV control panels (side 0 NAV 1, side 1 NAV 2): the standby typed on the keypad as a GLS channel, an ILS
// or a VOR frequency, and TFR making it active. Every key handler takes (play, side, value: 0 press, else
// release); a side above 1 does nothing.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "systems/nav_frequencies.h"
#include "controls/panel_steps.h"

void ctl_nav_transfer_press(uint8_t play, int32_t side, int32_t value);
void ctl_nav_test_press(uint8_t play, int32_t side, int32_t value);
void ctl_nav_mode_down(uint8_t play, int32_t side, int32_t value);
void ctl_nav_mode_up(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_0(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_1(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_2(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_3(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_4(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_5(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_6(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_7(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_8(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_9(uint8_t play, int32_t side, int32_t value);
void ctl_nav_key_clr(uint8_t play, int32_t side, int32_t value);
void nav_key_digit(int32_t side, int32_t digit);

