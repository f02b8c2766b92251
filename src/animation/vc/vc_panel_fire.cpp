// The Fire protection panel: the overheat detector and fire test switches, the engine and APU fire handles
// (pull, then turn), the bell cutout, the extinguisher test switch and lights, the cargo fire detection,
// arming, test and discharge controls, the handles' unlock spots and the lavatory smoke option.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/fire_panel.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/fire_control.h"
#include "systems/fire_protection.h"

namespace {

// Equal to the last case in act(); a new trigger code needs both changed together.
constexpr int32_t kFireCodes = 34;
constexpr uint8_t kHandleStates = 12;   // 3 x position + light
constexpr uint8_t kCargoArmed = 3;      // states 3..5
// The discharge status packs two things: 6 and above shows the button in, and an odd value shows
// the cover open. State 7 therefore shows both, state 6 the button alone.
constexpr uint8_t kDischargeIn = 6;
// The extinguisher squib test lights among the fire panel's lamps: EXT L, EXT R, EXT APU.
constexpr int kExtTestLamp = 8;

// The values are the handle status divided by 3, so their order matters: states 0..2 are stowed,
// 3..5 pulled, 6..8 left and 9..11 right. State 7, for example, is left with light value 1.
enum HandlePosition : uint8_t { kStowed, kPulled, kLeft, kRight };

VcTrigger g_fire_trigger;

// Channels in the order they are written.
VcChannel g_ch_lavatory_smoke;
VcChannel g_ch_ovht_det[2];
VcChannel g_ch_fire_test;
// A handle's turn channel starts centred, so that no handle shows pulled after load.
VcChannel g_ch_handle_pull[3], g_ch_handle_turn[3] = {{10.0}, {10.0}, {10.0}};
VcChannel g_ch_handle_light[3];
VcChannel g_ch_bell_cutout;
VcChannel g_ch_ext_test;
VcChannel g_ch_ext_test_light[3];
VcChannel g_ch_cargo_ext_light[2];
VcChannel g_ch_det_select[2];
VcChannel g_ch_cargo_test;
VcChannel g_ch_cargo_arm[2];
VcChannel g_ch_discharge, g_ch_discharge_cover;
VcChannel g_ch_unlock[3];

// The handle's four gestures (codes first .. first + 3) by its position; engine 2 is the APU.
void handle_gesture(int handle, int gesture) {
    // The status is read once, before any control call, so a gesture makes at most one move even
    // if that call changes the status.
    const uint8_t state = handle == 0 ? Engine_1_Fire_Switch_Status
                          : handle == 1 ? Engine_2_Fire_Switch_Status
                                        : APU_Fire_Switch_Status;
    const int position = state / 3;
    // Gestures 0 and 1 share this call, from the pulled and the stowed position respectively; the
    // position checks below keep each from acting in the other's place.
    const auto pull = [handle] { handle < 2 ? ctl_engine_fire_pull(1, handle, 0) : ctl_apu_fire_pull(1, 0); };
    const auto left = [handle] { handle < 2 ? ctl_engine_fire_rotate_l(1, handle) : ctl_apu_fire_rotate_l(1); };
    const auto right = [handle] { handle < 2 ? ctl_engine_fire_rotate_r(1, handle) : ctl_apu_fire_rotate_r(1); };
    switch (gesture) {
    case 0:
        // Works back towards the pulled position from the right, or makes the pull call from
        // pulled. A stowed or left-turned handle ignores it.
        if (position == kPulled) pull();
        else if (position == kRight) left();
        break;
    case 1:
        // The first use on a stowed handle only pulls it; turning right takes another gesture once
        // the status reads pulled or left.
        if (position == kStowed) pull();
        else if (position == kPulled || position == kLeft) right();
        break;
    case 2:
        // Unlike gesture 1, this one never pulls: a stowed handle ignores it, as does one already
        // turned right.
        if (position == kPulled || position == kLeft) right();
        break;
    case 3:
        // The mirror of gesture 2, turning left from pulled or right.
        if (position == kPulled || position == kRight) left();
        break;
    default: break;
    }
}

void act(int32_t code) {
    switch (code) {
    case 1: ctl_ovht_det_1_dec(1); break;
    case 2: ctl_ovht_det_1_inc(1); break;
    case 3: ctl_ovht_det_2_dec(1); break;
    case 4: ctl_ovht_det_2_inc(1); break;
    case 5: ctl_fire_test_dec(1); break;
    case 6: ctl_fire_test_inc(1); break;
    case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        // Each handle owns four consecutive codes from 7 on: the quotient picks the handle, the
        // remainder the gesture. Code 16 gives 9 / 4 = 2 and 9 % 4 = 1, the APU handle with
        // gesture 1.
        handle_gesture((code - 7) / 4, (code - 7) % 4);
        break;
    case 19: ctl_bell_cutout_press(1, 0); break;
    case 20: ctl_bell_cutout_press(1, 1); break;
    case 21: ctl_ext_test_dec(1); break;
    case 22: ctl_ext_test_inc(1); break;
    case 23: ctl_cargo_det_1_dec(1); break;
    case 24: ctl_cargo_det_1_inc(1); break;
    case 25: ctl_cargo_det_2_dec(1); break;
    case 26: ctl_cargo_det_2_inc(1); break;
    case 27: ctl_cargo_fire_test_press(1, 0); break;
    case 28: ctl_cargo_fire_test_press(1, 1); break;
    case 29: ctl_fwd_cargo_fire_arm_toggle(1); break;
    case 30: ctl_aft_cargo_fire_arm_toggle(1); break;
    case 31: ctl_cargo_fire_discharge_press(1, 0); break;
    case 32: ctl_engine_fire_unlock(0); break;
    case 33: ctl_engine_fire_unlock(1); break;
    // The click is played only when the hold call returns true; the two engine unlocks above play
    // none from here.
    case 34: if (fire_apu_handle_override_hold()) sound_play("CargoFireTestSwitch", 1); break;
    default: break;
    }
}

// A handle pulls or stows only while centred and turns only while fully out: a pull and a turn in one go
// show the pull first.
void handle_pair(int h, uint8_t state, const char* pull_name, const char* turn_name, AnimationPass p) {
    VcChannel& pull = g_ch_handle_pull[h];
    VcChannel& turn = g_ch_handle_turn[h];
    // Tested before the pull steps, so a handle told to stow while turned first swings back to 10
    // and starts moving in on a later pass. Off centre, the pull is pinned fully out. The
    // comparison is exact, so the centre must stay 10.0 here, in the targets below and in the
    // channel's initial value.
    if (turn.current == 10.0)
        vc_channel_step(pull, state < 3 ? 0.0 : 10.0, kVcLeverRate);
    else
        pull.current = 10.0;
    vc_channel_write(pull, pull_name, p);
    // State 4 gives 10 (centred), state 7 gives 0 (left) and state 10 gives 20 (right). Stowed
    // states also aim at the centre, which is what lets the pull channel be released.
    const double turn_target = state < 6 ? 10.0 : state < 9 ? 0.0 : 20.0;
    // This sees the pull already stepped in this pass, so turning can begin in the same pass the
    // handle arrives fully out. Anywhere short of 10 the turn is forced to the centre.
    if (pull.current == 10.0)
        vc_channel_step(turn, turn_target, kVcLeverRate);
    else
        turn.current = 10.0;
    vc_channel_write(turn, turn_name, p);
}

// The remainder is the light value 0..2, whatever the position: states 2 and 11 both give 2. A
// status of 12 or more shows dark.
double handle_light(uint8_t state) { return state < kHandleStates ? state % 3 : 0.0; }

}  // namespace

