/*
 * Keeps the positions of the light, sign, door lock, oxygen, ELT and crew station controls and
 * moves them when a command arrives. A command enters by id through lights_panel_command, is
 * matched against kLightsCommands, and its row calls a ctl_ handler that checks limits, changes
 * the state and plays the click. Handlers for buttons and guards also load a timer, and the timer
 * step functions near the end count it down, release the button or close the guard. Handler and
 * step function therefore share the same global and have to be changed together.
 */
#include "controls/systems_panels/lights_panel.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/panel_steps.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_buffer.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "systems/electrical.h"

// Starts at 1, the middle of its 0 to 2 travel, as the other selectors and switches initialised to
// 1 here do.
uint8_t Lights_Test_Status = 1;
uint8_t Door_Lock_Selector_Status = 1;
uint8_t Landing_Light_1_Switch_Status, Landing_Light_2_Switch_Status;
uint8_t Runway_Turnoff_Light_1_Switch_Status, Runway_Turnoff_Light_2_Switch_Status;
uint8_t Taxi_Light_Switch_Status, Logo_Light_Switch_Status, Anti_Collision_Light_Switch_Status;
uint8_t Wing_Light_Switch_Status, Wheel_Well_Light_Switch_Status;
uint8_t Position_Light_Switch_Status = 1;
uint8_t Dome_Light_Switch_Status = 1;
// 0 means the guard is closed; 1 to 3 are the switch positions shown while it is open.
uint8_t Emergency_Light_Switch_Status;
uint8_t No_Smoking_Switch_Status = 1, Fasten_Belts_Switch_Status = 1;
uint8_t CAPT_Main_Panel_Light_Switch_Status, FO_Main_Panel_Light_Switch_Status;
uint8_t CB_Light_Control_Status, OVHT_Panel_Light_Control_Status;
uint8_t Aft_Electronics_Flood_Light_Switch_Status, Aft_Electronics_Panel_Light_Switch_Status;
uint8_t Oxygen_Switch_Status;
uint8_t ELT_Switch_Status;
// Brightness 0 to 20 for each side, moved one level at a time by brightness_step.
int32_t g_map_light[2];
int32_t g_chart_light[2];
uint8_t Compass_Light_Switch_Status = 1;
uint8_t CAPT_Map_Light_PushPull_Switch_Status, FO_Map_Light_PushPull_Switch_Status;
uint8_t CAPT_Chart_Light_PushPull_Switch_Status, FO_Chart_Light_PushPull_Switch_Status;

// The switch position 1 to 3, kept apart from the shown status because that status reads 0 while
// the guard is closed. Stepping starts from this value, and 2 is the only position at which the
// guard closes by itself.
int32_t g_emergency_light_position = 2;
SpringReturn g_emergency_light_guard;
SpringReturn g_oxygen_guard;
SpringReturn g_elt_guard;

PushButton g_lock_fail_light, g_auto_unlk_light, g_not_armed_light, g_pass_oxy_light, g_elt_light;
PushButton g_door_lights[kDoorLightCount];
PushButton g_attend_call, g_grd_call, g_ext_pilot_call;

uint8_t g_ext_nose_gear_light;
// Moves between 0.0 and 25.0 in steps of 1.0.
double g_crew_checklist_pos[2];
// 0 is stowed and 100 is fully open; the handlers here write no value in between.
int32_t g_sun_visor[4];
CrewMaskStation g_crew_masks[4];

