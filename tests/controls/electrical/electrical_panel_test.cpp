/*
 * Checks how the electrical panel's handlers switch the six breakers and move their switches and
 * guards. A test puts the power sources and breakers into globals, calls a handler and compares
 * all six breakers at once, so a breaker that moves by mistake fails too. Breakers react within
 * the handler call, while spring-back, guard closing and button release count down in
 * electrical_update and need it to be run.
 */
#include "controls/electrical/electrical_panel.h"
#include "animation/animation.h"
#include "controls/electrical/electrical_handlers.h"
#include "support/controls_fixture.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/electrical_step.h"

namespace {

// The six breakers as one comparable record: GCB1, GCB2, APB, BTB1, BTB2, EPC.
struct Breakers {
    uint8_t gcb1, gcb2, apb, btb1, btb2, epc;
    bool operator==(const Breakers&) const = default;
};
// The values are matched by position, so their order has to stay that of the struct's fields.
Breakers breakers() { return {GCB1_Close, GCB2_Close, APB_Close, BTB1_Close, BTB2_Close, EPC_Close}; }
// Writes the breakers directly, with no handler's conditions applied, to give a test its starting
// state.
void set_breakers(Breakers b) {
    GCB1_Close = b.gcb1;
    GCB2_Close = b.gcb2;
    APB_Close = b.apb;
    BTB1_Close = b.btb1;
    BTB2_Close = b.btb2;
    EPC_Close = b.epc;
}

class ElectricalPanel : public ControlsTest {
protected:
    void engines_running() {
        set_token(131, 1.0);
        set_token(166, 1.0);
        g_gen_available[0] = g_gen_available[1] = 1;
    }
    // Leaves g_apu_gen_online alone; tests that go on to switch an APU generator off set it
    // themselves.
    void apu_running() {
        g_apu_state = ApuState::kRunning;
        g_apu_gcu_power = 1;
        g_epc_control_power = 1;
    }
};

struct GenCase {
    const char* name;
    // This is generator 1 only; the loop keeps generator 2 available in all cases.
    bool available;
    bool apu_running;
    uint8_t transfer_lever;
    uint8_t on_ground;
    Breakers before;
    Breakers after;
};

TEST_F(ElectricalPanel, GeneratorOneUpSwitchesBreakersByTheSourcesOnTheBus) {
    // With the APU on both sides, generator 1 takes its own side: BTB1 opens and GCB1 closes,
    // while APB and BTB2 go on feeding side 2. On the ground with the lever at 1 the same start
    // changes nothing. On a dark bus GCB1 closes with both ties, so one generator feeds both
    // sides.
    const GenCase cases[] = {
        {"unavailable", false, false, 2, 0, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
        {"both generators connected", true, false, 2, 0, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}},
        {"APU feeds both sides", true, true, 2, 0, {0, 0, 1, 1, 1, 0}, {1, 0, 1, 0, 1, 0}},
        {"APU feeds both sides, ground, lever 1", true, true, 1, 1, {0, 0, 1, 1, 1, 0}, {0, 0, 1, 1, 1, 0}},
        {"alone on a dark bus", true, false, 2, 0, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 1, 0}},
    };
    for (const GenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All inputs are set again for each case, so none depends on what the case before it left.
        set_token(131, 1.0);
        set_token(166, 1.0);
        g_gen_available[0] = c.available;
        g_gen_available[1] = 1;
        g_apu_state = c.apu_running ? ApuState::kRunning : ApuState::kOff;
        g_bus_transfer_switch = c.transfer_lever;
        g_on_ground[0] = g_on_ground[1] = c.on_ground;
        // Starts from the middle position, so the step up is a real move to 2 and loads the spring
        // timer with 12.
        g_gen_switch[0] = 1;
        set_breakers(c.before);
        ctl_eng_gen_1_inc(1);
        EXPECT_EQ(g_gen_switch[0], 2);
        EXPECT_EQ(g_gen_switch_timer[0], 12);
        EXPECT_EQ(breakers(), c.after);
    }
}

TEST_F(ElectricalPanel, GeneratorSwitchSpringsBackAfterTwelveUpdates) {
    ctl_eng_gen_1_inc(1);
    ctl_eng_gen_1_inc(1);  // already at ON: no move, no new spring time
    EXPECT_EQ(g_gen_switch[0], 2);
    // After twelve updates the switch still stands at ON.
    updates(electrical_update, 12);
    EXPECT_EQ(g_gen_switch[0], 2);
    updates(electrical_update, 2);  // the step returns it once the timer has run out
    EXPECT_EQ(g_gen_switch[0], 1);
}

TEST_F(ElectricalPanel, GeneratorDownOpensItsBreakerOnlyWhileAvailable) {
    // The generator is not available yet, so the breaker stays closed although the switch goes
    // down.
    ctl_eng_gen_1_dec(1);
    EXPECT_EQ(GCB1_Close, 1);
    g_gen_available[0] = 1;
    ctl_eng_gen_1_dec(1);  // stands at 0 already: the OFF action still runs
    EXPECT_EQ(g_gen_switch[0], 0);
    EXPECT_EQ(GCB1_Close, 0);
}

