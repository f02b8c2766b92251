/*
 * Presses the HOLD page's line-select keys and checks the hold record, the messages and the route
 * modification that results. Entries act on the hold at the head of the active RTE 1: an accepted
 * one starts a MOD copy and edits the hold there, while a refused one leaves the scratchpad and
 * the modification state alone. The keys are passed straight to the page's handler with no FMC
 * step. Tests that check for the absence of a MOD therefore try refused entries first or erase the
 * MOD beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "cdu/keys/pages/hold_actions.h"
#include "legs_keys_fixture.h"

namespace {

class HoldKeys : public LegsKeysTest {
protected:
    // The hold is the first leg, which hold() relies on, and RTE 1 is active, so an edit needs a
    // MOD. In the record, -1 marks values that are not set.
    void SetUp() override {
        LegsKeysTest::SetUp();
        FlightPlanLeg* h = fix(kRte1, "LEWIS", 47.0, LegType::kHold);
        *h->hold = HoldRecord{"", 0.0, 180.0, "R", 1.0, -1.0, 0.0, -1, -1, -1};
        fix(kRte1, "BBB", 47.2);
        g_active_route = 1;
        g_hold_count[0] = 1;
    }
    static void hold_key(int32_t key, const char* text) {
        scratchpad(text);
        // Clearing the counts lets message() answer for this key alone.
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        show(kCduGroupHold, 0);
        hold_line_select(0, key);
    }
    // The hold edited: in the MOD copy once there is one.
    static HoldRecord& hold() { return *g_route_heads[g_rte1_mod_pending ? kRte1Mod : kRte1]->hold; }
    // Drops the MOD copy, so the next entry starts again from the unedited hold.
    static void erase() {
        if (g_rte1_mod_pending) route_execute_mod(1, 0);
    }
};

TEST_F(HoldKeys, QuadrantAndRadial) {
    // The radial decides the quadrant, whatever valid quadrant was typed: S/360 becomes radial 0
    // in N. The inbound course is the reciprocal, so 45 gives 225 and 338 gives 338 + 180 - 360 =
    // 158. Sectors are 45 degrees wide and centred on their direction, so N begins at 337.5,
    // between 337 and 338.
    struct Case {
        const char* text;
        const char* message;   // null: taken
        // What a taken entry holds; a refused one has none.
        double radial = 0, inbound = 0;
        const char* quad = nullptr;
    } cases[] = {
        {"NE/045", nullptr, 45, 225, "NE"}, {"/045", nullptr, 45, 225, "NE"}, {"S/360", nullptr, 0, 180, "N"},
        {"/338", nullptr, 338, 158, "N"},   {"/337", nullptr, 337, 157, "NW"},
        {"045", "INVALID QUAD"},            {"NE/361", "INVALID QUAD"},      {"X/045", "INVALID QUAD"},
        {"DELETE", "INVALID QUAD"},         {"NE/0450", "INVALID ENTRY"},
    };
    for (const Case& c : cases) {
        hold_key(kLsk2L, c.text);
        if (c.message) {
            EXPECT_TRUE(message(c.message)) << c.text;
            EXPECT_EQ(g_rte1_mod_pending, 0) << c.text << ": a refused entry leaves no MOD";
            EXPECT_STREQ(g_scratchpad[0], c.text);
            continue;
        }
        EXPECT_EQ(g_rte1_mod_pending, 1) << c.text;
        EXPECT_EQ(hold().radial, c.radial) << c.text;
        EXPECT_EQ(hold().inbound_crs, c.inbound) << c.text;
        EXPECT_STREQ(hold().quad, c.quad) << c.text;
        EXPECT_STREQ(g_scratchpad[0], "");
        erase();
    }
}

TEST_F(HoldKeys, InboundCourseAndTurn) {
    // An inbound course of 090 puts the hold on radial 90 + 180 = 270, and the quadrant follows as
    // W.
    hold_key(kLsk3L, "090/L");
    EXPECT_EQ(hold().inbound_crs, 90.0);
    EXPECT_STREQ(hold().dir, "L");
    EXPECT_EQ(hold().radial, 270.0);
    EXPECT_STREQ(hold().quad, "W");
    // A course entry marks the hold as changed in the MOD; the EFC time, tested further down, does
    // not.
    EXPECT_EQ(g_route_heads[kRte1Mod]->mod_extra[0], 1);
    hold_key(kLsk3L, "R");
    EXPECT_STREQ(hold().dir, "R");
    EXPECT_EQ(hold().inbound_crs, 90.0) << "a single letter only turns";
    hold_key(kLsk3L, "/L");
    EXPECT_STREQ(hold().dir, "L");
    // Without this the MOD from the accepted entries would still be pending and the checks below
    // would fail.
    erase();
    // The course needs three digits, the turn is a single L or R, and a slash must separate them.
    for (const char* bad : {"361", "090/X", "09", "LR", "090L"}) {
        hold_key(kLsk3L, bad);
        EXPECT_TRUE(message("INVALID ENTRY")) << bad;
        EXPECT_EQ(g_rte1_mod_pending, 0) << bad;
    }
}

TEST_F(HoldKeys, LegTimeOrDistance) {
    // Time and distance exclude each other: entering one sets the other to -1.
    hold_key(kLsk5L, "12");
    EXPECT_EQ(hold().leg_dist, 12.0);
    EXPECT_EQ(hold().leg_time, -1.0);
    hold_key(kLsk4L, "1.5");
    EXPECT_EQ(hold().leg_time, 1.5);
    EXPECT_EQ(hold().leg_dist, -1.0);
    double one_and_a_half = hold().hold_speed_dist;
    hold_key(kLsk4L, "0.5");
    // Dividing the 1.5 minute length by 1.5 gives the length of one minute, which is also what 0.5
    // produces.
    EXPECT_NEAR(hold().hold_speed_dist, one_and_a_half / 1.5, 1e-9) << "below a minute: one minute's length";
    // 150 / 60 is 2.5 NM, the distance flown in one minute at 150 knots, and the length does not
    // go below it.
    EXPECT_GE(hold().hold_speed_dist, 150.0 / 60.0);
    for (const char* bad : {"10", "1.55", ".5"}) {
        hold_key(kLsk4L, bad);
        EXPECT_TRUE(message("INVALID ENTRY")) << bad;
    }
    for (const char* bad : {"123", "12.25", "DELETE"}) {
        hold_key(kLsk5L, bad);
        EXPECT_TRUE(message(std::string(bad) == "DELETE" ? "INVALID DELETE" : "INVALID ENTRY")) << bad;
    }
    EXPECT_EQ(g_rte1_mod_pending, 1) << "the MOD begun by the accepted entries stays";
}

TEST_F(HoldKeys, EfcTime) {
    // Hours end at 23 and minutes at 59. The refused times come first, while there is still no MOD
    // to confuse the check.
    hold_key(kLsk3R, "2400");
    EXPECT_TRUE(message("INVALID ENTRY"));
    EXPECT_EQ(g_rte1_mod_pending, 0);
    hold_key(kLsk3R, "2360");
    EXPECT_TRUE(message("INVALID ENTRY"));
    hold_key(kLsk3R, "2359");
    // Kept as seconds of the day: 2359 is 82800 + 3540 = 86340.
    EXPECT_EQ(hold().efc_time, 23 * 3600 + 59 * 60);
    EXPECT_EQ(g_route_heads[kRte1Mod]->mod_extra[0], 0) << "EFC sets no hold mark";
}

TEST_F(HoldKeys, EraseKeepsThePageWithinTheHolds) {
    route_mod_begin(0, 1);
    // This second hold exists in the MOD copy alone, so erasing takes the count from 2 to 1 and
    // would leave page 2 without a hold.
    FlightPlanLeg* second = fix(kRte1Mod, "SECND", 47.4, LegType::kHold);
    *second->hold = HoldRecord{"", 0.0, 180.0, "R", 1.0, -1.0, 0.0, -1, -1, -1};
    g_hold_page[0] = 2;
    g_hold_count[0] = 2;
    hold_key(kLsk6L, "");   // <ERASE
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_EQ(g_hold_count[0], 1);
    EXPECT_EQ(g_hold_page[0], 1);
    compose(0);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupHold) << "the page still finds its hold";
    hold_key(kLsk6L, "");   // <NEXT HOLD
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
    EXPECT_EQ(g_legs_hold_at_prompt[0], 1);
}

TEST_F(HoldKeys, ExitHoldArmsInTheModCopy) {
    hold_key(kLsk6R, "");
    EXPECT_EQ(g_rte1_mod_pending, 1);
    // Index 1 belongs to the modification and index 0 to the active route.
    EXPECT_EQ(g_hold_exit_armed[1], 1);
    EXPECT_EQ(g_hold_exit_armed[0], 0) << "armed at EXEC";
    show(kCduGroupHold, 0);
    EXPECT_EQ(std::string(g_cdu_text[0][12]).substr(13), "EXIT ARMED>");
    // The same key pressed again disarms the exit before it was ever executed.
    hold_line_select(0, kLsk6R);
    EXPECT_EQ(g_hold_exit_armed[1], 0);
}

}  // namespace
