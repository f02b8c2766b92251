// The ARRIVALS page's choices on the demo procedures (KPDX COLUM1 and I10R, KSEA OLYMP1), read by the real
// loader, and a few records of our own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "dep_arr_fixture.h"
#include "fmc/route/arrivals.h"
#include "state/options.h"

namespace {

// A record of our own with one leg at the position, appended to list `kind`.
ProcedureLeg* own_record(int32_t kind, const char* name, const char* qualifier, const char* fix, LatLon at) {
    // The zeroed memory leaves next_proc null, which makes this record the end of its list.
    auto* p = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    std::snprintf(p->name, sizeof p->name, "%s", name);
    std::snprintf(p->display_name, sizeof p->display_name, "%s", name);
    std::snprintf(p->transition, sizeof p->transition, "%s", qualifier);
    std::snprintf(p->fix_ident, sizeof p->fix_ident, "%s", fix);
    p->position = at;
    p->alt_upper = p->alt_lower = -1000;
    // Walking the address of each link treats an empty list like a filled one: the head itself is
    // then the link to set, and prev stays null.
    ProcedureLeg** at_end = &g_procedure_lists[kind];
    ProcedureLeg* prev = nullptr;
    while (*at_end) {
        prev = *at_end;
        at_end = &(*at_end)->next_proc;
    }
    p->prev_proc = prev;
    *at_end = p;
    return p;
}

// Sets up a KSEA to KPDX route with one en route fix and the page open on the destination's
// arrivals. Tests press line select keys and then read the route list that results.
class Arrivals : public DepArrTest {
protected:
    void SetUp() override {
        DepArrTest::SetUp();
        route(1, "KSEA", "KPDX");
        g_dep_arr_mode[0] = kArrRte1Dest;
        add(kRte1, "LEWIS", 46.3, -122.9);
        g_options.WithIAN = 1;
    }
    // The text goes onto the CDU line before the key press, so that the press acts on the wanted
    // choice wherever the real page would have listed it.
    void left(int32_t l, const char* text) {
        line(l, text);
        arrivals_lsk_left(0, l);
    }
    void right(int32_t l, const char* text) {
        line(l, text);
        arrivals_lsk_right(0, l);
    }
    // The page entered afresh.
    static void fresh() { std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags); }
    // Counts from 0 at the list head and gives -1 for an absent name, so an order test needs to
    // know that the earlier leg exists.
    static int32_t index_of(int32_t list, const char* name) {
        int32_t i = 0;
        for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next, ++i)
            if (!std::strcmp(l->name, name)) return i;
        return -1;
    }
};

TEST_F(Arrivals, StarAfterTheEnRoutePart) {
    left(0, "COLUM1");
    EXPECT_EQ(names(kRte1), "LEWIS - LEWIS COLUM PDXIF -");
    EXPECT_TRUE(links_consistent(kRte1));
    // The third leg: the en route LEWIS is at index 0, the break at 1, and the STAR's own LEWIS at
    // 2. That leg follows a break, so it is a plain fix flown DIRECT, and the STAR's type and name
    // first appear on COLUM.
    const FlightPlanLeg* first = g_route_heads[kRte1]->next->next;
    EXPECT_EQ(first->type, LegType::kFix);
    EXPECT_STREQ(first->route_name, "DIRECT");
    const FlightPlanLeg* colum = find(kRte1, "COLUM");
    EXPECT_EQ(colum->type, LegType::kStar);
    EXPECT_STREQ(colum->route_name, "COLUM1");
    EXPECT_EQ(colum->waypoint_type, WaypointType::kStar);
}

