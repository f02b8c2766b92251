// The speed brake step: the spoiler axis, the automatic deployment and stowing, and the rudder trim indicator.
#include <gtest/gtest.h>

#include "controls/keys/sim_key_events.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "sim/gear_position.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "support/sound_recorder/sound_recorder.h"
#include "step_fixture.h"
#include "systems/air_ground.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/flight_controls.h"
#include "systems/nav_radios.h"
#include "systems/speedbrake.h"
#include "systems/system_steps.h"

namespace {

using key_event::kSpeedbrakeAxis;

class SpeedBrake : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_spoiler_power = g_spoiler_sys_a_ok = g_spoiler_sys_b_ok = 1;
        g_autobrake_powered = g_antiskid_ch1_ok = g_antiskid_ch2_ok = 1;
        for (int e = 0; e < 2; ++e) {
            g_tla_below_44[e] = g_tla_below_53[e] = 1;
            g_thrust_lever_angle[e] = 26.0;
            g_radio_altimeter_valid[e] = 1;
        }
        airborne(2000.0);
    }
    void airborne(double radio_altitude) {
        g_on_ground[0] = g_on_ground[1] = 0;
        g_radio_altitude[0] = g_radio_altitude[1] = radio_altitude;
        g_gear_position[1] = g_gear_position[2] = 100.0;
    }
    void touchdown(double knots) {
        g_on_ground[0] = g_on_ground[1] = 1;
        g_radio_altitude[0] = g_radio_altitude[1] = 2.0;
        g_gear_position[1] = g_gear_position[2] = 150.0;
        set_token(kTokGroundSpeed, knots);
    }
    // The axis sent by the last update, kSpoilerAxisNone when none.
    int32_t step() {
        sim.key_events.clear();
        update_speedbrake();
        return g_spoiler_axis_cmd;
    }
};

TEST_F(SpeedBrake, LeverToSpoilerAxis) {
    g_speedbrake_lever = 224;   // full travel in the air stops at the flight detent
    EXPECT_EQ(step(), 3380);
    EXPECT_EQ(g_speedbrake_lever, 149);
    EXPECT_EQ(events(kSpeedbrakeAxis, 3380), 1u);

    g_speedbrake_lever = 35;   // ARMED: the spoilers stay down
    EXPECT_EQ(step(), kSpoilerAxisNone);
    EXPECT_TRUE(sim.key_events.empty());

    // With one spoiler system the travel is cut: a third in the air with either, two thirds on the ground
    // with system A.
    struct Case {
        uint8_t a, b;
        bool ground;
        int32_t axis;
    };
    const Case cases[] = {
        {1, 0, false, static_cast<int32_t>(114 / 189.0 * 0.3333 * 32766 - 16383)},
        {0, 1, false, static_cast<int32_t>(114 / 189.0 * 0.3333 * 32766 - 16383)},
        {1, 0, true, static_cast<int32_t>(0.6667 * 32766 - 16383)},
        {0, 1, true, static_cast<int32_t>(0.3333 * 32766 - 16383)},
    };
    for (const Case& c : cases) {
        g_spoiler_sys_a_ok = c.a;
        g_spoiler_sys_b_ok = c.b;
        if (c.ground) touchdown(0.0);
        else airborne(2000.0);
        g_speedbrake_lever = 224;
        EXPECT_EQ(step(), c.axis) << int(c.a) << int(c.b) << c.ground;
    }

    // Without either system the simulator's spoilers are driven down while its handle is out.
    g_spoiler_sys_a_ok = g_spoiler_sys_b_ok = 0;
    set_token(kTokSpoilerHandle, 8000.0);
    EXPECT_EQ(step(), -16383);
    set_token(kTokSpoilerHandle, 0.0);
    EXPECT_EQ(step(), kSpoilerAxisNone);
}

