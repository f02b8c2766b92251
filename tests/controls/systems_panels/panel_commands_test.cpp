/*
 * Sends numbered commands to each panel's dispatcher and checks one effect per command, which ties
 * the id to its handler. A call carries the id, a further argument and two values; depending on
 * the control, the values mean a position, a press or release, or a way past a guard. NaN is tried
 * as a value too, and its meaning differs from control to control. Commands within a test build on
 * each other, so their order matters.
 */
#include "controls/bus/panel_commands.h"
#include "systems/refuel.h"

#include <cmath>

#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/fire_panel.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/fuel_panel.h"
#include "controls/electrical/gen_drive_panel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/trim_levers.h"
#include "support/controls_fixture.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "systems/engines.h"
#include "systems/fire_protection.h"
#include "systems/fuel.h"

namespace {

using PanelCommands = ControlsTest;

// Repeating 1.0 leaves the taxi light on, so a set does not act as a blind toggle. The wheel well
// light numbers its states differently: 0.0 ends at status 1 there, but at 0 for the taxi light.
TEST_F(PanelCommands, ToggleSetIdsActOnlyOnAChangeAndTakeNaNAsOn) {
    lights_panel_command(21, 1, NAN, 0);
    EXPECT_EQ(Taxi_Light_Switch_Status, 1);
    lights_panel_command(21, 1, 1.0, 0);
    EXPECT_EQ(Taxi_Light_Switch_Status, 1);
    lights_panel_command(21, 1, 0.0, 0);
    EXPECT_EQ(Taxi_Light_Switch_Status, 0);
    lights_panel_command(28, 1, 0.0, 0);
    EXPECT_EQ(Wheel_Well_Light_Switch_Status, 1);
}

TEST_F(PanelCommands, LightsIdsReachTheirHandlers) {
    g_options.LandingLlightAlternateFlash = 0;
    lights_panel_command(12, 1, 1.0, 0);  // the middle position without its option
    EXPECT_EQ(Landing_Light_1_Switch_Status, 0);
    // A step without the option skips the middle, so the light goes straight from 0 to 2.
    lights_panel_command(14, 1, 0, 0);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 2);
    lights_panel_command(32, 1, 2.0, 0);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    lights_panel_command(38, 1, 2.0, 1.0);  // ON straight away with the second value
    EXPECT_EQ(Emergency_Light_Switch_Status, 3);
    // With the guard closed and a second value of 0.0, this only opens it, giving status 1.
    lights_panel_command(67, 1, 0.0, 0.0);
    EXPECT_EQ(Oxygen_Switch_Status, 1);
    lights_panel_command(4, 1, 0, 0);
    EXPECT_EQ(Lights_Test_Status, 2);
    lights_panel_command(83, 1, 7.0, 0);
    EXPECT_EQ(Aft_Electronics_Panel_Light_Switch_Status, 7);
    lights_panel_command(58, 1, 0, 0);
    EXPECT_EQ(g_door_lights[12].timer, 12);
    lights_panel_command(272, 1, 0, 0);
    EXPECT_EQ(g_grd_call.pressed, 1);
}

// The same command sent twice to the battery switch has two effects: the first call opens the
// guard and gives 2, the second moves the switch to 1. Standby power is sent 1.0 as its second
// value and reaches 0 in one call.
TEST_F(PanelCommands, ElectricalIdsReachTheirHandlers) {
    electrical_panel_command(654, 1, 0, 0);
    EXPECT_EQ(g_gen_switch[0], 2);
    electrical_panel_command(667, 1, 0.0, 0);
    EXPECT_EQ(g_grd_power_switch, 0);
    electrical_panel_command(669, 1, 0.0, 0.0);  // closed guard: opens only
    EXPECT_EQ(Battery_Switch_Status, 2);
    electrical_panel_command(669, 1, 0.0, 0.0);
    EXPECT_EQ(Battery_Switch_Status, 1);
    electrical_panel_command(674, 1, NAN, 1.0);
    EXPECT_EQ(STANDBY_POWER_Switch_Status, 0);
    electrical_panel_command(681, 1, 5.0, 0);
    EXPECT_EQ(DC_Meters_Selector_Status, 5);
    electrical_panel_command(676, 1, 2.0, 0);
    EXPECT_EQ(CAB_UTIL_Switch_Status, 1);
    electrical_panel_command(699, 1, 0, 0);
    EXPECT_EQ(g_press_elec, 12);
    electrical_panel_command(702, 1, 0.0, 0);
    EXPECT_EQ(Ignition_Select_Switch_Status, 0);
}

