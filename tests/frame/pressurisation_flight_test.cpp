// The cabin pressure controller on the fake simulator's flight model: the states through a climb to the
// selected flight altitude and back, and a climb given up for a descent.
#include <cmath>
#include <cstring>
#include <vector>

#include "controls/systems_panels/air_systems_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "frame_fixture.h"
#include "host/flight_model.h"
#include "host/host_pilot.h"
#include "sim/ipc_link.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/air_ground.h"
#include "systems/flight_controls.h"
#include "systems/pressurisation.h"

namespace {

class PressurisationFlight : public FrameTest {
protected:
    plat::GaugeHeader system = system_instance("NORMAL_8");
    fm::FlightModel model;
    fm::HostPilot pilot;
    std::vector<PressState> states;

    void SetUp() override {
        FrameTest::SetUp();
        model.set_weight(60000);
        model.place(47.0, -122.3, 3000, 340, 250, false);
        sim.flight_model = &model;
        const int16_t normal_rate = 256;
        std::memcpy(&sim.ipc_memory[kIpcSimRate], &normal_rate, sizeof normal_rate);
        sim.fly_frame();
        call(system, 0);
        // Both start levers at IDLE, so that the engines keep their fuel.
        ctl_start_lever_set(0, 0, 1);
        ctl_start_lever_set(0, 1, 1);
    }
    double lever_ = 0.0;
    // Both thrust levers, as the pilot moves them: 0 idle .. 1 full forward.
    void thrust(double lever) {
        lever_ = lever;
        ctl_thrust_lever_1_set(static_cast<int32_t>(lever * 16383), 0);
        ctl_thrust_lever_2_set(static_cast<int32_t>(lever * 16383), 0);
    }
    double altitude() const { return g_tok_altitude.value.n; }
    // Flies until the condition holds or the seconds are over; the states seen are kept in order.
    template <typename Cond>
    bool fly_until(Cond cond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 18.0); ++i) {
            // A hardware lever axis keeps reporting its position; the throttle it asks for moves with the
            // altitude and speed, and an EEC clamp is lifted only by a new report.
            if (i % 18 == 0) thrust(lever_);
            for (const fm::AxisEvent& e : pilot.frame(model)) model.key_event(e.id, e.value);
            sim.fly_frame();
            call(system, plat::kServicePreUpdate);
            if (states.empty() || states.back() != g_press_state) states.push_back(g_press_state);
            if (cond()) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(PressurisationFlight, ClimbToTheFlightAltitudeAndBack) {
    ctl_flt_alt_set(35000);
    ctl_land_alt_set(0);
    states.push_back(g_press_state);
    thrust(1.0);
    pilot.fly_pitch(7, model);
    ASSERT_TRUE(fly_until([this] { return altitude() > 34950; }, 1800));
    thrust(0.8);
    pilot.fly_pitch(2, model);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kCruise; }, 300));
    EXPECT_GT(g_cabin_altitude, 5000.0);
    EXPECT_LT(g_cabin_altitude, 8500.0) << "the cabin keeps its differential limit";
    thrust(0.0);
    pilot.fly_pitch(-3, model);
    ASSERT_TRUE(fly_until([this] { return altitude() < 32000; }, 600));
    EXPECT_EQ(g_press_state, PressState::kDescent);
    ASSERT_TRUE(fly_until([this] { return altitude() < 2000; }, 2400));
    // Touchdown with the engines still above idle (as with reverse thrust) is the landed state; once they
    // are back at idle on the ground the controller returns to its ground state.
    thrust(0.9);
    ASSERT_TRUE(fly_until([] { return tok(kTokEngine1N1) > 60 && tok(kTokEngine2N1) > 60; }, 20));
    model.place(47.0, -122.3, 0, 340, 0, true);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kLanded; }, 2));
    thrust(0.0);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kGround; }, 30));
    EXPECT_EQ(states, (std::vector<PressState>{PressState::kGround, PressState::kClimb, PressState::kCruise,
                                               PressState::kDescent, PressState::kLanded, PressState::kGround}));
}

// Takeoff power held on the ground puts the controller in its takeoff state, the cabin a little below the
// field, and the lift-off into the climb.
TEST_F(PressurisationFlight, TakeoffPowerOnTheGroundThenTheClimb) {
    ctl_flt_alt_set(35000);
    model.place(47.0, -122.3, 0, 340, 0, true);
    ASSERT_TRUE(fly_until([] { return g_on_ground[0] && g_on_ground[1]; }, 5));
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kGround; }, 5));
    ASSERT_TRUE(g_yd_computer_valid[0] || g_yd_computer_valid[1]);
    states.clear();
    thrust(1.0);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kTakeoff; }, 15));
    EXPECT_NEAR(g_press_takeoff_ref, altitude(), 50.0);
    ASSERT_TRUE(fly_until([this] { return model.ias_kt() > 150; }, 60));
    pilot.fly_pitch(10, model);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kClimb; }, 30));
    EXPECT_EQ(states, (std::vector<PressState>{PressState::kGround, PressState::kTakeoff, PressState::kClimb}));
}

TEST_F(PressurisationFlight, ClimbGivenUpForADescentReturnsToTheField) {
    ctl_flt_alt_set(35000);
    g_press_takeoff_ref = 433.0;
    thrust(1.0);
    pilot.fly_pitch(7, model);
    ASSERT_TRUE(fly_until([this] { return altitude() > 12000; }, 600));
    thrust(0.0);
    pilot.fly_pitch(-4, model);
    ASSERT_TRUE(fly_until([] { return g_press_state == PressState::kReturn; }, 300));
    EXPECT_LT(altitude(), g_press_max_alt - 1000.0);
    EXPECT_EQ(g_land_alt, 450) << "the takeoff field rounded to 50";
    fly_until([] { return false; }, 1);
    EXPECT_EQ(g_cond_off_sched_descent, 1);
}
