// The RTE pages' waypoint entry on the demo region's data: the insertion after a leg with the airway
// expansion, and the VIA and TO column edits as the line-select handlers call them.
#include <cstring>

#include "cdu/keys/cdu_selections.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "demo_navdata.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

// Runs the edits in two ways: straight through rte_insert_waypoint, with the chosen candidate put
// in place by entered(), and through the line-select handlers, with text in the scratchpad.
// Everything happens on CDU 0. Most checks compare the list written out by names() and vias(),
// where a discontinuity reads as "-" in names and a pending airway as an empty name.
class RteEdits : public RouteTest {
protected:
    void SetUp() override {
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        load_demo_navdata();
        // The tokens and the FMC position agree; the FROM leg is later expected at this latitude.
        g_position = {47.45, -122.3};
        token_record(kTokLatitude)->value.n = 47.45;
        token_record(kTokLongitude)->value.n = -122.3;
        g_active_route = 0;
        g_rte_shows_rte1[0] = 1;
        // Page 2 is the first page of waypoint lines, so key 0 addresses the route's first line in
        // all tests that leave the page alone.
        g_rte_page[0] = 2;
    }

    // A fix of the demo data as a DIRECT leg, or with the VIA given.
    static FlightPlanLeg* fix_leg(int32_t list, const char* ident, const char* via = "DIRECT", LegType type = LegType::kFix) {
        LatLon p = kUnsetPosition;
        // The whole table is searched and the last match wins; an ident missing from the data
        // leaves the leg at the unset position.
        for (int32_t i = 0; i < g_fix_count; ++i)
            if (!std::strcmp(g_fixes[i].ident, ident)) p = g_fixes[i].position;
        FlightPlanLeg* leg = add(list, ident, p.lat, p.lon, type);
        std::snprintf(leg->route_name, sizeof leg->route_name, "%s", via);
        return leg;
    }
    // An airway whose end is not yet chosen: an airway leg with a VIA but no name and no position.
    // The next TO entry is meant to complete it.
    static FlightPlanLeg* pending(int32_t list, const char* airway) {
        FlightPlanLeg* leg = add(list, "", -200, -200, LegType::kAirway);
        leg->name1[0] = '\0';
        std::snprintf(leg->route_name, sizeof leg->route_name, "%s", airway);
        return leg;
    }
    // Legs without a VIA add an empty string, so they show as an extra space once something stands
    // before them.
    static std::string vias(int32_t list) {
        std::string s;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
            if (!s.empty()) s += " ";
            s += leg->route_name;
        }
        return s;
    }
    static FlightPlanLeg* nth(int32_t list, int n) {
        FlightPlanLeg* leg = g_route_heads[list];
        while (leg && n-- > 0) leg = leg->next;
        return leg;
    }
    // Leaves CDU 0 as a finished waypoint selection would: the ident, and its position as
    // candidate 0, the index which the insertions then pass.
    static void entered(const char* ident, double lat = 47.0, double lon = -122.0) {
        std::snprintf(g_entered_ident[0], sizeof g_entered_ident[0], "%s", ident);
        g_select_candidates[0][0].position = {lat, lon};
    }
    // Returns the handler's result code, so a refusal can be told from an entry that was accepted
    // and changed nothing.
    static int32_t right(int32_t key, const char* entry) {
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", entry);
        return rte_lsk_right(0, key);
    }
    static int32_t left(int32_t key, const char* entry) {
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", entry);
        return rte_lsk_left(0, key);
    }
};

