/*
 * Drives the FMC fuel model frame by frame and checks the totalizer, the calculated fuel, the fuel
 * used per engine, and the gross weight and cruise temperature worked out in the same update. The
 * fixture fills three tanks with 3000 kg each, updates once and seeds the calculated fuel; a test
 * then sets flows and runs frames. The calculated fuel is the fuel at the start less what the
 * engines burnt, pulled toward the simulator's fuel whenever the correction timer runs out. State
 * lives in globals, so tests that loop over cases call SetUp again for each one.
 */
#include <gtest/gtest.h>

#include "cdu/keys/cdu_selections.h"
#include "fmc/core/fmc_fuel.h"
#include "base/units.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "systems/air_ground.h"
#include "systems/fuel.h"

namespace {

void set_flow(double pph1, double pph2) {
    token_record(kTokEngine1FuelFlow)->value.n = pph1;
    token_record(kTokEngine2FuelFlow)->value.n = pph2;
}

class FmcFuel : public ::testing::Test {
protected:
    void SetUp() override {
        g_fqis_powered = 1;
        // The comma makes both assignments the loop's body; a semicolon there would leave the
        // second one outside it.
        for (int t = 0; t < 3; ++t) g_fuel_qty_fail[t] = 0, g_fuel_weight_kg[t] = 3000.0;
        g_fuel_total_kg = 9000.0;
        g_sim_paused = g_slew_active = 0;
        g_sim_rate = 1.0;
        g_on_ground[0] = g_on_ground[1] = 0;
        g_fuel_flow_timer[0] = g_fuel_flow_timer[1] = -1;
        g_fuel_correction_timer = kFuelCorrectionFrames;
        g_fuel_auto = 1;
        g_fuel_source_sensed = 0;
        g_zfw = -1.0;
        g_gross_weight = -1.0;
        set_flow(0, 0);
        fmc_fuel_weight_update();   // the totalizer
        fmc_fuel_seed();
    }
    // The token records outlive the fixture, so a flow left on would still be burning in whatever
    // test runs next.
    void TearDown() override { set_flow(0, 0); }
    // Frames with the simulator's fuel following the calculated fuel, so that no correction is due.
    static void run(int frames) {
        // Tests of the correction call fmc_fuel_weight_update themselves, since this loop
        // overwrites g_fuel_total_kg before each update.
        for (int i = 0; i < frames; ++i) {
            g_fuel_total_kg = g_calc_fuel;
            fmc_fuel_weight_update();
        }
    }
};

TEST(FmcFuelTotalizer, TanksCutToTensTheSumToHundredsFailedTanksLeftOut) {
    // Only the last row shows that the tanks are cut before they are added: 0 + 0 + 90 = 90 gives
    // 0, while the uncut sum of 108.9 would give 100.
    struct Case {
        double kg[3];
        uint8_t failed[3];
        double total;
    } cases[] = {
        {{123.6, 123.6, 123.6}, {0, 0, 0}, 300.0},   // 360 cut to 300
        {{3039.9, 6078.0, 3039.0}, {0, 0, 0}, 12100.0},
        {{5000.0, 4000.0, 4000.0}, {0, 1, 0}, 9000.0},
        {{0.0, 9.9, 99.0}, {0, 0, 0}, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(totalizer_sum(c.kg, c.failed), c.total);
}

TEST_F(FmcFuel, UnpoweredIndicationHasNoTotalizer) {
    g_fqis_powered = 0;
    fmc_fuel_weight_update();
    // -1 marks a missing totalizer; empty tanks give 0.
    EXPECT_DOUBLE_EQ(g_totalizer_fuel, -1.0);
}

TEST_F(FmcFuel, AirborneBurnScalesWithTheSimulationRate) {
    for (double rate : {1.0, 2.0}) {
        SetUp();
        g_sim_rate = rate;
        set_flow(2400, 2400);
        run(1800);
        double used = g_fuel_at_start - g_calc_fuel;
        // 1800 frames at 18 a second are 100 s. Two engines at 2400 lb/h burn 60.48 kg in that
        // time, and the model's factor of 1.3 makes it 78.62; at rate 2 it is twice that.
        EXPECT_NEAR(used, rate == 1.0 ? 78.62 : 157.25, 0.01) << rate;
        EXPECT_NEAR(g_fmc_fuel_used[0], used / 2, 1e-9);
    }
}

TEST_F(FmcFuel, TheCalculatedFuelNeverFallsBelowZero) {
    g_fuel_at_start = 10.0;   // less than the burn below
    set_flow(2400, 2400);
    run(1800);
    EXPECT_DOUBLE_EQ(g_calc_fuel, 0.0);
}

TEST_F(FmcFuel, NothingBurnsWhilePausedOrSlewing) {
    set_flow(2400, 2400);
    run(10);
    double before = g_calc_fuel;
    g_sim_paused = 1;
    run(100);
    EXPECT_DOUBLE_EQ(g_calc_fuel, before);
    // The pause is lifted first, so that slewing alone has to stop the burn.
    g_sim_paused = 0;
    g_slew_active = 1;
    run(100);
    EXPECT_DOUBLE_EQ(g_calc_fuel, before);
}

TEST_F(FmcFuel, CorrectionMovesSixtyPercentTowardTheSimulatorsFuel) {
    set_flow(2400, 2400);
    run(1);
    double calc = g_calc_fuel;
    // A timer of 1 runs out on the next update, which saves running the whole correction interval.
    g_fuel_correction_timer = 1;
    g_fuel_total_kg = calc - 1000.0;
    fmc_fuel_weight_update();
    double burned = calc - 2 * 2400 * kKgPerPound / 3600 / 18 * 1.3;   // this frame's burn comes first
    // One frame burns about 0.044 kg, so the gap left to the simulator is about 999.96 kg and the
    // pull about 599.97 kg. Pulling before burning would miss the tolerance of 1e-6.
    EXPECT_NEAR(g_calc_fuel, burned + 0.6 * (g_fuel_total_kg - burned), 1e-6);
    EXPECT_EQ(g_fuel_correction_timer, kFuelCorrectionFrames);
    // Within 100 of the simulator nothing moves.
    double now = g_calc_fuel;
    g_fuel_correction_timer = 1;
    g_fuel_total_kg = now + 90.0;
    // With no flow, even a small move would show. The flow timers are put well above zero so that
    // neither runs out on this frame.
    set_flow(0, 0);
    g_fuel_flow_timer[0] = g_fuel_flow_timer[1] = 100;
    fmc_fuel_weight_update();
    EXPECT_DOUBLE_EQ(g_calc_fuel, now);
}

// Shortly after the start an engine has burnt less than its share of the pull; with one engine running it
// alone carries it.
TEST_F(FmcFuel, CorrectionMovesSixtyPercentWhateverTheEnginesHaveBurnt) {
    for (double flow2 : {2400.0, 0.0}) {
        SetUp();
        set_flow(2400, flow2);
        // After 100 frames an engine has burnt only about 2.2 kg, while the pull adds about 300
        // kg. The fuel used may not go negative to make room for it, yet the calculated fuel must
        // still move by the full amount and keep it over the next ten frames.
        run(100);
        double calc = g_calc_fuel;
        double burn = (2400 + flow2) * kKgPerPound / 3600 / 18 * 1.3;
        g_fuel_correction_timer = 1;
        g_fuel_total_kg = calc + 500.0;
        fmc_fuel_weight_update();
        double burned = calc - burn;
        double pulled = burned + 0.6 * (g_fuel_total_kg - burned);
        EXPECT_NEAR(g_calc_fuel, pulled, 1e-6) << flow2;
        run(10);
        EXPECT_NEAR(g_calc_fuel, pulled - 10 * burn, 1e-6) << "burning on";
        EXPECT_GE(g_fmc_fuel_used[0], 0.0);
    }
}

TEST_F(FmcFuel, EngineTwoShutdownInFlightKeepsEngineOnesBurn) {
    set_flow(2400, 2400);
    run(100);
    set_flow(2400, 0);
    run(kFuelFlowRunOnFrames + 10);   // engine 2's run-on is over
    EXPECT_LT(g_fuel_flow_timer[1], 0);
    EXPECT_GT(g_fmc_fuel_used[0], 0.0);
    // The tanks are not touched here, so the totalizer stays at 9000 and anything below it is burn
    // that was kept.
    EXPECT_LT(g_calc_fuel, g_totalizer_fuel);
}

TEST_F(FmcFuel, BothEnginesOffOnTheGroundFollowTheTotalizer) {
    g_on_ground[0] = g_on_ground[1] = 1;
    set_flow(2400, 2400);
    run(50);
    set_flow(0, 0);
    run(2);   // the zero timers run out on the first frame without flow
    for (int i = 0; i < 5; ++i) {
        // 100 kg is one full totalizer step, so the reading really changes each round, from 8900
        // down to 8500.
        g_fuel_weight_kg[0] -= 100.0;
        run(1);
        EXPECT_DOUBLE_EQ(g_calc_fuel, g_totalizer_fuel);
        EXPECT_DOUBLE_EQ(g_fmc_fuel_used[0], -1.0);
    }
}

TEST_F(FmcFuel, GrossWeightFromTheZeroFuelWeightHoldsWhileItIsUnset) {
    g_fuel_source_sensed = 1;
    g_zfw = 50000.0;
    run(1);
    EXPECT_DOUBLE_EQ(g_gross_weight, 50000.0 + 9000.0);
    // The weight must keep its 59000; adding the unset marker to the new fuel would give 6999.
    g_zfw = -1.0;
    g_fuel_weight_kg[0] = 1000.0;
    run(1);
    EXPECT_DOUBLE_EQ(g_fmc_fuel, 7000.0);
    EXPECT_DOUBLE_EQ(g_gross_weight, 59000.0);
}

TEST_F(FmcFuel, CruiseTemperatureFromTheIsaDeviation) {
    g_cruise_alt = 35000;
    // -1000 marks an unset deviation and is handed on unchanged as the temperature.
    g_isa_dev = -1000.0;
    run(1);
    EXPECT_DOUBLE_EQ(g_tc_oat, -1000.0);
    g_isa_dev = 10.0;
    run(1);
    // The standard temperature falls linearly with altitude. At 35,000 ft the factor is 0.7594,
    // which gives -54.34 °C, and with 0.73 and the deviation of 10 about -43.61 °C.
    EXPECT_NEAR(g_tc_oat, (1 - 35000 / 145442.0) * 518.67 / 1.8 - 273.15 + 0.73 + 10, 1e-9);
    g_cruise_alt = 40000;
    run(1);
    EXPECT_NEAR(g_tc_oat, 0.751865 * 518.67 / 1.8 - 273.15 + 0.73 + 10, 1e-9);   // above the tropopause
    // SetUp does not reset the cruise altitude, so the test does it here.
    g_cruise_alt = -1;
}

}  // namespace