TEST_F(Arrivals, StarGoesAheadOfTheApproach) {
    // The approach is chosen first here, so the STAR has to be inserted in front of legs already
    // present and not simply appended.
    right(6, "I10R");
    fresh();
    left(0, "COLUM1");
    int32_t star = index_of(kRte1, "COLUM"), runway = index_of(kRte1, "RW10R");
    // Without this a missing COLUM would give -1, which is less than the index of the runway and
    // would pass the order check.
    ASSERT_GE(star, 0);
    EXPECT_LT(star, runway);
    EXPECT_EQ(g_route_heads[kRte1]->next->type, LegType::kDiscontinuity);
    EXPECT_TRUE(links_consistent(kRte1));
    fresh();
    left(0, "COLUM1");   // chosen again: the old STAR and its breaks are replaced, not doubled
    int32_t colums = 0;
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) colums += !std::strcmp(l->name, "COLUM");
    EXPECT_EQ(colums, 1);
}

TEST_F(Arrivals, StarAtTheOriginTurnsTheRouteBack) {
    // Picking an arrival at the origin airport makes that airport the destination, so the
    // destination ident, runway list and airport position must all change together.
    g_dep_arr_mode[0] = kArrRte1Origin;
    left(0, "OLYMP1");
    EXPECT_STREQ(g_dest_idents[0], "KSEA");
    std::vector<std::string> runways;
    for (int32_t i = 0; g_dest_runways[0][i].designator[0]; ++i) runways.push_back(g_dest_runways[0][i].designator);
    EXPECT_EQ(runways, (std::vector<std::string>{"16C", "16L", "16R", "34C", "34L", "34R"}));
    // Index 6 is the first entry after the six runways; its elevation of -1000 is set along with
    // the empty designator that ends the loop above.
    EXPECT_EQ(g_dest_runways[0][6].elevation_ft, -1000);
    const AirportRecord* ksea = nullptr;
    for (int32_t i = 0; i < g_airport_count; ++i)
        if (!std::strcmp(g_airports[i].ident, "KSEA")) ksea = &g_airports[i];
    ASSERT_NE(ksea, nullptr);
    EXPECT_DOUBLE_EQ(g_dest_runway_data[0].airport_lat, ksea->position.lat) << "the predictions fly to KSEA";
    EXPECT_NE(find(kRte1, "TACOM"), nullptr);
}

TEST_F(Arrivals, StarTransitionRenamesTheStar) {
    // List 7 holds STAR transitions, with the qualifier naming the STAR they join. In the other
    // tests list 6 holds STARs, qualified by runway, and list 8 holds approaches.
    own_record(7, "HQM", "COLUM1", "HQM", LatLon{46.9, -123.9});
    left(0, "COLUM1");
    left(1, "HQM");
    const FlightPlanLeg* colum = find(kRte1, "COLUM");
    EXPECT_EQ(colum->type, LegType::kStarTransition);
    EXPECT_STREQ(colum->route_name, "COLUM1.HQM");
    const FlightPlanLeg* hqm = find(kRte1, "HQM");
    ASSERT_NE(hqm, nullptr);
    EXPECT_EQ(hqm->waypoint_type, WaypointType::kStarTransition);
    EXPECT_LT(index_of(kRte1, "HQM"), index_of(kRte1, "COLUM"));
    EXPECT_TRUE(links_consistent(kRte1));
}

TEST_F(Arrivals, ActiveRouteTransitionWaitsForExec) {
    own_record(7, "HQM", "COLUM1", "HQM", LatLon{46.9, -123.9});
    left(0, "COLUM1");
    // Set only after the STAR is in, so the STAR went straight into route 1 while the transition
    // goes into the modified copy.
    g_active_route = 1;
    left(1, "HQM");
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_EQ(find(kRte1, "HQM"), nullptr);
    EXPECT_NE(find(kRte1Mod, "HQM"), nullptr);
}

