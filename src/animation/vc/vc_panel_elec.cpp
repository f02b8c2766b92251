// The Electrical panel: the ELEC maintenance switch, the DC and AC meter selectors, the guarded battery,
// standby power, bus transfer and generator drive disconnect switches, CAB/UTIL and passenger seat power, the
// GRD POWER switch and the four generator switches.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/electrical/gen_drive_panel.h"

namespace {

// Applies one click code to the electrical controls, then writes every switch, selector and guard
// cover to its cockpit channel. Guarded switches get two channels, a cover and a lever, fed from
// separate variables. Their lever positions count from 1 instead of 0, so they are shifted down by
// one step when shown. Other levers use ten units per position directly.
constexpr int32_t kElecCodes = 30;
// Position values in the numbering of the guarded switches, which starts at 1: normal shows at 0
// and disconnect at 10.
constexpr int32_t kDriveNormal = 1, kDriveDisconnect = 2;

VcTrigger g_elec_trigger;

// Channels in the order they are written.
VcChannel g_ch_maint;
VcChannel g_ch_dc_meters, g_ch_ac_meters;
VcChannel g_ch_battery_cover, g_ch_battery;
VcChannel g_ch_cab_util;
VcChannel g_ch_standby_cover, g_ch_standby;
VcChannel g_ch_drive_cover[2], g_ch_drive[2];
VcChannel g_ch_ground_power;
VcChannel g_ch_bus_transfer_cover, g_ch_bus_transfer;
VcChannel g_ch_eng_gen[2], g_ch_apu_gen[2];
VcChannel g_ch_ife_seat;

VcNameBuffer g_elec_name;

// Direction differs between groups: the meter selectors and standby power step up on the lower
// code, while ground power and the generators step down on it.
void act(int32_t code) {
    switch (code) {
    case 1: ctl_elec_maint_press(1, 0); break;
    case 2: ctl_elec_maint_press(1, 1); break;
    case 3: ctl_dc_meters_inc(1); break;
    case 4: ctl_dc_meters_dec(1); break;
    case 5: ctl_ac_meters_inc(1); break;
    case 6: ctl_ac_meters_dec(1); break;
    // Codes 7 and 8 become positions 1 and 2, matching the guarded lever's count.
    case 7: case 8: ctl_battery_set(1, code - 6, 0); break;
    case 9: case 10: ctl_cab_util_set(1, code - 9); break;
    case 11: ctl_standby_power_inc(1); break;
    case 12: ctl_standby_power_dec(1); break;
    // The lower code of each pair disconnects, and the index comes from steps of two: 15 gives (15
    // - 13) / 2 = drive 1, and 16 sets that same drive to normal.
    case 13: case 15: ctl_gen_drive_disconnect_set(1, (code - 13) / 2, kDriveDisconnect, 0); break;
    case 14: case 16: ctl_gen_drive_disconnect_set(1, (code - 14) / 2, kDriveNormal, 0); break;
    case 17: ctl_ground_power_dec(1); break;
    case 18: ctl_ground_power_inc(1); break;
    // The higher position comes first here, so the value cannot be had by subtracting from the
    // code as it is for the battery.
    case 19: ctl_bus_transfer_set(1, 2, 0); break;
    case 20: ctl_bus_transfer_set(1, 1, 0); break;
    case 21: ctl_eng_gen_1_dec(1); break;
    case 22: ctl_eng_gen_1_inc(1); break;
    case 23: ctl_eng_gen_2_dec(1); break;
    case 24: ctl_eng_gen_2_inc(1); break;
    case 25: ctl_apu_gen_1_dec(1); break;
    case 26: ctl_apu_gen_1_inc(1); break;
    case 27: ctl_apu_gen_2_dec(1); break;
    case 28: ctl_apu_gen_2_inc(1); break;
    // Code 30 asks for on and 29 for off; the current status goes along because the control itself
    // only toggles.
    case 29: case 30: vc_set_toggle(IFE_PASS_SEAT_Switch_Status, code == 30, ctl_ife_pass_seat_toggle); break;
    default: break;
    }
}

// Any nonzero value shows the cover fully moved; there is no position in between.
double cover(uint8_t shown) { return shown != 0 ? 10.0 : 0.0; }
// Position 1 rests at 0, 2 at 10 and 3 at 20. Using this on a lever that counts from 0 would put
// its first position at -10.
double guarded_lever(uint8_t lever) { return lever * 10.0 - 10.0; }

}  // namespace

