// The LEGS page's left keys on a route AAA to FFF: copy, delete, bring-up and DIRECT TO, the route-relative
// points, database idents and the pilot fixes; the page counts.
#include <cmath>

#include "base/numeric.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/waypoint_entry.h"
#include "legs_fixture.h"

namespace {

// Each test builds a route in the kRte1 list, presses a left key through left(), and compares both
// the returned code and the route as names() prints it, where "-" stands for a discontinuity.
class LegsEdits : public LegsTest {
protected:
    static int32_t left(int32_t line, const char* text, int32_t page = 1) {
        g_legs_page[0] = page;
        scratchpad(text);
        return legs_lsk_left(0, line);
    }
};

TEST_F(LegsEdits, CopyAndTheLinesAfterTheRoute) {
    six_legs();
    EXPECT_EQ(left(1, ""), kLegsCopied);
    EXPECT_STREQ(g_scratchpad[0], "BBB");
    // The copy keeps the leg's key beside the name in the scratchpad, which is what later tells
    // two legs of the same name apart.
    EXPECT_STREQ(g_copied_leg[0].key, nth(kRte1, 1)->key);
    EXPECT_EQ(left(0, "", 2), kLegsCopied);
    EXPECT_STREQ(g_scratchpad[0], "EEE");
    EXPECT_EQ(left(2, "", 2), kLegsInvalidEntry) << "the line after the last leg";
    // Index 7 is two past FFF at index 5. Only the line directly after the last leg takes part in
    // editing, so here the press does nothing at all.
    EXPECT_EQ(left(3, "", 2), kLegsNothing);
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE FFF");
}

TEST_F(LegsEdits, DeleteMakesADiscontinuityButNotOfTheFirstLeg) {
    six_legs();
    EXPECT_EQ(left(0, "DELETE"), kLegsInvalidDelete);
    EXPECT_EQ(left(2, "DELETE"), kLegsDone);
    // The discontinuity takes the place of CCC, so the lines below it do not move up.
    EXPECT_EQ(names(kRte1), "AAA BBB - DDD EEE FFF");
    EXPECT_EQ(left(3, "DELETE", 2), kLegsNothing);

    // On the active route an INVALID DELETE takes back the copy it made.
    g_active_route = 1;
    EXPECT_EQ(left(0, "DELETE"), kLegsInvalidDelete);
    EXPECT_EQ(g_rte1_mod_pending, 0);
    // Edits of an active route go to the MOD list, so a refused edit must leave neither the
    // pending flag nor a leftover list behind.
    EXPECT_EQ(g_route_heads[kRte1Mod], nullptr);
}

TEST_F(LegsEdits, DirectToOnTheActiveRoute) {
    six_legs();
    g_active_route = 1;
    g_direct_to_pending = g_intc_course_default = 0;
    // On the first line of the active route a later waypoint becomes the new active one, and the
    // legs ahead of it, AAA and BBB, are dropped from the MOD list.
    EXPECT_EQ(left(0, "CCC"), kLegsDone);
    EXPECT_EQ(g_direct_to_pending, 1) << "the DIRECT TO's prompts wait for EXEC";
    EXPECT_EQ(g_intc_course_default, 1);
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE FFF") << "the active route changes only with EXEC";
    EXPECT_EQ(names(kRte1Mod), "CCC DDD EEE FFF");
    EXPECT_TRUE(links_consistent(kRte1Mod));
    const FlightPlanLeg* ccc = g_route_heads[kRte1Mod];
    EXPECT_STREQ(ccc->route_name, "DIRECT");
    EXPECT_EQ(ccc->mod_inserted, 1);
    EXPECT_EQ(ccc->prev, nullptr);
    LatLon to{ccc->lat, ccc->lon};
    // The course runs from the aircraft, which the fixture puts at 47.0 N 122.5 W, and not from
    // the dropped BBB.
    EXPECT_NEAR(ccc->course, gc_initial_course(&g_position, &to), 1e-9);
    EXPECT_NEAR(g_direct_to_course, ccc->course, 1e-9);
    ASSERT_NE(g_from_legs[kRte1Mod], nullptr);
    EXPECT_DOUBLE_EQ(g_from_legs[kRte1Mod]->lat, g_position.lat) << "the FROM leg at the aircraft";
    EXPECT_DOUBLE_EQ(g_from_legs[kRte1Mod]->lon, g_position.lon);
    // Both requests are needed: active_from_leg_refresh() leaves the FROM leg alone unless the two
    // are set together.
    EXPECT_EQ(g_from_ppos_request, 1);
    EXPECT_EQ(g_from_refresh_request, 1);
}

TEST_F(LegsEdits, BringingUpALaterWaypoint) {
    six_legs();
    g_direct_to_pending = 0;
    EXPECT_EQ(left(1, "DDD"), kLegsDone);
    EXPECT_EQ(g_direct_to_pending, 0) << "not a DIRECT TO";
    // BBB and CCC are removed and DDD joins AAA directly, with no discontinuity, because DDD was
    // already part of the route.
    EXPECT_EQ(names(kRte1), "AAA DDD EEE FFF");
    const FlightPlanLeg* aaa = nth(kRte1, 0);
    const FlightPlanLeg* ddd = nth(kRte1, 1);
    LatLon a{aaa->lat, aaa->lon}, d{ddd->lat, ddd->lon};
    // The inbound course has to be computed again from the new predecessor AAA. The route runs due
    // north, right at the 0/360 wrap, so the expected value is normalised first.
    EXPECT_NEAR(ddd->course, normalise_angle_360(gc_initial_course(&a, &d)), 1e-9);
    EXPECT_EQ(left(1, "DDD"), kLegsDone);
    EXPECT_EQ(names(kRte1), "AAA DDD EEE FFF") << "the waypoint on its own line: nothing changes";
}

TEST_F(LegsEdits, TheCopiedOneOfTwoLegsOfTheSameName) {
    const char* route[] = {"AAA", "BBB", "CCC", "DDD", "CCC", "EEE"};
    for (int i = 0; i < 6; ++i) add(kRte1, route[i], 47.0 + 0.2 * i, -122.0);
    // The key is held in a string of its own, so that the comparison after the edit does not
    // depend on where the leg is stored by then.
    const std::string second_key = nth(kRte1, 4)->key;
    EXPECT_EQ(left(0, "", 2), kLegsCopied);
    EXPECT_EQ(left(1, "CCC", 1), kLegsDone);
    EXPECT_EQ(names(kRte1), "AAA CCC EEE");
    EXPECT_EQ(nth(kRte1, 1)->key, second_key);

    leg_list_free(kRte1);
    for (int i = 0; i < 6; ++i) add(kRte1, route[i], 47.0 + 0.2 * i, -122.0);
    // With the copy forgotten only the name is left to search by, so the CCC at index 2 is taken
    // and just BBB goes.
    g_copied_leg[0] = {};
    EXPECT_EQ(left(1, "CCC"), kLegsDone);
    EXPECT_EQ(names(kRte1), "AAA CCC DDD CCC EEE") << "without the copy, the first";
}

// A leg copied from the active route before the MOD copy existed is found again in the copy by its key.
TEST_F(LegsEdits, ACopiedLegOfTheActiveRouteIsItsModTwin) {
    const char* route[] = {"AAA", "BBB", "CCC", "DDD", "CCC", "EEE"};
    for (int i = 0; i < 6; ++i) add(kRte1, route[i], 47.0 + 0.2 * i, -122.0);
    g_active_route = 1;
    EXPECT_EQ(left(0, "", 2), kLegsCopied);
    route_execute_mod(1, 0);   // the handler discards the copy the press made
    // The remembered leg names the active list while the next edit works on a new MOD copy.
    // Matching by name alone would stop at the first CCC and leave AAA CCC DDD CCC EEE.
    EXPECT_EQ(g_copied_leg[0].list, kRte1);
    EXPECT_EQ(left(1, "CCC", 1), kLegsDone);
    EXPECT_EQ(names(kRte1Mod), "AAA CCC EEE");
}

TEST_F(LegsEdits, PointsRelativeToARouteWaypoint) {
    six_legs();
    FlightPlanLeg* bbb = nth(kRte1, 1);
    bbb->course = 90.0;   // inbound from the west
    // A negative distance lies back along the inbound course, so the new point goes in ahead of
    // BBB. At latitude 47.2 the 5 NM west are about 0.123 degrees of longitude.
    EXPECT_EQ(left(1, "BBB/-5"), kLegsDone);
    EXPECT_EQ(names(kRte1), "AAA BBB01 BBB CCC DDD EEE FFF");
    const FlightPlanLeg* back = nth(kRte1, 1);
    EXPECT_STREQ(back->name1, "BBB01");
    EXPECT_NEAR(back->lat, 47.2, 1e-3);
    EXPECT_NEAR(back->lon, -122.0 - 5.0 / 60.0 / std::cos(47.2 * M_PI / 180.0), 1e-3) << "5 NM back, west";

    EXPECT_EQ(left(3, "BBB/+5.5"), kLegsDone);
    const FlightPlanLeg* ahead = nth(kRte1, 3);
    EXPECT_STREQ(ahead->name1, "BBB02");
    EXPECT_NEAR(ahead->lat, 47.2 + 5.5 / 60.0, 1e-3) << "toward CCC";
    // The point lies on the path between two legs of the route, so the route stays connected.
    EXPECT_NE(ahead->next->type, LegType::kDiscontinuity);

    EXPECT_EQ(left(0, "BBB090/12", 2), kLegsDone);
    const FlightPlanLeg* bd = named(kRte1, "BBB03");
    ASSERT_NE(bd, nullptr);
    // A great circle that sets out due east bends toward the equator, hence the wider tolerance on
    // latitude.
    EXPECT_NEAR(bd->lat, 47.2, 0.01);
    EXPECT_NEAR(bd->lon, -122.0 + 12.0 / 60.0 / std::cos(47.2 * M_PI / 180.0), 1e-3);
    EXPECT_EQ(bd->next->type, LegType::kDiscontinuity) << "a bearing/distance point is followed by a discontinuity";
    EXPECT_EQ(g_entry_page_follow, 1);

    // A place longer than the entry's nine-character part is no route place: the entry goes on to the parser.
    add(kRte1, "ABCDEFGHIJ", 48.2, -122.0);
    EXPECT_EQ(left(1, "ABCDEFGHIJ/-5"), kLegsInvalidEntry);
}

TEST_F(LegsEdits, AlongTheRunwayIsNamedInTheRunwaySeries) {
    add(kRte1, "AAA", 47.0, -122.0);
    add(kRte1, "RW201", 47.1, -122.0);
    add(kRte1, "RW203", 47.2, -122.0);
    FlightPlanLeg* rw = add(kRte1, "RW27", 47.3, -122.0, LegType::kRunway);
    rw->map = 1;
    rw->course = 270.0;
    EXPECT_EQ(left(3, "RW27/-3"), kLegsDone);
    // Numbers 01 and 03 are in use and the new point gets 04: it follows the highest number, and
    // the gap at 02 is not filled.
    EXPECT_NE(named(kRte1, "RW204"), nullptr);
}

TEST_F(LegsEdits, DatabaseIdentsAndPilotFixes) {
    six_legs();
    // The demo data already fills part of the table, so pilot fixes are counted from this value.
    int32_t fixes = g_fix_count;
    EXPECT_EQ(left(1, "LEWIS"), kLegsDone);
    EXPECT_EQ(names(kRte1), "AAA LEWIS - BBB CCC DDD EEE FFF");
    EXPECT_EQ(g_fix_count, fixes) << "a database ident is no pilot fix";
    EXPECT_EQ(left(1, "XYZZY"), kLegsNotInDatabase);

    EXPECT_EQ(left(1, "N47W122"), kLegsDone);
    // This stops the test on failure because the checks below read the record at index fixes.
    ASSERT_EQ(g_fix_count, fixes + 1);
    EXPECT_EQ(g_temp_nav_count, 1);
    EXPECT_EQ(g_fixes[fixes].source, 2);
    EXPECT_STREQ(g_fixes[fixes].ident, "WPT01");

    // A shown name longer than the fix table's ident is not cut into one.
    add(kRte1, "ABCDE12", 46.0, -122.0);
    EXPECT_EQ(left(1, "ABCDE12090/5"), kLegsDone);
    EXPECT_EQ(g_fix_count, fixes + 1);

    // A second record with this ident makes it ambiguous, so the press opens the selection page
    // instead of changing the route, and the pressed line is kept for later.
    fix("CHEHA", 40.0, -100.0);
    EXPECT_EQ(left(1, "CHEHA"), kLegsDone);
    EXPECT_EQ(g_select_origin[0], kSelectForLegsIdent);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kSubpageSelectDesired);
    EXPECT_EQ(g_entry_line[0], 1);
}

// LEGS needs room for the line after the last leg, which gives n / 4 + 1 pages: 4 legs make 2. RTE
// DATA shows only the legs, so 4 still fit on 1 page, with 1 as the minimum.
TEST_F(LegsEdits, PageCounts) {
    const int shown[] = {0, 3, 4, 6, 11};
    const int legs_pages[] = {1, 1, 2, 2, 3};
    const int data_pages[] = {1, 1, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        leg_list_free(kRte1);
        for (int n = 0; n < shown[i]; ++n) add(kRte1, "X", 47, -122);
        add(kRte1, "", -200, -200, LegType::kAirway);   // a pending airway is not shown
        legs_page_count(0);
        rte_data_page_count(0);
        EXPECT_EQ(g_legs_page_count[0], legs_pages[i]) << shown[i];
        EXPECT_EQ(g_rte_data_page_count[0], data_pages[i]) << shown[i];
    }
}

}  // namespace
