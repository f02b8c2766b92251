// The captain's ND through jexa-sim after the demo's turn, at 40 NM: the active route drawn in magenta along
// its path from the FROM leg to the active waypoint, south-west of the aircraft symbol.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx.h"
#include "snapshot_pixels.h"
#include "support/sim_run.h"

namespace {

namespace gfx = plat::gfx;
using snapshot::count;

bool magentaish(uint32_t argb) {
    const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return r > 150 && b > 150 && g < 150;
}

}  // namespace

TEST(SimRun, DemoCaptainNdShowsTheActiveRouteAt40Nm) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    gfx::Dc a = gfx::create_dc_from_png((run.dir / "out/ND_CAPT_CAPT_IFR_f00720.png").c_str());
    ASSERT_NE(a, nullptr);
    // The path into the active waypoint and its star, left of the heading and course lines.
    EXPECT_GT(count(a, 60, 380, 95, 70, magentaish), 40);
    EXPECT_GT(count(a, 280, 15, 65, 20, magentaish), 20);   // the active waypoint's name in the corner
    gfx::delete_dc(a);
}