TEST_F(RteEdits, InsertionAtTheStartAtTheEndAndInFront) {
    entered("FIRST");
    // A null anchor means the start of the route.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nullptr));
    EXPECT_EQ(names(kRte1), "FIRST") << "the only leg, no discontinuity";
    EXPECT_EQ(nth(kRte1, 0)->type, LegType::kFix);
    EXPECT_STREQ(nth(kRte1, 0)->route_name, "DIRECT");
    EXPECT_NEAR(nth(kRte1, 0)->lat, 47.0, 1e-12);
    EXPECT_EQ(std::strncmp(nth(kRte1, 0)->key, "FIRST+", 6), 0);
    ASSERT_NE(g_from_legs[kRte1], nullptr) << "the FROM leg refreshed";
    EXPECT_NEAR(g_from_legs[kRte1]->lat, 47.45, 1e-9);

    entered("ZERO");
    // The new first leg is cut off from FIRST by a discontinuity, so FIRST, now at index 2, loses
    // both its type and its VIA: nothing leads to it any more.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nullptr));
    EXPECT_EQ(names(kRte1), "ZERO - FIRST");
    EXPECT_EQ(nth(kRte1, 2)->type, LegType::kUnset);
    EXPECT_STREQ(nth(kRte1, 2)->route_name, "");

    entered("LAST");
    // The anchor is the last leg, so there is nothing behind the new leg to separate it from.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nth(kRte1, 2)));
    EXPECT_EQ(names(kRte1), "ZERO - FIRST LAST") << "appended without a discontinuity";

    entered("MID");
    FlightPlanLeg* last = nth(kRte1, 3);
    // Given a class first, so that the reset to unset after the insertion can be seen.
    last->leg_type = LegClass::kFix;
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nth(kRte1, 2)));
    EXPECT_EQ(names(kRte1), "ZERO - FIRST MID - LAST");
    EXPECT_EQ(last->type, LegType::kUnset);
    EXPECT_EQ(last->leg_type, LegClass::kUnset);
    EXPECT_EQ(nth(kRte1, 3)->leg_type, LegClass::kFix);
    EXPECT_TRUE(links_consistent(kRte1));
    // The marks belong to modification lists; edits of a plain route leave them at 0.
    for (const FlightPlanLeg* leg = g_route_heads[kRte1]; leg; leg = leg->next) EXPECT_EQ(leg->mod_inserted, 0);
}

// A fix behind an insertion is reset to unset, but a hold or a runway keeps its type, and the hold
// its data and class as well.
TEST_F(RteEdits, InsertionKeepsHoldsRunwaysAndDiscontinuitiesWhatTheyAre) {
    FlightPlanLeg* hold = add(kRte1, "CEDAR", 47.35, -121.9, LegType::kHold);
    hold->leg_type = LegClass::kHold;
    entered("ELLIO");
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nullptr));
    EXPECT_EQ(names(kRte1), "ELLIO - CEDAR");
    EXPECT_EQ(hold->type, LegType::kHold);
    ASSERT_NE(hold->hold, nullptr);
    entered("PUGET");
    // The anchor here is the discontinuity itself. It stays in front of PUGET, and a second one is
    // put between PUGET and the hold.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, nth(kRte1, 1)));
    EXPECT_EQ(names(kRte1), "ELLIO - PUGET - CEDAR");
    EXPECT_EQ(hold->type, LegType::kHold);
    EXPECT_EQ(hold->leg_type, LegClass::kHold);

    FlightPlanLeg* runway = add(kRte2, "RW16L", 47.46, -122.31, LegType::kRunway);
    entered("SEAIF");
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte2, nullptr));
    EXPECT_EQ(runway->type, LegType::kRunway);
    leg_list_free(kRte2);
    // The route now begins with a discontinuity, which serves as the gap behind the new leg.
    disco(kRte2);
    add(kRte2, "TACOM", 47.25, -122.45);
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte2, nullptr));
    EXPECT_EQ(names(kRte2), "SEAIF - TACOM") << "the discontinuity stays one";
}

TEST_F(RteEdits, AirwayEndFixesExpandTheAirwayEitherWay) {
    FlightPlanLeg* olymp = fix_leg(kRte1, "OLYMP");
    FlightPlanLeg* v23 = pending(kRte1, "V23");
    entered("LEWIS");
    // V23 runs LEWIS, CHEHA, OLYMP, TACOM, SEA. From OLYMP to LEWIS the fixes between are filled
    // in, here CHEHA.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1, olymp));
    EXPECT_EQ(names(kRte1), "OLYMP CHEHA LEWIS");
    EXPECT_EQ(vias(kRte1), "DIRECT V23 V23");
    // The pending leg object becomes the first fix of the expansion, so a pointer to it stays
    // valid but now means CHEHA.
    EXPECT_EQ(nth(kRte1, 1), v23) << "the pending leg reused";
    EXPECT_EQ(v23->type, LegType::kAirway);
    EXPECT_STREQ(v23->name1, "CHEHA");
    // The position comes from the airway's data: entered() had offered latitude 47.0.
    EXPECT_NEAR(nth(kRte1, 2)->lat, 46.3, 1e-9);

    fix_leg(kRte2, "LEWIS");
    pending(kRte2, "V23");
    fix_leg(kRte2, "COLUM", "");   // the pending airway followed by further legs
    entered("SEA");
    // The anchor LEWIS comes first on the airway and SEA last, so the expansion runs the other way
    // from the case above.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte2, g_route_heads[kRte2]));
    EXPECT_EQ(names(kRte2), "LEWIS CHEHA OLYMP TACOM SEA COLUM") << "backwards along the airway";
    EXPECT_TRUE(links_consistent(kRte2));
}

