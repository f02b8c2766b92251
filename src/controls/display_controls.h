// Display brightness, display selection and clocks: the forward-panel controls of the four pilot display
// units (0 captain inboard, 1 captain outboard, 2 first officer inboard, 3 first officer outboard).
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/display_controls_records.h"
#include "controls/panel_steps.h"

void ctl_du_brt_capt_outbd_dec(uint8_t play);
void ctl_du_brt_capt_outbd_inc(uint8_t play);
void ctl_du_brt_capt_outbd_radar_dec(uint8_t play);
void ctl_du_brt_capt_outbd_radar_inc(uint8_t play);
void ctl_du_brt_capt_inbd_dec(uint8_t play);
void ctl_du_brt_capt_inbd_inc(uint8_t play);
void ctl_du_brt_capt_inbd_radar_dec(uint8_t play);
void ctl_du_brt_capt_inbd_radar_inc(uint8_t play);
void ctl_du_brt_fo_outbd_dec(uint8_t play);
void ctl_du_brt_fo_outbd_inc(uint8_t play);
void ctl_du_brt_fo_outbd_radar_dec(uint8_t play);
void ctl_du_brt_fo_outbd_radar_inc(uint8_t play);
void ctl_du_brt_fo_inbd_dec(uint8_t play);
void ctl_du_brt_fo_inbd_inc(uint8_t play);
void ctl_du_brt_fo_inbd_radar_dec(uint8_t play);
void ctl_du_brt_fo_inbd_radar_inc(uint8_t play);
// A brightness knob's set: knob 0..7 in the order of the save keys above (captain outboard, its radar, captain
// inboard, its radar, then the first officer's).
void ctl_du_brt_set(uint8_t play, int32_t knob, int32_t value);
void ctl_selector_l_inner_dec(uint8_t play);
void ctl_selector_l_inner_inc(uint8_t play);
void ctl_selector_r_inner_dec(uint8_t play);
void ctl_selector_r_inner_inc(uint8_t play);
void ctl_selector_l_sel_press(uint8_t play, int32_t value);
void ctl_selector_r_sel_press(uint8_t play, int32_t value);
void ctl_selector_outer_set(uint8_t play, int32_t side, int32_t value);
void du_lower_format_select(int32_t code);
void ctl_mfd_eng_press(uint8_t play, int32_t value);
void ctl_mfd_sys_press(uint8_t play, int32_t value);
void ctl_mfd_info_press(uint8_t play, int32_t value);
void ctl_mfd_cr_press(uint8_t play, int32_t value);
void ctl_flight_recorder_test_toggle(uint8_t play);
// A saved switch (0 guard closed at NORMAL, else the lever with the guard open): the guard falls by itself at
// NORMAL once its time has run, silently; TEST keeps it open.
void ctl_flight_recorder_restore(int32_t shown);
void ctl_flight_recorder_test_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_chrono_press(uint8_t play, int32_t side, int32_t value);

