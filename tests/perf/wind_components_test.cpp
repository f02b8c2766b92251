/*
 * Drives update_wind_components through the globals and token records it reads, then checks the
 * crosswind, along-track wind, drift angle and wind source it leaves in globals. The choice of
 * source depends on the choice before it, and drift is held while paused, so the order of updates
 * within a test matters. The last test checks the airspeed and bank gain factors, which return
 * their values directly.
 */
#include "perf/wind_components.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "systems/irs_model.h"

namespace wind_components_test {

namespace {

void set_token(int32_t id, double v) { token_record(id)->value.n = v; }

class Wind : public ::testing::Test {
protected:
    // The source flag and drift carry over from one update to the next, so they are cleared; a
    // height of 5000 keeps the wind on the tokens.
    void SetUp() override {
        g_wind_source_low = 0;
        g_drift_angle = 0.0;
        g_sim_paused = g_slew_active = 0;
        set_token(kTokHeading, 0.0);   // no variation
        set_token(kTokWindSpeed, 30.0);
        g_tok_radio_altitude.value.n = 5000.0;
    }
};

}  // namespace

TEST_F(Wind, ComponentsAcrossAndAlongTheTrack) {
    struct Case {
        // Crosswind is speed x sin(track - from) and along is -speed x cos(track - from): from 0
        // on track 90 gives 30 and 0, so wind from the left is positive and a headwind negative.
        double wind_from, track, crosswind, along;
    } cases[] = {{90.0, 90.0, 0.0, -30.0}, {0.0, 90.0, 30.0, 0.0}, {270.0, 90.0, 0.0, 30.0}, {180.0, 90.0, -30.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind_from);
        set_token(kTokWindDirection, c.wind_from);
        g_irs_track = c.track;
        update_wind_components();
        EXPECT_NEAR(g_crosswind, c.crosswind, 1e-9);
        EXPECT_NEAR(g_wind_along_track, c.along, 1e-9);
    }
    set_token(kTokWindDirection, 90.0);
    g_irs_track = 90.0;
    update_wind_components();
    // A comparison with 0 accepts either zero, so the sign bit is tested by itself.
    EXPECT_TRUE(std::signbit(g_crosswind));   // straight ahead: -0
}

TEST_F(Wind, LowSourceSwitchesAt2000DownAnd2500Up) {
    g_simconnect_data.wind_x = 7.0;
    g_simconnect_data.wind_z = -4.0;
    // The order matters: 2100 keeps the high source at first, 1999 switches to low, 2400 keeps
    // low, 2501 switches back, and 2100 then keeps high.
    const double heights[] = {2100, 1999, 2400, 2501, 2100};
    const int sources[] = {0, 1, 1, 0, 0};
    for (int k = 0; k < 5; ++k) {
        g_tok_radio_altitude.value.n = heights[k];
        update_wind_components();
        EXPECT_EQ(g_wind_source_low, sources[k]) << heights[k];
    }
    g_tok_radio_altitude.value.n = 100.0;
    update_wind_components();
    // The low source takes the two wind components with their signs turned, so 7 and -4 become -7
    // and 4 exactly.
    EXPECT_EQ(g_crosswind, -7.0);
    EXPECT_EQ(g_wind_along_track, 4.0);
}

TEST_F(Wind, DriftFromTheGroundTrackWrappedAndHeldWhilePaused) {
    set_token(kTokMach, 0.4);
    g_tok_ground_speed.value.n = 250.0;
    g_sim_position_prev = LatLon{47.0, -122.0};
    g_sim_position = gc_destination(&g_sim_position_prev, 200.0, 1.0);   // true track 200
    set_token(kTokPlaneHeading, 10.0);   // 190 becomes -170
    update_wind_components();
    EXPECT_NEAR(g_drift_angle, -170.0, 1e-6);
    g_sim_position = gc_destination(&g_sim_position_prev, 10.0, 1.0);
    set_token(kTokPlaneHeading, -190.0);
    update_wind_components();
    EXPECT_NEAR(g_drift_angle, -160.0, 1e-6);   // 200 becomes -160
    g_sim_paused = 1;
    // Unpaused, a heading of 0 on track 10 would give a drift of 10; the held -160 shows that the
    // update skipped it.
    set_token(kTokPlaneHeading, 0.0);
    set_token(kTokWindDirection, 45.0);
    update_wind_components();
    EXPECT_NEAR(g_drift_angle, -160.0, 1e-6);
    EXPECT_NE(g_crosswind, 0.0);   // the components still follow the wind
    g_sim_paused = 0;
    g_tok_ground_speed.value.n = 29.0;
    update_wind_components();
    EXPECT_EQ(g_drift_angle, 0.0);
}

TEST_F(Wind, GainFactorsExtrapolateAlongTheirLastSegment) {
    // All three factors read this one airspeed and agree at 450, so a change to one alone fails on
    // its own line.
    g_tok_cas.value.n = 450.0;
    EXPECT_NEAR(afds_authority_by_airspeed(), 0.88125, 1e-12);
    EXPECT_NEAR(surface_scale_by_airspeed_a(), 0.88125, 1e-12);
    EXPECT_NEAR(surface_scale_by_airspeed_b(), 0.88125, 1e-12);
    g_tok_cas.value.n = 150.0;
    EXPECT_NEAR(afds_authority_by_airspeed(), 0.9875, 1e-12);
    EXPECT_NEAR(bank_angle_factor(60.0), 1.0, 1e-12);
    EXPECT_NEAR(bank_angle_factor(0.0), 0.9, 1e-12);
}

}  // namespace wind_components_test
