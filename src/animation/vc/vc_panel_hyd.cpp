// The Hydraulics panel: the two engine-driven and the two electric pump switches.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"

namespace {

constexpr int32_t kHydCodes = 8;

VcTrigger g_hyd_trigger;

// Channels in the order they are written.
VcChannel g_ch_eng_pump[2], g_ch_elec_pump[2];

VcNameBuffer g_hyd_name;

// Codes come in pairs, one pair a pump, with the odd code for on and the even one for off. Code 5
// therefore asks for the first electric pump on, and 6 for the same pump off. A code outside 1 to
// 8 reaches the default and changes nothing.
void act(int32_t code) {
    const bool on = code % 2 == 1;
    switch (code) {
    case 1: case 2: vc_set_toggle(ENG_1_HYD_Switch_Status, on, ctl_hyd_eng_pump_toggle, 0); break;
    case 3: case 4: vc_set_toggle(ENG_2_HYD_Switch_Status, on, ctl_hyd_eng_pump_toggle, 1); break;
    case 5: case 6: vc_set_toggle(ELEC_1_HYD_Switch_Status, on, ctl_hyd_elec_pump_toggle, 0); break;
    case 7: case 8: vc_set_toggle(ELEC_2_HYD_Switch_Status, on, ctl_hyd_elec_pump_toggle, 1); break;
    default: break;
    }
}

}  // namespace

// The name buffer is shared by the four writes and starts each update empty. The trigger comes
// before them, so a switch it moves starts its travel in the same update.
void vc_panel_hyd_update(AnimationPass p) {
    g_hyd_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Hydraulics_trigger_VAL", g_hyd_trigger, kHydCodes));

    vc_lever(g_ch_eng_pump[0], ENG_1_HYD_Switch_Status * 10.0, g_hyd_name, "VC_ENG_%d_HYD_SW_VAL", 0, p);
    vc_lever(g_ch_eng_pump[1], ENG_2_HYD_Switch_Status * 10.0, g_hyd_name, "VC_ENG_%d_HYD_SW_VAL", 1, p);
    vc_lever(g_ch_elec_pump[0], ELEC_1_HYD_Switch_Status * 10.0, g_hyd_name, "VC_ELEC_%d_HYD_SW_VAL", 0, p);
    vc_lever(g_ch_elec_pump[1], ELEC_2_HYD_Switch_Status * 10.0, g_hyd_name, "VC_ELEC_%d_HYD_SW_VAL", 1, p);
}

LOAD_VALUES(g_ch_elec_pump, g_ch_eng_pump, g_hyd_name, g_hyd_trigger)
