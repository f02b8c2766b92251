/*
 * Turns the trim switches, flap lever and speed brake lever into simulator key events, lever
 * moves, sounds and timed spring returns. Commands enter through trim_levers_command, whose table
 * picks a ctl_ function; these share one helper for the wheel switches and one for the rudder and
 * aileron trim. A press moves the switch and starts its spring timer. The two timer step functions
 * then bring the switch back to centre, so they have to keep running for a switch to come to rest.
 */
#include "controls/systems_panels/trim_levers.h"
#include "base/load_values.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_entries.h"
#include "systems/lever_records.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/bus/panel_commands.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/flight_control_inputs.h"
#include "systems/flight_controls.h"
#include "systems/speedbrake.h"
#include "controls/panel_switches.h"

SpringReturn g_wheel_trim_return[2];
// Rests at 1, centre. trim_control clicks only when it finds this value, so the first move away
// from centre is heard.
uint8_t g_rudder_trim_knob = 1;
SpringReturn g_rudder_trim_return;
uint8_t g_aileron_trim_switch = 1;
SpringReturn g_aileron_trim_return;

namespace {

constexpr uint32_t kEventTrimDown = key_event::kElevatorTrimDown, kEventTrimUp = key_event::kElevatorTrimUp;
constexpr uint32_t kEventRudderTrimLeft = key_event::kRudderTrimLeft,
                   kEventRudderTrimRight = key_event::kRudderTrimRight;
constexpr uint32_t kEventAileronTrimLeft = key_event::kAileronTrimLeft,
                   kEventAileronTrimRight = key_event::kAileronTrimRight;
constexpr int32_t kSpeedbrakeArmed = 35;

// One limit test serves both directions: outside -0.7 to 16.4 units neither event is sent and the
// trim motion does not start. The end values themselves still pass.
void elec_trim_step(uint32_t event) {
    if (g_trim_units < -0.7 || g_trim_units > 16.4) return;
    trigger_key_event(event, 0);
    trim_elec_motion_start();
}

// dir 0 nose down, 2 nose up.
void wheel_trim(uint8_t play, int32_t side, uint8_t send, uint8_t count, uint8_t dir) {
    // The cast also rejects negative sides: -1 becomes 4294967295, so a single comparison protects
    // both side arrays.
    if (static_cast<uint32_t>(side) > 1) return;
    if (send && count) trim_wheel_pressed();
    if (g_stab_trim_elec_ok && send) {
        // With the flap lever at 0 the lower limit is higher. At 2.0 units and lever 0 no event
        // goes out, because 2.0 is below 3.85; at lever 1 the limit is -0.45 and the event is
        // sent. The upper limit is 14.0 in both cases.
        const double lower = g_flap_lever == 0 ? 3.85 : -0.45;
        if (g_trim_units >= lower && g_trim_units <= 14.0) trigger_key_event(dir == 0 ? kEventTrimDown : kEventTrimUp, 0);
    }
    spring_start(g_wheel_trim_return[side], play);
    // Compared before the position is stored, so a repeated press in the same direction restarts
    // the spring without another click.
    if (g_wheel_trim_switch[side] != dir) sound_play(dir == 0 ? "TrimRockerSwitchDown" : "TrimRockerSwitchUp", play);
    g_wheel_trim_switch[side] = dir;
    // Runs for each press on a valid side, even when missing electric trim or the unit limits held
    // back the key event.
    afds_pilot_trim(dir == 0 ? kTrimSwitchNoseDown : kTrimSwitchNoseUp);
}

// Moves the knob or switch and restarts its spring whether or not there is power; only the key
// event needs the bus and the breaker. Each call sends one event, so repeated commands keep
// trimming while the spring timer is pushed back. Going straight from 0 to 2 makes no click, since
// the click belongs to leaving centre.
void trim_control(uint8_t& position, SpringReturn& ret, uint8_t play, uint8_t dir, uint32_t event, int breaker) {
    if (position == 1) sound_play("AileronTrimSwitch", play);
    spring_start(ret, play);
    position = dir;
    if (g_bus_powered[kBusXfer2Section867] && g_circuit_breakers[breaker]) trigger_key_event(event, 1);
}

void trim_return_step(uint8_t& position, SpringReturn& ret) {
    if (countdown_step(ret.timer)) spring_return(position, 1, ret, "AileronTrimSwitchRelease");
}

}  // namespace

void ctl_elec_trim_nose_down() { elec_trim_step(kEventTrimDown); }
void ctl_elec_trim_nose_up() { elec_trim_step(kEventTrimUp); }

void ctl_stab_trim_nose_down(uint8_t play, int32_t side, uint8_t send, uint8_t count) {
    wheel_trim(play, side, send, count, 0);
}
void ctl_stab_trim_nose_up(uint8_t play, int32_t side, uint8_t send, uint8_t count) {
    wheel_trim(play, side, send, count, 2);
}
void ctl_stab_trim_release(int32_t side) {
    if (static_cast<uint32_t>(side) <= 1) momentary_release(g_wheel_trim_return[side].timer);
}