namespace {

// Loaded into the test or emergency timer on each press, so repeated presses keep the control held
// in.
constexpr int32_t kCrewMaskHold = 23;
// Index of the one door light that accepts a press only when the AirStair option is set.
constexpr int kAirstairLight = 13;

// The knob number in a command row is the index into this table, so changing the order would make
// existing ids turn a different light. The six knobs share the range 0 to 20.
uint8_t* const kPanelKnobs[6] = {
    &CAPT_Main_Panel_Light_Switch_Status,
    &FO_Main_Panel_Light_Switch_Status,
    &CB_Light_Control_Status,
    &OVHT_Panel_Light_Control_Status,
    &Aft_Electronics_Flood_Light_Switch_Status,
    &Aft_Electronics_Panel_Light_Switch_Status,
};

// With the option set the landing light switches use 0, 1 and 2; without it they use only 0 and 2,
// so 2 means on in both layouts.
bool three_position_landing_lights() { return g_options.LandingLlightAlternateFlash != 0; }

// With three positions 2 goes to 1 and then to 0; with two positions 2 goes straight to 0. At 0 it
// returns without a click.
void landing_light_dec(uint8_t& state, uint8_t play) {
    if (state == 0) return;
    state = three_position_landing_lights() ? static_cast<uint8_t>(state - 1) : 0;
    sound_play("LightsLandingLightSwitchOff", play);
}

// Mirrors landing_light_dec: from 0 it reaches 1 with three positions but jumps to 2 with two. At
// 2 nothing moves or sounds.
void landing_light_inc(uint8_t& state, uint8_t play) {
    if (state >= 2) return;
    state = three_position_landing_lights() ? static_cast<uint8_t>(state + 1) : 2;
    sound_play("LightsLandingLightSwitchOn", play);
}

void landing_light_set(uint8_t& state, int32_t value, uint8_t play) {
    // The middle position does not exist on the two-position switch, so a request for it is
    // dropped before position_set sees it.
    if (value == 1 && !three_position_landing_lights()) return;
    position_set(state, value, 2, play, value == 0 ? "LightsLandingLightSwitchOff" : "LightsLandingLightSwitchOn");
}

// Position and dome lights: 1 is OFF, both ends are lit.
void off_centre_step(uint8_t& state, int dir, uint8_t play, const char* off_click, const char* on_click) {
    // The destination is worked out ahead of the move only to pick the click. From 0 or 2 toward
    // the centre it is 1 and gives the off click; from 1 either way it is 0 or 2 and gives the on
    // click.
    const uint8_t next = static_cast<uint8_t>(state + dir);
    position_step(state, dir, 2, play, next == 1 ? off_click : on_click);
}
// Picks the click from the requested position, so 1 sounds as off and 0 or 2 as on.
void off_centre_set(uint8_t& state, int32_t value, uint8_t play, const char* off_click, const char* on_click) {
    position_set(state, value, 2, play, value == 1 ? off_click : on_click);
}

// The cabin chime of a sign switch: with its own power and one of the sign's two feeds, and never restarted
// while it still sounds.
void sign_chime(uint8_t play, int breaker_a, int breaker_b) {
    // The chime's own breaker and bus are both required, whatever the state of the sign feeds.
    if (!g_circuit_breakers[kBrkPassengerSignsChime] || !g_bus_powered[kBusDc1Section722]) return;
    // A feed counts only when its breaker and its own bus are both live: breaker_a goes with
    // transfer bus 1 and breaker_b with transfer bus 2. A closed breaker_a does not help while
    // only bus 2 is powered.
    const bool fed =
        (g_circuit_breakers[breaker_a] && g_bus_powered[kBusXfer1Sub649B]) ||
        (g_circuit_breakers[breaker_b] && g_bus_powered[kBusXfer2Sub347B]);
    // A nonzero play position means the chime is still running, so a quick second switch movement
    // clicks without starting it again.
    if (!fed || sound_play_position(sound_buffer(sound_slot("PassengerSigns"))) != 0) return;
    sound_play("PassengerSigns", play);
}

// Each real movement gives the click and, if powered, the chime; the chime depends on the
// movement, not on which position is reached.
void sign_step(uint8_t& state, int dir, uint8_t play, int breaker_a, int breaker_b) {
    // Only the end lying in the direction of travel blocks the step: at 2 an increase is ignored
    // while a decrease still goes to 1.
    if (dir < 0 ? state == 0 : state >= 2) return;
    sound_play("SeatBeltSignSwitch", play);
    sign_chime(play, breaker_a, breaker_b);
    state = static_cast<uint8_t>(state + dir);
}

void sign_set(uint8_t& state, int32_t value, uint8_t play, int breaker_a, int breaker_b) {
    // The unsigned cast turns a negative value into a very large one, so a single comparison
    // rejects both ends. Asking for the present position also returns here and makes no sound.
    if (static_cast<uint32_t>(value) > 2 || value == state) return;
    sound_play("SeatBeltSignSwitch", play);
    sign_chime(play, breaker_a, breaker_b);
    state = static_cast<uint8_t>(value);
}

// On a closed guard a nonzero value only lifts the guard and shows the remembered position; the
// following command moves the switch. With value 0 the guard stage is skipped and the switch moves
// at once.
void emergency_light_step(uint8_t play, int32_t value, int dir) {
    // Runs before any check, so a step refused at the end of travel still gives the guard its full
    // open time again.
    spring_start(g_emergency_light_guard, play, kGuardUpdates);
    if (Emergency_Light_Switch_Status == 0 && value != 0) {
        sound_play("SwitchCoverOpen", play);
        Emergency_Light_Switch_Status = static_cast<uint8_t>(g_emergency_light_position);
        return;
    }
    // Steps from the remembered position, not the shown one, which may be 0. From 2 an increase
    // gives 3; a further one would give 4 and is refused silently.
    const int32_t next = g_emergency_light_position + dir;
    if (next < 1 || next > 3) return;
    sound_play("Switch", play);
    g_emergency_light_position = next;
    Emergency_Light_Switch_Status = static_cast<uint8_t>(next);
}

// Passenger oxygen and ELT: guarded two-position switches, shown 0 closed, 1 guarded position, 2 the other.
struct TwoPositionGuard {
    // References, so a TwoPositionGuard built for a single call changes the real switch and guard
    // globals.
    uint8_t& state;
    SpringReturn& guard;
    const char* open_click;
    const char* switch_click;
};

// On a closed guard a nonzero value opens it at 1 and stops there; later calls alternate between 2
// and 1. For example, three calls with value 1 from closed show 1, 2, 1.
void guarded_two_toggle(const TwoPositionGuard& g, uint8_t play, int32_t value) {
    // Reloaded on each call, so returning from 2 to 1 starts a full guard delay instead of
    // resuming an old one.
    g.guard.timer = kGuardUpdates;
    if (g.state == 0 && value != 0) {
        sound_play(g.open_click, play);
        g.guard.play = play;
        g.state = 1;
        return;
    }
    sound_play(g.switch_click, play);
    // Any state other than 1 leads to 1, so a closed switch called with value 0 also ends at the
    // guarded position.
    g.state = g.state == 1 ? 2 : 1;
}

// With guard_open 0 a closed guard is opened first and the switch rests at 1 even if 2 was asked
// for, so a second call is needed to reach 2. With guard_open nonzero the requested position is
// taken directly.
void guarded_two_set(const TwoPositionGuard& g, uint8_t play, int32_t position, int32_t guard_open) {
    g.guard.timer = kGuardUpdates;
    if (position < 1 || position > 2) return;
    if (g.state == 0 && guard_open == 0) {
        sound_play(g.open_click, play);
        g.guard.play = play;
        g.state = 1;
        return;
    }
    // Comes after the timer reload, so asking for the present position is silent but still holds
    // the guard open longer.
    if (position == g.state) return;
    sound_play(g.switch_click, play);
    g.state = static_cast<uint8_t>(position);
}

// Ties the oxygen switch to its own guard and clicks, which lets the toggle and set handlers share
// the ELT logic.
TwoPositionGuard oxygen() {
    return {Oxygen_Switch_Status, g_oxygen_guard, "PassengerOxygenSwitchCoverOpen", "PassengerOxygenSwitch"};
}
TwoPositionGuard elt() { return {ELT_Switch_Status, g_elt_guard, "SwitchCoverOpen", "Switch"}; }

// Counts a guard while its switch stands open at the guarded position and closes it at the end.
void two_position_guard_step(uint8_t& state, SpringReturn& guard, const char* close_click) {
    // The short-circuit matters: the timer counts only at position 1. At 2 it stands still, so the
    // guard cannot close over a switch that has been moved.
    if (state == 1 && countdown_step(guard.timer)) guard_drop(state, true, guard, close_click);
}

// Goes with call_step: this plays the click for the button going in, and call_step has the one for
// it coming out.
void call_press(PushButton& b, uint8_t play, int32_t value) {
    latched_press(b, play, value, "AttendantGroundCrewCallButtonIn");
}

void call_step(PushButton& b) { pressed_step(b, "AttendantGroundCrewCallButtonOut"); }

// Casting to unsigned makes -1 a huge number, so one comparison protects the two-element arrays
// from both sides.
bool valid_side(int32_t side) { return static_cast<uint32_t>(side) <= 1; }
bool valid_station(int32_t station) { return static_cast<uint32_t>(station) <= 3; }

// A step that would leave 0 to 20 is dropped with no sound, so level 20 stays at 20. The callers
// carry no play argument, so the click is played with 1.
void brightness_step(int32_t& level, int dir) {
    const int32_t next = level + dir;
    if (next < 0 || next > 20) return;
    level = next;
    sound_play("SelectorSmall", 1);
}

// Releases the test button and the emergency control of one station. Both timers are counted
// before either check, so the two checks see values from the same update.
void crew_mask_step(CrewMaskStation& s) {
    countdown_step(s.test.timer);
    countdown_step(s.emergency.timer);
    // Release waits until this timer is below zero and the emergency timer has run out too. If the
    // emergency control is pressed while test is held, test stays in until both have finished.
    if (s.test.timer < 0 && s.test_pressed && s.emergency.timer <= 0) {
        s.test_pressed = 0;
        sound_play("ButtonSmall", s.test.play);
    }
    // The same rule with the roles swapped; clearing the flag makes the release sound play only
    // once.
    if (s.emergency.timer < 0 && s.emergency_pressed && s.test.timer <= 0) {
        s.emergency_pressed = 0;
        sound_play("ACPReceiverVolumeRelease", s.emergency.play);
    }
}

}  // namespace