TEST_F(ElectricalPanel, FailedBusTieBreakerKeepsItsState) {
    engines_running();
    set_breakers({0, 0, 0, 0, 0, 0});
    g_fail_btb_2 = 1;
    ctl_eng_gen_1_inc(1);
    // The same start with a healthy BTB2 would end with both ties closed; here GCB1 and BTB1 close
    // and the failed one stays open.
    EXPECT_EQ(breakers(), (Breakers{1, 0, 0, 1, 0, 0}));
}

TEST_F(ElectricalPanel, ApuGeneratorSetOnConnectsAndSetOffDisconnects) {
    apu_running();
    set_breakers({0, 0, 0, 0, 0, 0});
    ctl_apu_gen_1_set(0, 1);  // the start-up's form: stands at ON, connects, no selection change
    EXPECT_EQ(g_apu_gen_switch[0], 2);
    EXPECT_EQ(g_apu_gen_selected[0], 0);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 1, 0, 1, 0}));

    g_apu_gen_online = 1;
    g_apu_gen_switch[0] = 1;
    // A set made with a first value of 1 records the selection, unlike the call with 0 above, and
    // OFF clears it again and opens BTB2.
    ctl_apu_gen_2_set(1, 2);
    EXPECT_EQ(g_apu_gen_selected[1], 1);
    ctl_apu_gen_2_set(1, 0);
    EXPECT_EQ(g_apu_gen_switch[1], 0);
    EXPECT_EQ(g_apu_gen_selected[1], 0);
    EXPECT_EQ(BTB2_Close, 0);
    // 3 is out of range, so the switch stays at 0.
    ctl_apu_gen_2_set(1, 3);
    EXPECT_EQ(g_apu_gen_switch[1], 0);
}

TEST_F(ElectricalPanel, ApuGeneratorUpFeedsBothSidesAndDownLetsGo) {
    apu_running();
    set_breakers({0, 0, 0, 0, 0, 0});
    ctl_apu_gen_1_inc(1);
    EXPECT_EQ(g_apu_gen_selected[0], 1);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 1, 0, 1, 0}));
    // Generator 1 becoming available is all that changes between the two calls, and now BTB1
    // closes as well.
    g_gen_available[0] = 1;
    ctl_apu_gen_1_inc(1);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 1, 1, 1, 0}));

    g_apu_gen_online = 1;
    g_apu_gen_switch[0] = 1;
    // Switch 1 lets go of side 1 alone. APB has to stay closed for side 2 and opens when switch 2
    // goes down as well.
    ctl_apu_gen_1_dec(1);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 1, 0, 1, 0}));
    g_apu_gen_switch[1] = 1;
    ctl_apu_gen_2_dec(1);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 0, 0, 0, 0}));
}

TEST_F(ElectricalPanel, GroundPower) {
    g_exterior_items[0].in_place = 1;
    g_epc_control_power = 1;
    g_gen_available[0] = g_gen_available[1] = 1;
    set_breakers({1, 1, 0, 0, 0, 0});

    ctl_ground_power_set(1, 2);  // not on the bus yet: the switch moves, the breakers do not
    EXPECT_EQ(g_grd_power_switch, 2);
    EXPECT_EQ(breakers(), (Breakers{1, 1, 0, 0, 0, 0}));

    g_grd_power_switch = 1;
    // Ground power takes over both sides: the two generator breakers open, and both ties and EPC
    // close.
    ctl_ground_power_inc(1);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 0, 1, 1, 1}));

    g_ext_power_online = 1;
    g_bus_transfer_switch = 2;
    g_grd_power_switch = 1;
    // Switching off opens EPC and both ties. The generator breakers stay open although both
    // generators are still available.
    ctl_ground_power_dec(1);
    EXPECT_EQ(g_grd_power_switch, 0);
    EXPECT_EQ(g_grd_power_timer, 18);
    EXPECT_EQ(breakers(), (Breakers{0, 0, 0, 0, 0, 0}));
}

TEST_F(ElectricalPanel, GroundPowerOffKeepsTheTiesOnTheGroundWithTheApuAndLeverOne) {
    g_apu_state = ApuState::kRunning;
    g_ext_power_online = 1;
    g_bus_transfer_switch = 1;
    g_on_ground[0] = 1;
    set_breakers({0, 0, 1, 1, 1, 1});
    g_grd_power_switch = 1;
    ctl_ground_power_dec(0);
    // EPC and BTB2 open, while APB and BTB1 stay closed and keep the APU on side 1. With the lever
    // at 2 in the test above, both ties opened.
    EXPECT_EQ(breakers(), (Breakers{0, 0, 1, 1, 0, 0}));
}

