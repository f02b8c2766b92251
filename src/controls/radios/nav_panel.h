// NAV control panels (side 0 NAV 1, side 1 NAV 2): the standby typed on the keypad as a GLS channel, an ILS
// or a VOR frequency, and TFR making it active. Every key handler takes (play, side, value: 0 press, else
// release); a side above 1 does nothing.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"

// An ILS frequency typed as 1dd.d, 1dd.dh or 1dd.dh0: 108..111 MHz with an odd tenths digit, hundredths 0 or 5.
// The FMC, the displays and the autoflight use it as the NAV panel does.
bool ils_freq_text_valid(const char* text);
// A BCD frequency (108.35 MHz is 0x0835) in the localizer band: 108.10..111.95, odd tenths, hundredths 0 or
// 5; always true on a side (0 or 1) whose active tuning is a GLS channel.
bool nav_freq_valid(uint32_t bcd, int32_t side);
// The same rule alone: a BCD frequency is a localizer's.
bool bcd_is_ils(uint32_t bcd);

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

// The NAV panel step's share: the keys' release timers with their release click.
void nav_panel_step();