TEST_F(RteEdits, AirwayEndFixesOffTheAirwayOrAtItsStart) {
    FlightPlanLeg* olymp = fix_leg(kRte1, "OLYMP");
    pending(kRte1, "V23");
    entered("ELLIO");
    // ELLIO is a known fix, but the pending airway restricts the end to fixes on V23.
    EXPECT_FALSE(rte_insert_waypoint(0, 0, kRte1, olymp)) << "not on V23";
    entered("OLYMP");
    EXPECT_TRUE(rte_insert_waypoint(0, 0, kRte1, olymp)) << "the entry fix itself: taken, nothing changes";
    // The trailing space is the empty name of the airway, which is still pending.
    EXPECT_EQ(names(kRte1), "OLYMP ");
    FlightPlanLeg* ellio = fix_leg(kRte2, "ELLIO");
    pending(kRte2, "V23");
    entered("LEWIS");
    // LEWIS is on V23, so the refusal comes from the anchor ELLIO: both ends have to lie on the
    // airway.
    EXPECT_FALSE(rte_insert_waypoint(0, 0, kRte2, ellio)) << "the anchor is not on V23";
    EXPECT_FALSE(rte_insert_waypoint(2, 0, kRte2, ellio));
    EXPECT_FALSE(rte_insert_waypoint(0, kSelectCapacity, kRte2, ellio));
    EXPECT_FALSE(rte_insert_waypoint(0, 0, 4, ellio));
}

TEST_F(RteEdits, OnlyModListsMarkTheirNewLegsAndTheCruiseWindIsCarried) {
    fix_leg(kRte1Mod, "OLYMP");
    pending(kRte1Mod, "V23");
    FlightPlanLeg* cruise = fix_leg(kRte1Mod, "COLUM", "");
    // The wind is carried to cruise legs, so without this phase COLUM would stay without one.
    cruise->flt_phase = LegPhase::kCruise;
    g_perf_cruise_wind_dir = 270;
    g_perf_cruise_wind_speed = 45;
    entered("LEWIS");
    // Both legs from the expansion are marked, the reused pending leg among them. The insertion
    // also propagates the PERF INIT wind, with no call from the test.
    ASSERT_TRUE(rte_insert_waypoint(0, 0, kRte1Mod, g_route_heads[kRte1Mod]));
    EXPECT_EQ(names(kRte1Mod), "OLYMP CHEHA LEWIS COLUM");
    EXPECT_EQ(nth(kRte1Mod, 0)->mod_inserted, 0);
    EXPECT_EQ(nth(kRte1Mod, 1)->mod_inserted, 1);
    EXPECT_EQ(nth(kRte1Mod, 2)->mod_inserted, 1);
    EXPECT_EQ(cruise->mod_inserted, 0);
    EXPECT_EQ(cruise->weather[0].wind_dir, 270);
    EXPECT_EQ(cruise->weather[0].wind_speed, 45);
}

