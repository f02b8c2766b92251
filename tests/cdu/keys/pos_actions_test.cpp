/*
 * Presses the line select keys of the position initialisation, reference and shift pages on the
 * first CDU and checks the scratchpad, the messages and the globals behind the pages. SetUp()
 * places the aircraft near Seattle with both IRS units navigating, and each test then changes only
 * the states it needs. Simulator values such as clock and heading are written straight into their
 * token records before the key is pressed. Several tests press keys in a sequence where a later
 * result depends on an earlier entry.
 */
#include <cmath>

#include "cdu/keys/nav_options.h"
#include "controls/systems_panels/irs_panel.h"
#include "entry_rig.h"
#include "fmc/route/route_rnp.h"
#include "sim/sim_position.h"

namespace {

constexpr int32_t kPosInit = 2, kPosRef = 3, kPosShift = 4;

void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class PosActions : public EntryRig {
protected:
    void SetUp() override {
        EntryRig::SetUp();
        show(0, kCduGroupInitRef, kPosInit);
        // The position that entered IRS positions are compared with in the align fault test.
        g_sim_position = {47.44, -122.30};
        // These are globals, so a fault, message count or timer left by one test would otherwise
        // carry over into the next. A timer of -1 is not running.
        for (int i = 0; i < 2; ++i) {
            g_irs_state[i] = IrsState::kNavigating;
            g_irs_position[i] = kUnsetPosition;
            g_irs_align_fault_shown[i] = 0;
            g_irs_fault_state[i] = IrsFaultState::kNone;
            g_irs_msg_count[i] = 0;
            g_irs_heading_entry_timer[i] = -1;
        }
        g_irs_att_heading = -1.0;
        g_manual_utc_offset = 0;
    }
};

TEST_F(PosActions, RefAirportEntries) {
    struct Case {
        const char* entry;
        const char* message;
    } refused[] = {{"XYZ", "INVALID ENTRY"}, {"KSEAX", "INVALID ENTRY"}, {"XYZW", "NOT IN DATA BASE"}, {"K.S", "INVALID ENTRY"}};
    for (const Case& c : refused) {
        clear_messages();
        enter(0, c.entry, k2L);
        EXPECT_EQ(message(), c.message) << c.entry;
        EXPECT_EQ(pad(), c.entry) << "the entry stays";
        EXPECT_STREQ(g_ref_airport, "");
    }
    // A gate is planted first so that its removal by the new airport can be seen.
    std::strcpy(g_gate, "A1");
    g_gate_pos = {47.45, -122.31};
    enter(0, "KSEA", k2L);
    EXPECT_STREQ(g_ref_airport, "KSEA");
    EXPECT_NEAR(g_ref_airport_pos.lat, 47.447943, 1e-9);
    // 0.447943 of a degree is 26.88 minutes, shown as 26.9.
    EXPECT_STREQ(g_ref_airport_pos_text, "N47 26.9 W122 18.6");
    EXPECT_STREQ(g_gate, "") << "a new reference airport clears the gate";
    EXPECT_EQ(g_gate_pos.lat, kUnsetCoord);
    EXPECT_EQ(pad(), "");
    enter(0, "", k2L);
    EXPECT_EQ(pad(), "KSEA");
    enter(0, "DELETE", k2L);
    EXPECT_STREQ(g_ref_airport, "");
    EXPECT_EQ(g_ref_airport_pos.lat, kUnsetCoord);
}

TEST_F(PosActions, GateEntriesLookTheSupplementFilesUp) {
    enter(0, "A1", k3L);
    EXPECT_EQ(message(), "INVALID ENTRY") << "no reference airport";
    enter(0, "KSEA", k2L);
    struct Case {
        const char* entry;
        const char* message;
    } refused[] = {{"B2", "INVALID ENTRY"}, {"C3", "NOT IN DATA BASE"}, {"F6", "INVALID ENTRY"},
                   {"GATE7", "INVALID ENTRY"}};
    for (const Case& c : refused) {
        clear_messages();
        enter(0, c.entry, k3L);
        EXPECT_EQ(message(), c.message) << c.entry;
        EXPECT_STREQ(g_gate, "") << c.entry;
    }
    enter(0, "A1", k3L);
    EXPECT_STREQ(g_gate, "A1");
    EXPECT_NEAR(g_gate_pos.lat, 47.45, 1e-9);
    EXPECT_NEAR(g_gate_pos.lon, -122.31, 1e-9);
    EXPECT_STREQ(g_gate_pos_text, "N47 27.0 W122 18.6");
    enter(0, "", k3R);
    EXPECT_EQ(pad(), "N4727.0W12218.6") << "a copy is the 15-character entry form";
    // A copy needs an empty scratchpad, so the earlier one is removed. Otherwise the empty result
    // below could not be told from a refused copy.
    g_scratchpad[0][0] = '\0';
    g_on_ground[0] = 0;
    enter(0, "", k3R);
    EXPECT_EQ(pad(), "") << "no gate copy in the air";
}

TEST_F(PosActions, SetHeadingOnlyWhileAnIrsWaitsForIt) {
    enter(0, "090", k4L);
    EXPECT_EQ(g_irs_att_heading, -1.0) << "no SET HDG label";
    g_irs_state[1] = IrsState::kAttitude;
    set_token(kTokPlaneHeading, 10.0);
    // One value past 360, one digit short, the letter O for a zero, and one digit too many:
    // exactly three digits up to 360 are taken.
    for (const char* bad : {"361", "90", "9O0", "0900"}) {
        clear_messages();
        enter(0, bad, k4L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
    }
    EXPECT_EQ(g_irs_att_heading, -1.0);
    enter(0, "360", k4L);
    // 360 is stored as 0, and the offset is the entry less the plane's heading, 0 - 10 = -10.
    EXPECT_EQ(g_irs_att_heading, 0.0);
    EXPECT_EQ(g_irs_att_heading_offset, -10.0);
    EXPECT_EQ(g_irs_heading_entry_timer[1], 36);
    // Only the unit in attitude mode gets the timer; the navigating one is left alone.
    EXPECT_EQ(g_irs_heading_entry_timer[0], -1);
}

TEST_F(PosActions, SetIrsPositionMovesTheAligningStates) {
    g_irs_state[0] = IrsState::kAligning;
    g_irs_state[1] = IrsState::kRealigning;
    // The faults in turn: latitude above 90 degrees, 60 minutes, longitude above 180 degrees, and
    // a missing longitude.
    for (const char* bad : {"N9959.9W19959.9", "N4760.0W12218.0", "N47W181", "N4726"}) {
        clear_messages();
        enter(0, bad, k4R);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
        EXPECT_EQ(g_irs_state[0], IrsState::kAligning) << bad;
    }
    enter(0, "N4726.4W12218.0", k4R);
    // Each unit moves to the with-position form of its own state, so a realignment stays a
    // realignment. 47 degrees 26.4 minutes is 47.44.
    EXPECT_EQ(g_irs_state[0], IrsState::kAligningWithPosition);
    EXPECT_EQ(g_irs_state[1], IrsState::kRealigningWithPosition);
    EXPECT_NEAR(g_irs_position[0].lat, 47.44, 1e-9);
    EXPECT_EQ(pad(), "");
}

TEST_F(PosActions, AnAlignFaultIsReportedOnceAndTwoInARowFault) {
    g_irs_state[0] = g_irs_state[1] = IrsState::kAlignedWaitingPosition;
    // 45.44 degrees is two degrees south of the simulator's 47.44, too far to be accepted. The
    // unit goes on waiting for a position.
    enter(0, "N4526.4W12218.0", k4R);
    EXPECT_EQ(g_irs_state[0], IrsState::kAlignedWaitingPosition);
    EXPECT_EQ(g_irs_msg_count[0], 1);
    EXPECT_STREQ(g_irs_messages[0][0].text, "ALIGN FAULT");
    EXPECT_EQ(g_irs_fault_state[0], IrsFaultState::kNone) << "the first entry has no bad one before it";
    enter(0, "N4526.4W12218.0", k4R);
    EXPECT_EQ(g_irs_msg_count[0], 1) << "once per IRS";
    // The second bad entry in a row sets the fault, while the message is not repeated.
    EXPECT_EQ(g_irs_fault_state[0], IrsFaultState::kPositionFault);
    EXPECT_EQ(g_irs_fault_state[1], IrsFaultState::kPositionFault);
    // 47.433 north, 122.307 west is close enough, and a good entry still starts navigation after
    // the fault.
    enter(0, "N4726.0W12218.4", k4R);
    EXPECT_EQ(g_irs_state[0], IrsState::kNavigating) << "within a degree";
    EXPECT_EQ(g_irs_state[1], IrsState::kNavigating);
}

TEST_F(PosActions, UtcEntries) {
    set_token(kTokZuluHour, 10);
    set_token(kTokZuluMinute, 0);
    set_token(kTokZuluSecond, 0);
    // Minutes stop at 59 and hours at 23; a decimal point needs exactly one digit after it.
    for (const char* bad : {"2360", "2400", "123", "1230.", "1230.55"}) {
        clear_messages();
        enter(0, bad, k5L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
    }
    EXPECT_EQ(g_manual_utc_offset, 0);
    enter(0, "2359", k5L);
    // The offset is in seconds: 86340 for 23:59 less 36000 for 10:00 gives 50340.
    EXPECT_EQ(g_manual_utc_offset, 23 * 3600 + 59 * 60 - 36000);
    // The mirror shows the moved clock; a second entry is still taken against the simulator's own 1000Z.
    set_token(kTokZuluHour, 23);
    set_token(kTokZuluMinute, 59);
    enter(0, "1230.5", k5L);
    // The .5 is half a minute, so the result is 45030 - 36000 = 9030. Measured against the shown
    // 23:59 it would be -41310, so the offset in force has to be taken out of the clock first.
    EXPECT_EQ(g_manual_utc_offset, 12 * 3600 + 30 * 60 + 30 - 36000);
    set_token(kTokZuluHour, 12);
    set_token(kTokZuluMinute, 30);
    set_token(kTokZuluSecond, 30);
    enter(0, "0930", k5L);
    EXPECT_EQ(g_manual_utc_offset, 9 * 3600 + 30 * 60 - 36000) << "an offset behind the simulator's clock";
    enter(0, "DELETE", k5L);
    EXPECT_EQ(g_manual_utc_offset, 0);
}

TEST_F(PosActions, RoutePromptOffersTheReferenceAirportForAnEmptyOrigin) {
    std::strcpy(g_ref_airport, "KSEA");
    enter(0, "", k6R);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupRte], 0);
    EXPECT_EQ(pad(), "KSEA");
    std::strcpy(g_origin_idents[0], "KPDX");
    // The first press has left for the route page, so the position page must be shown again before
    // 6R means the route prompt.
    show(0, kCduGroupInitRef, kPosInit);
    enter(0, "X", k6R);
    EXPECT_EQ(pad(), "X") << "the route has its origin";
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte);
}

