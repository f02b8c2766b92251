// The refuelling station: power, valves, displays, the automatic fill and the flow into the tanks.
#include <gtest/gtest.h>
#include "systems/doors.h"

#include "animation/animation.h"
#include "controls/ground_items.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/fuel_panel.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "step_fixture.h"
#include "systems/fuel.h"
#include "systems/refuel.h"
#include "systems/system_steps.h"

namespace {

// Runs update_fuel_tanks against the fake simulator and checks the station's globals, which the
// tests write and read directly, and the data sent out. Station arrays (switches, valves, lights,
// digits) run left main, right main, centre, while the fuel level and weight arrays run centre,
// left, right, so one tank has two indices. Tests that need flow call station_ready first, then
// update until a valve has travelled its full stroke, since a partly open valve passes no fuel.
class Refuel : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        set_token(kTokOnGround, 1.0);
        Parking_Brake_Lever_Status = 1;
        g_sim_rate = 1.0;
        g_refuel_mode_switch = 1;
        simconnect_open_link();
    }
    void TearDown() override {
        // The link closes while the fake simulator, a member of the base fixture, still exists.
        simconnect_close_link();
        StepTest::TearDown();
    }
    void station_ready() {
        g_service_doors[3].position = 100.0;
        g_exterior_items[3].present = g_exterior_items[3].in_place = 1;
        // Half full leaves room for a level to rise and gives an exact value to compare with when
        // it must not.
        for (double& level : g_fuel_tank_levels) level = 0.5;
    }
    void open_valves_fully(std::initializer_list<int> tanks) {
        for (int t : tanks) g_refuel_valve_switch[t] = 1;
        // Six updates bring a valve to 0.9, so the seventh completes the travel; fuel already
        // flows in that seventh update.
        for (int i = 0; i < 7; ++i) update_fuel_tanks();
    }
};

TEST_F(Refuel, ModeTwoWithTheDoorClosedLightsTheDisplaysOnly) {
    g_exterior_items[3].in_place = 1;
    g_refuel_mode_switch = 2;
    g_refuel_mode_timer = 18;
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_display_on, 1);
    EXPECT_EQ(g_refuel_power, 0);
    for (const RefuelTank& t : g_refuel_tanks) {
        EXPECT_EQ(t.valve_command, 0);
        EXPECT_EQ(t.valve_open, 0);
    }
    // With the update above this makes 18, the timer's starting value, so the switch springs back
    // on the last one.
    for (int i = 0; i < 17; ++i) update_fuel_tanks();
    EXPECT_EQ(g_refuel_mode_switch, 1);   // sprung back
    EXPECT_EQ(g_refuel_display_on, 0);
}

TEST_F(Refuel, DisplayCharacters) {
    struct Case {
        double kg;
        uint8_t unit;
        uint8_t chars[5];
    };
    constexpr uint8_t B = kRefuelBlank;
    // The last digit is held at 0 and the rest is cut, not rounded: 12345.6 shows 12340 and 1005
    // shows 1000. Leading zeros are blank, so 5 kg shows a lone 0.
    const Case cases[] = {
        {12345.6, 0, {1, 2, 3, 4, 0}},
        {5.0, 0, {B, B, B, B, 0}},
        {0.0, 0, {B, B, B, B, 0}},
        {1005.0, 0, {B, 1, 0, 0, 0}},
        {460.0, 1, {B, 1, 0, 1, 0}},   // 1014 lb
    };
    g_refuel_mode_switch = 2;
    for (const Case& c : cases) {
        g_options.UNIT = c.unit;
        g_fuel_weight_kg[1] = c.kg;   // left main
        update_fuel_tanks();
        ASSERT_EQ(g_refuel_digits_lit[0], 1);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g_refuel_digits[0][k], c.chars[k]) << c.kg << " " << k;
    }
    // A failed quantity darkens the display and blanks even the final 0.
    g_fuel_qty_fail[0] = 1;
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_digits_lit[0], 0);
    for (uint8_t ch : g_refuel_digits[0]) EXPECT_EQ(ch, B);
}

