/*
 * Draws the RTE pages from route idents, leg lists and per-CDU page choices, and checks text and
 * colours, two screens against stored fixtures. Sub-page 0 shows the route's ends and prompts,
 * sub-page 1 its legs folded into lines, with g_rte_page choosing which five lines are visible.
 * When the active route has a modification pending, the page reads the modified copy and
 * highlights what differs from the active one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/page_entries.h"
#include "fmc/route/rte_edits.h"
#include "cdu/co_route.h"
#include "page_fixture.h"
#include "screen_golden.h"

namespace {

class RtePage : public PageTest {
protected:
    // Clears the route copy flag and both flight numbers, so that the prompts and the flight
    // number cells depend on the test alone.
    void SetUp() override {
        PageTest::SetUp();
        g_rte_copy_done[0] = 0;
        g_flt_no[0][0] = g_flt_no[1][0] = '\0';
    }
    // Slot 0 is RTE 1, slot 1 its pending modification and slot 2 is RTE 2.
    static void route_ends(int32_t slot, const char* origin, const char* dest) {
        std::strcpy(g_origin_idents[slot], origin);
        std::strcpy(g_dest_idents[slot], dest);
    }
    // DIRECT, three legs of one airway, a discontinuity and a STAR leg.
    static void four_lines(int32_t list) {
        // Six legs make four lines, because the J5 legs in a row fold into one that ends at EUG.
        append_leg(list, "DIRECT", "SEA", LegType::kFix);
        append_leg(list, "J5", "BTG", LegType::kAirway);
        append_leg(list, "J5", "UBG", LegType::kAirway);
        append_leg(list, "J5", "EUG", LegType::kAirway);
        append_leg(list, "", "", LegType::kDiscontinuity);
        append_leg(list, "OLM5", "OLM", LegType::kStar);
    }
};

TEST_F(RtePage, InactiveRouteOffersTheOtherRouteAndActivation) {
    route_ends(0, "KSEA", "KPDX");
    std::strcpy(g_dep_runway[0], "16L");
    std::strcpy(g_flt_no[0], "JX123");
    compose(0, kCduGroupRte, 0);
    EXPECT_TRUE(cdu_golden::matches(0, "rte_page1_inactive"));
    EXPECT_EQ(cells(0, 0, 6, 10), "RTE 1");
    EXPECT_EQ(colours(0, 0, 6, 10), "22222");
    EXPECT_EQ(row(0, 12), "<RTE 2         ACTIVATE>");
    std::strcpy(g_co_route_name[0], "SEAPDX01");   // a company route loaded into RTE 1
    compose(0, kCduGroupRte, 0);
    EXPECT_EQ(row(0, 4), "SEAPDX01           JX123");
    g_co_route_name[0][0] = '\0';
    // Without a destination there is nothing to activate; without an origin no RUNWAY line and boxes.
    route_ends(0, "", "");
    compose(0, kCduGroupRte, 0);
    EXPECT_EQ(row(0, 12), "<RTE 2                  ");
    EXPECT_EQ(colours(0, 2, 0, 3), "5555");
    EXPECT_EQ(row(0, 5), std::string(24, ' '));
}

TEST_F(RtePage, ModifiedActiveRouteHighlightsOnlyChangedValues) {
    route_ends(0, "KSEA", "KPDX");
    route_ends(1, "KSEA", "KBFI");
    g_active_route = 1;
    g_rte1_mod_pending = 1;
    // The page now reads slot 1 and compares it with slot 0. KSEA is the same in both and stays
    // white; KBFI against KPDX is highlighted.
    compose(0, kCduGroupRte, 0);
    EXPECT_EQ(cells(0, 0, 2, 10), "MOD RTE 1");
    EXPECT_EQ(colours(0, 0, 2, 10), "444000000");
    EXPECT_EQ(cells(0, 12, 0, 5), "<ERASE");
    EXPECT_EQ(colours(0, 2, 0, 3), "0000");
    EXPECT_EQ(cells(0, 2, 20, 23), "KBFI");
    EXPECT_EQ(colours(0, 2, 20, 23), "4444");
    // The other CDU shows RTE 2: its own data, cyan title, no highlight.
    g_rte_shows_rte1[1] = 0;
    route_ends(2, "KLAX", "KSFO");
    compose(1, kCduGroupRte, 0);
    EXPECT_EQ(cells(1, 0, 0, 10), "      RTE 2");
    EXPECT_EQ(colours(1, 0, 6, 10), "22222");
    EXPECT_EQ(cells(1, 12, 0, 5), "<RTE 1");
    EXPECT_EQ(cells(1, 2, 0, 3), "KLAX");
    EXPECT_EQ(colours(1, 2, 0, 3), "0000");
}

TEST_F(RtePage, RightPromptOfTheActiveRoute) {
    route_ends(0, "KSEA", "KPDX");
    g_active_route = 1;
    struct Case {
        uint8_t ground;
        int32_t cost_index;
        const char* prompt;
    } cases[] = {{1, -1, "PERF INIT>"}, {1, 40, "TAKEOFF>"}, {0, -1, "OFFSET>"}, {0, 40, "OFFSET>"}};
    // The other performance entries are filled in, leaving the cost index as the value that
    // decides between PERF INIT and TAKEOFF on the ground. In flight it has no effect.
    g_gross_weight = 70000.0;
    g_zfw = 60000.0;
    g_fuel_reserves = 0.0;
    g_cruise_alt = 35000;
    for (const Case& c : cases) {
        g_on_ground[0] = g_on_ground[1] = c.ground;
        g_cost_index = c.cost_index;
        compose(0, kCduGroupRte, 0);
        std::string r = row(0, 12);
        // The prompt ends at the right edge, so only the tail of its own length is compared.
        EXPECT_EQ(r.substr(24 - std::strlen(c.prompt)), c.prompt) << c.ground << " " << c.cost_index;
        EXPECT_EQ(cells(0, 0, 2, 10), "ACT RTE 1");
    }
    // One flag on the ground is enough to keep the ground prompt; OFFSET needs both in the air.
    g_on_ground[0] = 1;   // one ground flag is still on the ground
    g_on_ground[1] = 0;
    g_cost_index = -1;
    compose(0, kCduGroupRte, 0);
    EXPECT_EQ(cells(0, 12, 14, 23), "PERF INIT>");
    EXPECT_EQ(cells(0, 10, 15, 23), "RTE COPY>");
}

TEST_F(RtePage, RouteLinesByVia) {
    four_lines(kRte1);
    // Pages count from 1 and the first is sub-page 0, so route lines start on page 2. Four lines
    // and the entry line fill its five places.
    g_rte_page[0] = 2;
    compose(0, kCduGroupRte, 1);
    EXPECT_EQ(g_rte_page_count[0], 2);
    EXPECT_TRUE(cdu_golden::matches(0, "rte_route_lines"));
    EXPECT_EQ(row(0, 2), "DIRECT               SEA");
    EXPECT_EQ(row(0, 4), "J5                   EUG");
    EXPECT_EQ(row(0, 5), "          THEN          ");
    EXPECT_EQ(colours(0, 6, 19, 23), "55555");
    EXPECT_EQ(row(0, 7), "-- ROUTE DISCONTINUITY -");
    EXPECT_EQ(row(0, 8), "OLM5                 OLM");
    EXPECT_EQ(row(0, 10), "------            ------");
    // Page 3 of a five-line route holds only the entry line.
    append_leg(kRte1, "DIRECT", "BTG", LegType::kFix);
    // Five lines fill page 2, which pushes the entry line alone onto page 3.
    g_rte_page[0] = 3;
    compose(0, kCduGroupRte, 1);
    EXPECT_EQ(g_rte_page_count[0], 3);
    EXPECT_EQ(row(0, 2), "------            ------");
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
}

// A number below 2 shows the first lines, one past the end only the entry line. Either extreme
// would overflow a 32-bit line index at five lines a page, so the page has to limit the number
// before multiplying.
TEST_F(RtePage, PageNumbersOutsideTheRoute) {
    four_lines(kRte1);
    struct Case {
        int32_t page;
        const char* row2;
    } cases[] = {{INT32_MAX, "------            ------"}, {INT32_MIN, "DIRECT               SEA"},
                 {1, "DIRECT               SEA"}};
    for (const Case& c : cases) {
        g_rte_page[0] = c.page;
        compose(0, kCduGroupRte, 1);
        EXPECT_EQ(row(0, 2), c.row2) << c.page;
    }
}

TEST_F(RtePage, EmptyListShowsTheEntryLineOnly) {
    // Even without legs there is a second page, since the entry line needs a place.
    g_rte_page[0] = 2;
    compose(0, kCduGroupRte, 1);
    EXPECT_EQ(row(0, 0), "      RTE 1         2/2 ");
    EXPECT_EQ(row(0, 2), "------            ------");
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    EXPECT_EQ(row(0, 11), std::string(24, '-'));
    // An unknown sub-page keeps the title and the prompts only.
    compose(0, kCduGroupRte, 5);
    EXPECT_EQ(row(0, 2), std::string(24, ' '));
    EXPECT_EQ(row(0, 12).substr(0, 6), "<RTE 2");
}

TEST_F(RtePage, ModifiedLegsHighlighted) {
    g_active_route = 1;
    g_rte1_mod_pending = 1;
    append_leg(kRte1Mod, "DIRECT", "SEA", LegType::kFix);
    FlightPlanLeg* changed = append_leg(kRte1Mod, "J5", "BTG", LegType::kAirway);
    // The highlight of a leg comes from its own flag, so SEA, in the same modified list, stays
    // white.
    changed->mod_inserted = 1;
    g_rte_page[0] = 2;
    compose(0, kCduGroupRte, 1);
    EXPECT_EQ(colours(0, 2, 0, 23), std::string(24, '0'));
    EXPECT_EQ(colours(0, 4, 0, 1), "44");
    EXPECT_EQ(colours(0, 4, 21, 23), "444");
}

}  // namespace
