/*
 * These tests drive the flight control step and check the trim conversion, the rudder limit, the
 * panel lamps, the yaw damper and the rudder events sent to the simulator. Inputs go in through
 * globals and simulator tokens, one or more updates run, and results are read from globals or the
 * recorded events. Several results depend on earlier updates, such as the reducer's hysteresis and
 * the yaw damper's power-up, so the steps of a test cannot be reordered freely.
 */
#include "step_fixture.h"

#include <cmath>

#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/aircraft_config.h"
#include "sim/key_echoes.h"
#include "sim/key_event_ids.h"
#include "autoflight/autoflight.h"
#include "surveillance/alert_table.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/flight_controls_step.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

using namespace key_event;

class FlightControlsTest : public StepTest {
protected:
    // Both hydraulic systems, air data and flap electronics start healthy, so a test takes away
    // just the supply it examines.
    void SetUp() override {
        StepTest::SetUp();
        Lights_Test_Status = 1;
        g_cfg_elevator_trim_limit = 15.0;
        g_hyd_a_pressurised = g_hyd_b_pressurised = 1;
        g_adr_airspeed_valid[0] = 1;
        g_flap_electronics_powered = 1;
    }
    static void run(int n = 1) {
        for (int i = 0; i < n; ++i) update_flight_controls();
    }
};

TEST_F(FlightControlsTest, TrimUnitsToTheSimulatorsAngle) {
    // Units run from -0.2 to 16.9, a span of 17.1, mapped onto minus to plus the limit. With a
    // limit of 15, 5.0 units lie 5.2 above the bottom, which gives about -5.88 degrees. A zero or
    // negative limit falls back to 15.
    struct Case { double limit, units, degrees; } cases[] = {
        {15.0, 16.9, 15.0},
        {15.0, -0.2, -15.0},
        {15.0, 5.0, -15.0 + 30.0 * 5.2 / 17.1},
        {12.0, 16.9, 12.0},
        {0.0, 16.9, 15.0},    // a limit of 0 in aircraft.cfg: the default
        {-3.0, -0.2, -15.0},
    };
    for (const Case& c : cases) {
        g_cfg_elevator_trim_limit = c.limit;
        EXPECT_NEAR(trim_units_to_sim(c.units), c.degrees, 1e-9) << c.limit << " " << c.units;
    }
}

// The units the step reads back from the simulator's angle are the inverse, also with a bad configured limit.
TEST_F(FlightControlsTest, TrimUnitsFromTheSimulatorsAngle) {
    for (double limit : {15.0, 0.0}) {
        g_cfg_elevator_trim_limit = limit;
        set_token(kTokElevatorTrim, trim_units_to_sim(5.0));
        run();
        EXPECT_NEAR(g_trim_units, 5.0, 1e-9) << limit;
        // Guards the limit of 0: a wheel angle worked out from it without the fallback could come
        // out infinite or not a number.
        EXPECT_TRUE(std::isfinite(g_trim_wheel_angle));
    }
}

TEST_F(FlightControlsTest, RudderReducerHoldsBetween132And137Knots) {
    // Read in order. 137 does not engage the reducer, 137.5 does, 132 still holds it and 131.9
    // lets go. The speed of 135 appears three times because its result depends on the state before
    // it.
    struct Step { double cas; uint8_t active; } steps[] = {
        {130, 0}, {135, 0}, {137, 0}, {137.5, 1}, {135, 1}, {132, 1}, {131.9, 0}, {135, 0},
    };
    for (const Step& s : steps) {
        g_adc_cas[0] = s.cas;
        run();
        EXPECT_EQ(g_rudder_reducer_active, s.active) << s.cas;
    }
    g_adc_cas[0] = 250;
    // The factor moves in small steps, so it needs these updates to settle at its value for 250
    // kt, about 0.68.
    run(40);
    EXPECT_NEAR(g_rudder_limit_factor, 0.65 / (0.975 - 0.075 * 50.0 / 200.0), 1e-9);   // the gain at 250 kt
    g_adr_airspeed_valid[0] = 0;   // invalid air data releases it; the factor runs back by 0.05 an update
    const double before = g_rudder_limit_factor;
    run();
    EXPECT_EQ(g_rudder_reducer_active, 0);
    EXPECT_NEAR(g_rudder_limit_factor, before + 0.05, 1e-9);
}

