/*
 * These tests step the flap system one update at a time and check where the trailing edges, slats,
 * relief level and simulator handle end up. A test writes the lever, airspeed and hydraulic state
 * into globals, runs the step, then reads the surfaces, the mode and the recorded key events.
 * State carries over from one update to the next, so the order of steps inside a test matters,
 * above all where a speed is meant to fall inside a hysteresis band.
 */
#include "step_fixture.h"

#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "surveillance/speed_limits.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

using namespace key_event;

class FlapsTest : public StepTest {
protected:
    // Hydraulic B pressure and valid air data at 150 kt let the normal drive work from the first
    // update. With both sides at zero and no relief level in force, a test changes just what it is
    // about.
    void SetUp() override {
        StepTest::SetUp();
        Lights_Test_Status = 1;
        g_hyd_b_pressurised = 1;
        g_adr_airspeed_valid[0] = 1;
        g_adc_cas[0] = 150.0;
        g_te_flap_left = g_te_flap_right = 0.0;
        g_le_flap_left = g_le_flap_right = g_le_slat_left = g_le_slat_right = 0.0;
        g_flap_relief_level = 0;
    }
    static void run(int n = 1) {
        for (int i = 0; i < n; ++i) update_flaps();
    }
    static void flaps_at(double te) { g_te_flap_left = g_te_flap_right = te; }
    // Updates until both trailing edges stand on the target, at most `limit`.
    static int updates_to(double target, int limit = 1000) {
        int n = 0;
        // The exact comparison of doubles works because the drive stops on the target itself and
        // does not step past it. The limit ends the loop for flaps that stall, and the checks
        // after the call then show the wrong position.
        while ((g_te_flap_left != target || g_te_flap_right != target) && n < limit) {
            update_flaps();
            ++n;
        }
        return n;
    }
};

TEST_F(FlapsTest, DriveRatesBetweenDetents) {
    // Rates follow from the counts: 0 to 1 covers 20 units in 207 updates, about 0.1 each, while 6
    // to 7 covers 40 units in 69, about 0.58 each.
    struct Case { uint8_t from, to; int updates; } cases[] = {
        {0, 1, 207},   // slow near up
        {6, 7, 69},    // fast beyond 25
        {1, 3, 105},   // 20 to 60: one slow step, then the middle rate
        {7, 0, 0},     // back up: 40 at the fast rate, 80 at the middle rate, 20 slow
    };
    // Indexed by lever position. The scale is uneven: a detent is worth 20 units up to lever 6 and
    // 40 units from there to lever 8.
    const double targets[9] = {0, 20, 40, 60, 80, 100, 120, 160, 200};
    for (const Case& c : cases) {
        flaps_at(targets[c.from]);
        g_flap_lever = c.to;
        const int n = updates_to(targets[c.to]);
        // A count of 0 marks a run whose length is not checked; its end position and mode still
        // are.
        if (c.updates) {
            EXPECT_NEAR(n, c.updates, 1) << int(c.from) << " to " << int(c.to);
        }
        EXPECT_EQ(g_te_flap_left, targets[c.to]);
        EXPECT_EQ(g_flap_mode, FlapMode::kNormal);
    }
}

TEST_F(FlapsTest, LoadReliefAtFlaps40WithItsHysteresis) {
    flaps_at(200);
    g_flap_lever = 8;
    // The order is the test: 168 engages level 1, 164 and 163 keep it, and 161.9 releases it. At
    // 165, before engagement, the level is still 0.
    struct Step { double cas; int level; } steps[] = {{165, 0}, {168, 1}, {164, 1}, {163, 1}, {161.9, 0}};
    for (const Step& s : steps) {
        g_adc_cas[0] = s.cas;
        run();
        EXPECT_EQ(g_flap_relief_level, s.level) << s.cas;
    }
    g_adc_cas[0] = 170;
    // The handle moves 2048 a detent, so lever 8 is 16384. Starting with handle and lever in
    // agreement makes the later 7 * 2048 the result of the relief and not of a lever mismatch.
    set_token(kTokFlapHandle, 8 * 2048);
    updates_to(160);
    EXPECT_EQ(g_flap_mode, FlapMode::kLoadRelief1);
    EXPECT_EQ(g_te_flap_left, 160.0);
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(sim.key_events.empty());
    EXPECT_EQ(sim.key_events.back().id, kFlapsDetentSet);
    EXPECT_EQ(sim.key_events.back().value, 7u * 2048) << "the handle shows the band the flaps are in";
    g_adc_cas[0] = 163;   // between release and engage: nothing changes
    run(20);
    EXPECT_EQ(g_te_flap_left, 160.0);
    // Below the release speed the level drops, and the flaps run back out from 160 to the lever's
    // own 200.
    g_adc_cas[0] = 161;
    updates_to(200);
    EXPECT_EQ(g_flap_mode, FlapMode::kNormal);
}