TEST_F(SpeedBrake, LandingDeploysOnlyWithThePreviousUpdatesArmedCondition) {
    step();
    touchdown(140.0);
    g_speedbrake_lever = 35;   // armed in the touchdown update itself
    g_speedbrake_armed = 1;
    step();
    EXPECT_EQ(g_speedbrake_auto_deployed, 0);
    EXPECT_EQ(g_speedbrake_armed_cond, 1);
    EXPECT_EQ(g_speedbrake_armed_lamp, 2);
    EXPECT_EQ(step(), 16383);
    EXPECT_EQ(g_speedbrake_auto_deployed, 1);
    EXPECT_EQ(g_speedbrake_lever, 224);
    EXPECT_EQ(g_speedbrake_armed, 0);
    EXPECT_EQ(sound_requests("SpeedBrakeLeverDeploy", 1), 1);

    // A thrust lever advanced stows them.
    g_tla_below_53[1] = 0;
    EXPECT_EQ(step(), -16383);
    EXPECT_EQ(g_speedbrake_lever, 0);
    EXPECT_EQ(g_speedbrake_auto_deployed, 0);
}

TEST_F(SpeedBrake, RejectedTakeoffDeploysUnarmed) {
    touchdown(100.0);
    g_reverse_lever[0] = g_reverse_lever[1] = 0.5;
    EXPECT_EQ(step(), 16383);
    EXPECT_EQ(g_speedbrake_auto_deployed, 1);
    EXPECT_EQ(g_speedbrake_lever, 224);

    // Not at 60 kt, nor with failure 65, nor with one reverse lever down.
    struct Case {
        double knots;
        uint8_t failure;
        double reverse_right;
    };
    for (const Case& c : {Case{60.0, 0, 0.5}, Case{100.0, 1, 0.5}, Case{100.0, 0, 0.0}}) {
        g_speedbrake_auto_deployed = 0;
        g_speedbrake_lever = 0;
        set_token(kTokGroundSpeed, c.knots);
        g_fail_auto_speedbrake = c.failure;
        g_reverse_lever[1] = c.reverse_right;
        step();
        EXPECT_EQ(g_speedbrake_auto_deployed, 0) << c.knots << " " << int(c.failure) << " " << c.reverse_right;
    }
}

// The thrust levers as the pilot's throttle moves them: key events through the module's handler, the lever
// angle from the engine step.
class SpeedBrakeLevers : public SpeedBrake {
protected:
    void SetUp() override {
        SpeedBrake::SetUp();
        sim.key_handler = handle_sim_key_event;
        g_lever_max[0] = g_lever_max[1] = 1.0;
    }
    // Both levers at a fraction of their travel, engine 2's through its own axis when it differs.
    static void levers(double first, double second) {
        auto axis = [](double f) { return static_cast<uint32_t>(static_cast<int32_t>(f * 32766.0 - 16383.0)); };
        handle_sim_key_event(key_event::kThrottlesAxis, axis(first), nullptr);
        if (second != first) handle_sim_key_event(key_event::kThrottle2Axis, axis(second), nullptr);
        update_engine_state();
    }
};

// Lever angles 26 + 58 x travel: 0.4 is 49 degrees, 0.45 is 52.1, 0.5 is 55, 0.8 is 72.4.
TEST_F(SpeedBrakeLevers, LandingDeploymentAndStowingFollowThePilotsLevers) {
    struct Case {
        double first, second;
        bool deploys;
    };
    for (const Case& c : {Case{0.0, 0.0, true}, Case{0.0, 0.45, true}, Case{0.0, 0.5, false}, Case{0.8, 0.8, false}}) {
        airborne(2000.0);
        g_speedbrake_lever = 35;
        g_speedbrake_armed = 1;
        g_speedbrake_auto_deployed = 0;
        levers(c.first, c.second);
        step();
        touchdown(140.0);
        step();
        EXPECT_EQ(g_speedbrake_auto_deployed, c.deploys ? 1 : 0) << c.first << " " << c.second;
        EXPECT_EQ(g_speedbrake_lever, c.deploys ? 224 : 35) << c.first << " " << c.second;
    }

    // Deployed at idle: a lever below 53 degrees leaves them out, one past it stows them.
    struct Stow {
        double lever;
        bool stows;
    };
    for (const Stow& c : {Stow{0.45, false}, Stow{0.5, true}}) {
        touchdown(140.0);
        levers(0.0, 0.0);
        g_speedbrake_lever = 224;
        g_speedbrake_armed = 0;
        g_speedbrake_auto_deployed = 1;
        levers(0.0, c.lever);
        EXPECT_EQ(step(), c.stows ? -16383 : 16383) << c.lever;   // else the lever's own full travel
        EXPECT_EQ(g_speedbrake_lever, c.stows ? 0 : 224) << c.lever;
        EXPECT_EQ(g_speedbrake_auto_deployed, c.stows ? 0 : 1) << c.lever;
    }
}

