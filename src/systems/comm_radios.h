// The communication radios: the audio control panels' lamps and what the simulator lets the crew hear, the
// radio tuning panels' lamps and windows, the three VHF and two HF transceivers, SELCAL; the Morse idents and
// the GLS receiver run from its step.
#pragma once
#include <cstdint>

#include "controls/radios/acp_panel_records.h"

// Each transmitter's call light, lit by an incoming call and put out by selecting the transmitter, by SELCAL's
// loss of power and by the reset; PA has none.
extern uint8_t g_comm_call_flag[kTransmitterCount];

constexpr int kRtpLampCount = 7;      // VHF1, VHF2, VHF3, HF1, HF2, AM, OFFSIDE TUNING
constexpr int kRtpDisplaySize = 14;   // six active cells, active point, six standby cells, standby lit
// Tuning panel glyphs: 0..9 digits, then these letters, the four test segment patterns and blank.
enum RtpGlyph : uint8_t { kGlyphA = 10, kGlyphD, kGlyphE, kGlyphF, kGlyphI, kGlyphL, kGlyphN, kGlyphO, kGlyphP,
                          kGlyphT, kGlyphTest0 = 20, kGlyphBlank = 24 };

extern int32_t g_vhf_status[3];        // 3 operating, 1 powered but failed, 0 without power
extern uint8_t g_vhf_operating[3];
extern uint8_t g_hf_operating[2];
extern uint8_t g_rtp_power[3];
extern uint8_t g_rtp_lamps[3][kRtpLampCount];
extern uint8_t g_rtp_display[3][kRtpDisplaySize];
extern uint8_t g_comm_frequencies_set;   // VHF 3 and HF texts made, once per load
extern uint8_t g_vhf_noise_playing;

void update_comm_radios();
