// The speed limits and stall warnings through jexa-sim: the demo's flight at 250 kt with flaps 1 shows the flap
// placard as the top of the captain's speed tape and sounds nothing, and SPD LIM only while the speed limits'
// air data sources are still coming up; an aircraft placed clean at 160 kt and
// 136,700 lb (below its 1-g stall speed) shakes the stick once the placing's slew hold ends, until it is placed
// again with the flaps out, and calls AIRSPEED LOW.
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

bool amber(uint32_t argb) {
    const uint32_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return r > 180 && g > 100 && g < 210 && b < 100;
}

// The amber pixels of the SPD LIM flag's box beside the captain's speed tape at a frame; -1 without the picture.
int amber_in_the_speed_limit_flag(const sim_run::Shared& run, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "out/PFD_CAPT_CAPT_IFR_f%05d.png", frame);
    gfx::Dc dc = gfx::create_dc_from_png((run.dir / name).c_str());
    if (!dc) return -1;
    int count = 0;
    for (int y = 54; y < 78; ++y)
        for (int x = 364; x < 384; ++x) count += amber(gfx::dc_pixel(dc, x, y));
    gfx::delete_dc(dc);
    return count;
}

TEST(SpeedLimitsRun, SpdLimShowsOnlyUntilTheSpeedLimitsSourcesAreGood) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    // At frame 300 the yaw damper computers that make a source good are not yet valid; by the flight they are.
    EXPECT_GT(amber_in_the_speed_limit_flag(run, 300), 20);
    for (int frame : {500, 640, 700}) EXPECT_EQ(amber_in_the_speed_limit_flag(run, frame), 0) << frame;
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

// Aligned at a KSEA gate, placed clean at 160 kt where the flap lever then goes to 30, and placed again at
// 150 kt once the flaps are out.
const char* const kPlacedSlowAndClean = R"(at 0 token 60 1.0
at 0 token 336 256
at 0 title "Jexa 737-8"
at 0 simvar "UNLIMITED FUEL" bool 1
at 0 weight 62000
at 0 elevation 433
at 0 place 47.4436 -122.3016 433 160 0 ground
at 0 engines 1
at 2 send 710 1 1 0
at 2 send 712 1 1 0
at 5 manager_write 427636 u8 2
at 5 manager_write 427640 i32 5
at 5 manager_write 427672 i32 1
at 20 send 668 1 0 0
at 21 send 669 1 2 1
at 30 send 654 1 0 0
at 30 send 657 1 0 0
at 40 send 1010 1 2 0
at 40 send 1007 1 2 0
at 200 place 47.80 -122.2709 4700 210 160 air
at 200 throttle 0.3
at 205 send 837 1 0 0
at 206 send 837 1 0 0
at 207 send 837 1 0 0
at 208 send 837 1 0 0
at 209 send 837 1 0 0
at 210 send 837 1 0 0
at 211 send 837 1 0 0
at 520 place 47.6305 -122.2709 4700 210 150 air
)";

TEST(SpeedLimitsRun, PlacedSlowAndCleanTheStickShakesUntilTheFlapsAreOut) {
    const sim_run::Shared& run = sim_run::shared_run({kPlacedSlowAndClean, 540, "--companion", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const int shakes = sim_run::log_frame_of(log, "sound play Misc\\Jexa737VIZ_Stall.wav loop");
    const int stops = sim_run::log_frame_of(log, "sound stop Misc\\Jexa737VIZ_Stall.wav");
    const int low = sim_run::log_frame_of(log, "sound play EGPWS\\Jexa737VIZ_AirspeedLow.wav");
    // The placing slews for its frame, and the shakers wait out the slew's 36-frame hold while the air data
    // catch up with the new speed.
    EXPECT_GE(shakes, 236) << "placed in the air at frame 200";
    EXPECT_LT(shakes, 246);
    EXPECT_GT(stops, shakes);
    EXPECT_LE(stops, 530) << "placed again at 150 kt with the flaps at 30";
    EXPECT_GE(low, 295) << "settled in the air 90 frames after the placing, then its nine";
    EXPECT_LE(low, 305);
    EXPECT_LT(low, stops);
}

}  // namespace speed_limits_run_test
