// The Miscellaneous panel: lights and signs, panel lighting, the emergency light, passenger oxygen and ELT,
// the lights test, the door lock, and the cabin and crew items (windows, seats, light heads, reading lights,
// hooks, checklists, handles, visors, crew oxygen masks), with the random values the model uses.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lenses.h"
#include "animation/vc/vc_misc_state.h"
#include "controls/systems_panels/lights_panel.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/lights.h"
#include "systems/oxygen.h"
#include "systems/panel_lighting.h"

namespace {

// The last code of the fourth oxygen mask: 134 plus four masks of seven codes, less one.
constexpr int32_t kMiscCodes = 161;
// At 2.5 an update a switch with 10 units of travel takes four updates between neighbouring
// positions.
constexpr double kLeverRate = 2.5;
// The map and chart light knobs move 5 units a click, so at this rate one click is done in a
// single update.
constexpr double kKnobLeverRate = 7.5;

VcTrigger g_misc_trigger;

// Channels in the order they are written.
VcChannel g_ch_map_axis[2][2];        // side, X / Z
VcChannel g_ch_reading[4][4];         // light, X / Z / switch / display
VcChannel g_ch_hook[4];
VcChannel g_ch_window[2], g_ch_window_pin[2];
VcChannel g_ch_seat[2], g_ch_seat_display[2], g_ch_armrest[2], g_ch_seat_lever[2];
VcChannel g_ch_cb_lever, g_ch_cb_display, g_ch_cb_flood;
// The light heads start at 50, the middle of their 0 to 100 range, so the first step sets out from
// there and not from 0. The -1 values mark a channel with nothing written and no variable id yet.
VcChannel g_ch_cb_rotate[2] = {{50.0, -1.0, -1}, {50.0, -1.0, -1}};
VcChannel g_ch_ovhd_lever, g_ch_ovhd_light[6];
VcChannel g_ch_emer_cover, g_ch_emer_lever;
VcChannel g_ch_no_smoking, g_ch_fasten_belts;
VcChannel g_ch_landing[2], g_ch_landing_display[2];
VcChannel g_ch_turnoff[2], g_ch_turnoff_display[2];
VcChannel g_ch_taxi, g_ch_taxi_style, g_ch_landing_style;
VcChannel g_ch_logo, g_ch_logo_display;
VcChannel g_ch_position, g_ch_position_display[3];
VcChannel g_ch_strobe_winglet, g_ch_strobe_tail;
VcChannel g_ch_beacon, g_ch_beacon_display;
VcChannel g_ch_wing, g_ch_wing_display, g_ch_wheel_well, g_ch_wheel_well_display;
VcChannel g_ch_dome, g_ch_dome_display;
VcChannel g_ch_oxygen_cover, g_ch_oxygen, g_ch_elt_cover, g_ch_elt;
VcChannel g_ch_lights_test;
VcChannel g_ch_aft_flood_lever, g_ch_aft_flood_display, g_ch_aft_flood_bright;
VcChannel g_ch_aft_panel_lever, g_ch_aft_panel_light[9];
VcChannel g_ch_door_lock;
VcChannel g_ch_checklist[2];
VcChannel g_ch_map_pushpull[2], g_ch_map_lever[2], g_ch_map_bright[2], g_ch_map_display[2];
VcChannel g_ch_chart_pushpull[2], g_ch_chart_lever[2], g_ch_chart_display[2], g_ch_chart_bright[2];
VcChannel g_ch_compass_lever, g_ch_compass;
VcChannel g_ch_handle[2];
VcChannel g_ch_visor[4];
VcChannel g_ch_visor_shown, g_ch_airstair;
VcChannel g_ch_oxygen_needle;
VcChannel g_ch_oxygen_panel_light[2];
// One channel for each entry of the table from vc_lenses, matched by index.
VcChannel g_ch_lens[kVcLensCount];
VcChannel g_ch_random[2];
VcChannel g_ch_mask[4][5];            // flow, test, normal, emergency, push

VcNameBuffer g_name;

void click(const char* word) { sound_play(word, 1); }

// Read afresh from the simulator's mirrored token at each call.
bool on_ground() { return g_tok_on_ground.value.n != 0.0; }

// Limited to: past the limit gives the limit.
void step_up(double& v, double by, double top) { v = std::min(top, v + by); }
// Like step_up, this lands exactly on its limit even when the step would overshoot: 2 less 3 with
// a bottom of 0 gives 0. The motion code depends on that, as it compares positions with == at the
// ends of their travel.
void step_down(double& v, double by, double bottom) { v = std::max(bottom, v - by); }

// An off / on pair on a toggled switch: the handler runs only when the state differs from the one wanted.
void set_toggle(uint8_t state, uint8_t wanted, void (*toggle)(uint8_t)) {
    // Both sides are reduced to true or false first, so a state of any nonzero value counts as on.
    if ((state != 0) != (wanted != 0)) toggle(1);
}

void set_push_pull(uint8_t& state, uint8_t wanted) {
    // A repeated code returns before the sound, so the click is heard only when the knob really
    // moves in or out.
    if (state == wanted) return;
    click(wanted ? "ACPReceiverVolumePush" : "ACPReceiverVolumeRelease");
    state = wanted;
}

void step_position(uint8_t& state, int dir, uint8_t top, const char* word) {
    // Which limit is tested depends on the direction: 0 going down, top going up. The test comes
    // before the addition, so the unsigned state cannot wrap below 0, and a refused step makes no
    // click.
    if (dir < 0 ? state == 0 : state >= top) return;
    state = static_cast<uint8_t>(state + dir);
    click(word);
}

// Turns a trigger into a wish only; window_motion carries it out over the following updates.
// Command 1 means open and 0 means closed.
void window_command(int side) {
    // In the air the code is ignored, both for opening and for closing.
    if (!on_ground()) return;
    if (g_vc_window_cmd[side] == 1) {
        g_vc_window_cmd[side] = 0;
        // Closing waits until the pin is fully out, so the pin has to be asked for together with
        // the command. Without this the window would stay open.
        g_vc_window_unlock[side] = 1;
    } else {
        g_vc_window_cmd[side] = 1;
    }
}

// Six actions a light, each limited to its range: the head's two axes move by 5 between 0 and 150,
// the switch by one between 0 and 4. On the axes the first action of a pair goes up, on the switch
// it goes down.
void reading_light_code(int light, int action) {
    switch (action) {
    case 0: step_up(g_vc_reading_light_axis_x[light], 5.0, 150.0); break;
    case 1: step_down(g_vc_reading_light_axis_x[light], 5.0, 0.0); break;
    case 2: g_reading_light_switch[light] = std::max(0, g_reading_light_switch[light] - 1); break;
    case 3: g_reading_light_switch[light] = std::min(4, g_reading_light_switch[light] + 1); break;
    case 4: step_up(g_vc_reading_light_axis_z[light], 5.0, 150.0); break;
    default: step_down(g_vc_reading_light_axis_z[light], 5.0, 0.0); break;
    }
}

// Actions 0 and 1 both press the mask and 2 flips it. Actions 3 to 6 pick the switch positions 0
// to 3.
void mask_code(int mask, int action) {
    switch (action) {
    case 0:
    case 1: ctl_crew_station_press(1, mask); break;
    case 2: ctl_crew_station_flip(1, mask); break;
    case 3: ctl_crew_station_switch(1, mask, 0); break;
    case 4: ctl_crew_station_switch(1, mask, 1); break;
    case 5: ctl_crew_station_switch(1, mask, 2); break;
    default: ctl_crew_station_switch(1, mask, 3); break;
    }
}

// Blocks of equal items are split by division and remainder before the switch; what is left has a
// case of its own.
void act(int32_t code) {
    // Code 117 is offset 15, which gives light 2 and action 3: the third reading light's switch
    // goes up one position.
    if (code >= 102 && code <= 125) return reading_light_code((code - 102) / 6, (code - 102) % 6);
    if (code >= 126 && code <= 129) {
        g_vc_clothes_hook[code - 126] = 1;
        // Counted down in cabin_items, which lets the hook go again by itself. A second code while
        // it is moving starts the count afresh.
        g_vc_clothes_hook_timer[code - 126] = 12;
        return;
    }
    // Seven codes a mask: 150 is offset 16, so mask 2 and action 2, the flip.
    if (code >= 134) return mask_code((code - 134) / 7, (code - 134) % 7);
    // Codes 88 to 91 carry the item index 0 to 3 straight to the toggle handler.
    if (code >= 88 && code <= 91) return ctl_crew_station_toggle(code - 88);
    switch (code) {
    case 1: case 2: window_command(code - 1); break;
    case 3: case 4:
        // The command flips between 0, the rest position, and 1, the far end. A code during the
        // travel turns the seat round.
        g_vc_seat_cmd[code - 3] ^= 1;
        // The seat moves only with its lever fully pulled; seat_motion lets the lever go once the
        // seat has arrived.
        g_vc_seat_lever_pull[code - 3] = 1;
        break;
    case 5: case 6: g_vc_armrest_cmd[code - 5] ^= 1; break;
    // The second argument selects the knob. Codes 8 to 11 work knobs 2 and 3, codes 46 to 49 work
    // knobs 4 and 5.
    case 8: ctl_panel_light_knob_dec(1, 2); break;
    case 9: ctl_panel_light_knob_inc(1, 2); break;
    case 10: ctl_panel_light_knob_dec(1, 3); break;
    case 11: ctl_panel_light_knob_inc(1, 3); break;
    // From here to code 17 the even code steps up and the odd one down; from 18 on the landing
    // lights run the other way. The order within a pair has to be checked case by case.
    case 12: ctl_emergency_light_inc(1, 1); break;
    case 13: ctl_emergency_light_dec(1, 1); break;
    case 14: ctl_no_smoking_inc(1); break;
    case 15: ctl_no_smoking_dec(1); break;
    case 16: ctl_fasten_belts_inc(1); break;
    case 17: ctl_fasten_belts_dec(1); break;
    case 18: ctl_landing_light_1_dec(1); break;
    case 19: ctl_landing_light_1_inc(1); break;
    case 20: ctl_landing_light_2_dec(1); break;
    case 21: ctl_landing_light_2_inc(1); break;
    // The comparison gives 1 for the second code of the pair, which asks for on, and 0 for the
    // first.
    case 22: case 23: set_toggle(Runway_Turnoff_Light_1_Switch_Status, code == 23, ctl_rwy_turnoff_light_1_toggle); break;
    case 24: case 25: set_toggle(Runway_Turnoff_Light_2_Switch_Status, code == 25, ctl_rwy_turnoff_light_2_toggle); break;
    case 26: case 27: set_toggle(Taxi_Light_Switch_Status, code == 27, ctl_taxi_light_toggle); break;
    case 28: case 29: set_toggle(Logo_Light_Switch_Status, code == 29, ctl_logo_light_toggle); break;
    case 30: ctl_position_light_dec(1); break;
    case 31: ctl_position_light_inc(1); break;
    case 32: case 33: set_toggle(Anti_Collision_Light_Switch_Status, code == 33, ctl_anti_collision_light_toggle); break;
    case 34: case 35: set_toggle(Wing_Light_Switch_Status, code == 35, ctl_wing_light_toggle); break;
    case 36: case 37: set_toggle(Wheel_Well_Light_Switch_Status, code == 37, ctl_wheel_well_light_toggle); break;
    case 38: ctl_dome_light_dec(1); break;
    case 39: ctl_dome_light_inc(1); break;
    // Codes 40 and 41 ask for positions 1 and 2, as 42 and 43 do for the ELT. Position 0, the one
    // with the cover shut, has no code in this list.
    case 40: case 41: ctl_oxygen_switch_set(1, code - 39, 0); break;
    case 42: case 43: ctl_elt_switch_set(1, code - 41, 0); break;
    case 44: ctl_lights_test_dec(1); break;
    case 45: ctl_lights_test_inc(1); break;
    case 46: ctl_panel_light_knob_dec(1, 4); break;
    case 47: ctl_panel_light_knob_inc(1, 4); break;
    case 48: ctl_panel_light_knob_dec(1, 5); break;
    case 49: ctl_panel_light_knob_inc(1, 5); break;
    case 50: ctl_door_lock_dec(1); break;
    case 51: ctl_door_lock_inc(1); break;
    case 64: ctl_crew_item_pos_dec(0); break;
    case 65: ctl_crew_item_pos_inc(0); break;
    case 66: ctl_crew_item_pos_dec(1); break;
    case 67: ctl_crew_item_pos_inc(1); break;
    case 68: case 69: set_push_pull(CAPT_Map_Light_PushPull_Switch_Status, code == 69); break;
    case 70: ctl_map_light_inc(0); break;
    case 71: ctl_map_light_dec(0); break;
    case 72: case 73: set_push_pull(FO_Map_Light_PushPull_Switch_Status, code == 73); break;
    case 74: ctl_map_light_inc(1); break;
    case 75: ctl_map_light_dec(1); break;
    case 76: case 77: set_push_pull(CAPT_Chart_Light_PushPull_Switch_Status, code == 77); break;
    case 78: ctl_chart_light_inc(0); break;
    case 79: ctl_chart_light_dec(0); break;
    case 80: case 81: set_push_pull(FO_Chart_Light_PushPull_Switch_Status, code == 81); break;
    case 82: ctl_chart_light_inc(1); break;
    case 83: ctl_chart_light_dec(1); break;
    case 84: step_position(Compass_Light_Switch_Status, -1, 2, "PackEquipCoolingSwitch"); break;
    case 85: step_position(Compass_Light_Switch_Status, 1, 2, "PackEquipCoolingSwitch"); break;
    // Flips the target between the two ends. The handle itself travels later, at 15 units an
    // update, so a full stroke takes seven updates.
    case 86: case 87: g_vc_handle_target[code - 86] = g_vc_handle_target[code - 86] == 0.0 ? 100.0 : 0.0; break;
    // The map light heads have narrower limits than the reading lights: 30 to 90 on X and 30 to 70
    // on Z.
    case 94: step_up(g_vc_map_light_axis_x[0], 5.0, 90.0); break;
    case 95: step_down(g_vc_map_light_axis_x[0], 5.0, 30.0); break;
    case 96: step_up(g_vc_map_light_axis_z[0], 5.0, 70.0); break;
    case 97: step_down(g_vc_map_light_axis_z[0], 5.0, 30.0); break;
    case 98: step_up(g_vc_map_light_axis_x[1], 5.0, 90.0); break;
    case 99: step_down(g_vc_map_light_axis_x[1], 5.0, 30.0); break;
    case 100: step_up(g_vc_map_light_axis_z[1], 5.0, 70.0); break;
    case 101: step_down(g_vc_map_light_axis_z[1], 5.0, 30.0); break;
    case 130: step_down(g_vc_cb_light_rotate_target[0], 5.0, 0.0); break;
    case 131: step_up(g_vc_cb_light_rotate_target[0], 5.0, 100.0); break;
    // The right light's pair runs opposite to the left one's: its first code raises the target and
    // its second lowers it.
    case 132: step_up(g_vc_cb_light_rotate_target[1], 5.0, 100.0); break;
    case 133: step_down(g_vc_cb_light_rotate_target[1], 5.0, 0.0); break;
    default: break;   // 7, 52-63, 92 and 93 have no action
    }
}

// Moves one window and its lock pin by one step. Opening needs no pin; closing begins only with
// the pin at 10. The window is handled before the pin, so it starts to close on the update after
// the pin comes fully out.
void window_motion(int s) {
    double& pos = g_vc_window_pos[s];
    double& pin = g_vc_window_pin[s];
    if (g_vc_window_cmd[s] == 1) {
        // Opening goes on only while on the ground. If the aircraft lifts off half way, the window
        // stays where it is until the ground is reached again. From 0 to 50 takes 17 updates of 3
        // units.
        if (pos < 50.0 && on_ground()) {
            // Exactly 0 means that the movement is just starting, so the sound plays once and not
            // at each step. The test at 50 does the same for closing, and a window turned back
            // half way makes no sound.
            if (pos == 0.0) click("WindowMove");
            step_up(pos, 3.0, 50.0);
        }
    } else if (pos > 0.0 && pin == 10.0) {
        if (pos == 50.0) click("WindowMove");
        step_down(pos, 3.0, 0.0);
    }
    // A window that is shut, or nearly so, withdraws the unlock request, and the pin goes back in
    // from this update on. It also cancels a close command given before the window had moved.
    if (pos < 1.0) g_vc_window_unlock[s] = 0;
    // One unit an update, so the pin needs ten updates each way. Only the way out has a sound,
    // played as it leaves 0.
    if (g_vc_window_unlock[s] && pin < 10.0) {
        if (pin == 0.0) click("WindowUnlock");
        step_up(pin, 1.0, 10.0);
    } else if (!g_vc_window_unlock[s] && pin > 0.0) {
        step_down(pin, 1.0, 0.0);
    }
}

// Runs the lock lever, the seat and the armrest of one side. After a command the lever takes seven
// updates to reach 100 (15 to 90 in six, then the limit), and the seat starts on the eighth
// because its test comes before the lever's step.
void seat_motion(int s) {
    // The seat's near end comes from the options, so travel is between this value and 100.
    const double rest = s == 0 ? g_options.CaptainSeatForwardPos : g_options.FOSeatForwardPos;
    double& pos = g_vc_seat_pos[s];
    double& lever = g_vc_seat_lever[s];
    if (g_vc_seat_cmd[s] == 1) {
        // The exact comparison works because step_up stops at 100 precisely. Until then the seat
        // waits.
        if (pos < 100.0 && lever == 100.0) step_up(pos, 5.0, 100.0);
    } else if (pos > rest && lever == 100.0) {
        step_down(pos, 5.0, rest);
    }
    // Checked after the seat's step, so the lever starts back in the very update in which the seat
    // arrives. The end is compared according to the command, since the rest position lies
    // elsewhere than 100.
    if ((g_vc_seat_cmd[s] == 0 && pos == rest) || (g_vc_seat_cmd[s] == 1 && pos == 100.0))
        g_vc_seat_lever_pull[s] = 0;
    if (g_vc_seat_lever_pull[s])
        step_up(lever, 15.0, 100.0);
    else if (lever > 0.0)
        step_down(lever, 15.0, 0.0);
    // Independent of the seat and its lever: 4 units an update, 25 updates for the full swing.
    if (g_vc_armrest_cmd[s])
        step_up(g_vc_armrest_pos[s], 4.0, 100.0);
    else if (g_vc_armrest_pos[s] > 0.0)
        step_down(g_vc_armrest_pos[s], 4.0, 0.0);
}

// A lever channel: the target is the state's position scaled, stepped at its rate, then written.
void lever(VcChannel& ch, double target, const char* name, AnimationPass pass, double rate = kLeverRate) {
    // The step is taken whatever the pass is; the pass matters only for the write. Calling this
    // twice for one channel in an update would double its speed.
    vc_channel_step(ch, target, rate);
    vc_channel_write(ch, name, pass);
}
void lever(VcChannel& ch, double target, VcNameBuffer& buffer, const char* pattern, int32_t index, AnimationPass pass,
           double rate = kLeverRate) {
    // Differs from the other overload only in the name, which is built from the pattern and index
    // in the shared buffer.
    vc_channel_step(ch, target, rate);
    vc_channel_write(ch, buffer, pattern, index, pass);
}

double flag(bool on) { return on ? 1.0 : 0.0; }
// Rounds a 0 to 1 level to the nearest of the display's twentieths: 0.43 gives 8.6 and so 9.
double rounded_twentieths(double b) { return std::floor(b * 20.0 + 0.5); }

// Besides writing, this advances the hook timers and the window and seat motion, so it has to run
// exactly once an update. Each motion step comes before the writes that depend on it, so the model
// gets this update's positions.
void cabin_items(AnimationPass p) {
    for (int s = 0; s < 2; ++s) {
        vc_channel_set(g_ch_map_axis[s][0], g_vc_map_light_axis_x[s], g_name, "VC_Map_Light_%s_AxisX_VAL", s, p);
        vc_channel_set(g_ch_map_axis[s][1], g_vc_map_light_axis_z[s], g_name, "VC_Map_Light_%s_AxisZ_VAL", s, p);
    }
    for (int i = 0; i < 4; ++i) {
        vc_channel_set(g_ch_reading[i][0], g_vc_reading_light_axis_x[i], g_name, "VC_FlightCrew%d_Reading_Light_AxisX_VAL", i, p);
        vc_channel_set(g_ch_reading[i][1], g_vc_reading_light_axis_z[i], g_name, "VC_FlightCrew%d_Reading_Light_AxisZ_VAL", i, p);
        // Switch positions 0 to 4 spread over 0 to 100.
        vc_channel_set(g_ch_reading[i][2], g_reading_light_switch[i] * 25.0, g_name, "VC_FlightCrew%d_Reading_Light_Switch_VAL", i, p);
        // The display has steps of a quarter, rounded to the nearest: a level of 0.6 gives 2.4 and
        // so 2.
        vc_channel_set(g_ch_reading[i][3], std::floor(g_reading_light_level[i] * 4.0 + 0.5), g_name, "VC_FlightCrew%d_Reading_Light_Display_VAL", i, p);
    }
    for (int i = 0; i < 4; ++i) {
        // From 12 the hook is let go on the twelfth update, when the count stands at 1, so the
        // lever gets eleven updates towards 10 and needs four. The count then runs on to -1 and
        // rests there, where the first test stops it.
        if (g_vc_clothes_hook_timer[i] >= 0 && g_vc_clothes_hook_timer[i]-- == 1) g_vc_clothes_hook[i] = 0;
        lever(g_ch_hook[i], g_vc_clothes_hook[i] ? 10.0 : 0.0, g_name, "VC_FlightCrew%d_ClothesHook_VAL", i, p);
    }
    for (int s = 0; s < 2; ++s) window_motion(s);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_window[s], g_vc_window_pos[s], g_name, "VC_%s_Window_VAL", s, p);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_window_pin[s], g_vc_window_pin[s], g_name, "VC_%s_Window_LockPin_VAL", s, p);
    for (int s = 0; s < 2; ++s) seat_motion(s);
    for (int s = 0; s < 2; ++s) {
        vc_channel_set(g_ch_seat[s], g_vc_seat_pos[s], g_name, "VC_%s_Seat_VAL", s, p);
        vc_channel_set(g_ch_seat_display[s], s == 0 ? g_options.CaptainSeat : g_options.FOSeat, g_name, "VC_%s_Seat_Display_VAL", s, p);
    }
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_armrest[s], g_vc_armrest_pos[s], g_name, "VC_%s_Seat_Armrest_VAL", s, p);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_seat_lever[s], g_vc_seat_lever[s], g_name, "VC_%s_Seat_LockLever_VAL", s, p);
}

