/*
 * Exercises the autobrake, its servo, the throttle inputs that end or start braking, and the
 * parking brake. The fixtures build on each other: the base one powers the unit on the ground, the
 * throttle one sends lever events through the real key-event handler and the engine step, and the
 * parking one sets the lever with pressure in system B. Tests select a position, step the updates
 * and then read the state globals and the brake events sent to the simulator. Counts of updates
 * matter, because arming, braking and disarming wait on timers.
 */
#include "step_fixture.h"

#include "cdu/keys/runway_condition.h"
#include "controls/keys/sim_key_events.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/brakes.h"
#include "systems/brakes_step.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

using namespace key_event;

class AutobrakeTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        Lights_Test_Status = 1;
        g_antiskid_powered = 1;
        g_on_ground[0] = g_on_ground[1] = 1;
        g_tla_below_44[0] = g_tla_below_44[1] = 1;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_brake_axis_left = g_brake_axis_right = -16384;
        g_runway_condition = 0;   // DRY: K = 1.3
        update_autobrake();       // the unit and both antiskid channels take their power
    }
    static void run(int n) {
        for (int i = 0; i < n; ++i) update_autobrake();
    }
    // Writing the selector alone does nothing until autobrake_selector_update acts on it. Position
    // 0 is RTO, 1 is off and 5 is MAX.
    static void select(int position) {
        g_autobrake_selector = static_cast<uint8_t>(position);
        autobrake_selector_update();
    }
};

// Each pedal must be at -5462 or below, or both must be fully pressed at 16383. One unit more at
// -5461, one full pedal alone or both halfway leave it off. The result comes on the 24th update,
// and until then the state is off and the light is on in every case.
TEST_F(AutobrakeTest, RtoArmsAfterItsTestOnlyWithTheBrakesReleasedOrFull) {
    struct Case {
        int32_t left, right;
        bool armed;
    } cases[] = {
        {-16384, -16384, true}, {-5462, -5462, true},   {16383, 16383, true},
        {-5461, -16384, false}, {16383, -16384, false}, {10000, 10000, false},
    };
    for (const Case& c : cases) {
        // Off comes first so that going to 0 is a fresh selection, which starts the test again for
        // each case.
        select(1);
        g_brake_axis_left = c.left;
        g_brake_axis_right = c.right;
        select(0);
        run(23);
        EXPECT_EQ(g_rto_state, AutobrakeState::kOff) << c.left << " " << c.right;
        EXPECT_EQ(g_lamp_autobrake_disarm, 2) << "lit during the test";
        run(1);
        EXPECT_EQ(g_rto_state, c.armed ? AutobrakeState::kArmed : AutobrakeState::kOff) << c.left << " " << c.right;
        EXPECT_EQ(g_autobrake_disarm, c.armed ? 0 : 1);
        run(1);   // the test's countdown stands at 0 for one more update
        EXPECT_EQ(g_lamp_autobrake_disarm, c.armed ? 0 : 2);
    }
}

TEST_F(AutobrakeTest, RtoBrakesAbove88KnotsAndDisarmsOnAPedal) {
    select(0);
    run(24);
    ASSERT_EQ(g_rto_state, AutobrakeState::kArmed);
    set_token(kTokGroundSpeed, 95);
    set_token(kTokBrakeLeft, 0);
    run(1);
    EXPECT_EQ(g_rto_state, AutobrakeState::kBraking);
    EXPECT_EQ(g_autobrake_level, 1);
    EXPECT_EQ(events(kLeftBrakeAxis, 16000), 1u);
    EXPECT_EQ(events(kRightBrakeAxis, 16000), 1u);
    // About a quarter of the pedal's travel, since (-8191 + 16384) / 32767 is 0.25. That is enough
    // to take over from the autobrake.
    g_brake_axis_left = -8191;
    run(1);
    EXPECT_EQ(g_rto_state, AutobrakeState::kOff);
    EXPECT_EQ(g_autobrake_disarm, 1);
    // Event values are unsigned, so the negative axis value is compared in its converted form.
    EXPECT_EQ(events(kLeftBrakeAxis, static_cast<uint32_t>(-16383)), 1u) << "the brakes are let go";
}

TEST_F(AutobrakeTest, LandingAutobrakeBrakesFromTheFifthGroundUpdate) {
    g_on_ground[0] = g_on_ground[1] = 0;
    // One update in the air comes before the selection, so that the landing autobrake arms at
    // once.
    run(1);
    select(4);
    ASSERT_EQ(g_landing_autobrake_state, AutobrakeState::kArmed);
    g_on_ground[0] = g_on_ground[1] = 1;
    set_token(kTokGroundSpeed, 130);
    run(4);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kArmed);
    run(1);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kBraking);
    EXPECT_EQ(g_autobrake_level, 4);
}

