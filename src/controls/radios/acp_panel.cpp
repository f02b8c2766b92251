/*
 * Turns numbered commands into switch, key and volume changes on the three audio control panels
 * and the call and interphone controls beside them. audio_panel_command looks an id up in
 * kAudioCommands, whose rows bind a handler to a fixed panel and, where needed, a transmitter or
 * receiver index. The handlers check those indexes and change the global state arrays, calling
 * comm_call_reset when a call is answered or its transmitter newly selected. acp_panel_step must
 * then run regularly, because it counts down the push-to-talk springs and steps the latched
 * buttons that the handlers started.
 */
#include "controls/radios/acp_panel.h"
#include "systems/comm_call_entries.h"
#include "systems/comm_radios.h"
#include "base/load_values.h"

#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/radio_panel_power.h"

uint8_t ACP_AltNorm_Switch_Status[kAcpCount] = {1, 1, 1};
uint8_t ACP_Filter_Switch_Status[kAcpCount] = {1, 1, 1};
// Starts at 1, the centre position that acp_panel_step springs back to; a start at 0 would mean
// held down.
uint8_t g_acp_ptt[kAcpCount] = {1, 1, 1};
SpringReturn g_acp_ptt_spring[kAcpCount];
int32_t g_acp_mic_select[kAcpCount];
// The receiver is the first index here and in the volumes, while the handlers take the panel
// first, so take care not to swap them.
uint8_t ACP_RVC_Switch_Status[kReceiverCount][kAcpCount];
uint8_t g_acp_receiver_volume[kReceiverCount][kAcpCount];
PushButton g_acp_sat[kAcpCount][2];
uint8_t ACP_Transmitter_Switch_Status[kTransmitterCount][kAcpCount];
// There is one of each for the whole aircraft, so neither these buttons nor the interphone switch
// take a panel index.
PushButton g_acp_attend_call, g_acp_ground_call;
uint8_t g_service_interphone;

namespace {

// One second's worth of frames, passed with both call button presses; the SAT buttons leave this
// argument at its default.
constexpr int32_t kCallHold = kFramesPerSecond;

// The unsigned cast lets one comparison reject both ends: panel -1 becomes 4294967295, which is
// not below 3.
bool valid_panel(int32_t panel) { return static_cast<uint32_t>(panel) < kAcpCount; }
bool valid_receiver(int32_t r) { return static_cast<uint32_t>(r) < kReceiverCount; }

// Resets the call on the transmitter this panel has selected, if the panel is powered. PA is left
// out. The caller must have checked the panel, but the selection is range-checked here because it
// is a global that other code can write.
void clear_selected_call(int32_t panel) {
    int32_t t = g_acp_mic_select[panel];
    if (g_acp_powered[panel] && t != kTransmitterPa && static_cast<uint32_t>(t) < kTransmitterCount)
        comm_call_reset(t);
}

// Play is handed to the spring because acp_panel_step has no play value of its own to give when
// the switch returns.
void ptt_hold(uint8_t play, int32_t panel) { spring_start(g_acp_ptt_spring[panel], play); }

void sat_press(uint8_t play, int32_t panel, int32_t value, int button) {
    if (valid_panel(panel)) latched_press(g_acp_sat[panel][button], play, value, "ACPSATSwitchIn");
}

}  // namespace

void ctl_acp_alt_norm_toggle(uint8_t play, int32_t panel) {
    if (valid_panel(panel)) toggle_switch(ACP_AltNorm_Switch_Status[panel], play, "ACPAltNormSwitch", "ACPAltNormSwitch");
}
void ctl_acp_alt_norm_set(uint8_t play, int32_t panel, int32_t value) {
    if (valid_panel(panel)) position_set(ACP_AltNorm_Switch_Status[panel], value, 1, play, "ACPAltNormSwitch");
}

