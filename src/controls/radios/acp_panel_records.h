// Audio control panels 1..3 (panel index 0..2): transmitter selection, sixteen receivers with their volumes,
// push-to-talk, filter, ALT/NORM and SAT buttons; with the incoming-call flags, the ATTEND and GRD CALL call
// buttons and the service interphone switch beside them.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

constexpr int kAcpCount = 3;
constexpr int kTransmitterCount = 10;   // VHF1, VHF2, VHF3, HF1, HF2, INT, CABIN, PA, SAT1, SAT2
constexpr int kReceiverCount = 16;      // VHF1 .. PA as above, NAV1, NAV2, ADF1, ADF2, MKR, SAT1, SAT2, SPKR
constexpr int kTransmitterPa = 7;

extern uint8_t ACP_AltNorm_Switch_Status[kAcpCount];   // "ACP_AltNorm_Switch_n_Status"
extern uint8_t ACP_Filter_Switch_Status[kAcpCount];    // "ACP_Filter_Switch_n_Status", 0..2
extern uint8_t g_acp_ptt[kAcpCount];                   // 0 down, 1 centre, 2 up
extern SpringReturn g_acp_ptt_spring[kAcpCount];
extern int32_t g_acp_mic_select[kAcpCount];            // transmitter 0..9
// "ACP_RVC_<receiver>_Switch_<panel>_Status": off 0..2, on above 2.
extern uint8_t ACP_RVC_Switch_Status[kReceiverCount][kAcpCount];
extern uint8_t g_acp_receiver_volume[kReceiverCount][kAcpCount];   // 0..6
extern PushButton g_acp_sat[kAcpCount][2];
// "ACP_Transmitter_<transmitter>_Switch_<panel>_Status": the selector's lamp code, written by the
// communications step: 0 dark, 1/2 selected (dim/bright), 3/4 call, 5/6 selected with call.
extern uint8_t ACP_Transmitter_Switch_Status[kTransmitterCount][kAcpCount];
extern PushButton g_acp_attend_call, g_acp_ground_call;
extern uint8_t g_service_interphone;
