/*
 * Checks the audio control panels, mostly through the command dispatcher and partly by direct
 * handler calls. Key presses change selection, volume and call flags at once, while acp_panel_step
 * counts the timers down and lets buttons spring back, so timing is expressed in numbers of steps.
 */
#include "controls/radios/acp_panel.h"
#include "systems/comm_radios.h"

#include "controls/bus/command_bus.h"
#include "support/panel_fixture.h"
#include "systems/radio_panel_power.h"

// A call flag is cleared only when the key really changes the selection: not without power, and
// not when that microphone is already selected.
TEST_F(PanelTest, MicrophoneKeysSelectOnlyOnAPoweredPanel) {
    g_comm_call_flag[3] = 1;
    dispatch_control_command(318 + 8 + 3, 1.0, 0.0, 0.0);   // ACP 1, HF1 key, unpowered
    EXPECT_EQ(g_acp_mic_select[0], 0);
    EXPECT_EQ(g_comm_call_flag[3], 1);
    g_acp_powered[0] = 1;
    dispatch_control_command(318 + 8 + 3, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_acp_mic_select[0], 3);
    EXPECT_EQ(g_comm_call_flag[3], 0);
    g_comm_call_flag[3] = 1;
    dispatch_control_command(318 + 8 + 3, 1.0, 0.0, 0.0);   // already selected: the call stays
    EXPECT_EQ(g_comm_call_flag[3], 1);
}

TEST_F(PanelTest, PushToTalkSpringsBackAndClearsTheCall) {
    g_acp_powered[1] = 1;
    g_acp_mic_select[1] = 1;
    g_comm_call_flag[1] = 1;
    ctl_acp_ptt_dec(1, 1);
    EXPECT_EQ(g_acp_ptt[1], 0);
    EXPECT_EQ(g_comm_call_flag[1], 0);
    updates(acp_panel_step, 6);
    ctl_acp_ptt_dec(1, 1);   // at the bottom: only the timer restarts
    // The second press came after 6 steps and restarted the timer, so the switch is still down 17
    // steps after the first press and returns on the 12th step after the second.
    updates(acp_panel_step, 11);
    EXPECT_EQ(g_acp_ptt[1], 0);
    acp_panel_step();
    EXPECT_EQ(g_acp_ptt[1], 1);
}

TEST_F(PanelTest, ReceiversAndVolumes) {
    // Each receiver has five consecutive ids, so receiver 8 starts 40 above the block.
    const int32_t nav1 = 318 + 18 + 5 * 8;
    dispatch_control_command(nav1 + 1, 1.0, 1.0, 0.0);   // set on
    EXPECT_EQ(ACP_RVC_Switch_Status[8][0], 3);
    dispatch_control_command(nav1 + 1, 1.0, 1.0, 0.0);   // already on
    EXPECT_EQ(ACP_RVC_Switch_Status[8][0], 3);
    dispatch_control_command(nav1 + 1, 1.0, 0.0, 0.0);
    EXPECT_EQ(ACP_RVC_Switch_Status[8][0], 0);
    const int32_t spkr3 = 536 + 18 + 5 * 15;
    dispatch_control_command(spkr3 + 4, 1.0, 6.0, 0.0);
    EXPECT_EQ(g_acp_receiver_volume[15][2], 6);
    // 6 is the top: setting 7 is ignored and stepping up has no effect, then one step down gives
    // 5.
    dispatch_control_command(spkr3 + 4, 1.0, 7.0, 0.0);
    dispatch_control_command(spkr3 + 3, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_acp_receiver_volume[15][2], 6);
    dispatch_control_command(spkr3 + 2, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_acp_receiver_volume[15][2], 5);
}

TEST_F(PanelTest, IncomingCallsAndCallButtons) {
    g_selcal_unpowered = 1;
    dispatch_control_command(527 + 7, 1.0, 0.0, 0.0);   // SAT1
    EXPECT_EQ(g_comm_call_flag[8], 0);
    g_selcal_unpowered = 0;
    dispatch_control_command(527 + 7, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_comm_call_flag[8], 1);
    dispatch_control_command(418 + 7, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_comm_call_flag[8], 0);

    dispatch_control_command(645, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_acp_attend_call.timer, 18);
    updates(acp_panel_step, 18);
    EXPECT_EQ(g_acp_attend_call.pressed, 0);
    dispatch_control_command(647, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_service_interphone, 1);
    dispatch_control_command(640, 1.0, 0.0, 0.0);   // no action
}
