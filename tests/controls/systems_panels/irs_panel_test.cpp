/*
 * Drives the handlers of the inertial reference panel and checks the global state they leave
 * behind. The fixture gives unit 0 power and fixes the simulated position, and tests that depend
 * on alignment set g_irs_state before touching a control. Position and heading entries grow one
 * character at a time in g_isdu_entry until ENT offers the text to the units. Timed behaviour
 * moves only when a test runs updates or changes a counter itself, so the number of updates is
 * part of what is checked.
 */
#include "controls/systems_panels/irs_panel.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "fmc/core/cdu_messages.h"
#include "controls/bus/panel_commands.h"
#include "controls/fmc_source_switch.h"
#include "support/panel_fixture.h"
#include "sim/sim_position.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/air_ground.h"

namespace {

using IrsKey = void (*)(uint8_t, int32_t);
// The index is the digit on the key, so the order must stay 0 to 9; type() depends on it.
constexpr IrsKey kKeys[10] = {ctl_irs_key_0, ctl_irs_key_1, ctl_irs_key_2, ctl_irs_key_3, ctl_irs_key_4,
                              ctl_irs_key_5, ctl_irs_key_6, ctl_irs_key_7, ctl_irs_key_8, ctl_irs_key_9};

class IrsPanel : public PanelTest {
protected:
    // The base class sets up first, so that the two values below are laid over its state and not
    // the other way round.
    void SetUp() override {
        PanelTest::SetUp();
        g_irs_power[0] = 3;
        g_sim_position = LatLon{47.4, -122.3};
    }
    // Subtracting '0' gives the index into kKeys, so the string may hold digits only; a letter
    // would index past the ten handlers. Value 0 is the press and value 1 the release, and the
    // pair enters one character.
    static void type(const char* keys) {
        for (const char* p = keys; *p; ++p) {
            kKeys[*p - '0'](1, 0);
            kKeys[*p - '0'](1, 1);
        }
    }
    static void ent() {
        ctl_irs_key_ent(1, 0);
        ctl_irs_key_ent(1, 1);
    }
};

}  // namespace

TEST_F(IrsPanel, PositionEntryReadsLatitudeAndLongitude) {
    g_irs_state[0] = IrsState::kAligning;
    g_irs_state[1] = IrsState::kNavigating;   // a navigating IRS takes no position
    // Key 2 enters N, then 47234 reads as 47 degrees 23.4 minutes. With the latitude full, the
    // next 4 enters W, and 122183 reads as 122 degrees 18.3 minutes, stored negative for west.
    type("2472344122183");
    EXPECT_STREQ(g_isdu_entry, "N47234W122183");
    ent();
    EXPECT_NEAR(g_irs_position[0].lat, 47.0 + 23.4 / 60.0, 1e-9);
    EXPECT_NEAR(g_irs_position[0].lon, -(122.0 + 18.3 / 60.0), 1e-9);
    EXPECT_EQ(g_irs_state[0], IrsState::kAligningWithPosition);
    // Unit 1 still holds -200.0, a latitude that cannot exist, which shows that the entry did not
    // reach it.
    EXPECT_EQ(g_irs_position[1].lat, -200.0);
    EXPECT_STREQ(g_isdu_entry, "");
    EXPECT_EQ(g_isdu_lat_typed + g_isdu_lon_typed, 0);
}

// With the display selector at 1 the south key 8 leaves the entry empty. N47234 without a
// longitude is still accepted: the state advances while the longitude stays at its unset -200.0.
TEST_F(IrsPanel, LatitudeAloneAndTheSouthKeyNeedsPpos) {
    g_irs_state[0] = IrsState::kAligning;
    g_irs_state[1] = IrsState::kAligning;
    DSPL_SEL_Switch_Status = 1;
    type("8");
    EXPECT_STREQ(g_isdu_entry, "");
    type("247234");
    ent();
    EXPECT_EQ(g_irs_state[0], IrsState::kAligningWithPosition);
    EXPECT_EQ(g_irs_position[0].lon, -200.0);
    EXPECT_EQ(g_irs_lon_entered[0], 0);
}

