// The Engine and APU panel: the ignition selector, the start switches with their push-pull detent, the APU
// switch, the guarded EEC buttons, the thrust and reverse levers, the start levers, the MFD and ENG TFR
// buttons and the FUEL FLOW switch.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "autoflight/autoflight.h"
#include "controls/display_controls.h"
#include "controls/display_controls_records.h"
#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "systems/engines.h"

namespace {

constexpr int32_t kEngApuCodes = 26;
constexpr uint8_t kStartLeverIdle = 3;   // states 3..5
constexpr uint8_t kEecButtonIn = 6;      // states 6..11
constexpr double kThrustLeverRate = 17.5;
constexpr double kThrustLag = 0.85;      // the lever's own share while the autothrottle drives it
constexpr double kStartLeverCutoff = 16.0;

VcTrigger g_eng_trigger;

// Channels in the order they are written.
VcChannel g_ch_ignition;
VcChannel g_ch_start_detent[2], g_ch_start[2];
VcChannel g_ch_apu;
VcChannel g_ch_eec[2], g_ch_eec_cover[2];
VcChannel g_ch_thrust[2];
VcChannel g_ch_reverse[2];
VcChannel g_ch_start_lever[2];
VcChannel g_ch_mfd_eng, g_ch_mfd_sys, g_ch_mfd_info, g_ch_mfd_cr, g_ch_eng_tfr;
VcChannel g_ch_fuel_flow;

double g_start_detent_target[2];   // kept: the detent travels before the knob turns

VcNameBuffer g_eng_name;

uint8_t& start_lever(int e) { return e == 0 ? Engine_1_Start_Lever_Status : Engine_2_Start_Lever_Status; }
uint8_t start_switch(int e) { return e == 0 ? Engine_1_Start_Switch_Status : Engine_2_Start_Switch_Status; }
uint8_t eec_state(int e) { return e == 0 ? EEC_1_Switch_Status : EEC_2_Switch_Status; }

void start_lever_to(int e, bool idle) {
    if ((start_lever(e) >= kStartLeverIdle) != idle) ctl_start_lever_toggle(1, e);
}

void act(int32_t code) {
    switch (code) {
    case 1: ctl_ignition_select_dec(1); break;
    case 2: ctl_ignition_select_inc(1); break;
    case 3: case 5: ctl_engine_start_dec(1, (code - 3) / 2); break;
    case 4: case 6: ctl_engine_start_inc(1, (code - 4) / 2); break;
    case 7: ctl_apu_switch_dec(1); break;
    case 8: ctl_apu_switch_inc(1); break;
    case 9: case 10: ctl_eec_press(1, code - 9); break;
    case 11: case 13: start_lever_to((code - 11) / 2, false); break;
    case 12: case 14: start_lever_to((code - 12) / 2, true); break;
    case 15: ctl_mfd_eng_press(1, 0); break;
    case 16: ctl_mfd_eng_press(1, 1); break;
    case 17: ctl_mfd_sys_press(1, 0); break;
    case 18: ctl_mfd_sys_press(1, 1); break;
    case 19: ctl_mfd_info_press(1, 0); break;
    case 20: ctl_mfd_info_press(1, 1); break;
    case 21: ctl_mfd_cr_press(1, 0); break;
    case 22: ctl_mfd_cr_press(1, 1); break;
    case 23: ctl_eng_tfr_press(1, 1, 0); break;
    case 24: ctl_eng_tfr_press(1, 1, 1); break;
    case 25: ctl_fuel_flow_dec(1); break;
    case 26: ctl_fuel_flow_inc(1); break;
    default: break;
    }
}

// The knob turns only once its push-pull detent has travelled: out to 10 before it leaves position 1 or GRD,
// back to its rest (10 in GRD, 0 in position 1, 3 beyond) once it stands.
void start_switch_pair(int e, AnimationPass p) {
    const uint8_t s = start_switch(e);
    VcChannel& knob = g_ch_start[e];
    VcChannel& detent = g_ch_start_detent[e];
    double& detent_target = g_start_detent_target[e];
    const double target = s * 10.0;
    if (knob.current == target)
        detent_target = s == 0 ? 10.0 : s == 1 ? 0.0 : 3.0;
    else if (s == 0 || knob.current == 10.0)
        detent_target = 10.0;
    vc_lever(detent, detent_target, g_eng_name, "VC_Engine_%d_Start_SW_Detent_VAL", e, p);
    if (detent.current == detent_target) vc_channel_step(knob, target, kVcLeverRate);
    vc_channel_write(knob, g_eng_name, "VC_Engine_%d_Start_SW_VAL", e, p);
}

// While the autothrottle drives the lever its picture lags behind; otherwise it follows at its rate.
void thrust_lever(int e, AnimationPass p) {
    VcChannel& ch = g_ch_thrust[e];
    const double before = ch.current;
    vc_channel_step(ch, 100.0 - 100.0 * g_thrust_lever_fwd[e], kThrustLeverRate);
    if (ch.current != before && static_cast<uint32_t>(g_at_mode) > static_cast<uint32_t>(AtMode::kArmed))
        ch.current = kThrustLag * before + (1.0 - kThrustLag) * ch.current;
    vc_channel_write(ch, e == 0 ? "VC_Throttle_1_V5_SW_VAL" : "VC_Throttle_2_V5_SW_VAL", p);
}

// The cover stands open in the guard's open states only.
double eec_cover(uint8_t state) {
    switch (state) {
    case 0: case 2: case 3: case 6: case 8: case 9: return 0.0;
    default: return 10.0;
    }
}

}  // namespace