// Each lever from 40 down to 10 has its own relief level, and the drive in charge names that level.
TEST_F(FlapsTest, EachReliefLevelNamesItsDrive) {
    struct Case { uint8_t lever; double above_kt; int level; FlapMode mode; } cases[] = {
        {8, 168, 1, FlapMode::kLoadRelief1}, {7, 177, 2, FlapMode::kLoadRelief2}, {6, 192, 3, FlapMode::kLoadRelief3},
        {5, 202, 4, FlapMode::kLoadRelief4}, {4, 212, 5, FlapMode::kLoadRelief5},
    };
    for (const Case& c : cases) {
        // A level in force survives a lever change, so without this the level of one case would
        // carry over into the next.
        g_flap_relief_level = 0;
        g_flap_lever = c.lever;
        g_adc_cas[0] = c.above_kt;
        run();
        EXPECT_EQ(g_flap_relief_level, c.level) << int(c.lever);
        EXPECT_EQ(g_flap_mode, c.mode) << int(c.lever);
    }
}

TEST_F(FlapsTest, ALeverMovedUnderReliefKeepsTheLevelInForce) {
    flaps_at(160);
    g_flap_lever = 7;
    g_adc_cas[0] = 177;
    run();
    ASSERT_EQ(g_flap_relief_level, 2);
    g_flap_lever = 8;
    // At lever 8 a speed of 165 engages no level by itself, so the level 2 seen below can only be
    // the one set at lever 7. Its stop is 120, one detent short of lever 7's 160.
    g_adc_cas[0] = 165;
    updates_to(120);
    EXPECT_EQ(g_flap_relief_level, 2);
    EXPECT_EQ(g_te_flap_left, 120.0);
}

TEST_F(FlapsTest, SlatsAtLeverUpFollowTheTrailingEdgeDown) {
    flaps_at(150);
    g_le_flap_left = g_le_flap_right = 100.0;
    g_le_slat_left = g_le_slat_right = 100.0;
    g_flap_lever = 0;
    run(200);
    // Proves that 200 updates leave the trailing edge still out, so the next two checks see the
    // halfway state: slats back to 50, leading edge flaps still at 100.
    EXPECT_GT(g_te_flap_left, 10.0);
    EXPECT_EQ(g_le_slat_left, 50.0);
    EXPECT_EQ(g_le_flap_left, 100.0);
    updates_to(0);
    run(200);
    EXPECT_EQ(g_le_slat_left, 0.0);
    EXPECT_EQ(g_le_flap_right, 0.0);
}

TEST_F(FlapsTest, AutoslatRunsTheSlatsOutNearTheManoeuvreSpeed) {
    flaps_at(40);
    g_flap_lever = 2;
    g_le_slat_left = g_le_slat_right = 50.0;
    g_yd_computer_valid[0] = 1;
    set_token(kTokOnGround, 0);
    // 158 is just under this speed and drives the slats from 50 to 100; 165 is far enough above it
    // to bring them back.
    g_min_manoeuvre_speed = 160;
    set_token(kTokAirspeed, 158);
    run(100);
    EXPECT_EQ(g_le_slat_left, 100.0);
    set_token(kTokAirspeed, 165);
    run(200);
    EXPECT_EQ(g_le_slat_right, 50.0);
    g_min_manoeuvre_speed = -1;
}