void ctl_lights_test_dec(uint8_t play) { position_step(Lights_Test_Status, -1, 2, play, "Switch"); }
void ctl_lights_test_inc(uint8_t play) { position_step(Lights_Test_Status, 1, 2, play, "Switch"); }
void ctl_lights_test_set(uint8_t play, int32_t position) {
    position_set(Lights_Test_Status, position, 2, play, "Switch");
}
void ctl_door_lock_dec(uint8_t play) { position_step(Door_Lock_Selector_Status, -1, 2, play, "Selector"); }
void ctl_door_lock_inc(uint8_t play) { position_step(Door_Lock_Selector_Status, 1, 2, play, "Selector"); }
void ctl_door_lock_set(uint8_t play, int32_t value) {
    position_set(Door_Lock_Selector_Status, value, 2, play, "Selector");
}
// Only starts the press; passenger_signs_panel_timers_step has to keep running for the button to
// come out again.
void ctl_lock_fail_light_press(uint8_t play, int32_t value) {
    momentary_press(g_lock_fail_light, play, value, "Button");
}
void ctl_auto_unlk_light_press(uint8_t play, int32_t value) {
    momentary_press(g_auto_unlk_light, play, value, "Button");
}

void ctl_landing_light_1_dec(uint8_t play) { landing_light_dec(Landing_Light_1_Switch_Status, play); }
void ctl_landing_light_1_inc(uint8_t play) { landing_light_inc(Landing_Light_1_Switch_Status, play); }
void ctl_landing_light_1_set(uint8_t play, int32_t value) {
    landing_light_set(Landing_Light_1_Switch_Status, value, play);
}
void ctl_landing_light_2_dec(uint8_t play) { landing_light_dec(Landing_Light_2_Switch_Status, play); }
void ctl_landing_light_2_inc(uint8_t play) { landing_light_inc(Landing_Light_2_Switch_Status, play); }
void ctl_landing_light_2_set(uint8_t play, int32_t value) {
    landing_light_set(Landing_Light_2_Switch_Status, value, play);
}

