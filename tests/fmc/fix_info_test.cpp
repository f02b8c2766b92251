/*
 * Tests where the entered radials and distances of fix records cross the active route's path, the
 * points abeam a fix, and the entry and deletion of these values. A test adds legs, lays a path
 * over them, writes an entry into the global fix records and then runs the update, which writes
 * the crossing, its leg and its distances back into the same entry. Expected values are mostly
 * worked out with the great-circle helpers. The order matters: the update finds nothing on legs
 * without a laid path.
 */
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "fmc/core/fix_info.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/route/fix_info_entry.h"
#include "fmc/route/route_path.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"
#include "fmc/core/fmc_work_reset.h"
#include "systems/system_steps.h"

namespace {

double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }

class FixInfo : public RouteTest {
protected:
    std::vector<float> grid;
    void SetUp() override {
        // The grid is copied before it is zeroed, so that TearDown can give later tests the loaded
        // values back.
        grid.assign(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);   // true courses are magnetic
        // The records are global, so entries of an earlier test would otherwise be searched again.
        reset_fmc_work_records();
        g_options.STDfix = 0;
        g_active_route = 1;
        g_position = {45.5, -122.0};
    }
    void TearDown() override {
        std::memcpy(g_magvar_grid, grid.data(), sizeof g_magvar_grid);
        g_active_route = 0;
        RouteTest::TearDown();
    }
    // A zig-zag across 47N: north along -122, back south to -121, north again along -120.
    void zigzag() {
        // 47N is crossed near -122 on BBB's segment, -121.5 on CCC's and -120.5 on DDD's, which
        // gives an eastward radial several candidates.
        add(kRte1, "AAA", 46.0, -122.0);
        add(kRte1, "BBB", 48.0, -122.0);
        add(kRte1, "CCC", 46.0, -121.0);
        add(kRte1, "DDD", 48.0, -120.0);
        lay_straight_path(kRte1);
        from_leg_path_lengths();
    }
    // An entered radial (or, with distance set, an entered distance) of a record at the fix.
    static FixCrossing& fix_entry(int record, int entry, LatLon fix, double value, bool distance = false) {
        // Only the chosen half and its entered flag are written; the flag tells a typed value from
        // a computed one. The reference points into the global record, so a test can read the
        // results through it after the update.
        FixInfoRecord& r = g_fix_info[record];
        std::snprintf(r.ident, sizeof r.ident, "FIX%d", record);
        r.position = fix;
        FixCrossing& c = r.entries[entry];
        (distance ? c.distance : c.radial) = value;
        (distance ? c.distance_entered : c.radial_entered) = 1;
        return c;
    }
    static FixCrossing& fix_radial(int record, int entry, LatLon fix, double radial) {
        return fix_entry(record, entry, fix, radial);
    }
    static FixCrossing& fix_distance(int record, int entry, LatLon fix, double distance) {
        return fix_entry(record, entry, fix, distance, true);
    }
};

TEST_F(FixInfo, ARadialCrossingThePathTwiceGivesTheFirstInRouteOrder) {
    zigzag();
    FixCrossing& c = fix_radial(0, 0, {47.0, -125.0}, 90.0);
    fix_info_update();
    ASSERT_TRUE(latlon_valid(&c.position));
    // Only the longitude is compared: a great circle that leaves 47N at 090 bends south of the
    // parallel, so the crossing is slightly below 47N.
    EXPECT_NEAR(c.position.lon, -122.0, 1e-6);
    EXPECT_STREQ(c.leg_key, g_route_heads[kRte1]->next->key);   // BBB's segment
    EXPECT_EQ(c.route, 0);
    EXPECT_NEAR(c.distance, nm({47.0, -125.0}, c.position), 1e-9);
    FlightPlanLeg* b = g_route_heads[kRte1]->next;
    EXPECT_NEAR(c.dist_to_leg_end, nm(c.position, {48.0, -122.0}), 1e-6);
    // Not the first leg: the legs before it plus the way into its own.
    EXPECT_NEAR(c.dist_to_go, g_route_heads[kRte1]->path_dist + (b->path_dist - c.dist_to_leg_end), 1e-6);
}

