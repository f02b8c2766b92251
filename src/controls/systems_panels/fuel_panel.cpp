/*
 * Turns numbered fuel panel commands into switch positions, light presses and clicks.
 * fuel_panel_command finds the id in kFuelCommands, whose rows call the ctl_ functions; these
 * check their arguments, play a sound and write the shared switch bytes. Controls that let go by
 * themselves also get a timer, and the two timers_step functions run those timers down, so a press
 * or a sprung position lasts only as long as the steps need to count it out. The crossfeed toggle
 * and the refuel valve switches also pass their move on to the fuel systems code.
 */
#include "controls/systems_panels/fuel_panel.h"
#include "systems/refuel.h"
#include "base/load_values.h"

#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/fuel.h"
#include "systems/fuel_control.h"
#include "systems/panel_switch_entries.h"

uint8_t Fuel_Crossfeed_Selector_Status = 0;
uint8_t Fuel_CENTER_L_Switch_Status = 1, Fuel_CENTER_R_Switch_Status = 1;
uint8_t Fuel_L_AFT_Switch_Status = 1, Fuel_L_FWD_Switch_Status = 1;
uint8_t Fuel_R_AFT_Switch_Status = 1, Fuel_R_FWD_Switch_Status = 1;

int32_t g_refuel_switch_timer[kRefuelTankCount] = {kTimerIdle, kTimerIdle, kTimerIdle};
// Starts at 1, the rest position to which fuel_tanks_panel_timers_step returns the switch.
uint8_t g_refuel_mode_switch = 1;
int32_t g_refuel_mode_timer = kTimerIdle;
PushButton g_refuel_valve_lights[kRefuelTankCount];
PushButton g_fuel_lights[kFuelLightCount];

namespace {

// The order here is the pump index. The toggle rows carry it as their argument and the set
// functions pass it to pump_set, so both must agree with it: index 3 is L FWD, reached by toggle
// id 1301 and by set id 1302.
uint8_t* const kPumps[6] = {&Fuel_CENTER_L_Switch_Status, &Fuel_CENTER_R_Switch_Status, &Fuel_L_AFT_Switch_Status,
                            &Fuel_L_FWD_Switch_Status,    &Fuel_R_AFT_Switch_Status,    &Fuel_R_FWD_Switch_Status};

void pump_set(int pump, uint8_t play, int32_t value) { position_set(*kPumps[pump], value, 1, play, "FuelPumpSwitch"); }

// The lights of engines 1 and 2 lie next to each other, and first is the index of engine 1's
// light. ENG VALVE CLOSED has first 9, so engine 1 (the second engine) gives light 10.
void engine_light_press(int first, uint8_t play, int32_t engine, int32_t value) {
    // The cast turns a negative number into a very large one, so a single comparison refuses both
    // -1 and 2 before the array is indexed.
    if (static_cast<uint32_t>(engine) > 1) return;
    momentary_press(g_fuel_lights[first + engine], play, value, "Button");
}

// Moves the switch one position towards an end, or holds it there. From rest, dir 1 goes to 2 and
// ctl_fuel_service_switch_set loads the timer; the same command repeated finds the switch at 2 and
// only loads the timer again, without a click.
void fuel_service_switch_hold(uint8_t play, int dir) {
    const uint8_t end = dir < 0 ? 0 : 2;
    // Without this branch a repeat at the end would ask for position 3 or -1, which the set
    // function refuses before it reaches the timer, and the switch would spring back while still
    // held.
    if (g_refuel_mode_switch == end) {
        g_refuel_mode_timer = kFramesPerSecond;
        return;
    }
    ctl_fuel_service_switch_set(play, g_refuel_mode_switch + dir);
}

}  // namespace

void ctl_fuel_crossfeed_toggle(uint8_t play) {
    sound_play("FuelCrossfeedSwitch", play);
    Fuel_Crossfeed_Selector_Status ^= 1;
    fuel_crossfeed_selector_moved();
}

