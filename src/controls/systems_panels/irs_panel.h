// IRS controls: the two mode selectors (index 0 IRS 1, 1 IRS 2), the IRS display unit with its keypad for
// the present position and the attitude-mode heading, the press-to-test annunciators and the FMC alert resets.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t IRS_Switch_Status;           // transfer: 0 BOTH ON L, 1 NORMAL, 2 BOTH ON R
extern uint8_t g_fd_source_changed[2];      // read by the autoflight step; the F/D switches clear it
extern uint8_t IRS_Mode_Switch_Status[2];   // "IRS_n_Mode_Switch_Status": 0 OFF, 1 ALIGN, 2 NAV, 3 ATT
extern uint8_t DSPL_SEL_Switch_Status;      // 0 TEST, 1 TK/GS, 2 PPOS, 3 WIND, 4 HDG/STS
extern uint8_t SYS_DSPL_Switch_Status;      // the IRS shown: 0 L, 1 R
extern uint8_t g_irs_dspl_brightness;       // 0..20
extern SpringReturn g_irs_dspl_sel_spring;  // TEST springs back to TK/GS

// The keypad entry: "N"/"S" and five latitude digits, "E"/"W" and six longitude digits (a longitude alone
// after six blanks), or "H" and a heading.
extern char g_isdu_entry[14];
extern uint8_t g_isdu_heading_mode, g_isdu_lat_typed, g_isdu_lon_typed;
extern uint8_t g_isdu_entry_error;   // ENT refused the entry; lights CLR

// ENT and CLR: the lamp state 0..2 the IRS step writes, plus 3 while the key is held.
extern uint8_t g_isdu_ent_light, g_isdu_clr_light;
struct LitKey {
    uint8_t play;
    int32_t timer;
};
extern LitKey g_isdu_ent_key, g_isdu_clr_key;
extern PushButton g_irs_digit_keys[10];
extern PushButton g_irs_lights[2][4];    // ALIGN, ON DC, FAULT, DC FAIL
extern PushButton g_nav_source_lights[3];   // GPS, ILS, GLS
extern PushButton g_fmc_alert_reset[2];

// The maintenance lists: a code is listed once, newest first; a full list takes nothing more.
void irs_message_add(int32_t irs, int32_t code, const char* maint_code, const char* text);
void irs_message_remove(int32_t irs, int32_t code);
// Ends any typing and empties the entry.
void irs_keypad_clear();
void ctl_irs_transfer_dec(uint8_t play);
void ctl_irs_transfer_inc(uint8_t play);
void ctl_irs_transfer_set(uint8_t play, int32_t value);
void ctl_irs_dspl_brt_dec(uint8_t play);
void ctl_irs_dspl_brt_inc(uint8_t play);
void ctl_irs_dspl_sel_dec(uint8_t play);
void ctl_irs_dspl_sel_inc(uint8_t play);
void ctl_irs_dspl_sel_set(uint8_t play, int32_t value);
void ctl_irs_sys_dspl_toggle(uint8_t play);
void ctl_irs_sys_dspl_set(uint8_t play, int32_t value);
void ctl_irs_mode_dec(uint8_t play, int32_t irs);
void ctl_irs_mode_inc(uint8_t play, int32_t irs);
void ctl_irs_mode_set(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_key_0(uint8_t play, int32_t value);
void ctl_irs_key_1(uint8_t play, int32_t value);
void ctl_irs_key_2(uint8_t play, int32_t value);
void ctl_irs_key_3(uint8_t play, int32_t value);
void ctl_irs_key_4(uint8_t play, int32_t value);
void ctl_irs_key_5(uint8_t play, int32_t value);
void ctl_irs_key_6(uint8_t play, int32_t value);
void ctl_irs_key_7(uint8_t play, int32_t value);
void ctl_irs_key_8(uint8_t play, int32_t value);
void ctl_irs_key_9(uint8_t play, int32_t value);
void ctl_irs_key_ent(uint8_t play, int32_t value);
void ctl_irs_key_clr(uint8_t play, int32_t value);
void ctl_irs_align_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_on_dc_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_fault_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_irs_dc_fail_light_press(uint8_t play, int32_t irs, int32_t value);
void ctl_gps_light_press(uint8_t play, int32_t value);
void ctl_ils_light_press(uint8_t play, int32_t value);
void ctl_gls_light_press(uint8_t play, int32_t value);
void ctl_fmc_alert_reset_press(uint8_t play, int32_t side, int32_t value);

// The IRS step's share: keypad and annunciator release timers, the DSPL SEL spring.
void irs_panel_step();
// The alert annunciator step's share: the FMC alert reset buttons.
void fmc_alert_reset_step();
