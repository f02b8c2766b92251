// The localizer band's rules for the NAV frequencies, as the NAV panel, the receivers, the FMC, the displays
// and the autoflight all apply them.
#pragma once
#include <cstdint>

// An ILS frequency typed as 1dd.d, 1dd.dh or 1dd.dh0: 108..111 MHz with an odd tenths digit, hundredths 0 or 5.
bool ils_freq_text_valid(const char* text);
// A BCD frequency (108.35 MHz is 0x0835) in the localizer band: 108.10..111.95, odd tenths, hundredths 0 or
// 5; always true on a side (0 or 1) whose active tuning is a GLS channel.
bool nav_freq_valid(uint32_t bcd, int32_t side);
// The same rule alone: a BCD frequency is a localizer's.
bool bcd_is_ils(uint32_t bcd);
