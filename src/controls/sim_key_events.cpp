/*
 * Receives simulator key events and passes each through a fixed chain of handlers, one per
 * aircraft system. A handler compares the event with the aircraft's own state and then moves a
 * cockpit control, presses a panel button or sends the simulator an answering event that overrides
 * the first. An answer can come back as a new event, so many answers set an echo flag before
 * sending, and the matching handler clears that flag instead of acting again. The order matters:
 * inhibit_throttle can end the chain, and reverse_lock follows throttle.
 */
#include "controls/sim_key_events.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <numbers>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "controls/axis_shaping.h"
#include "controls/control_models.h"
#include "controls/flight_control_panel.h"
#include "controls/hydraulics_gear_panel.h"
#include "controls/lights_panel.h"
#include "controls/mcp_engage.h"
#include "controls/mcp_knobs.h"
#include "controls/mcp_modes.h"
#include "controls/panel_switches.h"
#include "controls/trim_levers.h"
#include "fmc/core/fmc_values.h"
#include "sim/aircraft_config.h"
#include "sound/sound_start.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "perf/perf_steps.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "controls/levers.h"
#include "systems/air_ground.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/speedbrake.h"
#include "sim/module_entry.h"

SimKeyEchoes g_key_echo;
uint8_t g_steering_echo;
uint8_t g_throttle_echo[2];
int32_t g_ap_aileron_input;
int32_t g_ap_elevator_input;
int32_t g_ap_aileron_axis;
int32_t g_ap_elevator_axis;
int32_t g_rudder_axis;
// Both brakes start at the low end of the axis, -16383.
int32_t g_brake_axis[2] = {-16383, -16383};
// Lever position between lever_idle (0) and lever_max (1), not the simulator's raw lever value.
double g_lever_fraction[2];
int32_t g_lever_refresh_counter[2];
int32_t g_lever_hold_counter[2];
uint8_t g_rudder_centre_flag;