// The call is reset only when the step succeeds and ends at 0: a step from centre 1 to 0 does it,
// one from 2 to 1 does not. The spring is started in either case, so a repeated command at the
// lower stop still reaches spring_start.
void ctl_acp_ptt_dec(uint8_t play, int32_t panel) {
    if (!valid_panel(panel)) return;
    if (position_step(g_acp_ptt[panel], -1, 2, play, "ACPRTLCPush") && g_acp_ptt[panel] == 0) clear_selected_call(panel);
    ptt_hold(play, panel);
}
// A step up cannot end at 0, so no call is reset here.
void ctl_acp_ptt_inc(uint8_t play, int32_t panel) {
    if (!valid_panel(panel)) return;
    position_step(g_acp_ptt[panel], +1, 2, play, "ACPRTLCPush");
    ptt_hold(play, panel);
}
// Follows the same rule as the downward step: an accepted value of 0 resets the selected call, and
// the spring starts even when position_set returns false.
void ctl_acp_ptt_set(uint8_t play, int32_t panel, int32_t value) {
    if (!valid_panel(panel)) return;
    if (position_set(g_acp_ptt[panel], value, 2, play, "ACPRTLCPush") && value == 0) clear_selected_call(panel);
    ptt_hold(play, panel);
}

void ctl_acp_filter_dec(uint8_t play, int32_t panel) {
    if (valid_panel(panel)) position_step(ACP_Filter_Switch_Status[panel], -1, 2, play, "ACPVBRSwitch");
}
void ctl_acp_filter_inc(uint8_t play, int32_t panel) {
    if (valid_panel(panel)) position_step(ACP_Filter_Switch_Status[panel], +1, 2, play, "ACPVBRSwitch");
}
void ctl_acp_filter_set(uint8_t play, int32_t panel, int32_t value) {
    if (valid_panel(panel)) position_set(ACP_Filter_Switch_Status[panel], value, 2, play, "ACPVBRSwitch");
}

void ctl_acp_mic_select(uint8_t play, int32_t panel, int32_t transmitter) {
    if (!valid_panel(panel) || static_cast<uint32_t>(transmitter) >= kTransmitterCount) return;
    // The key sounds before the power check, so it can be heard on a dead panel although the
    // selection stays as it was.
    sound_play("ACPMicPush", play);
    if (!g_acp_powered[panel]) return;
    // Must come before the assignment, which would make the two equal and so skip the reset.
    // Pressing the key that is already selected leaves its call alone.
    if (g_acp_mic_select[panel] != transmitter) comm_call_reset(transmitter);
    g_acp_mic_select[panel] = transmitter;
}

// The code holds two things at once: 0..2 is off, and adding 3 turns the receiver on while keeping
// the lower part. For example 1 becomes 4 when pushed in, and 4 goes back to 1 when released.
void ctl_acp_receiver_toggle(uint8_t play, int32_t panel, int32_t receiver) {
    if (!valid_panel(panel) || !valid_receiver(receiver)) return;
    uint8_t& s = ACP_RVC_Switch_Status[receiver][panel];
    if (s > 2) {
        s = static_cast<uint8_t>(s - 3);
        sound_play("ACPReceiverVolumeRelease", play);
        return;
    }
    s = static_cast<uint8_t>(s + 3);
    sound_play("ACPReceiverVolumePush", play);
}

// Accepts just 0 and 1, and goes through the toggle when the receiver is not yet in the wanted
// state. Asking for 1 at code 4 therefore changes nothing and makes no sound, while asking for 0
// at code 4 leaves 1.
void ctl_acp_receiver_set(uint8_t play, int32_t panel, int32_t receiver, int32_t value) {
    if (!valid_panel(panel) || !valid_receiver(receiver) || static_cast<uint32_t>(value) > 1) return;
    bool on = ACP_RVC_Switch_Status[receiver][panel] > 2;
    if (on != (value == 1)) ctl_acp_receiver_toggle(play, panel, receiver);
}

// Volume moves silently, hence play 0 and no sound name; 6 is the top of the range. It is
// independent of the receiver's on/off code, so it can be changed while the receiver is off.
void ctl_acp_receiver_volume_step(int32_t panel, int32_t receiver, int dir) {
    if (valid_panel(panel) && valid_receiver(receiver))
        position_step(g_acp_receiver_volume[receiver][panel], dir, 6, 0, nullptr);
}

