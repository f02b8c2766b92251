/*
 * Turns numbered cockpit commands into moves of the start switches and levers, EEC buttons, APU
 * and fuel flow switches, panel lights and thrust levers. engine_apu_panel_command finds the id in
 * a table and calls a ctl_ function, which checks its arguments, plays a click and writes the
 * status byte before the engine or APU code is told of the position. Guards, lights and sprung
 * switches come back by timers that the commands load, so the timers_step functions must keep
 * being called. The restore functions set a position without a click.
 */
#include "controls/systems_panels/engine_apu_panel.h"
#include "base/frame_rate.h"
#include "base/load_values.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sim/aircraft_config.h"
#include "sound/sound_start.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "controls/keys/sim_key_events.h"
#include "sim/sim_mirror.h"
#include "perf/engine_model.h"
#include "perf/perf_steps.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/apu_control.h"
#include "systems/fire_protection.h"
#include "systems/engine_control.h"
#include "systems/engines.h"
#include "systems/throttle_lever_entries.h"
#include "base/units.h"

uint8_t Engine_1_Start_Switch_Status = 1, Engine_2_Start_Switch_Status = 1;
uint8_t Engine_1_Start_Lever_Status = 0, Engine_2_Start_Lever_Status = 0;
// State 6 is a closed guard over a button in its upper half. Adding or taking off 6 moves the
// button; the remainder 0 to 5 holds the guard and the light.
uint8_t EEC_1_Switch_Status = 6, EEC_2_Switch_Status = 6;
uint8_t APU_Switch_Status = 0;
uint8_t g_fuel_flow_switch = 1;

uint8_t g_start_switch_play[2];
SpringReturn g_eec_guard[2];
SpringReturn g_apu_start_spring;
SpringReturn g_fuel_flow_spring;
int32_t g_fuel_flow_reset_timer = kTimerIdle;
int32_t g_fuel_flow_used_timer = kTimerIdle;
PushButton g_engine_lights[6];
PushButton g_apu_lights[4];

namespace {

// These tables let one function serve both engines. A command must pass valid_engine before it
// looks anything up here.
uint8_t* const kStartSwitch[2] = {&Engine_1_Start_Switch_Status, &Engine_2_Start_Switch_Status};
uint8_t* const kStartLever[2] = {&Engine_1_Start_Lever_Status, &Engine_2_Start_Lever_Status};
uint8_t* const kEec[2] = {&EEC_1_Switch_Status, &EEC_2_Switch_Status};

constexpr uint8_t kGrd = 0, kFlt = 3;
constexpr uint8_t kApuOff = 0, kApuOn = 1, kApuStart = 2;
constexpr uint32_t kEventThrottle[2] = {key_event::kThrottle1Set, key_event::kThrottle2Set};

bool valid_engine(int32_t engine) { return static_cast<uint32_t>(engine) <= 1; }

// The start switch clicks by the position it leaves.
const char* start_switch_down_click(uint8_t from) {
    // Both moves that end at OFF, down from 2 and up from 0, share the cut-out click. The caller
    // must choose the click before it changes the switch.
    switch (from) {
        case 1: return "EngineStartSwitch_OffToGnd";
        case 2: return "EngineStartSwitch_CutOut";
        default: return "EngineStartSwitch_ContToOff";
    }
}
const char* start_switch_up_click(uint8_t from) {
    switch (from) {
        case 0: return "EngineStartSwitch_CutOut";
        case 1: return "EngineStartSwitch_OffToGnd";
        default: return "EngineStartSwitch_ContToOff";
    }
}

void start_switch_moved(int32_t engine) {
    engine_start_switch_moved(engine, *kStartSwitch[engine]);
}

bool breaker_powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }

// Adding 3 moves the lever from 0..2 to 3..5 and keeps the sub-state, so 1 becomes 4. The lever
// must be below 3 on entry, which ctl_start_lever_toggle checks.
void start_lever_to_idle(uint8_t play, int32_t engine) {
    sound_play(engine == 0 ? "FuelLeverLeftOn" : "FuelLeverRightOn", play);
    *kStartLever[engine] = static_cast<uint8_t>(*kStartLever[engine] + 3);
    engine_start_lever_idle(engine);
}

void start_lever_to_cutoff(uint8_t play, int32_t engine) {
    sound_play(engine == 0 ? "FuelLeverLeftCutOff" : "FuelLeverRightCutOff", play);
    *kStartLever[engine] = static_cast<uint8_t>(*kStartLever[engine] - 3);
    engine_start_lever_cutoff(engine);
}

