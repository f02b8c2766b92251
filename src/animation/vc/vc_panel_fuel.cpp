// The Fuel panel: the fuel temperature indicator, the CROSSFEED selector and the six pump switches.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/fuel_panel.h"
#include "systems/fuel.h"

namespace {

constexpr int32_t kFuelCodes = 13;

VcTrigger g_fuel_trigger;

// Channels in the order they are written.
VcChannel g_ch_fuel_temp;
VcChannel g_ch_crossfeed;
VcChannel g_ch_l_fwd, g_ch_l_aft, g_ch_center_l, g_ch_center_r, g_ch_r_fwd, g_ch_r_aft;

void act(int32_t code) {
    // The pump codes come in on / off pairs; the set plays the pump's click only when it moves.
    const int32_t on = code % 2 == 0 ? 1 : 0;
    switch (code) {
    case 1: ctl_fuel_crossfeed_toggle(1); break;
    case 2: case 3: ctl_fuel_pump_ctr_l_set(1, on); break;
    case 4: case 5: ctl_fuel_pump_ctr_r_set(1, on); break;
    case 6: case 7: ctl_fuel_pump_l_aft_set(1, on); break;
    case 8: case 9: ctl_fuel_pump_l_fwd_set(1, on); break;
    case 10: case 11: ctl_fuel_pump_r_fwd_set(1, on); break;
    case 12: case 13: ctl_fuel_pump_r_aft_set(1, on); break;
    default: break;
    }
}

// The needle's scale runs -56..+56 C over 0..112; the indication is passed on beyond it.
double temp_needle(double celsius) { return (celsius + 56.0) / 112.0 * 112.0; }

}  // namespace

void vc_panel_fuel_update(AnimationPass p) {
    act(vc_take_trigger("VC_Fuel_trigger_VAL", g_fuel_trigger, kFuelCodes));

    vc_channel_set(g_ch_fuel_temp, temp_needle(g_fuel_temp_display), "VC_Fuel_Temp_Needle_VAL", p);
    vc_lever(g_ch_crossfeed, Fuel_Crossfeed_Selector_Status * 10.0, "VC_Fuel_Crossfeed_SW_VAL", p);
    vc_lever(g_ch_l_fwd, Fuel_L_FWD_Switch_Status * 10.0, "VC_Fuel_L_FWD_SW_VAL", p);
    vc_lever(g_ch_l_aft, Fuel_L_AFT_Switch_Status * 10.0, "VC_Fuel_L_AFT_SW_VAL", p);
    vc_lever(g_ch_center_l, Fuel_CENTER_L_Switch_Status * 10.0, "VC_Fuel_CENTER_L_SW_VAL", p);
    vc_lever(g_ch_center_r, Fuel_CENTER_R_Switch_Status * 10.0, "VC_Fuel_CENTER_R_SW_VAL", p);
    vc_lever(g_ch_r_fwd, Fuel_R_FWD_Switch_Status * 10.0, "VC_Fuel_R_FWD_SW_VAL", p);
    vc_lever(g_ch_r_aft, Fuel_R_AFT_Switch_Status * 10.0, "VC_Fuel_R_AFT_SW_VAL", p);
}

LOAD_VALUES(g_ch_center_l, g_ch_center_r, g_ch_crossfeed, g_ch_fuel_temp, g_ch_l_aft, g_ch_l_fwd, g_ch_r_aft,
            g_ch_r_fwd, g_fuel_trigger)
