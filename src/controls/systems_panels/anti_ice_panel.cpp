/*
 * Holds the window, probe, wing and engine anti-ice switches, the wipers and the related
 * push-buttons, and changes them in answer to numbered commands. anti_ice_panel_command runs the
 * matching row of kAntiIceCommands, whose ctl_ function moves the switch and clicks.
 * ice_rain_panel_step must run regularly to let the sprung test switch and the buttons come back.
 * The restore functions are a separate way in: they set switches without a sound and bring the
 * valves or wiper cycles into line with them.
 */
#include "controls/systems_panels/anti_ice_panel.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/ice_rain_entries.h"
#include "state/options.h"

uint8_t Window_Heat_Switch_Status[4];
uint8_t Probe_Heat_Switch_1_Status = 1, Probe_Heat_Switch_2_Status = 1;
uint8_t Wing_AntiIce_Switch_Status;
uint8_t Eng_1_AntiIce_Switch_Status, Eng_2_AntiIce_Switch_Status;
uint8_t Wiper_L_Switch_Status, Wiper_R_Switch_Status;
int32_t g_wiper_cycles[2];
// Rests at 1, the centre; 0 and 2 are the sprung positions.
uint8_t g_window_heat_test = 1;
SpringReturn g_window_heat_test_spring;
PushButton g_tat_test;
PushButton g_anti_ice_lights[kAntiIceLightCount];

namespace {

constexpr const char* kWindowClick = "WindowHeatSwitch";
constexpr const char* kEngineClick = "EngineAntiIceSwitch";
constexpr int kIceDetectorLight = 24;

// Any engine other than 0 gives the second switch, so callers check the number first.
uint8_t& eng_anti_ice(int32_t engine) { return engine == 0 ? Eng_1_AntiIce_Switch_Status : Eng_2_AntiIce_Switch_Status; }

// Restarts the spring on each step, so the switch stays away from the centre until the countdown
// has run after the last one.
void test_step(uint8_t play, int dir) {
    position_step(g_window_heat_test, dir, 2, play, kWindowClick);
    spring_start(g_window_heat_test_spring, play);
}

// The probe switches sound differently up and down, hence two click names.
void probe_toggle(uint8_t& state, uint8_t play) {
    toggle_switch(state, play, "ProbeHeatSwitchDown", "ProbeHeatSwitchUp");
}

uint8_t& wiper(int32_t side) { return side == 0 ? Wiper_L_Switch_Status : Wiper_R_Switch_Status; }

// A wiper that comes to position 1 starts its cycles afresh.
void wiper_moved(int32_t side, bool moved) {
    // Reads the position after the move, so the caller must have stored it already. Going from 0
    // to 1 or from 2 to 1 clears that side's count; other moves keep it.
    if (moved && wiper(side) == 1) g_wiper_cycles[side] = 0;
}

// position_step is an argument and so runs before wiper_moved looks at the switch. Positions go up
// to 3.
void wiper_step(uint8_t play, int32_t side, int dir) {
    wiper_moved(side, position_step(wiper(side), dir, 3, play, "WiperSwitch"));
}

}  // namespace

void ctl_window_heat_toggle(uint8_t play, int32_t window) {
    if (static_cast<uint32_t>(window) < 4) toggle_switch(Window_Heat_Switch_Status[window], play, kWindowClick, kWindowClick);
}

void ctl_window_heat_test_dec(uint8_t play) { test_step(play, -1); }
void ctl_window_heat_test_inc(uint8_t play) { test_step(play, +1); }

// Does the spring's work by hand, as the timer is started only for a position other than 1. A
// switch put at the centre has nothing to return from.
void ctl_window_heat_test_set(uint8_t play, int32_t value) {
    position_set(g_window_heat_test, value, 2, play, kWindowClick);
    g_window_heat_test_spring.play = play;
    if (value != 1) g_window_heat_test_spring.timer = kReleaseUpdates;
}

void ctl_probe_heat_1_toggle(uint8_t play) { probe_toggle(Probe_Heat_Switch_1_Status, play); }
void ctl_probe_heat_2_toggle(uint8_t play) { probe_toggle(Probe_Heat_Switch_2_Status, play); }

void ctl_wing_anti_ice_toggle(uint8_t play) {
    toggle_switch(Wing_AntiIce_Switch_Status, play, "WingAntiIceSwitchOnOff", "WingAntiIceSwitchOnOff");
}
void ctl_eng_1_anti_ice_toggle(uint8_t play) { toggle_switch(Eng_1_AntiIce_Switch_Status, play, kEngineClick, kEngineClick); }
void ctl_eng_2_anti_ice_toggle(uint8_t play) { toggle_switch(Eng_2_AntiIce_Switch_Status, play, kEngineClick, kEngineClick); }

// The range test matters because eng_anti_ice would take engine 5 as the second engine.
void ctl_eng_anti_ice_set(uint8_t play, int32_t engine, int32_t value) {
    if (static_cast<uint32_t>(engine) < 2) position_set(eng_anti_ice(engine), value, 1, play, kEngineClick);
}

void ctl_tat_test_press(uint8_t play, int32_t value) { latched_press(g_tat_test, play, value, "PackTripResetButtonPush"); }

void ctl_anti_ice_light_press(uint8_t play, int32_t light, int32_t value) {
    if (static_cast<uint32_t>(light) >= kAntiIceLightCount) return;
    // Without the ice detector option its button is dead and silent, while the other lights still
    // answer.
    if (light == kIceDetectorLight && !g_options.IceDetectorSystem) return;
    momentary_press(g_anti_ice_lights[light], play, value, "Button");
}

