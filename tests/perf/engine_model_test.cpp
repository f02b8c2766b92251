#include <gtest/gtest.h>

#include <cmath>

#include "perf/atmosphere.h"
#include "perf/engine_model.h"

namespace {

constexpr double kWeightLb = 140000.0;
double standard_p16(double h) { return isa_pressure_hpa(h) * 16.0; }

TEST(EngineModel, FullLeverAtSeaLevelStandardDayGivesAboutHundred) {
    double n1 = engine_n1_from_lever(1.0, 0.0, 0.0, 0.0, 0, 0.0, 0, kWeightLb);
    EXPECT_NEAR(n1, 100.0, 0.05);
    // Past full the last segment extrapolates.
    EXPECT_GT(engine_n1_from_lever(1.05, 0.0, 0.0, 0.0, 0, 0.0, 0, kWeightLb), n1);
}

TEST(EngineModel, LeverSignIsIgnored) {
    for (double lever : {0.1, 0.35, 0.8, 1.0})
        EXPECT_DOUBLE_EQ(engine_n1_from_lever(-lever, 10000.0, 250.0, standard_p16(10000.0), 1, -5.0, 1, kWeightLb),
                         engine_n1_from_lever(lever, 10000.0, 250.0, standard_p16(10000.0), 1, -5.0, 1, kWeightLb));
}

TEST(EngineModel, CorrectedN1NeverBelowZero) {
    // An absurd negative airspeed drives the demand far below 0.
    EXPECT_EQ(engine_n1_from_lever(0.0, 0.0, -3000.0, 0.0, 0, 0.0, 0, kWeightLb), 0.0);
}

TEST(EngineModel, UnfilledPressureTakesTheStandardPressure) {
    double h = 20000.0;
    double standard = engine_n1_from_lever(0.7, h, 280.0, standard_p16(h), 1, -20.0, 1, kWeightLb);
    for (double bad : {0.0, -16.0, double(NAN)}) {
        EXPECT_DOUBLE_EQ(engine_n1_from_lever(0.7, h, 280.0, bad, 1, -20.0, 1, kWeightLb), standard) << bad;
        EXPECT_DOUBLE_EQ(lever_for_target_n1(90.0, h, 280.0, bad, -20.0, kWeightLb),
                         lever_for_target_n1(90.0, h, 280.0, standard_p16(h), -20.0, kWeightLb));
        EXPECT_TRUE(std::isfinite(engine_n1_from_lever_shaped(0.0, h, 280.0, bad, -20.0, kWeightLb)));
        EXPECT_TRUE(std::isfinite(engine_net_thrust(80.0, h, 280.0, -20.0, bad, kWeightLb)));
    }
}

TEST(EngineModel, LeverForTargetStaysInsideTheRangeAndInvertsTheModel) {
    double h = 5000.0, p = standard_p16(h);
    EXPECT_DOUBLE_EQ(lever_for_target_n1(500.0, h, 200.0, p, 5.0, kWeightLb), 1.0 - 1.0 / 2048.0);
    EXPECT_DOUBLE_EQ(lever_for_target_n1(-5.0, h, 200.0, p, 5.0, kWeightLb), 1.0 / 2048.0);
    for (double lever : {0.15, 0.5, 0.93}) {
        double n1 = engine_n1_from_lever(lever, h, 200.0, p, 1, 5.0, 1, kWeightLb);
        EXPECT_NEAR(lever_for_target_n1(n1, h, 200.0, p, 5.0, kWeightLb), lever, 1.0 / 1024.0);
    }
}

TEST(EngineModel, LeverForThrustReturnsTheN1OfTheRequiredThrust) {
    double h = 8000.0, p = standard_p16(h), t = -1.0;
    for (double lever : {0.1, 0.25, 0.4}) {  // where thrust still rises with the lever
        double n1 = engine_n1_from_lever(lever, h, 250.0, p, 1, t, 1, kWeightLb);
        double thrust = engine_net_thrust(n1, h, 250.0, t, p, kWeightLb);
        ASSERT_GT(thrust, 0.0);
        double found = lever_for_thrust(thrust, h, 250.0, p, 1, t, 1, kWeightLb);
        EXPECT_NEAR(engine_net_thrust(found, h, 250.0, t, p, kWeightLb), thrust, thrust * 0.01) << lever;
    }
    // A standard day by the flags gives the same answer as its own pressure and temperature passed in.
    double standard = lever_for_thrust(8000.0, h, 250.0, 0.0, 0, 0.0, 0, kWeightLb);
    EXPECT_NEAR(standard, lever_for_thrust(8000.0, h, 250.0, p, 1, isa_deviation_base_c(h), 1, kWeightLb), 0.5);
}

TEST(EngineModel, FuelFlowIsTheMagnitudeOfNetThrustScaled) {
    // Idle somewhere in the envelope gives more ram drag than gross thrust.
    bool negative_seen = false;
    for (double h = 0.0; h <= 41000.0; h += 4100.0)
        for (double v = 150.0; v <= 350.0; v += 50.0) {
            double p = standard_p16(h), t = isa_deviation_base_c(h);
            double idle = engine_n1_from_lever(0.0, h, v, p, 1, t, 1, kWeightLb);
            double thrust = engine_net_thrust(idle, h, v, t, p, kWeightLb);
            negative_seen |= thrust < 0.0;
            EXPECT_NEAR(engine_fuel_flow(idle, h, v, t, p, kWeightLb), std::fabs(thrust) * 0.84 * 0.5, 1e-9);
        }
    EXPECT_TRUE(negative_seen);
}

struct CurveCase {
    double in, altitude, a, b;
};

TEST(EngineModel, IndicationCurves) {
    const CurveCase cases[] = {
        {18.8, 0.0, 20.6, NAN},          // curve a at sea level
        {20.6, 0.0, NAN, 18.8},          // curve b is its inverse there
        {37.5, 35000.0, 45.0, NAN},      // the high-altitude branch
        {44.9, 35000.0, NAN, 44.9 * (1.0 - 44.9 / 270.0)},
        {45.0, 35000.0, NAN, 45.0},      // curve b jumps at 45
        {40.0, 17000.0, 40.0, NAN},      // curve a is the identity from 40
        {45.0, 17000.0, NAN, 45.0},      // curve b from 45
        {88.0, 41000.0, 88.0, 88.0},
    };
    for (const CurveCase& c : cases) {
        if (!std::isnan(c.a)) {
            EXPECT_NEAR(n1_altitude_curve_a(c.in, c.altitude), c.a, 1e-9) << c.in;
        }
        if (!std::isnan(c.b)) {
            EXPECT_NEAR(n1_altitude_curve_b(c.in, c.altitude), c.b, 1e-9) << c.in;
        }
    }
    // Curve a's high-altitude segment from 37.5 to 40 falls (kept as the engine shows it).
    EXPECT_GT(n1_altitude_curve_a(37.5, 35000.0), n1_altitude_curve_a(39.0, 35000.0));
    EXPECT_NEAR(n2_display_curve(60.0), 71.4, 1e-9);
    EXPECT_DOUBLE_EQ(n2_display_curve(85.0), 85.0);
}

}  // namespace
