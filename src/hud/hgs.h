// Head-up guidance computer and standby instrument steps.
#pragma once
#include <cstdint>

void isfd_update();
void hgs_compute_data();
void hgs_mode_select();
void hgs_flags_update();
// The HGS data record zeroed, then its start-up values set (frame 10).
void hgs_reset_for_startup();

// The standby instrument's button and knob actions (value 0 press, non-zero release).
void isfd_app_press(uint8_t play, int32_t value);
void isfd_baro_unit_press(uint8_t play, int32_t value);
void isfd_att_rst_press(uint8_t play, int32_t value);
void isfd_bright_down_press(uint8_t play, int32_t value);
void isfd_bright_up_press(uint8_t play, int32_t value);
void isfd_baro_dec(uint8_t play);
void isfd_baro_inc(uint8_t play);
void isfd_std_press(uint8_t play, int32_t value);
