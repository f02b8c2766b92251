// The host's own tile reader against the module's, on one sparse tile of the true size: both read the same
// heights everywhere, sea and negative heights and the tile's edges included.
#include <gtest/gtest.h>

#include <cmath>

#include "host/terrain_tiles.h"
#include "support/dem_tiles.h"
#include "surveillance/terrain/dem_tiles.h"

namespace terrain_tiles_test {

using dem_test::Block;
using dem_test::raw;

TEST(HostTerrainTiles, ReadsWhatTheModuleReads) {
    dem_test::DemRoot root;
    root.write_tile("W140N90", {{5100, 2160, raw(300), raw(500), raw(-9999), raw(-20)},
                                {5102, 2160, raw(1000), raw(2000), raw(3000), raw(4000)},
                                {0, 0, raw(100), raw(200), raw(300), raw(400)},
                                {5998, 4798, raw(700), raw(800), raw(900), raw(1000)}});
    root.open();
    host::TerrainTiles tiles;
    tiles.open(root.path() + "/EGPWS/DEM");
    const LatLon points[] = {
        {47.5, -122.0},        {47.4958, -121.9958}, {47.4917, -121.9990}, {47.4875, -121.9900},
        {47.4999, -122.0001},  {90.0, -140.0},       {89.999, -139.999},   {40.0, -100.0},
        {40.001, -100.0001},   {47.5, -100.0},       {10.0, 10.0},         {-70.0, 0.0},
    };
    for (const LatLon& p : points)
        EXPECT_NEAR(tiles.elevation_ft(p.lat, p.lon), dem_elevation_at(0, 0, p), 1e-6) << p.lat << " " << p.lon;
    EXPECT_NEAR(tiles.elevation_ft(47.4958333333, -121.9958333333), 300 * 3.28084, 1e-3) << "on a sample";
    EXPECT_EQ(tiles.elevation_ft(NAN, 0.0), 0.0);
    EXPECT_EQ(tiles.elevation_ft(91.0, 0.0), 0.0);
    tiles.close();
    EXPECT_EQ(tiles.elevation_ft(47.5, -122.0), 0.0) << "closed: no ground";
}

}  // namespace terrain_tiles_test