// This toggle, like the taxi, logo, anti-collision, wing and wheel well ones, has no set handler
// of its own: its set id pairs the toggle with its status variable through set_on_by_toggle.
void ctl_rwy_turnoff_light_1_toggle(uint8_t play) {
    toggle_switch(Runway_Turnoff_Light_1_Switch_Status, play, "LightsRunwayTurnoffLightOn",
                  "LightsRunwayTurnoffLightOff");
}
void ctl_rwy_turnoff_light_2_toggle(uint8_t play) {
    toggle_switch(Runway_Turnoff_Light_2_Switch_Status, play, "LightsRunwayTurnoffLightOn",
                  "LightsRunwayTurnoffLightOff");
}
void ctl_taxi_light_toggle(uint8_t play) {
    toggle_switch(Taxi_Light_Switch_Status, play, "LightsTaxiOn", "LightsTaxiOff");
}
void ctl_logo_light_toggle(uint8_t play) {
    toggle_switch(Logo_Light_Switch_Status, play, "LightsLogoLightSwitchOn", "LightsLogoLightSwitchOff");
}
void ctl_anti_collision_light_toggle(uint8_t play) {
    toggle_switch(Anti_Collision_Light_Switch_Status, play, "LightsAntiCollisionOn", "LightsAntiCollisionOff");
}
void ctl_wing_light_toggle(uint8_t play) {
    toggle_switch(Wing_Light_Switch_Status, play, "LightsWingOn", "LightsWingOff");
}
void ctl_wheel_well_light_toggle(uint8_t play) {
    toggle_switch(Wheel_Well_Light_Switch_Status, play, "LightsWheelWellOn", "LightsWheelWellOff");
}

void ctl_position_light_dec(uint8_t play) {
    off_centre_step(Position_Light_Switch_Status, -1, play, "LightsPositionLightSwitchOff",
                    "LightsPositionLightSwitchOn");
}
void ctl_position_light_inc(uint8_t play) {
    off_centre_step(Position_Light_Switch_Status, 1, play, "LightsPositionLightSwitchOff",
                    "LightsPositionLightSwitchOn");
}
void ctl_position_light_set(uint8_t play, int32_t value) {
    off_centre_set(Position_Light_Switch_Status, value, play, "LightsPositionLightSwitchOff",
                   "LightsPositionLightSwitchOn");
}
void ctl_dome_light_dec(uint8_t play) {
    off_centre_step(Dome_Light_Switch_Status, -1, play, "DomeLightOff", "DomeLightOn");
}
void ctl_dome_light_inc(uint8_t play) {
    off_centre_step(Dome_Light_Switch_Status, 1, play, "DomeLightOff", "DomeLightOn");
}
void ctl_dome_light_set(uint8_t play, int32_t value) {
    off_centre_set(Dome_Light_Switch_Status, value, play, "DomeLightOff", "DomeLightOn");
}

// A nonzero value lets the first press lift a closed guard without moving the switch.
void ctl_emergency_light_dec(uint8_t play, int32_t value) { emergency_light_step(play, value, -1); }
void ctl_emergency_light_inc(uint8_t play, int32_t value) { emergency_light_step(play, value, 1); }

