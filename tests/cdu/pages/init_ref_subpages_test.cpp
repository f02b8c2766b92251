/*
 * Renders the INIT/REF sub-pages through the PageTest fixture and checks chosen cells, sizes and
 * colours, with a whole-screen golden for many of the pages. A test sets the globals and tokens
 * its page reads, composes, then changes a few inputs and composes again. The row(), cells(),
 * sizes() and colours() checks therefore follow the compose they belong to, and an input stays in
 * force until it is overwritten. Column ranges include both ends. In the colour strings 5 marks an
 * entry box and 6 a degree sign, and both of these are blank in the text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/runway_condition.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/route/route_rnp.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/select_desired.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace init_ref_subpages_test {

namespace {

// For numeric tokens only; the station idents are strings and are written through value.s instead.
void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

// Starts each test with both IRSs navigating, both GPS receivers valid and all of them at one
// position, so a test only has to spoil the source it is about.
class InitRefSubpages : public PageTest {
protected:
    void SetUp() override {
        // Runs first, so that the values below win over whatever the base fixture sets.
        PageTest::SetUp();
        for (int s = 0; s < 2; ++s) {
            g_irs_state[s] = IrsState::kNavigating;
            g_irs_position[s] = {47.45, -122.3};
            g_gps_position[s] = {47.45, -122.3};
            g_gps_invalid[s] = 0;
            g_irs_heading_entry_timer[s] = 0;
            g_fmc_failed[s] = 0;
        }
        // 47.45 and -122.3 degrees print as N47 27.0 W122 18.0, since 0.45 * 60 = 27.0 and 0.3 *
        // 60 = 18.0.
        g_position = {47.45, -122.3};
        g_position_last = {47.45, -122.3};
        g_radio_position = kUnsetPosition;
        // A negative heading means none has been entered; the attitude-mode field then shows
        // dashes.
        g_irs_att_heading = -1.0;
        g_ref_airport[0] = g_gate[0] = '\0';
        g_manual_utc_offset = 0;
    }
};

TEST_F(InitRefSubpages, PosInitOnTheGroundWithClock) {
    std::strcpy(g_ref_airport, "KSEA");
    std::strcpy(g_ref_airport_pos_text, "N47 26.9 W122 18.5");
    set_token(kTokZuluHour, 14);
    set_token(kTokZuluMinute, 7);
    // The clock prints tenths of a minute rather than seconds: 44 s is 0.73 min, so 14:07:44 reads
    // "1407.7Z".
    set_token(kTokZuluSecond, 44);
    set_token(kTokZuluYear, 2026);
    set_token(kTokZuluDayOfYear, 60);   // 1 March
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_TRUE(cdu_golden::matches(0, "pos_init_ground"));
    EXPECT_EQ(row(0, 4), "KSEA  N47 26.9 W122 18.5");
    // Columns 9 and 19 are the degree signs. They read as spaces in the row text, so only the
    // colour plane can show that they were drawn.
    EXPECT_EQ(colours(0, 4, 9, 9) + colours(0, 4, 19, 19), "66");
    // The gate was emptied in SetUp, and an empty gate shows dashes on the ground.
    EXPECT_EQ(row(0, 6).substr(0, 4), "----");
    EXPECT_EQ(row(0, 10), "1407.7Z         MAR01/26");
    // In the air the airport and gate rows stay blank; a leap year's day 60 is 29 February.
    g_on_ground[0] = 0;
    set_token(kTokZuluYear, 2028);
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
    EXPECT_EQ(row(0, 6), std::string(24, ' '));
    EXPECT_EQ(cells(0, 10, 16, 23), "FEB29/28");
    // A day outside the year leaves the month blank while day and year show.
    set_token(kTokZuluDayOfYear, 0);
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_EQ(cells(0, 10, 16, 23), "   00/28");
}

TEST_F(InitRefSubpages, PosInitIrsEntries) {
    // States of the two IRSs and the whole of row 8, the position entry line, expected for them.
    struct Case {
        IrsState left, right;
        const char* row8;
    };
    using enum IrsState;
    // The first row is split into pieces that follow the fields of a position. Boxes are blank
    // characters, so only the decimal points at columns 12 and 22 print.
    const Case cases[] = {
        {kAligningWithPosition, kAligning,
         "      "
         "   "
         " "
         "  "
         "."
         " "
         " "
         "    "
         " "
         "  "
         "."
         " "},   // boxes win over a held position
        {kNavigating, kRealigningWithPosition, "      N47 27.0 W122 18.0"},   // the right IRS's entered position
        {kNavigating, kNavigating, "                        "},
    };
    for (const Case& c : cases) {
        g_irs_state[0] = c.left;
        g_irs_state[1] = c.right;
        // Written again for each case, so that all of them start from the same held position.
        g_irs_position[1] = {47.45, -122.3};
        compose(0, kCduGroupInitRef, kPagePosInit);
        EXPECT_EQ(row(0, 8), c.row8) << int(c.left) << int(c.right);
        // The prompt goes away only in the case where both IRSs navigate; one that is still
        // aligning is enough to keep it.
        EXPECT_EQ(cells(0, 7, 13, 23),
                  c.left == kNavigating && c.right == kNavigating ? std::string(11, ' ') : "SET IRS POS");
    }
    g_irs_state[0] = IrsState::kAligningWithPosition;
    g_irs_state[1] = IrsState::kAligning;
    compose(0, kCduGroupInitRef, kPagePosInit);
    // Read from column 6: three boxes, the degree sign, two boxes, the point, one box, a gap, then
    // the same for the longitude with four boxes in front. The points and the gap keep colour 0.
    EXPECT_EQ(colours(0, 8, 6, 23), "555655050555565505");
    // Attitude mode: "---" and a degree sign, a running entry with a heading shows the heading.
    g_irs_state[0] = g_irs_state[1] = IrsState::kAttitude;
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_EQ(cells(0, 8, 0, 3), "--- ");
    EXPECT_EQ(colours(0, 8, 3, 3), "6");
    // Only the right unit's timer runs, and no heading has been entered yet, so the dashes must
    // stay.
    g_irs_heading_entry_timer[1] = 10;
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_EQ(cells(0, 8, 0, 2), "---");
    // The heading is padded to three digits, 93 giving "093".
    g_irs_att_heading = 93.0;
    compose(0, kCduGroupInitRef, kPagePosInit);
    EXPECT_EQ(cells(0, 8, 0, 2), "093");
}

TEST_F(InitRefSubpages, PosRefShowsOnlyValidPositions) {
    g_on_ground[0] = g_on_ground[1] = 0;
    g_tok_ground_speed.value.n = 251.2;
    // Coordinates of -200 lie outside any real position and mark this one as invalid, which blanks
    // row 10.
    g_gps_position[1] = {-200.0, -200.0};
    // The largest valid latitude and longitude, to show that the limits themselves are still
    // accepted.
    g_radio_position = {90.0, 180.0};
    g_irs_state[1] = IrsState::kRealigningWithPosition;
    compose(0, kCduGroupInitRef, kPagePosRef);
    EXPECT_TRUE(cdu_golden::matches(0, "pos_ref_air"));
    EXPECT_EQ(row(0, 2), "N47 27.0 W122 18.0 251KT");
    EXPECT_EQ(cells(0, 2, 19, 23), "251KT");
    EXPECT_EQ(cells(0, 6, 19, 23), "     ");   // aligning: no ground speed
    EXPECT_EQ(row(0, 10), std::string(24, ' '));
    EXPECT_EQ(row(0, 12), "N90 00.0 E180 00.0      ");
    // The radio position is still set here; being on the ground is what blanks its row.
    g_on_ground[0] = g_on_ground[1] = 1;
    compose(0, kCduGroupInitRef, kPagePosRef);
    EXPECT_EQ(row(0, 12), std::string(24, ' '));
}

TEST_F(InitRefSubpages, PosShiftDistancesAndSensorLabels) {
    g_on_ground[0] = g_on_ground[1] = 0;
    // Bearing 12 is padded to "012". The distance field is three cells wide: 12.3 prints as the
    // whole number " 12", while 2.5 keeps its tenth.
    g_anp_bearing = 12.0;
    g_anp = 12.3;
    g_sensor_bearing[kSensorIrs1] = 270.0;
    g_sensor_distance[kSensorIrs1] = 2.5;
    // The right IRS gets a bearing and distance although it must not be shown, so the blank cells
    // are due to its attitude mode and not to missing data.
    g_sensor_bearing[kSensorIrs2] = 90.0;
    g_sensor_distance[kSensorIrs2] = 0.4;
    // With the left receiver invalid the GPS label must name the right one. The IRS label likewise
    // falls to the left unit, because the right one is in attitude mode.
    g_gps_invalid[0] = 1;
    g_irs_state[1] = IrsState::kAttitude;
    g_rnp = 2.0;
    g_rnp_manual = 0;
    compose(0, kCduGroupInitRef, kPagePosShift);
    EXPECT_TRUE(cdu_golden::matches(0, "pos_shift_air"));
    EXPECT_EQ(cells(0, 2, 0, 10), "<012 / 12NM");
    EXPECT_EQ(cells(0, 2, 6, 8), " 12");
    EXPECT_EQ(cells(0, 6, 6, 8), "2.5");
    EXPECT_EQ(cells(0, 3, 9, 14), "GPS(R)");
    EXPECT_EQ(cells(0, 5, 9, 14), "IRS(L)");
    EXPECT_EQ(cells(0, 6, 12, 23), std::string(12, ' '));   // right IRS not navigating
    EXPECT_EQ(sizes(0, 8, 1, 5), "sssss");
    // On the ground the page drops the combined labels and names both GPS sensors, even though the
    // left receiver is still marked invalid.
    g_on_ground[0] = g_on_ground[1] = 1;
    compose(0, kCduGroupInitRef, kPagePosShift);
    EXPECT_EQ(row(0, 2), std::string(24, ' '));
    EXPECT_EQ(row(0, 3), " GPS-L             GPS-R");
}

TEST_F(InitRefSubpages, PerfInitValues) {
    // UNIT 1 selects pounds. Weights are held in kilograms: 70000 kg is about 154323 lb, shown in
    // thousands as 154.3.
    g_options.UNIT = 1;
    g_gross_weight = 70000.0;
    g_cruise_cg = 25.0;
    // Chosen to tell truncation from rounding: the plain fuel field gives 12.3 and the plan fuel
    // layout further down gives 12.4.
    g_fmc_fuel = 12399.0;
    g_fuel_auto = 0;
    g_zfw = 57600.0;
    g_fuel_reserves = 2500.0;
    // A cost index of -1 means not entered and shows as three boxes in row 10.
    g_cost_index = -1;
    g_cruise_alt = 35000;
    // A negative speed means no cruise wind, so both halves of the field show dashes, with the
    // degree sign at column 19 between them.
    g_perf_cruise_wind_speed = -1;
    // A deviation is a temperature difference, so it converts without the 32-degree offset: 10 C
    // is 18 F.
    g_isa_dev = 10.0;
    // An actual temperature takes the offset as well: -50 * 1.8 + 32 = -58.
    g_tc_oat = -50.0;
    g_transition_altitude = 18000;
    g_perf_init_complete = 0;
    g_options.PlanFuel = 0;
    compose(0, kCduGroupInitRef, kPagePerfInit);
    EXPECT_TRUE(cdu_golden::matches(0, "perf_init_pounds"));
    EXPECT_EQ(cells(0, 2, 0, 4), "154.3");
    EXPECT_EQ(colours(0, 10, 0, 2), "555");
    EXPECT_EQ(cells(0, 6, 15, 23), "18 F 10 C");
    EXPECT_EQ(cells(0, 6, 15, 16), "18");
    EXPECT_EQ(cells(0, 8, 14, 16), "-58");
    EXPECT_EQ(cells(0, 4, 16, 23), "--- /---");
    EXPECT_EQ(colours(0, 4, 19, 19), "6");
    g_options.UNIT = 0;
    g_cost_index = 1000;
    compose(0, kCduGroupInitRef, kPagePerfInit);
    EXPECT_EQ(cells(0, 2, 0, 4), " 70.0");
    EXPECT_EQ(cells(0, 4, 0, 7), " 12.3MAN");
    EXPECT_EQ(cells(0, 10, 0, 2), "000");
    // With PlanFuel on, the field holds the planned and the actual fuel side by side. A negative
    // plan value means none was entered and gives "---.-".
    g_options.PlanFuel = 1;
    g_perf_plan_fuel = -1.0;
    compose(0, kCduGroupInitRef, kPagePerfInit);
    EXPECT_EQ(cells(0, 4, 0, 12), "---.-/12.4MAN");
    // A pending modification shows the modified copy under "MOD".
    g_mod_pending = 1;
    g_perf_init_complete = 2;
    // Differs from g_gross_weight, so "65.0" proves that the value comes from the modified copy.
    g_mod_gross_weight = 65000.0;
    compose(0, kCduGroupInitRef, kPagePerfInit);
    EXPECT_EQ(cells(0, 0, 2, 4), "MOD");
    EXPECT_EQ(colours(0, 0, 2, 4), "444");
    EXPECT_EQ(cells(0, 2, 1, 4), "65.0");
    EXPECT_EQ(cells(0, 12, 0, 5), "<ERASE");
}

TEST_F(InitRefSubpages, PerfLimitsSizesFollowTheDefaultMarks) {
    // A reference to the global the page reads, not a copy; the loop below fills it in place.
    PerfLimitSpeeds& s = g_perf_limits_speeds;
    for (int p = 0; p < 3; ++p) {
        s.min_cas[p] = 210.0;
        s.min_mach[p] = 0.6;
        s.max_cas[p] = 340.0;
        s.max_mach[p] = 0.82;
        // A mark of 1 means the value is still the default and is drawn small.
        s.min_cas_mark[p] = s.min_mach_mark[p] = s.max_cas_mark[p] = s.max_mach_mark[p] = 1;
    }
    // Only the first minimum Mach counts as entered, so in row 4 the 210 stays small while "/.600"
    // turns large; the slash takes the size of the Mach. Row 6 belongs to the next entry and stays
    // small throughout.
    s.min_mach_mark[0] = 0;
    g_rta_tolerance = 6;
    g_rta_tolerance_mark = 1;
    compose(0, kCduGroupInitRef, kPagePerfLimits);
    EXPECT_TRUE(cdu_golden::matches(0, "perf_limits"));
    EXPECT_EQ(cells(0, 4, 0, 7), "210/.600");
    EXPECT_EQ(sizes(0, 4, 0, 7), "sssLLLLL");
    EXPECT_EQ(sizes(0, 6, 0, 7), "ssssssss");
}

TEST_F(InitRefSubpages, TakeoffRefPreflightCheck) {
    TO_FLAP = 5;
    g_takeoff_cg = 22.0;
    g_takeoff_trim = 5.25;
    g_takeoff_oat = 15.0;
    g_v1 = 141.0;
    g_vr = 143.0;
    g_v2 = 149.0;
    // V1 is marked as entered and the other two are not; the size checks below rely on this to
    // tell large from small.
    g_v1_set = 1;
    g_vr_set = g_v2_set = 0;
    g_n1_limit[0] = g_n1_limit[1] = 95.2;
    g_to_n1_select = 0;
    g_assumed_temp = -100.0;
    g_gross_weight = 70000.0;
    g_zfw = 60000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 30;
    g_cruise_alt = 35000;
    // The route part of the check is met by an active route with an origin, a departure runway and
    // at least one leg.
    g_active_route = 1;
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dep_runway[0], "16L");
    append_leg(kRte1, "DIRECT", "SEA", LegType::kFix);
    compose(0, kCduGroupInitRef, kPageTakeoff1);
    EXPECT_TRUE(cdu_golden::matches(0, "takeoff_ref_complete"));
    EXPECT_EQ(cells(0, 7, 5, 20), "PRE-FLT COMPLETE");
    EXPECT_EQ(sizes(0, 2, 21, 23), "LLL");   // entered V1
    EXPECT_EQ(sizes(0, 4, 21, 23), "sss");   // computed VR
    // Each case breaks one input of a complete preflight. The lambdas capture nothing, which is
    // what lets them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*spoil)();
    } cases[] = {
        {"POS INIT", [] { g_irs_state[1] = IrsState::kOff; }},
        {"PERF INIT", [] { g_cost_index = -1; }},
        {"ROUTE", [] { g_active_route = 0; }},
        {"DEPARTURE", [] { g_dep_runway[0][0] = '\0'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores all four inputs that a case can spoil, so exactly one is wrong when the page is
        // composed. A new case needs its input restored here too.
        g_irs_state[1] = IrsState::kNavigating;
        g_cost_index = 30;
        g_active_route = 1;
        std::strcpy(g_dep_runway[0], "16L");
        c.spoil();
        compose(0, kCduGroupInitRef, kPageTakeoff1);
        EXPECT_EQ(cells(0, 7, 5, 18), "PRE-FLT STATUS");
        // Checks only that some item is listed in rows 8 and 10, not which one.
        EXPECT_NE(row(0, 8) + row(0, 10), std::string(48, ' '));
    }
    // Flaps unset: the entered V1 still shows, the computed speeds give dashes.
    TO_FLAP = -1;
    compose(0, kCduGroupInitRef, kPageTakeoff1);
    EXPECT_EQ(cells(0, 2, 21, 23), "141");
    EXPECT_EQ(cells(0, 4, 21, 23), "---");
    EXPECT_EQ(colours(0, 2, 0, 1), "55");
}

TEST_F(InitRefSubpages, TakeoffRefPageTwo) {
    g_rw_wind_dir = -1;
    g_rw_cond = 1;
    g_accel_ht = 1000;
    THR_REDUCTION = 1500;
    ACCEL_HT_EO = 1000.0;
    CLB_N1_Reduces_select_SEL = 1;
    g_assumed_temp = -100.0;
    g_takeoff_oat = 15.0;
    // UNIT_OAT 0 shows the outside temperature in Fahrenheit whatever UNIT says: 15 C gives +59 F.
    g_takeoff_oat_auto = 0;
    g_options.UNIT = 1;
    g_options.UNIT_OAT = 0;
    g_options.QuietClimb = 0;
    g_active_route = 1;
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dep_runway[0], "16L");
    // The departure runway is deliberately the second entry: the page has to find 16L by its
    // designator and show 164, where taking the first runway would show 163.
    std::strcpy(g_origin_runways[0][0].designator, "16R");
    g_origin_runways[0][0].heading = 163;
    std::strcpy(g_origin_runways[0][1].designator, "16L");
    g_origin_runways[0][1].heading = 164;
    // A slope of exactly zero counts as not entered and gives dashes; otherwise the sign becomes D
    // for down or U for up.
    struct Slope {
        double value;
        const char* text;
    } slopes[] = {{0.0, "--.-%/"}, {-1.5, "D1.5%/"}, {0.8, "U0.8%/"}};
    for (const Slope& s : slopes) {
        g_rw_slope = s.value;
        compose(0, kCduGroupInitRef, kPageTakeoff2);
        EXPECT_EQ(cells(0, 4, 0, 5), s.text);
    }
    // The golden is taken after the loop, so it holds the last slope, U0.8%.
    EXPECT_TRUE(cdu_golden::matches(0, "takeoff_ref_2"));
    EXPECT_EQ(cells(0, 4, 6, 8), "164");
    EXPECT_EQ(cells(0, 4, 18, 23), " +59 F");
    EXPECT_EQ(cells(0, 4, 19, 21), "+59");
    EXPECT_EQ(cells(0, 4, 23, 23), "F");
    EXPECT_EQ(cells(0, 2, 15, 17), "WET");
    // The selected condition is large and in colour 1, green, while the others on the line are
    // small.
    EXPECT_EQ(sizes(0, 2, 15, 17) + colours(0, 2, 15, 17), "LLL111");
    EXPECT_EQ(sizes(0, 2, 11, 13), "sss");
    EXPECT_EQ(cells(0, 10, 10, 14), "CLB-1");
    // Quiet climb armed: the cutback N1 and restore height, and the armed word large and green.
    g_options.QuietClimb = 1;
    g_cutback_armed = 1;
    // One cutback N1 serves both engines, so the same 88.4 appears on each side of the slash.
    g_cutback_n1 = 88.4;
    RESTORE_ALT = 3000;
    compose(0, kCduGroupInitRef, kPageTakeoff2);
    EXPECT_EQ(cells(0, 6, 14, 23), "88.4/ 88.4");
    EXPECT_EQ(cells(0, 10, 17, 23), "3000AGL");
    EXPECT_EQ(row(0, 11), "-----------------CUTBACK");
    EXPECT_EQ(cells(0, 12, 18, 23), "ON/OFF");
    // While armed, ON and the slash are large and OFF is small; disarmed, the green moves to OFF
    // at columns 21 to 23.
    EXPECT_EQ(sizes(0, 12, 18, 23) + colours(0, 12, 18, 19), "LLLsss11");
    g_cutback_armed = 0;
    compose(0, kCduGroupInitRef, kPageTakeoff2);
    EXPECT_EQ(cells(0, 6, 14, 23), std::string(10, ' '));
    EXPECT_EQ(colours(0, 12, 21, 23), "111");
}

TEST_F(InitRefSubpages, ApproachRefRunwayAndAid) {
    g_active_route = 1;
    std::strcpy(g_dest_idents[0], "KPDX");
    std::strcpy(g_dest_runways[0][0].designator, "10R");
    g_dest_runways[0][0].length_ft = 11000;
    ProcedureLeg approach{};
    std::strcpy(approach.transition, "10R");
    // The table keeps a pointer to this local variable, so the entry has to be cleared before the
    // test returns.
    g_selected_procedures[8][0] = &approach;
    std::strcpy(g_approach_freq_text, "111.30");
    std::strcpy(g_approach_ident, "IPDX");
    g_options.WithIAN = 1;
    g_approach_gs[0] = 1;
    g_gross_weight = g_approach_gross_weight = 62000.0;
    g_approach_gw_follow = 1;
    g_landing_flap = 30;
    // Put back to 0 at the end of the test, so that the mark does not carry over.
    g_approach_flap_marks[1] = 1;
    g_approach_vref = 141;
    g_wind_corr = 5;
    g_approach_ref_page[0] = 1;
    // Approach names and whether they count as localizer approaches. I16L, B10 and LOC do; R16L
    // does not, and neither does I1, which has only one digit.
    struct Case {
        const char* name;
        bool localizer;
    } cases[] = {{"I16L", true}, {"LOC", true}, {"R16L", false}, {"B10", true}, {"I1", false}};
    for (const Case& c : cases) {
        std::strcpy(approach.name, c.name);
        // A course of 0 is shown as 360, as the check on row 8 confirms.
        g_approach_course = 0;
        compose(0, kCduGroupInitRef, kPageApproachRef);
        EXPECT_EQ(cells(0, 9, 1, 3) == "G/S", c.localizer) << c.name;
        EXPECT_EQ(cells(0, 7, 0, 3) == " ILS", c.localizer) << c.name;
    }
    std::strcpy(approach.name, "I10R");
    compose(0, kCduGroupInitRef, kPageApproachRef);
    // Safe to clear before the golden comparison, because the screen has already been composed.
    g_selected_procedures[8][0] = nullptr;
    EXPECT_TRUE(cdu_golden::matches(0, "approach_ref_ils"));
    EXPECT_EQ(row(0, 8).substr(0, 15), "111.30IPDX/360 ");
    EXPECT_EQ(colours(0, 8, 14, 14), "6");
    // 11000 ft * 0.3048 is 3352.8 m, which rounds to 3353.
    EXPECT_EQ(cells(0, 6, 0, 11), "11000FT3353M");
    EXPECT_EQ(cells(0, 10, 0, 4), "<ON/O");
    // The glideslope flag set above makes ON the green word.
    EXPECT_EQ(colours(0, 10, 1, 2), "11");
    // Page 2: the landing runway condition.
    g_runway_condition = 5;
    g_approach_ref_page[0] = 2;
    compose(0, kCduGroupInitRef, kPageApproachRef);
    EXPECT_EQ(row(0, 12), "<INDEX    <ACT>    POOR>");
    EXPECT_EQ(row(0, 0), "      APPROACH REF  2/2 ") << "the title and page number whole";
    EXPECT_EQ(row(0, 1), "                RWY COND");
    g_approach_flap_marks[1] = 0;
}

TEST_F(InitRefSubpages, LateralOffset) {
    // Offsets in miles, negative to the left and positive to the right. The pending one counts
    // only while route 1 has a modification and is the active route: the last case has the
    // modification but route 2 active, so it shows dashes.
    struct Case {
        double in_force, pending;
        uint8_t mod;
        int32_t active;
        const char* text;
        const char* mark;
        char colour;
    } cases[] = {
        {-2.5, 0.0, 0, 1, "L2.5", "ACT", '0'}, {0.0, 0.0, 0, 1, "---", "   ", '0'},
        {0.0, 3.0, 1, 1, "R3.0", "MOD", '4'},  {0.0, 3.0, 1, 2, "---", "   ", '0'},
    };
    FlightPlanLeg* first = append_leg(kRte1, "DIRECT", "SEA", LegType::kFix);
    first->lat = 47.0;
    first->lon = -122.0;
    // The modified route is a separate leg list and needs a first waypoint of its own for the
    // pending cases.
    FlightPlanLeg* mod_first = append_leg(kRte1Mod, "DIRECT", "SEA", LegType::kFix);
    mod_first->lat = 47.0;
    mod_first->lon = -122.0;
    for (const Case& c : cases) {
        g_route_offset[0] = c.in_force;
        g_route_offset[1] = c.pending;
        g_rte1_mod_pending = c.mod;
        g_active_route = c.active;
        compose(0, kCduGroupInitRef, kPageOffset);
        // The field is four cells wide, so the three dashes are padded with one blank.
        EXPECT_EQ(cells(0, 4, 0, 3), std::string(c.text) + std::string(4 - std::strlen(c.text), ' '));
        EXPECT_EQ(cells(0, 0, 1, 3), c.mark);
        EXPECT_EQ(colours(0, 4, 0, 0)[0], c.colour);
        EXPECT_EQ(cells(0, 12, 0, 5) == "<ERASE", c.mod && c.active == 1);
    }
    // A hold as first leg suppresses the mark even with an offset in force.
    first->type = LegType::kHold;
    g_route_offset[0] = 2.0;
    g_rte1_mod_pending = 0;
    g_active_route = 1;
    compose(0, kCduGroupInitRef, kPageOffset);
    EXPECT_EQ(cells(0, 0, 1, 3), "   ");
    EXPECT_EQ(cells(0, 4, 0, 3), "R2.0");
    // The waypoints: a start name shows with a first leg, boxes without one; an empty end shows dashes.
    std::strcpy(g_offset_start[0], "SEA");
    compose(0, kCduGroupInitRef, kPageOffset);
    EXPECT_EQ(row(0, 5), " START WAYPOINT         ");
    EXPECT_EQ(cells(0, 6, 0, 3), "SEA ");
    EXPECT_EQ(cells(0, 8, 0, 6), "------ ");
    // Frees the list that first points into, so first must not be used after this line. The start
    // name is still SEA, yet without a leg the page shows five boxes.
    leg_list_free(kRte1);
    compose(0, kCduGroupInitRef, kPageOffset);
    EXPECT_EQ(colours(0, 6, 0, 5), "555550");
}

TEST_F(InitRefSubpages, NavSummaryAndSelDesiredPaging) {
    g_nav_summary_half[0] = 0;
    // The title counts two lists as one run of pages: 2 + 3 = 5 in all, and page 1 of the second
    // list comes after the 2 pages of the first, hence 3/5.
    g_navdb_summary_pages[2] = 2;
    g_navdb_summary_pages[1] = 3;
    g_navdb_summary_page[0][1] = 1;
    g_navdb_summary_line_count[0] = 1;
    std::strcpy(g_navdb_summary_lines[0][0].text, "WPT01");
    g_navdb_summary_lines[0][0].lat = 47.5;
    g_navdb_summary_lines[0][0].lon = -122.25;
    compose(0, kCduGroupInitRef, kPageNavSummary);
    EXPECT_EQ(row(0, 0), "  SUPP NAV SUMMARY  3/5 ");
    EXPECT_EQ(cells(0, 1, 0, 4), "WPT01");
    EXPECT_EQ(sizes(0, 1, 6, 23), std::string(18, 's'));

    // A page takes six candidates of two rows each. Page 2 therefore starts at index 6, "STATION
    // 7", and holds only two, which leaves rows 5 to 12 blank.
    g_select_count[0] = 8;
    for (int i = 0; i < 8; ++i) {
        SelectCandidate& c = g_select_candidates[0][i];
        std::snprintf(c.ident, sizeof c.ident, "ABC");
        // Navaids and fixes alternate, so page 2 has one of each: index 7 is odd and shows as WPT,
        // with latitude 47 + 7 = 54.
        c.kind = i % 2 ? kSelectFix : kSelectNavaid;
        std::snprintf(c.name, sizeof c.name, "STATION %d", i + 1);
        std::strcpy(c.navaid_class, "VORD");
        std::strcpy(c.frequency, "116.80");
        c.position = {47.0 + i, -122.0};
    }
    g_select_page[0] = 2;
    g_select_page_count[0] = 2;
    compose(0, kCduGroupInitRef, kPageSelDesired);
    EXPECT_EQ(row(0, 0), "  SEL DESIRED ABC   2/2 ");
    EXPECT_EQ(cells(0, 1, 8, 16), "STATION 7");
    EXPECT_EQ(cells(0, 3, 1, 3), "WPT");
    EXPECT_EQ(cells(0, 4, 7, 9), "N54");
    for (int r = 5; r <= 12; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    // A page number below 1 lists nothing rather than candidates before the list.
    g_select_page[0] = 0;
    compose(0, kCduGroupInitRef, kPageSelDesired);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
}

TEST_F(InitRefSubpages, NavDataPromptsByKind) {
    g_nav_data_view[0] = {};
    // An empty entry: -200 marks a missing latitude or longitude and -1000 a missing variation,
    // both being outside the real ranges.
    g_pending_entry[0] = {"", 0, -200.0, -200.0, -1000, ""};
    compose(0, kCduGroupInitRef, kPageRefNavData);
    EXPECT_EQ(row(0, 2), "-----               ----");
    EXPECT_EQ(row(0, 4).substr(0, 4), "----");
    EXPECT_EQ(row(0, 12), "<INDEX      NAV OPTIONS>");
    // SUPP NAV DATA without a route offers the deletion instead.
    compose(0, kCduGroupInitRef, kPageSuppNavData);
    EXPECT_EQ(row(0, 12), "<INDEX        SUPP DATA>");
    EXPECT_EQ(cells(0, 11, 14, 23), "DELETE ALL");
    // A waypoint: its ident, position and variation, no airport, navaid or bottom prompt.
    NavDataView& v = g_nav_data_view[0];
    // Kind 3 makes the page lay itself out for a waypoint.
    v.shown_kind = 3;
    std::strcpy(v.wpt_ident, "ELMAA");
    v.latitude = 47.5;
    v.longitude = -122.25;
    // Negative variation is east, and the field shows whole degrees: -15.2 gives "E 15".
    v.magvar = -15.2;
    compose(0, kCduGroupInitRef, kPageRefNavData);
    EXPECT_TRUE(cdu_golden::matches(0, "ref_nav_data_waypoint"));
    EXPECT_EQ(row(0, 2), "ELMAA                   ");
    EXPECT_EQ(cells(0, 10, 0, 3), "E 15");
    EXPECT_EQ(row(0, 12), "<INDEX                  ");
    // An entry being built without its latitude: boxes there, the longitude as text.
    std::strcpy(g_pending_entry[0].ident, "NEW");
    // The view still holds latitude 47.5 from above, so boxes in its place show that the entry
    // being built takes precedence over the looked-up waypoint.
    g_pending_entry[0].longitude = -122.25;
    compose(0, kCduGroupInitRef, kPageRefNavData);
    EXPECT_EQ(colours(0, 6, 0, 7), "55565505");
    EXPECT_EQ(cells(0, 6, 15, 23), "W122 15.0");
}

TEST_F(InitRefSubpages, NavStatusReceivers) {
    // The frequency digits sit one per hex digit with the leading 1 of the hundreds left out:
    // 0x0930 reads as 109.30 and 0x1680 as 116.80.
    set_token(kTokNav1Frequency, 0x0930);
    set_token(kTokNav2Frequency, 0x1680);
    token_record(kTokNav1Ident)->value.s = "ISEA";
    // Longer than the four-cell ident field, so it must be cut to SEAT before the mode letter.
    token_record(kTokNav2Ident)->value.s = "SEATTLE";
    set_token(kTokNav1Code, 1);
    set_token(kTokNav2Code, 0);
    // An invalid ILS blanks the left ident in row 2, because 109.30 is an ILS frequency.
    g_loc_invalid[0] = 1;
    g_vor_inop[0] = 0;
    g_vor_inop[1] = 0;
    g_dme_inop[0] = 0;
    g_nav_tuning_flag[0] = 0;
    g_nav_tuning_flag[1] = 1;
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    g_options.AutoRadioTuning = 1;
    g_gps_update = 1;
    // With only the right receiver valid the line reads GPS (R); both IRSs navigate, so theirs
    // shows the count, IRS (2).
    g_gps_invalid[0] = 1;
    compose(0, kCduGroupInitRef, kPageNavStatus);
    EXPECT_TRUE(cdu_golden::matches(0, "nav_status"));
    EXPECT_EQ(cells(0, 1, 3, 7), "ILS-L");
    EXPECT_EQ(row(0, 2), "    A109.30  SEATP116.80");
    EXPECT_EQ(colours(0, 2, 5, 10), "111111");
    EXPECT_EQ(cells(0, 4, 0, 10), "ISEA 109.30");   // the DME still names the station
    EXPECT_EQ(cells(0, 10, 3, 9), "GPS (R)");
    EXPECT_EQ(cells(0, 10, 14, 20), "IRS (2)");
    // A VOR frequency: the VOR flag decides, the ILS flag does not.
    set_token(kTokNav1Frequency, 0x1680);
    g_loc_invalid[0] = 0;
    g_vor_inop[0] = 1;
    // A null ident must leave its four cells blank.
    token_record(kTokNav2Ident)->value.s = nullptr;
    compose(0, kCduGroupInitRef, kPageNavStatus);
    EXPECT_EQ(cells(0, 2, 0, 3), "    ");
    EXPECT_EQ(cells(0, 2, 13, 16), "    ");
    // Both ident tokens now end the test as null, so no station name carries over.
    token_record(kTokNav1Ident)->value.s = nullptr;
}

TEST_F(InitRefSubpages, NavOptions) {
    // An empty first character clears an ident, and each of the four empty places shows dashes.
    for (auto& t : g_nav_inhibit_idents) t[0] = '\0';
    g_dme_update_flag = 1;
    g_vor_update_flag = 0;
    g_gps_update = 1;
    compose(0, kCduGroupInitRef, kPageNavOptions);
    EXPECT_TRUE(cdu_golden::matches(0, "nav_options"));
    EXPECT_EQ(row(0, 2), "----                ----");
    EXPECT_EQ(row(0, 4), "----                ----");
    // The chosen word is large and green and the other small and white, with the slash at column 3
    // large either way. A flag of 1 highlights the second word and 0 the first.
    EXPECT_EQ(sizes(0, 6, 1, 5) + colours(0, 6, 1, 5), "ssLLL00011");
    EXPECT_EQ(sizes(0, 8, 1, 5) + colours(0, 8, 1, 5), "LLLss11000");
}

}  // namespace

}  // namespace init_ref_subpages_test
