/*
 * Checks the entries for a route offset: its distance on 2L, its start on 3L and its end on 4L.
 * The offset arrays share one index: 0 for RTE 1, 1 for the modification of RTE 1 and 2 for RTE 2.
 * An entry on an inactive route is written at once, while one on the active RTE 1 goes to index 1
 * and sets g_rte1_mod_pending, leaving index 0 as it was.
 */
#include "entry_rig.h"
#include "fmc/route/route_list.h"

namespace {

constexpr int32_t kOffsetPage = 9;

class OffsetActions : public EntryRig {
protected:
    void SetUp() override {
        EntryRig::SetUp();
        // Each list is emptied first, because append_leg adds to whatever a list already holds.
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        for (int32_t list : {kRte1, kRte2})
            for (const char* name : {"ALPHA", "BRAVO", "CHARL"}) {
                FlightPlanLeg* leg = append_leg(list, name);
                // The first letter sets the latitude: ALPHA 47.0, BRAVO 47.1, CHARL 47.2.
                leg->lat = 47.0 + (name[0] - 'A') * 0.1;
                leg->lon = -122.0;
            }
        show(0, kCduGroupInitRef, kOffsetPage);
    }
    static void activate_rte1() { g_active_route = 1; }
};

// A valid distance has one side letter, before or after the number, at most one decimal and a
// value below 100. Left is stored as negative, so 5L gives -5.0.
TEST_F(OffsetActions, DistanceEntries) {
    for (const char* bad : {"100R", "L0.25", "5", "L", "R1.", "LR5", "L5R", "1.5.5L"}) {
        clear_messages();
        enter(0, bad, k2L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
    }
    struct Case {
        const char* entry;
        double nm;
    } cases[] = {{"L2.5", -2.5}, {"5L", -5.0}, {"R12", 12.0}, {"12.5R", 12.5}, {"R0", 0.0}, {"99.9L", -99.9}};
    for (const Case& c : cases) {
        enter(0, c.entry, k2L);
        EXPECT_DOUBLE_EQ(g_route_offset[0], c.nm) << c.entry;
        EXPECT_EQ(g_rte1_mod_pending, 0) << "an inactive route takes it at once";
    }
}

TEST_F(OffsetActions, TheActiveRouteTakesItInItsModification) {
    activate_rte1();
    enter(0, "L2.5", k2L);
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_DOUBLE_EQ(g_route_offset[1], -2.5);
    EXPECT_DOUBLE_EQ(g_route_offset[0], 0.0);
    // The page is composed again so that 6L acts on the page as it looks with a modification
    // pending.
    compose(0);
    enter(0, "", k6L);   // <ERASE
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_DOUBLE_EQ(g_route_offset[1], 0.0);
    g_rte_shows_rte1[0] = 0;
    enter(0, "R3", k2L);
    EXPECT_DOUBLE_EQ(g_route_offset[2], 3.0) << "RTE 2 is not active";
    EXPECT_EQ(g_rte2_mod_pending, 0);
}

TEST_F(OffsetActions, StartNeedsADistanceAndALegOfTheRoute) {
    enter(0, "BRAVO", k3L);
    EXPECT_STREQ(g_offset_start[0], "") << "no distance";
    activate_rte1();
    enter(0, "L2", k2L);
    enter(0, "ZULU", k3L);
    EXPECT_EQ(message(), "NOT IN FLIGHT PLAN");
    EXPECT_EQ(g_rte1_mod_pending, 1) << "the distance's modification stays";
    route_execute_mod(1, 0);
    // Set directly, so a distance exists without a modification being open; the refused start must
    // then not leave one behind.
    g_route_offset[0] = -2.0;
    clear_messages();
    enter(0, "ZULU", k3L);
    EXPECT_EQ(message(), "NOT IN FLIGHT PLAN");
    EXPECT_EQ(g_rte1_mod_pending, 0) << "a refused entry leaves no modification";
    enter(0, "BRAVO", k3L);
    EXPECT_STREQ(g_offset_start[1], "BRAVO");
    EXPECT_EQ(g_rte1_mod_pending, 1);
}

TEST_F(OffsetActions, EndLiesAtOrAfterTheStart) {
    g_route_offset[0] = 2.0;
    std::strcpy(g_offset_start[0], "BRAVO");
    // ALPHA comes before the start BRAVO in the route and is refused with a class 2 message. The
    // start itself is accepted as the end.
    enter(0, "ALPHA", k4L);
    EXPECT_EQ(message(0, 2), "INVALID OFFSET");
    EXPECT_STREQ(g_offset_end[0], "");
    enter(0, "BRAVO", k4L);
    EXPECT_STREQ(g_offset_end[0], "BRAVO");
    enter(0, "CHARL", k4L);
    EXPECT_STREQ(g_offset_end[0], "CHARL");
    // Deleting the distance clears start and end with it.
    enter(0, "DELETE", k2L);
    EXPECT_DOUBLE_EQ(g_route_offset[0], 0.0);
    EXPECT_STREQ(g_offset_start[0], "");
    EXPECT_STREQ(g_offset_end[0], "");
}

TEST_F(OffsetActions, EndWorksOnTheShownRoute) {
    activate_rte1();
    g_rte_shows_rte1[0] = 0;
    enter(0, "CHARL", k4L);
    EXPECT_STREQ(g_offset_end[2], "CHARL");
    EXPECT_EQ(g_rte1_mod_pending, 0) << "the active RTE 1 is not the route shown";
}

}  // namespace