TEST_F(RteEdits, PositionsStartAnEmptyRouteAndAreAppended) {
    EXPECT_EQ(right(1, "N47W122"), kRteBeyondRoute) << "line key 2 of an empty route";
    EXPECT_EQ(g_route_heads[kRte1], nullptr);
    // On an empty route the first line is the one place that accepts a waypoint.
    EXPECT_EQ(right(0, "N47W122"), kRteDone);
    EXPECT_EQ(names(kRte1), "WPT01");
    EXPECT_NEAR(g_route_heads[kRte1]->lon, -122.0, 1e-12);
    // Degrees and minutes: 46 + 30.0 / 60 = 46.5.
    EXPECT_EQ(right(1, "N4630.0W12230.0"), kRteDone);
    EXPECT_EQ(names(kRte1), "WPT01 WPT02");
    EXPECT_NEAR(nth(kRte1, 1)->lat, 46.5, 1e-12);
    EXPECT_EQ(right(3, "N46W121"), kRteBeyondRoute);
    // A position off the earth is refused as the LEGS entries refuse it; minutes above 59 stand.
    EXPECT_EQ(right(2, "N99W200"), kRteInvalidEntry);
    // 99 and 60 minutes pass, since the degrees, 47 and 122, are within range.
    EXPECT_EQ(right(2, "S4799W12260"), kRteDone);
    EXPECT_EQ(names(kRte1), "WPT01 WPT02 WPT03");
    EXPECT_EQ(right(0, "DELETE"), kRteInvalidDelete);
}

TEST_F(RteEdits, AirwaysEnteredInTheViaColumn) {
    fix_leg(kRte1, "TACOM");
    EXPECT_EQ(left(0, "V23"), kRteInvalidEntry) << "no fix to start from";
    // The airway is looked up with the fix of the line above, which must lie on it.
    EXPECT_EQ(left(1, "V4"), kRteNotInDatabase) << "TACOM is not on V4";
    EXPECT_EQ(left(1, "V23"), kRteDone);
    EXPECT_EQ(vias(kRte1), "DIRECT V23");
    ASSERT_TRUE(rte_pending_airway(nth(kRte1, 1)));
    // The TO entry completes the pending line and fills in OLYMP and CHEHA between TACOM and
    // LEWIS.
    EXPECT_EQ(right(1, "LEWIS"), kRteDone);
    EXPECT_EQ(names(kRte1), "TACOM OLYMP CHEHA LEWIS");

    leg_list_free(kRte1);
    g_rte_shows_rte1[0] = 0;
    fix_leg(kRte2, "ELLIO");
    EXPECT_EQ(left(1, "V4"), kRteDone);
    // A second airway behind a pending one ends the first where the two cross: SEA becomes the end
    // of V4, and J589 is the new pending leg.
    EXPECT_EQ(left(2, "J589"), kRteDone) << "V4 crosses J589 at SEA";
    EXPECT_EQ(names(kRte2), "ELLIO SEA ");
    EXPECT_EQ(vias(kRte2), "DIRECT V4 J589");
    EXPECT_TRUE(rte_pending_airway(nth(kRte2, 2)));
    // V4 meets J589 at SEA, where J589 was joined, so there is no way along J589 to a crossing.
    // The code returned is the one for an invalid delete.
    EXPECT_EQ(left(3, "V4"), kRteInvalidDelete) << "J589 and V4 cross behind the entry";
    EXPECT_EQ(left(3, "Q99"), kRteNotInDatabase);
    EXPECT_EQ(right(2, "OLM"), kRteDone);
    EXPECT_EQ(names(kRte2), "ELLIO SEA OLM");
    // A pending airway whose entry fix is not on it cannot be intersected.
    leg_list_free(kRte2);
    fix_leg(kRte2, "CEDAR");
    pending(kRte2, "V23");
    EXPECT_EQ(left(2, "J589"), kRteInvalidDelete);
    // The failed intersection leaves the pending airway as it was.
    EXPECT_EQ(vias(kRte2), "DIRECT V23");
}

TEST_F(RteEdits, AnAirwayIntoADiscontinuityAndBeforeALaterLeg) {
    fix_leg(kRte1, "OLYMP");
    disco(kRte1);
    fix_leg(kRte1, "COLUM");
    EXPECT_EQ(left(1, "V23"), kRteDone);
    EXPECT_EQ(vias(kRte1), "DIRECT V23 DIRECT") << "the discontinuity became the pending airway";
    leg_list_free(kRte1);
    fix_leg(kRte1, "OLYMP");
    FlightPlanLeg* colum = fix_leg(kRte1, "COLUM");
    // Without a discontinuity to take over, the airway is put between the two fixes. COLUM is no
    // longer flown direct from OLYMP, so its type, VIA and course are cleared.
    EXPECT_EQ(left(1, "V23"), kRteDone);
    EXPECT_EQ(names(kRte1), "OLYMP  COLUM");
    EXPECT_EQ(colum->type, LegType::kUnset);
    EXPECT_STREQ(colum->route_name, "");
    EXPECT_EQ(colum->course, -200.0);
    // The TO of the pending line: the airway to LEWIS; the loosened COLUM follows without a discontinuity,
    // a fix that kept its type gets one.
    EXPECT_EQ(right(1, "LEWIS"), kRteDone);
    EXPECT_EQ(names(kRte1), "OLYMP CHEHA LEWIS COLUM");
    leg_list_free(kRte1);
    fix_leg(kRte1, "OLYMP");
    pending(kRte1, "V23");
    fix_leg(kRte1, "COLUM");
    EXPECT_EQ(right(1, "LEWIS"), kRteDone);
    EXPECT_EQ(names(kRte1), "OLYMP CHEHA LEWIS - COLUM");
}