TEST_F(Arrivals, ArrNaForAnotherRunwaysStar) {
    left(0, "COLUM1");
    fresh();
    // The loaded COLUM1 belongs to 10R and has no version for 28L, so the choice raises the
    // message on both CDUs; going back to 10R removes it.
    right(6, "28L");
    EXPECT_TRUE(message(0, "ARR N/A FOR RUNWAY"));
    EXPECT_TRUE(message(1, "ARR N/A FOR RUNWAY"));
    fresh();
    right(6, "10R");
    EXPECT_FALSE(message(0, "ARR N/A FOR RUNWAY"));
    EXPECT_FALSE(message(1, "ARR N/A FOR RUNWAY"));
}

TEST_F(Arrivals, StarRefittedToTheRunwayChosenLater) {
    // Adds the 28L version that the previous test lacks, so the later runway choice can swap the
    // STAR's legs and no message is due.
    own_record(6, "COLUM1", "28L", "SAUVI", LatLon{45.7, -122.85});
    left(0, "COLUM1");
    ASSERT_STREQ(g_selected_procedures[6][0]->transition, "10R");
    fresh();
    right(6, "28L");
    EXPECT_STREQ(g_selected_procedures[6][0]->transition, "28L");
    EXPECT_EQ(find(kRte1, "COLUM"), nullptr);
    const FlightPlanLeg* sauvi = find(kRte1, "SAUVI");
    ASSERT_NE(sauvi, nullptr);
    EXPECT_EQ(sauvi->waypoint_type, WaypointType::kStar);
    EXPECT_STREQ(sauvi->route_name, "DIRECT") << "after the break";
    EXPECT_LT(index_of(kRte1, "SAUVI"), index_of(kRte1, "RW28L"));
    EXPECT_FALSE(message(0, "ARR N/A FOR RUNWAY"));
    EXPECT_TRUE(links_consistent(kRte1));
}

TEST_F(Arrivals, ApproachLegs) {
    // One selection yields legs of three types: approach fixes, the runway, and the missed
    // approach after it.
    right(6, "I10R");
    const FlightPlanLeg* rw = find(kRte1, "RW10R");
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(rw->type, LegType::kRunway);
    EXPECT_EQ(rw->map, 1);
    EXPECT_EQ(rw->cross_this_point, 1);
    EXPECT_EQ(find(kRte1, "PDXFA")->type, LegType::kApproach);
    EXPECT_EQ(find(kRte1, "HOODS")->type, LegType::kMissedApproach);
    EXPECT_EQ(g_route_heads[kRte1]->next->type, LegType::kDiscontinuity);
    EXPECT_EQ(g_approach_gs[0], 1) << "an ILS by its name";
}

