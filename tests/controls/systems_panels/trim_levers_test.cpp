/*
 * Checks the trim switches, flap lever and speed brake lever through their handlers, using the
 * global lever state and the key events sent to the simulator. Moving a control and sending its
 * event are separate results: a switch can move while limits or an open breaker hold the event
 * back. Spring returns happen in the update steps, so they are counted in updates.
 */
#include "controls/systems_panels/trim_levers.h"
#include "autoflight/autoflight.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "support/controls_fixture.h"
#include "systems/electrical.h"
#include "systems/flight_controls.h"
#include "systems/speedbrake.h"
#include "systems/system_steps.h"
#include "controls/panel_switches.h"

namespace {

class TrimPanel : public ControlsTest {};

// The trims -0.7 and 16.4 lie just inside the range, 16.5 and -0.8 just outside, so four calls
// leave two events. ASSERT stops the test before an empty list could be indexed.
TEST_F(TrimPanel, ElectricTrimStepsWithinTheTrimRange) {
    const double trims[] = {-0.7, 16.4, 16.5, -0.8};
    for (double t : trims) {
        g_trim_units = t;
        ctl_elec_trim_nose_up();
    }
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65615u);
    EXPECT_EQ(g_trim_motion_timer, 6);
}

// With flaps at 1 and trim at 14.0, nose down sends its event and drops the autopilot. Nose up at
// 14.1 sends none but is still recorded as the last action, so the limit holds back only the
// event.
TEST_F(TrimPanel, WheelTrimSendsWithinItsWindowAndDisengagesTheAutopilot) {
    g_stab_trim_elec_ok = 1;
    g_flap_lever = 1;
    g_trim_units = 14.0;
    g_ap_cmd_a = 1;
    ctl_stab_trim_nose_down(1, 0, 1, 0);
    ASSERT_EQ(key_events_with_id(65607), 1u);
    EXPECT_EQ(g_wheel_trim_switch[0], 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_ap_disc_warning[1], 2);
    EXPECT_EQ(g_af_last_action[0], 1416);

    g_trim_units = 14.1;
    ctl_stab_trim_nose_up(1, 1, 1, 0);
    EXPECT_EQ(key_events_with_id(65615), 0u);
    EXPECT_EQ(g_af_last_action[1], 1417);

    g_flap_lever = 0;
    g_trim_units = 3.0;  // below the flaps-up limit
    ctl_stab_trim_nose_up(1, 1, 1, 1);
    EXPECT_EQ(key_events_with_id(65615), 0u);
    EXPECT_EQ(g_trim_wheel_motion, 3);
}

// The 5 is a marker: it must survive, as the autopilot does. Side 3 does not exist, so switch 1
// stays centred at 1.
TEST_F(TrimPanel, WheelTrimInApproachModesKeepsTheAutopilot) {
    g_ap_cmd_b = 1;
    g_autoland_fma_shown = 6;   // LAND 3
    g_af_last_action[0] = 5;
    ctl_stab_trim_nose_up(1, 0, 1, 0);
    EXPECT_EQ(g_ap_cmd_b, 1);
    EXPECT_EQ(g_af_last_action[0], 5);
    ctl_stab_trim_nose_up(1, 3, 1, 0);
    EXPECT_EQ(g_wheel_trim_switch[1], 1);
}

// The release starts a short delay: the switch still reads 2 after two updates and centres on the
// third.
TEST_F(TrimPanel, WheelTrimSwitchReturnsAfterRelease) {
    ctl_stab_trim_nose_up(1, 0, 1, 0);
    ctl_stab_trim_release(0);
    updates(update_flight_controls, 2);
    EXPECT_EQ(g_wheel_trim_switch[0], 2);
    update_flight_controls();
    EXPECT_EQ(g_wheel_trim_switch[0], 1);
}

TEST_F(TrimPanel, FlapLeverStopsAtItsDetents) {
    ctl_flap_lever_up();
    EXPECT_EQ(g_flap_lever, 0);
    // The detents run from 0 to 8, so ten steps go past the end on purpose.
    for (int i = 0; i < 10; ++i) ctl_flap_lever_down();
    EXPECT_EQ(g_flap_lever, 8);
}

TEST_F(TrimPanel, SpeedBrakeArmsWhenEnteringTheArmedRange) {
    g_spoiler_power = 1;
    g_circuit_breakers[108] = 1;
    g_bus_powered[40] = 1;
    ctl_speedbrake_lever_set(40);
    EXPECT_EQ(g_speedbrake_armed, 1);
    ctl_speedbrake_lever_set(20);
    EXPECT_EQ(g_speedbrake_armed, 0);
    // The value 225 is refused and the lever stays at 20. After an automatic deployment a move to
    // 50 is taken, but does not arm.
    ctl_speedbrake_lever_set(225);
    EXPECT_EQ(g_speedbrake_lever, 20);
    g_speedbrake_auto_deployed = 1;
    ctl_speedbrake_lever_set(50);
    EXPECT_EQ(g_speedbrake_lever, 50);
    EXPECT_EQ(g_speedbrake_armed, 0);
}

TEST_F(TrimPanel, RudderAndAileronTrim) {
    g_bus_powered[5] = 1;
    g_circuit_breakers[165] = 1;
    ctl_rudder_trim_dec(1);  // breaker 166 open: moves, no event
    EXPECT_EQ(g_rudder_trim_knob, 0);
    EXPECT_TRUE(sim.key_events.empty());
    ctl_aileron_trim_inc(1);
    ctl_aileron_trim_inc(1);
    EXPECT_EQ(key_events_with_id(66277), 2u);
    EXPECT_EQ(sim.key_events[0].value, 1u);
    // One step times both controls: the aileron switch holds for 11 updates and centres on the
    // twelfth, by when the rudder knob is back too.
    updates(update_rudder_trim_indicator, 11);
    EXPECT_EQ(g_aileron_trim_switch, 2);
    update_rudder_trim_indicator();
    EXPECT_EQ(g_aileron_trim_switch, 1);
    EXPECT_EQ(g_rudder_trim_knob, 1);
}

}  // namespace
