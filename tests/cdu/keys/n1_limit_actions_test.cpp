/*
 * Presses the line keys of the N1 LIMIT page and checks the assumed temperature, OAT, takeoff
 * rating, climb derate and in-flight limit they set. The fixture starts on the ground at sea level
 * and 15 C, and fly() moves the aircraft into the air, where the same keys take on other meanings.
 * The settings are linked: a takeoff rating brings its own climb derate, a large temperature
 * reduction can raise that derate, and a changed rating or a deleted temperature drops the takeoff
 * speeds with a message. They are globals that last from key to key, so the order of presses
 * within a test matters.
 */
#include "perf_entry_rig.h"
#include "cdu/keys/pages/perf_entry.h"

#include <cstdlib>

#include "sim/aircraft_config.h"

namespace {

class N1LimitKeys : public PerfEntryRig {
protected:
    void SetUp() override {
        PerfEntryRig::SetUp();
        set_token(kTokAltitude, 0.0);
        set_token(kTokOutsideAirTemp, 15.0);
        g_takeoff_oat = 15.0;
        g_takeoff_oat_auto = 1;
        g_options.EngineBump = 1;
        THR_REDUCTION = 1500;
    }
    static void key(const char* text, int32_t k) { enter(kCduGroupN1Limit, 0, text, k); }
    static void fly() {
        // Both air/ground flags, both radio altitudes and the simulator's own token change
        // together, so that no input still says the aircraft is on the ground.
        g_on_ground[0] = g_on_ground[1] = 0;
        g_radio_altitude[0] = g_radio_altitude[1] = 3000.0;
        set_token(kTokOnGround, 0.0);
    }
};

TEST_F(N1LimitKeys, SelOatEntry) {
    // Rows build on each other: "/20" keeps the 40 of the row before, and "45" keeps that 20. In
    // Fahrenheit a bare SEL is converted (104 F is 40 C), but a bare OAT of 15 is stored as 15 C;
    // only the F suffix converts it (59 F is 15 C). A refused row must leave both values alone.
    struct Case {
        uint8_t fahrenheit;
        const char* entry;
        bool accepted;
        double sel, oat;   // deg C after the entry
    } cases[] = {
        {0, "40/15", true, 40, 15}, {0, "/20", true, 40, 20},  {0, "45", true, 45, 20},
        {1, "104", true, 40, 20},   {1, "/15", true, 40, 15},  {1, "/59F", true, 40, 15},
        {0, "85", false, 40, 15},   {0, "/100", false, 40, 15}, {0, "/-50", true, 40, -50},
        {0, "4O", false, 40, -50},  {0, "/", false, 40, -50},   {0, "-51/", false, 40, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_messages();
        g_options.UNIT = g_options.UNIT_OAT = 0;
        // Fahrenheit rows run with UNIT 1 and UNIT_OAT 0, Celsius rows with the two the other way
        // round.
        if (c.fahrenheit) g_options.UNIT = 1;
        else g_options.UNIT_OAT = 1;
        key(c.entry, left(1));
        if (c.accepted) EXPECT_EQ(pad(), "");
        else EXPECT_EQ(message(1), "INVALID ENTRY");
        EXPECT_NEAR(g_assumed_temp, c.sel, 1e-9);
        EXPECT_NEAR(g_takeoff_oat, c.oat, 1e-9);
    }
    EXPECT_EQ(g_takeoff_oat_auto, 0);
    // With TO-B the tables take any assumed temperature; the entry's own limits still hold.
    g_to_n1_select = 3;
    key("-50", left(1));
    EXPECT_DOUBLE_EQ(g_assumed_temp, -50.0);
    // One speed being set is enough for DELETE to remove the speeds and post the message.
    g_v2_set = 1;
    key("DELETE", left(1));
    EXPECT_DOUBLE_EQ(g_assumed_temp, kNoTemperature);
    EXPECT_EQ(g_takeoff_oat_auto, 1);
    EXPECT_EQ(message(0), "TAKEOFF SPEEDS DELETED");
}

TEST_F(N1LimitKeys, AnAssumedTemperatureIsRefusedOnlyPastTheHighest) {
    // The takeoff N1 with no assumed temperature, which is the full rating the low entries are
    // compared with.
    const double full = takeoff_n1_now(0, kNoTemperature);
    for (const char* sel : {"-50", "-40", "15"}) {
        SCOPED_TRACE(sel);
        clear_messages();
        g_assumed_temp = kNoTemperature;
        key(sel, left(1));
        EXPECT_EQ(message(1), "") << "flat rated up to the lowest assumed temperature";
        EXPECT_DOUBLE_EQ(g_assumed_temp, std::atof(sel));
        EXPECT_GE(takeoff_n1_now(0, g_assumed_temp), full) << "no reduction below the lowest";
    }
    double highest = 0.0;
    int32_t code = 0;
    char text[64] = "";
    takeoff_temp_limit(g_engine_rating, 0, 0.0, 15.0, &highest, nullptr, &code, text);
    // Keeps the value tried below at 84 or less, under the 85 that SelOatEntry already sees
    // refused, so the refusal comes from the reduction limit.
    ASSERT_LT(highest, 84.0);
    char past[16];
    // Truncating and adding one gives the first whole degree past the limit: 67.4 and 67.0 would
    // both give 68.
    std::snprintf(past, sizeof past, "%d", static_cast<int>(highest) + 1);
    g_assumed_temp = kNoTemperature;
    key(past, left(1));
    EXPECT_EQ(message(1), "INVALID ENTRY") << "past the largest reduction allowed";
    EXPECT_DOUBLE_EQ(g_assumed_temp, kNoTemperature);
}

TEST_F(N1LimitKeys, TakeoffRatingsDeriveTheClimbDerate) {
    for (const char* sel : {"", "30", "60"}) {
        SCOPED_TRACE(sel);
        g_assumed_temp = kNoTemperature;
        if (*sel) key(sel, left(1));
        // The last pass may have left a derate, so it is cleared to show that 3L sets one itself.
        CLB_N1_Reduces_select_SEL = 0;
        key("", left(3));
        EXPECT_EQ(g_to_n1_select, 1);
        EXPECT_NE(CLB_N1_Reduces_select_SEL, 0) << "TO-1 never leaves CLB";
        key("", left(5));
        EXPECT_EQ(g_to_n1_select, 3);
        EXPECT_EQ(CLB_N1_Reduces_select_SEL, 0);
        key("", left(4));
        EXPECT_EQ(CLB_N1_Reduces_select_SEL, 2);
        key("", left(2));
        EXPECT_EQ(g_to_n1_select, 0);
    }
    g_v1_set = 1;
    key("", left(3));
    EXPECT_EQ(message(0), "TAKEOFF SPEEDS DELETED");
    // The climb keys pick a derate directly.
    for (int32_t n : {2, 3, 4}) {
        key("", right(n));
        // 2R, 3R and 4R map to derates 0, 1 and 2.
        EXPECT_EQ(CLB_N1_Reduces_select_SEL, n - 2);
    }
    // Without the bump line 5L does nothing.
    g_options.EngineBump = 0;
    // The rating is still the 1 left by the 3L press above, so a 5L that acted would turn it into
    // 3.
    key("", left(5));
    EXPECT_EQ(g_to_n1_select, 1);
}

TEST_F(N1LimitKeys, AReductionBelowTheClimbN1RaisesTheDerateAndNeverLowersIt) {
    // At 9000 ft and 15 C the takeoff N1 at 41 C lies below the climb N1.
    set_token(kTokAltitude, 9000.0);
    // These are conditions on the engine tables, not on the keys. If the N1 values no longer lie
    // this way the test stops here, as the derates expected below would mean nothing.
    ASSERT_LT(takeoff_n1_now(0, 41.0), climb_n1_now());
    ASSERT_GE(takeoff_n1_now(0, 15.0), climb_n1_now() - 3.0);
    key("41", left(1));
    ASSERT_DOUBLE_EQ(g_assumed_temp, 41.0);
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 1);
    key("15", left(1));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 1) << "a smaller reduction keeps the derate";
    // 41 C calls for derate 1 only, so a higher one already selected must stay.
    CLB_N1_Reduces_select_SEL = 2;
    key("41", left(1));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 2);
}

TEST_F(N1LimitKeys, InFlightSelections) {
    fly();
    for (int32_t n = 1; n <= 5; ++n) {
        key("", left(n));
        // 1L to 5L select limits 0 to 4.
        EXPECT_EQ(g_n1_limit_manual, n - 1);
    }
    CLB_N1_Reduces_select_SEL = 0;
    // 6L and 6R each select their own derate even when the other is active, and pressing the
    // active one again returns to 0: here 0, 1, 2, 1, 0.
    key("", left(6));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 1);
    key("", right(6));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 2) << "CLB-2 while CLB-1 is selected";
    key("", left(6));
    key("", left(6));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 0) << "<CLB-1 twice returns to CLB";
    key("", right(6));
    key("DELETE", right(6));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 0);
    EXPECT_EQ(pad(), "");
    key("", right(2));
    EXPECT_EQ(CLB_N1_Reduces_select_SEL, 0) << "no climb keys in flight";
}

TEST_F(N1LimitKeys, PromptsToThePerfPages) {
    key("", left(6));
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 5);
    // key() selects the N1 LIMIT page again, so it does not matter that 6L has just left it.
    key("", right(6));
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 7);
}

}  // namespace
