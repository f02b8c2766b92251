// The Communications panels: the three radio tuning panels, the three audio control panels, the service
// interphone switch, the attendant and ground call buttons and the voice recorder's TEST and ERASE buttons.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include <array>

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/radios/acp_panel.h"
#include "controls/radios/rtp_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "systems/radio_panel_power.h"

namespace {

// Takes one click code, routes it to the radio, audio control or call button handlers, then writes
// all the Communications channels. Large regular blocks of codes are split by division and
// remainder into key, panel and press or release, and the rest go through a switch. Panel indexes
// are 0 to 2 in code. Receiver channel names are built at compile time, since they hold a receiver
// number as well as the panel's. The order of the writes is the channel order, so the loops should
// not be merged or swapped.
constexpr int32_t kCommCodes = 286;
constexpr int kRtpKeyCount = 7;   // VHF1, VHF2, VHF3, HF1, AM, HF2, TEST: six codes each from 23

VcTrigger g_comm_trigger;

// Channels in the order they are written: a row of indexed variables takes panels 1, 2, 3 in turn.
VcChannel g_ch_attend, g_ch_ground_call, g_ch_cvr_erase, g_ch_cvr_test, g_ch_interphone;
VcChannel g_ch_rtp_button[2 + kRtpKeyCount][kRtpCount];   // TFR, OFF, then the keys
VcChannel g_ch_rtp_knob[3][kRtpCount];                     // HF SENS, outer, inner
// Indexed by kind, panel, receiver, whereas the receiver state arrays read below are indexed by
// receiver and then panel.
VcChannel g_ch_receiver[3][kAcpCount][kReceiverCount];     // switch, volume, light
VcChannel g_ch_acp[5][kAcpCount];                          // push-to-talk, filter, ALT/NORM, SAT1, SAT2

VcNameBuffer g_comm_name;

using RtpPress = void (*)(uint8_t, int32_t, int32_t);
// Indexed by key number from the click code, so the order must follow the codes from 23 on.
constexpr RtpPress kRtpKeyPress[kRtpKeyCount] = {ctl_rtp_vhf1_press, ctl_rtp_vhf2_press, ctl_rtp_vhf3_press,
                                                 ctl_rtp_hf1_press,  ctl_rtp_am_press,   ctl_rtp_hf2_press,
                                                 ctl_rtp_test_press};
// The channels' rows in the model's order, with the panel's button each shows.
constexpr RtpButtonIndex kRtpRowButton[2 + kRtpKeyCount] = {kRtpTfr,  kRtpOff, kRtpVhf1, kRtpVhf2, kRtpVhf3,
                                                            kRtpHf1,  kRtpAm,  kRtpHf2,  kRtpTest};
// Row for row with kRtpRowButton; a change to one needs the same change in the other.
constexpr const char* kRtpRowName[2 + kRtpKeyCount] = {
    "VC_RTP_%d_TFR_SW_VAL",  "VC_RTP_%d_OFF_SW_VAL", "VC_RTP_%d_VHF1_SW_VAL", "VC_RTP_%d_VHF2_SW_VAL",
    "VC_RTP_%d_VHF3_SW_VAL", "VC_RTP_%d_HF1_SW_VAL", "VC_RTP_%d_AM_SW_VAL",   "VC_RTP_%d_HF2_SW_VAL",
    "VC_RTP_%d_Test_SW_VAL"};
constexpr const char* kRtpKnobName[3] = {"VC_RTP_%d_HF_SENS_SW_VAL", "VC_RTP_%d_Freq_WHOLE_SW_VAL",
                                         "VC_RTP_%d_Freq_FRACT_SW_VAL"};
// Rows 3 and 4 are the two SAT buttons, reached as 3 + s when written.
constexpr const char* kAcpName[5] = {"VC_ACP_%d_Push_to_Talk_SW_VAL", "VC_ACP_%d_Filter_SW_VAL",
                                     "VC_ACP_%d_AltNorm_SW_VAL", "VC_ACP_%d_SAT1_SW_VAL", "VC_ACP_%d_SAT2_SW_VAL"};

// The receiver variables carry the receiver's two digits beside the panel's number: one pattern per receiver
// and kind, made at compile time.
constexpr int kPatternSize = 40;
using Pattern = std::array<char, kPatternSize>;
// Leaves %d in place for the panel number and writes the receiver counted from 1: receiver 0 with
// "_SW_VAL" gives "VC_ACP_%d_RVC_01_SW_VAL".
constexpr Pattern receiver_pattern(const char* tail, int receiver) {
    // Zero filling supplies the terminator. The longest name takes 27 characters of the 40, and an
    // overrun would fail to compile because the table is constexpr.
    Pattern out{};
    const char* head = "VC_ACP_%d_RVC_";
    int n = 0;
    for (const char* c = head; *c; ++c) out[n++] = *c;
    // Two digits with a leading zero, so receiver index 9 becomes "10"; this holds up to number
    // 99.
    out[n++] = static_cast<char>('0' + (receiver + 1) / 10);
    out[n++] = static_cast<char>('0' + (receiver + 1) % 10);
    for (const char* c = tail; *c; ++c) out[n++] = *c;
    return out;
}
constexpr std::array<std::array<Pattern, kReceiverCount>, 3> receiver_patterns() {
    // Same order as the first index of g_ch_receiver: switch, volume, light.
    constexpr const char* kTail[3] = {"_SW_VAL", "_VOL_SW_VAL", "_Light_VAL"};
    std::array<std::array<Pattern, kReceiverCount>, 3> out{};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < kReceiverCount; ++r) out[k][r] = receiver_pattern(kTail[k], r);
    return out;
}
constexpr auto kReceiverPattern = receiver_patterns();