TEST_F(FlapsTest, NoDriveInChargeSendsNothing) {
    g_hyd_b_pressurised = 0;
    g_flap_lever = 5;
    // The handle disagrees with lever 5 on purpose. A drive in charge would send a detent event,
    // and with none in charge the count stays 0.
    set_token(kTokFlapHandle, 0);
    run(50);
    EXPECT_EQ(g_flap_mode, FlapMode::kNone);
    EXPECT_EQ(g_te_flap_left, 0.0);
    EXPECT_EQ(events(kFlapsDetentSet), 0u);

    g_hyd_b_pressurised = 1;
    run();
    EXPECT_EQ(events(kFlapsDetentSet, 5 * 2048), 1u);
    // The test plays the simulator's answer by moving the handle itself. Once handle and lever
    // agree, the event is not repeated.
    set_token(kTokFlapHandle, 5 * 2048);
    run();
    EXPECT_EQ(events(kFlapsDetentSet), 1u);
}

TEST_F(FlapsTest, FirstTenFramesTakeTheLeverFromExactDetentsOnly) {
    g_frame_count = 3;
    g_flap_lever = 0;
    // 6144 is 3 * 2048, an exact detent, so the lever becomes 3. The 7000 used later lies between
    // detents 3 and 4 and leaves the lever alone.
    set_token(kTokFlapHandle, 6144);
    run();
    EXPECT_EQ(g_flap_lever, 3);
    set_token(kTokFlapHandle, 7000);
    run();
    EXPECT_EQ(g_flap_lever, 3);
    EXPECT_EQ(g_te_flap_left, 0.0) << "the normal drive waits for frame 10";
    EXPECT_EQ(events(kFlapsDetentSet), 0u);
}

TEST_F(FlapsTest, AlternateDriveMovesOnlyWhileTheSwitchIsHeld) {
    g_flt_guards[4].lever = 2;   // ARM
    g_altn_flap_switch = 2;
    run(9);
    EXPECT_NEAR(g_te_flap_left, 1.0, 1e-9);
    EXPECT_EQ(g_flap_mode, FlapMode::kAlternate);
    EXPECT_EQ(g_altn_le_latch, 1);
    // Releasing the switch stops the trailing edge at 1.0, but the latch keeps the leading edge
    // running on to 96.
    g_altn_flap_switch = 1;
    run(1000);
    EXPECT_NEAR(g_te_flap_left, 1.0, 1e-9);
    EXPECT_EQ(g_le_slat_left, 96.0);
    EXPECT_EQ(g_le_flap_right, 96.0);
    EXPECT_EQ(g_le_slats_left_lamp, 2) << "96 shows transit";
    // Taking the switch out of ARM is what clears the latch; the 1000 updates with the flap switch
    // released did not.
    g_flt_guards[4].lever = 1;
    run();
    EXPECT_EQ(g_altn_le_latch, 0);
}

// The lock-out compares the two sides on the handle's scale; the drives keep both sides together.
TEST_F(FlapsTest, AsymmetryLockOut) {
    constexpr FlapMode kNormal = FlapMode::kNormal, kLockOut = FlapMode::kAsymmetryLockOut;
    // The same 10 units count differently along the scale. Between 10 and 20 they are half a
    // detent and lock the drive out; between 190 and 200 they are a quarter of one and pass.
    struct Case { double left, right; FlapMode mode; } cases[] = {
        {100, 100, kNormal}, {0, 0, kNormal},       {100, 99, kNormal},  {100, 60, kLockOut},
        {20, 10, kLockOut},  {200, 190, kNormal},   {200, 150, kLockOut},
    };
    g_flap_lever = 5;
    for (const Case& c : cases) {
        g_te_flap_left = c.left;
        g_te_flap_right = c.right;
        run();
        EXPECT_EQ(g_flap_mode, c.mode) << c.left << " " << c.right;
    }
}

TEST_F(FlapsTest, AutoSlatFailWithoutAirDataOrYawDamperComputers) {
    g_yd_computer_valid[0] = g_yd_computer_valid[1] = 0;
    run();
    EXPECT_EQ(g_autoslat_valid, 0);
    EXPECT_EQ(g_auto_slat_fail_lamp, 2);
    // One valid yaw damper computer is enough to clear the failure, whichever of the two it is
    // that stays invalid here.
    g_yd_computer_valid[1] = 1;
    run();
    EXPECT_EQ(g_auto_slat_fail, 0);
    EXPECT_EQ(g_auto_slat_fail_lamp, 0);
    // The computer is still valid, so this failure comes from the air data side alone.
    g_adr_unpowered[0] = 1;
    run();
    EXPECT_EQ(g_auto_slat_fail, 1);
    g_adr_unpowered[0] = 0;
}

}  // namespace