// Unlike the step handlers, opening the guard here shows position 2, not the remembered position.
// With guard_open nonzero a closed guard is passed over and the requested position is taken at
// once.
void ctl_emergency_light_set(uint8_t play, int32_t position, int32_t guard_open) {
    // Set before the range check, so even a refused position restarts the guard delay.
    g_emergency_light_guard.timer = kGuardUpdates;
    if (position < 1 || position > 3) return;
    if (Emergency_Light_Switch_Status == 0 && guard_open == 0) {
        sound_play("SwitchCoverOpen", play);
        g_emergency_light_guard.play = play;
        Emergency_Light_Switch_Status = 2;
        return;
    }
    // Compared with the shown status, so setting any position from closed clicks, while repeating
    // the shown one is silent.
    if (position != Emergency_Light_Switch_Status) sound_play("Switch", play);
    // Remembered and shown positions are written together so that a later step continues from
    // here.
    g_emergency_light_position = position;
    Emergency_Light_Switch_Status = static_cast<uint8_t>(position);
}

// Puts back a stored status without any sound. A closed guard also resets the remembered position
// to 2, so the next opening by a step command shows 2.
void ctl_emergency_light_restore(int32_t shown) {
    Emergency_Light_Switch_Status = static_cast<uint8_t>(shown);
    if (shown == 0) {
        g_emergency_light_position = 2;
        return;
    }
    g_emergency_light_position = shown;
    // Starts the delay afresh, so a guard restored open at 2 closes by itself later; at 1 or 3 it
    // stays open.
    g_emergency_light_guard.timer = kGuardUpdates;
    g_emergency_light_guard.play = 0;
}

void ctl_not_armed_light_press(uint8_t play, int32_t value) {
    momentary_press(g_not_armed_light, play, value, "Button");
}

// Both signs share sign_step and sign_set and differ only in the two breakers that can feed the
// chime.
void ctl_no_smoking_dec(uint8_t play) { sign_step(No_Smoking_Switch_Status, -1, play, kBrkNoSmoking1, kBrkNoSmoking2); }
void ctl_no_smoking_inc(uint8_t play) { sign_step(No_Smoking_Switch_Status, 1, play, kBrkNoSmoking1, kBrkNoSmoking2); }
void ctl_no_smoking_set(uint8_t play, int32_t value) {
    sign_set(No_Smoking_Switch_Status, value, play, kBrkNoSmoking1, kBrkNoSmoking2);
}
void ctl_fasten_belts_dec(uint8_t play) {
    sign_step(Fasten_Belts_Switch_Status, -1, play, kBrkFastenBelts1, kBrkFastenBelts2);
}
void ctl_fasten_belts_inc(uint8_t play) {
    sign_step(Fasten_Belts_Switch_Status, 1, play, kBrkFastenBelts1, kBrkFastenBelts2);
}
void ctl_fasten_belts_set(uint8_t play, int32_t value) {
    sign_set(Fasten_Belts_Switch_Status, value, play, kBrkFastenBelts1, kBrkFastenBelts2);
}

void ctl_door_light_press(uint8_t play, int32_t light, int32_t value) {
    // Rejects negative and too large indexes before the array is touched.
    if (static_cast<uint32_t>(light) >= kDoorLightCount) return;
    // Without the airstair option this light ignores the press completely, with neither movement
    // nor click.
    if (light == kAirstairLight && !g_options.AirStair) return;
    momentary_press(g_door_lights[light], play, value, "Button");
}

void ctl_panel_light_knob_dec(uint8_t play, int32_t knob) {
    // The bound equals the length of kPanelKnobs and has to follow it if a knob is added; other
    // numbers are ignored.
    if (static_cast<uint32_t>(knob) < 6) position_step(*kPanelKnobs[knob], -1, 20, play, "Selector");
}
void ctl_panel_light_knob_inc(uint8_t play, int32_t knob) {
    if (static_cast<uint32_t>(knob) < 6) position_step(*kPanelKnobs[knob], 1, 20, play, "Selector");
}
void ctl_panel_light_knob_set(uint8_t play, int32_t knob, int32_t value) {
    if (static_cast<uint32_t>(knob) < 6) position_set(*kPanelKnobs[knob], value, 20, play, "Selector");
}

void ctl_oxygen_switch_toggle(uint8_t play, int32_t value) { guarded_two_toggle(oxygen(), play, value); }
void ctl_oxygen_switch_set(uint8_t play, int32_t position, int32_t guard_open) {
    guarded_two_set(oxygen(), play, position, guard_open);
}
void ctl_pass_oxy_light_press(uint8_t play, int32_t value) { momentary_press(g_pass_oxy_light, play, value, "Button"); }
void ctl_elt_switch_toggle(uint8_t play, int32_t value) { guarded_two_toggle(elt(), play, value); }
void ctl_elt_switch_set(uint8_t play, int32_t position, int32_t guard_open) {
    guarded_two_set(elt(), play, position, guard_open);
}
void ctl_elt_light_press(uint8_t play, int32_t value) { momentary_press(g_elt_light, play, value, "Button"); }
void ctl_attend_call_press(uint8_t play, int32_t value) { call_press(g_attend_call, play, value); }
void ctl_grd_call_press(uint8_t play, int32_t value) { call_press(g_grd_call, play, value); }