void ctl_flap_lever_up() {
    if (g_flap_lever > 0) flap_lever_move(static_cast<uint8_t>(g_flap_lever - 1));
}
void ctl_flap_lever_down() {
    if (g_flap_lever < 8) flap_lever_move(static_cast<uint8_t>(g_flap_lever + 1));
}

// Positions outside 0 to 224 are ignored. The lever moves first, then the arming follows from
// where it was and where it is now: below 35 disarms, and crossing up to 35 or more can arm.
void ctl_speedbrake_lever_set(int32_t position) {
    if (position < 0 || position > 224) return;
    // Read before the move, which would otherwise hide whether the lever crossed the armed
    // position.
    const int32_t old = g_speedbrake_lever;
    speedbrake_lever_move(position);
    if (position < kSpeedbrakeArmed) {
        speedbrake_arm_set(false);
        return;
    }
    // Arming needs a crossing from below: 20 to 40 can arm, 40 to 60 cannot. If power was missing
    // at the crossing, the lever must go below 35 and come up again to arm.
    if (old >= kSpeedbrakeArmed || !g_spoiler_power || g_speedbrake_auto_deployed) return;
    if (!g_circuit_breakers[kBrkSpeedBrakeArm] || !g_bus_powered[kBusDc2Section797] || g_speedbrake_armed) return;
    sound_play("SpeedBrakeLeverArm", 1);
    speedbrake_arm_set(true);
}

void ctl_rudder_trim_dec(uint8_t play) {
    trim_control(g_rudder_trim_knob, g_rudder_trim_return, play, 0, kEventRudderTrimLeft, kBrkRudderTrimLeft);
}
void ctl_rudder_trim_inc(uint8_t play) {
    trim_control(g_rudder_trim_knob, g_rudder_trim_return, play, 2, kEventRudderTrimRight, kBrkRudderTrimRight);
}
void ctl_aileron_trim_dec(uint8_t play) {
    trim_control(g_aileron_trim_switch, g_aileron_trim_return, play, 0, kEventAileronTrimLeft, kBrkRudderTrimRight);
}
void ctl_aileron_trim_inc(uint8_t play) {
    trim_control(g_aileron_trim_switch, g_aileron_trim_return, play, 2, kEventAileronTrimRight, kBrkRudderTrimRight);
}

void flight_controls_trim_timers_step() {
    for (int side = 0; side < 2; ++side) {
        SpringReturn& ret = g_wheel_trim_return[side];
        // Taken before the return sets the switch to 1, because the old direction chooses the
        // release sound.
        const uint8_t from = g_wheel_trim_switch[side];
        // The spring is stepped first, so its timer counts down even for a switch already at
        // centre.
        if (!spring_step(ret) || from == 1) continue;
        spring_return(g_wheel_trim_switch[side], 1, ret, from == 0 ? "TrimRockerSwitchDown" : "TrimRockerSwitchUp");
    }
}

void rudder_trim_panel_timers_step() {
    trim_return_step(g_aileron_trim_switch, g_aileron_trim_return);
    trim_return_step(g_rudder_trim_knob, g_rudder_trim_return);
}

namespace {

using namespace cmd;

// A control-wheel trim switch: a value of 0 presses it, any other releases it.
template <auto Press>
void trim_switch(const CommandRow& row, const CommandInput& in) {
    // Release only acts on the side's timer; the switch itself returns to centre later, in
    // flight_controls_trim_timers_step.
    if (in.v != 0) return ctl_stab_trim_release(row.arg);
    // The arguments 1 and 0 are send and count: the key event may go out, but trim_wheel_pressed
    // is not called for these commands.
    Press(in.play, row.arg, 1, 0);
}

// The control-wheel trim switches from 831, nose up and down for the captain's wheel, then the first
// officer's.
constexpr CommandRow kTrimLeversCommands[] = {
    {829, pass<ctl_elec_trim_nose_down>},
    {830, pass<ctl_elec_trim_nose_up>},
    {831, trim_switch<ctl_stab_trim_nose_up>},
    {832, trim_switch<ctl_stab_trim_nose_down>},
    {833, trim_switch<ctl_stab_trim_nose_up>, 1},
    {834, trim_switch<ctl_stab_trim_nose_down>, 1},
    {836, pass<ctl_flap_lever_up>},
    {837, pass<ctl_flap_lever_down>},
    {839, pass<ctl_speedbrake_lever_set, Int>},
    {846, pass<ctl_rudder_trim_dec, Play>},
    {847, pass<ctl_rudder_trim_inc, Play>},
    {848, pass<ctl_aileron_trim_dec, Play>},
    {849, pass<ctl_aileron_trim_inc, Play>},
};
// A row added out of order stops the build here.
static_assert(rows_in_order(kTrimLeversCommands));

}  // namespace

void trim_levers_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kTrimLeversCommands, id, play, value, value2);
}

LOAD_VALUES(g_aileron_trim_return, g_aileron_trim_switch, g_rudder_trim_knob, g_rudder_trim_return,
            g_wheel_trim_return)
