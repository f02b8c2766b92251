// The captain's PFD as jexa-sim shows it in a right turn: the sphere rolls the right way, in the palette's sky
// and ground, with the speed readout drawn.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace gfx = plat::gfx;

TEST_F(SimRun, PfdInARightTurnShowsGroundHighOnTheRight) {
    const std::string scenario =
        "at 0 title \"Jexa 737-8 Charter Colours\"\n"
        "at 10 place 47.20 -122.31 5000 340 250 air\n"
        "at 10 fly bank 25\n"
        "at 300 snapshot PFD_CAPT\n";
    ASSERT_EQ(run(scenario, 302), 0);
    gfx::Dc png = gfx::create_dc_from_png((tmp / "out/PFD_CAPT_CAPT_IFR_f00300.png").c_str());
    ASSERT_NE(png, nullptr);
    // The wide PFD in the right half of the 700 x 525 frame (xc = 465, yc = 168), scaled to the element.
    const double sx = gfx::dc_width(png) / 700.0, sy = gfx::dc_height(png) / 525.0;
    auto at = [&](double x, double y) { return gfx::dc_pixel(png, int(x * sx + 0.5), int(y * sy + 0.5)) & 0xFFFFFF; };
    const double xc = 465, yc = 168;
    // 25 degrees of bank with the nose 4.6 up: the horizon crosses x = xc +- 90 about 25 units above and 58
    // below the centre line.
    EXPECT_EQ(at(xc + 90, yc - 14), 0x6A4E1Fu) << "ground";
    EXPECT_EQ(at(xc - 90, yc + 14), 0x0081BFu) << "sky";
    int white = 0;
    for (int x = 235 + 88; x < 235 + 116; ++x)
        for (int y = 156; y < 181; ++y) white += at(x, y) == 0xFFFFFF;
    EXPECT_GT(white, 30) << "the speed digits";
    gfx::delete_dc(png);
}