// With the fault the selection starts a countdown of 18 instead of arming, and the disarm flag
// rises only when it has run out. Selecting off clears the flag.
TEST_F(AutobrakeTest, SelectionDoesNotArmWithAFaultAndLightsDisarmLater) {
    g_fail_autobrake = 1;
    select(3);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    EXPECT_EQ(g_autobrake_disarm_timer, 18);
    run(18);
    EXPECT_EQ(g_autobrake_disarm, 1);
    select(1);
    EXPECT_EQ(g_autobrake_disarm, 0);
}

// MAX asks for -14 x K above 80 kt and -12 x K below: with a deceleration between the two the servo turns round.
TEST_F(AutobrakeTest, MaxTargetChangesAt80Knots) {
    // The state is set directly, past arming and touchdown, to reach the braking branch in a
    // single update.
    g_landing_autobrake_state = AutobrakeState::kBraking;
    g_autobrake_selector = 5;
    g_accel_long = -17.0;   // between -18.2 and -15.6
    // On a dry runway the targets are -14 x 1.3 = -18.2 and -12 x 1.3 = -15.6. At 85 kt -17 is too
    // little braking and the command rises by 150; at 80 kt it is too much and falls by 150.
    // Exactly 80 belongs to the lower range.
    struct Case { double gs; int direction; } cases[] = {{85, 1}, {80, -1}};
    for (const Case& c : cases) {
        set_token(kTokGroundSpeed, c.gs);
        g_brake_cmd = 0;
        g_servo_timer = 0;
        run(1);
        EXPECT_EQ(g_brake_cmd, c.direction * 150) << c.gs;
    }
}

// The step grows with the gap between target and deceleration: 150 at 1.2, 500 at 2 and 2500 at 3.
// It adds braking when the aircraft slows less than asked and takes it off otherwise. From 15000
// the 5000 step would reach 20000 and is cut to 16383, while from 15500 no step is taken.
TEST_F(AutobrakeTest, ServoStopsStepingAtItsBandAndClamps) {
    struct Case { int32_t from; double target, accel; int32_t to; } cases[] = {
        {15000, -20.0, -10.0, 16383},   // a 5000 step from inside the band passes it: clamped
        {15500, -20.0, -10.0, 15500},   // at the band: no more steps
        {-15000, -5.0, -10.0, -16383},
        {-15500, -5.0, -10.0, -15500},
        {0, -5.0, -5.05, 0},            // within 0.1: nothing
        {0, -5.0, -7.0, -500},
        {0, -5.0, -8.0, -2500},
        {0, -5.0, -6.2, -150},
    };
    for (const Case& c : cases) {
        g_brake_cmd = c.from;
        g_servo_timer = 0;
        g_accel_long = c.accel;
        autobrake_servo(c.target);
        EXPECT_EQ(g_brake_cmd, c.to) << c.from << " " << c.target << " " << c.accel;
    }
}

// Eight calls act twice. The gap of 2 between -2 and -4 gives 500 each time, hence 1000.
TEST_F(AutobrakeTest, ServoActsEveryFourthCall) {
    g_servo_timer = 0;
    g_accel_long = -2.0;
    for (int i = 0; i < 8; ++i) autobrake_servo(-4.0);
    EXPECT_EQ(events(kLeftBrakeAxis), 2u);
    EXPECT_EQ(g_brake_cmd, 1000);
}

// The pilot's levers reach the autobrake as the simulator sends them: through the key-event handler, whose
// answers come back to it, and the engine step's lever angle. The test sets no lever record itself.
class ThrottleAutobrakeTest : public AutobrakeTest {
protected:
    struct Event {
        uint32_t id;
        int32_t v;
    };
    void SetUp() override {
        AutobrakeTest::SetUp();
        // Key events sent by the code under test come back through the same handler as the
        // pilot's, so the handler has to tell the two apart.
        sim.key_handler = handle_sim_key_event;
        g_lever_max[0] = g_lever_max[1] = 1.0;   // unrestricted: the lever is the fraction of its range
    }
    static void levers(std::initializer_list<Event> events) {
        for (const Event& e : events) handle_sim_key_event(e.id, static_cast<uint32_t>(e.v), nullptr);
    }
    static void update(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The engine step turns the lever into an angle and has to run first, or the autobrake
            // would judge the angle of the update before.
            update_engine_state();
            update_autobrake();
        }
    }
    // A failed assertion in here leaves only this helper and not the test that called it. The
    // events are cleared at the end so that later counts begin at 0.
    void arm_rto() {
        set_token(kTokGroundSpeed, 0);
        levers({{kThrottlesAxis, -16383}});
        select(1);
        select(0);
        update(24);
        ASSERT_EQ(g_rto_state, AutobrakeState::kArmed);
        sim.key_events.clear();
    }
};

