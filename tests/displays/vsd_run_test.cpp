// The VSD through jexa-sim: a climb toward Mount Rainier on the generated tile with the captain's VSD on in MAP
// at the 20 NM range; the band under the captain's ND shows the terrain ahead in its three colours beside the
// altitude scale.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace vsd_run_test {

// Parked with both engines on their generators, the IRSs aligned in five seconds; then at 9,000 ft 20 NM west
// of the mountain, heading for it.
const char* const kScenario = R"(at 0 token 60 1.0
at 0 weight 62000
at 0 elevation 433
at 0 place 47.4436 -122.3016 433 340 0 ground
at 0 engines 1
at 2 send 710 1 1 0
at 2 send 712 1 1 0
at 5 manager_write 427636 u8 2
at 5 manager_write 427640 i32 5
at 5 manager_write 427672 i32 1
at 20 send 668 1 0 0
at 21 send 669 1 2 1
at 30 send 654 1 0 0
at 30 send 657 1 0 0
at 40 send 1010 1 2 0
at 40 send 1007 1 2 0
at 130 place 46.98 -122.05 9000 125 250 air
at 130 throttle 0.6
at 132 send 876 1 5 0
at 133 send 872 1 2 0
at 134 send 884 1 0 0
at 138 snapshot ND_CAPT
)";

TEST(VsdRun, TheBandShowsTheTerrainAheadInItsColours) {
    const sim_run::Shared& run = sim_run::shared_run({kScenario, 139, "--companion", sim_run::kNdCdu});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string path = (run.dir / "out" / "ND_CAPT_CAPT_IFR_f00138.png").string();
    plat::gfx::Dc dc = plat::gfx::create_dc_from_png(path.c_str());
    ASSERT_TRUE(dc) << path;
    int green = 0, amber = 0, red = 0, grey = 0, above = 0;
    // The captain's half: the profile area right of the altitude scale, the scale itself, and a strip above the band.
    for (int y = 366; y < 525; ++y)
        for (int x = 0; x < 345; ++x) {
            const uint32_t p = plat::gfx::dc_pixel(dc, x, y);
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            const bool terrain = x > 52 && ((g > 150 && r < 100 && b < 100) || (r > 200 && g > 100 && g < 210 && b < 100) ||
                                            (r > 200 && g < 80 && b < 80));
            if (terrain && y < 376) ++above;
            if (y < 376) continue;
            if (x > 52 && g > 150 && r < 100 && b < 100) ++green;
            else if (x > 52 && r > 200 && g > 100 && g < 210 && b < 100) ++amber;
            else if (x > 52 && r > 200 && g < 80 && b < 80) ++red;
            else if (x < 50 && r == g && g == b && r > 60 && r < 140) ++grey;
        }
    plat::gfx::delete_dc(dc);
    EXPECT_GT(green, 2000) << "low ground below the aircraft";
    EXPECT_GT(amber, 500) << "slopes near its height";
    EXPECT_GT(red, 300) << "the summit well above it";
    EXPECT_GT(grey, 2000) << "the altitude scale's strip";
    EXPECT_EQ(above, 0) << "nothing of the profile above the band";
}

}  // namespace vsd_run_test
