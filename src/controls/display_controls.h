// Display brightness, display selection and clocks: the forward-panel controls of the four pilot display
// units (0 captain inboard, 1 captain outboard, 2 first officer inboard, 3 first officer outboard).
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t CAPT_Display_Selector_Switch_Status, FO_Display_Selector_Switch_Status;   // 0..2
extern uint8_t CAPT_OUTBD_Brightness_Switch_Status, CAPT_INBD_Brightness_Switch_Status;
extern uint8_t FO_OUTBD_Brightness_Switch_Status, FO_INBD_Brightness_Switch_Status;
extern uint8_t CAPT_OUTBD_RADAR_Brightness_Switch_Status, CAPT_INBD_RADAR_Brightness_Switch_Status;
extern uint8_t FO_OUTBD_RADAR_Brightness_Switch_Status, FO_INBD_RADAR_Brightness_Switch_Status;
extern uint8_t Main_Background_Panel_Light_Switch_Status, AFDS_Flood_Panel_Light_Switch_Status;   // 0..20
extern uint8_t CAPT_SELECTOR_Outer_Status, FO_SELECTOR_Outer_Status;   // the half the SELECTOR acts on
extern uint8_t Flight_Recorder_Switch_Status;   // 0 guard closed, else the position

extern uint8_t g_selector_inner[2], g_selector_inner_anim[2];
extern PushButton g_selector_sel[2], g_eng_tfr_button, g_mfd_eng_button, g_mfd_sys_button, g_mfd_info_button,
    g_mfd_cr_button, g_chrono_button[2];
extern uint8_t g_eng_secondary_params;     // the engine display shows its secondary parameters
extern int32_t g_flight_recorder_position;  // 1 NORMAL, 2 TEST
extern SpringReturn g_flight_recorder_guard;
extern int32_t g_chrono_state[2];           // 0 reset, 1 running, 2 stopped
extern int32_t g_chrono_elapsed[2];
extern int32_t g_autoland_cancel_recall;    // 0, 1 cancelled, 2 recalled
extern int32_t g_autoland_recall_timer;
extern uint8_t g_autoland_alert_pending;    // NO AUTOLAND or NO LAND 3 pending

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
void ctl_eng_tfr_press(uint8_t play, uint8_t record_press, int32_t value);
void du_lower_format_select(int32_t code);
void ctl_mfd_eng_press(uint8_t play, int32_t value);
void ctl_mfd_sys_press(uint8_t play, int32_t value);
void ctl_mfd_info_press(uint8_t play, int32_t value);
void ctl_mfd_cr_press(uint8_t play, int32_t value);
void ctl_flight_recorder_test_toggle(uint8_t play);
void ctl_flight_recorder_test_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_chrono_press(uint8_t play, int32_t side, int32_t value);

// The NAV radio step's share: the display select and engine display panels' release timers; later in the
// step each clock's CHR button and, last, the flight recorder guard.
void display_controls_step();
void chrono_button_step(int32_t side);
void flight_recorder_guard_step();