// Opening a closed guard keeps the button and the light sub-state; an open guard maps to itself.
uint8_t eec_opened(uint8_t state) {
    // Closed states are 0, 2, 3 and the same plus 6; their open partners are 1, 4, 5 and the same
    // plus 6. Callers detect a closed guard by the result differing from the argument.
    switch (state) {
        case 0: return 1;
        case 2: return 4;
        case 3: return 5;
        case 6: return 7;
        case 8: return 10;
        case 9: return 11;
        default: return state;
    }
}
uint8_t eec_closed(uint8_t state) {
    switch (state) {
        case 1: return 0;
        case 4: return 2;
        case 5: return 3;
        case 7: return 6;
        case 10: return 8;
        case 11: return 9;
        default: return state;
    }
}

bool apu_start_inhibited() {
    return g_apu_fault || g_apu_fire || !g_apu_ecu_powered ||
           !breaker_powered(kBrkApuControl, kBusBatterySwitchB);
}

// Runs after the switch has been written, because the argument is read from it: true at START,
// false at ON. When the start is blocked, the switch still stays where it was moved.
void apu_start_rule() {
    if (apu_start_inhibited()) return;
    apu_start(APU_Switch_Status == kApuStart);
}

// The spring timer loaded here lets apu_panel_timers_step put the switch back to ON. The delay is
// armed even when the start is blocked, as apu_start_rule tests that only afterwards.
void apu_to_start(uint8_t play) {
    sound_play("APUSwitch_OnToStart", play);
    APU_Switch_Status = kApuStart;
    spring_start(g_apu_start_spring, play);
    apu_start_delay_arm();
}

void apu_to_off(uint8_t play) {
    sound_play("APUSwitch_OnToOff", play);
    APU_Switch_Status = kApuOff;
    apu_switch_off();
}

// Positions 0 and 2 load their own timers and the centre loads none, so a started timer keeps
// running when the switch springs back to 1.
void fuel_flow_arrived() {
    if (g_fuel_flow_switch == 0) g_fuel_flow_reset_timer = kFramesPerSecond;
    if (g_fuel_flow_switch == 2) g_fuel_flow_used_timer = 180;
}

// At the end of its travel the switch does nothing: the spring return keeps the play flag of the move that
// sprung it.
void fuel_flow_step(uint8_t play, int dir) {
    if (!position_step(g_fuel_flow_switch, dir, 2, play, "SwitchSmall")) return;
    spring_start(g_fuel_flow_spring, play, kFramesPerSecond);
    fuel_flow_arrived();
}

constexpr int32_t kLeverAxis = 16383;

// Maps the lever axis to a throttle key event. Forward, the value runs in a straight line from the
// idle lever to the full lever: with idle 0 and full 0.8, lever 16383 gives 0.8 * 16383 + 0.5 =
// 13106.9. Lever 0 counts as forward and gives idle.
void thrust_lever_set(int engine, int32_t lever, int32_t hold) {
    // A lever outside its axis (a NaN value arrives as the integer sentinel) is no lever position.
    if (lever < -kLeverAxis || lever > kLeverAxis) return;
    const double e = lever / 16383.0;
    double throttle;
    if (lever >= 0) {
        // A stored full lever of zero or less counts as no value. It is then worked out from the
        // rated N1 limit, or from 95.0 when there is no limit either, for the present flight
        // conditions and weight.
        double full = g_engine_full_forward_lever[engine];
        if (full <= 0.0) {
            const double target = g_rated_n1_limit[engine] > 0.0 ? g_rated_n1_limit[engine] : 95.0;
            full = lever_for_target_n1(target, g_tok_altitude.value.n, g_tok_cas.value.n, tok(kTokStaticPressure),
                                       g_tok_oat.value.n, g_gross_weight_kg * kPoundsPerKgRounded);
        }
        const double idle = g_engine_idle_lever[engine] > 0.0 ? g_engine_idle_lever[engine] : 0.0;
        throttle = ((full - idle) * e + idle) * 16383.0 + 0.5;
        throttle_echo_expect(engine);
        throttle_echo_second_expect(engine);
        engine_thrust_lever_forward(engine, e);
    } else {
        // Here e is negative. With a limit of -0.25 and the lever at -16383, e is -1 and the
        // result is -0.25 * 16383 + 0.5 = -4095.25.
        throttle = -(g_cfg_min_throttle_limit * e) * 16383.0 + 0.5;
    }
    // A NaN or huge lever fraction from the engine model gives the integer sentinel, never an undefined cast.
    trigger_key_event(kEventThrottle[engine], static_cast<uint32_t>(command_int(throttle)));
    engine_thrust_lever_hold(engine, hold);
}

}  // namespace

