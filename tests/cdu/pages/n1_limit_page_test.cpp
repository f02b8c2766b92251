/*
 * Checks the N1 LIMIT page in its two layouts, the takeoff one on the ground and the one in
 * flight. SetUp puts the aircraft on the ground with fixed limits and no assumed temperature; a
 * test changes the selections, calls fly() if it wants the other layout, and draws before it reads
 * any cell. The marks are found by row: a selection n stands on row 4 + 2n.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "perf/n1_limits.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"

namespace {

class N1LimitPage : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        g_engine_rating = 1;
        g_options.EngineBump = 1;
        g_options.OATstyle = 0;
        g_options.UNIT = 0;
        g_options.UNIT_OAT = 1;
        THR_REDUCTION = 1500;
        g_radio_altitude[0] = g_radio_altitude[1] = 0.0;
        g_assumed_temp = kNoTemperature;
        g_takeoff_oat = 15.0;
        g_takeoff_oat_auto = 1;
        g_to_n1_select = 0;
        CLB_N1_Reduces_select_SEL = 0;
        g_n1_limit_manual = 0;
        g_n1_limit[0] = 96.4;
        g_n1_limit[1] = 96.5;
    }
    static void draw() { compose(0, kCduGroupN1Limit, 0); }
    // Both sides leave the ground at exactly THR_REDUCTION, 1500 ft, so the in-flight layout has
    // to start at that height and not above it.
    static void fly() {
        g_on_ground[0] = g_on_ground[1] = 0;
        g_radio_altitude[0] = g_radio_altitude[1] = 1500.0;
    }
};

TEST_F(N1LimitPage, PreflightWithTheOatFollowingTheSimulator) {
    draw();
    EXPECT_TRUE(cdu_golden::matches(0, "n1_limit_preflight"));
    EXPECT_EQ(cells(0, 2, 0, 10), "----/ +15 C");
    // An OAT that follows the simulator is drawn small; one entered by hand is drawn large.
    EXPECT_EQ(sizes(0, 2, 4, 10), "sLsssLs");
    EXPECT_EQ(colours(0, 2, 9, 9), "6");
    EXPECT_EQ(cells(0, 1, 18, 23), " TO N1");
    EXPECT_EQ(cells(0, 2, 14, 23), "96.4/ 96.5");
}

TEST_F(N1LimitPage, TakeoffTitles) {
    struct Case {
        // An assumed temperature adds RED to the title except for TO-B, and without one TO-1
        // stands alone.
        int32_t selection;
        double sel;
        const char* title;   // ending column 23
    } cases[] = {{0, 40, "RED TO N1"}, {1, kNoTemperature, "TO-1 N1"}, {1, 40, "RED TO-1 N1"}, {2, 40, "RED TO-2 N1"},
                 {3, 40, "TO-B N1"}};
    for (const Case& c : cases) {
        g_to_n1_select = c.selection;
        g_assumed_temp = c.sel;
        draw();
        std::string title = c.title;
        // One column more than the title is compared, so a stray RED in front of it would fail.
        EXPECT_EQ(cells(0, 1, 24 - static_cast<int32_t>(title.size()) - 1, 23), " " + title);
        EXPECT_EQ(cells(0, 4 + 2 * c.selection, 6, 10), "<ACT>") << c.title;
    }
}

TEST_F(N1LimitPage, TemperaturesInTheDisplayUnit) {
    g_options.UNIT = 1;
    g_options.UNIT_OAT = 0;
    // 40 C is 104 F, and the OAT of 15 C is 59 F.
    g_assumed_temp = 40.0;
    g_takeoff_oat_auto = 0;
    draw();
    EXPECT_EQ(cells(0, 2, 0, 10), " 104/ +59 F");
    EXPECT_EQ(sizes(0, 2, 0, 8), "LLLLLLLLL");
    g_takeoff_oat = -1000.0;
    draw();
    EXPECT_EQ(colours(0, 2, 5, 8), "5555");
}

TEST_F(N1LimitPage, WithoutTheBumpTheActMarkStillShows) {
    g_options.EngineBump = 0;
    // Selection 3 falls on row 10, which is otherwise blank without the bump.
    g_to_n1_select = 3;
    CLB_N1_Reduces_select_SEL = 2;
    draw();
    EXPECT_EQ(row(0, 9), std::string(24, ' '));
    EXPECT_EQ(row(0, 10), "      <ACT>             ");
    EXPECT_EQ(cells(0, 8, 12, 16), "<SEL>");
}

TEST_F(N1LimitPage, InFlightAtTheReductionHeight) {
    fly();
    g_n1_ga[0] = g_n1_ga[1] = 99.1;
    g_n1_con[0] = 97.0;
    // A zero limit on one side only shows that the two halves are drawn independently.
    g_n1_con[1] = 0.0;
    g_n1_climb[0] = g_n1_climb[1] = 94.2;
    g_n1_level = 88.8;
    g_n1_limit_manual = 3;
    CLB_N1_Reduces_select_SEL = 1;
    draw();
    EXPECT_TRUE(cdu_golden::matches(0, "n1_limit_in_flight"));
    EXPECT_EQ(cells(0, 6, 14, 23), "97.0/     ") << "a limit of 0 leaves its half empty";
    EXPECT_EQ(cells(0, 8, 6, 10), "<ACT>");
    EXPECT_EQ(cells(0, 12, 7, 11), "<SEL>");
    // One side still on the ground, or one radio altitude below the height: the preflight layout.
    g_on_ground[1] = 1;
    draw();
    EXPECT_EQ(cells(0, 1, 0, 7), " SEL/OAT");
    // The side is put back in the air first, so that the 1499 ft alone brings back the preflight
    // layout.
    g_on_ground[1] = 0;
    g_radio_altitude[1] = 1499.0;
    draw();
    EXPECT_EQ(cells(0, 1, 0, 7), " SEL/OAT");
}

TEST_F(N1LimitPage, OtherSubpagesDrawNothing) {
    compose(0, kCduGroupN1Limit, 1);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
}

}  // namespace
