/*
 * Draws the LEGS, RTE DATA and HOLD pages on CDU 0 from leg lists built by hand and checks the
 * text, sizes and colours that result. A test appends its legs in flying order, sets the page and
 * route state in globals and only then composes, since the cell readers return what the last
 * compose left on the screen. The RTE DATA and HOLD fixtures derive from the LEGS one and share
 * its reset and leg builders. Within a test, state carries over from one compose to the next, so
 * later steps build on earlier ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/efis_panel.h"
#include "displays/map_geometry.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_rnp.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"

namespace legs_pages_test {

namespace {

// Writes straight into the token's record. SetUp below rewrites only the three clock tokens, so a
// test that needs another token sets it itself.
void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class LegsPages : public PageTest {
protected:
    void SetUp() override {
        // The base goes first: it empties the leg lists and puts the aircraft on the ground with
        // no active route, and the page state below is laid over that.
        PageTest::SetUp();
        g_legs_page[0] = g_legs_page[1] = 1;
        g_legs_data_page[0] = 1;
        g_hold_page[0] = 1;
        g_legs_hold_at_prompt[0] = g_hold_at_pending[0] = 0;
        g_direct_to_pending = g_intc_course_default = 0;
        g_nd_mode[0] = NdMode::kMap;
        g_plan_step[0] = 0;
        // With these two, the 12000 and 15000 ft windows of six_legs read as flight levels in
        // climb and descent alike, while 8004 stays in feet.
        g_transition_altitude = 10000;
        g_transition_level = 11000;
        g_flight_phase = FlightPhase::Preflight;
        g_rnp = 2.0;
        g_rnp_manual = 0;
        g_position_source = 0;
        g_position = kUnsetPosition;
        g_approach_vref = -1;
        g_options.ACARS = 0;
        g_crz_wind_status[0] = 0;
        g_hold_exit_armed[0] = g_hold_exit_armed[1] = 0;
        g_dest_marker.fuel = -1.0;
        // With the clock at 00:00:00 an ETA is the leg's predicted time alone, until a test moves
        // the clock.
        for (int t : {kTokZuluHour, kTokZuluMinute, kTokZuluSecond}) set_token(t, 0.0);
    }
    // Every fix gets the same position, so the courses and leg distances on a page come from the
    // values given here and not from geometry.
    static FlightPlanLeg* fix(int32_t list, const char* name, double course, double dist, LegPhase phase = LegPhase::kClimb) {
        FlightPlanLeg* leg = append_leg(list, "DIRECT", name, LegType::kFix);
        leg->lat = 47.0;
        leg->lon = -122.0;
        leg->course = course;
        leg->path_dist = dist;
        leg->flt_phase = phase;
        return leg;
    }
    // A call without a lower limit writes -1000 to alt2, which also clears the limit that a window
    // left on a reused leg.
    static void altitude(FlightPlanLeg* leg, AltitudeConstraint kind, int32_t upper, int32_t lower = -1000) {
        leg->alt_kind = kind;
        leg->alt1 = upper;
        leg->alt2 = lower;
    }
    // A constraint of 0 leaves the speed a prediction: SEA's 250 is drawn small and without a
    // suffix although its kind is at-or-above.
    static void speed(FlightPlanLeg* leg, int32_t kt, SpeedConstraint kind, uint8_t constraint) {
        leg->speed_kt = kt;
        leg->speed_kind = kind;
        leg->speed_constraint = constraint;
    }
    // SEA, BTG (a climb window), UBG, a discontinuity, EUG, OLM (a descent window).
    static void six_legs(int32_t list) {
        FlightPlanLeg* sea = fix(list, "SEA", 160, 3.0);
        sea->pred_alt = 3004;
        speed(sea, 250, SpeedConstraint::kAtOrAbove, 0);
        FlightPlanLeg* btg = fix(list, "BTG", 175, 12.34);
        altitude(btg, AltitudeConstraint::kWindow, 15000, 12000);
        speed(btg, 240, SpeedConstraint::kAt, 1);
        FlightPlanLeg* ubg = fix(list, "UBG", 0, 9.94);
        // 8004 and EUG's 8005 sit on either side of the rounding to tens: they read 8000 and 8010.
        altitude(ubg, AltitudeConstraint::kAt, 8004);
        // The discontinuity takes a place in the list like a leg: it fills the fourth row of page
        // 1, and EUG opens page 2.
        append_leg(list, "", "", LegType::kDiscontinuity);
        FlightPlanLeg* eug = fix(list, "EUG", 190, 40.0, LegPhase::kCruise);
        altitude(eug, AltitudeConstraint::kAtOrBelow, 8005);
        FlightPlanLeg* olm = fix(list, "OLM", 200, 25.0, LegPhase::kDescent);
        olm->waypoint_type = WaypointType::kStar;
        altitude(olm, AltitudeConstraint::kWindow, 15000, 12000);
    }
    static void legs(int32_t page) {
        g_legs_page[0] = page;
        compose(0, kCduGroupLegs, 0);
    }
};

TEST_F(LegsPages, SixLegsOnTwoPages) {
    six_legs(kRte1);
    g_active_route = 1;
    // 0.1 degree of latitude is 6 NM, while SEA's own path distance is 3.0, so a reading of 6.0NM
    // can come only from the aircraft's position.
    g_position = {46.9, -122.0};   // 6 NM south of SEA
    legs(1);
    EXPECT_TRUE(cdu_golden::matches(0, "legs_six_page1"));
    EXPECT_EQ(cells(0, 0, 2, 22), "ACT RTE 1 LEGS    1/2");
    EXPECT_EQ(cells(0, 1, 10, 14), "6.0NM") << "the first leg of the active route from the aircraft";
    EXPECT_EQ(colours(0, 2, 0, 2), "333");
    EXPECT_EQ(cells(0, 2, 14, 23), "250/ 3000 ") << "a predicted speed small without its suffix";
    EXPECT_EQ(sizes(0, 2, 14, 17), "ssss");
    // Whole miles for the longer leg, a tenth for the one under 10 NM: 12.34 reads 12, 9.94 reads
    // 9.9.
    EXPECT_EQ(cells(0, 3, 10, 14), " 12NM");
    // The lower limit leads in climb, the upper one in descent. Two limits need twelve columns,
    // which moves the slash left from its usual column 17.
    EXPECT_EQ(cells(0, 4, 8, 23), "240/FL120AFL150B") << "a climb window, the slash at 11";
    EXPECT_EQ(cells(0, 5, 0, 4), " 360 ") << "a course of 0 reads 360";
    EXPECT_EQ(cells(0, 5, 9, 14), " 9.9NM");
    EXPECT_EQ(cells(0, 6, 14, 22), "---/ 8000");
    EXPECT_EQ(cells(0, 7, 0, 4), " THEN");
    EXPECT_EQ(colours(0, 8, 0, 4), "55555");
    legs(2);
    EXPECT_TRUE(cdu_golden::matches(0, "legs_six_page2"));
    // The discontinuity closed page 1, so its line is drawn above the first leg of page 2.
    EXPECT_EQ(row(0, 1), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(cells(0, 2, 17, 23), "/ 8010B");
    EXPECT_EQ(cells(0, 4, 11, 23), "/FL150BFL120A") << "a descent window: B first";
    // Dashes mark the end of the route in the row after the last leg; the row after them stays
    // blank.
    EXPECT_EQ(cells(0, 6, 0, 4), "-----");
    EXPECT_EQ(row(0, 8), std::string(24, ' '));
}

TEST_F(LegsPages, PageCountsAndTheEndOfTheRoute) {
    // An empty route still makes one page, with the end dashes on its first row.
    compose(0, kCduGroupLegs, 0);
    EXPECT_EQ(cells(0, 0, 19, 22), " 1/1");
    EXPECT_EQ(cells(0, 2, 0, 4), "-----");
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
    EXPECT_EQ(row(0, 9), "-RNP/ACTUAL-------------");
    EXPECT_EQ(cells(0, 10, 0, 5), " 2.00/");
    EXPECT_EQ(row(0, 12), "<RTE 2 LEGS    ACTIVATE>");
    // Four legs fill the four rows of a page and the end dashes need a fifth, hence the second
    // page.
    for (const char* n : {"A1", "A2", "A3", "A4"}) fix(kRte1, n, 10, 5);
    legs(1);
    EXPECT_EQ(cells(0, 0, 19, 22), " 1/2") << "four legs make two pages";
    EXPECT_EQ(cells(0, 8, 0, 1), "A4");
    legs(2);
    EXPECT_EQ(cells(0, 2, 0, 4), "-----");
    EXPECT_EQ(cells(0, 8, 0, 4), "     ");
    // An airway leg without its fix is not shown or counted.
    FlightPlanLeg* pending = append_leg(kRte1, "J5", "", LegType::kAirway);
    (void)pending;
    legs(1);
    EXPECT_EQ(cells(0, 0, 19, 22), " 1/2");
}

// Climb legs change to flight levels at the transition altitude, descent legs at the transition
// level. With 17000 and 18000, an altitude of 17500 lies between the two and reads FL175 in climb
// but 17500 in descent. Feet are rounded to tens with halves away from zero: 10005 gives 10010 and
// -5 gives -10.
TEST_F(LegsPages, AltitudeTexts) {
    struct Case {
        int32_t altitude;
        LegPhase phase;
        const char* text;
    } cases[] = {
        {10004, LegPhase::kClimb, "10000"}, {10005, LegPhase::kClimb, "10010"}, {18000, LegPhase::kClimb, "FL180"},
        {17500, LegPhase::kClimb, "FL175"}, {17500, LegPhase::kDescent, "17500"}, {18000, LegPhase::kDescent, "FL180"},
        {-5, LegPhase::kClimb, "-10"},
    };
    g_transition_altitude = 17000;
    g_transition_level = 18000;
    FlightPlanLeg* leg = fix(kRte1, "ALT", 90, 5);
    for (const Case& c : cases) {
        altitude(leg, AltitudeConstraint::kAt, c.altitude);
        leg->flt_phase = c.phase;
        legs(1);
        // The text is right-aligned in columns 18 to 22, so "-10" is expected after two blanks.
        EXPECT_EQ(cells(0, 2, 18, 22), std::string(5 - std::strlen(c.text), ' ') + c.text) << c.altitude;
    }
}

TEST_F(LegsPages, InactiveRouteShownWhileTheOtherFlies) {
    six_legs(kRte2);
    fix(kRte1, "SEA", 160, 3);
    g_active_route = 1;
    // CDU 0 turns to RTE 2 while RTE 1 stays active, so the title has no ACT and the first leg
    // shows its path distance of 3.0.
    g_rte_shows_rte1[0] = 0;
    legs(1);
    EXPECT_EQ(cells(0, 0, 0, 15), "      RTE 2 LEGS");
    EXPECT_EQ(colours(0, 0, 6, 15), "2222222222");
    EXPECT_EQ(row(0, 12), "<RTE 1 LEGS    ACTIVATE>");
    EXPECT_EQ(colours(0, 2, 0, 2), "000") << "the active leg's magenta belongs to the active route";
    EXPECT_EQ(cells(0, 1, 10, 14), "3.0NM") << "the leg distance, not from the aircraft";
}

// The steps share one route and change a few flags at a time, so their order matters: the airborne
// state set for PPOS, for instance, holds for the steps after it.
TEST_F(LegsPages, BottomLinesByRouteState) {
    fix(kRte1, "SEA", 160, 3);
    fix(kRte1, "BTG", 170, 8);
    g_active_route = 1;
    legs(1);
    EXPECT_EQ(cells(0, 12, 15, 23), "RTE DATA>");
    // HOLD AT: boxes until the fix is given; PPOS only in the air.
    g_legs_hold_at_prompt[0] = 1;
    legs(1);
    EXPECT_EQ(row(0, 11), "--------HOLD AT---------");
    EXPECT_EQ(colours(0, 12, 0, 4), "55555");
    EXPECT_EQ(cells(0, 12, 19, 23), "     ");
    g_on_ground[0] = g_on_ground[1] = 0;
    g_hold_at_pending[0] = 1;
    legs(1);
    EXPECT_EQ(row(0, 12), "<RTE 2 LEGS        PPOS>");
    g_legs_hold_at_prompt[0] = 0;
    // PLAN: the map-centre step marks its row.
    g_nd_mode[0] = NdMode::kPlan;
    // The step counts from 0 and a leg takes two rows, so step 1 marks row 4 (BTG), and step 2
    // would fall on row 6, past the last leg.
    g_plan_step[0] = 1;
    legs(1);
    EXPECT_EQ(row(0, 11), "-----------------MAP CTR");
    EXPECT_EQ(cells(0, 4, 8, 12), "<CTR>");
    EXPECT_EQ(cells(0, 12, 19, 23), "STEP>");
    g_plan_step[0] = 2;   // an end-of-route row takes no centre
    legs(1);
    EXPECT_EQ(cells(0, 6, 8, 12), "     ");
    g_nd_mode[0] = NdMode::kMap;
    // DIRECT TO pending in the MOD copy: INTC CRS and, while the course is the default, RTE COPY and the
    // short RNP label.
    leg_list_copy(kRte1Mod, kRte1);
    // The title now reads MOD and ERASE takes the bottom left prompt, so the MOD list has to be
    // filled before the next draw.
    g_rte1_mod_pending = 1;
    g_direct_to_pending = g_intc_course_default = 1;
    g_direct_to_course = 95.0;
    legs(1);
    EXPECT_TRUE(cdu_golden::matches(0, "legs_direct_to"));
    EXPECT_EQ(cells(0, 0, 2, 4), "MOD");
    EXPECT_EQ(row(0, 11), "----------------INTC CRS");
    EXPECT_EQ(cells(0, 12, 0, 5), "<ERASE");
    EXPECT_EQ(cells(0, 12, 20, 23), "095>");
    EXPECT_EQ(cells(0, 8, 15, 23), "RTE COPY>");
    EXPECT_EQ(row(0, 9), "-RNP/ACTUAL             ");
    // Only the default mark is dropped and the DIRECT TO stays pending. The course then loses its
    // caret, moves one column right and is drawn large.
    g_intc_course_default = 0;
    legs(1);
    EXPECT_EQ(cells(0, 12, 21, 23), "095");
    EXPECT_EQ(sizes(0, 12, 21, 23), "LLL");
    EXPECT_EQ(row(0, 9), "-RNP/ACTUAL-------------");
    g_direct_to_pending = 0;
}

class RteDataPage : public LegsPages {
protected:
    // RTE DATA is subpage 1 of the LEGS group and keeps its own page number, apart from
    // g_legs_page.
    static void data(int32_t page) {
        g_legs_data_page[0] = page;
        compose(0, kCduGroupLegs, 1);
    }
};

// Five legs go on a page, so twelve split into 5, 5 and 2 and page 3 opens with WP11. No end
// dashes follow the last leg here, unlike on the LEGS page.
TEST_F(RteDataPage, TwelveLegsOnThreePages) {
    for (int i = 1; i <= 12; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "WP%02d", i);
        fix(kRte1, name, 90, 10, LegPhase::kCruise);
    }
    data(1);
    EXPECT_EQ(cells(0, 0, 19, 22), " 1/3");
    data(3);
    EXPECT_EQ(cells(0, 2, 0, 3), "WP11");
    EXPECT_EQ(cells(0, 4, 0, 3), "WP12");
    EXPECT_EQ(row(0, 6), std::string(24, ' '));
    EXPECT_EQ(row(0, 12), "<RTE 2 LEGS        LEGS>");
}

TEST_F(RteDataPage, EtasAndWinds) {
    FlightPlanLeg* clb = fix(kRte1, "CLB", 90, 10, LegPhase::kClimb);
    // The same wind as on the cruise leg OWN, so its absence from the row comes from the climb
    // phase.
    clb->weather[0] = {-1000, 270, 45, -1000, 1};
    // 23:00:00 is 82800 s, and 3600 more make 86400, which has to wrap to 0000Z. OWN's 3599 make
    // 86399, cut to 2359Z and not rounded up.
    clb->pred_time = 3600;
    FlightPlanLeg* own = fix(kRte1, "OWN", 90, 10, LegPhase::kCruise);
    own->weather[0] = {-1000, 270, 45, -1000, 1};
    // The first mark colours the direction and the second the speed; DEL below sets only the
    // second.
    own->mod_weather[0][0] = own->mod_weather[0][1] = 1;
    own->pred_time = 3599;
    FlightPlanLeg* carried = fix(kRte1, "CAR", 90, 10, LegPhase::kCruise);
    carried->weather[0] = {-1000, 5, 8, -1000, 0};
    FlightPlanLeg* unset = fix(kRte1, "UNS", 90, 10, LegPhase::kCruise);
    unset->weather[0] = {-1000, -1, -1, -1000, 0};
    FlightPlanLeg* deleted = fix(kRte1, "DEL", 90, 10, LegPhase::kCruise);
    // No wind, as on UNS, but the final 1 makes it a deletion on this leg, which draws "--- / --"
    // instead of "--- /---".
    deleted->weather[0] = {-1000, -1, -1, -1000, 1};
    deleted->mod_weather[0][1] = 1;
    set_token(kTokZuluHour, 23);
    g_active_route = 1;
    g_options.ACARS = 1;
    data(1);
    EXPECT_TRUE(cdu_golden::matches(0, "rte_data_winds"));
    EXPECT_EQ(cells(0, 2, 9, 13), "0000Z") << "exactly 86400 s is midnight";
    EXPECT_EQ(cells(0, 2, 14, 23), "          ") << "a climb leg shows no wind";
    EXPECT_EQ(cells(0, 4, 9, 13), "2359Z");
    EXPECT_EQ(cells(0, 4, 16, 23), "270 / 45");
    EXPECT_EQ(colours(0, 4, 16, 23), "44474044");
    EXPECT_EQ(cells(0, 6, 9, 12), "----");
    EXPECT_EQ(cells(0, 6, 16, 23), "005 /  8");
    EXPECT_EQ(sizes(0, 6, 16, 20) + sizes(0, 6, 23, 23), "ssssss");
    EXPECT_EQ(cells(0, 8, 16, 23), "--- /---");
    EXPECT_EQ(cells(0, 10, 16, 23), "--- / --");
    EXPECT_EQ(colours(0, 10, 16, 23), "00060044") << "only the speed is marked";
    EXPECT_EQ(row(0, 11), "-------------------WINDS");
    EXPECT_EQ(row(0, 12), "<LEGS           REQUEST>");
    // With this status LOAD replaces the LEGS prompt, and REQUEST loses its caret and changes
    // colour.
    g_crz_wind_status[0] = 4;
    data(1);
    EXPECT_EQ(row(0, 12), "<LOAD           REQUEST ");
    EXPECT_EQ(colours(0, 12, 16, 22), "4444444");
}

class HoldPage : public LegsPages {
protected:
    // Writes through h->hold, so append_leg must have attached a record to the kHold leg. The
    // values give a right turn and a 1.0 minute leg; the unset distance shows as --.-NM.
    static FlightPlanLeg* hold(int32_t list, const char* name) {
        FlightPlanLeg* h = append_leg(list, "DIRECT", name, LegType::kHold);
        h->lat = 47.0;
        h->lon = -122.0;
        *h->hold = HoldRecord{"", 0.0, -1.0, "R", 1.0, -1.0, 0.0, -1, -1, -1};
        return h;
    }
    static void show() { compose(0, kCduGroupHold, 0); }
};

// Composing HOLD for a route with no hold changes the page state itself and not just the picture.
// The page number starts at 3 so that the final 1 must come from that switch.
TEST_F(HoldPage, NoHoldGivesLegsPageOne) {
    fix(kRte1, "SEA", 160, 3);
    g_legs_page[0] = 3;
    show();
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupLegs], 0);
    EXPECT_EQ(g_legs_page[0], 1);
}

TEST_F(HoldPage, ActiveHoldValues) {
    // Appended before SEA, because the first leg of the active route is the active one and takes
    // its colour.
    FlightPlanLeg* h = hold(kRte1, "LEWIS");
    fix(kRte1, "SEA", 160, 3);
    HoldRecord& r = *h->hold;
    std::strcpy(r.quad, "NE");
    r.radial = 45;
    r.inbound_crs = 225;
    // 23:59:00 plus 57 s is 59.95 minutes past the hour. To a tenth that is 60.0, so the time must
    // roll over to 0000.0Z and not read 2360.0Z.
    r.pred_time = 57;
    // This is 86340 s, a time of day: the clock is not added to it as it is to pred_time.
    r.efc_time = 23 * 3600 + 59 * 60;
    altitude(h, AltitudeConstraint::kAt, 15000);
    g_active_route = 1;
    g_hold_count[0] = 1;
    set_token(kTokZuluHour, 23);
    set_token(kTokZuluMinute, 59);
    show();
    EXPECT_TRUE(cdu_golden::matches(0, "hold_active"));
    EXPECT_EQ(cells(0, 0, 2, 15), "ACT RTE 1 HOLD");
    EXPECT_EQ(cells(0, 4, 0, 5), "NE/045");
    EXPECT_EQ(colours(0, 4, 0, 6), "3333338") << "magenta with its degree sign";
    EXPECT_EQ(cells(0, 6, 0, 10), "225 /R TURN");
    EXPECT_EQ(cells(0, 4, 17, 23), "0000.0Z") << "23:59:57: the tenths carry into the hour";
    EXPECT_EQ(cells(0, 6, 19, 23), "2359Z");
    EXPECT_EQ(cells(0, 8, 14, 23), "          ") << "no destination fuel, no HOLD AVAIL";
    EXPECT_EQ(cells(0, 8, 0, 6), "1.0 MIN");
    EXPECT_EQ(cells(0, 10, 0, 5), "--.-NM");
    EXPECT_EQ(cells(0, 12, 0, 9), "<NEXT HOLD");
    EXPECT_EQ(cells(0, 12, 14, 23), "EXIT HOLD>");
}

TEST_F(HoldPage, HoldAvailableNeedsFuelAboveTheReserves) {
    hold(kRte1, "LEWIS");
    // Weight and air data stay fixed through the test, so the reserves alone decide whether a time
    // appears.
    g_gross_weight_kg = 60000;
    set_token(kTokAltitude, 10000);
    set_token(kTokOutsideAirTemp, -5);
    set_token(kTokStaticPressure, 697.0 * 16);
    g_dest_marker.fuel = 5000;
    struct Case {
        double reserves;
        bool shown;
    } cases[] = {{-1, false}, {0, false}, {2000, true}, {5000, false}, {6000, false}};
    // The time appears only for known, positive reserves below the 5000 at the destination; equal
    // reserves leave nothing to hold with.
    for (const Case& c : cases) {
        g_fuel_reserves = c.reserves;
        show();
        std::string text = cells(0, 8, 14, 23);
        EXPECT_EQ(text.find('+') != std::string::npos, c.shown) << c.reserves << " [" << text << "]";
    }
    // The loop ended on 6000, which shows no time, so the reserves are set again before the value
    // is read.
    g_fuel_reserves = 2000;
    show();
    std::string avail = cells(0, 8, 14, 23);
    int hours = 0, minutes = 0;
    ASSERT_EQ(std::sscanf(avail.c_str(), " %d+%d", &hours, &minutes), 2) << avail;
    // The limits are wide on purpose: 3000 kg in 30 to 240 minutes allows any fuel flow from 750
    // to 6000 kg per hour.
    EXPECT_GT(hours * 60 + minutes, 30) << "3000 kg above the reserves hold for more than half an hour";
    EXPECT_LT(hours * 60 + minutes, 240);
}

TEST_F(HoldPage, PromptsByHoldCountAndRouteState) {
    for (const char* n : {"H1", "H2", "H3", "H4", "H5"}) hold(kRte2, n);
    g_rte_shows_rte1[0] = 0;
    g_hold_count[0] = 5;
    show();
    EXPECT_EQ(cells(0, 12, 0, 9), "          ") << "five holds: no NEXT HOLD";
    EXPECT_EQ(cells(0, 0, 6, 15), "RTE 2 HOLD");
    // The exit armed in the modified active RTE 2 shows as armed.
    g_active_route = 2;
    leg_list_copy(kRte2Mod, kRte2);
    g_rte2_mod_pending = 1;
    // Index 1 belongs to route 2, as index 0 does to route 1.
    g_hold_exit_armed[1] = 1;
    show();
    EXPECT_EQ(cells(0, 0, 2, 15), "MOD RTE 2 HOLD");
    EXPECT_EQ(cells(0, 12, 0, 5), "<ERASE");
    EXPECT_EQ(cells(0, 12, 13, 23), "EXIT ARMED>");
    EXPECT_EQ(colours(0, 12, 13, 23), "44444444444");
    g_rte2_mod_pending = 0;
}

}  // namespace

}  // namespace legs_pages_test
