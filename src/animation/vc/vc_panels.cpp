/*
 * Holds the table that ties each cockpit panel's update function to the name of its trigger
 * variable and the number of codes it takes.
 */
#include "animation/vc/vc_panels.h"

// The rows must match kVcPanelCount: one too many does not compile, but one too few leaves a last
// entry with null pointers.
const VcPanel kVcPanels[kVcPanelCount] = {
    {vc_panel_misc_update, "VC_Miscellaneous_trigger_VAL", 161},
    {vc_panel_air_update, "VC_Air_Systems_trigger_VAL", 46},
    {vc_panel_antiice_update, "VC_Anti_Ice_trigger_VAL", 26},
    {vc_panel_afs_update, "VC_Automatic_Flight_trigger_VAL", 82},
    {vc_panel_comm_update, "VC_Communications_trigger_VAL", 286},
    {vc_panel_elec_update, "VC_Electrical_trigger_VAL", 30},
    {vc_panel_eng_apu_update, "VC_Engine_APU_trigger_VAL", 26},
    {vc_panel_fire_update, "VC_Fire_Protection_trigger_VAL", 34},
    {vc_panel_fltctl_update, "VC_Flight_Control_trigger_VAL", 46},
    {vc_panel_instr_update, "VC_Instruments_trigger_VAL", 157},
    {vc_panel_nav_update, "VC_Navigation_trigger_VAL", 454},
    {vc_panel_fuel_update, "VC_Fuel_trigger_VAL", 13},
    {vc_panel_hyd_update, "VC_Hydraulics_trigger_VAL", 8},
    {vc_panel_gear_update, "VC_Gear_trigger_VAL", 14},
    {vc_panel_warn_update, "VC_Warning_Systems_trigger_VAL", 40},
    {efb_vc_switches, "VC_EFB_trigger_VAL", 162},
};