// The first assignments put the APU in its cooling state with its controller, breaker and bus on.
// Start, value 2.0, then returns it to kRunning at once and sends a single key event.
TEST_F(PanelCommands, EngineAndApuIdsReachTheirHandlers) {
    g_apu_ecu_powered = 1;
    g_circuit_breakers[293] = 1;
    g_bus_powered[29] = 1;
    g_apu_state = ApuState::kCoolingDown;
    APU_Switch_Status = 1;
    engine_apu_panel_command(725, 1, 2.0, 0);
    EXPECT_EQ(g_apu_state, ApuState::kRunning);
    EXPECT_EQ(key_events_with_id(66704), 1u);
    // The lever axis arrives in the second value. It sends the event and sets the manual hold to
    // 64.
    engine_apu_panel_command(733, 0, 0.0, 100.0);
    EXPECT_EQ(g_thrust_lever_manual_hold[0], 64);
    EXPECT_EQ(key_events_with_id(65820), 1u);
    engine_apu_panel_command(733, 0, NAN, 0.0);  // a NaN axis is no lever position: nothing sent
    // The count covers the whole test, so a 1 here means that the NaN added nothing to the event
    // sent before it. For the start lever below, NaN does act and gives status 3.
    EXPECT_EQ(key_events_with_id(65820), 1u);
    engine_apu_panel_command(712, 1, NAN, 0);
    EXPECT_EQ(Engine_2_Start_Lever_Status, 3);
    engine_apu_panel_command(708, 1, 0.0, 0);
    EXPECT_EQ(Engine_2_Start_Switch_Status, 0);
    engine_apu_panel_command(716, 1, 0.0, 0.0);
    EXPECT_EQ(EEC_2_Switch_Status, 7);
}

// The statuses are not the values sent, as the handlers translate them: 3.0 gives 9 on the engine
// fire switch, 1.0 gives 3 on the aft cargo switch and 6 on the discharge switch. Compare with the
// status numbering, not with the command value.
TEST_F(PanelCommands, FireIdsReachTheirHandlers) {
    fire_panel_command(747, 1, 0.0, 0);
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    fire_panel_command(754, 1, 3.0, 1.0);
    EXPECT_EQ(Engine_1_Fire_Switch_Status, 9);
    fire_panel_command(761, 0, 0, 0);
    EXPECT_EQ(g_engine_bottle_charge[1], 72);
    fire_panel_command(785, 1, 1.0, 0);
    EXPECT_EQ(AFT_Cargo_FIRE_Switch_Status, 3);
    fire_panel_command(787, 1, 1.0, 1.0);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 6);
    fire_panel_command(791, 1, 0, 0);
    EXPECT_EQ(g_fire_lights[14].timer, 12);
    fire_panel_command(740, 1, 0.0, 0);
    EXPECT_EQ(OVHT_DET_2_Switch_Status, 0);
}

