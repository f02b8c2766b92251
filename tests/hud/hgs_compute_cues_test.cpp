// The HGS cues on exact inputs: the AIII flare law, the takeoff roll and rollout states with the deceleration
// scale on a runway laid out for the case, and the rotation cue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/geodesy.h"
#include "base/units.h"
#include "hud/hgs_compute.h"
#include "hud/hgs_cues.h"
#include "hud/hgs_data.h"

namespace hgs_compute_cues_test {

// A 3000 m runway with its threshold at 47 N 122 W, running due south (no magnetic variation in the case).
constexpr LatLon kThreshold{47.0, -122.0};
constexpr int32_t kRunwayFt = 9843;   // 3000 m

class HgsCues : public ::testing::Test {
protected:
    HgsInputs in{};

    void SetUp() override {
        in.now_ms = 100000;
        in.powered = 1;
        in.irs_transfer = in.vhf_nav_switch = in.control_panel_switch = in.source_switch = 1;
        for (int s = 0; s < 2; ++s) {
            in.irs_state[s] = 6;
            in.irs_nav[s] = in.alt_valid[s] = 1;
            in.airspeed[s] = 140;
            in.fcc_operational[s] = in.fcc_valid[s] = 1;
            in.ra_valid[s] = 1;
            in.radio_altitude[s] = 45;
            in.adf_test_countdown[s] = -1;
            in.nav[s].vor_test_countdown = in.nav[s].ils_test_countdown = -1;
        }
        in.vs_valid = 1;
        in.vref = -1;
        in.v1 = in.vr = in.v2 = -1;
        in.vmax = in.vmax_manoeuvre = in.min_manoeuvre = in.stick_shaker = -1;
        in.afds_pitch_code = 6;   // no autopilot, no flight director guidance
        in.position = in.first_leg = in.fmc_threshold = kUnsetPosition;
        in.origin_threshold = in.dest_threshold = kUnsetPosition;
        in.gpws_alert_code = -1;
        in.tcas_test_countdown = -1;
        in.ra_climb_vs = in.ra_descend_vs = -10000;
    }
    void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) hgs_compute(in);
    }
    // On the ground on the runway's centre line, the distance past the threshold.
    void on_runway(double metres) {
        in.active_route = 1;
        in.dest_threshold = in.fmc_threshold = kThreshold;
        in.dest_valid = 1;
        in.dest_course = 180;
        in.dest_length_ft = kRunwayFt;
        in.position = gc_destination(&kThreshold, 180, metres / kMetresPerNm);
        in.on_ground[0] = in.on_ground[1] = 1;
        in.on_ground_at_start = 1;
        in.ground_update_count = 500;
    }
};

TEST_F(HgsCues, AiiiFlareStepsTowardsItsTarget) {
    g_hgs_selected_mode = HgsMode::kAiii;
    in.selected_mode = 2;
    in.pitch = 1.0;
    struct Case {
        float previous_cue, previous_fpv, ra;
        float expected;
    } cases[] = {
        // Target max(fpv - 0.1, 0.5 - pitch) = max(-3.1, -0.5) = -0.5.
        {-2.0f, -3.0f, 45, -2.0f + 0.015f},
        {1.0f, -3.0f, 45, 1.0f - 0.015f},
        // Target max(0.3 - 0.1, -0.5) = 0.2.
        {0.0f, 0.3f, 45, 0.015f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous_cue);
        g_hgs_flare_captured = 0;
        g_hgs.guidance_pitch = c.previous_cue;
        g_hgs.fpv_pitch = c.previous_fpv;
        g_hgs.radio_alt_ft = c.ra;
        g_hgs.on_ground = 0;
        run();
        EXPECT_EQ(g_hgs.mode, 2);
        EXPECT_FLOAT_EQ(g_hgs.guidance_pitch, c.expected);
        EXPECT_EQ(g_hgs.guidance_pitch_invalid, 0);
        EXPECT_EQ(g_hgs.guidance_lateral_invalid, 0);
    }
    // Within one step of the target it is captured and then follows the target.
    g_hgs_flare_captured = 0;
    g_hgs.guidance_pitch = -0.49f;
    g_hgs.fpv_pitch = -3.0f;
    g_hgs.radio_alt_ft = 45;
    run();
    EXPECT_EQ(g_hgs_flare_captured, 1);
    // At 50 ft no flare law: without flight director guidance the cue is invalid and kept.
    g_hgs.guidance_pitch = 1.0f;
    g_hgs.radio_alt_ft = 50;
    run();
    EXPECT_EQ(g_hgs_flare_captured, 0);
    EXPECT_EQ(g_hgs.guidance_pitch, 1.0f);
    EXPECT_EQ(g_hgs.guidance_pitch_invalid, 1);
    EXPECT_EQ(g_hgs.guidance_valid, 0);
}

