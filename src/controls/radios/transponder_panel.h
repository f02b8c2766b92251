// Transponder and TCAS panel: the code is typed on the keypad and set in the simulator.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t Transponder_Selector_Status;                // ATC 1/2
extern uint8_t Transponder_Alt_Source_Selector_Status;
extern uint8_t Transponder_TCAS_Airspace_Selector_Status;  // 0..2
extern uint8_t Transponder_Reply_Selector_Status;          // 0..2
extern uint32_t Transponder_Code;                          // four octal digits as BCD, from the mirror
extern char g_xpdr_entry[5];
// The transponder step's records.
extern uint8_t g_xpdr_inoperative;
extern uint8_t g_xpdr_powered[2];
extern int32_t g_xpdr_test_timer[2];                  // 612 from TEST
extern uint8_t g_tcas_powered;
extern int32_t g_tcas_test_timer;                  // 234 from TEST on the ground
extern PushButton g_xpdr_test, g_xpdr_ident, g_xpdr_keys[8], g_xpdr_clr;

void ctl_xpdr_mode_dec(uint8_t play);
void ctl_xpdr_mode_inc(uint8_t play);
void ctl_xpdr_test_press(uint8_t play, int32_t value);
void ctl_xpdr_ident_press(uint8_t play, int32_t value);
void ctl_xpdr_atc_set(uint8_t play, int32_t value);
void ctl_xpdr_alt_source_set(uint8_t play, int32_t value);
void ctl_xpdr_airspace_dec(uint8_t play);
void ctl_xpdr_airspace_inc(uint8_t play);
void ctl_xpdr_reply_dec(uint8_t play);
void ctl_xpdr_reply_inc(uint8_t play);
void ctl_xpdr_key_0(uint8_t play, int32_t value);
void ctl_xpdr_key_1(uint8_t play, int32_t value);
void ctl_xpdr_key_2(uint8_t play, int32_t value);
void ctl_xpdr_key_3(uint8_t play, int32_t value);
void ctl_xpdr_key_4(uint8_t play, int32_t value);
void ctl_xpdr_key_5(uint8_t play, int32_t value);
void ctl_xpdr_key_6(uint8_t play, int32_t value);
void ctl_xpdr_key_7(uint8_t play, int32_t value);
void ctl_xpdr_key_clr(uint8_t play, int32_t value);

// The transponder step's share: the keys' release timers with their release clicks.
void transponder_panel_step();
// The start-up position: 3 in the air, 0 on the ground.
void transponder_startup_mode();