void ctl_wiper_l_dec(uint8_t play) { wiper_step(play, 0, -1); }
void ctl_wiper_l_inc(uint8_t play) { wiper_step(play, 0, +1); }
void ctl_wiper_r_dec(uint8_t play) { wiper_step(play, 1, -1); }
void ctl_wiper_r_inc(uint8_t play) { wiper_step(play, 1, +1); }

// A set to the position already held should not restart the cycles, so the result of position_set
// is passed on as the moved flag.
void ctl_wiper_set(uint8_t play, int32_t side, int32_t value) {
    if (static_cast<uint32_t>(side) < 2) wiper_moved(side, position_set(wiper(side), value, 3, play, "WiperSwitch"));
}

// The toggle moves the switch alone; this also places the valves to match, and plays no click.
void ctl_wing_anti_ice_restore(uint8_t on) {
    Wing_AntiIce_Switch_Status = on;
    wing_anti_ice_valves_place(on != 0);
}

// Sets one engine's switch and places its valve at once. An engine other than 0 or 1 is ignored.
void ctl_eng_anti_ice_restore(int32_t engine, uint8_t on) {
    if (static_cast<uint32_t>(engine) >= 2) return;
    eng_anti_ice(engine) = on;
    eng_anti_ice_valve_place(engine, on != 0);
}

// Passes true whatever the earlier position, so a wiper restored to 1 starts at a count of 0 even
// if it was already at 1.
void ctl_wiper_restore(int32_t side, uint8_t position) {
    if (static_cast<uint32_t>(side) >= 2) return;
    wiper(side) = position;
    wiper_moved(side, true);
}

void ice_rain_panel_step() {
    // Once the countdown reports its end, the test switch goes back to 1 with the window heat
    // click.
    if (countdown_step(g_window_heat_test_spring.timer))
        spring_return(g_window_heat_test, 1, g_window_heat_test_spring, kWindowClick);
    latched_step(g_tat_test, "PackTripResetButtonRelease");
    for (PushButton& b : g_anti_ice_lights) momentary_step(b, "Button");
}

namespace {

using namespace cmd;

// Each two-way switch has a toggle id and a set id after it.
constexpr CommandRow kAntiIceCommands[] = {
    {154, pass<ctl_window_heat_toggle, Play, Arg>},
    {155, set_by_toggle_at<Window_Heat_Switch_Status, ctl_window_heat_toggle>},
    {156, pass<ctl_window_heat_toggle, Play, Arg>, 1},
    {157, set_by_toggle_at<Window_Heat_Switch_Status, ctl_window_heat_toggle>, 1},
    {158, pass<ctl_window_heat_toggle, Play, Arg>, 2},
    {159, set_by_toggle_at<Window_Heat_Switch_Status, ctl_window_heat_toggle>, 2},
    {160, pass<ctl_window_heat_toggle, Play, Arg>, 3},
    {161, set_by_toggle_at<Window_Heat_Switch_Status, ctl_window_heat_toggle>, 3},
    {162, pass<ctl_window_heat_test_dec, Play>},
    {163, pass<ctl_window_heat_test_inc, Play>},
    {164, pass<ctl_window_heat_test_set, Play, Int>},
    {165, pass<ctl_probe_heat_1_toggle, Play>},
    {166, set_by_toggle<Probe_Heat_Switch_1_Status, ctl_probe_heat_1_toggle, Play>},
    {167, pass<ctl_probe_heat_2_toggle, Play>},
    {168, set_by_toggle<Probe_Heat_Switch_2_Status, ctl_probe_heat_2_toggle, Play>},
    {169, pass<ctl_wing_anti_ice_toggle, Play>},
    {170, set_by_toggle<Wing_AntiIce_Switch_Status, ctl_wing_anti_ice_toggle, Play>},
    {171, pass<ctl_eng_1_anti_ice_toggle, Play>},
    {172, pass<ctl_eng_anti_ice_set, Play, Arg, Int>},
    {173, pass<ctl_eng_2_anti_ice_toggle, Play>},
    {174, pass<ctl_eng_anti_ice_set, Play, Arg, Int>, 1},
    {175, pass<ctl_tat_test_press, Play, Int>},
    {176, 200, pass<ctl_anti_ice_light_press, Play, Index, Int>},
    {201, pass<ctl_wiper_l_dec, Play>},
    {202, pass<ctl_wiper_l_inc, Play>},
    {203, pass<ctl_wiper_set, Play, Arg, Int>},
    {204, pass<ctl_wiper_r_dec, Play>},
    {205, pass<ctl_wiper_r_inc, Play>},
    {206, pass<ctl_wiper_set, Play, Arg, Int>, 1},
};
// Keeps the ids in rising order at compile time, so a new row has to go in its numbered place.
static_assert(rows_in_order(kAntiIceCommands));

}  // namespace

void anti_ice_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kAntiIceCommands, id, play, value, value2);
}

// Covers the switches, wiper counts, test spring and buttons defined at the top; a record added
// there needs its name here too.
LOAD_VALUES(Eng_1_AntiIce_Switch_Status, Eng_2_AntiIce_Switch_Status, Probe_Heat_Switch_1_Status,
            Probe_Heat_Switch_2_Status, Window_Heat_Switch_Status, Wing_AntiIce_Switch_Status,
            Wiper_L_Switch_Status, Wiper_R_Switch_Status, g_anti_ice_lights, g_tat_test, g_window_heat_test,
            g_window_heat_test_spring, g_wiper_cycles)
