/*
 * Checks the RTA and RNP progress pages, sub-pages 2 and 3, by setting globals, composing on CDU 0
 * and reading rows, character sizes and colours. Paired globals hold the active values at index 0
 * and the modified ones at index 1, and a pending flag decides whether a page turns to the second.
 * Times are seconds of the day or seconds of flight, so most expected texts follow from a noon
 * clock of 43200 s plus an offset.
 */
#include <cstring>
#include <limits>
#include <string>

#include "autoflight/autoflight.h"
#include "cdu/keys/nav_options.h"
#include "cdu/pages/progress_pages.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_rnp.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"

namespace rta_rnp_progress_test {

namespace {

void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class RtaRnpPage : public PageTest {
protected:
    // Starts in level cruise at 30000 ft at noon with no RTA, no restrictions and nothing pending.
    // Both index sets get the same values, so a highlight in a test comes from a difference that
    // test makes.
    void SetUp() override {
        PageTest::SetUp();
        set_token(kTokZuluHour, 12);
        set_token(kTokZuluMinute, 0);
        set_token(kTokZuluSecond, 0);
        set_token(kTokAltitude, 30000);
        g_position = {47.0, -122.0};
        g_flight_phase = FlightPhase::Cruise;
        g_crz_step_state[0] = CruiseStep::Level;
        g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        for (int32_t s = 0; s < 2; ++s) {
            g_rta_fix[s][0] = g_rta_fix2[s][0] = '\0';
            // A kind of -1 stands for no RTA condition; 0, 1 and 2 are the real ones.
            g_rta_time[s] = g_rta_kind[s] = -1;
            g_rta_time_a[s] = g_rta_time_b[s] = 0.0;
            g_clb_speed_mode[s] = g_crz_speed_mode[s] = g_des_speed_mode[s] = SpeedMode::Econ;
            g_clb_restr_speed[s] = g_clb_restr_alt[s] = -1;
            g_speed_restriction[s] = g_speed_restriction_alt[s] = -1;
        }
        g_rta_tolerance = 30;
        g_fmc_target_speed = 0.785;
        // A deviation this large is outside what the pages print, so both deviation fields start
        // blank.
        g_xtk_error = -100000.0;
        g_vnav_path_dev_display = -100000.0;
        g_options.NPS = 0;
        g_rnp = 2.0;
        g_rnp_manual = 0;
        g_vert_rnp_ft = 400.0;
        g_vert_rnp_manual = 0;
        g_position_source = 0;
        g_transition_altitude = 18000;
        g_transition_level = 18000;
    }
    // path_dist is the length from the previous leg. The page replaces it by the direct distance
    // for the leg being flown to, so the first leg may pass 0.
    static FlightPlanLeg* leg(const char* name, double lat, double lon, double path_dist) {
        FlightPlanLeg* l = PageTest::append_leg(kRte1, "DIRECT", name, LegType::kFix);
        l->lat = lat;
        l->lon = lon;
        l->path_dist = path_dist;
        return l;
    }
    // Writes one complete RTA into set 0 (active) or 1 (modified). The time is in seconds of the
    // day. Mode 0 wants the exact time, mode 1 accepts a later arrival and mode 2 an earlier one.
    static void rta(int32_t set, const char* ident, int32_t time, int32_t mode) {
        std::strcpy(g_rta_fix[set], ident);
        std::strcpy(g_rta_fix2[set], ident);
        g_rta_time[set] = time;
        g_rta_kind[set] = mode;
    }
    // Both ground flags are moved together, so no test here depends on what the pages do when they
    // disagree.
    static void airborne(bool air) { g_on_ground[0] = g_on_ground[1] = air ? 0 : 1; }
    // In flight at 8000 ft toward the RTA waypoint BRAVO, under a 250/10000 climb and a 240/FL190 descent
    // restriction.
    static void below_the_climb_restriction() {
        airborne(true);
        leg("BRAVO", 48.0, -122.0, 30.0);
        rta(0, "BRAVO", 45000, 0);
        set_token(kTokAltitude, 8000);
        g_clb_restr_speed[0] = 250;
        g_clb_restr_alt[0] = 10000;
        g_speed_restriction[0] = 240;
        g_speed_restriction_alt[0] = 19000;
    }
};

// With no RTA fix the entry line shows dashes, and the time, speed, distance and window rows stay
// empty even in flight.
TEST_F(RtaRnpPage, RtaPageWithoutWaypointShowsOnlyItsFrame) {
    airborne(true);
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(row(0, 0), "     RTA PROGRESS   3/5 ");
    EXPECT_EQ(row(0, 1), " RTA WPT                ");
    EXPECT_EQ(row(0, 2), "------                  ");
    for (int32_t r = 3; r <= 10; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    EXPECT_EQ(row(0, 11), std::string(24, '-'));
    EXPECT_EQ(row(0, 12), "<LIMITS                 ");
}

TEST_F(RtaRnpPage, RtaPageInFlight) {
    airborne(true);
    leg("ALPHA", 47.5, -122.0, 0.0);
    FlightPlanLeg* b = leg("BRAVO", 48.0, -122.0, 30.0);
    // 31000 ft lies above the transition altitude of 18000, so the constraint appears as FL310.
    b->alt_kind = AltitudeConstraint::kAtOrAbove;
    b->alt2 = 31000;
    // Predicted arrival is pred_clock plus pred_time: 43200 + 1800 = 45000 s, or 12:30:00. That
    // equals the RTA set below, hence ON TIME.
    b->pred_clock = 12 * 3600;
    b->pred_time = 1800;
    // The window ends are flight times counted from now: 12:00 plus 1500 s gives 12:25, plus 2400
    // s gives 12:40.
    g_rta_time_a[0] = 1500.0;
    g_rta_time_b[0] = 2400.0;
    // The aircraft is at 30000 ft, already above this 10000 ft restriction, so the page shows
    // dashes instead of 250/10000.
    g_clb_restr_speed[0] = 250;
    g_clb_restr_alt[0] = 10000;
    rta(0, "BRAVO", 12 * 3600 + 1800, 1);
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(row(0, 1), " RTA WPT             RTA");
    EXPECT_EQ(row(0, 2), "BRAVO          1230:00ZA");
    EXPECT_EQ(cells(0, 3, 0, 7), " RTA SPD");
    EXPECT_EQ(row(0, 4), ".785             ON TIME");
    EXPECT_EQ(row(0, 6), "---/-----       1200:00Z") << "above the climb restriction";
    EXPECT_EQ(row(0, 7), "DIST--TO BRAVO --ALT/ETA");
    EXPECT_EQ(row(0, 8), "  60NM    FL310/1230:00Z") << "30 NM direct to ALPHA, 30 NM on to BRAVO";
    // The constraint altitude is drawn small, while the slash that follows it is large.
    EXPECT_EQ(sizes(0, 8, 10, 15), "sssssL");
    EXPECT_EQ(row(0, 9), "FIRST--RTA WINDOW---LAST");
    EXPECT_EQ(row(0, 10), "1225:00Z        1240:00Z");
}

TEST_F(RtaRnpPage, RtaTimeErrorByMode) {
    airborne(true);
    FlightPlanLeg* b = leg("BRAVO", 48.0, -122.0, 30.0);
    // The tolerance is 30 s, so 20 s late is on time and 100 s late reads 01:40. An error of 7200
    // s is held at 59:59. An arrival at 87000 s is 600 s into the next day and so meets an RTA of
    // 600, yet against an RTA of 86000 it is 1000 s late, 16:40: the difference is taken to the
    // nearer day.
    struct Case {
        int32_t mode, rta, arrival;   // seconds of the day; the arrival may run past midnight
        const char* text;             // columns 12..23 of row 4
    } cases[] = {
        {0, 45000, 45100, " LATE  01:40"}, {0, 45000, 44900, "EARLY  01:40"}, {0, 45000, 45020, "     ON TIME"},
        {1, 45000, 45100, "     ON TIME"}, {1, 45000, 44900, "EARLY  01:40"}, {2, 45000, 45100, " LATE  01:40"},
        {2, 45000, 44900, "     ON TIME"}, {0, 45000, 52200, " LATE  59:59"}, {0, 600, 87000, "     ON TIME"},
        {0, 86000, 87000, " LATE  16:40"},
    };
    for (const Case& c : cases) {
        rta(0, "BRAVO", c.rta, c.mode);
        // The arrival is split between clock and flight time so that the page has to add the two;
        // for an arrival of 87000 s the sum runs past 86400.
        b->pred_clock = 40000;
        b->pred_time = c.arrival - 40000;
        compose(0, kCduGroupProgress, 2);
        EXPECT_EQ(cells(0, 4, 12, 23), c.text) << c.mode << " " << c.rta << " " << c.arrival;
    }
}

// On the ground the times come from the window alone, as the leg has no prediction (pred_time is
// -1). With the clock at 12:00, 600 and 1200 s become 12:10 and 12:20. Mode 1 has no latest time
// and mode 2 no earliest, so each leaves one end empty and changes the label; mode -1 shows no
// window.
TEST_F(RtaRnpPage, RtaOnTheGroundKeepsTheTimesAndNamesTheWindowByMode) {
    airborne(false);
    leg("BRAVO", 48.0, -122.0, 30.0)->pred_time = -1;
    g_rta_time_a[0] = 600.0;
    g_rta_time_b[0] = 1200.0;
    struct Case {
        int32_t mode;
        const char* label;
        const char* times;
    } cases[] = {
        {0, "FIRST--RTA WINDOW---LAST", "1210:00Z        1220:00Z"},
        {1, "FIRST--RTA WINDOW-------", "1210:00Z                "},
        {2, "-------T/O WINDOW---LAST", "                1220:00Z"},
        {-1, "                        ", "                        "},
    };
    for (const Case& c : cases) {
        rta(0, "BRAVO", 45000, c.mode);
        compose(0, kCduGroupProgress, 2);
        EXPECT_EQ(row(0, 9), c.label) << c.mode;
        EXPECT_EQ(row(0, 10), c.times) << c.mode;
        EXPECT_EQ(cells(0, 3, 0, 13), std::string(14, ' ')) << "no RTA SPD on the ground";
        EXPECT_EQ(cells(0, 4, 0, 11), std::string(12, ' '));
        EXPECT_EQ(row(0, 6), "                1200:00Z");
    }
    // Neither value fits an integer number of seconds, and C++ leaves such a conversion undefined.
    // The page has to reject them before forming a time; the label stays and the times go blank.
    g_rta_time_a[0] = 1e300;   // a wind that leaves almost no ground speed
    g_rta_time_b[0] = std::numeric_limits<double>::infinity();
    rta(0, "BRAVO", 45000, 0);
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(row(0, 9), "FIRST--RTA WINDOW---LAST");
    EXPECT_EQ(row(0, 10), std::string(24, ' ')) << "no arrival time from such a flight time";
}

TEST_F(RtaRnpPage, RtaTitleAndMarksFollowTheModification) {
    airborne(true);
    leg("BRAVO", 48.0, -122.0, 30.0);
    rta(0, "BRAVO", 45000, 0);
    // In cruise the title looks at the cruise speed mode; with RTA in the active set it reads ACT.
    g_crz_speed_mode[0] = SpeedMode::CruiseRta;
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(cells(0, 0, 1, 3), "ACT") << "the cruise flies its RTA";
    // The descent looks at the descent mode and its own pending flag. Set 1 now flies an RTA that
    // set 0 does not, so the title turns to MOD and the fix and time are highlighted.
    g_flight_phase = FlightPhase::Descent;
    g_mod_group4_pending = 1;
    g_des_speed_mode[1] = SpeedMode::DescentRta;
    rta(1, "ALPHA", 45600, 2);
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(cells(0, 0, 1, 3), "MOD");
    EXPECT_EQ(colours(0, 0, 1, 3), "444");
    EXPECT_EQ(cells(0, 2, 0, 4), "ALPHA") << "the MOD entry is shown";
    EXPECT_EQ(colours(0, 2, 0, 4), "44444");
    EXPECT_EQ(colours(0, 2, 15, 23), "444444444");
    // Both sets now hold the same mode, fix and time. The flag is still pending, but the marks
    // follow differences between the sets and so disappear.
    g_des_speed_mode[0] = SpeedMode::DescentRta;
    rta(1, "BRAVO", 45000, 0);
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(cells(0, 0, 1, 3), "   ") << "both sets fly the RTA: no change to show";
    EXPECT_EQ(colours(0, 2, 0, 23), std::string(24, '0'));
}

// Phases 2 and 3 read the climb pair, phase 4 the descent pair. At 8000 ft the aircraft is below
// both altitudes, so neither is dropped as passed. 10000 prints in feet, while 19000 is above the
// transition level of 18000 and prints as FL190.
TEST_F(RtaRnpPage, RtaSpeedRestrictionByPhase) {
    below_the_climb_restriction();
    struct Case {
        int32_t phase;
        const char* text;
    } cases[] = {{2, "250/10000"}, {3, "250/10000"}, {4, "240/FL190"}};
    for (const Case& c : cases) {
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        compose(0, kCduGroupProgress, 2);
        EXPECT_EQ(cells(0, 6, 0, 8), c.text) << c.phase;
    }
    g_mod_group4_pending = 1;
    rta(1, "BRAVO", 45000, 0);
    // The loop leaves phase 4 set, so the page now reads the modified descent pair. An altitude of
    // 0 counts as no restriction even though a speed remains, and the dashes are highlighted
    // because set 0 still has 240/FL190.
    g_speed_restriction[1] = 240;
    g_speed_restriction_alt[1] = 0;
    compose(0, kCduGroupProgress, 2);
    EXPECT_EQ(cells(0, 6, 0, 8), "---/-----");
    EXPECT_EQ(colours(0, 6, 0, 8), "444444444") << "the MOD restriction was deleted";
}

// The speed reason decides which field is marked as the one being flown: the RTA speed, the
// restriction or neither. The meaning depends on the phase as well: reason 19 marks the
// restriction in phase 3 but not in phase 4. Reasons 22 and 75 replace the restriction by the
// target speed and FLAPS.
TEST_F(RtaRnpPage, RtaSpeedColoursFollowTheReasonOfTheSpeedFlown) {
    below_the_climb_restriction();
    // 210 differs from both restriction speeds, so 210/FLAPS can only have come from the target.
    g_fmc_target_speed = 210.0;
    struct Case {
        int32_t phase, reason;
        const char* speed_colour;
        const char* restriction;
        const char* restriction_colour;
    } cases[] = {
        {3, 12, "333", "250/10000", "000000000"}, {3, 64, "333", "250/10000", "000000000"},
        {3, 19, "000", "250/10000", "333333333"}, {2, 45, "000", "250/10000", "333333333"},
        {4, 69, "000", "240/FL190", "333333333"}, {4, 19, "000", "240/FL190", "000000000"},
        {3, 22, "000", "210/FLAPS", "333333333"}, {4, 75, "000", "210/FLAPS", "333333333"},
        {3, 0, "000", "250/10000", "000000000"},
    };
    for (const Case& c : cases) {
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        g_fmc_speed_reason = c.reason;
        compose(0, kCduGroupProgress, 2);
        EXPECT_EQ(colours(0, 4, 0, 2), c.speed_colour) << c.reason;
        EXPECT_EQ(cells(0, 6, 0, 8), c.restriction) << c.reason;
        EXPECT_EQ(colours(0, 6, 0, 8), c.restriction_colour) << c.reason;
    }
}

TEST_F(RtaRnpPage, RnpPageWithAndWithoutNps) {
    // ALPHA is half a degree of latitude north of the aircraft, which is 30 NM. Turn direction 2
    // gives the R before the course.
    FlightPlanLeg* a = leg("ALPHA", 47.5, -122.0, 0.0);
    a->course = 90.0;
    a->turn_dir = 2;
    a->alt_kind = AltitudeConstraint::kAt;
    a->alt1 = 12000;
    a->speed_constraint = 1;
    a->speed_in_knots = 1;
    a->speed_kind = SpeedConstraint::kAt;
    a->speed_kt = 250;
    g_flight_phase = FlightPhase::Descent;
    // Negative means below the path, so this reads 150LO.
    g_vnav_path_dev_display = -150.0;
    g_xtk_error = 0.004;
    compose(0, kCduGroupProgress, 3);
    EXPECT_EQ(row(0, 0), "    RNP PROGRESS    4/5 ");
    EXPECT_EQ(row(0, 1), "R 090    30.0NM         ");
    EXPECT_EQ(row(0, 2), "ALPHA         250/ 12000");
    EXPECT_EQ(row(0, 3), " RNP/ACTUAL             ");
    EXPECT_EQ(row(0, 4), " 2.00/                  ");
    EXPECT_EQ(sizes(0, 4, 1, 4), "ssss");
    EXPECT_EQ(row(0, 6), "  0.00NM           150LO") << "no side for 0.00, the vertical deviation still shown";
    EXPECT_EQ(row(0, 11), std::string(24, ' '));
    EXPECT_EQ(row(0, 12), std::string(24, ' '));
    // NPS adds the vertical RNP column and the two bottom rows; without it these stay blank
    // although their values exist.
    g_options.NPS = 1;
    g_vert_rnp_ft = 250.0;
    g_vert_rnp_manual = 1;
    // The vertical ANP field has three digits, so 1234 ft is shown as 999.
    g_vertical_anp = 1234.0;
    // Actual performance needs a position source; at 0 the space after the slash was left empty.
    g_position_source = 1;
    g_anp = 0.12;
    compose(0, kCduGroupProgress, 3);
    EXPECT_EQ(row(0, 3), " RNP/ACTUAL VERT RNP/ANP");
    EXPECT_EQ(row(0, 4), " 2.00/0.12NM   250/999FT");
    EXPECT_EQ(sizes(0, 4, 15, 17), "LLL") << "an entered vertical RNP is large";
    EXPECT_EQ(row(0, 11), " RNP--APPROACH--VERT RNP");
    EXPECT_EQ(row(0, 12), "2.00NM             250FT");
}

TEST_F(RtaRnpPage, RnpCrossTrackAndActiveLegForms) {
    FlightPlanLeg* hold = PageTest::append_leg(kRte1, "HOLD", "ALPHA", LegType::kHold);
    hold->lat = 47.5;
    hold->lon = -122.0;
    hold->course = 90.0;
    // The side letter goes by the rounded figure, so 0.004 either way prints 0.00 with no side and
    // no minus sign. 99.99 is the widest value that fits the field; from 100.0 it goes blank, as
    // it does for the large negative default.
    struct Case {
        double xtk;
        const char* text;
    } cases[] = {{0.004, "  0.00NM"}, {-0.004, "  0.00NM"}, {0.5, "R 0.50NM"}, {-1.25, "L 1.25NM"},
                 {99.99, "R99.99NM"}, {100.0, "        "}, {-100000.0, "        "}};
    for (const Case& c : cases) {
        g_xtk_error = c.xtk;
        compose(0, kCduGroupProgress, 3);
        EXPECT_EQ(cells(0, 6, 0, 7).substr(0, std::strlen(c.text)), c.text) << c.xtk;
    }
    // These cells are from the last compose of the loop. The leg has a course of 90, but a hold
    // replaces it with the words HOLD AT.
    EXPECT_EQ(cells(0, 1, 0, 7), " HOLD AT") << "a hold shows no course";
    EXPECT_EQ(cells(0, 2, 0, 4), "ALPHA");
}

}  // namespace

}  // namespace rta_rnp_progress_test