namespace {

// Full deflection of a simulator axis, which runs from -16383 to 16383.
constexpr double kAxis = 16383.0;

// An answer's value from a computed number: truncated, NaN as 0 and held within the int32 range, since the
// records it comes from (trim angles, lever fractions) are the simulator's and may be anything.
int32_t axis_value(double x) {
    // Casting NaN or an out-of-range double to an integer is undefined in C++, so all three cases
    // are caught before the cast.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(x);
}

// Sends an event whose value is a signed number.
void send_value(uint32_t id, int32_t value) { trigger_key_event(id, static_cast<uint32_t>(value)); }

// One key event, with its data read as a signed number.
struct Event {
    uint32_t id;
    int32_t v;
    // The whole axis as 0 to 1: -16383 gives 0, 0 gives 0.5 and 16383 gives 1.
    double lever_fraction() const { return (v + kAxis) / 32766.0; }
    // The axis as -1 to 1 with 0 in the middle, for events whose sign matters.
    double axis_fraction() const { return v / kAxis; }
};

// Sends an answer with its echo flag set first.
void answer(uint8_t& echo, uint32_t id, int32_t value) {
    echo = 1;
    send_value(id, value);
}

// An event that comes back with its echo flag set only clears the flag.
bool take_echo(uint8_t& echo) {
    if (!echo) return false;
    echo = 0;
    return true;
}

uint8_t handler_play() { return g_sound_enabled != 0 ? 1 : 0; }
bool on_ground_token() { return g_tok_on_ground.value.n != 0.0; }
// The hydraulic system that feeds steering: B with alternate steering, otherwise A. The gear
// handler uses the same test to decide whether the gear can move.
bool steering_pressure() { return g_alternate_steering ? g_hyd_pressure_b : g_hyd_pressure_a; }

template <size_t N>
bool one_of(uint32_t id, const uint32_t (&ids)[N]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// ---- 1, 2: steering and NAV tuning

void steering(const Event& e) {
    if (e.id == 68043) {
        // With its own steering wheel configured, the axis sets the tiller from 78 degrees at
        // -16383 through 0 in the middle to -78 at 16383. Otherwise the event is answered with a
        // zero steering value.
        if (g_options.IndependantNoseWheelSteeringWheel)
            g_tiller_angle = 78.0 - e.lever_fraction() * 156.0;
        else
            answer(g_steering_echo, 66818, 0);
    }
    if (e.id != 68043 && e.id != 66816 && e.id != 66817 && e.id != 66818) return;
    // Steering needs pressure, the towing lever below 5 and the enable flag; with all three the
    // event passes untouched.
    bool available = steering_pressure() && g_towing_lever < 5 && g_steering_enabled;
    if (available) return;
    // The answer below is itself one of the handled events. Without this test it would be answered
    // again each time it came back.
    if (e.id == 66818 && take_echo(g_steering_echo)) return;
    answer(g_steering_echo, 66818, 0);
}

void nav_tuning(const Event& e) {
    static const uint32_t kNav[2][8] = {{65640, 65641, 65642, 65643, 65708, 66445, 66446, 66448},
                                        {65644, 65645, 65646, 65647, 65709, 66449, 66450, 66452}};
    for (int side = 0; side < 2; ++side) {
        if (!one_of(e.id, kNav[side])) continue;
        // An event caused by the program's own tuning only clears its flag; any other one marks
        // that side as changed.
        if (take_echo(g_nav_tuning_echo[side])) continue;
        g_nav_tuning_flag[side] = 0;
        g_nav_tuning_changed[side] = 1;
    }
}

// ---- 3, 4, 5: autopilot input codes, joystick inhibit, rudder axis

void autopilot_inputs(const Event& e) {
    if (!ap_engaged()) return;
    static const uint32_t kAileron[] = {65611, 65613, 65685, 65686, 65687, 65695, 66276, 66277};
    // Code 7 is left out here because the axis event below uses it.
    static const int32_t kAileronCode[] = {1, 2, 3, 4, 5, 6, 8, 9};
    static const uint32_t kElevator[] = {65608, 65616, 65683, 65684, 65694};
    for (int i = 0; i < 8; ++i)
        if (e.id == kAileron[i]) g_ap_aileron_input = kAileronCode[i];
    // The table position gives codes 1 to 5; 6 belongs to the axis event.
    for (int i = 0; i < 5; ++i)
        if (e.id == kElevator[i]) g_ap_elevator_input = i + 1;
    if (e.id == 65763) {
        // The deflection is stored even when it is too small to count as input. Only one above the
        // sensitivity option sets the input code.
        g_ap_aileron_axis = std::abs(e.v);
        if (g_ap_aileron_axis > g_options.JoystickSensitivity) g_ap_aileron_input = 7;
    }
    if (e.id == 65762) {
        g_ap_elevator_axis = std::abs(e.v);
        if (g_ap_elevator_axis > g_options.JoystickSensitivity) g_ap_elevator_input = 6;
    }
}

void joystick_inhibit(const Event& e) {
    // Applies in flight with CMD engaged and the option set.
    if (!g_options.InhibitJoystick || g_tok_on_ground.value.n == 1.0 || !cmd_engaged()) return;
    static const uint32_t kElevator[] = {65608, 65616, 65683, 65684, 65762};
    static const uint32_t kAileron[] = {65611, 65613, 65685, 65686, 65687, 65763};
    int32_t p = g_afds_pitch_mode;
    int32_t r = g_afds_roll_mode;
    // The pilot's event is not swallowed but countered: the elevator goes back to 0, and the
    // aileron below to the autopilot's command. Pitch modes 0, 6 and 7 and roll modes 0, 5 and 6
    // leave the pilot's input alone. Neither answer is in the two lists, so it does not trigger
    // this function again.
    if (p != 0 && p != 6 && p != 7 && one_of(e.id, kElevator)) trigger_key_event(65694, 0);
    if (r != 0 && r != 5 && r != 6 && one_of(e.id, kAileron))
        send_value(65695, g_ap_aileron_command);
}

// ---- 6, 8, 9: throttles

TokenVar* lever_record(int engine, int nth) { return token_record(engine == 0 ? 558 : 568, nth); }
uint32_t throttle_event(int engine) { return engine == 0 ? 65820 : 65821; }

// The autothrottle drives the lever: the answer carries its command and holds the mirror's lever records.
void autothrottle_answer(int engine) {
    int32_t command = g_at_lever_command[engine];
    answer(g_throttle_echo[engine], throttle_event(engine), command);
    // Value and previous value are written alike, so the records show no lever movement between
    // them.
    for (int nth : {0, 2}) {
        if (TokenVar* r = lever_record(engine, nth)) r->value.n = r->previous.n = command / kAxis;
    }
    g_lever_hold_counter[engine] = 2;
}

// True when the autothrottle has answered the event and no later handler may see it.
bool inhibit_throttle(const Event& e) {
    if (!g_options.InhibitThrottle || g_at_mode <= 1) return false;
    if (e.id == 65765) {
        for (int engine = 0; engine < 2; ++engine)
            if (g_at_servo_engaged[engine]) autothrottle_answer(engine);
        // This axis moves both levers, so the chain stops only when both servos are engaged. With
        // one engaged, the event goes on to throttle().
        return g_at_servo_engaged[0] && g_at_servo_engaged[1];
    }
    for (int engine = 0; engine < 2; ++engine) {
        // The lever event counts as the pilot's only while no echo is pending. An echo has to
        // reach throttle(), which clears the flag; answering it here would start a loop.
        bool own = e.id == (engine == 0 ? 66420u : 66423u) ||
                   (e.id == throttle_event(engine) && !g_throttle_echo[engine]);
        if (own && g_at_servo_engaged[engine]) {
            autothrottle_answer(engine);
            return true;
        }
    }
    return false;
}

bool throttle_event_of(int engine, uint32_t id) {
    // These events act on both engines; each row of the table below belongs to one engine.
    static const uint32_t kCommon[] = {65596, 65598, 65600, 65602, 65604, 65609, 65617, 65697, 65765,
                                       66225, 66226, 66227, 66228, 66229, 66230, 66231, 66232, 66233, 66634};
    static const uint32_t kEngine[2][7] = {{65820, 65963, 65964, 65965, 65966, 66420, 66635},
                                           {65821, 65968, 65969, 65970, 65971, 66423, 66636}};
    return one_of(id, kCommon) || one_of(id, kEngine[engine]);
}

// A negative minimum, which would reach below idle, counts as 0.
double lever_idle(int engine) { return std::max(0.0, g_lever_min_fraction[engine]); }

// Without a maximum of its own the lever stops where the engine gives its rated N1 (95 % without one).
double lever_max(int engine) {
    if (g_lever_max_fraction[engine] > 0) return g_lever_max_fraction[engine];
    double target = g_rated_n1_limit[engine] > 0 ? g_rated_n1_limit[engine] : 95.0;
    // The weight is passed in pounds, as kilograms divided by 0.45359237.
    return lever_for_target_n1(target, g_tok_altitude.value.n, g_tok_cas.value.n, tok(342), 0, tok(341), 0,
                               g_gross_weight_kg / 0.45359237);
}

// Places the lever at a fraction of the way from idle to maximum and tells the simulator. With
// idle 0 and maximum 0.9, a fraction of 0.5 gives a lever of 0.45 and an axis value of 7372.
void set_lever(int engine, double fraction) {
    double idle = lever_idle(engine);
    double max = lever_max(engine);
    g_lever_fraction[engine] = fraction;
    // Only the top is capped. A negative fraction, which throttle() can pass from a negative axis
    // value, puts the lever below idle.
    double lever = std::min(max, idle + (max - idle) * fraction);
    if (TokenVar* r = lever_record(engine, 1)) r->value.n = r->previous.n = lever;
    answer(g_throttle_echo[engine], throttle_event(engine), axis_value(lever * kAxis));
}

// The reverse of set_lever: turns a lever value into a fraction. When idle and maximum coincide
// the old fraction stays, since there is no span to divide by.
void record_lever_fraction(int engine, double lever) {
    double idle = lever_idle(engine);
    double span = lever_max(engine) - idle;
    if (span != 0) g_lever_fraction[engine] = (lever - idle) / span;
}

// Handles one engine's throttle events in three ways. Full-throttle and axis events are rescaled
// through set_lever, the engine's own lever event likewise unless it is an echo, and for the rest
// the lever is read back into the fraction.
void throttle(int engine, const Event& e) {
    if (!throttle_event_of(engine, e.id)) return;
    uint32_t own = throttle_event(engine);
    // Refreshed first, so that the read-back at the end uses the simulator's present lever.
    if (TokenVar* r = lever_record(engine, 1)) refresh_token(*r);
    // The engine's own event may be an echo, which must not cancel the takeoff hold, so that case
    // clears it further down.
    if (e.id != own) g_takeoff_hold = 0;
    bool full = e.id == 65596 || e.id == (engine == 0 ? 65963u : 65968u);
    bool axis = e.id == 65765 || e.id == (engine == 0 ? 66420u : 66423u);
    if (full || axis) {
        set_lever(engine, full ? 1.0 : e.lever_fraction());
        return;
    }
    if (e.id == own) {
        // Either flag marks an echo. The second is tested only when the first was clear, so one
        // event uses up one flag.
        if (take_echo(g_throttle_echo[engine]) || take_echo(g_throttle_echo_second[engine])) return;
        g_takeoff_hold = 0;
        // Here 0 is idle and a negative value lies below it, unlike the axis events above, whose
        // whole travel maps to 0 to 1.
        set_lever(engine, e.axis_fraction());
        return;
    }
    TokenVar* r = lever_record(engine, 1);
    record_lever_fraction(engine, r ? r->value.n : 0.0);
    g_lever_refresh_counter[engine] = 1;
}

// While reverse is not enabled, answers events that would pull the engine into reverse with its
// own lever event at -1.
void reverse_lock(int engine, const Event& e) {
    if (g_reverse_enabled[engine]) return;
    TokenVar* first = lever_record(engine, 0);
    double lever = first ? first->value.n : 0.0;
    uint32_t own = throttle_event(engine);
    uint32_t reverse_axis = engine == 0 ? 68047 : 68048;
    bool answer_it;
    if (lever <= 0) {
        static const uint32_t kReverse[2][5] = {{65602, 65617, 66634, 65966, 68047},
                                                {65602, 65617, 66634, 65971, 68048}};
        // The limit is below -1 because the answer itself carries -1 and must not be answered
        // again.
        answer_it = one_of(e.id, kReverse[engine]) || (e.id == own && e.v < -1);
    } else {
        // With the lever above idle the step events cannot yet reach reverse, so only the reverse
        // axis is blocked.
        answer_it = e.id == reverse_axis;
    }
    if (!answer_it) return;
    answer(g_throttle_echo[engine], own, -1);
    if (lever <= 0 && g_lever_recording[engine]) record_lever_fraction(engine, lever);
}

// ---- 7: autopilot and MCP

void ap_event_disconnect() {
    g_ap_disc_request = 1;
    g_ap_disc_request_timer = 12;
    // Tested before the warnings are set below, so a repeated disconnect stays silent while a
    // warning is already at 2.
    if (g_ap_disc_warning[0] != 2 && g_ap_disc_warning[1] != 2) sound_play("AutopilotDisconnect_ButtonIn", 1);
    g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
    afds_ap_disconnect();
}

void ap_event_engage() {
    uint8_t play = handler_play();
    ctl_mcp_cmd_a_press(play, 0);
    // B is tried only when pressing A did not engage it.
    if (!g_ap_cmd_engaged[0]) ctl_mcp_cmd_b_press(play, 0);
}

// 65791 disconnects, 65792 only engages, and 65580 does whichever the present state calls for.
void autopilot_master(uint32_t id) {
    if (id == 65791) {
        if (!take_echo(g_key_echo.ap_master)) ap_event_disconnect();
        return;
    }
    // The simulator is sent the disconnect event whichever way this goes. The echo flag keeps its
    // return from disconnecting the autopilot just engaged here.
    answer(g_key_echo.ap_master, 65791, 0);
    if (!ap_engaged())
        ap_event_engage();
    else if (id == 65580)
        ap_event_disconnect();
}

// Pressing a mode button: when `when` holds.
void press_if(bool when, void (*button)(uint8_t, int32_t)) {
    if (when) button(handler_play(), 0);
}

void mcp_events(const Event& e) {
    int32_t roll = g_afds_roll_mode;
    int32_t pitch = g_afds_pitch_mode;
    uint8_t play = handler_play();
    // The mode buttons toggle, while many events ask for a definite state. Those compare the
    // present mode first, so that a mode already as wanted is not switched away.
    switch (e.id) {
    case 65580:
    case 65791:
    case 65792: return autopilot_master(e.id);
    case 65798: return press_if(true, ctl_mcp_hdg_sel_press);
    case 65799: return press_if(true, ctl_mcp_alt_hld_press);
    case 65805: return press_if(roll != 3, ctl_mcp_vor_loc_press);
    case 65813: return press_if(roll == 3, ctl_mcp_vor_loc_press);
    // Approach counts as active only with roll mode 4 and pitch mode 5 together.
    case 65806: return press_if(!(roll == 4 && pitch == 5), ctl_mcp_app_press);
    case 65814: return press_if(roll == 4 && pitch == 5, ctl_mcp_app_press);
    case 65807: return press_if(roll != 1, ctl_mcp_hdg_sel_press);
    case 65815: return press_if(roll == 1, ctl_mcp_hdg_sel_press);
    case 65808: return press_if(pitch != 1, ctl_mcp_alt_hld_press);
    case 65811: return press_if(roll != 3, ctl_mcp_lvl_chg_press);
    case 65819: return press_if(roll == 3, ctl_mcp_lvl_chg_press);
    case 65816: return press_if(pitch == 1, ctl_mcp_alt_hld_press);
    case 65859:
    case 65891: return press_if(true, ctl_mcp_speed_press);
    case 65860:
        // An event value of 10 is ignored.
        if (e.v != 10) ctl_mcp_at_arm_toggle(play);
        return;
    case 65861:
        if (!(g_toga_inhibit[0] && g_toga_inhibit[1])) afds_toga_engage();
        // One side free of inhibit is enough for TO/GA.
        return;
    case 66093:
    case 66096:
    case 66109:
    case 66112: return press_if(g_at_mode != 2, ctl_mcp_speed_press);
    case 66094:
    case 66097:
    case 66110:
    case 66113: return press_if(g_at_mode == 2, ctl_mcp_speed_press);
    // The event value gives the wanted state, and the button is pressed only when it differs. With
    // value 1 and mode 2 nothing happens; with value 0 and mode 2 the button is pressed. Events
    // 66105 and 66108 below work the same way.
    case 66095:
    case 66098:
    case 66111:
    case 66114: return press_if((e.v == 1) == (g_at_mode != 2), ctl_mcp_speed_press);
    case 65723: return press_if(true, ctl_mcp_vor_loc_press);
    case 65724: return press_if(true, ctl_mcp_app_press);
    case 65725: return press_if(true, ctl_mcp_hdg_sel_press);
    case 65726: return press_if(true, ctl_mcp_alt_hld_press);
    case 65729: return press_if(true, ctl_mcp_lnav_press);
    case 65892: return ctl_mcp_altitude_inc(play, 0);
    case 65893: return ctl_mcp_altitude_dec(play, 0);
    case 65894: return ctl_mcp_vs_inc(play, 0);
    case 65895: return ctl_mcp_vs_dec(play, 0);
    case 65896:
    case 65916: return ctl_mcp_ias_mach_inc(play, 0);
    case 65897:
    case 65917: return ctl_mcp_ias_mach_dec(play, 0);
    case 65879: return ctl_mcp_heading_inc(play, 0);
    case 65880: return ctl_mcp_heading_dec(play, 0);
    case 66099: return press_if(true, ctl_mcp_vs_press);
    case 66103: return press_if(pitch != 1, ctl_mcp_alt_hld_press);
    case 66104: return press_if(pitch == 1, ctl_mcp_alt_hld_press);
    case 66105: return press_if((e.v == 1) == (pitch != 1), ctl_mcp_alt_hld_press);
    case 66106: return press_if(roll != 1, ctl_mcp_hdg_sel_press);
    case 66107: return press_if(roll == 1, ctl_mcp_hdg_sel_press);
    case 66108: return press_if((e.v == 1) == (roll != 1), ctl_mcp_hdg_sel_press);
    case 66288:
        // Each side is toggled by itself, so two switches in different positions stay different.
        ctl_mcp_fd_l_toggle();
        ctl_mcp_fd_r_toggle();
        return;
    default: return;
    }
}

// ---- 10: gear

bool main_gear_extended() { return g_gear_extension_main[0] != 0 || g_gear_extension_main[1] != 0; }

// Position 1 is down and 0 is up. No sound plays when the lever is already there.
void gear_lever_to(uint8_t position) {
    if (g_gear_lever == position) return;
    sound_play("GearLever", 1);
    g_gear_lever = position;
}

// On the ground the lever stays and the simulator is told to keep its gear down. In the air the
// lever goes up unless its lock holds it.
void gear_up_request() {
    if (on_ground_token()) {
        answer(g_key_echo.gear, 65700, 1);
        return;
    }
    if (!g_gear_lever_lock) gear_lever_to(0);
}

void gear(const Event& e) {
    switch (e.id) {
    case 65700:
        if (take_echo(g_key_echo.gear)) return;
        if (e.v == 1)
            gear_lever_to(1);
        else
            gear_up_request();
        return;
    case 66079:
        gear_up_request();
        // Without pressure an extended gear cannot retract, so the simulator is told "down"
        // although the lever has moved up. The next case mirrors this for a retracted gear and the
        // lever going down.
        if (!on_ground_token() && !steering_pressure() && main_gear_extended()) answer(g_key_echo.gear, 65700, 1);
        return;
    case 66080:
        gear_lever_to(1);
        if (!steering_pressure() && !main_gear_extended()) answer(g_key_echo.gear, 65700, 0);
        return;
    case 65570:
        if (tok(331) == 0.0) {
            if (steering_pressure()) {
                gear_lever_to(1);
                return;
            }
            // Without pressure the lever still moves, but the simulator's gear is held up unless
            // the manual uplock has been released.
            if (!g_manual_uplock_released) answer(g_key_echo.gear, 65700, 0);
            sound_play("GearLever", 1);
            g_gear_lever = g_gear_lever ? 0 : 1;
            return;
        }
        if (g_manual_extension_active) {
            // During manual extension the lever is left alone. The answer is 1 once the uplock is
            // released, otherwise the state of the manual door.
            answer(g_key_echo.gear, 65700, g_manual_uplock_released ? 1 : g_manual_door_open);
            return;
        }
        gear_up_request();
        return;
    default: return;
    }
}

// ---- 11: brakes

void autobrake_disarm_states() {
    // Only the value 2 is reset; other states stay as they are.
    if (g_autobrake_braking_state == 2) g_autobrake_braking_state = 0;
    if (g_autobrake_armed == 2) g_autobrake_armed = 0;
}

void parking_brake_release() {
    if (Parking_Brake_Lever_Status) sound_play("ParkingBrakeRelease", 1);
    Parking_Brake_Lever_Status = 0;
}

void brakes(const Event& e) {
    switch (e.id) {
    case 66387:
    case 66388: {
        int side = e.id == 66387 ? 0 : 1;
        // An echo of the program's own brake event must not overwrite the pilot's pedal position.
        if (!take_echo(g_key_echo.brake[side])) g_brake_axis[side] = e.v;
        return;
    }
    case 65588:
    case 65720:
    case 65721:
        // Braking releases a set parking brake and stops its timer. The autobrake is disarmed
        // below whether or not the parking brake was set.
        if (Parking_Brake_Lever_Status) {
            parking_brake_release();
            g_parking_brake_timer = -1;
        }
        autobrake_disarm_states();
        g_autobrake_disarm_latch = 1;
        return;
    case 65752:
        if (take_echo(g_key_echo.parking_brake)) return;
        // With this option the event goes to the panel control; otherwise the lever is toggled
        // here.
        if (g_options.ParkingBrake) {
            ctl_parking_brake_set(1, 0);
            return;
        }
        if (tok(323) != 0.0) {
            parking_brake_release();
            return;
        }
        if (!Parking_Brake_Lever_Status) sound_play("ParkingBrakeSet", 1);
        Parking_Brake_Lever_Status = 1;
        // In the air, setting the lever leaves the autobrake alone.
        if (!on_ground_token()) return;
        if (g_autobrake_braking_state == 2) g_autobrake_braking_state = 0;
        if (g_autobrake_armed == 2) {
            g_autobrake_armed = 0;
            g_autobrake_braking_timer = -1;
        }
        // Started on the ground even when the autobrake was neither armed nor braking.
        g_autobrake_disarm_timer = 18;
        return;
    default: return;
    }
}

// ---- 12: yaw damper

void yaw_damper(const Event& e) {
    bool on = Yaw_Damper_Switch_Status != 0;
    switch (e.id) {
    case 65793: return ctl_yaw_damper_toggle(1);
    case 66069:
        if (!on) ctl_yaw_damper_toggle(1);
        return;
    case 66070:
        if (on) ctl_yaw_damper_toggle(1);
        return;
    case 66071:
        if (take_echo(g_key_echo.yaw_damper)) return;
        // Toggles only when the wanted state differs from the switch, so a repeated event changes
        // nothing.
        if ((e.v != 0) != on) ctl_yaw_damper_toggle(1);
        return;
    default: return;
    }
}

// ---- 13: elevator and aileron travel

void surface_travel(const Event& e) {
    if (g_control_limit_flag) return;
    double elevator = tok(782);
    double aileron = tok(784);
    // Past its limit the elevator is put back there. The command has the opposite sign to the
    // token: below -5.76 the answer comes from +5.76, and above 5.48 from -5.48.
    if (elevator < -5.76 && (e.id == 65608 || e.id == 65683))
        send_value(65694, axis_from_command_scaled(5.76));
    if (elevator > 5.48 && (e.id == 65616 || e.id == 65684))
        send_value(65694, axis_from_command_scaled(-5.48));
    // The axis works at half travel; 16383 is answered with 8192.
    if (e.id == 65762) send_value(65694, axis_value(e.v * 0.5 + 0.5));
    // The aileron limit is 10 degrees as a share of the full travel on that side. With a down
    // limit of 20 the answer would be -8191.
    if (aileron > 5.62 && (e.id == 65613 || e.id == 65687))
        send_value(65695, axis_value(-10.0 / aileron_down_limit() * kAxis));
    if (aileron < -5.62 && (e.id == 65611 || e.id == 65685))
        send_value(65695, axis_value(10.0 / aileron_up_limit() * kAxis));
    if (e.id == 65763) send_value(65695, axis_value(e.v * 0.5 + 0.5));
}

// ---- 14: rudder

// The rudder record refreshed: degrees over the airspeed gain, its previous value the converted one before.
double refresh_rudder() {
    TokenVar* r = token_record(786);
    if (r == nullptr) return 0.0;
    double before = r->value.n;
    refresh_token(*r);
    double g = cas_gain(tok(61));
    double degrees = r->value.n * 180.0 / std::numbers::pi;
    // A gain of zero leaves the degrees undivided. As an example, 0.1 radian is 5.73 degrees, and
    // a gain of 0.5 makes it 11.46.
    r->value.n = g != 0 ? degrees / g : degrees;
    // Set after the refresh, so that value and previous value are in the same converted units when
    // a crossing of zero is looked for.
    r->previous.n = before;
    return r->value.n;
}

double rudder_previous() {
    TokenVar* r = token_record(786);
    return r ? r->previous.n : 0.0;
}

double rudder_stored() {
    TokenVar* r = token_record(786);
    return r ? r->value.n : 0.0;
}

// Once rudder() has held the rudder at its limit, this sends one centring event as the rudder
// comes back. It fires within half a degree of zero or when zero was crossed between two events; R
// is the refreshed angle.
void rudder_return_to_centre(const Event& e, double R) {
    bool left = e.id == 65688;
    if (!left && e.id != 65690) return;
    bool near = left ? (R >= 0 && R < 0.5) : (R > -0.5 && R <= 0);
    if (near && g_rudder_centre_flag) {
        trigger_key_event(65689, 0);
        // Cleared at once, so the crossing test below cannot send a second centring event.
        g_rudder_centre_flag = 0;
    }
    bool crossed = left ? (R <= 0 && rudder_previous() > 0) : (R >= 0 && rudder_previous() < 0);
    if (crossed && g_rudder_centre_flag) {
        trigger_key_event(65689, 0);
        g_rudder_centre_flag = 0;
    }
}

void rudder(const Event& e) {
    if (e.id != 65688 && e.id != 65689 && e.id != 65690 && e.id != 65764) return;
    // Without the limiter, all four events are answered with the stored rudder command.
    if (!g_rudder_limiter) {
        send_shaped_axis_event(g_rudder_command);
        return;
    }
    // L is the permitted angle and A the same limit in axis units, needed only for the axis event.
    double L = g_rudder_travel_fraction * rudder_limit();
    double A = e.id == 65764 ? std::fabs(static_cast<double>(axis_from_command_cas_gain(L))) : 0.0;
    // The step events need a fresh angle for the centring test; the others use the last converted
    // one.
    double R = (e.id == 65688 || e.id == 65690) ? refresh_rudder() : rudder_stored();
    rudder_return_to_centre(e, R);
    bool beyond = std::fabs(R) > L || (e.id == 65764 && std::abs(e.v) > A);
    if (!g_rudder_limit_active || !beyond) return;
    if (e.id == 65688 || e.id == 65690 || e.id == 65764) {
        double stored = R;
        R = refresh_rudder();
        if (TokenVar* r = token_record(786)) r->previous.n = stored;
    }
    // The axis runs opposite to the angle: a value below -A is held at +L and one above A at -L.
    // Only the step events set the centre flag, since they are the ones that
    // rudder_return_to_centre handles.
    if (R > L && e.id == 65690) {
        g_rudder_centre_flag = 1;
        send_value(65696, axis_from_command_cas_gain(L));
    } else if (e.id == 65764 && e.v < -A) {
        send_value(65696, axis_from_command_cas_gain(L));
    } else if (R < -L && e.id == 65688) {
        g_rudder_centre_flag = 1;
        send_shaped_axis_event(-L);
    } else if (e.id == 65764 && e.v > A) {
        send_shaped_axis_event(-L);
    }
}

// ---- 15: stabilizer trim

double trim_units(double axis_fraction) { return (1 + axis_fraction) / 2 * 17.1 - 0.2; }

// The inverse of trim_units, which spreads -0.2 to 16.9 units over the axis. A limit of 14 gives
// an axis fraction of about 0.661 and an answer of 10826.
void trim_answer_at(double limit) {
    send_value(65706, axis_value((2 * (limit + 0.2) / 17.1 - 1) * kAxis));
}

void trim_answer_stepped(uint32_t id, double step) {
    // Starts from the simulator's trim, not from Trim, and 65607 moves it down. At half the trim
    // limit with a step of 10, the answer is 8181 for 65607 and 8201 for 65615.
    double t = tok(783) / elevator_trim_limit() * kAxis + (id == 65607 ? -step : step);
    send_value(65706, axis_value(t));
}

// Answers a unit value outside the band at its nearer limit; true when it was outside.
bool trim_band_limit(double u, double lo, double hi) {
    if (u < lo) {
        trim_answer_at(lo);
        return true;
    }
    if (u > hi) {
        trim_answer_at(hi);
        return true;
    }
    return false;
}

// True when the event ends here.
bool trim_autopilot_disengage(const Event& e) {
    double elevator = tok(782);
    if (g_trim_motion_timer >= 0) return false;
    // Matters only with an autopilot engaged or the elevator more than 3 from neutral.
    if (!ap_engaged() && std::fabs(elevator) <= 3) return false;
    if (cmd_engaged() && (g_af_mode_code == 6 || g_af_mode_code == 7)) return false;
    if (ap_engaged()) {
        // The autopilot disengages with a code chosen by the elevator's side, and the event then
        // still trims.
        afds_trim_disengage(elevator > 0 ? 1200 : 1201);
        return false;
    }
    if (Stabilizer_Trim_Override_Switch_Status != 2) return false;
    // Only the trim direction paired with the elevator's side is stopped. The trim is answered at
    // its held value and the event ends here.
    if (e.id != (elevator > 0 ? 65607u : 65615u)) return false;
    send_value(65706, axis_value(g_held_trim / elevator_trim_limit() * kAxis));
    g_trim_mode = 3;
    return true;
}

void stab_trim(const Event& e) {
    if (e.id != 65607 && e.id != 65615 && e.id != 65766) return;
    bool step_event = e.id != 65766;
    if (step_event && trim_autopilot_disengage(e)) return;
    double u = Trim;
    if (!g_main_elec_trim_available) {
        // Without main electric trim the steps are smaller, but the allowed band is wider than the
        // one below. Axis events get no answer here.
        if (step_event && u >= -0.7 && u <= 16.4) trim_answer_stepped(e.id, g_trim_high_rate ? 10 : 5);
        return;
    }
    bool flaps_extended = g_flap_position[0] > 0 || g_flap_position[1] > 0;
    // The lower limit drops from 3.85 to -0.45 units as soon as either flap is out; the upper one
    // is 14 in both cases.
    double lo = flaps_extended ? -0.45 : 3.85;
    if (!step_event) {
        // An axis event inside the band passes without an answer; one outside is answered at the
        // nearer limit. With the flap lever out of 0, this is done only while the present trim is
        // itself inside the band.
        double wanted = trim_units(e.axis_fraction());
        if (g_flap_lever == 0)
            trim_band_limit(wanted, 3.85, 14);
        else if (u >= -0.45 && u <= 14)
            trim_band_limit(wanted, -0.45, 14);
        return;
    }
    // No step is taken while lever and flaps disagree or the trim is outside its band. Trim
    // outside is brought to the nearer limit: with flaps up, 3.5 units is answered at 3.85.
    bool agree = flaps_extended == (g_flap_lever != 0);
    if (!agree || u < lo || u > 14) {
        trim_band_limit(u, lo, 14);
        return;
    }
    double step = flaps_extended ? (g_trim_high_rate ? 50 : 20) : (g_trim_high_rate ? 25 : 10);
    trim_answer_stepped(e.id, step);
    // As the captain's control-wheel trim switch pressed in that direction, without its click.
    g_wheel_trim_switch[0] = e.id == 65607 ? 0 : 2;
    spring_start(g_wheel_trim_return[0], 0);
    g_af_auto_trim = 0;
    afds_trim_disengage(e.id == 65607 ? 1416 : 1417);
}

// ---- 16: flaps

uint8_t flap_detent_for(int32_t v) {
    // Halves the axis to 0 to 16384, in bands of 2048 whose upper edge is included. A value of 0
    // gives 8192 and detent 4, 1 gives 8193 and detent 5, and 16383 gives detent 8.
    int32_t n = static_cast<int32_t>((v + 16384) * 0.5 + 0.5);
    if (n <= 0) return 0;
    for (int detent = 1; detent < 8; ++detent)
        if (n <= detent * 2048) return static_cast<uint8_t>(detent);
    return 8;
}

void flaps(const Event& e) {
    switch (e.id) {
    case 65595: g_flap_lever = 0; return;
    case 65603: g_flap_lever = 8; return;
    case 65758:
        if (g_flap_lever < 8) ++g_flap_lever;
        return;
    case 65759:
        if (g_flap_lever > 0) --g_flap_lever;
        return;
    case 66534: g_flap_lever = flap_detent_for(e.v); return;
    default: return;
    }
}

// ---- 17: speed brake

bool speedbrake_powered() { return g_speedbrake_powered[0] && g_speedbrake_powered[1] && g_speedbrake_powered[2]; }

int32_t speedbrake_up_position() {
    bool ground = g_on_ground[0] || g_on_ground[1];
    // A valid radio altitude below 10 on either side counts as ground and allows the full 224
    // instead of 149.
    for (int s = 0; s < 2; ++s) ground = ground || (g_radio_altitude_valid[s] && g_radio_altitude[s] < 10);
    return ground ? 224 : 149;
}

void speedbrake_arm_sound() { sound_play("SpeedBrakeLeverArm", 1); }
void speedbrake_down_sound() {
    // Silent during the first 20 frames.
    if (g_frame_count > 20) sound_play("SpeedBrakeLeverArmToDown", 1);
}

void speedbrake_arm() {
    if (!g_speedbrake_armed) speedbrake_arm_sound();
    g_speedbrake_armed = 1;
}

void speedbrake_to(int32_t lever) {
    int32_t was = g_speedbrake_lever;
    g_speedbrake_lever = lever;
    // 35 is the armed position. Only crossing it matters: moving below disarms, and moving up to
    // it or past it arms unless arming is inhibited. Movement on one side changes nothing but the
    // lever.
    if (lever < 35 && was >= 35) {
        if (g_speedbrake_armed) speedbrake_down_sound();
        g_speedbrake_armed = 0;
    } else if (lever >= 35 && was < 35 && !g_speedbrake_arm_inhibit) {
        speedbrake_arm();
    }
}

void speedbrake_axis(double x) {
    int32_t n = axis_value(x * 189);
    // The 189 steps lie above 35, so a full axis gives 224 and half an axis 94 + 35 = 129. Results
    // of 1 or less put the lever at 0, which keeps a small or negative input from arming it.
    int32_t lever = n > 1 ? n + 35 : 0;
    speedbrake_to(std::clamp(lever, 0, speedbrake_up_position()));
}

void speedbrake_disarm() {
    g_speedbrake_armed = 0;
    // A lever anywhere but at 35 stays where it is; only the armed flag is cleared.
    if (g_speedbrake_lever != 35) return;
    sound_play("SpeedBrakeLeverArmToDown", 1);
    g_speedbrake_lever = 0;
}

void speedbrake(const Event& e) {
    bool powered = speedbrake_powered();
    // The toggle raises a lever at 74.5 or below and lowers a higher one.
    bool toggle_up = e.id == 65589 && g_speedbrake_lever <= 74.5;
    if (powered && (e.id == 66064 || toggle_up)) {
        // Decided before the lever moves, because afterwards it is no longer below 35.
        bool arm = g_speedbrake_lever < 35 && !g_speedbrake_arm_inhibit;
        g_speedbrake_lever = speedbrake_up_position();
        if (arm) speedbrake_arm();
    } else if (powered && (e.id == 66065 || e.id == 65589)) {
        if (g_speedbrake_armed) speedbrake_down_sound();
        g_speedbrake_lever = 0;
        g_speedbrake_armed = 0;
    } else if (powered && e.id == 65786) {
        speedbrake_axis(e.axis_fraction());
    } else if (powered && e.id == 66382 && std::abs(e.v - g_speedbrake_last_axis) >= 10) {
        // Reached only by a change of at least 10 from the last axis value, which filters out
        // small movements. This event uses the whole axis travel, while 65786 uses just its
        // positive half.
        speedbrake_axis(e.lever_fraction());
    }
    // 65853 toggles: it disarms when armed and otherwise falls through to the arming below.
    if ((e.id == 65853 && g_speedbrake_armed) || e.id == 66067) {
        if (e.id == 66067 && take_echo(g_speedbrake_disarm_echo)) return;
        speedbrake_disarm();
        return;
    }
    if (e.id == 66066 || e.id == 65853) {
        if (!powered || g_speedbrake_arm_inhibit) return;
        g_speedbrake_armed = 1;
        // A lever already at or above 35 gets the armed flag without moving or sounding.
        if (g_speedbrake_lever >= 35) return;
        g_speedbrake_lever = 35;
        speedbrake_arm_sound();
    }
}

// ---- 18: lights

void lights(const Event& e) {
    switch (e.id) {
    case 66059:
    case 66060:
    case 66061: {
        if (take_echo(g_key_echo.landing_lights)) return;
        uint8_t on = e.id == 66059 || (e.id == 66061 && e.v != 0);
        Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = on ? 2 : 0;
        return;
    }
    // The token gives the light's present state and the switches take the opposite one; the
    // single-light toggles below work alike.
    case 65751: Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = tok(14) != 0.0 ? 0 : 2; return;
    case 66240:
        if (!take_echo(g_key_echo.taxi_light)) Taxi_Light_Switch_Status = tok(369) != 0.0 ? 0 : 1;
        return;
    case 66376:
        if (!take_echo(g_key_echo.logo_light)) Logo_Light_Switch_Status = tok(620) != 0.0 ? 0 : 1;
        return;
    case 66239:
        if (!take_echo(g_key_echo.anti_collision)) Anti_Collision_Light_Switch_Status = tok(368) != 0.0 ? 0 : 1;
        return;
    case 66378:
        if (!take_echo(g_key_echo.wing_light)) Wing_Light_Switch_Status = tok(621) != 0.0 ? 0 : 1;
        return;
    case 65560:
        Position_Light_Switch_Status = tok(11) == 0.0 ? 2 : tok(619) != 0.0 ? 0 : 1;
        return;
    default: break;
    }
    if (e.id != 66379 && e.id != 66052 && e.id != 66053 && e.id != 66054) return;
    // These four events share one flag, so an echo of any of them clears it.
    if (take_echo(g_key_echo.position_lights)) return;
    bool lit = tok(619) != 0.0;
    uint8_t& s = Position_Light_Switch_Status;
    if (e.id == 66379) {
        // With the token non-zero, 66379 puts the switch at 1. Otherwise it only moves 1 to 0, and
        // a switch at 2 stays there.
        if (lit)
            s = 1;
        else if (s == 1)
            s = 0;
    } else if (e.id == 66052 || (e.id == 66054 && e.v != 0)) {
        s = 2;
    } else {
        s = lit ? 0 : 1;
    }
}

}  // namespace

void handle_sim_key_event(uint32_t event_id, uint32_t value, void*) {
    ModuleEntry entry;
    // The data arrives unsigned, so an axis value of -16383 comes in as 0xFFFFC001 and is turned
    // back here.
    Event e{event_id, static_cast<int32_t>(value)};
    // Steering and NAV tuning are left alone during the first 100 frames.
    if (g_frame_count > 100) {
        steering(e);
        nav_tuning(e);
    }
    autopilot_inputs(e);
    joystick_inhibit(e);
    // Stored before any handler can end the chain.
    if (e.id == 65764) g_rudder_axis = e.v;
    // Has to come before throttle(), which would otherwise set the lever from an event the
    // autothrottle has already answered.
    if (inhibit_throttle(e)) return;
    mcp_events(e);
    for (int engine = 0; engine < 2; ++engine) throttle(engine, e);
    // Runs after throttle() so that its answer of -1 is sent last and overrides a reverse lever
    // value set there.
    for (int engine = 0; engine < 2; ++engine) reverse_lock(engine, e);
    gear(e);
    brakes(e);
    yaw_damper(e);
    surface_travel(e);
    rudder(e);
    stab_trim(e);
    flaps(e);
    speedbrake(e);
    lights(e);
}