TEST_F(ElectricalPanel, BatteryGuardThreeClicks) {
    // The status runs 0 for closed, 2 for open with the lever not moved, and 1 for open with the
    // lever moved.
    ctl_battery_guard_click(1);
    EXPECT_EQ(Battery_Switch_Status, 2);
    ctl_battery_guard_click(1);
    EXPECT_EQ(Battery_Switch_Status, 1);
    // Far more updates than the guard needs to close, to show that it waits while the lever is
    // moved.
    updates(electrical_update, 100);
    EXPECT_EQ(Battery_Switch_Status, 1);
    // The third click puts the lever back, and that starts the closing: still open after 18
    // updates, shut two later.
    ctl_battery_guard_click(1);
    EXPECT_EQ(Battery_Switch_Status, 2);
    updates(electrical_update, 18);
    EXPECT_EQ(Battery_Switch_Status, 2);
    updates(electrical_update, 2);
    EXPECT_EQ(Battery_Switch_Status, 0);
    EXPECT_EQ(g_battery_switch, 2);
}

TEST_F(ElectricalPanel, GuardedSetsOpenFirstUnlessTheSecondValueSaysOpen) {
    // With a last value of 0 the first set only opens the guard, and the same call has to come
    // again to move the lever. With 1, as for standby power below, a single call does it.
    ctl_battery_set(1, 1, 0);
    EXPECT_EQ(Battery_Switch_Status, 2);
    EXPECT_EQ(g_battery_switch, 2);
    ctl_battery_set(1, 1, 0);
    EXPECT_EQ(Battery_Switch_Status, 1);
    // 3 is refused even with the guard taken as open.
    ctl_battery_set(1, 3, 1);
    EXPECT_EQ(Battery_Switch_Status, 1);

    ctl_standby_power_set(1, 1, 1);
    EXPECT_EQ(STANDBY_POWER_Switch_Status, 1);
    // Three steps up from 1 end at 3, the top position.
    ctl_standby_power_inc(1);
    ctl_standby_power_inc(1);
    ctl_standby_power_inc(1);
    EXPECT_EQ(STANDBY_POWER_Switch_Status, 3);

    ctl_bus_transfer_set(1, 2, 1);  // lever already there: the cover stays closed
    EXPECT_EQ(Bus_Transfer_Switches_Status, 0);
    // The first click opens the cover and the second moves the lever from 2 to 1.
    ctl_bus_transfer_guard_click(1);
    ctl_bus_transfer_guard_click(1);
    EXPECT_EQ(Bus_Transfer_Switches_Status, 1);
    EXPECT_EQ(g_bus_transfer_switch, 1);
}

TEST_F(ElectricalPanel, SelectorsStepWithinRangeAndSetsIgnoreOutOfRange) {
    ctl_dc_meters_set(1, 5);
    EXPECT_EQ(DC_Meters_Selector_Status, 5);
    // Values outside the range are ignored and not clamped, so the selector stays at 5.
    ctl_dc_meters_set(1, 8);
    ctl_dc_meters_set(1, -1);
    EXPECT_EQ(DC_Meters_Selector_Status, 5);
    ctl_ac_meters_dec(1);
    EXPECT_EQ(AC_Meters_Selector_Status, 0);
    ctl_ignition_select_inc(1);
    ctl_ignition_select_inc(1);
    EXPECT_EQ(Ignition_Select_Switch_Status, 2);
    ctl_cab_util_set(1, 1);
    EXPECT_EQ(CAB_UTIL_Switch_Status, 1);
    ctl_cab_util_toggle(1);
    EXPECT_EQ(CAB_UTIL_Switch_Status, 0);
}

TEST_F(ElectricalPanel, MaintButtonAndLightsRelease) {
    ctl_elec_maint_press(1, 0);
    EXPECT_EQ(g_elec_maint_button, 1);
    // The release does not lift the button at once but loads a timer of 2; the button is still in
    // after two updates and out after two more.
    ctl_elec_maint_press(1, 1);
    EXPECT_EQ(g_elec_maint_timer, 2);
    updates(electrical_update, 2);
    EXPECT_EQ(g_elec_maint_button, 1);
    updates(electrical_update, 2);
    EXPECT_EQ(g_elec_maint_button, 0);

    ctl_elec_light_press(1, 13, 0);
    // Puts the countdown partway by hand, so that the reload to 12 by the second press can be
    // seen.
    g_press_elec = 5;
    ctl_elec_light_press(0, 13, 0);
    EXPECT_EQ(g_press_elec, 12);
    EXPECT_EQ(g_elec_light_click[13], 1);  // the second press found it running and recorded nothing
    ctl_elec_light_press(1, 14, 0);
    // The countdown loses one per update, so twelve updates bring it from 12 to 0.
    updates(electrical_update, 12);
    EXPECT_EQ(g_press_elec, 0);
}

}  // namespace