TEST_F(PosActions, PosRefCopiesEachSource) {
    show(0, kCduGroupInitRef, kPosRef);
    g_position = {47.5, -122.25};
    g_irs_position[0] = {47.25, -122.5};
    g_gps_position[1] = {-33.5, 151.25};
    g_radio_position = {47.0, -122.0};
    struct Case {
        int32_t key;
        const char* copy;
    } cases[] = {{k1L, "N4730.0W12215.0"}, {k2L, "N4715.0W12230.0"}, {k3L, ""}, {k5L, "S3330.0E15115.0"}, {k6L, ""}};
    // With the second IRS off, 3L has no position to copy and the scratchpad stays empty.
    g_irs_state[1] = IrsState::kOff;
    for (const Case& c : cases) {
        enter(0, "", c.key);
        EXPECT_EQ(pad(), c.copy) << c.key;
        // Cleared after each row, or the next copy would be blocked by this one.
        g_scratchpad[0][0] = '\0';
    }
    enter(0, "ABC", k1L);
    EXPECT_EQ(pad(), "ABC") << "a copy needs an empty scratchpad";
    g_on_ground[1] = 0;
    enter(0, "", k6L);
    EXPECT_EQ(pad(), "N4700.0W12200.0") << "the radio position only in the air";
}

TEST_F(PosActions, RnpEntries) {
    show(0, kCduGroupInitRef, kPosShift);
    // Zero, 100 and above, a missing leading digit, a third decimal and letters are refused, and
    // none of them may turn on the manual value.
    for (const char* bad : {"0", "0.00", "100", ".3", "1.234", "A"}) {
        clear_messages();
        enter(0, bad, k4L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
        EXPECT_EQ(g_rnp_manual, 0) << bad;
    }
    enter(0, "0.30", k4L);
    EXPECT_EQ(g_rnp, 0.3);
    EXPECT_EQ(g_rnp_manual, 1);
    enter(0, "12.5", k4L);
    EXPECT_EQ(g_rnp, 12.5);
    enter(0, "DELETE", k4L);
    EXPECT_EQ(g_rnp_manual, 0);
    enter(0, "", k5R);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 12) << "NAV STATUS";
}

}  // namespace