void vc_panel_eng_apu_update(AnimationPass p) {
    g_eng_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Engine_APU_trigger_VAL", g_eng_trigger, kEngApuCodes));

    vc_lever(g_ch_ignition, Ignition_Select_Switch_Status * 10.0, "VC_Ignition_Select_SW_VAL", p);
    for (int e = 0; e < 2; ++e) start_switch_pair(e, p);
    vc_lever(g_ch_apu, APU_Switch_Status * 10.0, "VC_APU_SW_VAL", p);
    for (int e = 0; e < 2; ++e) {
        vc_lever(g_ch_eec[e], eec_state(e) >= kEecButtonIn ? 10.0 : 0.0, g_eng_name, "VC_EEC_%d_SW_V5_VAL", e, p);
        vc_lever(g_ch_eec_cover[e], eec_cover(eec_state(e)), g_eng_name, "VC_EEC_%d_COVER_SW_V5_VAL", e, p);
    }
    for (int e = 0; e < 2; ++e) thrust_lever(e, p);
    for (int e = 0; e < 2; ++e)
        vc_lever(g_ch_reverse[e], 50.0 - 50.0 * g_reverse_lever[e], g_eng_name, "VC_Throttle_Rev_%d_SW_VAL", e, p,
                 kThrustLeverRate);
    for (int e = 0; e < 2; ++e)
        vc_lever(g_ch_start_lever[e], start_lever(e) < kStartLeverIdle ? kStartLeverCutoff : 0.0, g_eng_name,
                 "VC_Engine_%d_Start_Lever_VAL", e, p);
    vc_lever(g_ch_mfd_eng, g_mfd_eng_button.pressed * 10.0, "VC_MFD_ENG_SW_VAL", p);
    vc_lever(g_ch_mfd_sys, g_mfd_sys_button.pressed * 10.0, "VC_MFD_SYS_SW_VAL", p);
    vc_lever(g_ch_mfd_info, g_mfd_info_button.pressed * 10.0, "VC_MFD_INFO_SW_VAL", p);
    vc_lever(g_ch_mfd_cr, g_mfd_cr_button.pressed * 10.0, "VC_MFD_CR_SW_VAL", p);
    vc_lever(g_ch_eng_tfr, g_eng_tfr_button.pressed * 10.0, "VC_ENG_TFR_SW_VAL", p);
    vc_lever(g_ch_fuel_flow, g_fuel_flow_switch * 10.0, "VC_Fuel_Flow_SW_VAL", p);
}

LOAD_VALUES(g_ch_apu, g_ch_eec, g_ch_eec_cover, g_ch_eng_tfr, g_ch_fuel_flow, g_ch_ignition, g_ch_mfd_cr,
            g_ch_mfd_eng, g_ch_mfd_info, g_ch_mfd_sys, g_ch_reverse, g_ch_start, g_ch_start_detent,
            g_ch_start_lever, g_ch_thrust, g_eng_name, g_eng_trigger, g_start_detent_target)
