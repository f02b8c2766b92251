// Display brightness, display selection and clocks: the forward-panel controls of the four pilot display
// units (0 captain inboard, 1 captain outboard, 2 first officer inboard, 3 first officer outboard).
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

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
extern int32_t g_flight_recorder_position;  // 1 NORMAL, 2 TEST
extern SpringReturn g_flight_recorder_guard;