// Switch levers follow the switch states, while the display channels follow the lights' own
// states. A switch can therefore stand at on with its light shown dark.
void lights_and_signs(AnimationPass p) {
    lever(g_ch_cb_lever, CB_Light_Control_Status * 5.0, "VC_CB_Light_Bright_SW_VAL", p);
    // Clamped and cut off, not rounded: a level of 0.99 gives 19.8 and so 19, where
    // rounded_twentieths would give 20.
    vc_channel_set(g_ch_cb_display, std::trunc(std::clamp(g_cb_panel_light * 20.0, 0.0, 20.0)), "VC_CB_Light_Bright_Display_VAL", p);
    vc_channel_set(g_ch_cb_flood, vc_light_curve(g_cb_panel_light), "VC_CB_Flood_Light_VAL", p);
    lever(g_ch_cb_rotate[0], g_vc_cb_light_rotate_target[0], "VC_CB_Light_L_Rotate_VAL", p);
    lever(g_ch_cb_rotate[1], g_vc_cb_light_rotate_target[1], "VC_CB_Light_R_Rotate_VAL", p);
    lever(g_ch_ovhd_lever, OVHT_Panel_Light_Control_Status * 5.0, "VC_OVHD_Panel_Bright_SW_VAL", p);
    // Circuits C326, C327, C328, C329, C330, C390 by index, written in the model's order.
    static constexpr int kOvhdOrder[6] = {0, 2, 3, 5, 1, 4};
    // Names already stand in write order, while the light array is in circuit order, with
    // kOvhdOrder linking the two. Entry 3 is C390 and reads index 5. The name and order tables
    // have to be changed together.
    static constexpr const char* kOvhdNames[6] = {"VC_OVHD_Panel_Light_C326_VAL", "VC_OVHD_Panel_Light_C328_VAL", "VC_OVHD_Panel_Light_C329_VAL",
                                                  "VC_OVHD_Panel_Light_C390_VAL", "VC_OVHD_Panel_Light_C327_VAL", "VC_OVHD_Panel_Light_C330_VAL"};
    for (int i = 0; i < 6; ++i) vc_channel_set(g_ch_ovhd_light[i], vc_light_curve(g_overhead_panel_light[kOvhdOrder[i]]), kOvhdNames[i], p);
    lever(g_ch_emer_cover, Emergency_Light_Switch_Status != 0 ? 10.0 : 0.0, "VC_Emergency_Light_SW_Cover_VAL", p);
    // Position 1 is the channel's zero, so 0 gives -10 and 2 gives 10.
    lever(g_ch_emer_lever, (g_emergency_light_position - 1) * 10.0, "VC_Emergency_Light_SW_VAL", p);
    lever(g_ch_no_smoking, No_Smoking_Switch_Status * 10.0, "VC_No_Smoking_SW_VAL", p);
    lever(g_ch_fasten_belts, Fasten_Belts_Switch_Status * 10.0, "VC_Fasten_Belts_SW_VAL", p);
    const uint8_t landing[2] = {Landing_Light_1_Switch_Status, Landing_Light_2_Switch_Status};
    for (int i = 0; i < 2; ++i) {
        lever(g_ch_landing[i], landing[i] * 10.0, g_name, "VC_Landing_Light_%d_SW_VAL", i, p);
        // Taken from the beam's state, not from the switch above it.
        vc_channel_set(g_ch_landing_display[i], static_cast<double>(g_light_beam_state[i]), g_name, "VC_Landing_Taxi_Light_%d_Display_VAL", i, p);
    }
    lever(g_ch_turnoff[0], Runway_Turnoff_Light_1_Switch_Status * 10.0, "VC_Runway_Turnoff_Light_L_SW_VAL", p);
    vc_channel_set(g_ch_turnoff_display[0], flag(g_turnoff_light_l_on), "Runway_Turnoff_Light_L_Display_VAL", p);
    lever(g_ch_turnoff[1], Runway_Turnoff_Light_2_Switch_Status * 10.0, "VC_Runway_Turnoff_Light_R_SW_VAL", p);
    vc_channel_set(g_ch_turnoff_display[1], flag(g_turnoff_light_r_on), "Runway_Turnoff_Light_R_Display_VAL", p);
    lever(g_ch_taxi, Taxi_Light_Switch_Status * 10.0, "VC_Taxi_Light_SW_VAL", p);
    vc_channel_set(g_ch_taxi_style, g_options.AutoOffTaxiLlight, "VC_Taxi_Light_Style_VAL", p);
    vc_channel_set(g_ch_landing_style, g_options.LandingLlightAlternateFlash, "VC_Landing_Light_Style_VAL", p);
    lever(g_ch_logo, Logo_Light_Switch_Status * 10.0, "VC_Logo_Light_SW_VAL", p);
    vc_channel_set(g_ch_logo_display, flag(g_logo_light_on), "Logo_Light_Display_VAL", p);
    lever(g_ch_position, Position_Light_Switch_Status * 10.0, "VC_Position_Light_SW_VAL", p);
    vc_channel_set(g_ch_position_display[0], flag(g_position_light_on[0]), "Position_Light_L_Display_VAL", p);
    // The channels go left, centre, right, but the array holds the centre light at index 2 and the
    // right one at 1, so the last two indexes are crossed on purpose.
    vc_channel_set(g_ch_position_display[1], flag(g_position_light_on[2]), "Position_Light_C_Display_VAL", p);
    vc_channel_set(g_ch_position_display[2], flag(g_position_light_on[1]), "Position_Light_R_Display_VAL", p);
    // The winglet strobe shows from its starting phase to the end of the cycle. The tail strobe on
    // the next line has a window with both ends included, so the two flash at times of their own.
    vc_channel_set(g_ch_strobe_winglet, flag(g_strobe_light_on[kStrobeWinglets] && g_strobe_phase >= kFlashLastThreeFrom), "STROBE_Winglet_Light_Flash_Display_VAL", p);
    vc_channel_set(g_ch_strobe_tail, flag(g_strobe_light_on[kStrobeTail] && g_strobe_phase >= kTailStrobeFrom && g_strobe_phase <= kTailStrobeTo), "STROBE_Tail_Light_Flash_Display_VAL", p);
    lever(g_ch_beacon, Anti_Collision_Light_Switch_Status * 10.0, "VC_Beacon_Light_SW_VAL", p);
    vc_channel_set(g_ch_beacon_display, flag(g_beacon_light_on && g_beacon_phase >= kFlashLastThreeFrom), "Anti_Collision_Light_Flash_Display_VAL", p);
    lever(g_ch_wing, Wing_Light_Switch_Status * 10.0, "VC_Wing_Light_SW_VAL", p);
    vc_channel_set(g_ch_wing_display, flag(g_wing_light_on), "Wing_Light_Display_VAL", p);
    lever(g_ch_wheel_well, Wheel_Well_Light_Switch_Status * 10.0, "VC_Wheel_Well_Light_SW_VAL", p);
    vc_channel_set(g_ch_wheel_well_display, flag(g_wheel_well_light_on), "Wheel_Well_Main_Light_Display_VAL", p);
    lever(g_ch_dome, Dome_Light_Switch_Status * 10.0, "VC_Dome_Light_SW_VAL", p);
    vc_channel_set(g_ch_dome_display, g_dome_light, "VC_Dome_Light_Display_VAL", p);
    // The three positions are spread over two channels: 0 has the cover shut, 1 has it open with
    // the switch at rest, 2 has it open with the switch thrown. The ELT works alike.
    lever(g_ch_oxygen_cover, Oxygen_Switch_Status != 0 ? 10.0 : 0.0, "VC_Oxygen_SW_Cover_VAL", p);
    lever(g_ch_oxygen, Oxygen_Switch_Status == 2 ? 10.0 : 0.0, "VC_Oxygen_SW_VAL", p);
    lever(g_ch_elt_cover, ELT_Switch_Status != 0 ? 10.0 : 0.0, "VC_ELT_SW_Cover_VAL", p);
    lever(g_ch_elt, ELT_Switch_Status == 2 ? 10.0 : 0.0, "VC_ELT_SW_VAL", p);
    lever(g_ch_lights_test, Lights_Test_Status * 10.0, "VC_Lights_Test_SW_VAL", p);
    lever(g_ch_aft_flood_lever, Aft_Electronics_Flood_Light_Switch_Status * 5.0, "VC_Aft_Electronics_Flood_Light_SW_VAL", p);
    vc_channel_set(g_ch_aft_flood_display, rounded_twentieths(g_aft_electronics_flood_light), "VC_Aft_Electronics_Flood_Bright_Display_VAL", p);
    // The same level is sent twice, here as a plain percentage and above in twentieths. Unlike the
    // panel lights it does not go through the light curve.
    vc_channel_set(g_ch_aft_flood_bright, g_aft_electronics_flood_light * 100.0, "VC_Aft_Electronics_Flood_Light_Bright_VAL", p);
    lever(g_ch_aft_panel_lever, Aft_Electronics_Panel_Light_Switch_Status * 5.0, "VC_Aft_Electronics_Panel_Light_SW_VAL", p);
    // Circuits C4044, C4045, C4046, C4047, C4048, R425 A2, B2, C2, D2 by index, written in the model's order.
    static constexpr int kAftOrder[9] = {3, 4, 2, 0, 1, 5, 6, 7, 8};
    // In write order, like the overhead names: entry 3 is C4044 and reads index 0 through
    // kAftOrder.
    static constexpr const char* kAftNames[9] = {
        "VC_Aft_Electronics_Panel_C4047_Bright_VAL", "VC_Aft_Electronics_Panel_C4048_Bright_VAL", "VC_Aft_Electronics_Panel_C4046_Bright_VAL",
        "VC_Aft_Electronics_Panel_C4044_Bright_VAL", "VC_Aft_Electronics_Panel_C4045_Bright_VAL", "VC_Aft_Electronics_Panel_R425_A2_Bright_VAL",
        "VC_Aft_Electronics_Panel_R425_B2_Bright_VAL", "VC_Aft_Electronics_Panel_R425_C2_Bright_VAL", "VC_Aft_Electronics_Panel_R425_D2_Bright_VAL"};
    for (int i = 0; i < 9; ++i) vc_channel_set(g_ch_aft_panel_light[i], vc_light_curve(g_aft_electronics_light[kAftOrder[i]]), kAftNames[i], p);
    lever(g_ch_door_lock, Door_Lock_Selector_Status * 10.0, "VC_FLT_DK_Door_SW_VAL", p);
}

