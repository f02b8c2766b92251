// The module on the fake simulator's flight model, low over Seattle with the generated tile: the frame chain
// samples the look-ahead grids from the tile, and again after 0.75 NM of flight.
#include <cstdlib>
#include <filesystem>

#include "support/navdb_test_util.h"
#include "support/ready_aircraft.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/terrain/dem_tiles.h"

namespace {

namespace fs = std::filesystem;

class TerrainFlight : public ReadyAircraft {
protected:
    void SetUp() override {
        const fs::path tile = fs::path(source_dir()) / "data/Documents/Prepar3D v5 Add-ons/JexaData/EGPWS/DEM/W140N90.DEM";
        if (!fs::exists(tile)) GTEST_SKIP() << "no generated tile: build jexa_data";
        // The demo's tile linked, not copied, into a Documents folder of the test's own.
        const fs::path dem = fs::path(docs_.path) / "Prepar3D v5 Add-ons/JexaData/EGPWS/DEM";
        fs::create_directories(dem);
        fs::create_symlink(tile, dem / "W140N90.DEM");
        setenv("JEXA_DOCUMENTS", docs_.path.c_str(), 1);
        ReadyAircraft::SetUp();
    }
    // Waits in real time for the look-ahead samplers a frame started, as a headless run's clock does.
    static void settle() {
        for (int i = 0; i < 5000 && (g_terrain_sampler_running[0][1] || g_terrain_sampler_running[1][1]); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    TempDir docs_;
};

TEST_F(TerrainFlight, LookAheadGridsFollowTheAircraftOverTheTile) {
    start_airborne(2000, 250, 160);
    settle();
    frame();
    ASSERT_NE(g_dem_handles[1][0], kDemNoHandle) << "start-up opened the demo's tile";
    const LatLon first = g_lookahead_centre[0];
    ASSERT_TRUE(latlon_valid(&first)) << "sampled below 2,500 ft";
    for (int side = 0; side < 2; ++side) {
        const auto& grid = g_terrain_lookahead_grid[side];
        EXPECT_EQ(grid[16][16].sampled, 1);
        EXPECT_NEAR(grid[16][16].elevation, 132 * 3.28084, 1e-6) << "Seattle-Tacoma's flat 132 m";
        int sea = 0, lowland = 0;
        for (const auto& row : grid)
            for (const TerrainCell& c : row) {
                sea += c.elevation == 0.0;
                lowland += c.elevation > 0.0 && c.elevation < 132 * 3.28084;
            }
        EXPECT_GT(sea, 0) << "Puget Sound lies within 8 NM to the west";
        EXPECT_GT(lowland, 0);
    }
    frame(18 * 12);   // 250 kt for 12 s: past 0.75 NM
    settle();
    frame();
    EXPECT_GT(gc_distance_nm(&first, &g_lookahead_centre[0]), 0.75);
    EXPECT_LT(gc_distance_nm(&g_lookahead_centre[0], &g_position), 1.0);
    EXPECT_LT(gc_distance_nm(&g_terrain_lookahead_grid[0][16][16].position, &g_lookahead_centre[0]), 1e-6);
}

}  // namespace
