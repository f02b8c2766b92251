/*
 * Checks the gear lever, nose wheel tiller and steering guard, parking brake, autobrake selector,
 * manual extension and related lights. A command is tested with its conditions met and unmet, such
 * as the lever lock, hydraulic pressure, released pedals or an open door. The results are read
 * from globals and, for the tiller, from the simulator event list. Timed releases are spread over
 * several steps, so each check runs the one that owns its timer.
 */
#include <cmath>

#include "animation/animation.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/panel_switches.h"
#include "support/controls_fixture.h"
#include "frame/scheduler.h"
#include "sim/key_echoes.h"
#include "sim/module_context.h"
#include "controls/keys/sim_key_events.h"
#include "state/options.h"
#include "surveillance/surveillance.h"
#include "surveillance/alert_table.h"
#include "systems/brakes.h"
#include "systems/failures.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

class GearPanel : public ControlsTest {
protected:
    // Both conditions for the tiller when system A supplies the steering, which is the case while
    // g_gear_hyd_source_b is 0.
    void steering_available() {
        g_hyd_a_pressurised = 1;
        g_nws_enabled = 1;
    }
};

TEST_F(GearPanel, LeverLockBlocksGearUpUnlessManuallyExtended) {
    g_gear_lever_locked = 1;
    // The lever starts down at 1. The lock stops the move up until manual extension is active, and
    // does not stop the move down.
    ctl_gear_lever_toggle(1);
    EXPECT_EQ(g_gear_lever, 1);
    g_manual_extension_active = 1;
    ctl_gear_lever_toggle(1);
    EXPECT_EQ(g_gear_lever, 0);
    ctl_gear_lever_toggle(1);  // down is never locked
    EXPECT_EQ(g_gear_lever, 1);
}

TEST_F(GearPanel, LeverSetOnlyTakesUpOrDown) {
    ctl_gear_lever_set(1, 2);
    ctl_gear_lever_set(1, 1);
    EXPECT_EQ(g_gear_lever, 1);
    ctl_gear_lever_set(1, 0);
    EXPECT_EQ(g_gear_lever, 0);
    ctl_gear_lever_set(1, -1);
    EXPECT_EQ(g_gear_lever, 0);
}

TEST_F(GearPanel, TillerSendsTheSteeringEventWithItsEcho) {
    struct Case {
        double angle;
        int32_t sent;
    };
    // Full travel is 78 degrees, so 39 gives 16383 / 2 = 8191.5, rounded to 8192. -100 is limited
    // to -16383 in the event, while the stored angle keeps the -100 it was given.
    const Case cases[] = {{78.0, 16383}, {-100.0, -16383}, {39.0, 8192}, {0.0, 0}};
    steering_available();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        sim.key_events.clear();
        g_steer_echo = 0;
        ctl_nose_wheel_tiller_set(c.angle);
        ASSERT_EQ(sim.key_events.size(), 1u);
        EXPECT_EQ(sim.key_events[0].id, 66818u);
        EXPECT_EQ(static_cast<int32_t>(sim.key_events[0].value), c.sent);
        EXPECT_EQ(g_steer_echo, 1);
        EXPECT_DOUBLE_EQ(g_tiller_angle, c.angle);
    }
}

TEST_F(GearPanel, TillerNeedsPressureTheTowLeverAwayAndSteering) {
    steering_available();
    g_towing_lever_pos = 5.0;
    ctl_nose_wheel_tiller_set(10.0);
    g_towing_lever_pos = 0.0;
    // Only system A has pressure in this test, so switching the source to B takes the steering
    // supply away.
    g_gear_hyd_source_b = 1;  // system B then
    ctl_nose_wheel_tiller_set(10.0);
    g_gear_hyd_source_b = 0;
    // A NaN has to be turned away before it is scaled, because converting it to an integer is
    // undefined.
    ctl_nose_wheel_tiller_set(std::nan(""));
    EXPECT_TRUE(sim.key_events.empty());
    g_options.IndependantNoseWheelSteeringWheel = 1;
    ctl_nose_wheel_tiller_set(10.0);
    EXPECT_EQ(sim.key_events.size(), 1u);
    // With the independent steering option set, the event is still sent but the angle is not
    // stored.
    EXPECT_EQ(g_tiller_angle, 0.0);
}

TEST_F(GearPanel, NoseSteeringGuard) {
    ctl_nose_steering_set(1, 6, 0);  // out of range: only the guard time
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 0);
    EXPECT_EQ(g_nose_steering.guard.timer, 18);
    // With the guard closed and a last argument of 0, this opens the guard and shows 2; the lever
    // itself remains at 2. The toggle that follows is what moves it to ALT, shown as 1.
    ctl_nose_steering_set(1, 1, 0);
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 2);
    EXPECT_EQ(g_nose_steering.lever, 2);
    ctl_nose_steering_toggle(1);
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 1);
    updates(update_gear_and_brake_temps, 40);
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 1);  // at ALT the guard stays open
    ctl_nose_steering_toggle(1);
    // Back in the normal position the guard stays open for 18 updates and closes on the next one.
    updates(update_gear_and_brake_temps, 18);
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 2);
    update_gear_and_brake_temps();
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 0);

    ctl_nose_steering_set(1, 1, 1);  // second value: straight to ALT
    EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, 1);
}

