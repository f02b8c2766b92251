// ABEAM PTS after a DIRECT TO on the LEGS page: which bypassed fixes get a point on the new course, where,
// named how, and on which route.
#include "fmc/route/abeam_points.h"
#include "fmc/route/route_mod.h"
#include "legs_fixture.h"

namespace {

class AbeamPoints : public LegsTest {
protected:
    // The position is set after the base set-up; it is the start of each direct course, and the
    // expected longitudes of -122 depend on it.
    void SetUp() override {
        LegsTest::SetUp();
        aircraft_at(47.0, -122.0);
    }
    // Three fixes either side of the meridian, then DDD 72.6 NM north of the aircraft (the course from it,
    // truncated: 359).
    static void route(int32_t list, double bbb_lat = 47.5) {
        add(list, "AAA", 47.2, -122.2);
        add(list, "BBB", bbb_lat, -121.8);
        add(list, "CCC", 47.8, -122.2);
        add(list, "DDD", 48.21, -122.0);
        add(list, "EEE", 48.5, -122.0);
    }
    // Types the ident into the scratchpad and presses the first left line key of LEGS page 1. A
    // failed ASSERT here leaves only this helper, and the test goes on.
    static void direct_to(const char* ident, int32_t cdu = 0) {
        g_legs_page[cdu] = 1;
        scratchpad(ident, cdu);
        ASSERT_EQ(legs_lsk_left(cdu, 0), kLegsDone);
    }
};

TEST_F(AbeamPoints, EachBypassedFixOnTheNewCourse) {
    route(kRte1);
    g_active_route = 1;
    direct_to("DDD");
    EXPECT_EQ(mod_intercept_check(0), 1);
    mod_intercept_build(0);
    // The three names share 359/72, the course and truncated distance from the aircraft to DDD,
    // though the points lie about 12, 30 and 48 NM along it.
    EXPECT_EQ(names(kRte1Mod), "AAA359/72 BBB359/72 CCC359/72 DDD EEE");
    EXPECT_TRUE(links_consistent(kRte1Mod));
    const double lats[] = {47.2, 47.5, 47.8};
    for (int i = 0; i < 3; ++i) {
        const FlightPlanLeg* leg = nth(kRte1Mod, i);
        EXPECT_NEAR(leg->lat, lats[i], 0.01);
        EXPECT_NEAR(leg->lon, -122.0, 1e-6) << "on the direct course";
        EXPECT_EQ(leg->mod_inserted, 1);
        EXPECT_DOUBLE_EQ(leg->offset_lat, kUnsetCoord);
    }
    EXPECT_STREQ(nth(kRte1Mod, 0)->name1, "AAA01");
    // The new point must not share the key of the fix it was made from.
    EXPECT_NE(std::string(nth(kRte1Mod, 0)->key), named(kRte1, "AAA")->key);
    // The points go into the modification only; the active route keeps its bypassed fixes.
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE");
}

TEST_F(AbeamPoints, TheMiddleFixBeyondTheEndGivesNone) {
    // BBB at 48.5 is north of DDD at 48.21, so its abeam point would fall past the end of the
    // course. AAA and CCC still get theirs.
    route(kRte1, 48.5);
    g_active_route = 1;
    direct_to("DDD");
    mod_intercept_build(0);
    EXPECT_EQ(names(kRte1Mod), "AAA359/72 CCC359/72 DDD EEE");
}

TEST_F(AbeamPoints, NothingToOffer) {
    route(kRte1);
    g_active_route = 1;
    direct_to("AAA");
    EXPECT_EQ(mod_intercept_check(0), 0) << "a DIRECT TO the next fix bypasses nothing";
    route_execute_mod(1, 0);

    leg_list_free(kRte1);
    // 0.08 degrees of latitude is 4.8 NM along the course, too close to the start for a point.
    add(kRte1, "AAA", 47.08, -122.05);   // 5 NM from the course's start
    add(kRte1, "DDD", 48.2, -122.0);
    direct_to("DDD");
    EXPECT_EQ(mod_intercept_check(0), 0);
    // Building without an offer must add nothing, which leaves DDD alone.
    mod_intercept_build(0);
    EXPECT_EQ(names(kRte1Mod), "DDD");

    g_active_route = 0;
    EXPECT_EQ(mod_intercept_check(0), 0) << "no active route";
}

TEST_F(AbeamPoints, OnTheActiveRte2) {
    route(kRte1);
    route(kRte2);
    g_active_route = 2;
    g_rte_shows_rte1[0] = 0;
    direct_to("DDD");
    EXPECT_EQ(mod_intercept_check(0), 1);
    mod_intercept_build(0);
    EXPECT_EQ(names(kRte2Mod), "AAA359/72 BBB359/72 CCC359/72 DDD EEE");
    EXPECT_EQ(g_route_heads[kRte1Mod], nullptr);
    EXPECT_EQ(names(kRte1), "AAA BBB CCC DDD EEE");
    EXPECT_EQ(g_active_route, 2);
    // Only the displayed route changes here, so the check has to follow the CDU's selection as
    // well as the active route.
    g_rte_shows_rte1[0] = 1;
    EXPECT_EQ(mod_intercept_check(0), 0) << "the CDU shows the inactive route";
}

}  // namespace
