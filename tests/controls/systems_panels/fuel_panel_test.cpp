/*
 * Checks the crossfeed selector, fuel pump switches, panel lights, refuel valve switches and the
 * fueling test switch. Commands move the switches and load timers, which count down when a test
 * runs the owning step: update_fuel_system for the panel lights, update_fuel_tanks for the refuel
 * lights and test switch. Values that a control does not have are ignored, leaving its position as
 * it was.
 */
#include "controls/systems_panels/fuel_panel.h"
#include "systems/refuel.h"
#include "support/controls_fixture.h"
#include "systems/electrical.h"
#include "systems/failure_scheduler.h"
#include "systems/system_steps.h"
#include "systems/fuel.h"

namespace {

class FuelPanel : public ControlsTest {};

TEST_F(FuelPanel, CrossfeedToggleStartsTheTransitOnlyWhenPoweredAndNotFailed) {
    struct Case {
        const char* name;
        bool powered, failed_closed, failed_open;
        int32_t timer_after;
    };
    const Case cases[] = {
        {"unpowered", false, false, false, 5},
        {"powered", true, false, false, 18},
        {"failed closed", true, true, false, 5},
        {"failed open", true, false, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bus is on in all four rows, so the breaker alone decides whether the valve has
        // power.
        g_circuit_breakers[196] = c.powered;
        g_bus_powered[32] = 1;
        g_crossfeed_failed_closed = c.failed_closed;
        set_failure_active(91, c.failed_open);   // Cross Feed Valve Stuck - Open Position
        // A marker different from the 18 that a transit loads. If 5 survives, the toggle moved the
        // selector without starting the valve.
        g_crossfeed_transit = 5;
        const uint8_t before = Fuel_Crossfeed_Selector_Status;
        ctl_fuel_crossfeed_toggle(1);
        EXPECT_NE(Fuel_Crossfeed_Selector_Status, before);
        EXPECT_EQ(g_crossfeed_transit, c.timer_after);
    }
}

TEST_F(FuelPanel, PumpSetsIgnoreTheSameValueAndOutOfRange) {
    ctl_fuel_pump_l_fwd_set(1, 1);
    ctl_fuel_pump_l_fwd_set(1, 2);
    EXPECT_EQ(Fuel_L_FWD_Switch_Status, 1);
    ctl_fuel_pump_r_aft_set(1, 0);
    EXPECT_EQ(Fuel_R_AFT_Switch_Status, 0);
    ctl_fuel_pump_toggle(1, 0);
    EXPECT_EQ(Fuel_CENTER_L_Switch_Status, 0);
}

TEST_F(FuelPanel, LightsHoldTheFirstPressFlag) {
    ctl_fuel_light_press(1, 6, 0);
    // Lowered to make the reload to 12 visible. The second press passes 0, but the flag of the
    // first press is kept.
    g_fuel_lights[6].timer = 4;
    ctl_fuel_light_press(0, 6, 0);
    EXPECT_EQ(g_fuel_lights[6].timer, 12);
    EXPECT_EQ(g_fuel_lights[6].play, 1);
    ctl_fuel_spar_valve_light_press(1, 1, 0);
    ctl_fuel_spar_valve_light_press(1, 2, 0);
    // Spar valve light 1 is kept in slot 12 of the general fuel light array, and the 13 updates
    // below take its timer from 12 to -1.
    EXPECT_EQ(g_fuel_lights[12].timer, 12);
    updates(update_fuel_system, 13);
    EXPECT_EQ(g_fuel_lights[12].timer, -1);
}

TEST_F(FuelPanel, RefuelValveSwitchesAndTheirLights) {
    ctl_refuel_valve_switch_toggle(1, 2);
    EXPECT_EQ(g_refuel_valve_switch[2], 1);
    EXPECT_EQ(g_refuel_switch_timer[2], 12);
    ctl_refuel_valve_switch_toggle(1, 2);
    EXPECT_EQ(g_refuel_valve_switch[2], 0);
    ctl_refuel_valve_switch_set(1, 3, 1);
    ctl_refuel_valve_switch_set(1, 0, 2);
    EXPECT_EQ(g_refuel_valve_switch[0], 0);

    ctl_refuel_valve_light_press(1, 1);  // press and release act alike
    EXPECT_EQ(g_refuel_valve_lights[1].timer, 12);
    updates(update_fuel_tanks, 13);
    EXPECT_EQ(g_refuel_valve_lights[1].timer, -1);
}

TEST_F(FuelPanel, FuelingTestSwitchReturnsSilentlyToRest) {
    ctl_fuel_service_switch_dec(1);
    // The switch rests at 1, so this second dec is already at the end. It leaves the position at 0
    // with the return timer at its full 18.
    ctl_fuel_service_switch_dec(1);
    EXPECT_EQ(g_refuel_mode_switch, 0);
    EXPECT_EQ(g_refuel_mode_timer, 18);
    updates(update_fuel_tanks, 17);
    EXPECT_EQ(g_refuel_mode_switch, 0);
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_mode_switch, 1);

    ctl_fuel_service_switch_set(1, 2);
    updates(update_fuel_tanks, 5);
    ctl_fuel_service_switch_set(1, 1);  // leaves the return running
    // 18 less the five updates already run. A set to the rest position neither reloads the timer
    // nor clears it.
    EXPECT_EQ(g_refuel_mode_timer, 13);
    ctl_fuel_service_switch_set(1, 3);
    EXPECT_EQ(g_refuel_mode_switch, 1);
}

}  // namespace
