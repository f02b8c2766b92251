// The terrain picture through jexa-sim, on the weather radar's run: in the air over the generated Pacific
// Northwest tile, TERR on the first officer's ND shows Puget Sound's water as sea-level dots (the land around
// lies within 400 ft of the field's elevation and the highest terrain in view well below the aircraft, so the
// peaks display colours the sea only), and the captain's ND, without TERR, shows none.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace terrain_picture_run_test {

// Sea-level dots (terrain cyan) in the map area above the aircraft symbol, left of the lubber line.
int cyan_pixels(const std::string& path, int x0, int x1) {
    plat::gfx::Dc dc = plat::gfx::create_dc_from_png(path.c_str());
    if (!dc) return -1;
    int n = 0;
    for (int y = 60; y < 400; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = plat::gfx::dc_pixel(dc, x, y);
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            n += r < 100 && g > 150 && b > 150;
        }
    plat::gfx::delete_dc(dc);
    return n;
}

TEST(TerrainPictureRun, TheFirstOfficersNdShowsTheTilesSea) {
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("weather_radar.txt"), 361,
                                                      "--weather --companion", sim_run::kNdCdu});
    ASSERT_EQ(run.status, 0) << run.problem;
    const int fo = cyan_pixels((run.dir / "out" / "ND_FO_POPUP_f00360.png").string(), 0, 340);
    ASSERT_GE(fo, 0) << "the first officer's ND was written";
    EXPECT_GT(fo, 500) << "Puget Sound, ahead left";
    const int capt = cyan_pixels((run.dir / "out" / "ND_CAPT_CAPT_IFR_f00360.png").string(), 0, 340);
    ASSERT_GE(capt, 0);
    EXPECT_LT(capt, 50) << "no terrain on the captain's ND";
}

}  // namespace terrain_picture_run_test
