// The captain's EFB in the demo: from the IDENT page, MENU and AIRPORT MAP open the route's origin, heading-up
// on the aircraft at its gate.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_map_run_test {

namespace gfx = plat::gfx;

// The demo flight's first 400 frames on the 2-D panel, the run the screen's other checks share.
const sim_run::Shared& demo_on_2d_panel() {
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    return sim_run::shared_run(inputs);
}

struct Screen {
    gfx::Dc dc;
    explicit Screen(const std::string& path) : dc(gfx::create_dc_from_png(path.c_str())) {}
    ~Screen() { gfx::delete_dc(dc); }
    uint32_t at(int x, int y) const { return gfx::dc_pixel(dc, x, y) & 0xffffff; }
    template <typename Test>
    int count_in(int x, int y, int w, int h, Test test) const {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const uint32_t v = at(px, py);
                n += test(int(v >> 16) & 0xff, int(v >> 8) & 0xff, int(v & 0xff));
            }
        return n;
    }
};

bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
bool magenta(int r, int g, int b) { return r > 150 && b > 150 && g < 110; }
bool cyan(int r, int g, int b) { return r < 110 && g > 150 && b > 150; }
bool apron_grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }

TEST(EfbMapRun, AirportMapOpensOnTheOriginWithTheAircraftOnItsApron) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    Screen s((run.dir / "out/EFB1_Screen_POPUP_f00185.png").string());
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.count_in(160, 0, 130, 20, white), 40) << "AIRPORT MAP";
    EXPECT_GT(s.count_in(210, 22, 55, 22, white), 20) << "the airport's ident";
    // Heading-up on the ground at the airport: the aircraft's apex at the lower third's centre, on the apron.
    EXPECT_GT(s.count_in(213, 394, 21, 24, magenta), 60);
    EXPECT_EQ(s.count_in(200, 360, 47, 30, magenta), 0);
    EXPECT_GT(s.count_in(180, 375, 30, 30, apron_grey), 850);
    // Runway labels in cyan racetracks, and the compass.
    EXPECT_GT(s.count_in(0, 100, 300, 300, cyan), 100);
    EXPECT_GT(s.count_in(350, 40, 70, 80, white), 60);
    // The range and the airport's name at the bottom.
    EXPECT_GT(s.count_in(90, 574, 70, 18, white), 30);
    EXPECT_GT(s.count_in(175, 574, 150, 18, white), 60);
}

}  // namespace efb_map_run_test
