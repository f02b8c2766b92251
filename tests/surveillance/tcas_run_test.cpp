// TCAS through jexa-sim in the demo's flight: the host's JXA201 converging about 300 ft above brings a traffic
// advisory with its aural, then a descend RA with its own, and the captain's PFD shows the RA's red zones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace {

namespace gfx = plat::gfx;

bool reddish(uint32_t argb) { return (argb >> 16 & 0xFF) > 180 && (argb >> 8 & 0xFF) < 90 && (argb & 0xFF) < 90; }

// Red pixels over the attitude and vertical speed scales of the captain's PFD at a frame.
int red_on_pfd(const sim_run::Shared& run, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "out/PFD_CAPT_CAPT_IFR_f%05d.png", frame);
    gfx::Dc dc = gfx::create_dc_from_png((run.dir / name).c_str());
    if (!dc) return -1;
    int n = 0;
    for (int y = 20; y < 330; ++y)
        for (int x = 360; x < 680; ++x) n += reddish(gfx::dc_pixel(dc, x, y));
    gfx::delete_dc(dc);
    return n;
}

TEST(TcasRun, ConvergingTrafficGivesTheTrafficAuralThenADescendWithItsZones) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const int traffic = sim_run::log_frame_of(log, "sound play TCAS\\Jexa737VIZ_Traffic.wav");
    const int descend = sim_run::log_frame_of(log, "sound play TCAS\\Jexa737VIZ_Descend.wav");
    ASSERT_GT(traffic, 312) << "no traffic aural after JXA201 appeared";
    ASSERT_GT(descend, traffic);
    ASSERT_LT(descend, 700) << "the RA comes before the second PFD snapshot";
    const int ta = red_on_pfd(run, 630), ra = red_on_pfd(run, 700);
    ASSERT_GE(ta, 0);
    ASSERT_GE(ra, 0);
    EXPECT_GT(ra, ta + 100) << "the RA's zones in red";
}

}  // namespace