void checklists(AnimationPass p) {
    // A quarter unit an update, so each unit of travel takes four updates, far slower than the
    // other levers here.
    for (int s = 0; s < 2; ++s) lever(g_ch_checklist[s], g_crew_checklist_pos[s], g_name, "VC_%s_YOKE_Checklist_SW_VAL", s, p, 0.25);
}

// The light's level and its knob are separate inputs: the knob lever follows the setting, five
// units a step, while the brightness and display channels follow the level. Both sides of a
// channel are written before the next channel, which keeps the model's order.
void map_chart_compass(AnimationPass p) {
    const uint8_t map_pp[2] = {CAPT_Map_Light_PushPull_Switch_Status, FO_Map_Light_PushPull_Switch_Status};
    const uint8_t chart_pp[2] = {CAPT_Chart_Light_PushPull_Switch_Status, FO_Chart_Light_PushPull_Switch_Status};
    for (int s = 0; s < 2; ++s) lever(g_ch_map_pushpull[s], map_pp[s] * 10.0, g_name, "VC_Map_Light_%s_PushPull_SW_VAL", s, p);
    for (int s = 0; s < 2; ++s) lever(g_ch_map_lever[s], g_map_light[s] * 5.0, g_name, "VC_Map_Light_%s_SW_VAL", s, p, kKnobLeverRate);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_map_bright[s], g_map_light_level[s] * 100.0, g_name, "VC_Map_Light_%s_VAL", s, p);
    // The same level as the line above, in twentieths for the display: 0.5 is 50 there and 10
    // here.
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_map_display[s], rounded_twentieths(g_map_light_level[s]), g_name, "VC_Map_Light_%s_Display_VAL", s, p);
    for (int s = 0; s < 2; ++s) lever(g_ch_chart_pushpull[s], chart_pp[s] * 10.0, g_name, "VC_Chart_Light_%s_PushPull_SW_VAL", s, p);
    for (int s = 0; s < 2; ++s) lever(g_ch_chart_lever[s], g_chart_light[s] * 5.0, g_name, "VC_Chart_Light_%s_SW_VAL", s, p, kKnobLeverRate);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_chart_display[s], rounded_twentieths(g_chart_light_level[s]), g_name, "VC_Chart_Light_%s_Display_VAL", s, p);
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_chart_bright[s], g_chart_light_level[s] * 100.0, g_name, "VC_Chart_Light_%s_VAL", s, p);
    lever(g_ch_compass_lever, Compass_Light_Switch_Status * 10.0, "VC_Compass_Light_SW_VAL", p);
    // The compass light does go through the light curve, unlike the map and chart lights, which
    // are plain percentages.
    vc_channel_set(g_ch_compass, vc_light_curve(g_compass_light), "VC_Compass_Light_VAL", p);
}

