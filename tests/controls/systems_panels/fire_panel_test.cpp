/*
 * Checks the fire handles, extinguisher bottles, test switches, cargo fire controls and lights. A
 * handle has to be unlocked before it can be pulled, and rotating it then fires a bottle and
 * clears that bottle's availability flag until a recharge. Handle statuses are 0 in, 3 pulled, 6
 * rotated left and 9 rotated right. Timers are split between two steps: update_fire_panel runs the
 * test switches, the override and the bell cutout, while update_fire_protection runs the cargo
 * discharge guard and the cargo test button.
 */
#include "controls/systems_panels/fire_panel.h"
#include "support/controls_fixture.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "systems/fire_protection.h"
#include "systems/system_steps.h"

namespace {

class FirePanel : public ControlsTest {
protected:
    // Used by the APU shutdown test. The rotation test sets g_apu_squib_live directly instead, as
    // it checks the bottle and not the supply behind it.
    void apu_fire_power() {
        g_circuit_breakers[118] = 1;
        g_circuit_breakers[211] = 1;
        g_bus_powered[40] = 1;
        g_apu_ecu_powered = 1;
    }
};

TEST_F(FirePanel, LockedHandlesAreInert) {
    // There is no fire and no override here, and the last argument is 0. Later tests get the same
    // pull through by changing one of these: a last argument of 1, a fire warning, or an unlock
    // first.
    ctl_apu_fire_pull(1, 0);
    ctl_engine_fire_pull(1, 0, 0);
    ctl_engine_fire_rotate_l(1, 0);
    ctl_apu_fire_set(1, 2, 0);
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    EXPECT_EQ(Engine_1_Fire_Switch_Status, 0);
    EXPECT_TRUE(sim.key_events.empty());
    EXPECT_EQ(g_apu_bottle_available, 1);
}

TEST_F(FirePanel, ApuHandleShutsTheApuDown) {
    apu_fire_power();
    ctl_apu_fire_pull(1, 1);  // APU off: the shutdown flag without an event
    EXPECT_EQ(APU_Fire_Switch_Status, 3);
    EXPECT_EQ(g_apu_egt_peak_armed, 1);
    EXPECT_TRUE(sim.key_events.empty());
    ctl_apu_fire_pull(1, 0);  // push in: 66705 whatever the run state
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    ASSERT_EQ(sim.key_events.size(), 1u);
    EXPECT_EQ(sim.key_events[0].id, 66705u);

    g_apu_state = ApuState::kRunning;
    g_apu_fire = 1;
    // The last argument is 0 again, so it is the APU fire set above that releases the handle. With
    // the APU running, this pull sends an event of its own, the second in the list.
    ctl_apu_fire_pull(1, 0);
    EXPECT_EQ(g_apu_state, ApuState::kOff);
    EXPECT_EQ(g_apu_low_oil_window, 540);
    EXPECT_EQ(sim.key_events.size(), 2u);
}

TEST_F(FirePanel, ApuRotationDischargesItsBottleOnce) {
    g_apu_squib_live = 1;
    // Goes from pushed in to rotated right in one call. Going from right to left takes two calls,
    // with a stop at pulled, while position 0 is reached from rotated left in one.
    ctl_apu_fire_set(1, 3, 1);
    EXPECT_EQ(APU_Fire_Switch_Status, 9);
    EXPECT_EQ(g_apu_bottle_available, 0);
    EXPECT_EQ(g_apu_discharge_timer, 180);
    ctl_apu_fire_set(1, 2, 0);  // from rotated right only back to pulled
    EXPECT_EQ(APU_Fire_Switch_Status, 3);
    ctl_apu_fire_set(1, 2, 0);
    EXPECT_EQ(APU_Fire_Switch_Status, 6);
    ctl_apu_fire_set(1, 0, 0);
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    ctl_apu_bottle_recharge();
    EXPECT_EQ(g_apu_bottle_available, 1);
    EXPECT_EQ(g_apu_bottle_charge, 72);
}

TEST_F(FirePanel, EngineHandleDischargesEachBottleOnceIntoEachEngine) {
    g_engine_fire_warning[0] = 1;
    ctl_engine_fire_pull(1, 0, 0);
    EXPECT_EQ(Engine_1_Fire_Switch_Status, 3);
    ASSERT_EQ(sim.key_events.size(), 1u);
    // The event belongs to the engine: 65919 for engine 1 and 65920 for engine 2. Its value is 0
    // on the pull and 16384 when the handle goes back in.
    EXPECT_EQ(sim.key_events[0].id, 65919u);
    EXPECT_EQ(sim.key_events[0].value, 0u);

    ctl_engine_fire_rotate_l(1, 0);
    EXPECT_EQ(g_eng_discharge_count[0], 1);
    EXPECT_EQ(g_eng_discharge_timer[0], 180);
    EXPECT_EQ(g_engine_bottle_available[0][0], 0);
    ctl_engine_fire_rotate_r(1, 0);  // back to pulled
    ctl_engine_fire_rotate_l(1, 0);  // second left rotation: nothing more
    EXPECT_EQ(g_eng_discharge_count[0], 1);
    // The handle is at left again, so it takes two steps to reach right: the first to pulled, the
    // second to 9, where the other bottle adds the second discharge.
    ctl_engine_fire_rotate_r(1, 0);
    ctl_engine_fire_rotate_r(1, 0);
    EXPECT_EQ(Engine_1_Fire_Switch_Status, 9);
    EXPECT_EQ(g_eng_discharge_count[0], 2);

    g_engine_bottle_charge[1] = 10;  // no pressure: the flag still clears
    ctl_engine_fire_set(1, 1, 3, 1);
    EXPECT_EQ(Engine_2_Fire_Switch_Status, 9);
    EXPECT_EQ(g_eng_discharge_count[1], 0);
    EXPECT_EQ(g_engine_bottle_available[1][1], 0);
    ctl_engine_fire_set(1, 1, 0, 0);
    EXPECT_EQ(Engine_2_Fire_Switch_Status, 0);
    EXPECT_EQ(sim.key_events.back().id, 65920u);
    EXPECT_EQ(sim.key_events.back().value, 16384u);
    ctl_engine_bottle_recharge(1);
    EXPECT_EQ(g_engine_bottle_available[1][1], 1);
}

TEST_F(FirePanel, OverrideUnlocksForThirtySixUpdates) {
    ctl_engine_fire_unlock(1);
    // No fire warning is set and the last argument is 0, so the override alone lets this pull
    // through.
    ctl_engine_fire_pull(1, 1, 0);
    EXPECT_EQ(Engine_2_Fire_Switch_Status, 3);
    updates(update_fire_panel, 36);
    EXPECT_EQ(g_engine_fire_override[1], 0);
}

TEST_F(FirePanel, TestSwitchesReturnToTheCentre) {
    ctl_ext_test_dec(1);
    ctl_ext_test_dec(1);  // at the end: the return restarts
    EXPECT_EQ(g_ext_test_switch, 0);
    // Two runs of 11 make 22 updates, well past the return time of 12. The switch still stands at
    // 0 because the command between them restarted the timer; the twelfth update after that
    // command returns it.
    updates(update_fire_panel, 11);
    ctl_ext_test_dec(1);
    updates(update_fire_panel, 11);
    EXPECT_EQ(g_ext_test_switch, 0);
    update_fire_panel();
    EXPECT_EQ(g_ext_test_switch, 1);

    ctl_fire_test_set(1, 2);
    EXPECT_EQ(g_fire_test_return.timer, 12);
    // Out of range, so it neither moves the switch nor disturbs the return already running.
    ctl_fire_test_set(1, 3);
    updates(update_fire_panel, 12);
    EXPECT_EQ(g_fire_test_switch, 1);
    ctl_ext_test_set(1, 2);
    // Setting the centre by command leaves the return timer at 12 instead of cancelling it.
    ctl_ext_test_set(1, 1);
    EXPECT_EQ(g_ext_test_return.timer, 12);
}

TEST_F(FirePanel, CargoArmAndDischarge) {
    g_cargo_fire_fwd = 1;
    g_cargo_squib_live[0] = g_cargo_squib_live[1] = 1;
    ctl_cargo_fire_arm_set(1, 0, 1);
    ctl_cargo_fire_arm_set(1, 0, 1);
    EXPECT_EQ(FWD_Cargo_FIRE_Switch_Status, 3);
    // The first press opens the guard and the second one discharges. Both bottles are spent on the
    // armed forward compartment, which is the second index of the availability flags.
    ctl_cargo_fire_discharge_press(1, 0);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 1);
    ctl_cargo_fire_discharge_press(1, 0);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 7);
    EXPECT_EQ(g_cargo_bottle_available[0][0], 0);
    EXPECT_EQ(g_cargo_bottle_available[1][0], 0);
    EXPECT_EQ(g_cargo_bottle_available[0][1], 1);  // AFT not armed

    CARGO_FIRE_Discharge_Switch_Status = 6;
    ctl_cargo_fire_discharge_set(1, 0, 0);  // the closed guard opens first
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 7);
    CARGO_FIRE_Discharge_Switch_Status = 6;
    ctl_cargo_fire_discharge_set(1, 0, 1);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 0);
    ctl_cargo_fire_discharge_set(1, 0, 1);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 0);

    ctl_cargo_fire_discharge_press(1, 0);
    // This guard stays open for 17 updates and closes on the eighteenth.
    updates(update_fire_protection, 17);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 1);
    update_fire_protection();
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 0);
    ctl_cargo_bottles_recharge();
    EXPECT_EQ(g_cargo_bottle_available[1][0], 1);
}

