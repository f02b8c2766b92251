// The standby instrument's picture in the running module: the demo parked at the gate on the 2-D panel, the
// instrument aligning since the battery came on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace {

namespace gfx = plat::gfx;

// Amber as the instrument's palette gives it at any brightness: red strong, green about two thirds of it, no blue.
bool amber(uint32_t px) {
    const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    return r > 120 && g > r * 45 / 100 && g < r * 85 / 100 && b < r * 45 / 100;
}

struct Picture {
    gfx::Dc dc;
    float sx, sy;
    // Amber pixels within a box of design units.
    int amber_in(float x, float y, float w, float h) const {
        int n = 0;
        for (int py = int(y * sy); py < int((y + h) * sy); ++py)
            for (int px = int(x * sx); px < int((x + w) * sx); ++px) n += amber(gfx::dc_pixel(dc, px, py));
        return n;
    }
};

TEST(IsfdPictureRun, TheParkedDemoShowsTheAttBoxAndItsCountdown) {
    // The demo flight's first 400 frames on the 2-D panel, as the panels' comparison runs them.
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    const sim_run::Shared& run = sim_run::shared_run(inputs);
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string path = (run.dir / "out/ISFD_CAPT_IFR_f00300.png").string();
    Picture p{gfx::create_dc_from_png(path.c_str()), 0, 0};
    ASSERT_NE(p.dc, nullptr) << path;
    p.sx = gfx::dc_width(p.dc) / 460.0f;
    p.sy = gfx::dc_height(p.dc) / 470.0f;
    // The ATT box's edges, and the countdown's text inside its own box.
    EXPECT_GT(p.amber_in(168, 88, 8, 52), 0) << "ATT box, left edge";
    EXPECT_GT(p.amber_in(252, 88, 8, 52), 0) << "ATT box, right edge";
    EXPECT_GT(p.amber_in(184, 100, 60, 32), 20) << "ATT";
    EXPECT_GT(p.amber_in(120, 288, 8, 52), 0) << "countdown box, left edge";
    EXPECT_GT(p.amber_in(134, 300, 160, 32), 40) << "the countdown";
    // Nothing of the attitude while aligning: between the two boxes the screen is dark.
    EXPECT_EQ(p.amber_in(80, 150, 250, 130), 0);
    gfx::delete_dc(p.dc);
}

}  // namespace