void ctl_acp_receiver_volume_set(int32_t panel, int32_t receiver, int32_t value) {
    if (valid_panel(panel) && valid_receiver(receiver))
        position_set(g_acp_receiver_volume[receiver][panel], value, 6, 0, nullptr);
}

void ctl_acp_sat1_press(uint8_t play, int32_t panel, int32_t value) { sat_press(play, panel, value, 0); }
void ctl_acp_sat2_press(uint8_t play, int32_t panel, int32_t value) { sat_press(play, panel, value, 1); }


void ctl_acp_attend_call_press(uint8_t play, int32_t value) {
    latched_press(g_acp_attend_call, play, value, "ButtonSmall", kCallHold);
}
void ctl_ground_call_press(uint8_t play, int32_t value) {
    latched_press(g_acp_ground_call, play, value, "ButtonSmall", kCallHold);
}

void ctl_service_interphone_toggle(uint8_t play) { toggle_switch(g_service_interphone, play, "Switch", "Switch"); }
void ctl_service_interphone_set(uint8_t play, int32_t value) {
    position_set(g_service_interphone, value, 1, play, "Switch");
}

// Each call advances the timers by one step, and kCallHold is counted in frames, so this belongs
// in the per-frame update and must run once per frame.
void acp_panel_step() {
    for (int n = 0; n < kAcpCount; ++n) {
        // When the countdown reports its end, the switch goes back to 1, from down or up alike.
        if (countdown_step(g_acp_ptt_spring[n].timer)) spring_return(g_acp_ptt[n], 1, g_acp_ptt_spring[n], "ACPRTLCRelease");
        for (PushButton& b : g_acp_sat[n]) latched_step(b, "ACPSATSwitchOut");
    }
    latched_step(g_acp_attend_call, "ButtonSmall");
    latched_step(g_acp_ground_call, "ButtonSmall");
}