TEST_F(FixInfo, ASegmentShortOfTheRadialHasNoCrossingAndIsCleared) {
    add(kRte1, "AAA", 46.0, -122.0);
    // The path ends at 46.8 north, while the radial passes -122 at about 46.96, so they do not
    // meet.
    add(kRte1, "BBB", 46.8, -122.0);
    lay_straight_path(kRte1);
    FixCrossing& c = fix_radial(0, 0, {47.0, -125.0}, 90.0);
    // Old results are planted first, to show that a failed search clears them and does not merely
    // leave them as they were.
    c.position = {1, 1};
    c.distance = 12.0;
    fix_info_update();
    EXPECT_EQ(c.position.lat, -200.0);
    EXPECT_EQ(c.distance, -1.0);
    EXPECT_EQ(c.radial, 90.0);   // the entry stays
    EXPECT_EQ(c.leg, nullptr);
    EXPECT_EQ(c.route, -1);
    EXPECT_EQ(c.dist_to_go, -1.0);
}

TEST_F(FixInfo, ACrossingBehindTheAircraftOnTheFirstLegHasNoDistanceToGo) {
    add(kRte1, "BBB", 48.0, -122.0);
    add(kRte1, "CCC", 48.0, -121.0);
    lay_straight_path(kRte1);
    // The first leg has no leg before it to start from, so its segment is laid by hand from 46N to
    // 48N.
    lay_segments(g_route_heads[kRte1], {{46.0, -122.0}, {48.0, -122.0}});
    FixCrossing& ahead = fix_radial(0, 0, {47.8, -125.0}, 90.0);
    FixCrossing& back = fix_radial(1, 0, {47.0, -125.0}, 90.0);
    // At 47.5 north the aircraft is between the two crossings. The one ahead is measured straight
    // from it; the one behind keeps its position but gets -1 as distance to go.
    g_position = {47.5, -122.0};
    fix_info_update();
    EXPECT_NEAR(ahead.dist_to_go, nm(g_position, ahead.position), 1e-9);
    EXPECT_EQ(back.dist_to_go, -1.0);
    EXPECT_TRUE(latlon_valid(&back.position));
}

TEST_F(FixInfo, DistanceCirclesOnLinesAndArcs) {
    zigzag();
    // The distance is entered, so the radial is the computed half: due north from the fix.
    FixCrossing& c = fix_distance(0, 0, {46.0, -122.0}, 30.0);   // 30 NM up the first segment... of leg BBB
    fix_info_update();
    EXPECT_NEAR(nm({46.0, -122.0}, c.position), 30.0, 1e-6);
    EXPECT_NEAR(c.position.lon, -122.0, 1e-6);
    EXPECT_NEAR(std::fmod(c.radial + 360.0, 360.0), 0.0, 1e-6);
    // An arc: a quarter turn around a centre, met by a circle around the centre's north point.
    FlightPlanLeg* d = g_route_heads[kRte1]->next->next->next;
    LatLon centre{47.0, -119.0};
    // The arc runs clockwise from due west of the centre to due north of it, a right turn of 90
    // degrees.
    LatLon s = gc_destination(&centre, 270.0, 5.0), e = gc_destination(&centre, 0.0, 5.0);
    lay_segments(d, {{46.0, -121.0}, s, e});
    lay_arc(d, 2, centre, 5.0, kTurnRight);
    LatLon fix = gc_destination(&centre, 315.0, 5.0);   // on the arc's middle
    // The circle's own centre is 3 NM north-east of the arc's middle, so a 3 NM radius passes
    // through that middle. The two circles meet again near bearing 017 from the arc's centre,
    // which is past the arc's end.
    FixCrossing& a = fix_distance(1, 0, gc_destination(&fix, 45.0, 3.0), 3.0);
    fix_info_update();
    ASSERT_TRUE(latlon_valid(&a.position));
    // The chord's middle would be only 5 x cos 45 = 3.5 NM from the centre, so 5 NM proves that
    // the arc itself was searched.
    EXPECT_NEAR(nm(centre, a.position), 5.0, 0.01);
    EXPECT_EQ(a.leg, d);
}

