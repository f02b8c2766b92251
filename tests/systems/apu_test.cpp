/*
 * Drives the APU through start, run and stop by its panel switch, or by writing the state directly
 * where the start is not the subject, and steps update_apu one update at a time. The results are
 * read from the shared globals and from the key events sent to the simulator. Fuel burn and the
 * choice of tank are also checked by direct calls.
 */
#include "systems/apu.h"

#include <cmath>
#include <limits>

#include "air_systems_fixture.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "sim/key_event_ids.h"
#include "sim/sim_state.h"
#include "systems/apu_fuel.h"
#include "systems/system_steps.h"

namespace {

class Apu : public AirSystems {
protected:
    void SetUp() override {
        AirSystems::SetUp();
        g_fuel_tank_levels[1] = 0.5;
        g_apu_ecu_powered = 1;
    }
    // The switch passes through position 1 on its way to 2, in two separate moves.
    static void start() {
        ctl_apu_switch_set(0, 1);
        ctl_apu_switch_set(0, 2);
    }
    // Updates until the condition holds, at most `limit`; the count taken.
    template <typename Cond>
    static int until(Cond cond, int limit) {
        for (int n = 1; n <= limit; ++n) {
            run(update_apu, 1);
            if (cond()) return n;
        }
        // No real count is negative, so a condition that never came fails the comparisons of the
        // callers.
        return -1;
    }
};

TEST_F(Apu, StartSpoolsUpRunsAndPeaksOnce) {
    start();
    EXPECT_EQ(g_apu_state, ApuState::kStarting);
    EXPECT_EQ(events(key_event::kApuStarter), 1u);
    const int spool = until([] { return g_apu_n >= 99.9; }, 1000);
    EXPECT_NEAR(spool, 162 + 297, 3);
    double peak = 0.0;
    // The condition runs after each update, so the highest EGT is caught on the way. The count
    // begins where the spool-up ended: about 459 updates to reach 99.9 and another 630 until the
    // state is running.
    const int run_up = until(
        [&peak] {
            peak = std::max(peak, g_apu_egt);
            return g_apu_state == ApuState::kRunning;
        },
        1000);
    EXPECT_NEAR(run_up, 630, 2);
    EXPECT_EQ(events(key_event::kApuStarter), 2u);
    EXPECT_DOUBLE_EQ(peak, 890.0);
    EXPECT_EQ(g_apu_egt_peak_armed, 0);
    run(update_apu, 2000);
    EXPECT_LT(g_apu_egt, 500.0) << "after the peak the EGT settles at its load's value";
}

TEST_F(Apu, DoorOpensWideOnTheGroundAndStaysWideAfterTakeoff) {
    start();
    run(update_apu, 200);
    EXPECT_DOUBLE_EQ(g_apu_door, 45.0);
    // Clearing the second ground flag alone is enough for the in-flight opening of 17 below.
    g_on_ground[1] = 0;
    run(update_apu, 50);
    EXPECT_DOUBLE_EQ(g_apu_door, 45.0);

    g_apu_door = 0.0;
    run(update_apu, 50);
    EXPECT_DOUBLE_EQ(g_apu_door, 17.0) << "in flight the door opens only to 17";
}

TEST_F(Apu, FaultLightWhileStartingBelowThirtyPercent) {
    start();
    run(update_apu, 200);
    EXPECT_EQ(g_apu_light_level[2], 2);
    run(update_apu, 300);
    EXPECT_GT(g_apu_n, 30.0);
    EXPECT_EQ(g_apu_light_level[2], 0);
}

// An empty tank is ignored while fuel is unlimited. Once it is not, the APU stops within 20
// updates and the EGT peak is armed again for the next start.
TEST_F(Apu, NoFuelStopsItUnlessFuelIsUnlimited) {
    g_apu_state = ApuState::kRunning;
    g_apu_n = 99.9;
    g_fuel_tank_levels[1] = 0.0;
    g_unlimited_fuel = 1.0;
    run(update_apu, 40);
    EXPECT_EQ(g_apu_state, ApuState::kRunning);
    g_unlimited_fuel = 0.0;
    run(update_apu, 20);
    EXPECT_EQ(g_apu_state, ApuState::kOff);
    EXPECT_EQ(g_apu_egt_peak_armed, 1);
}

TEST_F(Apu, BurnsFromTheLeftMainAndCountsWhatItBurns) {
    g_apu_state = ApuState::kRunning;
    g_apu_n = 99.9;
    g_tok_altitude.value.n = 0.0;
    run(update_apu, 18);
    ASSERT_LT(g_fuel_tank_levels[1], 0.5);
    // 3869 turns the lost fraction of the tank into the unit of the counter.
    const double burned = (0.5 - g_fuel_tank_levels[1]) * 3869.0;
    EXPECT_NEAR(burned, g_apu_fuel_used, 1e-9) << "the counter adds what the tank lost";
}

// Four times the rate burns four times as much, not sixteen, so the rate is applied once. The fall
// with altitude is not one straight line: the first two points would give about 34.5 at 40000 ft,
// where 45 is expected.
TEST(ApuFuel, BurnScalesOnceWithTheRateAndFallsWithAltitude) {
    EXPECT_NEAR(apu_fuel_burn_kg(0.0, 0.0, 1.0), 100.0 / 3600.0, 1e-12);
    EXPECT_NEAR(apu_fuel_burn_kg(0.0, 0.0, 4.0), 4.0 * 100.0 / 3600.0, 1e-12);
    EXPECT_NEAR(apu_fuel_burn_kg(27500.0, 0.0, 1.0), 55.0 / 3600.0, 1e-12);
    EXPECT_NEAR(apu_fuel_burn_kg(40000.0, 40.0, 1.0), 1.1 * 45.0 / 3600.0, 1e-12);
}

// With no feed set and the left main empty there is no source, which is -1 and not a tank index.
TEST_F(Apu, SourceTankTable) {
    struct Case {
        ApuFeed feed;
        double left_level;
        int tank;
    };
    const Case cases[] = {
        {{true, false, false, false, false}, 0.5, 0},
        {{false, true, false, true, false}, 0.5, 1},
        {{false, true, false, false, true}, 0.5, 0},
        {{false, false, false, true, true}, 0.5, 2},
        {{false, false, false, true, false}, 0.5, 1},
        {{false, false, false, false, false}, 0.0, -1},
    };
    for (const Case& c : cases) {
        g_fuel_tank_levels[1] = c.left_level;
        EXPECT_EQ(apu_source_tank(c.feed), c.tank);
    }
}

// The EGT and the counter carry over from update to update, and a value that is not a number would
// stay in them for good. Good inputs must therefore give finite results again after the bad ones.
TEST_F(Apu, NonFiniteSimulatorValuesDoNotStayInTheEgtOrTheCounter) {
    g_apu_state = ApuState::kRunning;
    g_apu_n = 99.9;
    g_apu_egt_peak_armed = 0;
    set_token(kTokOutsideAirTemp, std::nan(""));
    g_tok_altitude.value.n = std::numeric_limits<double>::infinity();
    run(update_apu, 36);
    set_token(kTokOutsideAirTemp, 15.0);
    g_tok_altitude.value.n = 0.0;
    run(update_apu, 36);
    EXPECT_TRUE(std::isfinite(g_apu_egt));
    EXPECT_TRUE(std::isfinite(g_apu_fuel_used));
    EXPECT_GT(g_apu_fuel_used, 0.0);
}

// An event goes out only to close a difference between the two: the starter when ours runs and the
// simulator's does not, off in the opposite case.
TEST_F(Apu, SimulatorApuFollowsTheState) {
    g_apu_state = ApuState::kRunning;
    g_apu_n = 99.9;
    set_token(kTokApuRunning, 0.0);
    run(update_apu, 1);
    EXPECT_EQ(events(key_event::kApuStarter), 1u);
    g_apu_state = ApuState::kOff;
    set_token(kTokApuRunning, 1.0);
    run(update_apu, 1);
    EXPECT_EQ(events(key_event::kApuOff), 1u);
}

}  // namespace