constexpr int32_t kAxisIdle = -16383;
constexpr int32_t kAxis80 = 9830;   // 80 % of the lever's travel as a lever axis: 72 degrees

// Both levers have to come back: with one left forward the state stays armed and no brake event is
// sent. Each row moves the levers by another kind of event, as each has its own path to the lever
// angle.
TEST_F(ThrottleAutobrakeTest, RtoBrakesWhenThePilotsLeversComeBackToIdleAbove88Knots) {
    struct Case {
        const char* what;
        std::initializer_list<Event> advance, retard;
        double simulator_lever;   // where the simulator's own lever steps put it, below 0 when none
        bool brakes;
    };
    // The set events count from 0 where the axis events count from -16383, so 13106 of 16383 is
    // the same 80 % as kAxis80.
    const Case cases[] = {
        {"both levers' axis", {{kThrottlesAxis, kAxis80}}, {{kThrottlesAxis, kAxisIdle}}, -1, true},
        {"each lever's axis", {{kThrottle1Axis, kAxis80}, {kThrottle2Axis, kAxis80}},
         {{kThrottle1Axis, kAxisIdle}, {kThrottle2Axis, kAxisIdle}}, -1, true},
        {"each lever set", {{kThrottle1Set, 13106}, {kThrottle2Set, 13106}},
         {{kThrottle1Set, 0}, {kThrottle2Set, 0}}, -1, true},
        {"full forward, then the axis", {{kThrottlesFull, 0}}, {{kThrottlesAxis, kAxisIdle}}, -1, true},
        {"the simulator's own lever step", {{kThrottlesAxis, kAxis80}}, {{kThrottlesOtherMoves[0], 0}}, 0.0, true},
        {"one lever left forward", {{kThrottlesAxis, kAxis80}}, {{kThrottle1Axis, kAxisIdle}}, -1, false},
    };
    for (const Case& c : cases) {
        arm_rto();
        // The speed is raised only after arming, which was done at standstill.
        set_token(kTokGroundSpeed, 95);
        levers(c.advance);
        update();
        EXPECT_GT(g_thrust_lever_angle[0], 44.0) << c.what;
        EXPECT_GT(g_thrust_lever_angle[1], 44.0) << c.what;
        EXPECT_EQ(g_rto_state, AutobrakeState::kArmed) << c.what << ": a takeoff roll with thrust is not rejected";
        EXPECT_EQ(events(kLeftBrakeAxis, 16000), 0u) << c.what;

        // This event carries no lever position, so the new position has to be found in the
        // simulator's own lever values, which are therefore set before the event is sent.
        if (c.simulator_lever >= 0) sim.tokens[kTokThrottle1] = sim.tokens[kTokThrottle2] = c.simulator_lever;
        levers(c.retard);
        update();
        EXPECT_EQ(g_rto_state, c.brakes ? AutobrakeState::kBraking : AutobrakeState::kArmed) << c.what;
        EXPECT_EQ(events(kLeftBrakeAxis, 16000), c.brakes ? 1u : 0u) << c.what;
        EXPECT_EQ(events(kRightBrakeAxis, 16000), c.brakes ? 1u : 0u) << c.what;
        // The row that never braked has no rejected takeoff to end.
        if (!c.brakes) continue;
        // Thrust again ends the rejected takeoff with DISARM.
        levers(c.advance);
        update();
        EXPECT_EQ(g_rto_state, AutobrakeState::kOff) << c.what;
        EXPECT_EQ(g_autobrake_disarm, 1) << c.what;
    }
}