void ctl_fuel_pump_toggle(uint8_t play, int32_t pump) {
    // Checked before the click, so a bad pump number makes no sound either.
    if (static_cast<uint32_t>(pump) > 5) return;
    sound_play("FuelPumpSwitch", play);
    *kPumps[pump] ^= 1;
}
void ctl_fuel_pump_ctr_l_set(uint8_t play, int32_t value) { pump_set(0, play, value); }
void ctl_fuel_pump_ctr_r_set(uint8_t play, int32_t value) { pump_set(1, play, value); }
void ctl_fuel_pump_l_aft_set(uint8_t play, int32_t value) { pump_set(2, play, value); }
void ctl_fuel_pump_l_fwd_set(uint8_t play, int32_t value) { pump_set(3, play, value); }
void ctl_fuel_pump_r_aft_set(uint8_t play, int32_t value) { pump_set(4, play, value); }
void ctl_fuel_pump_r_fwd_set(uint8_t play, int32_t value) { pump_set(5, play, value); }

void ctl_fuel_light_press(uint8_t play, int32_t light, int32_t value) {
    // Only lights 0 to 6 are reached by their own number. Lights 7 to 12 come in engine pairs and
    // go through engine_light_press.
    if (static_cast<uint32_t>(light) > 6) return;
    momentary_press(g_fuel_lights[light], play, value, "Button");
}
void ctl_fuel_filter_bypass_light_press(uint8_t play, int32_t engine, int32_t value) {
    engine_light_press(7, play, engine, value);
}
void ctl_fuel_eng_valve_light_press(uint8_t play, int32_t engine, int32_t value) {
    engine_light_press(9, play, engine, value);
}
void ctl_fuel_spar_valve_light_press(uint8_t play, int32_t engine, int32_t value) {
    engine_light_press(11, play, engine, value);
}

// The click and the timer belong to a real change of position, while the move itself is handed on
// even when the switch already stands there.
void ctl_refuel_valve_switch_set(uint8_t play, int32_t tank, int32_t value) {
    if (static_cast<uint32_t>(tank) >= kRefuelTankCount || static_cast<uint32_t>(value) > 1) return;
    // Compared before refuel_valve_switch_move is called, so the test sees the position the switch
    // had when the command came.
    if (value != g_refuel_valve_switch[tank]) {
        sound_play("FuelPumpSwitch", play);
        g_refuel_switch_timer[tank] = kReleaseUpdates;
    }
    refuel_valve_switch_move(tank, static_cast<uint8_t>(value));
}

void ctl_refuel_valve_switch_toggle(uint8_t play, int32_t tank) {
    // The set function checks the tank too, but g_refuel_valve_switch[tank] is read here to build
    // its argument, so the check has to come first.
    if (static_cast<uint32_t>(tank) >= kRefuelTankCount) return;
    ctl_refuel_valve_switch_set(play, tank, g_refuel_valve_switch[tank] ? 0 : 1);
}

void ctl_fuel_service_switch_set(uint8_t play, int32_t position) {
    if (static_cast<uint32_t>(position) > 2) return;
    if (position != g_refuel_mode_switch) sound_play("Selector", play);
    g_refuel_mode_switch = static_cast<uint8_t>(position);
    // Positions 0 and 2 are sprung and need the timer to bring them back. Position 1 is rest and
    // needs none; a timer still running from before then only writes 1 over 1.
    if (position != 1) g_refuel_mode_timer = kFramesPerSecond;
}

void ctl_fuel_service_switch_dec(uint8_t play) { fuel_service_switch_hold(play, -1); }
void ctl_fuel_service_switch_inc(uint8_t play) { fuel_service_switch_hold(play, 1); }

// There is no release value here: each command loads the timer again, and the light counts as
// pressed until it runs out. The click sounds only when the timer was idle, so a held light clicks
// once.
void ctl_refuel_valve_light_press(uint8_t play, int32_t tank) {
    if (static_cast<uint32_t>(tank) >= kRefuelTankCount) return;
    PushButton& light = g_refuel_valve_lights[tank];
    if (light.timer == kTimerIdle) sound_play("Button", play);
    light.timer = kReleaseUpdates;
}

void fuel_system_panel_timers_step() {
    fuel_crossfeed_transit_step();
    for (PushButton& light : g_fuel_lights) momentary_step(light, "Button");
}

void fuel_tanks_panel_timers_step() {
    for (int32_t& t : g_refuel_switch_timer) countdown_step(t);
    // A timer loaded with 3 counts 2, 1, 0 and the switch returns to 1 on the third step. One more
    // step takes it to -1, where the first test stops the counting.
    if (g_refuel_mode_timer >= 0 && --g_refuel_mode_timer <= 0) g_refuel_mode_switch = 1;
    for (PushButton& light : g_refuel_valve_lights) countdown_step(light.timer);
}