// A rejected entry keeps its text, so typing 3 after the refused H12 completes H123 and ENT then
// stores 123.0. Both message counters read 1 at the end, although two entries were refused along
// the way.
TEST_F(IrsPanel, UnreadableEntriesLightClr) {
    g_irs_state[0] = IrsState::kAttitude;
    type("512");   // H12: too short
    EXPECT_STREQ(g_isdu_entry, "H12");
    ent();
    EXPECT_EQ(g_isdu_entry_error, 1);
    EXPECT_STREQ(g_isdu_entry, "H12");
    type("3");
    ent();
    EXPECT_DOUBLE_EQ(g_irs_att_heading, 123.0);
    EXPECT_EQ(g_irs_heading_entry_timer[0], 36);

    g_irs_state[0] = IrsState::kAligning;
    type("2");   // "N" alone
    ent();
    EXPECT_EQ(g_isdu_entry_error, 1);
    EXPECT_EQ(g_cdu_message_counts[0][0], 1);
    EXPECT_EQ(g_cdu_message_counts[1][0], 1);
}

TEST_F(IrsPanel, ClearStepsBackThroughTheEntry) {
    g_irs_state[0] = IrsState::kAligning;
    type("2472344");
    ctl_irs_key_clr(1, 0);
    EXPECT_STREQ(g_isdu_entry, "N47234");
    EXPECT_EQ(g_isdu_lat_typed, 1);
    type("4");
    EXPECT_STREQ(g_isdu_entry, "N47234W");
    // Seven clears match the seven characters of N47234W, and the latitude flag has dropped by the
    // time the text is empty.
    for (int i = 0; i < 7; ++i) {
        ctl_irs_key_clr(1, 0);
        ctl_irs_key_clr(1, 1);
    }
    EXPECT_STREQ(g_isdu_entry, "");
    EXPECT_EQ(g_isdu_lat_typed, 0);
    type("4");   // longitude alone
    // Six spaces stand where a latitude would be, so that the W keeps its column. A single clear
    // removes the W and this padding together.
    EXPECT_STREQ(g_isdu_entry, "      W");
    ctl_irs_key_clr(1, 0);
    EXPECT_STREQ(g_isdu_entry, "");
    EXPECT_EQ(g_isdu_lon_typed, 0);
}

TEST_F(IrsPanel, ModeSelectorTransitions) {
    g_irs_state[0] = IrsState::kNavigating;
    ctl_irs_mode_inc(1, 0);   // NAV to ATT
    // The lambda counts the delay down without running the panel's step. Twenty updates leave part
    // of the 36, so going back to NAV keeps the unit navigating; with the delay at 0 the same move
    // ends in kOff.
    updates([] { if (g_irs_att_select_delay[0] >= 0) --g_irs_att_select_delay[0]; }, 20);
    ctl_irs_mode_dec(1, 0);   // back within 36 updates
    EXPECT_EQ(g_irs_state[0], IrsState::kNavigating);
    ctl_irs_mode_inc(1, 0);
    g_irs_att_select_delay[0] = 0;   // ran out
    ctl_irs_mode_dec(1, 0);
    EXPECT_EQ(g_irs_state[0], IrsState::kOff);

    g_irs_state[1] = IrsState::kOff;
    IRS_Mode_Switch_Status[1] = 0;
    ctl_irs_mode_set(1, 1, 2);   // OFF to NAV through ALIGN
    EXPECT_EQ(IRS_Mode_Switch_Status[1], 2);
    EXPECT_EQ(g_irs_state[1], IrsState::kAligning);
    EXPECT_EQ(g_irs_power_up_delay[1], 36);
    EXPECT_EQ(g_irs_motion_timer[1], 3);
    g_irs_state[1] = IrsState::kNavigating;   // aligned: NAV to ALIGN realigns (4), then OFF shuts down
    ctl_irs_mode_set(1, 1, 0);
    EXPECT_EQ(g_irs_state[1], IrsState::kOff);
    EXPECT_EQ(g_irs_shutdown_timer[1], 540);
}