void vc_panel_elec_update(AnimationPass p) {
    g_elec_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Electrical_trigger_VAL", g_elec_trigger, kElecCodes));

    vc_lever(g_ch_maint, g_elec_maint_button * 10.0, "VC_Electrical_Maint_SW_VAL", p);
    vc_lever(g_ch_dc_meters, DC_Meters_Selector_Status * 10.0, "VC_DC_Meters_Selector_SW_VAL", p);
    vc_lever(g_ch_ac_meters, AC_Meters_Selector_Status * 10.0, "VC_AC_Meters_Selector_SW_VAL", p);
    // The status variable drives the cover and g_battery_switch the lever, so the two can move
    // independently; the other guarded switches are split the same way.
    vc_lever(g_ch_battery_cover, cover(Battery_Switch_Status), "VC_Battery_SW_Cover_VAL", p);
    vc_lever(g_ch_battery, guarded_lever(g_battery_switch), "VC_Battery_SW_VAL", p);
    vc_lever(g_ch_cab_util, CAB_UTIL_Switch_Status * 10.0, "VC_CAB_UTIL_SW_VAL", p);
    vc_lever(g_ch_standby_cover, cover(STANDBY_POWER_Switch_Status), "VC_STANDBY_POWER_SW_Cover_VAL", p);
    vc_lever(g_ch_standby, guarded_lever(g_standby_power_switch), "VC_STANDBY_POWER_SW_VAL", p);
    // Cover and lever of one drive are written together before the next drive, unlike the
    // generators below, where each kind has its own loop.
    for (int s = 0; s < 2; ++s) {
        vc_lever(g_ch_drive_cover[s], cover(g_drive_disc_guard[s]), g_elec_name, "VC_IDG_%d_Disc_SW_Cover_VAL", s, p);
        vc_lever(g_ch_drive[s], guarded_lever(g_gen_drive_lever[s]), g_elec_name, "VC_IDG_%d_Disc_SW_VAL", s, p);
    }
    vc_lever(g_ch_ground_power, g_grd_power_switch * 10.0, "VC_Ground_Power_SW_VAL", p);
    vc_lever(g_ch_bus_transfer_cover, cover(Bus_Transfer_Switches_Status), "VC_Bus_Transfer_SW_Cover_VAL", p);
    vc_lever(g_ch_bus_transfer, guarded_lever(g_bus_transfer_switch), "VC_Bus_Transfer_SW_VAL", p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_eng_gen[s], g_gen_switch[s] * 10.0, g_elec_name, "VC_ENG_%d_Generator_SW_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_apu_gen[s], g_apu_gen_switch[s] * 10.0, g_elec_name, "VC_APU_Generator_%d_SW_VAL", s, p);
    vc_lever(g_ch_ife_seat, IFE_PASS_SEAT_Switch_Status * 10.0, "VC_IFE_PASS_SEAT_SW_VAL", p);
}

// Lists each mutable file-level variable of this panel, covers and levers separately; extend it
// with any new channel.
LOAD_VALUES(g_ch_ac_meters, g_ch_apu_gen, g_ch_battery, g_ch_battery_cover, g_ch_bus_transfer,
            g_ch_bus_transfer_cover, g_ch_cab_util, g_ch_dc_meters, g_ch_drive, g_ch_drive_cover, g_ch_eng_gen,
            g_ch_ground_power, g_ch_ife_seat, g_ch_maint, g_ch_standby, g_ch_standby_cover, g_elec_name,
            g_elec_trigger)