// The side is checked before indexing, and an unknown side does nothing.
void ctl_map_light_dec(int32_t side) {
    if (valid_side(side)) brightness_step(g_map_light[side], -1);
}
void ctl_map_light_inc(int32_t side) {
    if (valid_side(side)) brightness_step(g_map_light[side], 1);
}
void ctl_chart_light_dec(int32_t side) {
    if (valid_side(side)) brightness_step(g_chart_light[side], -1);
}
void ctl_chart_light_inc(int32_t side) {
    if (valid_side(side)) brightness_step(g_chart_light[side], 1);
}

void ctl_crew_item_pos_inc(int32_t side) {
    // The side test comes first, so the array is read only with a valid index. From 24.0 a step
    // reaches 25.0, and the next one is ignored without a click.
    if (!valid_side(side) || g_crew_checklist_pos[side] >= 25.0) return;
    g_crew_checklist_pos[side] += 1.0;
    sound_play("PackEquipCoolingSwitch", 1);
}
void ctl_crew_item_pos_dec(int32_t side) {
    if (!valid_side(side) || g_crew_checklist_pos[side] <= 0.0) return;
    g_crew_checklist_pos[side] -= 1.0;
    sound_play("PackEquipCoolingSwitch", 1);
}

void ctl_crew_station_toggle(int32_t station) {
    if (!valid_station(station)) return;
    // Only 0 counts as stowed, so any other value makes the toggle close the visor.
    const bool open = g_sun_visor[station] == 0;
    g_sun_visor[station] = open ? 100 : 0;
    sound_play(open ? "VisorOpen" : "VisorClose", 1);
}

// Unlike the toggle it always ends at 0 and makes no sound, so it can be repeated without effect.
void ctl_crew_station_stow(int32_t station) {
    if (valid_station(station)) g_sun_visor[station] = 0;
}
void ctl_crew_station_press(uint8_t play, int32_t station) {
    if (!valid_station(station)) return;
    CrewMaskStation& s = g_crew_masks[station];
    // The click belongs to the first press only; repeats while held just reload the timer.
    if (!s.test_pressed) sound_play("ButtonSmall", play);
    s.test.timer = kCrewMaskHold;
    s.test.play = play;
    s.test_pressed = 1;
}

void ctl_crew_station_flip(uint8_t play, int32_t station) {
    if (!valid_station(station)) return;
    // Flips the lowest bit, so the setting alternates between 0 and 1.
    g_crew_masks[station].normal_100 ^= 1;
    sound_play("Button", play);
}

// Actions 0 and 1 are stored as selector positions. Action 2 is a press and is passed on as action
// 0 of ctl_crew_station_switch, leaving the selector as it was.
void ctl_crew_emergency_selector_set(uint8_t play, int32_t station, int32_t action) {
    if (action == 2) {
        ctl_crew_station_switch(play, station, 0);
        return;
    }
    uint8_t& selector = g_crew_masks[station].emergency_selector;
    if (selector == action) return;
    sound_play("ACPVBRSwitch", play);
    selector = static_cast<uint8_t>(action);
}

// Action 0 presses the emergency control, 1 lets it go, and 2 and 3 set the selector to 0 and 1.
// The selector numbers are thus two higher than in ctl_crew_emergency_selector_set.
void ctl_crew_station_switch(uint8_t play, int32_t station, int32_t action) {
    if (!valid_station(station)) return;
    CrewMaskStation& s = g_crew_masks[station];
    switch (action) {
        case 0:
            if (!s.emergency_pressed) sound_play("ACPReceiverVolumePush", play);
            s.emergency_pressed = 1;
            s.emergency.timer = kCrewMaskHold;
            s.emergency.play = play;
            break;
        case 1:
            // Shortens the hold instead of clearing the flag, so crew_mask_step still does the
            // release and plays its sound. The test timer is released as well, because the
            // emergency control cannot come out while that one is still counting.
            s.emergency.timer = 2;
            momentary_release(s.test.timer);
            break;
        case 2:
        case 3:
            if (s.emergency_selector != action - 2) sound_play("ACPVBRSwitch", play);
            // Action 3 gives 1 and action 2 gives 0.
            s.emergency_selector = static_cast<uint8_t>(action - 2);
            break;
        default: break;
    }
}

void ext_nose_gear_light_toggle() {
    toggle_switch(g_ext_nose_gear_light, 1, "LightsWheelWellOn", "LightsWheelWellOff");
}

void ext_pilot_call_press(int32_t value) { call_press(g_ext_pilot_call, 1, value); }

