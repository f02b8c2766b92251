// The standby instrument's and the HUD's pictures in the running module on the 2-D panel: the demo parked at the
// gate, the instrument aligning since the battery came on; then airborne in the turn, the HUD window open.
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

// The demo flight's first 400 frames on the 2-D panel, as the panels' comparison runs them.
const sim_run::Shared& demo_on_2d_panel() {
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    return sim_run::shared_run(inputs);
}

TEST(IsfdPictureRun, TheParkedDemoShowsTheAttBoxAndItsCountdown) {
    const sim_run::Shared& run = demo_on_2d_panel();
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

// The HUD's green on transparency: green strong, red and blue weak, whatever the brightness.
bool hud_green(uint32_t px) {
    const int a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    return a > 0 && g > 60 && r < g / 3 && b < g / 3;
}

TEST(HudPictureRun, TheDemoFlightShowsTheSymbologyOnTransparency) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string path = (run.dir / "out/HUD_1_f00390.png").string();
    gfx::Dc dc = gfx::create_dc_from_png(path.c_str());
    ASSERT_NE(dc, nullptr) << path;
    const float sx = gfx::dc_width(dc) / 800.0f, sy = gfx::dc_height(dc) / 600.0f;
    // Green pixels and all drawn pixels within a box of design units.
    auto count = [&](float x, float y, float w, float h, bool green) {
        int n = 0;
        for (int py = int(y * sy); py < int((y + h) * sy); ++py)
            for (int px = int(x * sx); px < int((x + w) * sx); ++px) {
                const uint32_t v = gfx::dc_pixel(dc, px, py);
                n += green ? hud_green(v) : (v >> 24) != 0;
            }
        return n;
    };
    EXPECT_GT(count(143, 70, 464, 372, true), 300) << "horizon and ladder";
    EXPECT_GT(count(300, 440, 200, 150, true), 200) << "the compass and its labels";
    EXPECT_GT(count(55, 274, 56, 49, true), 100) << "the speed readout";
    EXPECT_GT(count(673, 278, 73, 40, true), 100) << "the altitude readout";
    // Nothing else on the surface: the corners stay transparent, and no drawn pixel is of another colour.
    EXPECT_EQ(count(0, 0, 40, 40, false) + count(760, 560, 40, 40, false), 0);
    EXPECT_LT(count(0, 0, 800, 600, false) - count(0, 0, 800, 600, true), count(0, 0, 800, 600, true) / 2)
        << "drawn pixels not green";
    gfx::delete_dc(dc);
}

}  // namespace