TEST_F(FixInfo, AbeamPointWithinTwoHundredthsOfTheEnds) {
    add(kRte1, "AAA", 46.0, -122.0);
    add(kRte1, "BBB", 47.0, -122.0);
    lay_straight_path(kRte1);
    from_leg_path_lengths();
    g_position = {45.0, -122.0};
    LatLon end{47.0, -122.0};
    struct Case {
        double beyond;
        uint8_t found;
    } cases[] = {{0.015, 1}, {-0.5, 1}, {0.03, 0}};
    for (const Case& c : cases) {
        // The path runs north and ends at 47N. The fix is placed 5 NM east of a point beyond that
        // end, or before it for a negative value, so the perpendicular meets the path's line just
        // there.
        LatLon past = gc_destination(&end, 0.0, c.beyond);
        FixInfoRecord& r = g_fix_info[0];
        std::strcpy(r.ident, "ABM");
        r.position = gc_destination(&past, 90.0, 5.0);
        EXPECT_EQ(fix_info_abeam_point(0), c.found) << c.beyond;
        // The abeam entry is marked as entered even when no point is found; only its distance and
        // leg show the failure.
        EXPECT_EQ(r.abeam.radial_entered, 1);
        if (c.found) {
            EXPECT_NEAR(r.abeam.distance, 5.0, 0.01);
            EXPECT_NEAR(r.abeam.radial, 270.0, 0.1);
            EXPECT_EQ(r.abeam.leg, g_route_heads[kRte1]->next);
        } else {
            EXPECT_EQ(r.abeam.distance, -1.0);
            EXPECT_EQ(r.abeam.leg, nullptr);
        }
    }
    // A record number past the end and a missing active route both give 0.
    EXPECT_EQ(fix_info_abeam_point(6), 0);
    g_active_route = 0;
    EXPECT_EQ(fix_info_abeam_point(0), 0);
}

TEST_F(FixInfo, OnlyTwoRecordsWithStdFixAndBothEntriesAreLeftAlone) {
    zigzag();
    g_options.STDfix = 1;
    // With the option set, records 0 and 1 are searched and record 2 is passed over, although its
    // radial is the same as record 1's.
    FixCrossing& first = fix_radial(1, 0, {47.0, -125.0}, 90.0);
    FixCrossing& third = fix_radial(2, 0, {47.0, -125.0}, 90.0);
    FixCrossing& both = fix_radial(0, 2, {47.0, -125.0}, 90.0);
    // Radial and distance together already define a point, so no crossing is searched: the
    // position stays at -124, away from the path, and no leg is attached.
    both.distance = 40.0;
    both.distance_entered = 1;
    both.position = {47.0, -124.0};
    fix_info_update();
    EXPECT_TRUE(latlon_valid(&first.position));
    EXPECT_FALSE(latlon_valid(&third.position));
    EXPECT_EQ(third.leg, nullptr);
    EXPECT_EQ(both.radial, 90.0);
    EXPECT_EQ(both.distance, 40.0);
    EXPECT_EQ(both.position.lon, -124.0);
    EXPECT_EQ(both.leg, nullptr);
    g_options.STDfix = 0;
}

TEST_F(FixInfo, ACrossingKeepsItsLegsKeyAfterTheLegIsFreed) {
    zigzag();
    FixCrossing& c = fix_radial(0, 0, {47.0, -125.0}, 90.0);
    fix_info_update();
    // The key is copied while the leg still exists. Freeing the list nulls the crossing's leg
    // pointer, and the key text stored in the crossing remains to identify the leg.
    std::string key = g_route_heads[kRte1]->next->key;
    ASSERT_NE(c.leg, nullptr);
    leg_list_free(kRte1);
    EXPECT_EQ(c.leg, nullptr);
    EXPECT_EQ(key, c.leg_key);
}