TEST_F(Arrivals, RunwayOnlyWithExtensionAndPath) {
    right(6, "28L");
    const FlightPlanLeg* rw = find(kRte1, "RW28L");
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(rw->type, LegType::kRunway);
    EXPECT_DOUBLE_EQ(rw->lat, 45.580515);
    EXPECT_DOUBLE_EQ(rw->lon, -122.583901);
    EXPECT_EQ(rw->alt_kind, AltitudeConstraint::kAt);
    EXPECT_EQ(rw->alt1, 23);

    // With every cell alike, the variation does not depend on which part of the grid is read.
    for (int32_t i = 0; i < kMagvarColumns; ++i)
        for (int32_t j = 0; j < kMagvarRows; ++j) g_magvar_grid[i][j] = 15.5f;
    std::snprintf(g_cdu_text[0][5], sizeof g_cdu_text[0][5], "%24s", "RWY EXT");
    std::snprintf(g_cdu_text[0][7], sizeof g_cdu_text[0][7], "%24s", "FPA");
    auto entry = [&](int32_t l, const char* text) {
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        right(l, "-----");
    };
    entry(8, "5");
    EXPECT_EQ(find(kRte1, "RX28L"), nullptr) << "RWY EXT alone builds nothing";
    // An emptied scratchpad shows that the extension was accepted, although the fix has to wait
    // for the angle.
    EXPECT_EQ(g_scratchpad[0][0], 0);
    entry(9, "3.0");
    const FlightPlanLeg* rx = find(kRte1, "RX28L");
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(rx->type, LegType::kRunwayExtension);
    // 5 NM is 30,380.6 ft, and times the tangent of 3 degrees that is 1592.18 ft above the
    // runway's 23, so 1615.18 is cut to 1615.
    EXPECT_EQ(rx->alt1, 1615) << "23 + 1592.18, truncated";
    EXPECT_EQ(rx->next, rw);
    LatLon threshold{45.580515, -122.583901};
    // 285 less 180 points from the threshold back out along the approach, and taking off the
    // variation turns that into a true bearing.
    double true_reciprocal = 285.0 - 180.0 - magvar_at(&threshold);
    LatLon expected = gc_destination(&threshold, true_reciprocal, 5.0);
    EXPECT_NEAR(rx->lat, expected.lat, 1e-9);
    EXPECT_NEAR(rx->lon, expected.lon, 1e-9);
    EXPECT_NEAR(gc_distance_nm(&threshold, &expected), 5.0, 1e-9);
    // A new extension must move the existing fix, so the count below has to stay at one.
    entry(8, "7");
    int32_t fixes = 0;
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) fixes += l->type == LegType::kRunwayExtension;
    EXPECT_EQ(fixes, 1);
    LatLon seven{find(kRte1, "RX28L")->lat, find(kRte1, "RX28L")->lon};
    EXPECT_NEAR(gc_distance_nm(&threshold, &seven), 7.0, 1e-6);

    // 25.5 and 0.5 are refused as extensions and 6 as an angle, where 5, 7 and 3.0 pass. The
    // others fail by their form: a bare trailing point, three decimals, a letter.
    struct Bad { int32_t line; const char* text; } bad[] = {{8, "25.5"}, {8, "0.5"}, {9, "6"}, {8, "5."}, {9, "3.123"}, {8, "A"}};
    for (auto b : bad) {
        // Clearing the counts first means that a count of 1 can only come from this entry.
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        entry(b.line, b.text);
        ASSERT_EQ(g_cdu_message_counts[0][1], 1) << b.text;
        EXPECT_STREQ(g_cdu_messages[0][1][0], "INVALID ENTRY") << b.text;
        EXPECT_STREQ(g_scratchpad[0], b.text);
    }
    // The last accepted values survive all six refusals.
    EXPECT_DOUBLE_EQ(g_vfr_rwy_ext[0][1][0], 7.0);
    EXPECT_DOUBLE_EQ(g_vfr_fpa[0][1][0], 3.0);
}

TEST_F(Arrivals, GlideslopeByApproachName) {
    own_record(8, "R10R", "10R", "PDXIF", LatLon{45.65, -122.85});
    // With WithIAN at 1 the name decides, I10R giving 1 and R10R 0; with WithIAN at 0 R10R gives 1
    // as well.
    struct Case { uint8_t with_ian; const char* approach; uint8_t gs; } cases[] = {
        {1, "I10R", 1}, {1, "R10R", 0}, {0, "R10R", 1}};
    for (auto c : cases) {
        g_options.WithIAN = c.with_ian;
        // 7 is neither possible result, so a byte that the selection failed to write would show.
        g_approach_gs[0] = g_approach_gs[1] = 7;
        fresh();
        right(6, c.approach);
        EXPECT_EQ(g_approach_gs[0], c.gs) << c.approach << " WithIAN " << int(c.with_ian);
    }
    g_options.WithIAN = 1;
    g_active_route = 1;
    // Both bytes start at 1, so the 0 expected for R10R shows which of the two was written.
    g_approach_gs[0] = g_approach_gs[1] = 1;
    fresh();
    right(6, "R10R");
    EXPECT_EQ(g_approach_gs[1], 0) << "the MOD state being edited";
    EXPECT_EQ(g_approach_gs[0], 1) << "the active byte untouched until EXEC";
}

}  // namespace
