#include "controls/systems_panels/air_systems_panel.h"
#include "systems/pressurisation.h"

#include "controls/bus/panel_commands.h"
#include "support/panel_fixture.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/failure_scheduler.h"
#include "systems/failures.h"
#include "systems/irs_model.h"

namespace {

class AirSystems : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        g_circuit_breakers[372] = 1;
        g_bus_powered[37] = 1;
    }
};

}  // namespace

TEST_F(AirSystems, FlightAltitudeKnobAccelerates) {
    std::vector<int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        air_systems_panel_command(121, 1, 0.0, 0.0);
        seen.push_back(g_flt_alt);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{32500, 33500, 35000, 37000, 39500}));
    EXPECT_EQ(g_flt_alt_accel, 6);
    updates(pressurisation_panel_step, 10);
    EXPECT_EQ(g_flt_alt_accel, 1);

    g_flt_alt = 41800;
    ctl_flt_alt_inc(1);
    EXPECT_EQ(g_flt_alt, 42000);
    EXPECT_EQ(g_flt_alt_accel, 1);
}

TEST_F(AirSystems, KnobsOnlyTurnWithoutAPoweredChannel) {
    g_bus_powered[37] = 0;
    ctl_flt_alt_inc(1);
    EXPECT_EQ(g_flt_alt, 32000);
    EXPECT_EQ(g_flt_alt_detent, 1);
    ctl_flt_alt_set(30000);
    EXPECT_EQ(g_flt_alt, 32000);
}

