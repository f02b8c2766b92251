// The HUD's display flags over successive updates: declutter and its hold, pitch compression, the readouts'
// hysteresis, brightness, the decision-height alert, the timed boxes and texts, and hold times across the
// tick's wrap.
#include "hud/hgs_flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "controls/mcp/efis_panel_records.h"
#include "hud/hgs_data.h"
#include "hud/hud_state.h"

namespace {

// Level flight at 3000 ft in PRI with the HUD deployed.
class HgsFlags : public ::testing::Test {
protected:
    uint32_t now = 50000;

    // The closing step leaves g_hgs_previous equal to this state, so the first change a test makes
    // is measured against level flight.
    void SetUp() override {
        g_hgs.display_state = HgsDisplay::kDeployed;
        g_hgs.mode = 0;
        // -4096 stands for a radio altitude at or above 2500 ft. As a number it lies below every
        // real height, which matters wherever a test looks for a descent.
        g_hgs.radio_alt_ft = -4096;
        g_hgs.radio_minimums_ft = -16384;
        g_hgs.ias_kt = 250;
        g_hgs.mach = 0.45f;
        step(now);
    }
    // The data step's copy of the record opens the next update.
    void step(uint32_t at) {
        now = at;
        hgs_flags_step(now);
        // Copied after the flags step, so that the step sees the test's edits in g_hgs beside the
        // values of the update before. Copied first, the two records would be equal and no change
        // or crossing could be found.
        g_hgs_previous = g_hgs;
    }
    void after(uint32_t ms) { step(now + ms); }
};

TEST_F(HgsFlags, DeclutterBeyondTheLimitsHeldFiveSeconds) {
    g_hgs.pitch_deg = 21;   // nose down
    after(55);
    EXPECT_EQ(g_hgs_declutter, 1);
    // The five seconds count from this update, the last with the pitch at 21. The flag is still
    // set at 5000 ms and gone at 5001.
    uint32_t last_beyond = now;
    g_hgs.pitch_deg = 3;
    g_hgs.roll_deg = -5;
    step(last_beyond + 5000);
    EXPECT_EQ(g_hgs_declutter, 1);
    step(last_beyond + 5001);
    EXPECT_EQ(g_hgs_declutter, 0);

    // Same hold, but the bank comes back to 12 only. Leaving declutter takes tighter limits than
    // entering it, so even 6 s later the flag stays.
    g_hgs.pitch_deg = 21;
    after(55);
    last_beyond = now;
    g_hgs.pitch_deg = 4;
    g_hgs.roll_deg = 12;
    step(last_beyond + 6000);
    EXPECT_EQ(g_hgs_declutter, 1) << "bank not below 10";

    struct Case {
        float pitch, roll;
        int32_t declutter;
    };
    // The limits themselves do not count as beyond: 20 nose down and 55 of bank stay clear, while
    // 35.5 nose up and 56 of bank to either side of zero would declutter, here shown with -56.
    for (const Case& c : {Case{20, 0, 0}, Case{-35.5f, 0, 1}, Case{0, -56, 1}, Case{0, 55, 0}}) {
        g_hgs.pitch_deg = c.pitch;
        g_hgs.roll_deg = c.roll;
        // Clearing the flag also ends the hold. Otherwise the case at bank -56 would keep
        // declutter on for the next case, which comes 55 ms later with a bank far above 10.
        g_hgs_declutter = 0;
        after(55);
        EXPECT_EQ(g_hgs_declutter, c.declutter) << c.pitch << " " << c.roll;
    }
    g_hgs.attitude_invalid = 1;
    after(55);
    EXPECT_EQ(g_hgs_declutter, 0);
}

TEST_F(HgsFlags, PitchLadderCompression) {
    struct Case {
        float pitch;
        int32_t compressed;
        float factor;
    };
    // Nose up is negative. On that side the factor grows from 0 at 12.5 to 1 at 30, so 13 gives
    // (13 - 12.5) / 17.5 = 0.0286 and 40 stays at 1. Nose down it is at one half by 11 and at 1 by
    // 25.
    const std::vector<Case> cases = {{-12.5f, 0, 0.0f},   {-13, 1, 0.5f / 17.5f}, {-30, 1, 1.0f},
                                     {-40, 1, 1.0f},      {2, 0, 0.0f},           {11, 1, 0.5f},
                                     {25, 1, 1.0f},       {0, 0, 0.0f}};
    for (const Case& c : cases) {
        g_hgs.pitch_deg = c.pitch;
        after(55);
        EXPECT_EQ(g_hgs_pitch_compressed, c.compressed) << c.pitch;
        EXPECT_NEAR(g_hgs_pitch_compression, c.factor, 1e-6) << c.pitch;
    }
    EXPECT_NEAR(0.5f / 17.5f, 0.0286f, 1e-4);
    // An invalid attitude drops the compression but keeps its factor for the ladder's return.
    g_hgs.pitch_deg = 11;
    after(55);
    g_hgs.attitude_invalid = 1;
    // With a valid attitude a pitch of 0 would give a factor of 0, so the 0.5 found below can only
    // be the value kept from 11.
    g_hgs.pitch_deg = 0;
    after(55);
    EXPECT_EQ(g_hgs_pitch_compressed, 0);
    EXPECT_NEAR(g_hgs_pitch_compression, 0.5f, 1e-6);
}

TEST_F(HgsFlags, ReadoutsShowAndHideWithHysteresis) {
    struct Step {
        float mach, wind, vs, accel;
        int32_t mach_shown, wind_shown, vs_shown, trend_shown;
    };
    g_hgs.mach = 0.41f;
    // The rows build on each other. Rows two and four have the same inputs but opposite results,
    // because between the limits each readout keeps its last state. Mach, for instance, appears at
    // 0.401, goes at 0.379 and is left alone at 0.39. Vertical speed and acceleration count by
    // size, whatever their sign.
    const std::vector<Step> steps = {
        {0.41f, 7, 500, 1.0f, 1, 1, 1, 1},     // 1 ft/s2 is 5.9 kt in 10 s
        {0.39f, 5, 400, 0.6f, 1, 1, 1, 1},     // between the limits: kept
        {0.379f, 3.9f, 290, 0.4f, 0, 0, 0, 0},
        {0.39f, 5, 400, 0.6f, 0, 0, 0, 0},
        {0.401f, 6.1f, -460, -0.8f, 1, 1, 1, 1},
    };
    for (const Step& s : steps) {
        g_hgs.mach = s.mach;
        g_hgs.wind_speed_kt = s.wind;
        g_hgs.vertical_speed_fpm = s.vs;
        g_hgs.accel_ftps2 = s.accel;
        after(55);
        EXPECT_EQ(g_hgs_mach_shown, s.mach_shown) << s.mach;
        EXPECT_EQ(g_hgs_wind_shown, s.wind_shown) << s.wind;
        EXPECT_EQ(g_hgs_vs_shown, s.vs_shown) << s.vs;
        EXPECT_EQ(g_hgs_trend_shown, s.trend_shown) << s.accel;
    }
    // The acceleration is still -0.8 from the last row, enough for a trend by itself, so it is the
    // speed that hides it.
    g_hgs.ias_kt = 29;   // too slow for a trend
    after(55);
    EXPECT_EQ(g_hgs_trend_shown, 0);
}

TEST_F(HgsFlags, Brightness) {
    struct Case {
        HgsDisplay display;
        uint8_t brt_auto;
        int32_t knob;
        double brightness;
    };
    // Up to knob 15 the brightness is linear, 0.15 + 0.25 * knob / 15, so 10 gives 0.31667; at 20
    // it is 1.0. Automatic brightness ignores the knob, a hidden display is dark at any setting,
    // and values outside 0 to 20 act as the nearer end.
    const std::vector<Case> cases = {
        {HgsDisplay::kDeployed, 0, 15, 0.4},  {HgsDisplay::kDeployed, 0, 10, 0.31667},
        {HgsDisplay::kDeployed, 0, 0, 0.15},  {HgsDisplay::kDeployed, 0, 20, 1.0},
        {HgsDisplay::kShown, 1, 0, 1.0},      {HgsDisplay::kHidden, 1, 20, 0.0},
        {HgsDisplay::kDeployed, 0, 255, 1.0}, {HgsDisplay::kDeployed, 0, -3, 0.15},
    };
    for (const Case& c : cases) {
        g_hgs.display_state = c.display;
        g_hud_brt_auto = c.brt_auto;
        // The knob's global is unsigned: a bare cast would turn -3 into 253, beyond the top end
        // instead of the bottom. The direct call below still gets the raw -3.
        g_hud_brt_knob = static_cast<uint8_t>(c.knob < 0 ? 0 : c.knob > 255 ? 255 : c.knob);
        after(55);
        EXPECT_NEAR(g_hud_brightness, c.brightness, 1e-4) << c.knob;
        EXPECT_NEAR(hud_brightness_for(static_cast<int32_t>(c.display), c.brt_auto, c.knob), c.brightness, 1e-4)
            << c.knob;
    }
    hud_brightness_knob_set(37);
    EXPECT_EQ(g_hud_brt_knob, 20);
    hud_brightness_knob_set(-1);
    EXPECT_EQ(g_hud_brt_knob, 0);
}

TEST_F(HgsFlags, DecisionHeightAlert) {
    g_hgs.radio_minimums_ft = 200;
    struct Step {
        float ra;
        int32_t alert;
    };
    // From above 2500 ft straight to 150: no crossing of the minimums, no alert.
    const std::vector<Step> steps = {{150, 0}, {250, 0}, {200, 0}, {199, 1}, {150, 1},
                                     {275, 1}, {276, 0}, {300, 0}, {199, 1}};
    for (const Step& s : steps) {
        g_hgs.radio_alt_ft = s.ra;
        after(55);
        EXPECT_EQ(g_hgs_dh_alert, s.alert) << s.ra;
        if (!s.alert) {
            // The time follows every update without an alert and so freezes at the last one before
            // the alert starts.
            EXPECT_EQ(g_hgs_dh_alert_time, now) << s.ra;
        }
    }
    g_hgs.on_ground = 1;   // touchdown ends it
    after(55);
    EXPECT_EQ(g_hgs_dh_alert, 0);
}

TEST_F(HgsFlags, FlightModeChangeBoxedTenSeconds) {
    g_hgs.fma_pitch = 7;
    after(55);
    // Setting 7 may itself count as a change and open a box; 20 s let that run out, so the box
    // below comes from 7 to 8.
    after(20000);
    ASSERT_EQ(g_hgs_fma_change_box[1], 0);
    g_hgs.fma_pitch = 8;
    after(55);
    const uint32_t changed = now;
    EXPECT_EQ(g_hgs_fma_change_box[1], 1);
    EXPECT_EQ(g_hgs_fma_change_box[0], 0);
    step(changed + 10000);
    EXPECT_EQ(g_hgs_fma_change_box[1], 1);
    step(changed + 10001);
    EXPECT_EQ(g_hgs_fma_change_box[1], 0);
}

// The tick wraps after 49.7 days; a hold that spans the wrap lasts as long as any other.
TEST_F(HgsFlags, HoldsAcrossTheTickWrap) {
    // 256 ms before the wrap. The modes are set at 201 ms before it, so 5000 ms later the tick
    // reads 4799, and only an unsigned difference still gives 5000.
    const uint32_t before_wrap = 0xFFFFFF00u;
    step(before_wrap);
    g_hgs.pitch_deg = 21;
    g_hgs.fma_roll = 4;
    step(before_wrap + 55);
    const uint32_t set = now;
    g_hgs.pitch_deg = 0;
    step(set + 5000);   // past zero
    // Makes sure the tick really wrapped; without that the checks below would prove nothing new.
    ASSERT_LT(now, set);
    EXPECT_EQ(g_hgs_declutter, 1);
    EXPECT_EQ(g_hgs_fma_change_box[2], 1);
    step(set + 5001);
    EXPECT_EQ(g_hgs_declutter, 0);
    step(set + 10001);
    EXPECT_EQ(g_hgs_fma_change_box[2], 0);
}

TEST_F(HgsFlags, TimedTextsAfterAChange) {
    g_hgs.mode = 2;   // AIII engaged: runway elevation and length shown, headings shown
    after(55);
    const uint32_t engaged = now;
    EXPECT_EQ(g_hgs_elevation_ann, 1);
    EXPECT_EQ(g_hgs_length_ann, 1);
    EXPECT_EQ(g_hgs_mode_ann_timer, 1);
    step(engaged + 5000);
    EXPECT_EQ(g_hgs_elevation_ann, 1);
    step(engaged + 5001);
    EXPECT_EQ(g_hgs_elevation_ann, 0);
    EXPECT_EQ(g_hgs_length_ann, 0);
    EXPECT_EQ(g_hgs_mode_ann_timer, 0);
    g_hgs.mode = 3;   // touchdown keeps the length hidden: still an AIII form
    after(55);
    EXPECT_EQ(g_hgs_length_ann, 0);
    EXPECT_EQ(g_hgs_mode_ann_timer, 1);
    g_hgs.runway_length_m = 3000;
    after(55);
    EXPECT_EQ(g_hgs_length_ann, 1);

    g_hgs.heading_use_a = 1;
    after(55);
    g_hgs.heading_use_a = 0;
    // No update has seen the 0 yet, so the ten seconds run from the last update with the flag at
    // 1.
    const uint32_t last_true = now;
    step(last_true + 10000);
    EXPECT_EQ(g_hgs_true_ref_ann, 1);
    step(last_true + 10001);
    EXPECT_EQ(g_hgs_true_ref_ann, 0);
}

TEST_F(HgsFlags, CuesNearTheGround) {
    g_hgs.mode = 2;
    struct Step {
        float ra, roll;
        uint32_t at_ms_mod_400;
        int32_t low_ra, flare, bank;
    };
    // Below 105 ft the flare cue first blinks with a 400 ms period: at 104 ft it is off at phase
    // 250 and on at phase 100. By 80 ft it is steady, on even at phase 300.
    const std::vector<Step> steps = {
        {120, 0, 0, 0, 0, 0},   {104, 0, 250, 0, 0, 0},  {104, 0, 100, 0, 1, 0},
        {80, 6, 300, 0, 1, 1},  {56, 4, 300, 0, 1, 1},   {54, 2, 0, 1, 1, 0},
        {9, 0, 0, 0, 1, 0},
    };
    // A multiple of 400, raised by 400 for each row, so that the row's own offset is the phase the
    // step sees.
    uint32_t t = 400000;
    for (const Step& s : steps) {
        g_hgs.radio_alt_ft = s.ra;
        g_hgs.roll_deg = s.roll;
        t += 400;
        step(t + s.at_ms_mod_400);
        EXPECT_EQ(g_hgs_low_ra_cue, s.low_ra) << s.ra;
        EXPECT_EQ(g_hgs_flare_cue_shown, s.flare) << s.ra;
        EXPECT_EQ(g_hgs_bank_limit_cue, s.bank) << s.ra;
    }
    // Climbing out through 2500 ft is no descent through 55 ft.
    g_hgs.radio_alt_ft = 2400;
    after(55);
    // From 2400 to -4096 the number falls through 55, so a plain comparison with the previous
    // value would take it for a descent and light the cue.
    g_hgs.radio_alt_ft = -4096;
    after(55);
    EXPECT_EQ(g_hgs_low_ra_cue, 0);
}

TEST_F(HgsFlags, TextPlacesAndComparators) {
    struct Case {
        int32_t mode, fpv_state;
        uint8_t on_ground;
        float ra;
        int32_t baro, ra_place, vs;
    };
    // At 1000 ft in the air the radio altitude's place depends on fpv_state, 2 for state 1 and 1
    // for state 2. At 3000 ft and on the ground it is 0.
    const std::vector<Case> cases = {
        {0, 1, 0, 1000, 0, 2, 2},  {0, 2, 0, 1000, 0, 1, 2}, {2, 2, 0, 1000, 1, 1, 1}, {4, 1, 0, 1000, 2, 2, 0},
        {5, 2, 0, 3000, 1, 0, 1},  {1, 2, 1, 0, 0, 0, 0},    {3, 2, 1, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.fpv_state = c.fpv_state;
        g_hgs.on_ground = c.on_ground;
        g_hgs.radio_alt_ft = c.ra;
        after(55);
        EXPECT_EQ(g_hgs_baro_text_place, c.baro) << c.mode << " " << c.fpv_state;
        EXPECT_EQ(g_hgs_ra_text_place, c.ra_place) << c.mode << " " << c.fpv_state;
        EXPECT_EQ(g_hgs_vs_text_place, c.vs) << c.mode << " " << c.fpv_state;
    }
    EXPECT_EQ(g_hgs_ias_disagree_countdown, 90);
    g_hgs.ias_disagree = 1;
    // More updates than the countdown's 90, to show that it rests at -1 instead of running on to
    // -5. The altitude's countdown is separate and stays at 90.
    for (int32_t i = 0; i < 95; ++i) after(55);
    EXPECT_EQ(g_hgs_ias_disagree_countdown, -1);
    EXPECT_EQ(g_hgs_alt_disagree_countdown, 90);
}

TEST_F(HgsFlags, DecelerationScaleOnTheRunway) {
    g_hgs.ground_speed_kt = 130;
    g_hgs.accel_ftps2 = -1;
    after(55);
    EXPECT_EQ(g_hgs_decel_scale_shown, 0);   // in the air
    g_hgs.on_ground = 1;
    g_hgs.accel_ftps2 = 0.5f;   // touchdown itself shows it
    after(55);
    EXPECT_EQ(g_hgs_decel_scale_shown, 1);
    // The copy in step() has made on_ground old news, so this update is no touchdown and the
    // acceleration decides.
    after(55);
    EXPECT_EQ(g_hgs_decel_scale_shown, 0);   // not slowing
    g_hgs.accel_ftps2 = -3;
    after(55);
    EXPECT_EQ(g_hgs_decel_scale_shown, 1);
    // Still slowing at -3, so the low speed alone takes the scale away.
    g_hgs.ground_speed_kt = 24;
    after(55);
    EXPECT_EQ(g_hgs_decel_scale_shown, 0);
}

}  // namespace