TEST_F(FirePanel, ButtonsSelectorsAndLights) {
    ctl_bell_cutout_press(1, 0);
    // The release shortens the hold, so two updates are enough to let the button out.
    ctl_bell_cutout_press(1, 1);
    updates(update_fire_panel, 2);
    EXPECT_EQ(g_bell_cutout_pressed, 0);
    ctl_cargo_fire_test_press(1, 0);
    updates(update_fire_protection, 12);
    EXPECT_EQ(g_cargo_fire_test_pressed, 0);
    ctl_ovht_det_1_inc(1);
    ctl_ovht_det_1_inc(1);
    EXPECT_EQ(OVHT_DET_1_Switch_Status, 2);
    ctl_cargo_det_set(1, 1, 0);
    ctl_cargo_det_set(1, 1, 3);
    EXPECT_EQ(DET_Select_2_Switch_Status, 0);
    ctl_fire_light_press(1, 14, 0);
    ctl_fire_light_press(1, 0, 0);
    // Both lights were pressed together, but this step runs only the first one down. Light 14
    // still holds its full 12 because another step owns its timer.
    updates(update_fire_panel, 13);
    EXPECT_EQ(g_fire_lights[0].timer, -1);
    EXPECT_EQ(g_fire_lights[14].timer, 12);
}

}  // namespace
