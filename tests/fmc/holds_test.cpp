// Holds: HOLD AT a route fix, at a database fix, a position or a place-bearing entry through the LEGS line;
// the present-position hold; the leg times and the HOLD page's hold.
#include <cmath>

#include "fmc/route/holds.h"
#include "legs_fixture.h"

namespace {

// Adds one lookup to the LEGS fixture; legs are addressed by nth(), which counts from 0 and counts
// discontinuities too.
class Holds : public LegsTest {
protected:
    // Gives the hold directly behind a leg, or null if the leg is null, is the last one, or is
    // followed by anything else.
    static FlightPlanLeg* hold_after(const FlightPlanLeg* leg) {
        return leg && leg->next && leg->next->type == LegType::kHold ? leg->next : nullptr;
    }
};

TEST_F(Holds, AtAFixOfTheActiveRoute) {
    six_legs();
    // The course stored on the fix is what the hold takes over as its inbound course.
    nth(kRte1, 2)->course = 10.0;
    g_active_route = 1;
    EXPECT_EQ(hold_at_entry(0, "CCC"), kHoldAtDone);
    EXPECT_EQ(g_rte1_mod_pending, 1) << "a route-fix hold on the active route starts its MOD copy";
    EXPECT_EQ(names(kRte1Mod), "AAA BBB CCC CCC DDD EEE FFF");
    const FlightPlanLeg* h = hold_after(nth(kRte1Mod, 2));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->hold, nullptr);
    EXPECT_DOUBLE_EQ(h->hold->inbound_crs, 10.0);
    EXPECT_DOUBLE_EQ(h->hold->leg_time, 1.0);
    EXPECT_STREQ(h->hold->dir, "R");
    EXPECT_STREQ(h->route_name, "DIRECT");
    // The hold repeats the name of its fix but needs a key of its own, or the two legs could not
    // be told apart.
    EXPECT_NE(std::string(h->key), nth(kRte1Mod, 2)->key);
    EXPECT_EQ(h->mod_inserted, 1);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupHold);
    EXPECT_EQ(g_hold_count[0], 1);
    EXPECT_EQ(g_hold_page[0], 1);
    EXPECT_EQ(g_hold_ident[0][0], '\0');
    // The edit went to the MOD copy alone; the active list keeps its six legs.
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE FFF");
}

// A fix at 14000 ft still gets one minute, one at 15000 ft gets one and a half.
TEST_F(Holds, LegTimeByTheFixAltitudeAndTheAircraftHeadingInbound) {
    const struct {
        int32_t alt1;
        double leg_time;
    } cases[] = {{15000, 1.5}, {14000, 1.0}};
    for (const auto& c : cases) {
        leg_list_free(kRte1);
        six_legs();
        FlightPlanLeg* bbb = nth(kRte1, 1);
        bbb->alt1 = c.alt1;
        token_record(kTokPlaneHeading)->value.n = 370.0;
        // The ident is that of the leg itself, so only a hold is added behind it and no new fix.
        hold_insert(0, kRte1, bbb, "BBB", {bbb->lat, bbb->lon});
        const FlightPlanLeg* h = hold_after(bbb);
        ASSERT_NE(h, nullptr);
        EXPECT_DOUBLE_EQ(h->hold->leg_time, c.leg_time) << c.alt1;
        EXPECT_DOUBLE_EQ(h->hold->inbound_crs, 10.0) << "no course on the fix: the heading, normalised";
    }
}

TEST_F(Holds, ANewFixInFrontOfALine) {
    six_legs();
    FlightPlanLeg* ccc = nth(kRte1, 2);
    // A decoy: this course belongs to the line, not to the new fix, so the inbound course must not
    // come out as 5.
    ccc->course = 5.0;
    hold_insert(0, kRte1, ccc, "OLYMP", {47.05, -122.9});
    EXPECT_EQ(names(kRte1), "AAA BBB OLYMP OLYMP - CCC DDD EEE FFF");
    EXPECT_TRUE(links_consistent(kRte1));
    const FlightPlanLeg* h = nth(kRte1, 3);
    EXPECT_EQ(h->type, LegType::kHold);
    LatLon from{47.2, -122.0}, to{47.05, -122.9};
    EXPECT_NEAR(h->hold->inbound_crs, gc_initial_course(&from, &to), 1e-9) << "from the leg before the line";

    // Onto a discontinuity: no second one.
    FlightPlanLeg* disco = nth(kRte1, 4);
    // The line is now a discontinuity, which already separates the new pair from CCC and is
    // reused.
    hold_insert(0, kRte1, disco, "LEWIS", {46.3, -122.9});
    EXPECT_EQ(names(kRte1), "AAA BBB OLYMP OLYMP LEWIS LEWIS - CCC DDD EEE FFF");
    // Pages follow the order of holds along the route, so LEWIS behind OLYMP is page 2, while
    // CHEHA in front of both becomes page 1.
    EXPECT_EQ(g_hold_page[0], 2);
    EXPECT_EQ(g_hold_count[0], 2);

    hold_insert(0, kRte1, nth(kRte1, 0), "CHEHA", {46.65, -122.95});
    EXPECT_EQ(g_hold_page[0], 1) << "inserted before both others";
    EXPECT_EQ(g_hold_count[0], 3);
    EXPECT_EQ(nth(kRte1, 0)->name[0], 'C');
}