TEST_F(FlightControlsTest, LowPressureLampsFollowTheirSystemAndSwitch) {
    // Lamps read 2 when lit and 0 when out. The second and third cases share the switch positions
    // and differ in B pressure and the standby flag: with the flag set the A lamp stays out,
    // without it the A lamp lights although system A has pressure.
    struct Case { uint8_t a, b, hyd_a, hyd_b, stby_flag; uint8_t lamp_a, lamp_b; } cases[] = {
        {3, 3, 1, 1, 0, 0, 0},
        {1, 3, 1, 0, 1, 0, 2},   // STBY RUD A with B lost: B LOW PRESSURE
        {1, 3, 1, 1, 0, 2, 0},   // STBY RUD A without the standby rudder's pressure flag
        {2, 3, 1, 1, 0, 2, 0},   // A OFF
        {3, 3, 0, 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        g_flt_guards[0].lever = c.a;
        g_flt_guards[1].lever = c.b;
        g_hyd_a_pressurised = c.hyd_a;
        g_hyd_b_pressurised = c.hyd_b;
        g_stby_rudder_flag = c.stby_flag;
        run();
        EXPECT_EQ(g_flt_control_lamps[kLampFltControlALowPressure], c.lamp_a) << int(c.a) << int(c.hyd_b);
        EXPECT_EQ(g_flt_control_lamps[kLampFltControlBLowPressure], c.lamp_b) << int(c.a) << int(c.hyd_b);
    }
}

TEST_F(FlightControlsTest, TrimFailLampsOnTheRecallOfTheComputersApart) {
    // Available computers and navigating references leave the trim fail lamps no other reason to
    // light, as the first two checks confirm.
    g_fcc_available[0] = g_fcc_available[1] = 1;
    g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
    run();
    EXPECT_EQ(g_flt_control_lamps[kLampMachTrimFail], 0);
    EXPECT_EQ(g_flt_control_lamps[kLampSpeedTrimFail], 0);
    g_recall_flags[4] = g_recall_flags[5] = 1;   // a recall found FCC A and B apart
    run();
    EXPECT_EQ(g_flt_control_lamps[kLampMachTrimFail], 2);
    EXPECT_EQ(g_flt_control_lamps[kLampSpeedTrimFail], 2);
    // The flags are globals, so they are cleared here to keep the recall from outlasting the test.
    g_recall_flags[4] = g_recall_flags[5] = 0;
}

TEST_F(FlightControlsTest, TheSimulatorsYawDamperIsSwitchedOff) {
    set_token(kTokYawDamper, 1);
    run();
    EXPECT_EQ(events(kYawDamperSet, 0), 1u);
    EXPECT_EQ(g_yaw_damper_echo, 1);
    // Stands in for the simulator obeying the event. With the damper reported off, the count stays
    // at 1, so the event goes out on a mismatch and not on each update.
    set_token(kTokYawDamper, 0);
    run();
    EXPECT_EQ(events(kYawDamperSet), 1u);
}

TEST_F(FlightControlsTest, YawDamperEngagesWithItsTestAndTripsWithoutComputers) {
    g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
    Yaw_Damper_Switch_Status = 1;
    run(95);   // the computers' 90-update power-up
    EXPECT_EQ(g_yd_computer_valid[0], 1);
    EXPECT_EQ(g_yaw_damper_engaged, 1);
    EXPECT_EQ(g_flt_control_lamps[kLampYawDamper], 0);

    g_fail_yaw_damper = 1;
    // The failure disengages the damper within two updates, but the inhibit of 2 holds the switch
    // on for them. The third update lets the switch trip.
    g_yaw_damper_trip_inhibit = 2;
    run(2);
    EXPECT_EQ(g_yaw_damper_engaged, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 1) << "held while the inhibit runs";
    run();
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
    EXPECT_EQ(g_flt_control_lamps[kLampYawDamper], 2);
}

TEST_F(FlightControlsTest, RudderWithoutHydraulicsFloatsToCentre) {
    g_hyd_a_pressurised = g_hyd_b_pressurised = 0;
    set_token(kTokRudder, 10.0);
    set_token(kTokAirspeed, 150.0);
    // Centred pedals with the rudder at 10 leave a deflection to run out, so one event is sent.
    g_rudder_axis = 0;
    run();
    EXPECT_EQ(g_rudder_hyd_powered, 0);
    ASSERT_EQ(events(kRudderSet), 1u);
    g_rudder_axis = 5000;   // the pilot holds the pedals within the limit: nothing sent
    run();
    EXPECT_EQ(events(kRudderSet), 1u);
    // With pressure back, centred pedals no longer cause an event; the total of 1 shows that
    // floating has ended.
    g_hyd_a_pressurised = 1;
    g_rudder_axis = 0;
    run();
    EXPECT_EQ(events(kRudderSet), 1u);
}

}  // namespace