// Each half of a RAD/DIS entry is taken or refused on its own; an empty half clears its value, a refused one
// keeps it, and an accepted one searches the crossing at once.
TEST_F(FixInfo, RadDisEntryTakesEachHalfOnItsOwn) {
    zigzag();
    struct Case {
        const char* what;
        std::optional<int32_t> radial;
        std::optional<double> distance;
        uint8_t std_fix;
        bool radial_refused, distance_refused;
        double radial_after, distance_after;
    };
    // An after value of -1 means cleared. 45 and 30 are the values each case starts from, so they
    // remain only where that half was refused.
    const Case cases[] = {
        {"both halves", 90, 12.5, 0, false, false, 90.0, 12.5},
        {"360 is north", 360, std::nullopt, 0, false, false, 0.0, -1.0},
        {"radial beyond 360", 361, 20.0, 0, true, false, 45.0, 20.0},
        {"the longest distance", std::nullopt, 9999.0, 0, false, false, -1.0, 9999.0},
        {"beyond the longest distance", 90, 9999.5, 0, false, true, 90.0, 30.0},
        {"beyond the STD FIX distance", 90, 511.5, 1, false, true, 90.0, 30.0},
        {"both empty", std::nullopt, std::nullopt, 0, false, false, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_options.STDfix = c.std_fix;
        // The same line is filled anew for each case, so no result carries over. The eta of 1234
        // marks an old result that an accepted entry has to remove.
        FixCrossing& line = fix_entry(0, 1, {47.0, -125.0}, 45.0);
        line.distance = 30.0;
        line.distance_entered = 1;
        line.eta = 1234;
        g_pred_request = 0;
        const FixRadDisRefused refused = fix_info_rad_dis_entry(0, 1, c.radial, c.distance);
        EXPECT_EQ(refused.radial, c.radial_refused);
        EXPECT_EQ(refused.distance, c.distance_refused);
        EXPECT_EQ(line.radial, c.radial_after);
        // Zero is a valid radial, so 360, stored as 0, still counts as entered; only a negative
        // value means none.
        EXPECT_EQ(line.radial_entered, line.radial >= 0.0 ? 1 : 0);
        EXPECT_EQ(line.distance, c.distance_after);
        EXPECT_EQ(line.distance_entered, line.distance >= 0.0 ? 1 : 0);
        // One accepted half is enough: radial 361 with distance 20 still requests a prediction.
        // Two empty halves only clear the line and request none.
        const bool taken = (c.radial && !c.radial_refused) || (c.distance && !c.distance_refused);
        EXPECT_EQ(g_pred_request, taken ? 1 : 0);
        if (taken) {
            EXPECT_NE(line.eta, 1234) << "the old results go";
        }
    }
    g_options.STDfix = 0;
    // The entry number is one past the last. The call reports no refusal, and entry 0 shows that
    // nothing was written there.
    EXPECT_EQ(fix_info_rad_dis_entry(0, kFixInfoEntries, 90, 10.0).radial, false) << "no such line";
    EXPECT_EQ(g_fix_info[0].entries[0].radial, -1.0);
}

TEST_F(FixInfo, RadDisDeleteKeepsTheLinesPointAndAbeamShowsOnlyAFoundPoint) {
    zigzag();
    FixCrossing& line = fix_radial(0, 2, {47.0, -125.0}, 90.0);
    line.position = {47.0, -122.0};
    line.distance = 12.0;
    fix_info_rad_dis_delete(0, 2);
    EXPECT_EQ(line.radial, -1.0);
    EXPECT_EQ(line.radial_entered, 0);
    EXPECT_EQ(line.distance, -1.0);
    // Deleting removes the radial, the distance and the entered mark, but leaves the point itself
    // where it was.
    EXPECT_EQ(line.position.lat, 47.0);
    EXPECT_EQ(line.position.lon, -122.0);

    g_pred_request = 0;
    fix_info_abeam_show(1);   // no fix: no abeam point
    EXPECT_EQ(g_fix_abeam_shown[1], 0);
    // Without a fix the request is dropped entirely: nothing is shown, the delay stays at -1 and
    // no prediction is asked for.
    EXPECT_EQ(g_fix_abeam_delay[1], -1);
    EXPECT_EQ(g_pred_request, 0);
    // A fix at -121.9 is about 4 NM east of BBB's segment and level with its middle, so an abeam
    // point exists and the same call now succeeds.
    g_fix_info[1].position = {47.0, -121.9};
    std::strcpy(g_fix_info[1].ident, "FIX1");
    fix_info_abeam_show(1);
    EXPECT_EQ(g_fix_abeam_shown[1], 1);
    EXPECT_EQ(g_fix_abeam_delay[1], 90);
    EXPECT_EQ(g_pred_request, 1);
    fix_info_abeam_hide(1);
    EXPECT_EQ(g_fix_abeam_shown[1], 0);
}

}  // namespace
