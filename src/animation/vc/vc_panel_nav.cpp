// The Navigation panel: the IRS mode and display units, the FMC source and VHF NAV transfer switches, the FMC
// alert lights, both CDUs (vc_panel_cdu), both NAV control panels, the ADF panel, the transponder and TCAS
// panel and the weather radar panel.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "animation/vc/vc_panel_cdu.h"
#include "controls/fmc_source_switch.h"
#include "controls/mcp/efis_panel.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"
#include "controls/systems_panels/irs_panel.h"

namespace {

// Upper bound handed to vc_take_trigger. The cases in act() itself end at 450 and leave 43 to 320
// open, but vc_cdu_act is offered each code before them.
constexpr int32_t kNavCodes = 454;
constexpr int kIrsKeys = 12;      // the digits, ENT, CLR
constexpr int kNavPadKeys = 11;   // the digits, CLR
constexpr int kXpdrPadKeys = 9;   // 0..7, CLR
// The two end positions of the IRS mode switch that irs_knob guards with the detent. Positions 1
// and 2 lie between them and turn freely.
constexpr uint8_t kIrsOff = 0, kIrsAtt = 3;
// Must not exceed 10, the detent's target in irs_knob. With a higher threshold the knob would
// never be released into OFF or ATT.
constexpr double kKnobOutAt = 9.9;   // the detent's travel past which the knob turns into OFF or ATT

VcTrigger g_nav_trigger;

// Channels in the order they are written.
VcChannel g_ch_vhf_nav, g_ch_irs_transfer, g_ch_fmc_source, g_ch_dspl_brt, g_ch_dspl_sel, g_ch_sys_dspl;
// Indexed like kIrsKey and kIrsKeyName: 0 to 9 are the digits, 10 is ENT and 11 is CLR.
VcChannel g_ch_irs_key[kIrsKeys];
// The detent's current value has to survive from one update to the next, because irs_knob tests it
// before moving it.
VcChannel g_ch_irs_knob[2], g_ch_irs_detent[2];
VcChannel g_ch_fmc_alert[2];
VcChannel g_ch_nav_tfr[2], g_ch_nav_test[2], g_ch_nav_mode_down[2], g_ch_nav_mode_up[2];
VcChannel g_ch_nav_key[2][kNavPadKeys];
VcChannel g_ch_xpdr_alt, g_ch_xpdr_atc, g_ch_xpdr_reply;
VcChannel g_ch_xpdr_key[kXpdrPadKeys];
VcChannel g_ch_xpdr_airspace, g_ch_xpdr_mode, g_ch_xpdr_test, g_ch_xpdr_ident;
VcChannel g_ch_wxr_system, g_ch_wxr_mode[2], g_ch_wxr_gain[2], g_ch_wxr_alt[2];
VcChannel g_ch_adf_tone, g_ch_adf_knob[2][3], g_ch_adf_mode[2], g_ch_adf_test[2];

// Shared by the calls whose variable name carries a %d to be filled with a side, radio or IRS
// index. Names without an index are passed directly and do not use it.
VcNameBuffer g_nav_name;

using Play = void (*)(uint8_t);
using PlayValue = void (*)(uint8_t, int32_t);
using PlaySideValue = void (*)(uint8_t, int32_t, int32_t);

// The order is the order of the trigger codes: act() finds the entry by halving the offset from
// 11, so moving an entry reassigns a key.
constexpr PlayValue kIrsKey[kIrsKeys] = {ctl_irs_key_0, ctl_irs_key_1, ctl_irs_key_2, ctl_irs_key_3,
                                         ctl_irs_key_4, ctl_irs_key_5, ctl_irs_key_6, ctl_irs_key_7,
                                         ctl_irs_key_8, ctl_irs_key_9, ctl_irs_key_ent, ctl_irs_key_clr};
// Indexed by the offset from code 321 divided by 4, since each button owns four codes: press and
// release for radio 0, then the same for radio 1.
constexpr PlaySideValue kNavButton[4] = {ctl_nav_transfer_press, ctl_nav_test_press, ctl_nav_mode_up,
                                         ctl_nav_mode_down};
constexpr PlaySideValue kNavKey[kNavPadKeys] = {ctl_nav_key_0, ctl_nav_key_1, ctl_nav_key_2, ctl_nav_key_3,
                                                ctl_nav_key_4, ctl_nav_key_5, ctl_nav_key_6, ctl_nav_key_7,
                                                ctl_nav_key_8, ctl_nav_key_9, ctl_nav_key_clr};
constexpr PlayValue kXpdrKey[kXpdrPadKeys] = {ctl_xpdr_key_0, ctl_xpdr_key_1, ctl_xpdr_key_2,
                                              ctl_xpdr_key_3, ctl_xpdr_key_4, ctl_xpdr_key_5,
                                              ctl_xpdr_key_6, ctl_xpdr_key_7, ctl_xpdr_key_clr};
// The ADF's frequency knobs of one receiver: outer, middle, inner, each a step down then up.
using PlaySide = void (*)(uint8_t, int32_t);
// act() picks the entry with the offset from 429 modulo 6 and the receiver with the offset divided
// by 6, so both receivers share this one table and its length must stay 6.
constexpr PlaySide kAdfKnob[6] = {ctl_adf_freq_outer_dec,  ctl_adf_freq_outer_inc, ctl_adf_freq_middle_dec,
                                  ctl_adf_freq_middle_inc, ctl_adf_freq_inner_dec, ctl_adf_freq_inner_inc};

// A pair of codes from first: the step down (or the press) then the step up (or the release).
void pair(int32_t code, int32_t first, Play down, Play up) { (code == first ? down : up)(1); }
// Like pair(), this compares only with first: whatever else is passed counts as the step up. The
// case labels in act() must therefore admit just first and first + 1.
void side_pair(int32_t code, int32_t first, PlaySide down, PlaySide up, int32_t side) {
    (code == first ? down : up)(1, side);
}

// Turns one trigger code into one control call. Single switches are listed as cases, while the
// regular runs of keys are decoded by arithmetic in the default branch. A code that matches
// neither does nothing.
void act(int32_t code) {
    // The CDU code gets the first look, and a code it reports as handled must not reach the switch
    // below.
    if (vc_cdu_act(code)) return;
    switch (code) {
    case 1: case 2: pair(code, 1, ctl_vhf_nav_transfer_dec, ctl_vhf_nav_transfer_inc); break;
    case 3: case 4: pair(code, 3, ctl_irs_transfer_dec, ctl_irs_transfer_inc); break;
    case 5: case 6: pair(code, 5, ctl_fmc_source_dec, ctl_fmc_source_inc); break;
    case 7: case 8: pair(code, 7, ctl_irs_dspl_brt_dec, ctl_irs_dspl_brt_inc); break;
    case 9: case 10: pair(code, 9, ctl_irs_dspl_sel_dec, ctl_irs_dspl_sel_inc); break;
    case 35: case 36: side_pair(code, 35, ctl_irs_mode_dec, ctl_irs_mode_inc, 0); break;
    case 37: case 38: side_pair(code, 37, ctl_irs_mode_dec, ctl_irs_mode_inc, 1); break;
    // The last argument is the offset within the pair, 0 for the first code and 1 for the second;
    // the middle one is the side.
    case 39: case 40: ctl_fmc_alert_reset_press(1, 0, code - 39); break;
    case 41: case 42: ctl_fmc_alert_reset_press(1, 1, code - 41); break;
    // The offset is the wanted position itself, not a step. Sending 382 twice asks for position 1
    // both times, whereas repeating a code of a dec/inc pair steps again.
    case 381: case 382: ctl_xpdr_alt_source_set(1, code - 381); break;
    case 383: case 384: ctl_xpdr_atc_set(1, code - 383); break;
    case 385: case 386: pair(code, 385, ctl_xpdr_reply_dec, ctl_xpdr_reply_inc); break;
    case 405: case 406: pair(code, 405, ctl_xpdr_airspace_dec, ctl_xpdr_airspace_inc); break;
    case 407: case 408: pair(code, 407, ctl_xpdr_mode_dec, ctl_xpdr_mode_inc); break;
    case 409: case 410: ctl_xpdr_test_press(1, code - 409); break;
    case 411: case 412: ctl_xpdr_ident_press(1, code - 411); break;
    case 413: case 414: ctl_wxr_system_control_set(1, code - 413); break;
    case 415: case 416: side_pair(code, 415, ctl_wxr_mode_dec, ctl_wxr_mode_inc, 0); break;
    case 417: case 418: side_pair(code, 417, ctl_wxr_mode_dec, ctl_wxr_mode_inc, 1); break;
    case 419: case 420: side_pair(code, 419, ctl_wxr_gain_dec, ctl_wxr_gain_inc, 0); break;
    case 421: case 422: side_pair(code, 421, ctl_wxr_gain_dec, ctl_wxr_gain_inc, 1); break;
    case 423: case 424: side_pair(code, 423, ctl_wxr_alt_dec, ctl_wxr_alt_inc, 0); break;
    case 425: case 426: side_pair(code, 425, ctl_wxr_alt_dec, ctl_wxr_alt_inc, 1); break;
    case 427: case 428: pair(code, 427, ctl_adf_tone_dec, ctl_adf_tone_inc); break;
    // In these pairs the first code steps up and the second down, the reverse of what side_pair()
    // expects, so each code is spelled out.
    case 441: ctl_adf_mode_inc(1, 0); break;
    case 442: ctl_adf_mode_dec(1, 0); break;
    case 443: ctl_adf_mode_inc(1, 1); break;
    case 444: ctl_adf_mode_dec(1, 1); break;
    case 449: case 450: ctl_irs_sys_dspl_set(1, code - 449); break;
    default:
        // The runs of keys: press then release, by key (and by radio).
        if (code >= 11 && code <= 34) {
            // Two codes per key. Code 31 has offset 20, which gives entry 10 (ENT) and 0; code 32
            // gives the same entry and 1.
            kIrsKey[(code - 11) / 2](1, (code - 11) % 2);
        } else if (code >= 321 && code <= 336) {
            const int32_t o = code - 321;
            // Code 327 has offset 6: 6 / 4 = 1 is the test button, 6 % 4 / 2 = 1 the second radio,
            // and 6 % 2 = 0 the first code of its pair.
            kNavButton[o / 4](1, o % 4 / 2, o % 2);
        } else if (code >= 337 && code <= 380) {
            const int32_t o = code - 337;
            // Same layout as the buttons above, over 11 keys of four codes each, 44 in all. Code
            // 379 has offset 42: entry 10 (CLR), second radio, 0.
            kNavKey[o / 4](1, o % 4 / 2, o % 2);
        } else if (code >= 387 && code <= 404) {
            kXpdrKey[(code - 387) / 2](1, (code - 387) % 2);
        } else if (code >= 429 && code <= 440) {
            // Code 436 has offset 7: 7 % 6 = 1 is the outer knob's step up, and 7 / 6 = 1 the
            // second receiver.
            kAdfKnob[(code - 429) % 6](1, (code - 429) / 6);
        } else if (code >= 445 && code <= 448) {
            // Two codes per receiver, so 447 has offset 2 and gives receiver 1 with 0.
            ctl_adf_test_press(1, (code - 445) / 2, (code - 445) % 2);
        }
        break;
    }
}

// Key travel is all or nothing as a target: 10 for a pressed key, 0 for a released one.
double pressed(const PushButton& b) { return b.pressed != 0 ? 10.0 : 0.0; }
// The ENT and CLR keys of the IRS keypad are drawn from their light values, not from a PushButton:
// a value at or above kLitPressMark counts as pressed.
double held(uint8_t lit_key_light) { return lit_key_light >= kLitPressMark ? 10.0 : 0.0; }

// The mode knob turns into OFF or ATT only once its detent has been pulled out; the detent reads last update's
// knob, so the knob waits for it.
void irs_knob(int irs, AnimationPass p) {
    const uint8_t s = IRS_Mode_Switch_Status[irs];
    const double t = 10.0 * s;
    const bool end = s == kIrsOff || s == kIrsAtt;
    VcChannel& k = g_ch_irs_knob[irs];
    VcChannel& d = g_ch_irs_detent[irs];
    // Only the step is skipped while waiting. The write below still happens on each call, so the
    // variable keeps showing the held position.
    if (!(end && d.current < kKnobOutAt)) vc_channel_step(k, t, kVcLeverRate);
    vc_channel_write(k, g_nav_name, "VC_IRS_%d_SW_VAL", irs, p);
    // Must stay after the knob's test above, which relies on the detent value from the previous
    // update. The detent stays out for as long as the switch is at OFF or ATT.
    vc_lever(d, end ? 10.0 : 0.0, g_nav_name, "VC_IRS_%d_SW_Detent_VAL", irs, p);
}

constexpr const char* kIrsKeyName[kIrsKeys] = {
    "VC_IRS_KB_0_SW_VAL", "VC_IRS_KB_1_SW_VAL", "VC_IRS_KB_2_SW_VAL", "VC_IRS_KB_3_SW_VAL",
    "VC_IRS_KB_4_SW_VAL", "VC_IRS_KB_5_SW_VAL", "VC_IRS_KB_6_SW_VAL", "VC_IRS_KB_7_SW_VAL",
    "VC_IRS_KB_8_SW_VAL", "VC_IRS_KB_9_SW_VAL", "VC_IRS_KB_ENT_SW_VAL", "VC_IRS_KB_CLR_SW_VAL"};
// Indexed by key, in the order of kNavKey; the %d takes the radio index, 0 or 1.
constexpr const char* kNavKeyName[kNavPadKeys] = {
    "VC_NAV_%d_KB_0_SW_VAL", "VC_NAV_%d_KB_1_SW_VAL", "VC_NAV_%d_KB_2_SW_VAL", "VC_NAV_%d_KB_3_SW_VAL",
    "VC_NAV_%d_KB_4_SW_VAL", "VC_NAV_%d_KB_5_SW_VAL", "VC_NAV_%d_KB_6_SW_VAL", "VC_NAV_%d_KB_7_SW_VAL",
    "VC_NAV_%d_KB_8_SW_VAL", "VC_NAV_%d_KB_9_SW_VAL", "VC_NAV_%d_KB_CLR_SW_VAL"};
constexpr const char* kXpdrKeyName[kXpdrPadKeys] = {
    "VC_Transponder_KB_0_SW_VAL", "VC_Transponder_KB_1_SW_VAL", "VC_Transponder_KB_2_SW_VAL",
    "VC_Transponder_KB_3_SW_VAL", "VC_Transponder_KB_4_SW_VAL", "VC_Transponder_KB_5_SW_VAL",
    "VC_Transponder_KB_6_SW_VAL", "VC_Transponder_KB_7_SW_VAL", "VC_Transponder_KB_CLR_SW_VAL"};
constexpr const char* kAdfKnobName[2][3] = {
    {"VC_ADF_Left_Freq_Outer_SW_VAL", "VC_ADF_Left_Freq_Middle_SW_VAL", "VC_ADF_Left_Freq_Inner_SW_VAL"},
    {"VC_ADF_Right_Freq_Outer_SW_VAL", "VC_ADF_Right_Freq_Middle_SW_VAL", "VC_ADF_Right_Freq_Inner_SW_VAL"}};
// The first index chooses the mode (0) or test (1) names and the second the receiver, whereas
// kAdfKnobName has the receiver first.
constexpr const char* kAdfSideName[2][2] = {{"VC_ADF_Left_Mode_SW_VAL", "VC_ADF_Right_Mode_SW_VAL"},
                                            {"VC_ADF_Left_Test_SW_VAL", "VC_ADF_Right_Test_SW_VAL"}};

void nav_panels_write(AnimationPass p) {
    const int kNavRows[4] = {kNavKeyTfr, kNavKeyTest, kNavKeyModeUp, kNavKeyModeDown};
    VcChannel* const rows[4] = {g_ch_nav_tfr, g_ch_nav_test, g_ch_nav_mode_down, g_ch_nav_mode_up};
    static constexpr const char* kRowName[4] = {"VC_NAV_%d_TFR_SW_VAL", "VC_NAV_%d_Test_SW_VAL",
                                                "VC_NAV_%d_Mode_Down_SW_VAL", "VC_NAV_%d_Mode_Up_SW_VAL"};
    for (int r = 0; r < 4; ++r)
        for (int n = 0; n < 2; ++n) vc_lever(rows[r][n], pressed(g_nav_keys[n][kNavRows[r]]), g_nav_name, kRowName[r], n, p);
    // The keypad is read from kNavKeyDigit0 onwards, with k running to 10, so the clear key must
    // directly follow digit 9 in the key numbering of g_nav_keys.
    for (int n = 0; n < 2; ++n)
        for (int k = 0; k < kNavPadKeys; ++k)
            vc_lever(g_ch_nav_key[n][k], pressed(g_nav_keys[n][kNavKeyDigit0 + k]), g_nav_name, kNavKeyName[k], n, p);
}

void xpdr_write(AnimationPass p) {
    vc_lever(g_ch_xpdr_alt, Transponder_Alt_Source_Selector_Status * 10.0, "VC_Transponder_ALT_SW_VAL", p);
    vc_lever(g_ch_xpdr_atc, Transponder_Selector_Status * 10.0, "VC_Transponder_ATC_SW_VAL", p);
    vc_lever(g_ch_xpdr_reply, Transponder_Reply_Selector_Status * 10.0, "VC_Transponder_Reply_SW_VAL", p);
    // Only digits 0 to 7 come from g_xpdr_keys. The ninth channel, index 8, is the clear key,
    // which has a button of its own.
    for (int k = 0; k < kXpdrPadKeys; ++k)
        vc_lever(g_ch_xpdr_key[k], pressed(k < 8 ? g_xpdr_keys[k] : g_xpdr_clr), kXpdrKeyName[k], p);
    vc_lever(g_ch_xpdr_airspace, Transponder_TCAS_Airspace_Selector_Status * 10.0, "VC_Transponder_Airspace_SW_VAL", p);
    vc_lever(g_ch_xpdr_mode, Transponder_Mode_Switch_Status * 10.0, "VC_Transponder_Mode_SW_VAL", p);
    vc_lever(g_ch_xpdr_test, pressed(g_xpdr_test), "VC_Transponder_Test_SW_VAL", p);
    vc_lever(g_ch_xpdr_ident, pressed(g_xpdr_ident), "VC_Transponder_IDENT_SW_VAL", p);
}

void wxr_adf_write(AnimationPass p) {
    vc_lever(g_ch_wxr_system, g_wxr_system * 10.0, "VC_WXR_System_Control_SW_VAL", p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_wxr_mode[s], static_cast<double>(g_wxr_mode[s]) * 10.0, g_nav_name, "VC_WXR_Mode_%d_SW_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_wxr_gain[s], g_wxr_gain[s] * 10.0, g_nav_name, "VC_VC_WXR_Gain_%d_SW_VAL", s, p);
    // The altitude knobs, like the ADF frequency knobs below, follow a separate animation value
    // instead of a switch status and go through vc_channel_set, not vc_lever.
    for (int s = 0; s < 2; ++s)
        vc_channel_set(g_ch_wxr_alt[s], g_wxr_alt_anim[s] * 10.0, g_nav_name, "VC_WXR_Alt_%d_SW_VAL", s, p);
    vc_lever(g_ch_adf_tone, ADF_Tone_Switch_Status * 10.0, "VC_ADF_Tone_SW_VAL", p);
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < 3; ++k) vc_channel_set(g_ch_adf_knob[a][k], g_adf_knob_anim[a][k] * 10.0, kAdfKnobName[a][k], p);
    for (int a = 0; a < 2; ++a) vc_lever(g_ch_adf_mode[a], ADF_Mode_Switch_Status[a] * 10.0, kAdfSideName[0][a], p);
    for (int a = 0; a < 2; ++a) vc_lever(g_ch_adf_test[a], pressed(g_adf_test[a]), kAdfSideName[1][a], p);
}

}  // namespace