// A rejected takeoff: the reverse levers pulled with the thrust levers back below 44 degrees deploy them.
TEST_F(SpeedBrakeLevers, RejectedTakeoffDeploysOnlyWithTheLeversBack) {
    struct Case {
        double lever;
        bool deploys;
    };
    for (const Case& c : {Case{0.8, false}, Case{0.3, true}, Case{0.35, false}, Case{0.0, true}}) {
        touchdown(100.0);
        g_speedbrake_lever = 0;
        g_speedbrake_auto_deployed = 0;
        g_reverse_lever[0] = g_reverse_lever[1] = 0.0;   // up, the forward levers would be held at idle
        levers(c.lever, c.lever);
        g_reverse_lever[0] = g_reverse_lever[1] = 0.5;
        step();
        EXPECT_EQ(g_speedbrake_auto_deployed, c.deploys ? 1 : 0) << c.lever;
    }
}

TEST_F(SpeedBrake, PowerLossClearsTheAutomaticFunction) {
    touchdown(100.0);
    g_speedbrake_armed = g_speedbrake_auto_deployed = 1;
    g_speedbrake_lever = 224;
    g_spoiler_power = 0;
    set_token(kTokSpoilerHandle, 16383.0);
    EXPECT_EQ(step(), -16383);
    EXPECT_EQ(g_speedbrake_armed, 0);
    EXPECT_EQ(g_speedbrake_auto_deployed, 0);
    EXPECT_EQ(g_speedbrake_armed_lamp, 0);
    EXPECT_EQ(g_speedbrake_do_not_arm_lamp, 0);
}

TEST_F(SpeedBrake, TheSimulatorsOwnArmingIsUndoneWithItsEchoFlag) {
    set_token(kTokSpoilerArm, 1.0);
    step();
    EXPECT_EQ(events(key_event::kSpeedbrakeDisarm, 1), 1u);
    EXPECT_EQ(g_speedbrake_disarm_echo, 1);
    set_token(kTokSpoilerArm, 0.0);
    step();
    EXPECT_EQ(events(key_event::kSpeedbrakeDisarm), 0u);
}

TEST_F(SpeedBrake, DoNotArmWithAFaultWhileArmed) {
    g_speedbrake_lever = 35;
    g_speedbrake_armed = 1;
    g_antiskid_ch2_ok = 0;
    step();
    EXPECT_EQ(g_speedbrake_do_not_arm_lamp, 2);
    EXPECT_EQ(g_speedbrake_armed_lamp, 0);
    EXPECT_EQ(g_speedbrake_armed_cond, 0);
}

TEST_F(SpeedBrake, AlertAfterItsDelayWithTheSpoilersDown) {
    g_autobrake_level = 3;
    for (int i = 0; i < 54; ++i) step();
    EXPECT_EQ(g_speedbrake_alert, 0);
    step();
    EXPECT_EQ(g_speedbrake_alert, 1);
    g_autobrake_level = 0;
    step();
    EXPECT_EQ(g_speedbrake_alert, 0);
    EXPECT_EQ(g_speedbrake_alert_timer, 54);
}

TEST_F(SpeedBrake, ExtendedInTheAirWithThrustOrLow) {
    g_speedbrake_lever = 100;
    airborne(2000.0);
    step();
    EXPECT_EQ(g_speedbrakes_extended_lamp, 0);
    airborne(700.0);
    step();
    EXPECT_EQ(g_speedbrakes_extended_lamp, 2);
}

TEST_F(SpeedBrake, RudderTrimNeedleFollowsAtItsRate) {
    set_token(kTokRudderTrim, 10.0);   // one unit
    int updates = 0;
    while (g_rudder_trim_needle != 1.0 && updates < 100) {
        update_rudder_trim_indicator();
        ++updates;
    }
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(g_rudder_trim_off, 0);
    g_circuit_breakers[kBrkRudderTrimIndicator] = 0;
    set_token(kTokRudderTrim, 0.0);
    update_rudder_trim_indicator();
    EXPECT_EQ(g_rudder_trim_off, 1);
    EXPECT_EQ(g_rudder_trim_needle, 1.0);
}

}  // namespace