// With no leg to insert at and none before it, the aircraft's heading is the only source for the
// inbound course.
TEST_F(Holds, PresentPositionOnAnEmptyRoute) {
    token_record(kTokPlaneHeading)->value.n = 123.0;
    hold_insert(0, kRte1, nullptr, "PPOS", g_position);
    EXPECT_EQ(names(kRte1), "PPOS PPOS");
    EXPECT_DOUBLE_EQ(nth(kRte1, 1)->hold->inbound_crs, 123.0);
}

TEST_F(Holds, EntriesResolvedForTheLegsLine) {
    fix("ABC", 47.0, -122.0);
    fix("DEF", 47.5, -121.5);
    struct {
        const char* entry;
        int32_t result;
        double lat, lon;   // NaN: not resolved
    } cases[] = {
        {"N47W122", kHoldAtDone, 47.0, -122.0},
        {"N4730.0W12230.0", kHoldAtDone, 47.5, -122.5},
        {"N4730W12230", kHoldAtInvalid, NAN, NAN},
        {"N91W122", kHoldAtInvalid, NAN, NAN},
        {"S47E181", kHoldAtInvalid, NAN, NAN},
        {"LEWIS", kHoldAtDone, 46.3, -122.9},
        {"XYZZY", kHoldAtNotInDatabase, NAN, NAN},
        {"ABC090/12.5", kHoldAtDone, 47.0, -122.0 + 12.5 / 60.0 / std::cos(47.0 * M_PI / 180.0)},
        {"ABC400/10", kHoldAtInvalid, NAN, NAN},
        {"ABC090/DEF180", kHoldAtDone, 47.0, -121.5},
        {"ABC270/DEF000", kHoldAtInvalid, NAN, NAN},
        {"ABC090/XYZ180", kHoldAtNotInDatabase, NAN, NAN},
        {"TOOLONGIDENT", kHoldAtInvalid, NAN, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Cleared for each case, so that a refused entry cannot pass on what the one before it
        // left.
        g_hold_at_pending[0] = 0;
        g_hold_position[0] = kUnsetPosition;
        scratchpad("");
        EXPECT_EQ(hold_at_entry(0, c.entry), c.result);
        if (std::isnan(c.lat)) {
            EXPECT_EQ(g_hold_at_pending[0], 0);
            continue;
        }
        EXPECT_NEAR(g_hold_position[0].lat, c.lat, 0.01);
        EXPECT_NEAR(g_hold_position[0].lon, c.lon, 0.01);
        EXPECT_EQ(g_hold_at_pending[0], 1);
        EXPECT_EQ(g_legs_hold_at_prompt[0], 1);
        EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
        EXPECT_EQ(std::string(g_scratchpad[0]), std::string("HOLD AT ") + c.entry);
    }
    // A second ABC far away makes the ident ambiguous, and the entry forms differ in the origin
    // they note for the selection.
    fix("ABC", 40.0, -100.0);
    EXPECT_EQ(hold_at_entry(0, "ABC"), kHoldAtSelect);
    EXPECT_EQ(g_select_origin[0], kSelectForHoldIdent);
    EXPECT_EQ(hold_at_entry(0, "ABC090/10"), kHoldAtSelect);
    EXPECT_EQ(g_select_origin[0], kSelectForHoldPlaceBearing);
    // The crossing form returns done even here; that a choice is open shows only in
    // g_select_origin.
    EXPECT_EQ(hold_at_entry(0, "ABC090/DEF180"), kHoldAtDone);
    EXPECT_EQ(g_select_origin[0], kSelectForHoldCrossFirst);
}

// With RTE 2 active the hold goes into RTE 2's MOD copy and is counted there.
TEST_F(Holds, TheActiveRouteIsTheHoldRoute) {
    six_legs(kRte1);
    six_legs(kRte2);
    g_active_route = 2;
    EXPECT_EQ(hold_at_entry(0, "DDD"), kHoldAtDone);
    EXPECT_EQ(g_rte2_mod_pending, 1);
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_EQ(names(kRte2Mod), "AAA BBB CCC DDD DDD EEE FFF");
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE FFF");
    EXPECT_EQ(g_hold_count[0], 1);
}

}  // namespace
