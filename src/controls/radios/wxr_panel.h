// Weather radar panel: one system switch and per side (0 captain, 1 first officer) mode, gain and altitude.
#pragma once
#include <cstdint>

#include "controls/radios/wxr_panel_records.h"

void ctl_wxr_system_control_toggle(uint8_t play);
void ctl_wxr_system_control_set(uint8_t play, int32_t value);
void ctl_wxr_mode_dec(uint8_t play, int32_t side);
void ctl_wxr_mode_inc(uint8_t play, int32_t side);
void ctl_wxr_mode_set(uint8_t play, int32_t side, int32_t value);
void ctl_wxr_gain_dec(uint8_t play, int32_t side);
void ctl_wxr_gain_inc(uint8_t play, int32_t side);
void ctl_wxr_gain_set(uint8_t play, int32_t side, int32_t value);
void ctl_wxr_alt_dec(uint8_t play, int32_t side);
void ctl_wxr_alt_inc(uint8_t play, int32_t side);
// The dispatcher's silent altitude set: in mode 2 only, to the nearest thousand feet (halves up).
void wxr_alt_set(int32_t side, double feet);
