// The captain's PFD as jexa-sim shows it in a right turn: the sphere rolls the right way, in the palette's sky
// and ground, with the speed readout drawn.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace gfx = plat::gfx;

namespace {

// A 25-degree right turn at 5000 ft, the captain's PFD written at 200 and 300; the snapshot at 200 leaves the
// one at 300 as it was without it.
const sim_run::Shared& right_turn() {
    return sim_run::shared_run({"at 0 title \"Jexa 737-8 Charter Colours\"\n"
                                "at 10 place 47.20 -122.31 5000 340 250 air\n"
                                "at 10 fly bank 25\n"
                                "at 200 snapshot PFD_CAPT\n"
                                "at 300 snapshot PFD_CAPT\n",
                                302});
}

}  // namespace

TEST(SimRun, PfdInARightTurnShowsGroundHighOnTheRight) {
    const sim_run::Shared& run = right_turn();
    ASSERT_EQ(run.status, 0) << run.problem;
    gfx::Dc png = gfx::create_dc_from_png((run.dir / "out/PFD_CAPT_CAPT_IFR_f00300.png").c_str());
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

// The flight information panel beside the captain's wide PFD in the Charter livery, and the heading scale
// turning with the aircraft between two snapshots.
TEST(SimRun, InformationPanelAndHeadingScaleInATurn) {
    const sim_run::Shared& run = right_turn();
    ASSERT_EQ(run.status, 0) << run.problem;
    gfx::Dc a = gfx::create_dc_from_png((run.dir / "out/PFD_CAPT_CAPT_IFR_f00200.png").c_str());
    gfx::Dc b = gfx::create_dc_from_png((run.dir / "out/PFD_CAPT_CAPT_IFR_f00300.png").c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const double sx = gfx::dc_width(b) / 700.0, sy = gfx::dc_height(b) / 525.0;
    auto at = [&](gfx::Dc dc, double x, double y) {
        return gfx::dc_pixel(dc, int(x * sx + 0.5), int(y * sy + 0.5)) & 0xFFFFFF;
    };
    // Pixels of the white texts, anti-aliased onto the dark grey.
    auto white_in = [&](gfx::Dc dc, double x0, double y0, double x1, double y1) {
        int n = 0;
        for (double x = x0; x < x1; x += 1.0 / sx)
            for (double y = y0; y < y1; y += 1.0 / sy) {
                const uint32_t c = at(dc, x, y);
                n += (c >> 16 & 0xFF) > 0xA0 && (c >> 8 & 0xFF) > 0xA0 && (c & 0xFF) > 0xA0;
            }
        return n;
    };
    EXPECT_EQ(at(b, 10, 100), 0x444444u) << "the panel's dark grey";
    for (double y : {66.0, 168.0}) EXPECT_NE(at(b, 100, y), 0x444444u) << "a light grey line at " << y;
    EXPECT_EQ(at(b, 100, 66), at(b, 200, 168));
    EXPECT_GT(white_in(b, 46, 131, 90, 143), 10) << "the SELCAL letters";
    EXPECT_GT(white_in(b, 46, 150, 95, 162), 10) << "the tail number";
    EXPECT_GT(white_in(b, 10, 188, 70, 200), 10) << "the UTC time";
    // The heading scale's labels move as the aircraft turns (the arc about (465, 470) in the right half).
    int moved = 0;
    for (double x = 365; x < 565; x += 1)
        for (double y = 360; y < 420; y += 1) moved += at(a, x, y) != at(b, x, y);
    EXPECT_GT(moved, 50);
    gfx::delete_dc(a);
    gfx::delete_dc(b);
}