void handles_visors_oxygen(AnimationPass p) {
    for (int s = 0; s < 2; ++s) lever(g_ch_handle[s], g_vc_handle_target[s], g_name, "VC_%s_HANDLE_MOVE_VAL", s, p, 15.0);
    for (int i = 0; i < 4; ++i) {
        // With the sun blinds option off, a visor that is out is stowed and its channel put to 0
        // at once, so it does not travel back visibly. This has to come before the step, which
        // would otherwise start from the old position.
        if (g_sun_visor[i] != 0 && g_options.SunBlinds == 0) {
            ctl_crew_station_stow(i);
            g_ch_visor[i].current = 0.0;
        }
        // Moves faster going out than coming back, at 5.5 against 4 units an update.
        vc_channel_step(g_ch_visor[i], g_sun_visor[i], 5.5, 4.0);
        vc_channel_write(g_ch_visor[i], g_name, "VC_VISOR%d_MOVE_VAL", i, p);
    }
    vc_channel_set(g_ch_visor_shown, g_options.SunBlinds, "VC_VISOR_vis_Display_VAL", p);
    // Also written while the variable has no id yet, as the model may declare it late.
    if (g_ch_airstair.id < 1) g_ch_airstair.last_written = -1.0;
    vc_channel_set(g_ch_airstair, g_options.AirStair, "VC_Airstair_Display_VAL", p);
    // One unit for 20 of pressure, so 1000 gives 50. As a lever the needle glides at 2.5 units an
    // update and does not jump.
    lever(g_ch_oxygen_needle, g_oxygen_pressure / 20.0, "VC_Oxygen_needle_VAL", p);
    // Lit for the value 1 alone; any other value, nonzero or not, shows dark.
    vc_channel_set(g_ch_oxygen_panel_light[0], flag(g_standby_lighting[0] == 1), "VC_OxygenPanelLight_Display_L", p);
    vc_channel_set(g_ch_oxygen_panel_light[1], flag(g_standby_lighting[1] == 1), "VC_OxygenPanelLight_Display_R", p);
}