void vc_panel_fire_update(AnimationPass p) {
    // The trigger is handled before any channel is written, so a status changed by a control call
    // can show in this same pass.
    act(vc_take_trigger("VC_Fire_Protection_trigger_VAL", g_fire_trigger, kFireCodes));

    vc_channel_set(g_ch_lavatory_smoke, g_options.LavatorySmoke, "VC_Lavatory_SMOKE_Display_VAL", p);
    vc_lever(g_ch_ovht_det[0], OVHT_DET_1_Switch_Status * 10.0, "VC_OVHT_DET_1_SW_VAL", p);
    vc_lever(g_ch_ovht_det[1], OVHT_DET_2_Switch_Status * 10.0, "VC_OVHT_DET_2_SW_VAL", p);
    vc_lever(g_ch_fire_test, g_fire_test_switch * 10.0, "VC_Fire_Test_SW_VAL", p);
    handle_pair(0, Engine_1_Fire_Switch_Status, "VC_Engine_1_Fire_Pull_SW_VAL", "VC_Engine_1_Fire_Rotate_SW_VAL", p);
    handle_pair(1, Engine_2_Fire_Switch_Status, "VC_Engine_2_Fire_Pull_SW_VAL", "VC_Engine_2_Fire_Rotate_SW_VAL", p);
    handle_pair(2, APU_Fire_Switch_Status, "VC_APU_Fire_Pull_SW_VAL", "VC_APU_Fire_Rotate_SW_VAL", p);
    // Lights come from the same status bytes as the handles, but a change of light alone, such as
    // state 3 to 5, leaves the handle's targets as they were.
    vc_channel_set(g_ch_handle_light[0], handle_light(Engine_1_Fire_Switch_Status), "VC_Engine_1_Fire_SW_Light_Display_VAL", p);
    vc_channel_set(g_ch_handle_light[1], handle_light(Engine_2_Fire_Switch_Status), "VC_Engine_2_Fire_SW_Light_Display_VAL", p);
    vc_channel_set(g_ch_handle_light[2], handle_light(APU_Fire_Switch_Status), "VC_APU_Fire_SW_Light_Display_VAL", p);
    vc_lever(g_ch_bell_cutout, g_bell_cutout_pressed * 10.0, "VC_BELL_CUTOUT_SW_VAL", p);
    vc_lever(g_ch_ext_test, g_ext_test_switch * 10.0, "VC_EXT_Test_SW_VAL", p);
    // The three test lights are consecutive lamps, 8 to 10, so their order in the lamp array must
    // hold.
    vc_channel_set(g_ch_ext_test_light[0], g_fire_lamps[kExtTestLamp], "VC_Extinguisher_Test_Light_1_Display_VAL", p);
    vc_channel_set(g_ch_ext_test_light[1], g_fire_lamps[kExtTestLamp + 1], "VC_Extinguisher_Test_Light_2_Display_VAL", p);
    vc_channel_set(g_ch_ext_test_light[2], g_fire_lamps[kExtTestLamp + 2], "VC_Extinguisher_Test_Light_3_Display_VAL", p);
    vc_channel_set(g_ch_cargo_ext_light[0], g_cargo_squib_light[0], "VC_Extinguisher_Test_Light_FWD_Display_VAL", p);
    vc_channel_set(g_ch_cargo_ext_light[1], g_cargo_squib_light[1], "VC_Extinguisher_Test_Light_AFT_Display_VAL", p);
    vc_lever(g_ch_det_select[0], DET_Select_1_Switch_Status * 10.0, "VC_DET_Select_1_SW_VAL", p);
    vc_lever(g_ch_det_select[1], DET_Select_2_Switch_Status * 10.0, "VC_DET_Select_2_SW_VAL", p);
    vc_lever(g_ch_cargo_test, g_cargo_fire_test_pressed * 10.0, "VC_Cargo_Fire_Test_SW_VAL", p);
    vc_lever(g_ch_cargo_arm[0], FWD_Cargo_FIRE_Switch_Status >= kCargoArmed ? 10.0 : 0.0, "VC_FWD_Cargo_FIRE_SW_V5_VAL", p);
    vc_lever(g_ch_cargo_arm[1], AFT_Cargo_FIRE_Switch_Status >= kCargoArmed ? 10.0 : 0.0, "VC_AFT_Cargo_FIRE_SW_V5_VAL", p);
    vc_lever(g_ch_discharge, CARGO_FIRE_Discharge_Switch_Status >= kDischargeIn ? 10.0 : 0.0,
             "VC_CARGO_FIRE_Discharge_SW_V5_VAL", p);
    vc_lever(g_ch_discharge_cover, CARGO_FIRE_Discharge_Switch_Status % 2 ? 10.0 : 0.0,
             "VC_CARGO_FIRE_Discharge_COVER_SW_V5_VAL", p);
    // Channels 0 and 1 follow the engine overrides, while the APU has a flag of its own.
    vc_lever(g_ch_unlock[0], g_engine_fire_override[0] * 10.0, "VC_Engine_1_Fire_UnLock_SW_VAL", p);
    vc_lever(g_ch_unlock[1], g_engine_fire_override[1] * 10.0, "VC_Engine_2_Fire_UnLock_SW_VAL", p);
    vc_lever(g_ch_unlock[2], g_apu_fire_handle_override * 10.0, "VC_APU_Fire_UnLock_SW_VAL", p);
}

// Names every channel declared above and the trigger; a new one belongs in this list too.
LOAD_VALUES(g_ch_bell_cutout, g_ch_cargo_arm, g_ch_cargo_ext_light, g_ch_cargo_test, g_ch_det_select,
            g_ch_discharge, g_ch_discharge_cover, g_ch_ext_test, g_ch_ext_test_light, g_ch_fire_test,
            g_ch_handle_light, g_ch_handle_pull, g_ch_handle_turn, g_ch_lavatory_smoke, g_ch_ovht_det,
            g_ch_unlock, g_fire_trigger)
