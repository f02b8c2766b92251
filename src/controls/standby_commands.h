// The standby instrument's eight control actions, from its gauge's buttons, the command bus and the virtual
// cockpit.
#pragma once
#include <cstdint>

// Buttons: release 0 is the press, anything else the release.
void isfd_att_rst_press(uint8_t play, int32_t release);
void isfd_baro_unit_press(uint8_t play, int32_t release);
void isfd_app_press(uint8_t play, int32_t release);
void isfd_bright_up_press(uint8_t play, int32_t release);
void isfd_bright_down_press(uint8_t play, int32_t release);
void isfd_std_press(uint8_t play, int32_t release);
void isfd_baro_dec(uint8_t play);
void isfd_baro_inc(uint8_t play);