// Braking after touchdown, a thrust lever advanced: just after touchdown a go-around re-arms without DISARM;
// later thrust held past 54 updates from the first one off idle disarms.
TEST_F(ThrottleAutobrakeTest, LandingAutobrakeTakesThrustFromThePilotsLever) {
    struct Case {
        int32_t ground_frames;
        int updates;
        AutobrakeState state;
        uint8_t disarm;
    };
    const Case cases[] = {
        {30, 1, AutobrakeState::kArmed, 0},
        {200, 55, AutobrakeState::kBraking, 0},
        {200, 56, AutobrakeState::kOff, 1},
    };
    for (const Case& c : cases) {
        g_on_ground[0] = g_on_ground[1] = 0;
        // Off, with the levers idle for one update, removes the state and the lever angle left by
        // the case before.
        select(1);
        levers({{kThrottlesAxis, kAxisIdle}});
        update();
        select(4);
        ASSERT_EQ(g_landing_autobrake_state, AutobrakeState::kArmed);
        g_on_ground[0] = g_on_ground[1] = 1;
        set_token(kTokGroundSpeed, 130);
        update(5);
        ASSERT_EQ(g_landing_autobrake_state, AutobrakeState::kBraking);
        // Written by hand to choose between just after touchdown and later, without running that
        // many updates.
        g_ground_frames[0] = c.ground_frames;
        levers({{kThrottle1Axis, kAxis80}});
        // The first of these updates sees the lever off idle. Update 55 is 54 after it and still
        // brakes; update 56 is the first one past the limit.
        update(c.updates);
        EXPECT_EQ(g_landing_autobrake_state, c.state) << c.ground_frames << " " << c.updates;
        EXPECT_EQ(g_autobrake_disarm, c.disarm) << c.ground_frames << " " << c.updates;
    }
}

class ParkingBrakeTest : public AutobrakeTest {
protected:
    void SetUp() override {
        AutobrakeTest::SetUp();
        Parking_Brake_Lever_Status = 1;
        g_hyd_b_pressurised = 1;
        // This first update already sends a parking brake event to the simulator, which the event
        // counts in the tests include.
        update_parking_brake();
    }
    static void pedals(int32_t left, int32_t right) {
        g_brake_axis_left = left;
        g_brake_axis_right = right;
        update_parking_brake();
    }
};

TEST_F(ParkingBrakeTest, BothToeBrakesThroughAThresholdInOneUpdateRelease) {
    pedals(9000, 9000);   // through 5000 together
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);

    // The pedals are still at 9000, so 5000 is not crossed again and only the threshold at 10000
    // can release the brake now.
    Parking_Brake_Lever_Status = 1;
    pedals(12000, 9000);   // only one past 10000
    pedals(12000, 9500);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    pedals(12000, 11000);   // the second one follows: both past 10000 in this update
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
}

// An event is sent on each update in which the simulator's brake differs from ours. One came from
// SetUp and one from the update here, hence 2, and none follow once the token reads 32767.
TEST_F(ParkingBrakeTest, TheSimulatorsParkingBrakeFollowsTheValveWhileItHoldsPressure) {
    set_token(kTokParkingBrake, 0);
    update_parking_brake();
    EXPECT_EQ(g_parking_brake_valve, 1);
    EXPECT_EQ(events(kParkingBrake, 0), 2u);   // until the simulator follows
    set_token(kTokParkingBrake, 32767);
    update_parking_brake();
    EXPECT_EQ(events(kParkingBrake, 0), 2u);
    EXPECT_EQ(g_lamp_parking_brake, 2);

    // Both systems lost: the brakes hold only on the accumulator, which every rising input bleeds.
    g_hyd_a_pressurised = g_hyd_b_pressurised = 0;
    g_brake_accumulator = 1005.0;
    // The previous value is made equal to the current one, so the left brake's rise from 0 to 1000
    // is the only rising input set here. It takes 2.5 from the accumulator.
    token_record(kTokParkingBrake)->previous.n = 32767;
    TokenVar* left = token_record(kTokBrakeLeft);
    left->previous.n = 0;
    left->value.n = 1000;
    update_parking_brake();
    EXPECT_DOUBLE_EQ(g_brake_accumulator, 1002.5);
    // The brake was still held at 1002.5. At 999.0 it no longer is, and the event goes out to let
    // the simulator's brake off.
    g_brake_accumulator = 999.0;
    update_parking_brake();
    EXPECT_EQ(events(kParkingBrake, 0), 3u);   // no longer held
}

// With a timer of 10 the lever stays set for nine updates while the valve is already open, and
// drops on the tenth. No pedal moves, so the release comes from the timer alone.
TEST_F(ParkingBrakeTest, TheOptionsSetWindowReleasesWithoutThePedals) {
    g_options.ParkingBrake = 1;
    g_parking_brake_timer = 10;
    for (int i = 0; i < 9; ++i) update_parking_brake();
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    EXPECT_EQ(g_parking_brake_valve, 0) << "not held while the window runs";
    update_parking_brake();
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
}

}  // namespace
