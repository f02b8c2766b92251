// The captain's ND through jexa-sim after the demo's turn, at 40 NM: the active route drawn in magenta along
// its path from the FROM leg to the active waypoint, south-west of the aircraft symbol.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace {

namespace gfx = plat::gfx;

// The element is 696 x 521 for the 700 x 525 frame.
uint32_t frame_pixel(gfx::Dc dc, double x, double y) {
    return gfx::dc_pixel(dc, int32_t(x * 696 / 700), int32_t(y * 521 / 525));
}

bool magentaish(uint32_t argb) {
    const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return r > 150 && b > 150 && g < 150;
}

int count(gfx::Dc dc, double x0, double y0, double w, double h, bool (*test)(uint32_t)) {
    int n = 0;
    for (double y = y0; y < y0 + h; ++y)
        for (double x = x0; x < x0 + w; ++x) n += test(frame_pixel(dc, x, y));
    return n;
}

}  // namespace

TEST_F(SimRun, DemoCaptainNdShowsTheActiveRouteAt40Nm) {
    ASSERT_EQ(run_file(source / "data/scenarios/demo.txt", 725, "--companion"), 0);
    gfx::Dc a = gfx::create_dc_from_png((tmp / "out/ND_CAPT_CAPT_IFR_f00720.png").c_str());
    ASSERT_NE(a, nullptr);
    // The path into the active waypoint and its star, left of the heading and course lines.
    EXPECT_GT(count(a, 60, 380, 95, 70, magentaish), 40);
    EXPECT_GT(count(a, 280, 15, 65, 20, magentaish), 20);   // the active waypoint's name in the corner
    gfx::delete_dc(a);
}
