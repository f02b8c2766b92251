// The speed limits and stall warnings through jexa-sim: the demo's flight at 250 kt with flaps 1 shows the flap
// placard as the top of the captain's speed tape and sounds nothing; the approach scenario's aircraft, placed
// clean at 160 kt and 136,700 lb (below its 1-g stall speed), shakes the stick until the flaps are out and
// calls AIRSPEED LOW.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace speed_limits_run_test {

namespace gfx = plat::gfx;

bool reddish(uint32_t argb) { return (argb >> 16 & 0xFF) > 180 && (argb >> 8 & 0xFF) < 90 && (argb & 0xFF) < 90; }

// The lowest row of the maximum speed bar's red strokes on the captain's PFD at a frame; -1 without any.
int lowest_red_of_the_bar(const sim_run::Shared& run, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "out/PFD_CAPT_CAPT_IFR_f%05d.png", frame);
    gfx::Dc dc = gfx::create_dc_from_png((run.dir / name).c_str());
    if (!dc) return -2;
    int lowest = -1;
    for (int y = 40; y < 300; ++y)
        for (int x = 360; x < 372; ++x)
            if (reddish(gfx::dc_pixel(dc, x, y))) lowest = y;
    gfx::delete_dc(dc);
    return lowest;
}

TEST(SpeedLimitsRun, TheFlapPlacardTopsTheSpeedTapeInTheDemosFlight) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    // At about 250 kt the placard's 250 kt sits on the tape's centre line (y 168, 2 pixels a knot), where
    // VMO's 340 kt or the gear's 320 kt would be off the top of the tape.
    const int lowest = lowest_red_of_the_bar(run, 640);
    EXPECT_GE(lowest, 160);
    EXPECT_LE(lowest, 176);
    const std::string log = run.log();
    // The clacker follows VMO/MMO, not the placard the aircraft flies at.
    for (const char* sound : {"Misc\\Jexa737VIZ_OverSpeed.wav", "Misc\\Jexa737VIZ_Stall.wav",
                              "EGPWS\\Jexa737VIZ_AirspeedLow.wav"})
        EXPECT_EQ(sim_run::log_frame_of(log, sound), -1) << sound;
}

TEST(SpeedLimitsRun, PlacedSlowAndCleanTheStickShakesUntilTheFlapsAreOut) {
    // The glide-slope capture's run, which the capture windows' checks share.
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("gs_capture.txt"), 3800,
                                                      "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const int shakes = sim_run::log_frame_of(log, "sound play Misc\\Jexa737VIZ_Stall.wav loop");
    const int stops = sim_run::log_frame_of(log, "sound stop Misc\\Jexa737VIZ_Stall.wav");
    const int low = sim_run::log_frame_of(log, "sound play EGPWS\\Jexa737VIZ_AirspeedLow.wav");
    EXPECT_GT(shakes, 200) << "placed in the air at frame 200";
    EXPECT_LT(shakes, 210);
    EXPECT_GT(stops, shakes);
    EXPECT_LE(stops, 530) << "placed again at 150 kt with the flaps at 30";
    EXPECT_GE(low, 295) << "settled in the air 90 frames after the placing, then its nine";
    EXPECT_LE(low, 305);
    EXPECT_LT(low, stops);
}

}  // namespace speed_limits_run_test
