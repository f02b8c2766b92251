// Terrain elevation lookups from sparse true-size tiles under a temporary data root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "support/dem_tiles.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"

namespace {

using dem_test::Block;
using dem_test::DemRoot;
using dem_test::raw;

// Checks elevation lookups end to end: each test writes sparse tiles to a temporary root, opens
// them and compares dem_elevation_at, which answers in feet, with heights given in metres. A
// lookup picks the tile from the point, interpolates between the 2 x 2 samples around it and reads
// through a handle chosen by user and purpose. Further tests cover opening and closing the
// handles, input that cannot be read, and parallel reading, which relies on each thread having a
// handle of its own.
constexpr double kFt = 3.28084;

Block uniform(int32_t row, int32_t column, uint16_t v) { return Block{row, column, v, v, v, v}; }

struct TileCase {
    const char* what;
    const char* tile;
    // The first two samples are the northern row and the last two the southern, each from west to
    // east.
    Block block;
    const char* decoy_tile;   // a neighbour that must not be read; null for none
    LatLon point;
    double metres;
};

// Samples sit at cell centres, so a point's row is its distance from the tile's top times 120,
// less 0.5. Latitude 40 in an N90 tile gives 50 * 120 - 0.5 = 5999.5. The block starts at 5998 at
// most, which leaves a fraction of 1.5, and rows of 100 and 200 extrapolate to 100 + 1.5 * 100 =
// 250.
TEST(TerrainTiles, PointsReadTheirTileRowAndColumn) {
    const TileCase cases[] = {
        // Row 5999.5 clamps to 5998; latitude 40 lies half a row beyond the block's southern row.
        {"latitude 40 is the N90 band's last block", "W180N90", {5998, 1199, 100, 100, 200, 200}, "W180N40",
         {40.0, -170.0}, 250.0},
        {"longitude -140 is the western tile", "W180N90", uniform(3599, 4798, 300), "W140N90", {60.0, -140.0}, 300.0},
        {"latitude 90 reads row 0", "W020N90", uniform(0, 2399, 42), nullptr, {90.0, 0.0}, 42.0},
        {"latitude -90 extrapolates S60's last block", "W000S60", {3598, 1199, 100, 100, 200, 200}, nullptr,
         {-90.0, 10.0}, 250.0},
        {"the centre of a block averages its samples", "E100N40", {1000, 2000, 10, 20, 30, 40}, nullptr,
         {40.0 - 1001.0 / 120.0, 100.0 + 2001.0 / 120.0}, 25.0},
        {"a cell centre is its own sample", "E100N40", {1000, 2000, 10, 20, 30, 40}, nullptr,
         {40.0 - 1000.5 / 120.0, 100.0 + 2000.5 / 120.0}, 10.0},
        {"raw 32,765 is negative", "W100N40", uniform(10, 10, 32765), nullptr, {40.0 - 10.5 / 120, -100.0 + 10.5 / 120},
         32765.0 - 65536.0},
        {"raw 32,764 is the highest height", "W100N40", uniform(10, 10, 32764), nullptr,
         {40.0 - 10.5 / 120, -100.0 + 10.5 / 120}, 32764.0},
        {"a trench below sea level keeps its depth", "E020N40", uniform(100, 100, raw(-400)), nullptr,
         {40.0 - 100.5 / 120, 20.0 + 100.5 / 120}, -400.0},
        // The raster's sea marker is no height: sea level in every band, not -32,806 ft.
        {"sea in a northern tile is sea level", "W140N90", uniform(5000, 2000, raw(-9999)), nullptr,
         {90.0 - 5000.5 / 120, -140.0 + 2000.5 / 120}, 0.0},
        {"sea in a southern tile is sea level", "W180S60", uniform(20, 20, raw(-9999)), nullptr,
         {-60.0 - 20.5 / 120, -180.0 + 20.5 / 120}, 0.0},
        {"deeper than -9,990 ft in a southern tile is sea", "W180S60", uniform(20, 20, raw(-5000)), nullptr,
         {-60.0 - 20.5 / 120, -180.0 + 20.5 / 120}, 0.0},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.what);
        DemRoot root;
        root.write_tile(c.tile, {c.block});
        // At longitude -140 the neighbour would be read at row 3599, column 0, which is where the
        // second decoy block puts 999 m in place of the expected 300.
        if (c.decoy_tile) root.write_tile(c.decoy_tile, {uniform(0, 0, 999), uniform(c.block.row, 0, 999)});
        root.open();
        EXPECT_NEAR(dem_elevation_at(0, 0, c.point), c.metres * kFt, 1e-6);
    }
}

// Only one tile exists, so handles may appear in its slots and nowhere else. The eight come from
// two users times four purposes.
TEST(TerrainTiles, OpeningTakesEightHandlesPerTileAndClearsTheNdGrid) {
    DemRoot root;
    root.write_tile("E140S10", {});
    // A marker in the grid that opening the tiles has to wipe.
    g_terrain_grid[1][7][7].elevation = 500.0;
    root.open();
    int opened = 0;
    for (int t = 0; t < kDemTileCount; ++t)
        for (int32_t h : g_dem_handles[t]) {
            if (h != kDemNoHandle) ++opened;
            EXPECT_EQ(h != kDemNoHandle, std::string(dem_tile_name(t)) == "E140S10") << dem_tile_name(t);
        }
    EXPECT_EQ(opened, kDemHandleCount);
    // Sorting brings equal handles together, so std::unique finds any that are shared. Slot 26 is
    // E140S10: in another slot the handles would all be kDemNoHandle and count as duplicates.
    std::vector<int32_t> handles(g_dem_handles[26].begin(), g_dem_handles[26].end());
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(std::unique(handles.begin(), handles.end()), handles.end()) << "one handle per user and purpose";
    EXPECT_EQ(g_terrain_grid[1][7][7].elevation, 0.0);
    EXPECT_EQ(g_terrain_grid[1][7][7].position.lat, -200.0);
    dem_close_tiles();
    for (const auto& tile : g_dem_handles)
        for (int32_t h : tile) EXPECT_EQ(h, kDemNoHandle);
}

