/*
 * Follows control commands by numeric id from the sender to the panel handlers and checks what
 * arrives. The conversions and the routing table are tested as plain functions; most other tests
 * go through send_control_command, which reaches the module as a message to the simulator window,
 * so the fixture starts the module first. CDU keys wait in per-CDU queues and pending flags until
 * update_fmc runs them, and an observer hook logs the keys that run in g_run.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "cdu/keys/cdu_key_queue.h"
#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "displays/display_unit.h"
#include "fmc/core/fmc.h"
#include "sim/registered_messages.h"
#include "frame/startup.h"
#include "sim/module_context.h"
#include "support/links_fixture.h"
#include "platform/win.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RunKey {
    int32_t cdu, id;
    uint8_t play;
};
std::vector<RunKey> g_run;
// Appends in call order, so a test can check the order of the keys as well as their number.
void record_key(int32_t cdu, int32_t id, uint8_t play) { g_run.push_back({cdu, id, play}); }

}  // namespace

class CommandBusTest : public LinksTest {
protected:
    // The log is cleared and the observer installed after start(), so nothing that start-up does
    // can show up in a test's counts.
    void SetUp() override {
        LinksTest::SetUp();
        start();
        g_run.clear();
        g_cdu_key_observer = record_key;
    }
    // The observer is a global pointer, so it is cleared before the base class takes the module
    // down and does not outlive the test.
    void TearDown() override {
        g_cdu_key_observer = nullptr;
        LinksTest::TearDown();
    }
};

// The play flag is a test for not being zero: -0.0 equals zero and gives 0, while NaN equals
// nothing and gives 1.
TEST(CommandConversions, PlayFlagAndIntegerValue) {
    EXPECT_EQ(command_play_flag(0.0), 0);
    EXPECT_EQ(command_play_flag(-0.0), 0);
    EXPECT_EQ(command_play_flag(kNaN), 1);
    EXPECT_EQ(command_play_flag(0.5), 1);
    // The fraction is cut off before the range is judged, so 2147483647.9 still fits as INT32_MAX
    // and 2147483648.0 does not. Values out of range, infinity and NaN become INT32_MIN; a bare
    // C++ cast of these would be undefined behaviour.
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{2.9, 2},          {-2.9, -2},          {2147483647.0, INT32_MAX}, {2147483647.9, INT32_MAX},
                 {2147483648.0, INT32_MIN}, {-2147483648.0, INT32_MIN}, {-2147483648.9, INT32_MIN},
                 {-2147483649.0, INT32_MIN}, {1e300, INT32_MIN}, {-INFINITY, INT32_MIN}, {kNaN, INT32_MIN}};
    for (const Case& c : cases) EXPECT_EQ(command_int(c.in), c.out) << c.in;
    EXPECT_TRUE(command_wants_on(kNaN));
    EXPECT_FALSE(command_wants_on(-0.0));
}

TEST(CommandTable, EveryFamilyReachesItsPanel) {
    // Many of these ids sit on the border between two families, such as 206 for anti-ice and 207
    // for the MCP, so a range that is off by one shows up here.
    struct Case {
        int32_t id;
        PanelCommand panel;
    } cases[] = {
        {0, lights_panel_command},        {272, lights_panel_command},       {84, air_systems_panel_command},
        {206, anti_ice_panel_command},    {207, mcp_panel_command},          {270, mcp_panel_command},
        {317, radio_tuning_panel_command}, {635, audio_panel_command},       {645, audio_panel_command},
        {636, nullptr},                   {644, nullptr},                    {838, nullptr},
        {652, gen_drive_panel_command},   {653, electrical_panel_command},   {734, engine_apu_panel_command},
        {791, fire_panel_command},        {835, flight_control_panel_command}, {837, trim_levers_command},
        {839, trim_levers_command},       {845, flight_control_panel_command}, {849, trim_levers_command},
        {991, efis_panel_command},        {988, display_controls_command},   {979, isfd_command},
        {1035, irs_panel_command},        {1104, nav_panel_command},         {1105, adf_xpdr_wxr_panel_command},
        {1292, cdu_keys_command},         {1336, fuel_panel_command},        {1404, hydraulics_gear_panel_command},
        {1405, warning_panel_command},    {1406, nullptr},                   {-1, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(command_route(c.id), c.panel) << c.id;
    // The sweep catches ids the table above does not list: below kCommandCount, 636 to 644 and 838
    // are the ids without a handler.
    for (int32_t id = 0; id < kCommandCount; ++id) {
        bool idle = (id >= 636 && id <= 644) || id == 838;
        EXPECT_EQ(command_route(id) == nullptr, idle) << id;
    }
}

TEST_F(CommandBusTest, SentLineSelectKeysQueueAndTheEleventhIsDropped) {
    // Sends ids 1209 to 1219 with play flags 0, 1, 0 and so on. The queue holds ten, so 1219 at
    // index 10 finds it full.
    for (int i = 0; i < 11; ++i) send_control_command(1209 + i, i % 2, 0.0, 0.0);
    EXPECT_EQ(g_cdu_key_count[0], 10);
    EXPECT_EQ(g_cdu_key_queue[0][0], 1209);
    EXPECT_EQ(g_cdu_key_queue[0][9], 1218);
    EXPECT_EQ(g_cdu_key_play[0][10], 0);   // 5R, the dropped key, still records its flag
    EXPECT_EQ(g_cdu_key_play[0][9], 1);
    EXPECT_EQ(g_cdu_key_delay[0], 1);
    EXPECT_EQ(g_cdu_key_count[1], 0);
    // One update drains the whole queue in the order sent and brings the delay from 1 back to 0.
    update_fmc();
    ASSERT_EQ(g_run.size(), 10u);
    EXPECT_EQ(g_run[0].id, 1209);
    EXPECT_EQ(g_run[1].play, 1);
    EXPECT_EQ(g_cdu_key_count[0], 0);
    EXPECT_EQ(g_cdu_key_delay[0], 0);
}

TEST_F(CommandBusTest, LineSelectReleaseRunsAtOnceWithoutQueueing) {
    send_control_command(1281, 1.0, 1.0, 0.0);   // CDU 2: 1L release
    EXPECT_EQ(g_cdu_key_count[1], 0);
    // The delay tells the paths apart: -1 after this release, 1 while presses wait in the queue, 0
    // once they have run.
    EXPECT_EQ(g_cdu_key_delay[1], -1);
}

TEST_F(CommandBusTest, ExecTwiceInOneUpdateRunsOnceOnItsCdu) {
    send_control_command(1238, 1.0, 0.0, 0.0);
    send_control_command(1238, 1.0, 1.0, 0.0);
    // EXEC is kept as a pending flag and not as a count, so two sends before an update still leave
    // 1. The second update_fmc below shows that the first one cleared it.
    EXPECT_EQ(g_cdu_exec_pending[1], 1);
    EXPECT_EQ(g_cdu_exec_pending[0], 0);
    update_fmc();
    update_fmc();
    ASSERT_EQ(g_run.size(), 1u);
    EXPECT_EQ(g_run[0].cdu, 1);
    EXPECT_EQ(g_run[0].id, 1238);
    EXPECT_EQ(g_run[0].play, 1);
}

TEST_F(CommandBusTest, BrightnessSetWithinRangeOnAShownDisplayOnly) {
    send_control_command(1151, 0.0, 12.0, 0.0);
    EXPECT_EQ(g_cdu_brightness[0], 12);
    // A refused value leaves the old setting and is not clamped: 21 keeps 12 and does not become
    // 20.
    for (double bad : {21.0, -1.0, kNaN}) {
        send_control_command(1151, 0.0, bad, 0.0);
        EXPECT_EQ(g_cdu_brightness[0], 12) << bad;
    }
    // Display unit 5 goes with the second CDU's brightness. While it is blank the set to 3 is
    // refused, and the same command works once the flag is cleared.
    g_display_units[5].blank = 1;
    send_control_command(1223, 0.0, 3.0, 0.0);
    EXPECT_EQ(g_cdu_brightness[1], 20) << "the initial detent";
    g_display_units[5].blank = 0;
    send_control_command(1223, 0.0, 3.0, 0.0);
    EXPECT_EQ(g_cdu_brightness[1], 3);
}

TEST_F(CommandBusTest, OutOfRangeIdsAndShortPayloadsAreIgnored) {
    // 1406 is one past the highest routed id, 1405.
    dispatch_control_command(1406, 1.0, 0.0, 0.0);
    dispatch_control_command(-1, 1.0, 0.0, 0.0);
    ControlCommand c{};
    c.id = 1209;
    // The message is built by hand to give a size the normal sender would not. 31 bytes are
    // dropped and 32 are accepted, and the zeroed play field does not keep the key from queueing.
    plat::CopyData data{g_msg_command, 31, &c};
    plat::send_message(sim.window, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&data));
    EXPECT_EQ(g_cdu_key_count[0], 0);
    data.size = 32;
    plat::send_message(sim.window, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&data));
    EXPECT_EQ(g_cdu_key_count[0], 1);
}

TEST_F(CommandBusTest, NothingIsSentWithoutTheSimulatorWindow) {
    plat::destroy_window(sim.window);
    // Drops the fixture's copy of the handle, so that nothing uses the destroyed window later.
    sim.window = nullptr;
    send_control_command(1209, 1.0, 0.0, 0.0);
    EXPECT_EQ(g_sim_hwnd, nullptr);
    EXPECT_EQ(g_cdu_key_count[0], 0);
}

TEST_F(CommandBusTest, NaNPlayCountsAsSetAndZeroIsSilent) {
    // 1281 is 1209 + 72, the same key on the second CDU. Both keys run below, so the play flag
    // does not decide whether a key is carried out.
    send_control_command(1221 + 60, kNaN, 0.0, 0.0);   // CDU 2, 1L
    send_control_command(1221 + 61, 0.0, 0.0, 0.0);    // CDU 2, 2L
    EXPECT_EQ(g_cdu_key_play[1][0], 1);
    EXPECT_EQ(g_cdu_key_play[1][1], 0);
    update_fmc();
    ASSERT_EQ(g_run.size(), 2u);
    EXPECT_EQ(g_run[0].id, 1281);
    EXPECT_EQ(g_run[0].play, 1);
    EXPECT_EQ(g_run[1].play, 0);
}
