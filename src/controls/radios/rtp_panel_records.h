// Radio tuning panels 1..3 (panel index 0..2): VHF 1 and 2 tuned in the simulator by key events, VHF 3 and
// the two HF radios kept here as text. Every handler takes (play, panel[, value]); a panel above 2 does nothing.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

constexpr int kRtpCount = 3;
constexpr int kRadioTextSize = 8;   // wide characters with the terminator

enum RtpButtonIndex { kRtpOff, kRtpVhf1, kRtpVhf2, kRtpVhf3, kRtpHf1, kRtpAm, kRtpHf2, kRtpTfr, kRtpTest,
                      kRtpButtonCount };

extern int32_t RTP_RadioSelect[kRtpCount];   // "RTP_n_RadioSelect": 0 VHF 1, 1 VHF 2, 2 VHF 3, 3 HF 1, 4 HF 2
extern uint8_t RTP_AM_Enable[kRtpCount];     // "RTP_n_AM_Enable"
extern uint8_t g_rtp_switched_off[kRtpCount];
extern int32_t g_rtp_off_hold[kRtpCount];
extern uint8_t g_rtp_off_armed[kRtpCount];
extern PushButton g_rtp_buttons[kRtpCount][kRtpButtonCount];
extern uint8_t g_rtp_hf_sens[kRtpCount];     // detent 0..2
extern uint8_t g_rtp_hf_sens_anim[kRtpCount];
extern uint8_t g_rtp_outer_anim[kRtpCount], g_rtp_outer_detent[kRtpCount];
extern uint8_t g_rtp_inner_anim[kRtpCount], g_rtp_inner_detent[kRtpCount];
extern int32_t g_rtp_knob_accel[kRtpCount];

extern char16_t VHF3_ActiveFreq[kRadioTextSize], VHF3_StandbyFreq[kRadioTextSize];   // "118.000"
extern char16_t HF_FREQ_Active[2][kRadioTextSize], HF_FREQ_Standby[2][kRadioTextSize];   // "02.800"
extern uint8_t g_vhf_data_active[3], g_vhf_data_standby[3];
