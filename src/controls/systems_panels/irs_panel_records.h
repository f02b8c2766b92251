// IRS controls: the two mode selectors (index 0 IRS 1, 1 IRS 2), the IRS display unit with its keypad for
// the present position and the attitude-mode heading, the press-to-test annunciators and the FMC alert resets.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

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
extern uint8_t g_isdu_heading_mode, g_isdu_lat_typed, g_isdu_lon_typed;   // flags, not codes: the parts typed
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
