// The demo's display units through jexa-sim: the N1 SET / SPD REF page opened by MFD INFO and worked by the
// mouse on the first officer's inboard unit, the captain's ND popup closed by a click on its ND, and the engine
// display on the captain's inboard unit.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace {

bool greenish(uint32_t argb) {
    const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return g > 150 && r < 120 && b < 80;
}

// Pixels of the block that differ from its top-left corner's colour.
int64_t drawn_pixels(plat::gfx::Dc dc, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    const uint32_t background = plat::gfx::dc_pixel(dc, x0, y0);
    int64_t n = 0;
    for (int32_t y = y0; y < y0 + h; ++y)
        for (int32_t x = x0; x < x0 + w; ++x) n += plat::gfx::dc_pixel(dc, x, y) != background;
    return n;
}

}  // namespace

TEST(SimRun, DemoLowerPageMouseAndEngineDisplay) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string text = sim_run::log_until(run.log(), 360);
    EXPECT_NE(text.find("frame 355: window 10220 visible 0"), std::string::npos);

    // BOTH selected: its face green under the cursor (the element is 696 x 521 for the 700 x 525 frame).
    plat::gfx::Dc fo = plat::gfx::create_dc_from_png((run.dir / "out/ND_FO_POPUP_f00350.png").c_str());
    ASSERT_NE(fo, nullptr);
    EXPECT_TRUE(greenish(plat::gfx::dc_pixel(fo, 35 * 696 / 700, 166 * 521 / 525)));
    EXPECT_FALSE(greenish(plat::gfx::dc_pixel(fo, 35 * 696 / 700, 212 * 521 / 525)));   // ENG 1 stays grey
    plat::gfx::delete_dc(fo);

    // The captain's right half: the two N1 dials and the fuel box are drawn.
    plat::gfx::Dc capt = plat::gfx::create_dc_from_png((run.dir / "out/ND_CAPT_POPUP_f00350.png").c_str());
    ASSERT_NE(capt, nullptr);
    for (int e = 0; e < 2; ++e) EXPECT_GT(drawn_pixels(capt, 355 + 94 * e, 30, 85, 70), 500) << e;
    EXPECT_GT(drawn_pixels(capt, 535, 435, 155, 50), 300);
    plat::gfx::delete_dc(capt);
}
