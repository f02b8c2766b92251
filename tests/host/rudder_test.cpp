// The rudder in the host's flight model: in the air it yaws the nose off the air path, on the wheels it
// steers through the nose wheel and, at speed, its own yaw. A positive rudder axis yaws left, as the module's
// align and rollout laws command it.
#include <gtest/gtest.h>

#include <cmath>

#include "host/flight_model.h"

namespace {

constexpr uint32_t kRudderAxis = 65696;

TEST(Rudder, YawsTheNoseInTheAirAndSteersOnTheWheels) {
    struct Case { bool ground; double kias; int32_t axis; double min_turn_deg, max_turn_deg; };
    const Case cases[] = {
        {false, 140.0, 8000, -15.0, -2.0},   // left rudder: the nose left of the air path within seconds
        {false, 140.0, -8000, 2.0, 15.0},
        {false, 140.0, 0, -0.01, 0.01},
        {true, 120.0, 8000, -40.0, -2.0},    // the rollout: the heading follows the rudder
        {true, 120.0, -8000, 2.0, 40.0},
        {true, 0.0, 8000, -0.01, 0.01},      // standing: nothing to turn with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ground ? "ground " : "air ") << c.kias << " kt, axis " << c.axis);
        fm::FlightModel m;
        m.place(47.0, -122.0, c.ground ? 0.0 : 3000.0, 180.0, c.kias, c.ground);
        m.set_throttle(c.ground ? 0.0 : m.state().engine[0].lever);
        const double track = m.state().track;
        ASSERT_TRUE(m.key_event(kRudderAxis, c.axis));
        for (int i = 0; i < 18 * 5; ++i) m.frame();
        const double turn = std::remainder(m.heading_true_deg() - 180.0, 360.0);
        EXPECT_GT(turn, c.min_turn_deg);
        EXPECT_LT(turn, c.max_turn_deg);
        if (!c.ground) {
            EXPECT_NEAR(m.state().track, track, 5.0 * 3.14159265 / 180) << "the path bends less than the nose";
        }
    }
}

}  // namespace
