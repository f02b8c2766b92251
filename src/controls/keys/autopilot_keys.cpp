/*
 * Turns the simulator's key events into autopilot actions. mcp_key_event maps them to panel button
 * presses, knob turns and master engage or disconnect, comparing on, off and set events with the
 * current mode first. While the autopilot is engaged, autopilot_input_key_event reports control
 * movements as pilot input. joystick_inhibit_key_event answers such movements with replacement
 * elevator and aileron commands. The three share the engagement and mode globals but do not call
 * each other.
 */
#include "controls/keys/autopilot_keys.h"
#include "autoflight/pilot_input_entries.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"

#include <cstdlib>

#include "autoflight/autoflight.h"
#include "sim/key_event_input.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

using namespace key_event;

namespace {

// Tries channel A first and presses B only if g_ap_cmd_a is still clear afterwards.
void ap_event_engage() {
    uint8_t play = key_event_play();
    ctl_mcp_cmd_a_press(play, 0);
    if (!g_ap_cmd_a) ctl_mcp_cmd_b_press(play, 0);
}

// The simulator's own autopilot stays off: every master event but the answer's echo is answered.
void autopilot_master(uint32_t id) {
    if (id == kApMasterOff) {
        // An off event that matches a pending echo is the answer sent below coming back; taken as
        // the pilot's, it would disconnect what was just engaged.
        if (!take_key_echo(g_ap_master_echo)) afds_ap_master_disconnect();
        return;
    }
    // Sent before any action, so the simulator's master is turned off even when nothing follows,
    // as for kApMasterOn with the autopilot already engaged.
    answer_key_event(g_ap_master_echo, kApMasterOff, 0);
    if (!ap_engaged())
        ap_event_engage();
    else if (id == kApMasterToggle)
        afds_ap_master_disconnect();
}

// Pressing a mode button: when `when` holds.
void press_if(bool when, void (*button)(uint8_t, int32_t)) {
    if (when) button(key_event_play(), 0);
}

}  // namespace

void autopilot_input_key_event(const SimKeyEvent& e) {
    if (!ap_engaged()) return;
    static const uint32_t kAileron[] = {kAileronsStepLeft, kAileronsStepRight, kAileronNudgeLeft,
                                        kAileronNudgeCentre, kAileronNudgeRight, kAileronSet,
                                        kAileronTrimLeft, kAileronTrimRight};
    // Codes match kAileron by position and leave out 7, which the axis uses below. Pitch codes are
    // the index plus one, 1 to 5, and the elevator axis takes 6.
    static const int32_t kAileronCode[] = {1, 2, 3, 4, 5, 6, 8, 9};
    static const uint32_t kElevator[] = {kElevatorStepDown, kElevatorStepUp, kElevatorNudgeDown, kElevatorNudgeUp,
                                         kElevatorSet};
    for (int i = 0; i < 8; ++i)
        if (e.id == kAileron[i]) cws_pilot_roll_input(kAileronCode[i]);
    for (int i = 0; i < 5; ++i)
        if (e.id == kElevator[i]) cws_pilot_pitch_input(i + 1);
    if (e.id == kAileronAxis) {
        // The magnitude is stored even below the threshold, but only a value strictly above
        // JoystickSensitivity counts as input: with a setting of 2000, -2500 counts and 2000 does
        // not.
        g_ap_aileron_axis = std::abs(e.v);
        if (g_ap_aileron_axis > g_options.JoystickSensitivity) cws_pilot_roll_input(7);
    }
    if (e.id == kElevatorAxis) {
        g_ap_elevator_axis = std::abs(e.v);
        if (g_ap_elevator_axis > g_options.JoystickSensitivity) cws_pilot_pitch_input(6);
    }
}

void joystick_inhibit_key_event(const SimKeyEvent& e) {
    if (!g_options.InhibitJoystick || g_tok_on_ground.value.n == 1.0 || !cmd_engaged()) return;
    // The set events are left out of both lists because they are the answers sent below; listing
    // them would let one answer call for another.
    static const uint32_t kElevator[] = {kElevatorStepDown, kElevatorStepUp, kElevatorNudgeDown, kElevatorNudgeUp,
                                         kElevatorAxis};
    static const uint32_t kAileron[] = {kAileronsStepLeft, kAileronsStepRight, kAileronNudgeLeft,
                                        kAileronNudgeCentre, kAileronNudgeRight, kAileronAxis};
    PitchMode p = g_afds_pitch_mode;
    int32_t r = g_afds_roll_mode;
    // Pitch and roll are judged apart: with pitch in kAltHold and roll in kRollNone, elevator
    // events are answered and aileron events are not.
    if (p != PitchMode::kNone && p != PitchMode::kHold && p != PitchMode::kTakeoff && key_event_in(e.id, kElevator)) trigger_key_event(kElevatorSet, 0);
    if (r != kRollNone && r != kRollHold && r != kRollTakeoff && key_event_in(e.id, kAileron)) send_key_value(kAileronSet, g_aileron_axis_sent);
}

