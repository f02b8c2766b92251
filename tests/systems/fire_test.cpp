/*
 * Tests the fire panel and cargo fire steps by raising a fire, working the controls as the crew
 * would and letting a number of updates pass. A fire comes from a failure slot or from a simulator
 * token, and the results are read from lamps, switch states, bottles and key events. The controls
 * act at once, while bottles take time to empty, so the tests run many updates after a discharge.
 * An update also runs between raising or ending a fire and touching a control, so that the panel
 * has seen the change.
 */
#include "systems/fire_protection.h"

#include "air_systems_fixture.h"
#include "controls/systems_panels/fire_panel.h"
#include "sim/key_event_ids.h"
#include "systems/apu.h"
#include "systems/failure_scheduler.h"
#include "systems/failures.h"
#include "systems/system_steps.h"

namespace {

using Fire = AirSystems;

// Indexes into g_fire_lamps. The order must match that array, so kApuDetInop keeps its place
// although no test reads it.
enum { kWheelWell, kFault, kApuDetInop, kEng1Ovht, kEng2Ovht, kLeftBottle };

TEST_F(Fire, LoopASelectedAndUnpoweredHidesTheFireAndLightsFault) {
    OVHT_DET_1_Switch_Status = 0;
    set_failure_active(60, 1);
    g_circuit_breakers[99] = 0;
    run(update_fire_panel, 1);
    EXPECT_EQ(g_eng_fire[0], 1);
    // The status joins the switch position and its light in steps of three, so the remainder is
    // the light alone and 0 means dark.
    EXPECT_EQ(Engine_1_Fire_Switch_Status % 3, 0);
    EXPECT_EQ(g_fire_lamps[kEng1Ovht], 0);
    EXPECT_EQ(g_fire_lamps[kFault], 2);
}

// Two discharges give two events in the order they were made, and the count is 2 as soon as the
// second turn is done.
TEST_F(Fire, TwoBottlesIntoBurningEngineTwoBothTellTheSimulator) {
    set_failure_active(61, 1);
    set_token(kTokEngine2Fire, 1.0);
    run(update_fire_panel, 1);
    ctl_engine_fire_pull(0, 1, 0);
    ctl_engine_fire_rotate_l(0, 1);
    ctl_engine_fire_rotate_r(0, 1);   // back to pulled
    ctl_engine_fire_rotate_r(0, 1);
    EXPECT_EQ(g_eng_discharge_count[1], 2);
    run(update_fire_panel, 180);
    EXPECT_EQ(sent(key_event::kEngineFireExtinguisher), (std::vector<uint32_t>{12, 22}));
    EXPECT_EQ(g_fail_eng_fire_2, 0) << "the fire failure ends with the discharge";
}

// The switch is pulled while the engine burns and the fire ends before the turn, so the bottle
// empties but no event goes out and nothing is counted.
TEST_F(Fire, DischargeIntoAnEngineNoLongerBurningChangesOnlyTheBottle) {
    set_failure_active(60, 1);
    run(update_fire_panel, 1);
    ctl_engine_fire_pull(0, 0, 0);
    set_failure_active(60, 0);
    run(update_fire_panel, 1);
    ctl_engine_fire_rotate_l(0, 0);
    run(update_fire_panel, 200);
    EXPECT_TRUE(sent(key_event::kEngineFireExtinguisher).empty());
    EXPECT_EQ(g_eng_discharge_count[0], 0);
    EXPECT_EQ(g_fire_lamps[kLeftBottle], 2) << "the bottle has emptied";
}

TEST_F(Fire, OvhtFireTestLightsEveryFireLightAndWheelWell) {
    ctl_fire_test_set(0, 2);
    run(update_fire_panel, 1);
    EXPECT_EQ(Engine_1_Fire_Switch_Status, 2);
    EXPECT_EQ(Engine_2_Fire_Switch_Status, 2);
    EXPECT_EQ(APU_Fire_Switch_Status, 2);
    EXPECT_EQ(g_fire_lamps[kEng1Ovht], 2);
    EXPECT_EQ(g_fire_lamps[kEng2Ovht], 2);
    EXPECT_EQ(g_fire_lamps[kWheelWell], 2);
    EXPECT_EQ(g_fire_lamps[kFault], 0);
    run(update_fire_panel, 12);
    EXPECT_EQ(g_fire_test_switch, 1) << "the test switch springs back";
    EXPECT_EQ(g_fire_lamps[kWheelWell], 0);
}

TEST_F(Fire, ApuFireShutsTheApuDown) {
    g_apu_ecu_powered = 1;
    g_apu_state = ApuState::kRunning;
    set_token(kTokApuFire, 1.0);
    run(update_fire_panel, 1);
    EXPECT_EQ(g_apu_state, ApuState::kOff);
    // 540 counts are 30 seconds at 18 a second.
    EXPECT_EQ(g_apu_low_oil_window, 540);
    EXPECT_EQ(events(key_event::kApuOff), 1u);
}

class CargoFire : public AirSystems {
protected:
    static void discharge() {
        ctl_cargo_fire_discharge_press(0, 0);   // opens the guard
        ctl_cargo_fire_discharge_press(0, 0);
    }
};

TEST_F(CargoFire, DischargeIntoACompartmentNotOnFireFiresNothing) {
    FWD_Cargo_FIRE_Switch_Status = 3;
    run(update_fire_protection, 1);
    discharge();
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(g_cargo_bottle_available[b][c], 1);
}

// The status 5 is the armed switch, 3, plus its fire light, 2. The fire must outlast 71 updates
// and go out on the 72nd, four seconds after the discharge.
TEST_F(CargoFire, FireGoesOutWhenABottleHasEmptied) {
    set_failure_active(63, 1);
    ctl_fwd_cargo_fire_arm_toggle(0);
    run(update_fire_protection, 1);
    EXPECT_EQ(FWD_Cargo_FIRE_Switch_Status, 3 + 2);
    discharge();
    run(update_fire_protection, 71);
    EXPECT_EQ(g_fail_cargo_fire_fwd, 1);
    run(update_fire_protection, 1);
    EXPECT_EQ(g_fail_cargo_fire_fwd, 0);
}

// The fault light means that exactly one compartment has lost its detectors: losing both leaves it
// dark, and pressing the test changes neither result.
TEST_F(CargoFire, DetectorFaultTable) {
    struct Case {
        bool fwd_lost, aft_lost, test;
        uint8_t light;
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 2}, {true, true, false, 0},
        {true, false, true, 2},   {true, true, true, 0},   {false, false, true, 0},
    };
    for (const Case& c : cases) {
        // Both breakers of a compartment are opened together, and an entry of 0 is an open one.
        for (int brk : {661, 660}) g_circuit_breakers[brk] = !c.fwd_lost;
        for (int brk : {663, 662}) g_circuit_breakers[brk] = !c.aft_lost;
        g_cargo_fire_test_pressed = c.test;
        // Five counts outlast the single update below, so the test button is still held when the
        // light is worked out.
        g_cargo_fire_test_release.timer = c.test ? 5 : -1;
        run(update_fire_protection, 1);
        EXPECT_EQ(g_cargo_detector_fault_light, c.light) << c.fwd_lost << c.aft_lost << c.test;
    }
}

}  // namespace