// Each button is counted in exactly one step function: these six here, the not-armed light in
// lights_panel_timers_step and the oxygen light in panel_aural_timers_step. Stepping one twice per
// update would shorten its press.
void passenger_signs_panel_timers_step() {
    momentary_step(g_lock_fail_light, "Button");
    momentary_step(g_auto_unlk_light, "Button");
    momentary_step(g_elt_light, "Button");
    call_step(g_attend_call);
    call_step(g_grd_call);
    call_step(g_ext_pilot_call);
    two_position_guard_step(ELT_Switch_Status, g_elt_guard, "SwitchCoverClose");
}

// Steps a single light, so the caller goes through the indexes and keeps them below
// kDoorLightCount.
void door_light_timer_step(int32_t light) { momentary_step(g_door_lights[light], "Button"); }

void lights_panel_timers_step() {
    momentary_step(g_not_armed_light, "Button");
    if (Emergency_Light_Switch_Status == 0) {
        // With the guard closed there is nothing to count, so the timer is parked; each way of
        // opening the guard loads it again.
        g_emergency_light_guard.timer = kTimerIdle;
        return;
    }
    // Counts only at position 2. Moving to 1 or 3 stops the count and keeps the guard open, and
    // moving back to 2 reloads the full delay.
    if (Emergency_Light_Switch_Status == 2 && countdown_step(g_emergency_light_guard.timer))
        guard_drop(Emergency_Light_Switch_Status, true, g_emergency_light_guard, "SwitchCoverClose");
}

void panel_aural_timers_step() {
    momentary_step(g_pass_oxy_light, "Button");
    two_position_guard_step(Oxygen_Switch_Status, g_oxygen_guard, "PassengerOxygenSwitchCoverClose");
    // Taken by reference so that the timers and flags of the real stations change, not those of
    // copies.
    for (CrewMaskStation& s : g_crew_masks) crew_mask_step(s);
}

namespace {

using namespace cmd;

// Each two-way light switch has a toggle id and a set id after it; each knob a down, an up and a set id.
constexpr CommandRow kLightsCommands[] = {
    {0, pass<ctl_lights_test_dec, Play>},
    {1, pass<ctl_lights_test_inc, Play>},
    {2, 4, pass<ctl_lights_test_set, Play, Index>},
    {5, pass<ctl_door_lock_dec, Play>},
    {6, pass<ctl_door_lock_inc, Play>},
    {7, pass<ctl_door_lock_set, Play, Int>},
    {8, pass<ctl_lock_fail_light_press, Play, Int>},
    {9, pass<ctl_auto_unlk_light_press, Play, Int>},
    {10, pass<ctl_landing_light_1_dec, Play>},
    {11, pass<ctl_landing_light_1_inc, Play>},
    {12, pass<ctl_landing_light_1_set, Play, Int>},
    {13, pass<ctl_landing_light_2_dec, Play>},
    {14, pass<ctl_landing_light_2_inc, Play>},
    {15, pass<ctl_landing_light_2_set, Play, Int>},
    {16, pass<ctl_rwy_turnoff_light_1_toggle, Play>},
    {17, set_on_by_toggle<Runway_Turnoff_Light_1_Switch_Status, ctl_rwy_turnoff_light_1_toggle, Play>},
    {18, pass<ctl_rwy_turnoff_light_2_toggle, Play>},
    {19, set_on_by_toggle<Runway_Turnoff_Light_2_Switch_Status, ctl_rwy_turnoff_light_2_toggle, Play>},
    {20, pass<ctl_taxi_light_toggle, Play>},
    {21, set_on_by_toggle<Taxi_Light_Switch_Status, ctl_taxi_light_toggle, Play>},
    {22, pass<ctl_logo_light_toggle, Play>},
    {23, set_on_by_toggle<Logo_Light_Switch_Status, ctl_logo_light_toggle, Play>},
    {24, pass<ctl_anti_collision_light_toggle, Play>},
    {25, set_on_by_toggle<Anti_Collision_Light_Switch_Status, ctl_anti_collision_light_toggle, Play>},
    {26, pass<ctl_wing_light_toggle, Play>},
    {27, set_on_by_toggle<Wing_Light_Switch_Status, ctl_wing_light_toggle, Play>},
    {28, pass<ctl_wheel_well_light_toggle, Play>},
    {29, set_on_by_toggle<Wheel_Well_Light_Switch_Status, ctl_wheel_well_light_toggle, Play>},
    {30, pass<ctl_position_light_dec, Play>},
    {31, pass<ctl_position_light_inc, Play>},
    {32, pass<ctl_position_light_set, Play, Int>},
    {33, pass<ctl_dome_light_dec, Play>},
    {34, pass<ctl_dome_light_inc, Play>},
    {35, pass<ctl_dome_light_set, Play, Int>},
    {36, pass<ctl_emergency_light_dec, Play, Int>},
    {37, pass<ctl_emergency_light_inc, Play, Int>},
    {38, pass<ctl_emergency_light_set, Play, Position, Int2>},
    {39, pass<ctl_not_armed_light_press, Play, Int>},
    {40, pass<ctl_no_smoking_dec, Play>},
    {41, pass<ctl_no_smoking_inc, Play>},
    {42, pass<ctl_no_smoking_set, Play, Int>},
    {43, pass<ctl_fasten_belts_dec, Play>},
    {44, pass<ctl_fasten_belts_inc, Play>},
    {45, pass<ctl_fasten_belts_set, Play, Int>},
    {46, 59, pass<ctl_door_light_press, Play, Index, Int>},
    {60, pass<ctl_panel_light_knob_dec, Play, Arg>},
    {61, pass<ctl_panel_light_knob_inc, Play, Arg>},
    {62, pass<ctl_panel_light_knob_set, Play, Arg, Int>},
    {63, pass<ctl_panel_light_knob_dec, Play, Arg>, 1},
    {64, pass<ctl_panel_light_knob_inc, Play, Arg>, 1},
    {65, pass<ctl_panel_light_knob_set, Play, Arg, Int>, 1},
    {66, pass<ctl_oxygen_switch_toggle, Play, Int>},
    {67, pass<ctl_oxygen_switch_set, Play, Position, Int2>},
    {68, pass<ctl_pass_oxy_light_press, Play, Int>},
    {69, pass<ctl_elt_switch_toggle, Play, Int>},
    {70, pass<ctl_elt_switch_set, Play, Position, Int2>},
    {71, pass<ctl_elt_light_press, Play, Int>},
    {72, pass<ctl_panel_light_knob_dec, Play, Arg>, 2},
    {73, pass<ctl_panel_light_knob_inc, Play, Arg>, 2},
    {74, pass<ctl_panel_light_knob_set, Play, Arg, Int>, 2},
    {75, pass<ctl_panel_light_knob_dec, Play, Arg>, 3},
    {76, pass<ctl_panel_light_knob_inc, Play, Arg>, 3},
    {77, pass<ctl_panel_light_knob_set, Play, Arg, Int>, 3},
    {78, pass<ctl_panel_light_knob_dec, Play, Arg>, 4},
    {79, pass<ctl_panel_light_knob_inc, Play, Arg>, 4},
    {80, pass<ctl_panel_light_knob_set, Play, Arg, Int>, 4},
    {81, pass<ctl_panel_light_knob_dec, Play, Arg>, 5},
    {82, pass<ctl_panel_light_knob_inc, Play, Arg>, 5},
    {83, pass<ctl_panel_light_knob_set, Play, Arg, Int>, 5},
    {271, pass<ctl_attend_call_press, Play, Int>},
    {272, pass<ctl_grd_call_press, Play, Int>},
};
// Stops the build if a row is added out of order.
static_assert(rows_in_order(kLightsCommands));

}  // namespace