// Unit 0 is 0.1 degrees of latitude and 0.3 of longitude away from the simulated 47.4, -122.3 and
// navigates at once. Unit 1 at 10.0, 10.0 is far off, so it keeps its state and gets a message.
TEST_F(IrsPanel, FullTimeOptionAlignsAtOnceWithAMatchingPosition) {
    g_options.IRU_Alignment_FullTime = 3;
    g_irs_state[0] = IrsState::kRealigningWithPosition;
    IRS_Mode_Switch_Status[0] = 1;
    g_irs_position[0].lat = 47.5;
    g_irs_position[0].lon = -122.0;
    ctl_irs_mode_inc(1, 0);
    EXPECT_EQ(g_irs_state[0], IrsState::kNavigating);
    EXPECT_EQ(g_irs_align_timer[0], 10);

    g_irs_state[1] = IrsState::kRealigningWithPosition;
    IRS_Mode_Switch_Status[1] = 1;
    g_irs_position[1].lat = 10.0;
    g_irs_position[1].lon = 10.0;
    ctl_irs_mode_inc(1, 1);
    EXPECT_EQ(g_irs_state[1], IrsState::kRealigningWithPosition);
    EXPECT_EQ(g_irs_msg_count[1], 1);
    EXPECT_STREQ(g_irs_messages[1][0].text, "ALIGN FAULT");
}

// Stepping down to TEST starts the return to 1 within 12 updates, while a direct set to 0 is still
// there after 30.
TEST_F(IrsPanel, DisplaySelectorTestSpringsBack) {
    g_irs_state[0] = IrsState::kNavigating;
    g_on_ground[0] = 1;
    ctl_irs_dspl_sel_dec(1);
    ctl_irs_dspl_sel_dec(1);
    EXPECT_EQ(DSPL_SEL_Switch_Status, 0);
    EXPECT_EQ(g_irs_test_count[0], 270);
    updates(irs_panel_step, 12);
    EXPECT_EQ(DSPL_SEL_Switch_Status, 1);
    ctl_irs_dspl_sel_set(1, 0);   // a set to TEST stays
    updates(irs_panel_step, 30);
    EXPECT_EQ(DSPL_SEL_Switch_Status, 0);
}

// Position 1 is NORMAL. Moving from it to 2 or to 0 flags flight director 1, the one switched on;
// coming back flags nothing. The flag is cleared by hand in between, since otherwise the old 1
// would hide what the later moves do.
TEST_F(IrsPanel, TransferLeavingNormalFlagsTheFlightDirectorsThatAreOn) {
    g_fd_switch[1] = 1;
    ctl_irs_transfer_inc(1);
    EXPECT_EQ(IRS_Switch_Status, 2);
    EXPECT_EQ(g_fd_source_changed[0], 0);
    EXPECT_EQ(g_fd_source_changed[1], 1);
    g_fd_source_changed[1] = 0;
    ctl_irs_transfer_dec(1);   // back to NORMAL
    EXPECT_EQ(g_fd_source_changed[1], 0);
    ctl_irs_transfer_set(1, 0);
    EXPECT_EQ(g_fd_source_changed[1], 1);
}

// The FMC source selector shares the panel's command range: steps stop at the ends, a set outside 0..2 is ignored.
TEST_F(IrsPanel, FmcSourceSelectorCommands) {
    // Command 995 steps down, 996 steps up and 997 sets from its value. The last step from 2 to 1
    // shows that the refused 3.0 left the selector usable.
    FMC_Switch_Status = 1;
    irs_panel_command(995, 1, 0, 0);
    EXPECT_EQ(FMC_Switch_Status, 0);
    irs_panel_command(995, 1, 0, 0);
    EXPECT_EQ(FMC_Switch_Status, 0);
    irs_panel_command(997, 1, 2.0, 0);
    EXPECT_EQ(FMC_Switch_Status, 2);
    irs_panel_command(996, 1, 0, 0);
    EXPECT_EQ(FMC_Switch_Status, 2);
    irs_panel_command(997, 1, 3.0, 0);
    EXPECT_EQ(FMC_Switch_Status, 2);
    irs_panel_command(995, 1, 0, 0);
    EXPECT_EQ(FMC_Switch_Status, 1);
}