TEST(TerrainTiles, WhatCannotBeReadIsZero) {
    DemRoot root;
    root.write_tile("W180N40", {uniform(0, 0, 1000), uniform(3000, 3000, 1000)});
    // Truncated two bytes into row 4000's block: its first sample is read, the other three are not.
    root.write_tile("W140N40", {uniform(4000, 10, 800)}, (4000LL * 4800 + 10) * 2 + 2);
    root.open();
    const LatLon inside{40.0 - 3000.5 / 120, -180.0 + 3000.5 / 120};
    // Shows that the point is readable with the highest valid user and purpose, so the zeros
    // expected for it below come from the bad indexes and not from missing data.
    ASSERT_NEAR(dem_elevation_at(1, 3, inside), 1000 * kFt, 1e-6);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct {
        int32_t user, purpose;
        LatLon p;
    } const zero[] = {
        {2, 0, inside}, {0, 4, inside}, {-1, 0, inside}, {0, -1, inside},
        {0, 0, {nan, -179.0}}, {0, 0, {39.0, inf}}, {0, 0, {95.0, 0.0}}, {0, 0, {0.0, -181.0}},
        {0, 0, {10.0, 100.0}},   // no such tile in the folder
    };
    for (const auto& z : zero) EXPECT_EQ(dem_elevation_at(z.user, z.purpose, z.p), 0.0) << z.user << " " << z.purpose;
    // Midway between the four samples each one weighs a quarter, so (800 + 0 + 0 + 0) / 4 = 200 m
    // is expected.
    const LatLon block_centre{40.0 - 4001.0 / 120.0, -140.0 + 11.0 / 120.0};
    EXPECT_NEAR(dem_elevation_at(0, 1, block_centre), 800 * kFt / 4, 1e-6) << "missing samples count as 0 m";
}

TEST(TerrainTiles, WithoutTilesEveryPointIsSeaLevel) {
    DemRoot root;
    root.open();
    // Steps of 15 and 20 degrees are exact in a double, so the poles and both ends of the
    // longitude range are among the points.
    for (double lat = -90; lat <= 90; lat += 15)
        for (double lon = -180; lon <= 180; lon += 20) EXPECT_EQ(dem_elevation_at(0, 0, {lat, lon}), 0.0);
}

TEST(TerrainTiles, SevenThreadsReadWhatOneReads) {
    DemRoot root;
    std::vector<Block> blocks;
    // The blocks step 3 rows down and 5 columns east. The points below move 0.3 rows and 0.5
    // columns at a time, the same slope, and so follow the blocks from first to last.
    for (int i = 0; i < 40; ++i)
        blocks.push_back({100 + 3 * i, 200 + 5 * i, static_cast<uint16_t>(i * 37), static_cast<uint16_t>(i * 11 + 5),
                          static_cast<uint16_t>(900 - i), static_cast<uint16_t>(i * i)});
    root.write_tile("W100N90", blocks);
    root.open();
    std::vector<LatLon> points;
    for (int i = 0; i < 400; ++i) points.push_back({90.0 - (100.7 + 0.3 * i) / 120.0, -100.0 + (200.6 + 0.5 * i) / 120.0});
    std::vector<double> alone;
    // The reference is read before any thread starts, through the handle that the first reader
    // uses afterwards.
    for (const LatLon& p : points) alone.push_back(dem_elevation_at(0, 0, p));
    struct Reader {
        int32_t user, purpose;
        std::vector<double> got;
    };
    // Six different pairs of user and purpose, with the main thread as the seventh on 0 and 3, so
    // no two threads share a handle.
    std::vector<Reader> readers = {{0, 0, {}}, {1, 0, {}}, {0, 1, {}}, {1, 1, {}}, {0, 2, {}}, {1, 2, {}}};
    std::vector<std::thread> threads;
    for (Reader& r : readers)
        threads.emplace_back([&r, &points] {
            for (int pass = 0; pass < 20; ++pass)
                for (const LatLon& p : points) r.got.push_back(dem_elevation_at(r.user, r.purpose, p));
        });
    std::vector<double> main_thread;
    for (int pass = 0; pass < 20; ++pass)
        for (const LatLon& p : points) main_thread.push_back(dem_elevation_at(0, 3, p));
    // Joining has to come before the push_back below: the threads hold references into readers,
    // and growing the vector may move its elements.
    for (std::thread& t : threads) t.join();
    readers.push_back({0, 3, main_thread});
    for (const Reader& r : readers)
        for (size_t i = 0; i < r.got.size(); ++i)
            ASSERT_EQ(r.got[i], alone[i % points.size()]) << "user " << r.user << " purpose " << r.purpose;
    // Guards against a hollow pass, since a lookup that returned 0 everywhere would agree with
    // itself in every thread.
    EXPECT_NE(std::count(alone.begin(), alone.end(), 0.0), static_cast<long>(alone.size()));
}

}  // namespace