// value2 is read only by the guarded set commands 38, 67 and 70, where it becomes guard_open.
void lights_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kLightsCommands, id, play, value, value2);
}

// Names every state variable defined above, while the constants and the knob table stay out. The
// list is sorted with capitals before small letters.
LOAD_VALUES(Aft_Electronics_Flood_Light_Switch_Status, Aft_Electronics_Panel_Light_Switch_Status,
            Anti_Collision_Light_Switch_Status, CAPT_Chart_Light_PushPull_Switch_Status,
            CAPT_Main_Panel_Light_Switch_Status, CAPT_Map_Light_PushPull_Switch_Status, CB_Light_Control_Status,
            Compass_Light_Switch_Status, Dome_Light_Switch_Status, Door_Lock_Selector_Status, ELT_Switch_Status,
            Emergency_Light_Switch_Status, FO_Chart_Light_PushPull_Switch_Status, FO_Main_Panel_Light_Switch_Status,
            FO_Map_Light_PushPull_Switch_Status, Fasten_Belts_Switch_Status, Landing_Light_1_Switch_Status,
            Landing_Light_2_Switch_Status, Lights_Test_Status, Logo_Light_Switch_Status, No_Smoking_Switch_Status,
            OVHT_Panel_Light_Control_Status, Oxygen_Switch_Status, Position_Light_Switch_Status,
            Runway_Turnoff_Light_1_Switch_Status, Runway_Turnoff_Light_2_Switch_Status, Taxi_Light_Switch_Status,
            Wheel_Well_Light_Switch_Status, Wing_Light_Switch_Status, g_attend_call, g_auto_unlk_light,
            g_chart_light, g_crew_checklist_pos, g_crew_masks, g_door_lights, g_elt_guard, g_elt_light,
            g_emergency_light_guard, g_emergency_light_position, g_ext_nose_gear_light, g_ext_pilot_call,
            g_grd_call, g_lock_fail_light, g_map_light, g_not_armed_light, g_oxygen_guard, g_pass_oxy_light,
            g_sun_visor)
