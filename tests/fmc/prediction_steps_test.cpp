/*
 * Checks single time steps of the flight predictions: forward in time on a PredictionContext,
 * backward on a TrajectoryPoint, and the altitude factor on descent rates. A case builds a settled
 * state with state_at, changes a few targets or earlier values, and takes one step through forward
 * or backward. Both helpers run the thrust step before the motion step, against a copy of the
 * state as it was. The zero-fuel weight is a global, so the fixture sets and resets it around each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fmc/core/fmc_values.h"
#include "base/units.h"
#include "fmc/core/prediction_steps.h"
#include "fmc/core/trajectory.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"

namespace {


// A state at the altitude and speed with the temperature, true airspeed and drag the predictions give it.
template <class S>
S state_at(double altitude, double speed, double weight = 65000.0) {
    S s{};
    // Targets equal to the present values make an unchanged state level flight at its target
    // speed.
    s.altitude = s.target_altitude = altitude;
    s.speed = s.target_speed = speed;
    s.temperature = isa_temperature_c(altitude);
    // The state holds its weight in kilograms and the performance functions take pounds. The
    // temperature is an input here, so it is set first.
    s.tas = airspeed_cas_to_tas(speed, altitude, s.temperature, 1, 0.0, 0, 0, weight * kPoundsPerKg);
    s.weight = weight;
    s.drag = perf_table_weight_speed_alt(altitude, speed, weight * kPoundsPerKg, altitude < 1500.0, 0.0);
    s.phase = 2;
    return s;
}

class Steps : public ::testing::Test {
protected:
    void SetUp() override { g_zfw = 50000.0; }
    void TearDown() override { g_zfw = -1.0; }
    static PredictionContext forward(PredictionContext s, int32_t dt, double reference = 0.0) {
        // The copy is taken before the steps write to s, so both steps compare with the values at
        // the start of the interval.
        const PredictionContext previous = s;
        prediction_thrust_step(&s, &previous, dt);
        prediction_step(reference, &s, &previous, dt);
        return s;
    }
    static TrajectoryPoint backward(TrajectoryPoint p, int32_t dt) {
        const TrajectoryPoint previous = p;
        trajectory_thrust_step(&p, &previous, dt);
        trajectory_step_back(0.0, &p, &previous, dt);
        return p;
    }
};

TEST_F(Steps, LevelAtTargetKeepsAltitudeAndSpeedAndStillBurns) {
    const PredictionContext s = state_at<PredictionContext>(35000.0, 270.0);
    const PredictionContext after = forward(s, 30);
    EXPECT_EQ(after.vertical_mode, VerticalStep::kLevelAtSpeed);
    EXPECT_DOUBLE_EQ(after.altitude, 35000.0);
    EXPECT_DOUBLE_EQ(after.speed, 270.0);
    EXPECT_DOUBLE_EQ(after.vertical_speed, 0.0);
    EXPECT_GE(after.fuel_flow, 887.0);
    EXPECT_NEAR(after.thrust, s.drag, s.drag * 0.02) << "level flight matches the drag";
    EXPECT_LT(after.weight, s.weight);
}

TEST_F(Steps, N1AndVerticalSpeedMoveWithinTheirRates) {
    struct Case {
        const char* what;
        double altitude, target, previous_n1, previous_vs;
        int32_t dt;
    } cases[] = {
        {"climb from idle, 1 s", 10000.0, 20000.0, 30.0, 0.0, 1},
        {"climb from idle, 5 s", 10000.0, 20000.0, 30.0, 0.0, 5},
        {"descent from climb thrust, 2 s", 20000.0, 10000.0, 95.0, -1000.0, 2},
    };
    for (const Case& c : cases) {
        PredictionContext s = state_at<PredictionContext>(c.altitude, 280.0);
        s.target_altitude = c.target;
        s.engine_n1 = c.previous_n1;
        s.vertical_speed = c.previous_vs;
        const PredictionContext after = forward(s, c.dt);
        // The limits grow with the step: in 5 s N1 may move by 25, from 30 to at most 55, and the
        // vertical speed by 1,000 ft/min.
        EXPECT_LE(std::fabs(after.engine_n1 - c.previous_n1), 5.0 * c.dt + 1e-9) << c.what;
        EXPECT_LE(std::fabs(after.vertical_speed - c.previous_vs), 200.0 * c.dt + 1e-9) << c.what;
        // Without this a step that changed nothing would pass both limits.
        EXPECT_NE(after.engine_n1, c.previous_n1) << c.what;
    }
}

TEST_F(Steps, NearTheGroundNoDescentIsSlowerThan800FeetAMinute) {
    PredictionContext s = state_at<PredictionContext>(1200.0, 160.0);
    s.target_altitude = 0.0;
    const PredictionContext after = forward(s, 1, 0.0);
    EXPECT_EQ(after.vertical_mode, VerticalStep::kDescentAtSpeed);
    EXPECT_DOUBLE_EQ(after.vertical_speed, -800.0) << "not the 200 ft/min a second the rate limit allows";
    // With the reference at -2,000 ft the same state is 3,200 ft above it, so the rate limit
    // applies: from 0 to -200 ft/min in one second.
    EXPECT_DOUBLE_EQ(forward(s, 1, -2000.0).vertical_speed, -200.0) << "well above the reference elevation";
}

TEST_F(Steps, ForwardWeightStopsAtTheZeroFuelWeightBackwardGrows) {
    // Only 0.05 kg of fuel is left, less than 30 s of flight burns, so the weight must stop
    // exactly at 50,000.
    PredictionContext s = state_at<PredictionContext>(30000.0, 280.0, 50000.05);
    EXPECT_DOUBLE_EQ(forward(s, 30).weight, 50000.0);
    EXPECT_GT(backward(state_at<TrajectoryPoint>(30000.0, 280.0, 40000.0), 5).weight, 40000.0) << "fuel is added going back in time, whatever the zero-fuel weight";
}

TEST_F(Steps, AStepThatWouldOvershootEndsOnTheTarget) {
    PredictionContext s = state_at<PredictionContext>(10030.0, 280.0);
    s.target_altitude = 10000.0;
    // At 2,000 ft/min, 5 s cover about 167 ft, but the target is 30 ft below.
    s.vertical_speed = -2000.0;
    const PredictionContext down = forward(s, 5);
    EXPECT_DOUBLE_EQ(down.altitude, 10000.0);

    PredictionContext fast = state_at<PredictionContext>(20000.0, 253.0);
    fast.target_speed = 250.0;
    const PredictionContext slowed = forward(fast, 5);
    EXPECT_LT(slowed.acceleration, 0.0);
    EXPECT_DOUBLE_EQ(slowed.speed, 250.0);

    TrajectoryPoint p = state_at<TrajectoryPoint>(9990.0, 250.0);
    p.target_altitude = 10000.0;
    // Going back in time a descent gains height, so the 10 ft up to the target are passed within
    // the step.
    p.vertical_speed = -2000.0;
    EXPECT_DOUBLE_EQ(backward(p, 5).altitude, 10000.0) << "backward the descent climbs back to its target";
}

TEST_F(Steps, AMissingRecordDoesNothing) {
    PredictionContext s = state_at<PredictionContext>(20000.0, 280.0);
    const PredictionContext before = s;
    prediction_thrust_step(&s, nullptr, 5);
    prediction_step(0.0, &s, nullptr, 5);
    prediction_thrust_step(nullptr, &before, 5);
    EXPECT_EQ(s.altitude, before.altitude);
    EXPECT_EQ(s.thrust, before.thrust);
}

// The factor is 0.90 up to 10,000 ft, 0.88 at 18,000 and 0.83 from 30,000, linear between: 14,000
// ft is halfway and gives 0.89. Climbs and level flight pass unchanged.
TEST(DescentRateFactor, ReducesDescentsByAltitude) {
    const struct {
        double altitude, vs, expected;
    } cases[] = {
        {5000, -1000, -900}, {10000, -1000, -900}, {14000, -1000, -890}, {18000, -1000, -880},
        {24000, -1000, -855}, {30000, -1000, -830}, {41000, -1000, -830}, {30000, 500, 500}, {30000, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(descent_rate_factor(c.altitude, c.vs), c.expected, 1e-9) << c.altitude << " " << c.vs;
}

}  // namespace