// A lens is held in while its light's press timer runs (0 or more), and comes out again once it is idle.
void lenses(AnimationPass p) {
    // Each entry has a pointer to a timer and a name. The timers are read at this moment, so a
    // press handled earlier in the same update already counts. A timer of 0 still holds the lens
    // in; only a negative one lets it out.
    const auto table = vc_lenses();
    for (int i = 0; i < kVcLensCount; ++i) lever(g_ch_lens[i], *table[i].timer >= 0 ? 10.0 : 0.0, table[i].name, p);
}

// One draw per item per call, forced or not, from the module's one sequence.
void random_values(AnimationPass p) {
    // The remainder by 101 includes both ends, so the value runs from 0.00 to 1.00 in hundredths;
    // the second one runs from 5 to 15. The two draws share a sequence, so swapping them or adding
    // one between them changes the numbers both get.
    vc_channel_set(g_ch_random[0], (plat::crt_rand() % 101) / 100.0, "VC_Random_1_VAL", p);
    vc_channel_set(g_ch_random[1], plat::crt_rand() % 11 + 5, "VC_Random_2_VAL", p);
}

// Writes five channels a mask, mask by mask. The flow indicator is output directly, while the four
// controls ease to their positions, ten units a step.
void crew_masks(AnimationPass p) {
    for (int m = 0; m < 4; ++m) {
        const CrewMaskStation& s = g_crew_masks[m];
        vc_channel_set(g_ch_mask[m][0], g_crew_flow_indicator[m] * 10.0, g_name, "VC_Oxygen_%d_Flow_Indicator_VAL", m, p);
        lever(g_ch_mask[m][1], s.test_pressed * 10.0, g_name, "VC_Oxygen_%d_Test_SW_VAL", m, p);
        lever(g_ch_mask[m][2], s.normal_100 * 10.0, g_name, "VC_Oxygen_%d_Normal_SW_VAL", m, p);
        lever(g_ch_mask[m][3], s.emergency_selector * 10.0, g_name, "VC_Oxygen_%d_Emergency_SW_VAL", m, p);
        lever(g_ch_mask[m][4], s.emergency_pressed * 10.0, g_name, "VC_Oxygen_%d_Emergency_PushPull_SW_VAL", m, p);
    }
}

}  // namespace