TEST_F(PanelCommands, FlightControlTrimAndGenDriveIdsReachTheirHandlers) {
    flight_control_panel_command(794, 1, 1.0, 1.0);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 2);
    // The value 5.0 is no position for this switch, but it starts the guard time of 18 all the
    // same.
    flight_control_panel_command(828, 1, 5.0, 0);
    EXPECT_EQ(g_flt_guards[7].guard.timer, 18);
    flight_control_panel_command(845, 1, 0, 0);
    EXPECT_EQ(g_flt_lights[14].timer, 12);
    flight_control_panel_command(811, 1, 0.0, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);

    // For the wheel trim switch 0.0 is the press, which moves it to 2, and 1.0 the release, which
    // starts a return time of 2. It does not jump back to its centre at once.
    trim_levers_command(833, 1, 0.0, 0);
    EXPECT_EQ(g_wheel_trim_switch[1], 2);
    trim_levers_command(833, 1, 1.0, 0);
    EXPECT_EQ(g_wheel_trim_return[1].timer, 2);
    trim_levers_command(837, 1, 0, 0);
    EXPECT_EQ(g_flap_lever, 1);
    trim_levers_command(839, 0, 20.0, 0);
    EXPECT_EQ(g_speedbrake_lever, 20);

    // With a second value of 1.0 the drive disconnect goes to 2 in one call, whereas the command
    // for the other side only brings its guard to 1.
    gen_drive_panel_command(652, 1, 1.0, 1.0);
    EXPECT_EQ(g_drive_disc_guard[1], 2);
    gen_drive_panel_command(649, 1, 0, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
}

TEST_F(PanelCommands, FuelAndGearIdsReachTheirHandlers) {
    // Closes the breaker and powers the bus before the crossfeed commands, the second of which has
    // to start the valve's transit.
    g_circuit_breakers[196] = 1;
    g_bus_powered[32] = 1;
    fuel_panel_command(1294, 1, 1.0, 0);  // the set moves the selector only
    EXPECT_EQ(Fuel_Crossfeed_Selector_Status, 1);
    // The transit still reads -1, its idle value, after the set. Command 1293 is the one that
    // starts it, at 18.
    EXPECT_EQ(g_crossfeed_transit, -1);
    fuel_panel_command(1293, 1, 0, 0);
    EXPECT_EQ(g_crossfeed_transit, 18);
    fuel_panel_command(1306, 1, 0.0, 0);
    EXPECT_EQ(Fuel_R_FWD_Switch_Status, 0);
    fuel_panel_command(1324, 1, 0, 0);
    EXPECT_EQ(g_refuel_valve_switch[2], 1);
    fuel_panel_command(1333, 1, 0, 0);
    EXPECT_EQ(g_refuel_mode_switch, 2);
    fuel_panel_command(1336, 1, 1.0, 0);
    EXPECT_EQ(g_refuel_valve_lights[1].timer, 12);

    hydraulics_gear_panel_command(1352, 1, 2.0, 0);
    EXPECT_EQ(g_gear_lever, 1);
    hydraulics_gear_panel_command(1340, 1, 1.0, 0);  // already on
    EXPECT_EQ(ELEC_2_HYD_Switch_Status, 1);
    hydraulics_gear_panel_command(1344, 1, 0.0, 0);
    EXPECT_EQ(ENG_2_HYD_Switch_Status, 0);
    // The parking brake commands below run with this option on. They form a chain: NaN sets the
    // lever, the next two commands leave it set, and mode 1 on a set lever releases it, which is
    // why the last check expects 0.
    g_options.ParkingBrake = 1;
    hydraulics_gear_panel_command(1356, 1, NAN, 0);  // NaN is mode 1: a plain toggle
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    hydraulics_gear_panel_command(1357, 1, 1.0, 1.0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    hydraulics_gear_panel_command(1356, 1, 0.0, 0);  // mode 0 on a set lever keeps it set
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    hydraulics_gear_panel_command(1356, 1, 1.0, 0);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
    hydraulics_gear_panel_command(1361, 1, 5.0, 0);
    EXPECT_EQ(g_autobrake_selector, 5);
    hydraulics_gear_panel_command(1374, 1, 0, 0);
    EXPECT_EQ(g_gear_lights[12].timer, 12);
}

}  // namespace