// The engine is tested first, as the second test already uses it as an index. The play flag is
// stored before the move is reported, and the click is chosen from the old position.
void ctl_engine_start_dec(uint8_t play, int32_t engine) {
    if (!valid_engine(engine) || *kStartSwitch[engine] == kGrd) return;
    g_start_switch_play[engine] = play;
    sound_play(start_switch_down_click(*kStartSwitch[engine]), play);
    --*kStartSwitch[engine];
    start_switch_moved(engine);
}

void ctl_engine_start_inc(uint8_t play, int32_t engine) {
    if (!valid_engine(engine) || *kStartSwitch[engine] == kFlt) return;
    g_start_switch_play[engine] = play;
    sound_play(start_switch_up_click(*kStartSwitch[engine]), play);
    ++*kStartSwitch[engine];
    start_switch_moved(engine);
}

void ctl_engine_start_set(uint8_t play, int32_t engine, int32_t position) {
    if (!valid_engine(engine) || static_cast<uint32_t>(position) > kFlt) return;
    uint8_t& sw = *kStartSwitch[engine];
    if (position != sw) {
        g_start_switch_play[engine] = play;
        sound_play(sw == kGrd ? "EngineStartSwitch_OffToGnd" : "EngineStartSwitch_ContToOff", play);
        sw = static_cast<uint8_t>(position);
    }
    // Runs even when the switch already stood there, so a repeated set reports the position again
    // without a click.
    start_switch_moved(engine);
}

void ctl_start_lever_toggle(uint8_t play, int32_t engine) {
    if (!valid_engine(engine)) return;
    if (*kStartLever[engine] < 3)
        start_lever_to_idle(play, engine);
    else
        start_lever_to_cutoff(play, engine);
}

void ctl_start_lever_set(uint8_t play, int32_t engine, int32_t value) {
    if (!valid_engine(engine)) return;
    const bool at_idle = *kStartLever[engine] >= 3;
    if ((value != 0) == at_idle) return;
    ctl_start_lever_toggle(play, engine);
}

// Writes the base state 3 or 0, which drops the old sub-state, and sets the fuel valves by their
// restore call in place of the calls a moved lever makes.
void ctl_start_lever_restore(int32_t engine, int32_t idle) {
    if (!valid_engine(engine)) return;
    *kStartLever[engine] = idle ? 3 : 0;
    engine_fuel_valves_restore(engine, idle != 0);
}

void ctl_eec_restore(int32_t engine, int32_t state) {
    if (!valid_engine(engine)) return;
    *kEec[engine] = static_cast<uint8_t>(state);
    g_eec_guard[engine].timer = kGuardUpdates;
}

void ctl_apu_switch_restore(int32_t position) {
    APU_Switch_Status = static_cast<uint8_t>(position);
    apu_restore(position != 0);
}

// The first press on a closed guard only lifts the cover; the next one moves the button. From 6
// that gives 7, then 1, and 0 once the guard falls. Each press reloads the guard time, so the
// cover stays up while the button is in use.
void ctl_eec_press(uint8_t play, int32_t engine) {
    if (!valid_engine(engine)) return;
    uint8_t& state = *kEec[engine];
    spring_start(g_eec_guard[engine], play, kGuardUpdates);
    if (eec_opened(state) != state) {
        sound_play("SwitchCoverOpen", play);
        state = eec_opened(state);
        return;
    }
    sound_play("Button", play);
    state = static_cast<uint8_t>(state < 6 ? state + 6 : state - 6);
}

// With guard_flag 0 a closed guard is only opened, and the button waits for a second call. A
// non-zero flag moves the button under the closed cover, 6 going straight to 0.
void ctl_eec_set(uint8_t play, int32_t engine, int32_t button, int32_t guard_flag) {
    if (!valid_engine(engine) || static_cast<uint32_t>(button) > 1) return;
    uint8_t& state = *kEec[engine];
    if (eec_opened(state) != state && guard_flag == 0) {
        sound_play("SwitchCoverOpen", play);
        state = eec_opened(state);
        g_eec_guard[engine].play = play;
        return;
    }
    if (button == 0 && state >= 6) {
        sound_play("Button", play);
        state = static_cast<uint8_t>(state - 6);
    } else if (button == 1 && state < 6) {
        sound_play("Button", play);
        state = static_cast<uint8_t>(state + 6);
    }
}