// Six codes per key, a press and release for each of three panels. Code 45 is offset 22: key 22 /
// 6 = 3 (HF1), panel 22 % 6 / 2 = 2, and 22 % 2 = 0 for the press.
void rtp_key_code(int32_t offset) {   // offset from code 23
    const int key = offset / 6;
    const int panel = offset % 6 / 2;
    kRtpKeyPress[key](1, panel, offset % 2);
}

// A pair of codes per panel, the first the press (or the step down), for panels 1, 2, 3.
void per_panel(int32_t offset, void (*first)(uint8_t, int32_t), void (*second)(uint8_t, int32_t)) {
    (offset % 2 == 0 ? first : second)(1, offset / 2);
}
// Same pairing as per_panel, but one handler takes both halves: offset 3 is panel 1, release.
void per_panel_press(int32_t offset, RtpPress press) { press(1, offset / 2, offset % 2); }

// Nine codes per receiver: three switch toggles, one for each panel, then a volume down and up
// pair for each panel. Codes 113 to 256 so cover sixteen receivers.
void receiver_code(int32_t offset) {   // offset from code 113
    const int receiver = offset / 9;
    const int action = offset % 9;
    if (action < 3) return ctl_acp_receiver_toggle(1, action, receiver);
    // Code 130 is offset 17: receiver 1, action 8, which leaves 5, so panel 2 and a step up.
    ctl_acp_receiver_volume_step((action - 3) / 2, receiver, (action - 3) % 2 == 0 ? -1 : +1);
}

void act(int32_t code) {
    // The three computed blocks return early, so their codes must not also appear in the switch.
    if (code >= 23 && code <= 64) return rtp_key_code(code - 23);
    // Here the panel varies fastest: code 90 is 7 past the base, giving 7 % 3 = 1 for the panel
    // and 7 / 3 = 2 for the selection.
    if (code >= 83 && code <= 112) return ctl_acp_mic_select(1, (code - 83) % 3, (code - 83) / 3);
    if (code >= 113 && code <= 256) return receiver_code(code - 113);
    switch (code) {
    case 1: case 2: ctl_attend_call_press(1, code - 1); break;
    case 3: case 4: ctl_grd_call_press(1, code - 3); break;
    // The recorder's buttons are the bus's ids 645 (TEST) and 646 (ERASE).
    case 5: case 6: ctl_ground_call_press(1, code - 5); break;
    case 7: case 8: ctl_acp_attend_call_press(1, code - 7); break;
    case 9: case 10: ctl_service_interphone_set(1, code - 9); break;
    case 11: case 12: case 13: case 14: case 15: case 16: per_panel_press(code - 11, ctl_rtp_transfer_press); break;
    case 17: case 18: case 19: case 20: case 21: case 22: per_panel_press(code - 17, ctl_rtp_off_press); break;
    // Down comes before up in each knob's pairs, as per_panel expects: code 68 is offset 3, panel
    // 1 up.
    case 65: case 66: case 67: case 68: case 69: case 70: per_panel(code - 65, ctl_rtp_hf_sens_dec, ctl_rtp_hf_sens_inc); break;
    case 71: case 72: case 73: case 74: case 75: case 76: per_panel(code - 71, ctl_rtp_freq_whole_dec, ctl_rtp_freq_whole_inc); break;
    case 77: case 78: case 79: case 80: case 81: case 82: per_panel(code - 77, ctl_rtp_freq_fract_dec, ctl_rtp_freq_fract_inc); break;
    case 257: case 258: case 259: case 260: case 261: case 262: per_panel(code - 257, ctl_acp_ptt_dec, ctl_acp_ptt_inc); break;
    case 263: case 264: case 265: case 266: case 267: case 268: per_panel(code - 263, ctl_acp_filter_dec, ctl_acp_filter_inc); break;
    // The remainder is the position to set, not a press or release, so repeating a code asks for
    // the same position again.
    case 269: case 270: case 271: case 272: case 273: case 274: ctl_acp_alt_norm_set(1, (code - 269) / 2, (code - 269) % 2); break;
    case 275: case 276: case 277: case 278: case 279: case 280: per_panel_press(code - 275, ctl_acp_sat1_press); break;
    case 281: case 282: case 283: case 284: case 285: case 286: per_panel_press(code - 281, ctl_acp_sat2_press); break;
    default: break;
    }
}