TEST_F(RteEdits, DeleteFreesTheLinesLegs) {
    fix_leg(kRte1, "SEA");
    fix_leg(kRte1, "TACOM", "V23", LegType::kAirway);
    fix_leg(kRte1, "OLYMP", "V23", LegType::kAirway);
    fix_leg(kRte1, "CHEHA");
    // TACOM was reached along V23 from SEA. With SEA gone it has no entry fix, so it turns into a
    // DIRECT fix, while OLYMP stays on the airway.
    EXPECT_EQ(left(0, "DELETE"), kRteDone);
    EXPECT_EQ(names(kRte1), "- TACOM OLYMP CHEHA");
    EXPECT_EQ(nth(kRte1, 1)->type, LegType::kFix);
    EXPECT_STREQ(nth(kRte1, 1)->route_name, "DIRECT");
    EXPECT_EQ(nth(kRte1, 1)->mod_inserted, 0);
    EXPECT_TRUE(links_consistent(kRte1));

    leg_list_free(kRte1);
    fix_leg(kRte1, "SEA");
    fix_leg(kRte1, "TACOM", "V23", LegType::kAirway);
    fix_leg(kRte1, "OLYMP", "V23", LegType::kAirway);
    fix_leg(kRte1, "CHEHA");
    // TACOM and OLYMP share the VIA V23 and form one line, so both go and one discontinuity takes
    // their place.
    EXPECT_EQ(left(1, "DELETE"), kRteDone);
    EXPECT_EQ(names(kRte1), "SEA - CHEHA");
    // Three lines are left, SEA, the discontinuity and CHEHA, at keys 0 to 2.
    EXPECT_EQ(left(3, "DELETE"), kRteBeyondRoute) << "the first line after the route has no leg";
    EXPECT_EQ(left(4, "DELETE"), kRteBeyondRoute);

    // A runway line is the runway alone: its missed approach stays.
    leg_list_free(kRte1);
    fix_leg(kRte1, "SEAIF");
    add(kRte1, "RW16L", 47.46, -122.31, LegType::kRunway);
    // The runway and both missed approach legs share the VIA I16L, so a delete going by the VIA
    // alone would take all three.
    std::snprintf(nth(kRte1, 1)->route_name, 30, "I16L");
    for (const char* m : {"CEDAR", "ELLIO"}) std::snprintf(fix_leg(kRte1, m, "I16L", LegType::kMissedApproach)->route_name, 30, "I16L");
    EXPECT_EQ(left(1, "DELETE"), kRteDone);
    EXPECT_EQ(names(kRte1), "SEAIF - CEDAR ELLIO");

    leg_list_free(kRte1);
    EXPECT_EQ(left(0, "DELETE"), kRteDone) << "an empty route: accepted, nothing changes";
    EXPECT_EQ(g_route_heads[kRte1], nullptr);
}