TEST_F(GearPanel, ParkingBrakeWithAndWithoutTheOption) {
    // Without the option the command simply alternates between set and released, and no timer is
    // loaded.
    ctl_parking_brake_set(1, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    EXPECT_EQ(g_parking_brake_timer, -1);
    ctl_parking_brake_set(1, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);

    g_options.ParkingBrake = 1;
    ctl_parking_brake_set(1, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    // With the option on, the brake is set provisionally for ten updates. Unless the pedals are
    // held, it releases when they run out. A last argument of 1, further down, bypasses this and
    // toggles as before.
    EXPECT_EQ(g_parking_brake_timer, 10);
    ctl_parking_brake_set(1, 0);  // set: stays set
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);

    g_frame_count = 20;
    updates(update_parking_brake, 10);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);  // the window ended without the pedals held
    ctl_parking_brake_set(1, 1);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    ctl_parking_brake_set(1, 1);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
}

TEST_F(GearPanel, AutobrakeSelectorArming) {
    ctl_autobrake_dec(1);
    // Position 0 is RTO, and reaching it loads the arm timer with 24. Position 6 lies beyond the
    // selector's range.
    EXPECT_EQ(g_autobrake_selector, 0);
    EXPECT_EQ(g_rto_arm_timer, 24);
    ctl_autobrake_dec(1);
    EXPECT_EQ(g_autobrake_selector, 0);
    ctl_autobrake_set(1, 6);
    EXPECT_EQ(g_autobrake_selector, 0);

    g_irs_state[1] = IrsState::kNavigating;
    // -16383 on both axes means that the pedals are released, which arming requires along with
    // power and both antiskid channels. The -8000 below counts as a pressed pedal.
    g_brake_axis_left = g_brake_axis_right = -16383;
    g_autobrake_powered = g_antiskid_ch1_ok = g_antiskid_ch2_ok = 1;
    g_brake_axis_right = -8000;  // a pedal pressed: neither armed nor the disarm light
    ctl_autobrake_set(1, 3);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    EXPECT_EQ(g_autobrake_disarm_timer, -1);
    g_brake_axis_right = -16383;
    g_fail_autobrake = 1;
    // The pedals are released but the autobrake has failed, so the attempt is refused with the
    // disarm light timer loaded. A refusal due to a pressed pedal leaves that timer at -1.
    ctl_autobrake_inc(1);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    EXPECT_EQ(g_autobrake_disarm_timer, 18);
    g_fail_autobrake = 0;
    ctl_autobrake_inc(1);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kArmed);
    ctl_autobrake_set(1, 1);
    EXPECT_EQ(g_landing_autobrake_state, AutobrakeState::kOff);
    // No update has run since the failed attempt loaded 18, so it was a command that cleared the
    // timer.
    EXPECT_EQ(g_autobrake_disarm_timer, -1);
}

TEST_F(GearPanel, ButtonsAndLightsRelease) {
    ctl_gear_lock_override_press(1, 0);
    EXPECT_EQ(g_gear_lock_override_release.timer, 18);
    // The button is still in after 18 updates and comes out on the nineteenth.
    updates(update_gear_and_brake_temps, 18);
    EXPECT_EQ(g_gear_lock_override_pressed, 1);
    update_gear_and_brake_temps();
    EXPECT_EQ(g_gear_lock_override_pressed, 0);

    g_gear_horn_state = 2;
    ctl_gear_warning_cutout_press(1, 0);
    ctl_gear_warning_cutout_press(1, 1);
    // The cutout button is released by the alerting step and not by the gear step. The release
    // command has already shortened its hold to two updates.
    updates(alerts_update, 2);
    EXPECT_EQ(g_gear_warning_cutout_pressed, 0);

    ctl_gear_light_press(1, 1, 0);
    ctl_gear_light_press(1, 9, 0);
    ctl_gear_light_press(1, 13, 0);
    updates(update_gear_and_brake_temps, 13);
    EXPECT_EQ(g_gear_lights[1].timer, -1);
    EXPECT_EQ(g_gear_lights[9].timer, 12);  // the autobrake step's light
    updates(update_autobrake, 13);
    EXPECT_EQ(g_gear_lights[9].timer, -1);

    ctl_parking_brake_light_test(1);
    EXPECT_EQ(g_parking_brake_light_test_timer, 12);
    ctl_hyd_eng_low_pressure_light_press(1, 1, 0);
    ctl_hyd_elec_overheat_light_press(1, 2, 0);
    EXPECT_EQ(g_hyd_lights[1].timer, 12);
    ctl_hyd_elec_pump_toggle(1, 1);
    ctl_hyd_eng_pump_toggle(1, 2);
    EXPECT_EQ(ELEC_2_HYD_Switch_Status, 0);
}

TEST_F(GearPanel, ManualGearExtension) {
    ctl_manual_gear_nose_pull();
    EXPECT_EQ(g_manual_gear_handle_request[0], 0);
    ctl_manual_gear_door_toggle();
    EXPECT_EQ(g_manual_gear_door, 1);
    // Placed by hand, as no update runs here to move the door. The door switch alone is not the
    // whole condition: the earlier pull, with the door shut, made no request.
    g_manual_gear_door_pos = 60.0;
    ctl_manual_gear_right_pull();
    EXPECT_EQ(g_manual_gear_handle_request[2], 1);
}

}  // namespace