// Takes at most one trigger code per call, whatever the pass, and acts on it before any switch
// state is read, so a state the control call changes immediately is already in the values written
// below.
void vc_panel_nav_update(AnimationPass p) {
    g_nav_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Navigation_trigger_VAL", g_nav_trigger, kNavCodes));

    vc_lever(g_ch_vhf_nav, VHF_NAV_Switch_Status * 10.0, "VC_VHF_NAV_SW_VAL", p);
    vc_lever(g_ch_irs_transfer, IRS_Switch_Status * 10.0, "VC_IRS_SW_VAL", p);
    vc_lever(g_ch_fmc_source, FMC_Switch_Status * 10.0, "VC_FMC_SW_VAL", p);
    // Brightness is scaled by 5 where the neighbouring switches use 10, so a brightness of 2 gives
    // a target of 10.
    vc_lever(g_ch_dspl_brt, g_irs_dspl_brightness * 5.0, "VC_DSPL_BRT_SW_VAL", p);
    vc_lever(g_ch_dspl_sel, DSPL_SEL_Switch_Status * 10.0, "VC_DSPL_SEL_SW_VAL", p);
    vc_lever(g_ch_sys_dspl, SYS_DSPL_Switch_Status * 10.0, "VC_SYS_DSPL_SW_VAL", p);
    for (int d = 0; d < 10; ++d) vc_lever(g_ch_irs_key[d], pressed(g_irs_digit_keys[d]), kIrsKeyName[d], p);
    // Entries 10 and 11 are handled outside the digit loop because ENT and CLR have no entry there
    // in g_irs_digit_keys and go through held().
    vc_lever(g_ch_irs_key[10], held(g_isdu_ent_light), kIrsKeyName[10], p);
    vc_lever(g_ch_irs_key[11], held(g_isdu_clr_light), kIrsKeyName[11], p);
    for (int irs = 0; irs < 2; ++irs) irs_knob(irs, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_fmc_alert[s], pressed(g_fmc_alert_reset[s]), g_nav_name, "VC_FMC_%d_Indicators_Light_VAL", s, p);
    // The CDU's output is written in two parts: its keys here, between the FMC alert lights and
    // the NAV panels, and its handles after everything else.
    vc_cdu_keys_write(p);
    nav_panels_write(p);
    xpdr_write(p);
    wxr_adf_write(p);
    vc_cdu_handles_write(p);
}

// Names each mutable variable declared at the top of the file: the channels, the name buffer and
// the trigger. A channel added there needs an entry here too, or it is left out of whatever
// LOAD_VALUES covers.
LOAD_VALUES(g_ch_adf_knob, g_ch_adf_mode, g_ch_adf_test, g_ch_adf_tone, g_ch_dspl_brt, g_ch_dspl_sel,
            g_ch_fmc_alert, g_ch_fmc_source, g_ch_irs_detent, g_ch_irs_key, g_ch_irs_knob, g_ch_irs_transfer,
            g_ch_nav_key, g_ch_nav_mode_down, g_ch_nav_mode_up, g_ch_nav_test, g_ch_nav_tfr, g_ch_sys_dspl,
            g_ch_vhf_nav, g_ch_wxr_alt, g_ch_wxr_gain, g_ch_wxr_mode, g_ch_wxr_system, g_ch_xpdr_airspace,
            g_ch_xpdr_alt, g_ch_xpdr_atc, g_ch_xpdr_ident, g_ch_xpdr_key, g_ch_xpdr_mode, g_ch_xpdr_reply,
            g_ch_xpdr_test, g_nav_name, g_nav_trigger)