TEST_F(RteEdits, ToEntriesOnExistingLines) {
    fix_leg(kRte1, "ELLIO");
    fix_leg(kRte1, "SEAFA");
    fix_leg(kRte1, "TACOM");
    fix_leg(kRte1, "OLYMP");
    // OLYMP is already further down the route, so the entry works as a direct-to: SEAFA and TACOM
    // between are dropped and no second OLYMP is made.
    EXPECT_EQ(right(1, "OLYMP"), kRteDone) << "a fix two lines down";
    EXPECT_EQ(names(kRte1), "ELLIO OLYMP");
    EXPECT_TRUE(links_consistent(kRte1));
    // SEA is not in the route, so it is inserted before OLYMP. OLYMP moves to index 3 behind a
    // discontinuity and loses its type.
    EXPECT_EQ(right(1, "SEA"), kRteDone) << "an ident in front of the line's first leg";
    EXPECT_EQ(names(kRte1), "ELLIO SEA - OLYMP");
    EXPECT_EQ(nth(kRte1, 3)->type, LegType::kUnset);
    EXPECT_EQ(right(0, "PUGET"), kRteDone) << "on line 0: the new first leg";
    EXPECT_EQ(names(kRte1), "PUGET - ELLIO SEA - OLYMP");
    // An unknown ident is refused before the list is touched, as the unchanged names show.
    EXPECT_EQ(right(1, "NOSUCH"), kRteNotInDatabase);
    EXPECT_EQ(names(kRte1), "PUGET - ELLIO SEA - OLYMP");
}

TEST_F(RteEdits, ADirectToThePendingAirwaysEndExpandsIt) {
    fix_leg(kRte1, "OLYMP");
    pending(kRte1, "V23");
    fix_leg(kRte1, "LEWIS");
    fix_leg(kRte1, "COLUM");
    // LEWIS already follows the pending airway. It is taken over as the airway's end with VIA V23,
    // so it appears once and COLUM stays connected.
    EXPECT_EQ(right(1, "LEWIS"), kRteDone);
    EXPECT_EQ(names(kRte1), "OLYMP CHEHA LEWIS COLUM");
    EXPECT_EQ(vias(kRte1), "DIRECT V23 V23 DIRECT");
    EXPECT_TRUE(links_consistent(kRte1));
}

TEST_F(RteEdits, SeveralMatchesOpenSelectDesiredAndLeaveTheRoute) {
    FixRecord& twin = g_fixes[g_fix_count++];
    twin = {};
    std::snprintf(twin.ident, sizeof twin.ident, "CEDAR");
    // Far from the route, so that the order of the candidates by distance from the anchor can be
    // checked.
    twin.position = {40.0, -100.0};
    FlightPlanLeg* tacom = fix_leg(kRte1, "TACOM");
    fix_leg(kRte1, "OLYMP");
    // The result is kRteDone although the route is unchanged: the edit now waits for the choice on
    // the SELECT DESIRED page.
    EXPECT_EQ(right(1, "CEDAR"), kRteDone);
    EXPECT_EQ(names(kRte1), "TACOM OLYMP");
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 11);
    EXPECT_EQ(g_select_origin[0], 6);
    EXPECT_STREQ(g_entered_ident[0], "CEDAR");
    // The place to insert is remembered by the leg's key together with its route and mod flag, so
    // the later insertion can find the anchor again.
    EXPECT_STREQ(g_select_anchor[0].key, tacom->key);
    EXPECT_EQ(g_select_anchor[0].route, 1);
    EXPECT_EQ(g_select_anchor[0].mod, 0);
    ASSERT_EQ(g_select_count[0], 2);
    EXPECT_NEAR(g_select_candidates[0][0].position.lat, 47.35, 1e-9) << "nearest TACOM first";
    EXPECT_EQ(right(0, "CEDAR"), kRteDone);
    EXPECT_STREQ(g_select_anchor[0].key, "") << "at the route's start";
}

TEST_F(RteEdits, TheActiveRouteIsEditedInItsModCopy) {
    fix_leg(kRte1, "TACOM");
    fix_leg(kRte1, "OLYMP");
    g_active_route = 1;
    // Refused before the copy is made, unlike the VIA edit below, whose copy and EXEC light remain
    // although V4 is rejected.
    EXPECT_EQ(right(1, "DELETE"), kRteInvalidDelete);
    EXPECT_EQ(g_rte1_mod_pending, 0) << "DELETE in the TO column makes no copy";
    EXPECT_EQ(left(1, "V4"), kRteNotInDatabase);
    EXPECT_EQ(g_rte1_mod_pending, 1) << "a VIA edit makes the copy before it looks at the entry";
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    EXPECT_EQ(rte_shown_list(0), kRte1Mod);
    EXPECT_EQ(right(1, "SEA"), kRteDone);
    EXPECT_EQ(names(kRte1), "TACOM OLYMP");
    EXPECT_EQ(names(kRte1Mod), "TACOM SEA - OLYMP");
    EXPECT_EQ(nth(kRte1Mod, 1)->mod_inserted, 1);
    // Index 2 is the discontinuity: it came with SEA and is marked as new too.
    EXPECT_EQ(nth(kRte1Mod, 2)->mod_inserted, 1);
    EXPECT_EQ(nth(kRte1Mod, 0)->mod_inserted, 0);
    // Removing SEA would leave a gap beside an existing discontinuity; the two become one.
    EXPECT_EQ(left(1, "DELETE"), kRteDone);
    EXPECT_EQ(names(kRte1Mod), "TACOM - OLYMP");
}