void ctl_engine_control_light_press(uint8_t play, int32_t engine, int32_t release) {
    if (valid_engine(engine)) momentary_press(g_engine_lights[engine], play, release, "Button");
}
void ctl_reverser_limited_light_press(uint8_t play, int32_t engine, int32_t release) {
    if (valid_engine(engine)) momentary_press(g_engine_lights[2 + engine], play, release, "Button");
}
void ctl_reverser_command_light_press(uint8_t play, int32_t release) {
    momentary_press(g_engine_lights[4], play, release, "Button");
}
void ctl_reverser_airgnd_light_press(uint8_t play, int32_t release) {
    momentary_press(g_engine_lights[5], play, release, "Button");
}
void ctl_apu_door_light_press(uint8_t play, int32_t release) {
    momentary_press(g_apu_lights[0], play, release, "Button");
}
void ctl_apu_low_oil_light_press(uint8_t play, int32_t release) {
    momentary_press(g_apu_lights[1], play, release, "Button");
}
void ctl_apu_fault_light_press(uint8_t play, int32_t release) {
    momentary_press(g_apu_lights[2], play, release, "Button");
}
void ctl_apu_overspeed_light_press(uint8_t play, int32_t release) {
    momentary_press(g_apu_lights[3], play, release, "Button");
}

// Leaving START early does not stop the spring timer; apu_panel_timers_step checks the position
// before it acts. Only the move to OFF calls the APU code.
void ctl_apu_switch_dec(uint8_t play) {
    if (APU_Switch_Status == kApuOn) {
        apu_to_off(play);
        return;
    }
    if (APU_Switch_Status == kApuStart) {
        sound_play("APUSwitch_StartToOn", play);
        APU_Switch_Status = kApuOn;
    }
}

void ctl_apu_switch_inc(uint8_t play) {
    if (APU_Switch_Status == kApuStart) return;
    if (APU_Switch_Status == kApuOff) {
        sound_play("APUSwitch_OffToOn", play);
        APU_Switch_Status = kApuOn;
    } else {
        apu_to_start(play);
    }
    apu_start_rule();
}

// A request for the present position returns at once, so a second START does not reload the
// spring. ON runs the start rule whether it is reached from OFF or from START.
void ctl_apu_switch_set(uint8_t play, int32_t position) {
    if (static_cast<uint32_t>(position) > kApuStart || position == APU_Switch_Status) return;
    switch (position) {
        case kApuOn:
            sound_play(APU_Switch_Status == kApuOff ? "APUSwitch_OffToOn" : "APUSwitch_StartToOn", play);
            APU_Switch_Status = kApuOn;
            apu_start_rule();
            break;
        case kApuStart:
            apu_to_start(play);
            apu_start_rule();
            break;
        default: apu_to_off(play); break;
    }
}

void ctl_fuel_flow_dec(uint8_t play) { fuel_flow_step(play, -1); }
void ctl_fuel_flow_inc(uint8_t play) { fuel_flow_step(play, 1); }

// Unlike the step commands, this reloads the spring and the position's timer even when the switch
// already stands there, so repeated sets hold it off the centre.
void ctl_fuel_flow_set(uint8_t play, int32_t position) {
    if (static_cast<uint32_t>(position) > 2) return;
    g_fuel_flow_spring.play = play;
    position_set(g_fuel_flow_switch, position, 2, play, "SwitchSmall");
    g_fuel_flow_spring.timer = kFramesPerSecond;
    fuel_flow_arrived();
}

void ctl_thrust_lever_1_set(int32_t lever, int32_t hold) { thrust_lever_set(0, lever, hold); }
void ctl_thrust_lever_2_set(int32_t lever, int32_t hold) { thrust_lever_set(1, lever, hold); }

// A falling guard leaves the button where it is: eec_closed turns 7 into 6 and 1 into 0.
void engine_thrust_panel_timers_step() {
    for (int e = 0; e < 2; ++e) {
        uint8_t& state = *kEec[e];
        if (spring_step(g_eec_guard[e])) spring_return(state, eec_closed(state), g_eec_guard[e], "SwitchCoverClose");
        engine_thrust_lever_hold_step(e);
    }
    for (PushButton& light : g_engine_lights) momentary_step(light, "Button");
}

