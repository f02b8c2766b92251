// The Anti-Ice panel: wipers, window heat and its TEST switch, probe heat, wing and engine anti-ice, TAT TEST,
// and the option-dependent parts of the panel (the TAT style and the ICE DETECTOR light).
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "state/options.h"

namespace {

// Applies one click code to the anti-ice controls, then writes the switch positions and two option
// values to the cockpit channels. Switches whose control can only toggle are driven by off and on
// codes, so their current status is compared or passed along with the wanted one. Lever channels
// use ten units per position. The click is handled first so that its immediate effect is visible
// in the same pass.
constexpr int32_t kAntiIceCodes = 26;

VcTrigger g_antiice_trigger;

// Channels in the order they are written.
VcChannel g_ch_wiper[2];
VcChannel g_ch_window_test;
VcChannel g_ch_window_heat[4];
VcChannel g_ch_probe_heat[2];
VcChannel g_ch_wing;
VcChannel g_ch_engine[2];
VcChannel g_ch_tat_test;
VcChannel g_ch_tat_style, g_ch_ice_detector;

VcNameBuffer g_antiice_name;

// Toggles only when the window's state differs from the wanted one, so repeating an "on" code
// leaves the heat on. Any nonzero status counts as on; window must be 0 to 3.
void window_heat_set(int window, bool wanted) {
    if ((Window_Heat_Switch_Status[window] != 0) != wanted) ctl_window_heat_toggle(1, window);
}

void act(int32_t code) {
    switch (code) {
    // The wiper pairs run inc then dec, while the TEST pair at 5 and 6 runs dec then inc.
    case 1: ctl_wiper_l_inc(1); break;
    case 2: ctl_wiper_l_dec(1); break;
    case 3: ctl_wiper_r_inc(1); break;
    case 4: ctl_wiper_r_dec(1); break;
    case 5: ctl_window_heat_test_dec(1); break;
    case 6: ctl_window_heat_test_inc(1); break;
    // Two codes per window, odd for off and even for on: 7 is window 0 off, 12 is (12 - 7) / 2 =
    // window 2 on.
    case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
        window_heat_set((code - 7) / 2, code % 2 == 0);
        break;
    // From here to 24 the even code of each pair asks for on and the odd one for off.
    case 15: case 16: vc_set_toggle(Probe_Heat_Switch_1_Status, code == 16, ctl_probe_heat_1_toggle); break;
    case 17: case 18: vc_set_toggle(Probe_Heat_Switch_2_Status, code == 18, ctl_probe_heat_2_toggle); break;
    case 19: case 20: vc_set_toggle(Wing_AntiIce_Switch_Status, code == 20, ctl_wing_anti_ice_toggle); break;
    case 21: case 22: vc_set_toggle(Eng_1_AntiIce_Switch_Status, code == 22, ctl_eng_1_anti_ice_toggle); break;
    case 23: case 24: vc_set_toggle(Eng_2_AntiIce_Switch_Status, code == 24, ctl_eng_2_anti_ice_toggle); break;
    case 25: ctl_tat_test_press(1, 0); break;
    case 26: ctl_tat_test_press(1, 1); break;
    default: break;
    }
}

}  // namespace

void vc_panel_antiice_update(AnimationPass p) {
    g_antiice_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Anti_Ice_trigger_VAL", g_antiice_trigger, kAntiIceCodes));

    vc_lever(g_ch_wiper[0], Wiper_L_Switch_Status * 10.0, "VC_Wiper_L_SW_VAL", p);
    vc_lever(g_ch_wiper[1], Wiper_R_Switch_Status * 10.0, "VC_Wiper_R_SW_VAL", p);
    vc_lever(g_ch_window_test, g_window_heat_test * 10.0, "VC_Window_Heat_Test_SW_VAL", p);
    for (int i = 0; i < 4; ++i)
        vc_lever(g_ch_window_heat[i], Window_Heat_Switch_Status[i] * 10.0, g_antiice_name, "VC_Window_Heat_%d_SW_VAL", i, p);
    // The two probe statuses are separate variables, but their channels share one name pattern, so
    // the index is given by hand.
    vc_lever(g_ch_probe_heat[0], Probe_Heat_Switch_1_Status * 10.0, g_antiice_name, "VC_Probe_Heat_%d_SW_VAL", 0, p);
    vc_lever(g_ch_probe_heat[1], Probe_Heat_Switch_2_Status * 10.0, g_antiice_name, "VC_Probe_Heat_%d_SW_VAL", 1, p);
    vc_lever(g_ch_wing, Wing_AntiIce_Switch_Status * 10.0, "VC_Wing_AntiIce_SW_VAL", p);
    vc_lever(g_ch_engine[0], Eng_1_AntiIce_Switch_Status * 10.0, g_antiice_name, "VC_Engine_%d_AntiIce_SW_VAL", 0, p);
    vc_lever(g_ch_engine[1], Eng_2_AntiIce_Switch_Status * 10.0, g_antiice_name, "VC_Engine_%d_AntiIce_SW_VAL", 1, p);
    vc_lever(g_ch_tat_test, g_tat_test.pressed * 10.0, "VC_TAT_Test_SW_VAL", p);
    // Option values go out unscaled, as they choose what the model shows rather than a lever's
    // position.
    vc_channel_set(g_ch_tat_style, g_options.OATstyle, "VC_TAT_Style_VAL", p);
    vc_channel_set(g_ch_ice_detector, g_options.IceDetectorSystem, "VC_Icing_Detector_Light_Display_VAL", p);
}

// Every mutable file-level variable of this panel is listed, so a new channel should be added here
// too.
LOAD_VALUES(g_antiice_name, g_antiice_trigger, g_ch_engine, g_ch_ice_detector, g_ch_probe_heat, g_ch_tat_style,
            g_ch_tat_test, g_ch_wiper, g_ch_window_heat, g_ch_window_test, g_ch_wing)