TEST_F(Refuel, TwoOpenValvesShareTheFlow) {
    station_ready();
    open_valves_fully({0, 2});
    const double left = g_fuel_tank_levels[1], centre = g_fuel_tank_levels[0];
    // Drops what the seventh opening update sent, so the count below covers a single update.
    sim.set_data.clear();
    update_fuel_tanks();
    // Each tank gets half of about 0.833 kg per update; levels are fractions, hence the scaling by
    // capacity.
    EXPECT_NEAR((g_fuel_tank_levels[1] - left) * kMainTankCapacityKg, 0.4166666666666667, 1e-9);
    EXPECT_NEAR((g_fuel_tank_levels[0] - centre) * kCenterTankCapacityKg, 0.4166666666666667, 1e-9);
    EXPECT_EQ(g_fuel_tank_levels[2], 0.5);
    ASSERT_EQ(sim.set_data.size(), 2u);
    EXPECT_EQ(sim.set_data[0].define_id, static_cast<uint32_t>(kDefFuelLeftMain));
    EXPECT_EQ(sim.set_data[1].define_id, static_cast<uint32_t>(kDefFuelCenter));
    EXPECT_EQ(g_refuel_valve_light[0], 1);
    EXPECT_EQ(g_refuel_valve_light[1], 0);
}

TEST_F(Refuel, NoValveFullyOpenNoFlow) {
    station_ready();
    g_refuel_valve_switch[1] = 1;
    for (int i = 0; i < 6; ++i) update_fuel_tanks();   // 0.9 open
    EXPECT_LT(g_refuel_tanks[1].valve_position, 1.0);
    EXPECT_EQ(g_fuel_tank_levels[2], 0.5);
    EXPECT_TRUE(sim.set_data.empty());
    update_fuel_tanks();
    EXPECT_GT(g_fuel_tank_levels[2], 0.5);
}

TEST_F(Refuel, AutomaticFillStopsAbovePreselect) {
    station_ready();
    RefuelTank& t = g_refuel_tanks[2];   // the centre tank
    t.auto_state = RefuelAuto::Filling;
    t.preselect_kg = 5000;
    // Weight and level start from the same 4990 kg, because the fill reads the weight while the
    // flow raises the level.
    g_fuel_weight_kg[0] = 4990.0;
    g_fuel_tank_levels[0] = 4990.0 / kCenterTankCapacityKg;
    int updates = 0;
    // No switch is set: the Filling state alone opens the valve. The cap of 1000 ends the loop if
    // the fill never stops.
    while (t.auto_state == RefuelAuto::Filling && updates < 1000) {
        update_fuel_tanks();
        g_fuel_weight_kg[0] = g_fuel_tank_levels[0] * kCenterTankCapacityKg;   // as the simulator reports it
        ++updates;
        if (t.auto_state == RefuelAuto::Filling) {
            // Reaching exactly 5000 does not end the fill; the quantity has to exceed it.
            EXPECT_LE(t.quantity_kg, 5000.0) << updates;
        }
    }
    EXPECT_EQ(t.auto_state, RefuelAuto::Manual);
    EXPECT_GT(t.quantity_kg, 5000.0);
    // A lone open valve takes the whole flow, about 0.833 kg per update, so the overshoot stays
    // within one update's fuel.
    EXPECT_LT(t.quantity_kg, 5000.0 + 0.84);
    EXPECT_EQ(g_exterior_items[3].state, 3);   // the vehicle is sent away
}

TEST_F(Refuel, SwitchOpenedWhileMovingDropsInTheThirteenthUpdate) {
    station_ready();
    set_token(kTokGroundSpeed, 5.0);
    ctl_refuel_valve_switch_set(1, 2, 1);
    // Twelve updates at 5 kt leave the switch up, which pins the delay from both sides with the
    // check after the loop.
    for (int i = 1; i <= 12; ++i) {
        update_fuel_tanks();
        EXPECT_EQ(g_refuel_valve_switch[2], 1) << i;
    }
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_valve_switch[2], 0);
}

TEST_F(Refuel, CloseOrderHoldsTheValveShut) {
    station_ready();
    g_refuel_valve_switch[1] = 1;
    g_refuel_tanks[1].auto_state = RefuelAuto::CloseOrder;
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_tanks[1].valve_open, 0);
    EXPECT_EQ(g_refuel_valve_switch[1], 0);
    g_exterior_items[3].in_place = 0;   // and without the vehicle nothing opens
    // The close order has already dropped the switch, so Filling is the only remaining demand to
    // open, and the absent vehicle must overrule it.
    g_refuel_tanks[1].auto_state = RefuelAuto::Filling;
    update_fuel_tanks();
    EXPECT_EQ(g_refuel_tanks[1].valve_open, 0);
}

}  // namespace
