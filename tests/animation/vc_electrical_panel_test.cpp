// The Electrical panel: a guarded switch's cover before its lever, the maintenance switch's held press, and
// the codes on their bounds and their switches' own state.
#include "animation/vc/vc_panels.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/electrical/gen_drive_panel.h"
#include "systems/air_ground.h"
#include "systems/elec_metering.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/engines.h"
#include "vc_fixture.h"

namespace {

using VcElec = VcTest;

// Guarded switches need up to two codes through this trigger, one for the cover and one for the
// lever, so what a code does depends on the guard at that moment.
constexpr const char* kElecTrigger = "VC_Electrical_trigger_VAL";

// The battery status of 0 stands for a closed guard over a lever at 2. The first code 7 only lifts
// the cover, and the second, the same code, moves the lever and leaves the status at 1.
TEST_F(VcElec, AClosedGuardOpensFirstAndTheSecondTouchMovesTheLever) {
    Battery_Switch_Status = 0;
    g_battery_switch = 2;
    // Lets the cover and lever settle in the arranged position, which shows the lever at 10; its
    // later run therefore begins at 7.5.
    step(6);
    clear();
    set_named(kElecTrigger, 7);
    step(6);
    EXPECT_EQ(written("VC_Battery_SW_Cover_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_TRUE(written("VC_Battery_SW_VAL").empty());
    // The battery state must not change while only the cover has moved.
    EXPECT_EQ(g_battery_switch, 2);
    set_named(kElecTrigger, 7);
    step(6);
    EXPECT_EQ(written("VC_Battery_SW_VAL"), run_of(7.5, 0.0, -2.5));
    EXPECT_EQ(Battery_Switch_Status, 1);
    // One sound for the cover and one for the lever, counted together because nothing was cleared
    // between the two codes.
    EXPECT_EQ(played.size(), 2u);
}

// Code 8 asks for the position the lever already has under an open guard. The lever stays and no
// sound is played, but the guard's timer goes from 3 back to 18.
TEST_F(VcElec, TheLeverAlreadyWhereTheCodeWantsItOnlyRestartsTheGuardsTime) {
    Battery_Switch_Status = 2;
    g_battery_switch = 2;
    g_battery_guard_timer = 3;
    set_named(kElecTrigger, 8);
    step();
    EXPECT_EQ(g_battery_guard_timer, 18);
    EXPECT_EQ(Battery_Switch_Status, 2);
    EXPECT_TRUE(played.empty());
}

TEST_F(VcElec, AHeldMaintenanceSwitchIsNotPressedAgain) {
    // The press is arranged on the ground with both meter selectors at their test positions.
    g_on_ground[0] = 1;
    DC_Meters_Selector_Status = kDcMetersTest;
    AC_Meters_Selector_Status = kAcMetersTest;
    set_named(kElecTrigger, 1);
    step();
    EXPECT_EQ(g_elec_maint_press_timer, 4);
    // Lowered by hand so that the return to 12 shows the second code reached the switch and
    // renewed its hold.
    g_elec_maint_timer = 5;
    set_named(kElecTrigger, 1);
    step();
    EXPECT_EQ(g_elec_maint_press_timer, 4);   // a second press would have ended the double-press window
    EXPECT_EQ(g_elec_maint_timer, 12);
    EXPECT_EQ(played.size(), 1u);
}

// The lever moves to 2 in each case; only the disconnection depends on the breaker, the bus and
// the start lever. Two cases have all three and one case takes away each of them, so dropping any
// single condition from the logic would fail here.
TEST_F(VcElec, TheDriveDisconnectsOnlyWithItsBreakerPowerAndTheLeverAtIdle) {
    struct Case {
        const char* what;
        int side;
        bool breaker, bus, idle;
        bool disconnected;
    };
    const Case cases[] = {
        {"side 1 with everything", 0, true, true, true, true},
        {"side 2 with everything", 1, true, true, true, true},
        {"breaker open", 0, false, true, true, false},
        {"bus unpowered", 1, true, false, true, false},
        {"start lever at CUTOFF", 0, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drive and lever are put back for each case, since an earlier case may have
        // disconnected the same side.
        g_drive_connected[c.side] = 1;
        g_drive_disc_guard[c.side] = 1;
        g_gen_drive_lever[c.side] = 1;
        g_circuit_breakers[kBrkDriveDisconnect1 + c.side] = c.breaker;
        g_bus_powered[kBusBatterySection885] = c.bus;
        g_drive_disc_idle[c.side] = c.idle;
        // Code 13 is the first side and 15 the second.
        set_named(kElecTrigger, 13 + 2 * c.side);
        step();
        EXPECT_EQ(g_gen_drive_lever[c.side], 2);
        EXPECT_EQ(g_drive_connected[c.side] == 0, c.disconnected);
        // A case sets the breaker of its own side only, so the breaker and the bus are restored
        // before the next one.
        g_circuit_breakers[kBrkDriveDisconnect1 + c.side] = 1;
        g_bus_powered[kBusBatterySection885] = 1;
    }
}

TEST_F(VcElec, CodesOnTheirBoundsAndOnTheirOwnState) {
    // The selectors differ in length: the DC one ends at 7 and the AC one at 6, both starting from
    // 0. The release row expects the idle timer to stay at -1, where an accepted release would
    // start a countdown for a press that did not happen.
    const CodeCase cases[] = {
        {"DC selector up at its top", kElecTrigger, [] { DC_Meters_Selector_Status = 7; }, 3, [] { return DC_Meters_Selector_Status == 7; }, 0},
        {"AC selector up at its top", kElecTrigger, [] { AC_Meters_Selector_Status = 6; }, 5, [] { return AC_Meters_Selector_Status == 6; }, 0},
        {"DC selector down at 0", kElecTrigger, [] { DC_Meters_Selector_Status = 0; }, 4, [] { return DC_Meters_Selector_Status == 0; }, 0},
        {"AC selector down", kElecTrigger, [] { AC_Meters_Selector_Status = 3; }, 6, [] { return AC_Meters_Selector_Status == 2; }, 1},
        {"seat power off when off", kElecTrigger, [] { IFE_PASS_SEAT_Switch_Status = 0; }, 29, [] { return IFE_PASS_SEAT_Switch_Status == 0; }, 0},
        {"seat power on", kElecTrigger, [] { IFE_PASS_SEAT_Switch_Status = 0; }, 30, [] { return IFE_PASS_SEAT_Switch_Status == 1; }, 1},
        {"CAB/UTIL off", kElecTrigger, [] { CAB_UTIL_Switch_Status = 1; }, 9, [] { return CAB_UTIL_Switch_Status == 0; }, 1},
        {"maintenance release with no press", kElecTrigger, [] { g_elec_maint_timer = -1; }, 2, [] { return g_elec_maint_timer == -1; }, 0},
    };
    run_code_cases(cases);
}

}  // namespace