TEST_F(RteEdits, TheScratchpadTakesACopyOfTheLine) {
    fix_leg(kRte1, "SEA");
    fix_leg(kRte1, "TACOM", "V23", LegType::kAirway);
    fix_leg(kRte1, "OLYMP", "V23", LegType::kAirway);
    // Set so that the handler's clearing of the shown message can be seen.
    g_cdu_msg_shown[0] = 1;
    // An empty scratchpad turns the key into a copy. The left key takes the ident of the line's
    // first leg and the right key that of its last, which differ on an airway line.
    EXPECT_EQ(left(1, ""), kRteCopied);
    EXPECT_STREQ(g_scratchpad[0], "TACOM") << "the line's first leg's ident";
    EXPECT_EQ(g_cdu_msg_shown[0], 0);
    EXPECT_EQ(right(1, ""), kRteCopied);
    EXPECT_STREQ(g_scratchpad[0], "OLYMP") << "the line's TO";
    EXPECT_EQ(left(2, ""), kRteCopied);
    EXPECT_STREQ(g_scratchpad[0], "");
    EXPECT_EQ(right(4, ""), kRteBeyondRoute);
}

// Page 1 holds no waypoint lines and the others five each, with room kept for the next entry:
// pages = lines / 5 + 2. Four lines need 2, but five already need 3.
TEST_F(RteEdits, LinesPagesAndTheLegsPosition) {
    struct {
        int lines;
        int pages;
    } cases[] = {{0, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}};
    const char* fixes[] = {"SEA", "TACOM", "OLYMP", "CHEHA", "LEWIS", "COLUM", "PUGET", "ELLIO", "CEDAR", "RAINR"};
    for (const auto& c : cases) {
        leg_list_free(kRte1);
        // Each of these legs is a line of its own although all share the VIA DIRECT; sharing a VIA
        // joins legs on an airway, not direct ones.
        for (int i = 0; i < c.lines; ++i) fix_leg(kRte1, fixes[i]);
        rte_page_count(0);
        EXPECT_EQ(g_rte_page_count[0], c.pages) << c.lines << " lines";
    }
    // An airway's legs make one line; a pending airway and a discontinuity one each.
    leg_list_free(kRte1);
    fix_leg(kRte1, "SEA");
    fix_leg(kRte1, "TACOM", "V23", LegType::kAirway);
    fix_leg(kRte1, "OLYMP", "V23", LegType::kAirway);
    pending(kRte1, "J589");
    disco(kRte1);
    EXPECT_EQ(rte_line_last(nth(kRte1, 1)), nth(kRte1, 2));
    for (int i = 0; i < 4; ++i) fix_leg(kRte1, fixes[5 + i]);
    rte_page_count(0);
    // SEA, V23, J589 and the discontinuity make four lines, and the four fixes bring them to 8: 8
    // / 5 + 2 = 3. The route has nine legs.
    EXPECT_EQ(g_rte_page_count[0], 3) << "8 lines";

    // An entry after the ninth leg moves the LEGS page to it; one after the first leaves it.
    g_rte_page[0] = 3;
    g_legs_page[0] = 1;
    EXPECT_EQ(right(3, "N47W121"), kRteDone);
    EXPECT_EQ(g_legs_page[0], 2);
    EXPECT_EQ(g_legs_step_line[0], 3) << "7 legs before the anchor, the pending airway not counted";
    // A page the entry would not pick by itself, so finding 5 afterwards shows that it was left
    // alone.
    g_legs_page[0] = 5;
    g_rte_page[0] = 2;
    EXPECT_EQ(right(0, "N47W120"), kRteDone);
    EXPECT_EQ(g_legs_page[0], 5);
}

}  // namespace