void engine_state_panel_timers_step() {
    countdown_step(g_fuel_flow_reset_timer);
    countdown_step(g_fuel_flow_used_timer);
    if (spring_step(g_fuel_flow_spring)) spring_return(g_fuel_flow_switch, 1, g_fuel_flow_spring, "SwitchSmall");
}

void apu_panel_timers_step() {
    for (PushButton& light : g_apu_lights) momentary_step(light, "Button");
    // spring_step stands first so that the timer counts down even after the switch has left START.
    // With the tests swapped, a timer left over from an early move to ON would stand still.
    if (spring_step(g_apu_start_spring) && APU_Switch_Status == kApuStart) {
        APU_Switch_Status = kApuOn;
        sound_play("APUSwitch_StartToOn", g_apu_start_spring.play);
    }
}

void engine_start_panel_timers_step() {
    engine_start_switch_debounce_step();
}

namespace {

using namespace cmd;

// A row gives an id or a range of ids, the function and the source of its arguments. A trailing 1
// is the fixed Arg that picks engine 2. Over a range, Index is the distance from the first id, so
// 718 presses light 1.
constexpr CommandRow kEngineApuCommands[] = {
    {703, pass<ctl_engine_start_dec, Play, Arg>},
    {704, pass<ctl_engine_start_inc, Play, Arg>},
    {705, pass<ctl_engine_start_set, Play, Arg, Int>},
    {706, pass<ctl_engine_start_dec, Play, Arg>, 1},
    {707, pass<ctl_engine_start_inc, Play, Arg>, 1},
    {708, pass<ctl_engine_start_set, Play, Arg, Int>, 1},
    {709, pass<ctl_start_lever_toggle, Play, Arg>},
    {710, pass<ctl_start_lever_set, Play, Arg, On>},
    {711, pass<ctl_start_lever_toggle, Play, Arg>, 1},
    {712, pass<ctl_start_lever_set, Play, Arg, On>, 1},
    {713, pass<ctl_eec_press, Play, Arg>},
    {714, pass<ctl_eec_set, Play, Arg, Int, Int2>},
    {715, pass<ctl_eec_press, Play, Arg>, 1},
    {716, pass<ctl_eec_set, Play, Arg, Int, Int2>, 1},
    {717, 718, pass<ctl_engine_control_light_press, Play, Index, Int>},
    {719, 720, pass<ctl_reverser_limited_light_press, Play, Index, Int>},
    {721, pass<ctl_reverser_command_light_press, Play, Int>},
    {722, pass<ctl_reverser_airgnd_light_press, Play, Int>},
    {723, pass<ctl_apu_switch_dec, Play>},
    {724, pass<ctl_apu_switch_inc, Play>},
    {725, pass<ctl_apu_switch_set, Play, Int>},
    {726, pass<ctl_fuel_flow_dec, Play>},
    {727, pass<ctl_fuel_flow_inc, Play>},
    {728, pass<ctl_fuel_flow_set, Play, Int>},
    {729, pass<ctl_apu_door_light_press, Play, Int>},
    {730, pass<ctl_apu_low_oil_light_press, Play, Int>},
    {731, pass<ctl_apu_fault_light_press, Play, Int>},
    {732, pass<ctl_apu_overspeed_light_press, Play, Int>},
    {733, pass<ctl_thrust_lever_1_set, Int, Int2>},
    {734, pass<ctl_thrust_lever_2_set, Int, Int2>},
};
// The build stops if the rows are out of order, so a new command goes in at its place by id.
static_assert(rows_in_order(kEngineApuCommands));

}  // namespace

void engine_apu_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kEngineApuCommands, id, play, value, value2);
}

LOAD_VALUES(APU_Switch_Status, EEC_1_Switch_Status, EEC_2_Switch_Status, Engine_1_Start_Lever_Status,
            Engine_1_Start_Switch_Status, Engine_2_Start_Lever_Status, Engine_2_Start_Switch_Status, g_apu_lights,
            g_apu_start_spring, g_eec_guard, g_engine_lights, g_fuel_flow_reset_timer, g_fuel_flow_spring,
            g_fuel_flow_switch, g_fuel_flow_used_timer, g_start_switch_play)
