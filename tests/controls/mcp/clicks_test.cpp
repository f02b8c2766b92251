// Which clicks the panels ask for, seen through the sound interface's observer.
#include <string>
#include <utility>
#include <vector>

#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "support/mcp_fixture.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "systems/efis_clocks.h"

namespace {

// The observer is a plain function pointer with no access to the fixture, so the clicks go into a
// file-level list.
std::vector<std::pair<std::string, int>> g_clicks;

void record(int32_t slot, uint8_t play) { g_clicks.emplace_back(sound_slot_word(slot), play); }

class Clicks : public McpTest {
protected:
    // The list is emptied after the base set-up and before the observer is attached, so sounds
    // from an earlier test cannot count here.
    void SetUp() override {
        McpTest::SetUp();
        g_clicks.clear();
        g_sound_play_observer = record;
    }
    // The observer is global and outlives the fixture; left attached, it would go on recording the
    // clicks of later tests.
    void TearDown() override { g_sound_play_observer = nullptr; }
};

using Click = std::pair<std::string, int>;

}  // namespace

// All three calls pass play 0, yet HDG SEL is recorded with 1 and N1 with 0.
TEST_F(Clicks, ModeButtonsClickWhateverThePlayFlagButN1FollowsIt) {
    ctl_mcp_hdg_sel_press(0, 0);
    ctl_mcp_hdg_sel_press(0, 0);   // held: no second click
    ctl_mcp_n1_press(0, 0);
    EXPECT_EQ(g_clicks, (std::vector<Click>{{"ButtonSmall", 1}, {"ButtonSmall", 0}}));
}

TEST_F(Clicks, ReleaseClickFollowsTheRecordedPlayFlag) {
    ctl_ap_disconnect_press(0, 1, 0);
    ctl_ap_disconnect_press(0, 1, 1);
    ctl_mcp_cmd_a_press(0, 0);
    ctl_mcp_cmd_a_press(0, 1);
    // The press clicks are dropped here, so the list holds what the updates play: one release
    // sound with the 1 given at the disconnect press, and none for CMD A, pressed with 0.
    g_clicks.clear();
    updates(3);
    EXPECT_EQ(g_clicks, (std::vector<Click>{{"AutopilotDisconnect_ButtonOut", 1}}));
}

TEST_F(Clicks, KnobsClickOnEveryStepAndSelectorsOnlyWhenTheyMove) {
    ctl_course_1_inc(1);
    ctl_course_2_dec(1);
    g_mcp_powered = 0;
    ctl_mcp_altitude_inc(1, 1);   // unpowered: the click still plays
    // Position 4 is the selector's upper stop, so the step below moves nothing and adds no click.
    Bank_Limit_Selector_Status = 4;
    ctl_bank_limit_inc(1);
    g_efis_panel_ok[0] = 1;
    ctl_efis_nd_mode_dec(1, 0);   // at APP: nothing
    ctl_efis_nd_mode_inc(1, 0);
    EXPECT_EQ(g_clicks, (std::vector<Click>{{"MCPCourseKnobLeft", 1},
                                            {"MCPCourseKnobRight", 1},
                                            {"MCPAltitudeKnob", 1},
                                            {"EFIS_MapMode", 1}}));
}

TEST_F(Clicks, DisengageBarAndFlightDirectorsClickRegardlessOfPlay) {
    ctl_mcp_disengage_bar_toggle();
    ctl_mcp_disengage_bar_toggle();
    ctl_mcp_fd_l_toggle();
    EXPECT_EQ(g_clicks, (std::vector<Click>{{"MCPAutopilotDisengageBarDown", 1},
                                            {"MCPAutopilotDisengageBarUp", 1},
                                            {"FDSwitch", 1}}));
}