namespace {

using namespace cmd;

// The crossfeed selector's set id sets the selector in place.
void crossfeed_set(uint8_t play, int32_t value) {
    position_set(Fuel_Crossfeed_Selector_Status, value, 1, play, "FuelCrossfeedSwitch");
}

// The pumps have a toggle id and a set id each; the refuel valve switches, from 1320, toggle, open and close
// for tank 1, the centre tank and tank 2.
constexpr CommandRow kFuelCommands[] = {
    {1293, pass<ctl_fuel_crossfeed_toggle, Play>},
    {1294, pass<crossfeed_set, Play, Int>},
    {1295, pass<ctl_fuel_pump_toggle, Play, Arg>},
    {1296, pass<ctl_fuel_pump_ctr_l_set, Play, Int>},
    {1297, pass<ctl_fuel_pump_toggle, Play, Arg>, 1},
    {1298, pass<ctl_fuel_pump_ctr_r_set, Play, Int>},
    {1299, pass<ctl_fuel_pump_toggle, Play, Arg>, 2},
    {1300, pass<ctl_fuel_pump_l_aft_set, Play, Int>},
    {1301, pass<ctl_fuel_pump_toggle, Play, Arg>, 3},
    {1302, pass<ctl_fuel_pump_l_fwd_set, Play, Int>},
    {1303, pass<ctl_fuel_pump_toggle, Play, Arg>, 4},
    {1304, pass<ctl_fuel_pump_r_aft_set, Play, Int>},
    {1305, pass<ctl_fuel_pump_toggle, Play, Arg>, 5},
    {1306, pass<ctl_fuel_pump_r_fwd_set, Play, Int>},
    {1307, 1313, pass<ctl_fuel_light_press, Play, Index, Int>},
    {1314, 1315, pass<ctl_fuel_filter_bypass_light_press, Play, Index, Int>},
    {1316, 1317, pass<ctl_fuel_eng_valve_light_press, Play, Index, Int>},
    {1318, 1319, pass<ctl_fuel_spar_valve_light_press, Play, Index, Int>},
    {1320, pass<ctl_refuel_valve_switch_toggle, Play, Arg>},
    {1321, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<1>>},
    {1322, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<0>>},
    {1323, pass<ctl_refuel_valve_switch_toggle, Play, Arg>, 2},
    {1324, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<1>>, 2},
    {1325, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<0>>, 2},
    {1326, pass<ctl_refuel_valve_switch_toggle, Play, Arg>, 1},
    {1327, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<1>>, 1},
    {1328, pass<ctl_refuel_valve_switch_set, Play, Arg, Const<0>>, 1},
    {1329, pass<ctl_fuel_service_switch_dec, Play>},
    {1330, pass<ctl_fuel_service_switch_inc, Play>},
    {1331, 1333, pass<ctl_fuel_service_switch_set, Play, Index>},
    {1334, pass<ctl_refuel_valve_light_press, Play, Arg>},
    {1335, pass<ctl_refuel_valve_light_press, Play, Arg>, 2},
    {1336, pass<ctl_refuel_valve_light_press, Play, Arg>, 1},
};
// Stops the build when the rows are out of id order, so a new row goes in at its number. The
// centre tank's rows carry 2 and come before those of tank 2, which carry 1, because the ids run
// tank 1, centre, tank 2 while the arrays run tank 1, tank 2, centre.
static_assert(rows_in_order(kFuelCommands));

}  // namespace

void fuel_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kFuelCommands, id, play, value, value2);
}

LOAD_VALUES(Fuel_CENTER_L_Switch_Status, Fuel_CENTER_R_Switch_Status, Fuel_Crossfeed_Selector_Status,
            Fuel_L_AFT_Switch_Status, Fuel_L_FWD_Switch_Status, Fuel_R_AFT_Switch_Status, Fuel_R_FWD_Switch_Status,
            g_fuel_lights, g_refuel_mode_switch, g_refuel_mode_timer, g_refuel_switch_timer, g_refuel_valve_lights,
            g_refuel_valve_switch)