// The knobs act through either automatic channel; channel 1 failed leaves them to channel 2.
TEST_F(AirSystems, KnobsFollowTheAutomaticChannels) {
    struct Case {
        const char* name;
        uint8_t ch1_failed, ch2_powered;
        bool acts;
    } cases[] = {
        {"channel 1", 0, 0, true},
        {"channel 1 failed", 1, 0, false},
        {"channel 1 failed, channel 2", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_failure_active(2, c.ch1_failed);   // Pressurization Auto Fail Channel 1
        g_circuit_breakers[374] = c.ch2_powered;
        g_bus_powered[40] = c.ch2_powered;
        g_flt_alt = 32000;
        ctl_flt_alt_set(30000);
        EXPECT_EQ(g_flt_alt, c.acts ? 30000 : 32000);
    }
}

TEST_F(AirSystems, LandingAltitudeAndSets) {
    g_land_alt = -20000;
    ctl_land_alt_dec(1);
    EXPECT_EQ(g_land_alt, -50);
    ctl_flt_alt_set(43000);
    EXPECT_EQ(g_flt_alt, 32000);
    ctl_flt_alt_set(-1000);
    EXPECT_EQ(g_flt_alt, -1000);
    g_press_state = PressState::kCruise;
    ctl_flt_alt_set(35000);
    EXPECT_EQ(g_press_state, PressState::kClimb);
}

TEST_F(AirSystems, PhaseSixReturnsToClimbBelowTheAircraft) {
    g_press_state = PressState::kReturn;
    g_adiru[0].air_data_valid = 1;
    g_adiru[0].altitude = 31000.0;
    ctl_flt_alt_dec(1);   // 31500: the aircraft plus 200 ft is still below
    EXPECT_EQ(g_press_state, PressState::kReturn);
    ctl_flt_alt_dec(1);   // 30500
    EXPECT_EQ(g_press_state, PressState::kClimb);
}

TEST_F(AirSystems, OutflowValveMovesInManualOnly) {
    g_circuit_breakers[375] = 1;
    g_bus_powered[31] = 1;
    g_outflow_valve = 0.99;
    ctl_outflow_valve_open_press(1, 0);
    EXPECT_EQ(g_outflow_valve, 0.99);   // AUTO mode
    Pressurization_Mode_Selector_Status = 2;
    for (int i = 0; i < 3; ++i) ctl_outflow_valve_open_press(1, 0);
    EXPECT_DOUBLE_EQ(g_outflow_valve, 1.0);
    EXPECT_EQ(g_outflow_valve_switch, 2);
    updates(air_conditioning_panel_step, 12);
    EXPECT_EQ(g_outflow_valve_switch, 1);
}

TEST_F(AirSystems, TripResetKeepsTheLatchesOfActiveFailures) {
    g_bleed_trip[0] = g_bleed_trip[1] = 1;
    g_bleed_light_latch[0] = g_bleed_light_latch[1] = 1;
    g_pack_trip[1] = 1;
    g_zone_duct_ovht[2] = 1;
    g_fail_bleed_trip_1 = 1;
    ctl_trip_reset_press(1, 0);
    EXPECT_EQ(g_bleed_trip[0], 1);
    EXPECT_EQ(g_bleed_light_latch[0], 1);
    EXPECT_EQ(g_bleed_trip[1], 0);
    EXPECT_EQ(g_bleed_light_latch[1], 0);
    EXPECT_EQ(g_pack_trip[1], 0);
    EXPECT_EQ(g_zone_duct_ovht[2], 0);
}

TEST_F(AirSystems, SetIdsByTheirFamilies) {
    air_systems_panel_command(85, 1, 1.0, 0.0);   // already on
    EXPECT_EQ(Engine_Bleed_Air_Switch_1_Status, 1);
    air_systems_panel_command(85, 1, 0.0, 0.0);
    EXPECT_EQ(Engine_Bleed_Air_Switch_1_Status, 0);
    air_systems_panel_command(97, 1, 2.0, 0.0);   // out of range
    EXPECT_EQ(RecircFan_Switch_1_Status, 1);
    air_systems_panel_command(106, 1, 7.0, 0.0);  // zone 2 temperature
    EXPECT_EQ(Temperature_Selector_Status[1], 7);
    air_systems_panel_command(129, 1, 1.0, 0.0);
    EXPECT_EQ(Pressurization_Mode_Selector_Status, 1);
    g_options.HighAltitudeLandingSwitch = 1;
    air_systems_panel_command(132, 1, 1.0, 0.0);
    EXPECT_EQ(High_Altitude_Landing_Switch_Status, 3);
    air_systems_panel_command(152, 1, 0.0, 0.0);  // EXHAUST OFF light
    EXPECT_EQ(g_air_lights[15].timer, 12);
}

// A FLT ALT raised in cruise sends the controller back to its climb; while it returns to the takeoff field, a
// FLT ALT turned above the airplane (by the first valid air data, 200 ft to spare) does too.
TEST_F(AirSystems, FlightAltitudeKnobResumesTheClimb) {
    struct Case {
        const char* name;
        PressState state;
        int dir;          // a knob click up or down; 0 a set to 33000
        uint8_t valid0;   // ADIRU 1's air data valid, else ADIRU 2's is the one taken
        double altitude;  // the first valid air data's altitude
        PressState after;
    } cases[] = {
        {"cruise, up", PressState::kCruise, +1, 1, 0.0, PressState::kClimb},
        {"cruise, down", PressState::kCruise, -1, 1, 0.0, PressState::kCruise},
        {"cruise, set higher", PressState::kCruise, 0, 1, 0.0, PressState::kClimb},
        {"descent, up", PressState::kDescent, +1, 1, 0.0, PressState::kDescent},
        // One click moves FLT ALT by 500 ft from 32000.
        {"return, up, under the airplane", PressState::kReturn, +1, 1, 32400.0, PressState::kClimb},
        {"return, down, under the airplane", PressState::kReturn, -1, 1, 31400.0, PressState::kClimb},
        {"return, up, above the airplane", PressState::kReturn, +1, 1, 32200.0, PressState::kReturn},
        {"return, ADIRU 2 taken", PressState::kReturn, +1, 0, 32400.0, PressState::kClimb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_flt_alt = 32000;
        g_flt_alt_accel = 1;
        g_press_state = c.state;
        g_adiru[0] = AdiruAirData{};
        g_adiru[1] = AdiruAirData{};
        // The one not taken sits far above, so that taking it would keep the return.
        g_adiru[0].air_data_valid = c.valid0;
        g_adiru[0].altitude = c.valid0 ? c.altitude : 1.0e5;
        g_adiru[1].air_data_valid = 1;
        g_adiru[1].altitude = c.valid0 ? -1.0e5 : c.altitude;
        if (c.dir > 0) ctl_flt_alt_inc(1);
        if (c.dir < 0) ctl_flt_alt_dec(1);
        if (c.dir == 0) ctl_flt_alt_set(33000);
        EXPECT_EQ(g_press_state, c.after);
    }
}
