/*
 * These tests run the gear step together with the exterior animation and check the air/ground
 * sense, lever and handle, manual extension, brake temperatures, nose wheel steering, sounds and
 * lamps. Leg positions enter through the simulator's values and reach the step by way of the
 * animation, so the two are updated in turn. A position of 0 is a leg up, 100 a leg down and
 * unloaded, and above that a compressed strut. Results are read from globals, recorded key events
 * and data writes.
 */
#include "step_fixture.h"

#include <cmath>

#include "animation/animation.h"
#include "animation/animation_step.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "perf/wind_components.h"
#include "sim/aircraft_config.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/gear_position.h"
#include "sim/key_echoes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "support/sound_recorder/sound_recorder.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/gear.h"
#include "systems/gear_step.h"
#include "systems/hydraulics.h"

namespace {

constexpr int kFailPseu = 109;
// These are indexes into g_gear_lamps, so their order must match that array; an entry inserted in
// the middle would shift the ones after it.
enum { kNoseRed, kNoseGreen, kLeftRed, kLeftGreen, kRightRed, kRightGreen, kSys2Left, kSys2Nose, kSys2Right,
       kBrakeTempLamp, kTireLamp };

class GearTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        positions(150, 150, 150);
        g_hyd_a_pressurised = 1;
        g_gear_hyd_source_b = 0;
        g_gear_lever = 1;
        set_token(kTokGearHandle, 16383);
        set_token(kTokOnGround, 1);
        // The previous value must be on the ground too. Otherwise the first update would see a
        // touchdown, which puts the lever down.
        token_record(kTokOnGround)->previous.n = 1;
        Lights_Test_Status = 1;
        simconnect_open_link();
    }
    // The simulator's positions, which the exterior model's follow.
    static void positions(double nose, double left, double right) {
        g_gear_position[0] = nose;
        g_gear_position[1] = left;
        g_gear_position[2] = right;
        // Brings the model's legs to the new positions before the next gear step reads them.
        exterior_animation_update(AnimationPass::kStep);
    }
    // The rudder the exterior model shows (0 full left .. 100 full right), through the simulator's deflection.
    static void rudder(double shown) {
        g_rudder_anim = shown;
        // Turns a shown position back into a deflection: 0 becomes -1, 50 becomes 0 and 100
        // becomes +1, times the rudder limit and the airspeed scale. The animation then arrives at
        // the shown value again.
        set_token(kTokRudder, (shown / 50.0 - 1.0) * rudder_limit() * surface_scale_by_airspeed_a());
    }
    static void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) {
            gear_step();
            exterior_animation_update(AnimationPass::kStep);
        }
    }
};

TEST_F(GearTest, OneMainStrutIsEnoughForGroundTheNoseAloneIsNot) {
    // Either main strut at 150 gives ground, while the nose at 150 with both mains at 100 gives
    // air.
    struct Case { double nose, left, right; uint8_t ground; } cases[] = {
        {150, 150, 150, 1}, {100, 150, 100, 1}, {100, 100, 150, 1}, {150, 100, 100, 0}, {100, 100, 100, 0},
    };
    for (const Case& c : cases) {
        positions(c.nose, c.left, c.right);
        run();
        EXPECT_EQ(g_on_ground[0], c.ground) << c.nose << " " << c.left << " " << c.right;
        EXPECT_EQ(g_on_ground[1], c.ground);
    }
}

TEST_F(GearTest, APseuFaultMeansAirAndFreezesTheSensors) {
    // The healthy update comes first so the sensors have recorded compressed struts. The fault
    // must be set before the legs extend, or there would be nothing frozen to see.
    run();
    ASSERT_EQ(g_on_ground[0], 1);
    set_failure_active(kFailPseu, 1);
    positions(100, 100, 100);
    run();
    EXPECT_EQ(g_on_ground[0], 0);
    EXPECT_EQ(g_on_ground[1], 0);
    EXPECT_EQ(g_strut_left_compressed[0], 1);   // frozen
    EXPECT_EQ(g_gear_lever_locked, 0);
    EXPECT_EQ(g_gear_lamps[kLeftGreen], 0);
}

TEST_F(GearTest, LeverUpOnTheGroundSendsGearDownEveryFifthUpdate) {
    g_gear_lever = 0;
    run(20);
    // Twenty updates give four events, one in five, and the handle is not sent up although the
    // lever is.
    EXPECT_EQ(events(key_event::kGearSet, 1), 4u);
    EXPECT_EQ(events(key_event::kGearSet, 0), 0u);
    EXPECT_EQ(g_gear_set_echo, 1);
    EXPECT_EQ(g_gear_lever_locked, 1);
}

