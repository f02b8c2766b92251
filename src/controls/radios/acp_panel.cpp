#include "controls/radios/acp_panel.h"
#include "base/load_values.h"

#include "base/frame_rate.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"

uint8_t ACP_AltNorm_Switch_Status[kAcpCount] = {1, 1, 1};
uint8_t ACP_Filter_Switch_Status[kAcpCount] = {1, 1, 1};
uint8_t g_acp_ptt[kAcpCount] = {1, 1, 1};
SpringReturn g_acp_ptt_spring[kAcpCount];
int32_t g_acp_mic_select[kAcpCount];
uint8_t ACP_RVC_Switch_Status[kReceiverCount][kAcpCount];
uint8_t g_acp_receiver_volume[kReceiverCount][kAcpCount];
PushButton g_acp_sat[kAcpCount][2];
uint8_t g_acp_powered[kAcpCount];
uint8_t g_comm_call_flag[kTransmitterCount];
uint8_t g_selcal_unpowered;
uint8_t ACP_Transmitter_Switch_Status[kTransmitterCount][kAcpCount];
uint8_t g_acp_receiver_lamp[kReceiverCount][kAcpCount];
PushButton g_acp_attend_call, g_acp_ground_call;
uint8_t g_service_interphone;

namespace {

constexpr int32_t kCallHold = kFramesPerSecond;
// Transmitters of the call ids 418..426 and 527..535, in their order.
constexpr int32_t kCallTransmitters[9] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

bool valid_panel(int32_t panel) { return static_cast<uint32_t>(panel) < kAcpCount; }
bool valid_receiver(int32_t r) { return static_cast<uint32_t>(r) < kReceiverCount; }

void clear_selected_call(int32_t panel) {
    int32_t t = g_acp_mic_select[panel];
    if (g_acp_powered[panel] && t != kTransmitterPa && static_cast<uint32_t>(t) < kTransmitterCount)
        g_comm_call_flag[t] = 0;
}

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

void ctl_acp_ptt_dec(uint8_t play, int32_t panel) {
    if (!valid_panel(panel)) return;
    if (position_step(g_acp_ptt[panel], -1, 2, play, "ACPRTLCPush") && g_acp_ptt[panel] == 0) clear_selected_call(panel);
    ptt_hold(play, panel);
}
void ctl_acp_ptt_inc(uint8_t play, int32_t panel) {
    if (!valid_panel(panel)) return;
    position_step(g_acp_ptt[panel], +1, 2, play, "ACPRTLCPush");
    ptt_hold(play, panel);
}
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
    sound_play("ACPMicPush", play);
    if (!g_acp_powered[panel]) return;
    if (g_acp_mic_select[panel] != transmitter) g_comm_call_flag[transmitter] = 0;
    g_acp_mic_select[panel] = transmitter;
}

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

void ctl_acp_receiver_set(uint8_t play, int32_t panel, int32_t receiver, int32_t value) {
    if (!valid_panel(panel) || !valid_receiver(receiver) || static_cast<uint32_t>(value) > 1) return;
    bool on = ACP_RVC_Switch_Status[receiver][panel] > 2;
    if (on != (value == 1)) ctl_acp_receiver_toggle(play, panel, receiver);
}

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

void comm_call_indicate(int32_t transmitter) {
    if (static_cast<uint32_t>(transmitter) >= kTransmitterCount || transmitter == kTransmitterPa) return;
    if (g_selcal_unpowered || g_comm_call_flag[transmitter]) return;
    sound_play("ACARS", 1);
    g_comm_call_flag[transmitter] = 1;
}

void comm_call_reset(int32_t transmitter) {
    if (static_cast<uint32_t>(transmitter) < kTransmitterCount) g_comm_call_flag[transmitter] = 0;
}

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

void acp_panel_step() {
    for (int n = 0; n < kAcpCount; ++n) {
        if (countdown_step(g_acp_ptt_spring[n].timer)) spring_return(g_acp_ptt[n], 1, g_acp_ptt_spring[n], "ACPRTLCRelease");
        for (PushButton& b : g_acp_sat[n]) latched_step(b, "ACPSATSwitchOut");
    }
    latched_step(g_acp_attend_call, "ButtonSmall");
    latched_step(g_acp_ground_call, "ButtonSmall");
}

void audio_panel_command(int32_t id, double play_field, double value, double) {
    const uint8_t play = command_play_flag(play_field);
    const int32_t v = command_int(value);
    if (id >= 418 && id <= 426) return comm_call_reset(kCallTransmitters[id - 418]);
    if (id >= 527 && id <= 535) return comm_call_indicate(kCallTransmitters[id - 527]);
    switch (id) {
        case 645: return ctl_acp_attend_call_press(play, v);
        case 646: return ctl_ground_call_press(play, v);
        case 647: return ctl_service_interphone_toggle(play);
        case 648: return ctl_service_interphone_set(play, v);
        default: break;
    }
    if (id < 318 || id > 635) return;
    const int32_t panel = (id - 318) / 109;
    const int32_t k = (id - 318) % 109;
    if (k >= 8 && k < 18) return ctl_acp_mic_select(play, panel, k - 8);
    if (k >= 18 && k < 98) {
        const int32_t r = (k - 18) / 5;
        switch ((k - 18) % 5) {
            case 0: return ctl_acp_receiver_toggle(play, panel, r);
            case 1: return ctl_acp_receiver_set(play, panel, r, v);
            case 2: return ctl_acp_receiver_volume_step(panel, r, -1);
            case 3: return ctl_acp_receiver_volume_step(panel, r, +1);
            default: return ctl_acp_receiver_volume_set(panel, r, v);
        }
    }
    switch (k) {
        case 0: return ctl_acp_alt_norm_toggle(play, panel);
        case 1: return ctl_acp_alt_norm_set(play, panel, v);
        case 2: return ctl_acp_ptt_dec(play, panel);
        case 3: return ctl_acp_ptt_inc(play, panel);
        case 4: return ctl_acp_ptt_set(play, panel, v);
        case 5: return ctl_acp_filter_dec(play, panel);
        case 6: return ctl_acp_filter_inc(play, panel);
        case 7: return ctl_acp_filter_set(play, panel, v);
        case 98: return ctl_acp_sat1_press(play, panel, v);
        case 99: return ctl_acp_sat2_press(play, panel, v);
        default: return;
    }
}

LOAD_VALUES(ACP_AltNorm_Switch_Status, ACP_Filter_Switch_Status, ACP_RVC_Switch_Status,
            ACP_Transmitter_Switch_Status, g_acp_attend_call, g_acp_ground_call, g_acp_mic_select, g_acp_powered,
            g_acp_ptt, g_acp_ptt_spring, g_acp_receiver_lamp, g_acp_receiver_volume, g_acp_sat, g_comm_call_flag,
            g_selcal_unpowered, g_service_interphone)