// The trigger is handled first, so new commands, timers and targets take effect in this update.
// The groups then follow in the order in which their channels are declared; a new group has to go
// where the model expects it.
void vc_panel_misc_update(AnimationPass pass) {
    g_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Miscellaneous_trigger_VAL", g_misc_trigger, kMiscCodes));
    cabin_items(pass);
    lights_and_signs(pass);
    checklists(pass);
    map_chart_compass(pass);
    handles_visors_oxygen(pass);
    lenses(pass);
    random_values(pass);
    crew_masks(pass);
}

// Lists all the channels of this file with its trigger and name buffer, so a channel added above
// has to be entered here as well.
LOAD_VALUES(g_ch_aft_flood_bright, g_ch_aft_flood_display, g_ch_aft_flood_lever, g_ch_aft_panel_lever,
            g_ch_aft_panel_light, g_ch_airstair, g_ch_armrest, g_ch_beacon, g_ch_beacon_display, g_ch_cb_display,
            g_ch_cb_flood, g_ch_cb_lever, g_ch_cb_rotate, g_ch_chart_bright, g_ch_chart_display, g_ch_chart_lever,
            g_ch_chart_pushpull, g_ch_checklist, g_ch_compass, g_ch_compass_lever, g_ch_dome, g_ch_dome_display,
            g_ch_door_lock, g_ch_elt, g_ch_elt_cover, g_ch_emer_cover, g_ch_emer_lever, g_ch_fasten_belts,
            g_ch_handle, g_ch_hook, g_ch_landing, g_ch_landing_display, g_ch_landing_style, g_ch_lights_test,
            g_ch_logo, g_ch_logo_display, g_ch_map_axis, g_ch_map_bright, g_ch_map_display, g_ch_map_lever,
            g_ch_map_pushpull, g_ch_mask, g_ch_no_smoking, g_ch_ovhd_lever, g_ch_ovhd_light, g_ch_oxygen,
            g_ch_oxygen_cover, g_ch_oxygen_needle, g_ch_oxygen_panel_light, g_ch_lens, g_ch_position, g_ch_position_display, g_ch_random, g_ch_reading,
            g_ch_seat, g_ch_seat_display, g_ch_seat_lever, g_ch_strobe_tail, g_ch_strobe_winglet, g_ch_taxi,
            g_ch_taxi_style, g_ch_turnoff, g_ch_turnoff_display, g_ch_visor, g_ch_visor_shown, g_ch_wheel_well,
            g_ch_wheel_well_display, g_ch_window, g_ch_window_pin, g_ch_wing, g_ch_wing_display, g_misc_trigger,
            g_name)