TEST_F(GearTest, InTheAirTheLeverRetractsAndWithoutPressureTheHandleIsPinned) {
    positions(100, 100, 100);
    set_token(kTokOnGround, 0);
    token_record(kTokOnGround)->previous.n = 0;
    g_gear_lever = 0;
    run(5);
    EXPECT_EQ(events(key_event::kGearSet, 0), 1u);
    // The handle came up, then the pressure goes: moving the lever down does not move the handle.
    set_token(kTokGearHandle, 0);
    // Lets the step see the raised handle while there is still pressure, so that up is the
    // position it pins afterwards.
    run();
    g_hyd_a_pressurised = 0;
    g_gear_lever = 1;
    sim.key_events.clear();
    run(10);
    EXPECT_EQ(events(key_event::kGearSet), 0u);
    // A handle that moves anyway is put back.
    set_token(kTokGearHandle, 16383);
    run();
    // The events were cleared before the lever moved, so this single one is the correction of the
    // handle.
    EXPECT_EQ(events(key_event::kGearSet, 0), 1u);
}

TEST_F(GearTest, ManualExtensionFreeFallsTheLegsIntoTheSimulator) {
    positions(0, 0, 0);
    set_token(kTokOnGround, 0);
    token_record(kTokOnGround)->previous.n = 0;
    set_token(kTokGearHandle, 0);
    g_gear_lever = 0;
    g_hyd_a_pressurised = 0;
    // The door comes first: it arms manual extension, and the handle request below then releases
    // the leg. Each stage is given seven updates to take effect.
    g_manual_gear_door = 1;
    run(7);
    EXPECT_EQ(g_manual_extension_active, 1);
    // Index 1 is the left leg, as the released uplock and the falling position show.
    g_manual_gear_handle_request[1] = 1;
    run(7);
    EXPECT_EQ(g_uplock_released[1], 1);
    EXPECT_EQ(g_uplock_released[0], 0);
    EXPECT_EQ(events(key_event::kGearSet, 1), 1u);   // the handle goes down once
    EXPECT_DOUBLE_EQ(g_gear_handle_held, 16383.0);
    sim.set_data.clear();
    run(10);
    // The leg falls about 0.4 an update, so ten updates give 4.0, with a tolerance of one update.
    // At that rate 100 takes about 250 updates, and the 300 run at the end cover it.
    EXPECT_NEAR(g_gear_pos_left, 4.0, 0.41);
    EXPECT_DOUBLE_EQ(g_gear_pos_nose, 0.0);
    // Only the released leg is the module's while it falls.
    EXPECT_EQ(g_gear_leg_held[1], 1);
    EXPECT_EQ(g_gear_leg_held[0], 0);
    EXPECT_EQ(g_gear_leg_held[2], 0);
    ASSERT_FALSE(sim.set_data.empty());
    EXPECT_EQ(sim.set_data.back().define_id, 22u);
    // The simulator takes the leg as a fraction, so 4.0 is written as 0.04. The tolerance again
    // allows one update of difference.
    EXPECT_NEAR(sim.set_data.back().as_double(), g_gear_pos_left / 100.0, 0.0041);
    run(300);
    EXPECT_DOUBLE_EQ(g_gear_pos_left, 100.0);
}

TEST_F(GearTest, BrakesHeatWithSpeedAndShowTheirStates) {
    set_token(kTokParkingBrake, 1);   // both brake factors 32
    set_token(kTokGroundSpeed, 60);
    // The cap of 5000 ends the loop if the brakes do not heat up; the next check then fails.
    for (int i = 0; i < 5000 && g_brake_temp_state[0] != BrakeTempState::kOverheat; ++i) run();
    EXPECT_EQ(g_brake_temp_state[0], BrakeTempState::kOverheat);
    EXPECT_GE(g_brake_temp_l1, 4.95);
    EXPECT_LE(g_brake_temp_l1, 9.9);
    EXPECT_EQ(g_gear_lamps[kBrakeTempLamp], 2);
    set_token(kTokParkingBrake, 0);
    set_token(kTokGroundSpeed, 0);
    // The temperature alone does not decide the state. At 3.46 a brake that was overheated stays
    // so, while at 3.5 one that was normal becomes merely elevated.
    g_brake_temp_l1 = 3.46;
    run();
    EXPECT_EQ(g_brake_temp_state[0], BrakeTempState::kOverheat);   // cooling through the band keeps the overheat
    g_brake_temp_state[1] = BrakeTempState::kNormal;
    g_brake_temp_l2 = 3.5;
    run();
    EXPECT_EQ(g_brake_temp_state[1], BrakeTempState::kElevated);
}