TEST_F(HgsCues, TakeoffRollStatesOnTheRunway) {
    on_runway(300);
    struct Step {
        double gs;
        HgsRollState state;
        double stop_scale;
    } steps[] = {
        {39, HgsRollState::kIdle, -3},          {41, HgsRollState::kAccelerating, -2},
        {60, HgsRollState::kAccelerating, -2},  {53, HgsRollState::kAccelerating, -2},
        {52, HgsRollState::kDecelerating, 10000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gs);
        in.ground_speed_prev = in.ground_speed;
        in.ground_speed = s.gs;
        run();
        EXPECT_EQ(g_hgs_roll_state, s.state);
        EXPECT_EQ(g_hgs.stop_scale_ft, s.stop_scale) << "not decelerating in state 2: 10000";
    }
    EXPECT_EQ(g_hgs_decel_state, HgsDecelState::kOnGround);
    // Off the runway's line the roll is over.
    in.position = gc_destination(&kThreshold, 90, 1.0);
    run();
    EXPECT_EQ(g_hgs_roll_state, HgsRollState::kIdle);
    EXPECT_EQ(g_hgs.stop_scale_ft, -3);
}

TEST_F(HgsCues, StopScaleFromTheDecelerationAndTheRunwayLeft) {
    // Rolling out at 60 m/s, decelerating at 2 m/s2 with 1000 m left: 900 m to stop, 100 m (328.1 ft) to spare.
    on_runway(2000);
    in.on_ground_at_start = 0;   // just touched down
    in.ground_speed_prev = in.ground_speed = 116;
    in.cas = 60 * 3600.0 / 1852;
    in.along_track_accel = -2 / kMetresPerFoot;
    run();
    EXPECT_EQ(g_hgs_rollout_latch, 1);
    EXPECT_NEAR(g_hgs.stop_scale_ft, 7671.9, 0.5);
    EXPECT_EQ(g_hgs.stop_scale_enable, 1);
    in.along_track_accel = 0.1;
    run();
    EXPECT_EQ(g_hgs.stop_scale_ft, 10000);
    // No route: -3 wherever the aircraft is, and the states reset.
    in.active_route = 0;
    run();
    EXPECT_EQ(g_hgs.stop_scale_ft, -3);
    EXPECT_EQ(g_hgs_rollout_latch, 0);
}

TEST_F(HgsCues, RotationCueRisesFromThePitchAtVrToEight) {
    in.vr = 140;
    in.vr_set = in.takeoff_bugs_shown = 1;
    in.pitch = 2;   // the start value is -2: the first cues are floored at 0
    in.cas_prev = 139;
    in.cas = 141;
    run();
    EXPECT_EQ(g_hgs_rotation_countdown, 72);
    EXPECT_EQ(g_hgs.rotation_cue, 0.0);
    in.cas_prev = 141;
    double last = 0;
    for (int k = 71; k >= 0; --k) {
        run();
        const double expected = std::max(0.0, k / 72.0 * (-2 - 8) + 8);
        EXPECT_NEAR(g_hgs.rotation_cue, expected, 1e-9) << k;
        EXPECT_GE(g_hgs.rotation_cue, last);
        last = g_hgs.rotation_cue;
    }
    run();
    EXPECT_EQ(g_hgs.rotation_cue, 8.0) << "held at 8 after lift-off";
    in.vr_set = 0;
    run();
    EXPECT_EQ(g_hgs.rotation_cue, -1000.0);
    EXPECT_EQ(g_hgs_rotation_countdown, -1);
}

}  // namespace hgs_compute_cues_test