void mcp_key_event(const SimKeyEvent& e) {
    // The modes are read once, so the cases test the state from before their own press.
    int32_t roll = g_afds_roll_mode;
    PitchMode pitch = g_afds_pitch_mode;
    uint8_t play = key_event_play();
    switch (e.id) {
    case kApMasterToggle:
    case kApMasterOff:
    case kApMasterOn: return autopilot_master(e.id);
    case kApHeadingHoldToggle: return press_if(true, ctl_mcp_hdg_sel_press);
    case kApAltitudeHoldToggle: return press_if(true, ctl_mcp_alt_hld_press);
    // On and off use the same button, so it is pressed only when the mode differs from the one
    // asked for; a repeated on event must not act as a second press.
    case kApNavHoldOn: return press_if(roll != kRollVorLoc, ctl_mcp_vor_loc_press);
    case kApNavHoldOff: return press_if(roll == kRollVorLoc, ctl_mcp_vor_loc_press);
    // Approach counts as on only when roll and pitch are both in it; with kRollAppLoc alone, an on
    // event presses and an off event does not.
    case kApApproachHoldOn: return press_if(!(roll == kRollAppLoc && pitch == PitchMode::kApp), ctl_mcp_app_press);
    case kApApproachHoldOff: return press_if(roll == kRollAppLoc && pitch == PitchMode::kApp, ctl_mcp_app_press);
    case kApHeadingHoldOn: return press_if(roll != kRollHdgSel, ctl_mcp_hdg_sel_press);
    case kApHeadingHoldOff: return press_if(roll == kRollHdgSel, ctl_mcp_hdg_sel_press);
    case kApAltitudeHoldOn: return press_if(pitch != PitchMode::kAltHold, ctl_mcp_alt_hld_press);
    case kApLevelChangeOn: return press_if(roll != kRollVorLoc, ctl_mcp_lvl_chg_press);
    case kApLevelChangeOff: return press_if(roll == kRollVorLoc, ctl_mcp_lvl_chg_press);
    case kApAltitudeHoldOff: return press_if(pitch == PitchMode::kAltHold, ctl_mcp_alt_hld_press);
    case kApSpeedHoldToggle:
    case kApMachHoldToggle: return press_if(true, ctl_mcp_speed_press);
    case kAutothrottleArmToggle:
        if (e.v != 10) ctl_mcp_at_arm_toggle(play);
        return;
    case kTakeoffGoAround:
        // One inhibit flag does not block go-around; both must be set.
        if (!(g_toga_inhibit[0] && g_toga_inhibit[1])) afds_toga_engage();
        return;
    case kApSpeedSwitchOn[0]:
    case kApSpeedSwitchOn[1]:
    case kApSpeedSwitchOn[2]:
    case kApSpeedSwitchOn[3]: return press_if(g_at_mode != AtMode::kSpeed, ctl_mcp_speed_press);
    case kApSpeedSwitchOff[0]:
    case kApSpeedSwitchOff[1]:
    case kApSpeedSwitchOff[2]:
    case kApSpeedSwitchOff[3]: return press_if(g_at_mode == AtMode::kSpeed, ctl_mcp_speed_press);
    case kApSpeedSwitchSet[0]:
    case kApSpeedSwitchSet[1]:
    case kApSpeedSwitchSet[2]:
    // Equal tests mean a mismatch, which calls for a press. Value 1 outside speed mode gives true
    // == true and presses; value 1 in speed mode gives true == false and does not. Value 0 in
    // speed mode gives false == false and presses. Values other than 1 count as off.
    case kApSpeedSwitchSet[3]: return press_if((e.v == 1) == (g_at_mode != AtMode::kSpeed), ctl_mcp_speed_press);
    case kApNavSwitch: return press_if(true, ctl_mcp_vor_loc_press);
    case kApApproachSwitch: return press_if(true, ctl_mcp_app_press);
    case kApHeadingSwitch: return press_if(true, ctl_mcp_hdg_sel_press);
    case kApAltitudeSwitch: return press_if(true, ctl_mcp_alt_hld_press);
    case kApLnavSwitch: return press_if(true, ctl_mcp_lnav_press);
    case kApAltitudeInc: return ctl_mcp_altitude_inc(play, 0);
    case kApAltitudeDec: return ctl_mcp_altitude_dec(play, 0);
    case kApVsInc: return ctl_mcp_vs_inc(play, 0);
    case kApVsDec: return ctl_mcp_vs_dec(play, 0);
    case kApSpeedInc:
    case kApMachInc: return ctl_mcp_ias_mach_inc(play, 0);
    case kApSpeedDec:
    case kApMachDec: return ctl_mcp_ias_mach_dec(play, 0);
    case kApHeadingInc: return ctl_mcp_heading_inc(play, 0);
    case kApHeadingDec: return ctl_mcp_heading_dec(play, 0);
    case kApVsSwitch: return press_if(true, ctl_mcp_vs_press);
    case kApAltitudeSwitchOn: return press_if(pitch != PitchMode::kAltHold, ctl_mcp_alt_hld_press);
    case kApAltitudeSwitchOff: return press_if(pitch == PitchMode::kAltHold, ctl_mcp_alt_hld_press);
    case kApAltitudeSwitchSet: return press_if((e.v == 1) == (pitch != PitchMode::kAltHold), ctl_mcp_alt_hld_press);
    case kApHeadingSwitchOn: return press_if(roll != kRollHdgSel, ctl_mcp_hdg_sel_press);
    case kApHeadingSwitchOff: return press_if(roll == kRollHdgSel, ctl_mcp_hdg_sel_press);
    case kApHeadingSwitchSet: return press_if((e.v == 1) == (roll != kRollHdgSel), ctl_mcp_hdg_sel_press);
    case kFlightDirectorToggle:
        ctl_mcp_fd_l_toggle();
        ctl_mcp_fd_r_toggle();
        return;
    default: return;
    }
}