TEST_F(GearTest, PedalSteeringStopsWithTheTillerOutOfItsCentre) {
    g_options.IndependantNoseWheelSteeringWheel = 1;
    rudder(0.0);   // full left rudder
    run();
    EXPECT_EQ(g_nws_enabled, 1);
    // Full left pedal is -7 degrees. On a scale of 16383 for 78 degrees that is 1470, with the
    // sign reversed.
    EXPECT_EQ(events(key_event::kSteeringSet, 1470), 1u);
    EXPECT_DOUBLE_EQ(g_steer_angle, -7.0);
    EXPECT_EQ(g_steer_echo, 1);
    run();
    EXPECT_EQ(events(key_event::kSteeringSet), 1u);   // only a change is sent
    // With the tiller off centre the pedals no longer steer: full right rudder leaves the angle at
    // 0 and sends nothing.
    g_tiller_angle = 12.0;
    rudder(100.0);
    run();
    EXPECT_DOUBLE_EQ(g_steer_angle, 0.0);
    EXPECT_EQ(events(key_event::kSteeringSet), 1u);
    g_options.IndependantNoseWheelSteeringWheel = 0;
    run();
    // Event values are unsigned, so the negative steering value is compared in its wrapped form.
    // With the option off, full right rudder gives the whole 78 degrees despite the tiller.
    EXPECT_EQ(events(key_event::kSteeringSet, static_cast<uint32_t>(-16383)), 1u);
    EXPECT_DOUBLE_EQ(g_steer_angle, 78.0);
    g_tiller_angle = 0.0;
    rudder(50.0);
}

TEST_F(GearTest, NoseTouchdownSoundsOnlyAfterTheFiftiethFrameAndNotInSlew) {
    g_sound_enabled = 1;
    // Makes a touchdown out of two values: a previous nose position of 100, unloaded, and a
    // present one of 120, compressed. Both are set again on each call because the step moves the
    // previous value on.
    auto touch_down = [] {
        g_sim_gear_nose_prev = 100.0;
        g_gear_position[0] = 120.0;
        run();
    };
    g_sound_requests.clear();
    g_frame_count = 50;
    touch_down();
    EXPECT_EQ(sound_requests("NoseGearTD1", 1), 0);
    g_frame_count = 51;
    // The frame is now late enough, so slewing is the one thing left that holds the sound back.
    g_slew_active = 1;
    touch_down();
    EXPECT_EQ(sound_requests("NoseGearTD1", 1), 0);
    g_slew_active = 0;
    // An options file's volume outside 0..100 is taken clamped.
    g_options.SoundVolumeCockpitBackground = -500;
    touch_down();
    EXPECT_EQ(sound_requests("NoseGearTD1", 1), 1);
    g_options.SoundVolumeCockpitBackground = 80;
    g_sound_enabled = 0;
}

TEST_F(GearTest, LampsFollowTheLeverAndThePositions) {
    // The nose at 50 is in transit and shows red; the mains at 100 are down and show green.
    positions(50, 100, 100);
    set_token(kTokOnGround, 0);
    run();
    EXPECT_EQ(g_gear_lamps[kNoseRed], 2);
    EXPECT_EQ(g_gear_lamps[kNoseGreen], 0);
    EXPECT_EQ(g_gear_lamps[kLeftGreen], 2);
    EXPECT_EQ(g_gear_lamps[kSys2Left], 2);
    EXPECT_EQ(g_gear_lamps[kLeftRed], 0);
    EXPECT_EQ(g_gear_lamps[kTireLamp], 0);
    // Position 0 of the lights switch lights the lamps whatever the gear does, hence the tire lamp
    // and, below, the nose green on a leg still in transit.
    Lights_Test_Status = 0;
    run();
    EXPECT_EQ(g_gear_lamps[kTireLamp], 2);
    // The breaker takes the red lamp out even while the lights switch asks for it, and leaves the
    // green one lit.
    g_circuit_breakers[kBrkGearRedLamps] = 0;
    run();
    EXPECT_EQ(g_gear_lamps[kNoseRed], 0);
    EXPECT_EQ(g_gear_lamps[kNoseGreen], 2);
    Lights_Test_Status = 1;
}

TEST_F(GearTest, TouchdownPutsTheLeverDown) {
    g_gear_lever = 0;
    // Previous 0 and present 1 make this update the touchdown itself, which moves the raised lever
    // to down.
    token_record(kTokOnGround)->previous.n = 0;
    set_token(kTokOnGround, 1);
    run();
    EXPECT_EQ(g_gear_lever, 1);
}

}  // namespace