namespace {

using namespace cmd;

// The three audio control panels from 318, 109 ids each, the panel the first fixed argument; each panel's
// receivers have five ids each (toggle, set, volume down, up and set). Ids 418.. and 527.. reset and
// indicate the call lights of transmitters 0..6, 8 and 9.
constexpr CommandRow kAudioCommands[] = {
    {318, pass<ctl_acp_alt_norm_toggle, Play, Const<0>>},
    {319, pass<ctl_acp_alt_norm_set, Play, Const<0>, Int>},
    {320, pass<ctl_acp_ptt_dec, Play, Const<0>>},
    {321, pass<ctl_acp_ptt_inc, Play, Const<0>>},
    {322, pass<ctl_acp_ptt_set, Play, Const<0>, Int>},
    {323, pass<ctl_acp_filter_dec, Play, Const<0>>},
    {324, pass<ctl_acp_filter_inc, Play, Const<0>>},
    {325, pass<ctl_acp_filter_set, Play, Const<0>, Int>},
    {326, 335, pass<ctl_acp_mic_select, Play, Const<0>, Index>},
    every(5, 336, 411, pass<ctl_acp_receiver_toggle, Play, Const<0>, Index>),
    every(5, 337, 412, pass<ctl_acp_receiver_set, Play, Const<0>, Index, Int>),
    every(5, 338, 413, pass<ctl_acp_receiver_volume_step, Const<0>, Index, Const<-1>>),
    every(5, 339, 414, pass<ctl_acp_receiver_volume_step, Const<0>, Index, Const<1>>),
    every(5, 340, 415, pass<ctl_acp_receiver_volume_set, Const<0>, Index, Int>),
    {416, pass<ctl_acp_sat1_press, Play, Const<0>, Int>},
    {417, pass<ctl_acp_sat2_press, Play, Const<0>, Int>},
    {418, 424, pass<comm_call_reset, Index>},
    {425, 426, pass<comm_call_reset, Index>, 8},
    {427, pass<ctl_acp_alt_norm_toggle, Play, Const<1>>},
    {428, pass<ctl_acp_alt_norm_set, Play, Const<1>, Int>},
    {429, pass<ctl_acp_ptt_dec, Play, Const<1>>},
    {430, pass<ctl_acp_ptt_inc, Play, Const<1>>},
    {431, pass<ctl_acp_ptt_set, Play, Const<1>, Int>},
    {432, pass<ctl_acp_filter_dec, Play, Const<1>>},
    {433, pass<ctl_acp_filter_inc, Play, Const<1>>},
    {434, pass<ctl_acp_filter_set, Play, Const<1>, Int>},
    {435, 444, pass<ctl_acp_mic_select, Play, Const<1>, Index>},
    every(5, 445, 520, pass<ctl_acp_receiver_toggle, Play, Const<1>, Index>),
    every(5, 446, 521, pass<ctl_acp_receiver_set, Play, Const<1>, Index, Int>),
    every(5, 447, 522, pass<ctl_acp_receiver_volume_step, Const<1>, Index, Const<-1>>),
    every(5, 448, 523, pass<ctl_acp_receiver_volume_step, Const<1>, Index, Const<1>>),
    every(5, 449, 524, pass<ctl_acp_receiver_volume_set, Const<1>, Index, Int>),
    {525, pass<ctl_acp_sat1_press, Play, Const<1>, Int>},
    {526, pass<ctl_acp_sat2_press, Play, Const<1>, Int>},
    {527, 533, pass<comm_call_indicate, Index>},
    {534, 535, pass<comm_call_indicate, Index>, 8},
    {536, pass<ctl_acp_alt_norm_toggle, Play, Const<2>>},
    {537, pass<ctl_acp_alt_norm_set, Play, Const<2>, Int>},
    {538, pass<ctl_acp_ptt_dec, Play, Const<2>>},
    {539, pass<ctl_acp_ptt_inc, Play, Const<2>>},
    {540, pass<ctl_acp_ptt_set, Play, Const<2>, Int>},
    {541, pass<ctl_acp_filter_dec, Play, Const<2>>},
    {542, pass<ctl_acp_filter_inc, Play, Const<2>>},
    {543, pass<ctl_acp_filter_set, Play, Const<2>, Int>},
    {544, 553, pass<ctl_acp_mic_select, Play, Const<2>, Index>},
    every(5, 554, 629, pass<ctl_acp_receiver_toggle, Play, Const<2>, Index>),
    every(5, 555, 630, pass<ctl_acp_receiver_set, Play, Const<2>, Index, Int>),
    every(5, 556, 631, pass<ctl_acp_receiver_volume_step, Const<2>, Index, Const<-1>>),
    every(5, 557, 632, pass<ctl_acp_receiver_volume_step, Const<2>, Index, Const<1>>),
    every(5, 558, 633, pass<ctl_acp_receiver_volume_set, Const<2>, Index, Int>),
    {634, pass<ctl_acp_sat1_press, Play, Const<2>, Int>},
    {635, pass<ctl_acp_sat2_press, Play, Const<2>, Int>},
    {645, pass<ctl_acp_attend_call_press, Play, Int>},
    {646, pass<ctl_ground_call_press, Play, Int>},
    {647, pass<ctl_service_interphone_toggle, Play>},
    {648, pass<ctl_service_interphone_set, Play, Int>},
};
// New rows must go in at their place by id or the build stops here. Rows built with every are
// placed by their first id and interleave: id 352 is 337 + 3 * 5, so it sets receiver 3 on panel
// 0, and 109 higher, id 461, does the same on panel 1. The call light rows sit between the panels'
// blocks but take a transmitter and no panel.
static_assert(rows_in_order(kAudioCommands));

}  // namespace

// No row in this table asks for Int2 or Value2, so value2 is passed along without reaching a
// handler.
void audio_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kAudioCommands, id, play, value, value2);
}

// Covers every state variable defined above, running springs and buttons included; add a new one
// here by hand.
LOAD_VALUES(ACP_AltNorm_Switch_Status, ACP_Filter_Switch_Status, ACP_RVC_Switch_Status, ACP_Transmitter_Switch_Status,
            g_acp_attend_call, g_acp_ground_call, g_acp_mic_select, g_acp_ptt, g_acp_ptt_spring, g_acp_receiver_volume,
            g_acp_sat, g_service_interphone)
