#include "advisory_fixture.h"
#include "base/units.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/core/fmc_fuel_messages.h"
#include "sim/token_ids.h"
#include "systems/fuel.h"

namespace {

constexpr const char* kCheck = "CHECK FMC FUEL QUANTITY";
constexpr double kFlowPph = 2400.0;   // per engine, a cruise burn

// A cruise at FL350, M0.79: the engines burn from their main tanks, the simulator's fuel follows the tanks
// and the FMC's fuel model runs each frame before the check.
class FmcFuelCheck : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        set_altitude(35000.0);
        g_tok_cas.value.n = 270.0;
        g_tok_oat.value.n = -54.0;
        set_token(kTokStaticPressure, 238.4 * 16.0);
        g_gross_weight_kg = 65000.0;
        g_sim_rate = 1.0;
        g_fqis_powered = 1;
        for (int t = 0; t < 3; ++t) g_fuel_qty_fail[t] = 0;
        g_fuel_weight_kg[0] = 2000.0;
        g_fuel_weight_kg[1] = g_fuel_weight_kg[2] = 3456.0;
        g_fuel_auto = 1;
        g_fuel_source_sensed = 1;
        g_fuel_flow_timer[0] = g_fuel_flow_timer[1] = -1;
        g_fuel_correction_timer = kFuelCorrectionFrames;
        engines(kFlowPph);
        fmc_fuel_weight_update();
        fmc_fuel_seed();
        fly(1);   // the check's first frame has nothing to compare with
    }
    void TearDown() override {
        engines(0.0);
        g_sim_rate = 1.0;
        AdvisoryTest::TearDown();
    }
    static void engines(double pph) {
        set_token(kTokEngine1FuelFlow, pph);
        set_token(kTokEngine2FuelFlow, pph);
        set_token(kTokEngine1N1, pph > 0.0 ? 86.0 : 0.0);
        set_token(kTokEngine2N1, pph > 0.0 ? 86.0 : 0.0);
    }
    // One frame of flight: the tanks lose the engines' flow, the FMC fuel follows, the check runs.
    static void fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            double kg = kFlowPph * kKgPerPound / 3600.0 / 18.0 * g_sim_rate;
            if (tok(kTokEngine1FuelFlow) > 0.0) g_fuel_weight_kg[1] -= kg;
            if (tok(kTokEngine2FuelFlow) > 0.0) g_fuel_weight_kg[2] -= kg;
            g_fuel_total_kg = g_fuel_weight_kg[0] + g_fuel_weight_kg[1] + g_fuel_weight_kg[2];
            fmc_fuel_weight_update();
            fmc_fuel_drop_message();
        }
    }
    static void clear_messages() {
        std::memset(g_cdu_messages, 0, sizeof g_cdu_messages);
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
    }
};

TEST_F(FmcFuelCheck, TheEnginesExpectAPlausibleBurn) {
    double kg_per_hour = expected_frame_burn(0) * 18.0 * 3600.0;
    EXPECT_GT(kg_per_hour, 300.0);
    EXPECT_LT(kg_per_hour, 3000.0);
    g_sim_rate = 4.0;
    EXPECT_NEAR(expected_frame_burn(0) * 18.0 * 3600.0, 4.0 * kg_per_hour, 1e-6);
    g_on_ground[0] = 1;
    EXPECT_EQ(expected_frame_burn(0), 0.0);
    g_on_ground[0] = 0;
    set_token(kTokEngine2FuelFlow, 0.0);
    EXPECT_EQ(expected_frame_burn(1), 0.0);
}

// The totalizer falls in 100 kg steps and the calculated fuel is pulled toward the simulator's every 3240
// frames: neither is a loss, with or without time acceleration.
TEST_F(FmcFuelCheck, AnHourOfCruiseNeverPosts) {
    for (uint8_t sensed : {1, 0})
        for (double rate : {1.0, 4.0}) {
            SetUp();
            g_fuel_source_sensed = sensed;
            g_sim_rate = rate;
            double start = g_fmc_fuel;
            fly(static_cast<int>(3600 * 18 / rate));
            EXPECT_LT(g_fmc_fuel, start - 1500.0) << "the hour burnt its fuel";
            EXPECT_FALSE(shown(kCheck, 2)) << "sensed " << int(sensed) << " rate " << rate;
        }
}

TEST_F(FmcFuelCheck, ASuddenLossPosts) {
    struct Case {
        uint8_t sensed;
        double loss;
        bool posts;
    } cases[] = {
        {1, 300.0, true},
        {1, 60.0, false},    // less than the totalizer's step
        {0, 1000.0, true},   // seen when the calculated fuel is pulled toward the simulator's
        {0, 60.0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        g_fuel_source_sensed = c.sensed;
        fly(600);
        g_fuel_weight_kg[0] -= c.loss;
        fly(kFuelCorrectionFrames);
        EXPECT_EQ(shown(kCheck, 2), c.posts) << "sensed " << int(c.sensed) << " loss " << c.loss;
    }
}

// Not taken back by the burn that follows; once the crew has cleared it a second loss posts again.
TEST_F(FmcFuelCheck, StaysUntilClearedAndComesBackWithTheNextLoss) {
    fly(600);
    g_fuel_weight_kg[0] -= 300.0;
    fly(1);
    ASSERT_TRUE(shown(kCheck, 2));
    fly(1000);
    EXPECT_TRUE(shown(kCheck, 2));
    clear_messages();
    fly(1000);
    EXPECT_FALSE(shown(kCheck, 2));
    g_fuel_weight_kg[0] -= 300.0;
    fly(1);
    EXPECT_TRUE(shown(kCheck, 2));
}

TEST_F(FmcFuelCheck, OneFallingFramePostsOnceOnly) {
    g_fuel_weight_kg[0] -= 500.0;
    fly(1);
    ASSERT_TRUE(shown(kCheck, 2));
    clear_messages();
    g_fuel_weight_kg[0] -= 500.0;   // the next frame falls too: the same drop
    fly(1);
    EXPECT_FALSE(shown(kCheck, 2));
    fly(1);
    g_fuel_weight_kg[0] -= 500.0;
    fly(1);
    EXPECT_TRUE(shown(kCheck, 2)) << "a frame without a fall ended the first";
}

TEST_F(FmcFuelCheck, NoFallIsCheckedOnTheGroundOrFromATypedFuel) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_fuel_weight_kg[0] -= 1000.0;
    fly(2);
    EXPECT_FALSE(shown(kCheck, 2)) << "on the ground";
    g_on_ground[0] = g_on_ground[1] = 0;
    fly(1);
    g_fuel_auto = 0;
    g_fmc_fuel -= 1000.0;   // a lower fuel entered by hand
    fly(2);
    EXPECT_FALSE(shown(kCheck, 2)) << "typed";
    g_fuel_auto = 1;
    fly(2);
    EXPECT_FALSE(shown(kCheck, 2)) << "the fuel following its source again is no loss";
    g_fqis_powered = 0;
    fly(2);
    EXPECT_FALSE(shown(kCheck, 2)) << "the indication losing its power";
}

}  // namespace
