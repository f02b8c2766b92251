// The captain's ND through jexa-sim in the demo's turn: the expanded arc of the half-width MAP, the heading
// readout moving between two snapshots, the green VOR 1 pointer and its corner block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/gfx.h"
#include "snapshot_pixels.h"
#include "support/sim_run.h"

namespace {

namespace gfx = plat::gfx;

using snapshot::count;
using snapshot::frame_pixel;

bool whitish(uint32_t argb) { return (argb >> 16 & 0xFF) > 180 && (argb >> 8 & 0xFF) > 180 && (argb & 0xFF) > 180; }
bool greenish(uint32_t argb) { return (argb >> 8 & 0xFF) > 150 && (argb >> 16 & 0xFF) < 120 && (argb & 0xFF) < 80; }

// Whether any pixel within two frame units of the point passes the test.
template <typename Test>
bool near(gfx::Dc dc, double x, double y, Test test) {
    for (double dy = -2; dy <= 2; dy += 0.5)
        for (double dx = -2; dx <= 2; dx += 0.5)
            if (test(frame_pixel(dc, x + dx, y + dy))) return true;
    return false;
}

}  // namespace

TEST(SimRun, DemoCaptainNdInTheTurn) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    gfx::Dc a = gfx::create_dc_from_png((run.dir / "out/ND_CAPT_CAPT_IFR_f00500.png").c_str());
    gfx::Dc b = gfx::create_dc_from_png((run.dir / "out/ND_CAPT_CAPT_IFR_f00640.png").c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (double deg : {-25.0, -12.0, 17.0, 26.0}) {   // the arc of radius 361 about (175, 445), clear of ticks
        const double r = deg * 3.14159265358979323846 / 180;
        EXPECT_TRUE(near(a, 175 + 361 * std::sin(r), 445 - 361 * std::cos(r), whitish)) << deg;
    }
    int differing = 0;   // the heading readout in its box, 24 above the arc's top
    for (double y = 50; y < 69; ++y)
        for (double x = 158; x < 192; ++x) differing += frame_pixel(a, x, y) != frame_pixel(b, x, y);
    EXPECT_GT(differing, 20);
    EXPECT_GT(count(a, 0, 60, 350, 380, greenish), 20);      // the VOR pointer
    EXPECT_GT(count(a, 5, 480, 50, 28, greenish), 40);       // "VOR 1" and the ident below it
    gfx::delete_dc(a);
    gfx::delete_dc(b);
}
