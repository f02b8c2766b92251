// The look-ahead scans on cells and obstacles placed around the aircraft, the clearance floor, the obstacle
// scanner on a small sparse tile, and the self-test's terrain pop-up.
#include <gtest/gtest.h>

#include <cmath>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "navdb/nav_tables.h"
#include "support/dem_tiles.h"
#include "surveillance/egpws_lookahead.h"
#include "surveillance/egpws_records.h"
#include "surveillance/gpws_records.h"
#include "surveillance/map_picture_records.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "sim/sim_mirror.h"

namespace egpws_lookahead_test {
namespace {

constexpr LatLon kHere{47.5, -122.0};
// Easterly variation is negative in these inputs, so true track is magnetic minus variation: 90 -
// (-15) = 105. It must agree with track_mag and magvar in level_flight(), or the cells placed by
// ahead() would lie off the track the scan computes.
constexpr double kTrackTrue = 105.0;   // magnetic 90 with 15 degrees of easterly variation

// Level at 2000 ft and 240 kt far from any airport: the floor lies 450 ft below for the first 15 s.
LookaheadInputs level_flight(double bank = 0.0) {
    // At 240 kt one mile takes 15 s, which turns the distances in the tables below into times: 2
    // NM is 30 s, 3 NM is 45 s. The reference elevation of -10000 ft keeps the rule that ignores
    // terrain close to the runway's height out of play unless a case sets its own.
    LookaheadInputs in{};
    in.at = kHere;
    in.altitude = 2000.0;
    in.vs = 0.0;
    in.ground_speed = 240.0;
    in.bank = bank;
    in.track_mag = 90.0;
    in.magvar = -15.0;
    in.ref_distance = 15.0;
    in.ref_elevation = -10000.0;
    return in;
}

// The cell at `d` NM on `off` degrees right of the track; `right` is the cross-track NM wanted instead.
LatLon ahead(double d, double off) { return gc_destination(&kHere, kTrackTrue + off, d); }
// Solves the right triangle for the angle whose opposite side is the cross-track distance: 1.1 NM
// aside at 3 NM gives about 21.5 degrees. A negative distance lies left of the track. It must not
// exceed `d`, since asin has no result beyond 1.
double off_for(double d, double cross_nm) { return std::asin(cross_nm / d) * 180.0 / 3.141592653589793; }

// Any cell will do, because the tests give it its position outright: the scan goes by the stored
// position and not by the row and column.
TerrainCell& cell(int side = 0) { return g_terrain_lookahead_grid[side][3][4]; }

// The floor falls 200 ft a mile from 15 to 12 NM, so 13.5 NM gives 700 ft, and 400 ft a mile from
// 4 to 2 NM, so 3 NM gives 0. The factor falls from 1 to 0.75 over that second stretch. Below 2 NM
// both stay flat.
TEST(EgpwsFloor, FloorAndTimeFactorByDistance) {
    struct Case {
        double d, floor, k;
    } cases[] = {
        {20.0, 1000.0, 1.0}, {15.0, 1000.0, 1.0}, {13.5, 700.0, 1.0}, {12.0, 400.0, 1.0}, {8.0, 400.0, 1.0},
        {4.0, 400.0, 1.0},   {3.0, 0.0, 0.875},   {2.0, -400.0, 0.75}, {1.0, -400.0, 0.75}, {0.0, -400.0, 0.75},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(egpws_clearance_floor(c.d), c.floor) << c.d;
        EXPECT_DOUBLE_EQ(egpws_time_factor(c.d), c.k) << c.d;
    }
    // Continuous where its pieces meet: no drop from 400 to -400 just inside 4 NM.
    for (double d : {2.0, 4.0, 12.0, 15.0})
        EXPECT_NEAR(egpws_clearance_floor(d - 1e-9), egpws_clearance_floor(d), 1e-3) << d;
}

TEST(EgpwsTerrainScan, CellsAheadAlertByTimeAndFloor) {
    struct Case {
        const char* what;
        // `below` is feet under the aircraft, so a negative value puts the terrain above it: -300
        // means a cell at 2300 ft. Against a runway at 2100 ft that is 200 ft away and ignored;
        // against 1900 ft it is exactly 400 ft away and alerts, so the limit itself is not
        // ignored.
        double d, off, below, ref_elevation, ref_distance;
        int32_t level;
    } cases[] = {
        {"400 ft below at 2 NM: 30 s, a caution", 2.0, 0.0, 400.0, -10000.0, 15.0, 1},
        {"at 1.9 NM: a warning", 1.9, 0.0, 400.0, -10000.0, 15.0, 2},
        {"at 5 NM: 75 s, nothing", 5.0, 0.0, 400.0, -10000.0, 15.0, 0},
        {"500 ft below at 1 NM: under the floor", 1.0, 0.0, 500.0, -10000.0, 15.0, 0},
        {"500 ft below at 2 NM", 2.0, 0.0, 500.0, -10000.0, 15.0, 0},
        {"500 ft below at 5 NM", 5.0, 0.0, 500.0, -10000.0, 15.0, 0},
        {"behind", 1.0, 180.0, 0.0, -10000.0, 15.0, 0},
        {"beside the corridor", 2.0, 45.0, 0.0, -10000.0, 15.0, 0},
        {"within 400 ft of the runway", 1.0, 0.0, -300.0, 2100.0, 15.0, 0},
        {"400 ft from the runway alerts", 1.0, 0.0, -300.0, 1900.0, 15.0, 2},
        // Near the airport the floor drops and the look-ahead shortens: 3 NM, k 0.875, floor 0 ft.
        {"200 ft below, 3 NM from the runway: floor 0", 1.0, 0.0, 200.0, -10000.0, 3.0, 0},
        {"100 ft above, 3 NM out: 2 NM takes 34 s", 2.0, 0.0, -100.0, -10000.0, 3.0, 1},
    };
    // Exactly 30 s is still a caution, while 1.9 NM, or 28.5 s, is a warning. Close to the airport
    // the factor stretches the time: 2 NM at 3 NM from the runway counts as 30 / 0.875 = 34 s and
    // stays a caution.
    for (const Case& c : cases) {
        LookaheadInputs in = level_flight();
        in.ref_elevation = c.ref_elevation;
        in.ref_distance = c.ref_distance;
        cell().position = ahead(c.d, c.off);
        cell().elevation = in.altitude - c.below;
        EXPECT_EQ(egpws_terrain_scan(in), c.level) << c.what;
        // The level is written for quiet cells too. The 5 NM row follows a warning in the same
        // cell, so its 0 shows that an old alert is cleared.
        EXPECT_EQ(cell().alert, c.level) << c.what;
    }
}

// The edges quoted below fit 0.5 NM plus 3 NM times the sine of the angle: 0.5 + 0.39 = 0.89 and
// 0.5 + 0.78 = 1.28.
TEST(EgpwsTerrainScan, BankWidensOnlyItsEdge) {
    // 1.1 NM off the track at 3 NM (45 s): outside 7.5 degrees' edge (0.89 NM), inside 15 degrees' (1.28 NM).
    struct Case {
        // Positive bank widens the left edge, where cross-track is negative, and negative bank the
        // right. The opposite edge stays at its level-flight width, so 1.1 NM on that side remains
        // quiet.
        double cross, bank;
        int32_t level;
    } cases[] = {
        {-1.1, 0.0, 0}, {1.1, 0.0, 0}, {-1.1, 30.0, 1}, {1.1, 30.0, 0}, {1.1, -30.0, 1}, {-1.1, -30.0, 0},
        {-0.8, 0.0, 1}, {0.8, 0.0, 1},
    };
    for (const Case& c : cases) {
        cell().position = ahead(3.0, off_for(3.0, c.cross));
        // 400 ft under the aircraft, within the 450 ft floor, so only the corridor decides the
        // result.
        cell().elevation = 1600.0;
        EXPECT_EQ(egpws_terrain_scan(level_flight(c.bank)), c.level) << c.cross << " NM, bank " << c.bank;
    }
}

// Far ahead and far aside: the reach of 8 NM and the widest corridors, at the edges of what the scan covers.
TEST(EgpwsTerrainScan, ReachAndWideCorridors) {
    struct Case {
        // The 8 NM rows need 500 kt: 7.9 NM then takes 57 s. At 240 kt it would take nearly 119 s
        // and be quiet on time alone, hiding the range limit. The last two rows check the corridor
        // close in, where its edge at 0.9 NM is about 0.62 NM.
        double d, cross, bank, ground_speed;
        int32_t level;
    } cases[] = {
        {7.9, 0.0, 0.0, 500.0, 1},   {8.05, 0.0, 0.0, 500.0, 0},  {7.9, -3.2, 60.0, 500.0, 1},
        {7.9, -3.6, 60.0, 500.0, 0}, {7.9, 3.2, -60.0, 500.0, 1}, {3.5, -1.8, 60.0, 240.0, 1},
        {0.9, 0.55, 0.0, 240.0, 2},  {0.9, 0.7, 0.0, 240.0, 0},
    };
    for (const Case& c : cases) {
        LookaheadInputs in = level_flight(c.bank);
        in.ground_speed = c.ground_speed;
        cell().position = ahead(c.d, off_for(c.d, c.cross));
        cell().elevation = 1600.0;
        EXPECT_EQ(egpws_terrain_scan(in), c.level) << c.d << " NM, " << c.cross << " aside, bank " << c.bank;
    }
}

TEST(EgpwsTerrainScan, WarningWinsAndARunningSamplersSideIsLeftAlone) {
    g_terrain_lookahead_grid[0][0][0].position = ahead(2.0, 0.0);   // caution
    g_terrain_lookahead_grid[0][0][0].elevation = 1600.0;
    g_terrain_lookahead_grid[1][5][5].position = ahead(1.0, 0.0);   // warning
    g_terrain_lookahead_grid[1][5][5].elevation = 1600.0;
    // The result is the highest level over both sides, whichever is scanned first; the caution
    // cell still keeps its own level.
    EXPECT_EQ(egpws_terrain_scan(level_flight()), 2);
    EXPECT_EQ(g_terrain_lookahead_grid[0][0][0].alert, 1);

    g_terrain_sampler_running[1][1].store(1);
    // A value none of the scans here produces, so finding it again proves that the cell was
    // neither cleared nor rated. The result drops to the other side's caution because this side's
    // warning cell no longer counts.
    g_terrain_lookahead_grid[1][5][5].alert = 7;
    EXPECT_EQ(egpws_terrain_scan(level_flight()), 1);
    EXPECT_EQ(g_terrain_lookahead_grid[1][5][5].alert, 7) << "the sampler's side is not touched";
    // The flag is global and would keep later scans off this side if it stayed set.
    g_terrain_sampler_running[1][1].store(0);
}

// Level flight: caution floor 650 ft below (1350), warning floor 550 below (1450).
TEST(EgpwsObstacleScan, LevelsByTopTimeAndRadius) {
    // The top is ground plus height: 300 + 1200 = 1500 ft clears the 1450 ft warning floor, 1400
    // ft only the caution floor, 1300 ft neither. `before` is the level left by the previous scan.
    // With a caution there, the limits loosen to 65 s and 100 ft lower, so a top of 1260 ft holds
    // and 1240 ft does not.
    struct Case {
        const char* what;
        double d, cross, ground;
        int32_t height, radius, before, level;
    } cases[] = {
        {"over the warning floor at 22 s", 1.5, 0.0, 300.0, 1200, 500, 0, 2},
        {"under the warning floor, over the caution's", 1.5, 0.0, 300.0, 1100, 500, 0, 1},
        {"caution at 45 s", 3.0, 0.0, 300.0, 1100, 500, 0, 1},
        {"under the caution floor", 3.0, 0.0, 300.0, 1000, 500, 0, 0},
        {"63 s: none when none was", 4.2, 0.0, 300.0, 1100, 500, 0, 0},
        {"63 s: a caution is held", 4.2, 0.0, 300.0, 1100, 500, 1, 1},
        {"held within 100 ft of the floor", 4.2, 0.0, 300.0, 960, 500, 1, 1},
        {"not held lower", 4.2, 0.0, 300.0, 940, 500, 1, 0},
        {"not held past 65 s", 4.5, 0.0, 300.0, 1100, 500, 1, 0},
        {"ground not sampled", 1.5, 0.0, -1000.0, 3000, 500, 0, 0},
        {"no radius", 1.5, 0.0, 300.0, 1200, 0, 0, 0},
        {"its radius reaches the corridor", 3.0, 1.0, 300.0, 1100, 1000, 0, 1},
        {"its radius falls short", 3.0, 1.0, 300.0, 1100, 200, 0, 0},
    };
    for (const Case& c : cases) {
        g_obstacle_count = 2;
        ObstacleRecord& o = g_obstacles[1];
        o.position = ahead(c.d, off_for(c.d, c.cross));
        o.ground_elevation = c.ground;
        // The records' field names don't say it, but the scan takes the first as height above
        // ground and the second as radius. A radius of 1000 ft is 0.16 NM, which brings an
        // obstacle 1 NM aside to 0.84 NM, inside the 0.89 NM edge; 200 ft brings it only to 0.97
        // NM.
        o.height1_ft = c.height;
        o.height2_ft = c.radius;
        o.near = 1;
        g_obstacle_alerts[1].level = c.before;
        EXPECT_EQ(egpws_obstacle_scan(level_flight()), c.level) << c.what;
        const ObstacleAlert& a = g_obstacle_alerts[1];
        EXPECT_EQ(a.level, c.level) << c.what;
        // Floors and top are written in every case, also where the level is 0 because the ground
        // is unsampled or the radius is zero.
        EXPECT_DOUBLE_EQ(a.caution_floor, 1350.0);
        EXPECT_DOUBLE_EQ(a.warning_floor, 1450.0);
        EXPECT_DOUBLE_EQ(a.top, c.ground + c.height);
    }
    // One far from the aircraft, not marked near: skipped, its record unwritten.
    g_obstacles[0] = g_obstacles[1];
    g_obstacles[0].near = 0;
    g_obstacle_alerts[0].level = 2;
    // The second record is taken out as well, so the scan has nothing left to rate and returns 0
    // although the first still holds level 2.
    g_obstacles[1].near = 0;
    EXPECT_EQ(egpws_obstacle_scan(level_flight()), 0);
    EXPECT_EQ(g_obstacle_alerts[0].level, 2);
}

// The scanner on a tile whose blocks around kHere stand 300 m high.
class ObstacleScanner : public testing::Test {
protected:
    // With 120 cells to a degree from the tile's corner at 90 N 140 W, kHere falls on row 5100 and
    // column 2160, the middle of the blocks. Every obstacle 5 NM out therefore stands on 300 m
    // ground.
    void SetUp() override {
        std::vector<dem_test::Block> blocks;
        for (int r = 5000; r < 5200; r += 2)
            for (int c = 2080; c < 2240; c += 2) blocks.push_back({r, c, 300, 300, 300, 300});
        root_.write_tile("W140N90", blocks);
        root_.open();
        ready();
    }
    // Puts back every condition the scanner needs, with one IRS navigating and the other not. It
    // is separate from SetUp so that a test can undo one spoiled condition before it tries the
    // next.
    static void ready() {
        g_gpws_inop = 0;
        g_gpws_startup_delay = 0;
        g_irs_state[0] = IrsState::kNavigating;
        g_irs_state[1] = IrsState::kAttitude;
        g_position = kHere;
        g_radio_altimeter_valid[0] = 1;
        g_radio_altitude[0] = 1500.0;
        // Ten near then ten 30 NM away, then five near again.
        g_obstacle_count = 25;
        for (int i = 0; i < 25; ++i) {
            g_obstacles[i].position = gc_destination(&kHere, 40.0 * i, i >= 10 && i < 20 ? 30.0 : 5.0);
            // -1000 marks ground not yet sampled; the scanner fills in only records that carry it.
            g_obstacles[i].ground_elevation = -1000.0;
            g_obstacles[i].near = i >= 10 && i < 20;   // wrongly marked before
        }
    }
    dem_test::DemRoot root_;
};

TEST_F(ObstacleScanner, MarksTenAnUpdateAndSamplesTheGroundOnce) {
    egpws_grid_recenter();
    EXPECT_EQ(g_obstacle_scan_active, 1);
    // Ten records are handled per call, so the 25 take three calls: 10, 10 and 5. The index is
    // where the next call goes on.
    EXPECT_EQ(g_obstacle_scan_index, 10);
    EXPECT_TRUE(latlon_valid(&g_lookahead_ref_position));
    EXPECT_EQ(g_obstacles[9].near, 1);
    EXPECT_NEAR(g_obstacles[9].ground_elevation, 300 * 3.28084, 1e-6);
    EXPECT_EQ(g_obstacles[10].near, 1) << "not reached yet";
    egpws_grid_recenter();
    egpws_grid_recenter();
    EXPECT_EQ(g_obstacle_scan_active, 0);
    for (int i = 0; i < 25; ++i) {
        const bool near = i < 10 || i >= 20;
        EXPECT_EQ(g_obstacles[i].near, near) << i;
        // Records out of range lose their mark but keep -1000, so their ground can still be
        // sampled once the aircraft comes near.
        EXPECT_EQ(g_obstacles[i].ground_elevation, near ? 300 * 3.28084 : -1000.0) << i;
    }
    // Sampled once: a value the scanner left stays while the aircraft stays within 8 NM.
    g_obstacles[0].ground_elevation = 5.0;
    g_position = gc_destination(&kHere, 0.0, 7.0);
    for (int i = 0; i < 4; ++i) egpws_grid_recenter();
    EXPECT_EQ(g_obstacle_scan_active, 0);
    // 9 NM from the reference the scan starts over from there.
    g_position = gc_destination(&kHere, 0.0, 9.0);
    egpws_grid_recenter();
    EXPECT_EQ(g_obstacle_scan_active, 1);
    EXPECT_NEAR(gc_distance_nm(&g_lookahead_ref_position, &g_position), 0.0, 1e-9);
    // With the call above this makes four, enough for the whole pass. Record 0 lies 5 NM north,
    // now 4 NM away and still near, yet its 5.0 stays: a new pass does not sample known ground
    // again.
    for (int i = 0; i < 3; ++i) egpws_grid_recenter();
    EXPECT_EQ(g_obstacles[0].ground_elevation, 5.0);
}

TEST_F(ObstacleScanner, StopsMarkingWhenItMayNotRun) {
    struct Case {
        const char* what;
        void (*spoil)();
    } cases[] = {
        {"inop", [] { g_gpws_inop = 1; }},
        {"starting up", [] { g_gpws_startup_delay = 5; }},
        {"no IRS navigating", [] { g_irs_state[0] = IrsState::kAligning; }},
        {"no position", [] { g_position = kUnsetPosition; }},
        {"2500 ft", [] { g_radio_altitude[0] = 2500.0; }},
    };
    for (const Case& c : cases) {
        ready();
        // A valid reference and an idle scan, so that the reference's loss can be seen and a scan
        // started by mistake would show.
        g_lookahead_ref_position = kHere;
        g_obstacle_scan_active = 0;
        c.spoil();
        egpws_grid_recenter();
        EXPECT_FALSE(latlon_valid(&g_lookahead_ref_position)) << c.what;
        EXPECT_EQ(g_obstacle_scan_active, 0) << c.what;
        // ready() leaves this record unmarked, though it is in range, so 0 means the call did not
        // mark it.
        EXPECT_EQ(g_obstacles[0].near, 0) << c.what;
    }
}

TEST(EgpwsPopup, TurnsTerrainOnForTheSidesLackingIt) {
    struct Case {
        uint8_t terr0, terr1, ok0, ok1, want0, want1;
    } cases[] = {
        {0, 0, 1, 1, 1, 1},
        {1, 0, 1, 1, 1, 1},
        {0, 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        g_efis_terr[0] = c.terr0;
        g_efis_terr[1] = c.terr1;
        g_efis_wxr[0] = g_efis_wxr[1] = 1;
        g_efis_panel_ok[0] = c.ok0;
        g_efis_panel_ok[1] = c.ok1;
        EXPECT_EQ(egpws_terrain_popup(), 1);
        EXPECT_EQ(g_efis_terr[0], c.want0);
        EXPECT_EQ(g_efis_terr[1], c.want1);
        // Side 1 ends with TERR newly on in every row, so its WXR can be checked each time. Side 0
        // does not: it already has TERR in the second row, and its panel is not working in the
        // third.
        EXPECT_EQ(g_efis_wxr[1], 0) << "TERR on takes WXR off";
    }
}

}  // namespace
}  // namespace egpws_lookahead_test
