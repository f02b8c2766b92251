/*
 * Checks how constraints act along a route, and how typed frequencies, altitudes and the
 * navigation data summary are checked or laid out. The route tests append legs to a list, call one
 * function and read the outcome back from the same legs, because the functions change leg types
 * and speeds in place. The fixture frees the lists, but the globals are shared by the whole
 * program, so tests that set the active route, the flight phase or the fix count put them back at
 * their end.
 */
#include <cstring>
#include <string>

#include "cdu/keys/cdu_selections.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_tidy.h"
#include "navdb/nav_tables.h"
#include "route_fixture.h"

namespace {

class Constraints : public RouteTest {
protected:
    // Runs before each test of the fixture, so the 23000 that the cruise altitude test leaves
    // behind does not reach another one.
    void SetUp() override { g_cruise_alt = 35000; }
    // Appends to list 0, so the order of the calls is the order of the legs. A lower limit (at or
    // above, window) is stored in alt2, the other kinds in alt1: kAtOrAbove with 8000 sets alt2,
    // kAt with 5000 sets alt1.
    static FlightPlanLeg* arrival(const char* name, AltitudeConstraint kind, int32_t alt, LegType type = LegType::kStar) {
        FlightPlanLeg* leg = add(0, name, 46, -122, type, WaypointType::kStar);
        leg->alt_kind = kind;
        (kind == AltitudeConstraint::kAtOrAbove || kind == AltitudeConstraint::kWindow ? leg->alt2 : leg->alt1) = alt;
        return leg;
    }
    // Joins the names of all runway legs, so a comparison with one name also proves that no second
    // leg was made an end leg.
    static std::string ends(int32_t list) {
        std::string s;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
            if (leg->type == LegType::kRunway) s += std::string(s.empty() ? "" : " ") + leg->name;
        return s;
    }
};

// route_set_end_leg turns the leg it picks into a runway leg, so each block needs a fresh list. In
// the first one 8000 is lower than 11000 and BBB wins, although the two kinds keep their altitudes
// in different slots.
TEST_F(Constraints, TheLowestArrivalConstraintEndsARouteWithoutRunway) {
    add(0, "ENR", 47, -122);
    arrival("AAA", AltitudeConstraint::kAtOrBelow, 11000);
    arrival("BBB", AltitudeConstraint::kAtOrAbove, 8000);
    route_set_end_leg(0);
    EXPECT_EQ(ends(0), "BBB");
    leg_list_free(0);

    arrival("AAA", AltitudeConstraint::kAt, 5000);
    arrival("BBB", AltitudeConstraint::kAt, 5000);
    route_set_end_leg(0);
    EXPECT_EQ(ends(0), "BBB") << "equal: the later leg";
    leg_list_free(0);

    // The hold has the lower altitude and LST is the last arrival leg, yet AAA with its 9000 is
    // chosen.
    arrival("AAA", AltitudeConstraint::kAt, 9000);
    add(0, "ENR", 46, -122);
    arrival("HLD", AltitudeConstraint::kAt, 3000, LegType::kHold);
    arrival("LST", AltitudeConstraint::kNone, 0);
    route_set_end_leg(0);
    EXPECT_EQ(ends(0), "AAA") << "a hold after an en-route leg passes on nothing";
    leg_list_free(0);

    // A runway leg already present stays the only end: a second one would read "AAA RWY".
    arrival("AAA", AltitudeConstraint::kAt, 9000);
    arrival("RWY", AltitudeConstraint::kNone, 0, LegType::kRunway);
    route_set_end_leg(0);
    EXPECT_EQ(ends(0), "RWY");
    leg_list_free(0);

    arrival("AAA", AltitudeConstraint::kNone, 0);
    arrival("BBB", AltitudeConstraint::kNone, 0);
    route_set_end_leg(0);
    EXPECT_EQ(ends(0), "BBB") << "no constraint: the last arrival leg";
}

// Each leg starts as a runway leg and falls back to a fix unless its name is a runway ident: 37 is
// above the highest runway number 36, and X is no runway suffix. With map set, LEWIS stays an end
// leg despite its name.
TEST_F(Constraints, ReleaseKeepsRunwayIdentsOnly) {
    const struct {
        const char* name;
        uint8_t map;
        LegType type;
    } cases[] = {{"RW27L", 0, LegType::kRunway}, {"RW09", 0, LegType::kRunway}, {"RW37", 0, LegType::kFix}, {"RW27X", 0, LegType::kFix},
                 {"LEWIS", 0, LegType::kFix},    {"LEWIS", 1, LegType::kRunway}};
    for (const auto& c : cases) {
        FlightPlanLeg* leg = add(1, c.name, 46, -122, LegType::kRunway);
        leg->map = c.map;
        route_end_leg_release(1);
        EXPECT_EQ(leg->type, c.type) << c.name;
        leg_list_free(1);
    }
}

// A climb constraint works backward, so the 250 on the third SID leg also holds for the two before
// it. One in the descent works forward, from STR to NXT, and stops at the runway leg.
TEST_F(Constraints, SpeedsInForceBeforeAndAfterTheDescentStart) {
    g_active_route = 1;
    FlightPlanLeg* sid[3];
    for (int i = 0; i < 3; ++i) {
        sid[i] = add(0, "SID", 47, -122, LegType::kSid, WaypointType::kSid);
        sid[i]->flt_phase = LegPhase::kClimb;
    }
    sid[2]->speed_constraint = 1;
    sid[2]->speed_kt = 250;
    sid[2]->speed_kind = SpeedConstraint::kAtOrBelow;
    FlightPlanLeg* star = add(0, "STR", 46, -122, LegType::kStar, WaypointType::kStar);
    star->speed_constraint = 1;
    star->speed_kt = 250;
    star->speed_kind = SpeedConstraint::kAt;
    FlightPlanLeg* next = add(0, "NXT", 46, -122, LegType::kStar, WaypointType::kStar);
    FlightPlanLeg* rwy = add(0, "RW10R", 46, -122, LegType::kRunway, WaypointType::kApproach);
    // A stale value, so that the 0 expected below must have been written by the call.
    rwy->speed_in_force = 99;
    route_speed_constraint_propagate();
    for (FlightPlanLeg* leg : sid) {
        EXPECT_EQ(leg->speed_in_force, 250.0);
        EXPECT_EQ(leg->speed_in_force_kind, SpeedConstraint::kAtOrBelow);
    }
    EXPECT_EQ(next->speed_in_force, 250.0);
    EXPECT_EQ(next->speed_in_force_kind, SpeedConstraint::kAt);
    EXPECT_EQ(rwy->speed_in_force, 0.0);

    rwy->type = LegType::kFix;   // without an end leg the legs from the descent start are not rewritten
    next->speed_in_force = 0;
    route_speed_constraint_propagate();
    EXPECT_EQ(next->speed_in_force, 0.0);
    g_active_route = 0;
}

// The digits are packed in hex without the leading 1: 0x1035 is 110.35. The bad ones are an even
// tenth (110.20, 108.05), a value past 111.95, a last digit other than 0 or 5, and a digit that is
// not decimal.
TEST(EntryChecks, NavFrequenciesAndTypedIlsFrequencies) {
    EXPECT_TRUE(nav_freq_valid(0x1035, 2));
    for (uint32_t bad : {0x1020u, 0x1210u, 0x0812u, 0x0805u, 0x10A5u}) EXPECT_FALSE(nav_freq_valid(bad, 2)) << bad;
    EXPECT_TRUE(nav_freq_valid(0x1195, -1));
    for (const char* ok : {"111.9", "111.90", "111.950", "108.1", "109.35"}) EXPECT_TRUE(ils_freq_text_valid(ok)) << ok;
    for (const char* bad : {"111.8", "112.1", "111.95 ", "107.9", "111.97", "111.955", "1119", "", "111.9A"})
        EXPECT_FALSE(ils_freq_text_valid(bad)) << bad;
    EXPECT_TRUE(is_digit_char('7'));
    EXPECT_FALSE(is_digit_char('a'));
    EXPECT_TRUE(is_upper_char('Q'));
    EXPECT_FALSE(is_upper_char('q'));
}

// 18000 is still shown in feet and 18001 as a level, unless the level argument asks for one. Feet
// round to tens with halves away from zero (-12345 gives -12350), levels to hundreds of feet
// (35050 gives FL351).
TEST(EntryChecks, AltitudesInFeetOrFlightLevels) {
    const struct {
        int32_t alt;
        int32_t level;
        const char* text;
    } cases[] = {{18000, 0, "18000"}, {18001, 0, "FL180"}, {18000, 1, "FL180"}, {12345, 0, "12350"},
                 {12344, 0, "12340"}, {-12345, 0, "-12350"}, {35050, 0, "FL351"}};
    for (const auto& c : cases) {
        char text[8];
        format_altitude_fl(c.alt, text, sizeof text, c.level);
        EXPECT_STREQ(text, c.text) << c.alt;
    }
    // Room for three characters and the terminator, so the text is cut instead of written past the
    // end.
    char tiny[4];
    format_altitude_fl(35000, tiny, sizeof tiny, 0);
    EXPECT_STREQ(tiny, "FL3");
}

// A page holds 11 lines: 10 records and the header fill one page, 11 records need a second, and 22
// records make 23 lines on three pages.
TEST(EntryChecks, SummaryPagesByLineCount) {
    for (const auto& [records, pages] : {std::pair{10, 1}, std::pair{11, 2}, std::pair{22, 3}}) {
        // A header line and one line per record.
        for (int i = 0; i < records; ++i) {
            g_fixes[i] = {};
            g_fixes[i].source = 1;
            std::snprintf(g_fixes[i].ident, sizeof g_fixes[i].ident, "F%03d", i % 1000);
        }
        g_fix_count = records;
        g_navdb_summary_page[0][1] = 2;
        navdb_summary_text(0, 1);
        EXPECT_EQ(g_navdb_summary_pages[1], pages) << records + 1 << " lines";
        EXPECT_EQ(g_navdb_summary_pages[2], 1);
        // Page 2 shows what lies beyond the first 11 lines, at most 11 of them: 0, 1 and 11 for
        // the three cases.
        EXPECT_EQ(g_navdb_summary_line_count[0], records + 1 > 11 ? std::min(11, records + 1 - 11) : 0);
    }
    // Still the 22 records of the last round: page 1 took the header and F000 to F009.
    EXPECT_STREQ(g_navdb_summary_lines[0][0].text, "F010");
    g_navdb_summary_page[0][1] = 1;
    navdb_summary_text(0, 1);
    EXPECT_STREQ(g_navdb_summary_lines[0][0].text, " WAYPOINTS");
    EXPECT_EQ(g_navdb_summary_lines[0][0].lat, -200.0);
    g_fix_count = 0;
}

TEST_F(Constraints, CruiseAltitudeChangedByAnAtOrAboveConstraint) {
    auto shown = [](const char* text) {
        int n = 0;
        for (int cdu = 0; cdu < 2; ++cdu)
            for (int i = 0; i < g_cdu_message_counts[cdu][0]; ++i) n += !std::strcmp(g_cdu_messages[cdu][0][i], text);
        return n;
    };
    g_cruise_alt = 23000;
    g_active_route = 1;
    arrival("BELOW", AltitudeConstraint::kAtOrBelow, 30000);
    crz_alt_changed_message(0);
    EXPECT_EQ(g_cdu_message_counts[0][0] + g_cdu_message_counts[1][0], 0);
    arrival("ABOVE", AltitudeConstraint::kAtOrAbove, 24000);
    crz_alt_changed_message(0);
    EXPECT_EQ(shown("CRZ ALT CHANGED TO FL240"), 2);
    // The message of the call before is still listed, so the counts are cleared before the descent
    // is tried.
    g_flight_phase = FlightPhase::Descent;
    g_cdu_message_counts[0][0] = g_cdu_message_counts[1][0] = 0;
    crz_alt_changed_message(0);
    EXPECT_EQ(g_cdu_message_counts[0][0], 0) << "not in the descent";
    g_flight_phase = FlightPhase::None;
    g_active_route = 0;
}

}  // namespace
