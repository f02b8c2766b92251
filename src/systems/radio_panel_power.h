// The radio steps' records of the radio panels: which audio, radio tuning and navigation control panels
// work, the audio panels' receiver lamps, SELCAL's power and the transponders' and TCAS's.
// Records only: the panels and the layers below read them.
#pragma once
#include <cstdint>

#include "controls/radios/acp_panel_records.h"
#include "controls/radios/rtp_panel_records.h"

extern uint8_t g_acp_powered[kAcpCount];
extern uint8_t g_acp_receiver_lamp[kReceiverCount][kAcpCount];   // 0 dark, 1 dim, 2 bright
extern uint8_t g_selcal_unpowered;
extern uint8_t g_rtp_operating[kRtpCount];   // powered and not switched off
extern uint8_t g_nav_panel_unpowered[2];
extern uint8_t g_xpdr_powered[2];
extern uint8_t g_xpdr_inoperative;           // the selected transponder has failed
extern uint8_t g_tcas_powered;