// Any nonzero pressed value shows as fully pushed in.
double flag(const PushButton& b) { return b.pressed != 0 ? 10.0 : 0.0; }

}  // namespace

void vc_panel_comm_update(AnimationPass p) {
    g_comm_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Communications_trigger_VAL", g_comm_trigger, kCommCodes));

    vc_lever(g_ch_attend, flag(g_attend_call), "VC_ATTEND_SW_VAL", p);
    vc_lever(g_ch_ground_call, flag(g_grd_call), "VC_GRD_CALL_SW_VAL", p);
    // The recorder's two channels read g_acp_ground_call and g_acp_attend_call, which are easily
    // confused with g_grd_call and g_attend_call behind the real call buttons above.
    vc_lever(g_ch_cvr_erase, flag(g_acp_ground_call), "VC_CVR_Erase_SW_VAL", p);
    vc_lever(g_ch_cvr_test, flag(g_acp_attend_call), "VC_CVR_Test_SW_VAL", p);
    vc_lever(g_ch_interphone, g_service_interphone * 10.0, "VC_Service_Interphone_SW_VAL", p);
    // kRtpRowButton translates the channel row into the panel's own button index, as the two
    // orders need not match.
    for (int row = 0; row < 2 + kRtpKeyCount; ++row)
        for (int n = 0; n < kRtpCount; ++n)
            vc_lever(g_ch_rtp_button[row][n], flag(g_rtp_buttons[n][kRtpRowButton[row]]), g_comm_name, kRtpRowName[row], n, p);
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < kRtpCount; ++n) {
            // The rows of kRtpKnobName decide this choice: 0 is HF SENS, 1 the outer knob, 2 the
            // inner.
            const uint8_t position = k == 0 ? g_rtp_hf_sens_anim[n] : k == 1 ? g_rtp_outer_anim[n] : g_rtp_inner_anim[n];
            vc_channel_set(g_ch_rtp_knob[k][n], position * 10.0, g_comm_name, kRtpKnobName[k], n, p);
        }
    // All switches for all panels go out before any volume, and all volumes before any light. A
    // switch status of 3 or more shows as on.
    for (int n = 0; n < kAcpCount; ++n)
        for (int r = 0; r < kReceiverCount; ++r)
            vc_lever(g_ch_receiver[0][n][r], ACP_RVC_Switch_Status[r][n] >= 3 ? 10.0 : 0.0, g_comm_name,
                     kReceiverPattern[0][r].data(), n, p);
    for (int n = 0; n < kAcpCount; ++n)
        for (int r = 0; r < kReceiverCount; ++r)
            vc_lever(g_ch_receiver[1][n][r], g_acp_receiver_volume[r][n] * 10.0, g_comm_name,
                     kReceiverPattern[1][r].data(), n, p);
    // Lamp values are sent as they are, without the factor of ten used for the levers.
    for (int n = 0; n < kAcpCount; ++n)
        for (int r = 0; r < kReceiverCount; ++r)
            vc_channel_set(g_ch_receiver[2][n][r], g_acp_receiver_lamp[r][n], g_comm_name,
                           kReceiverPattern[2][r].data(), n, p);
    for (int n = 0; n < kAcpCount; ++n) vc_lever(g_ch_acp[0][n], g_acp_ptt[n] * 10.0, g_comm_name, kAcpName[0], n, p);
    for (int n = 0; n < kAcpCount; ++n)
        vc_lever(g_ch_acp[1][n], ACP_Filter_Switch_Status[n] * 10.0, g_comm_name, kAcpName[1], n, p);
    for (int n = 0; n < kAcpCount; ++n)
        vc_lever(g_ch_acp[2][n], ACP_AltNorm_Switch_Status[n] * 10.0, g_comm_name, kAcpName[2], n, p);
    // SAT1 is written for every panel before SAT2 starts.
    for (int s = 0; s < 2; ++s)
        for (int n = 0; n < kAcpCount; ++n) vc_lever(g_ch_acp[3 + s][n], flag(g_acp_sat[n][s]), g_comm_name, kAcpName[3 + s], n, p);
}

// Covers each mutable file-level variable here; the constexpr name tables need no entry.
LOAD_VALUES(g_ch_acp, g_ch_attend, g_ch_cvr_erase, g_ch_cvr_test, g_ch_ground_call, g_ch_interphone, g_ch_receiver,
            g_ch_rtp_button, g_ch_rtp_knob, g_comm_name, g_comm_trigger)
