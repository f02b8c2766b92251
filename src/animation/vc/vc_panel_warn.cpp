// The Warning systems panel: the overspeed and stall warning tests, FIRE WARN, MASTER CAUTION and the
// annunciator recall of both pilots, the glideslope inhibit buttons, the GPWS test, the four guarded GPWS
// inhibit switches, the gear warning cutout and the aural warning module test switch.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/warning_panel.h"

namespace {

// The limit handed to vc_take_trigger. This panel's row in kVcPanels carries the same 40, so a new
// code means changing both.
constexpr int32_t kWarnCodes = 40;

VcTrigger g_warn_trigger;

// Channels in the order they are written.
VcChannel g_ch_overspeed[2], g_ch_stall[2];
VcChannel g_ch_fire_warn[2], g_ch_master_caution[2], g_ch_recall[2];
VcChannel g_ch_gs_inhibit[2];
VcChannel g_ch_gpws_test;
VcChannel g_ch_inhibit_cover[kGpwsInhibitCount], g_ch_inhibit[kGpwsInhibitCount];
VcChannel g_ch_gear_cutout;
VcChannel g_ch_awm_test;

// Shared by the levers whose variable name is built from a %d for the side; the update empties it
// before the first of them.
VcNameBuffer g_warn_name;

// Codes 25 to 32 form four pairs, one per switch in table order. The pair number picks the setter
// and the place within the pair gives 1 or 2: code 30 is (30 - 25) / 2 = 2, the terrain switch,
// with 1 + 5 % 2 = 2. The code must lie in 25 to 32, as 33 would index past the last setter.
void inhibit_set(int32_t code) {
    void (*const set[kGpwsInhibitCount])(uint8_t, int32_t, int32_t) = {
        ctl_gpws_flap_inhibit_set, ctl_gpws_gear_inhibit_set, ctl_gpws_terr_inhibit_set,
        ctl_gpws_runway_inhibit_set};
    set[(code - 25) / 2](1, 1 + (code - 25) % 2, 0);
}

// Most controls own two neighbouring codes, and subtracting the first gives the 0 or 1 passed on.
// The glideslope buttons differ twice: the second one sits at 35 and 36, away from the first, and
// the fixed button index is the last argument, where the lights take it in the middle.
void act(int32_t code) {
    switch (code) {
    case 1: case 2: ctl_mach_airspeed_test_1_press(1, code - 1); break;
    case 3: case 4: ctl_mach_airspeed_test_2_press(1, code - 3); break;
    case 5: case 6: ctl_stall_test_1_press(1, code - 5); break;
    case 7: case 8: ctl_stall_test_2_press(1, code - 7); break;
    case 9: case 10: ctl_fire_warn_light_press(1, 0, code - 9); break;
    case 11: case 12: ctl_fire_warn_light_press(1, 1, code - 11); break;
    case 13: case 14: ctl_master_caution_press(1, 0, code - 13); break;
    case 15: case 16: ctl_master_caution_press(1, 1, code - 15); break;
    case 17: case 18: ctl_annunciator_recall_press(1, 0, code - 17); break;
    case 19: case 20: ctl_annunciator_recall_press(1, 1, code - 19); break;
    case 21: case 22: ctl_gs_inhibit_press(1, code - 21, 0); break;
    case 23: case 24: ctl_gpws_test_press(1, code - 23); break;
    case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: inhibit_set(code); break;
    case 33: case 34: ctl_gear_warning_cutout_press(1, code - 33); break;
    case 35: case 36: ctl_gs_inhibit_press(1, code - 35, 1); break;
    case 37: ctl_awm_test_pos0(1, 0); break;
    case 38: ctl_awm_test_pos2(1, 0); break;
    default: break;   // 39 and 40 have no action
    }
}

// Gives just two positions, 0 or 10. A pressed value that is not zero but below the mark still
// draws the button as released.
double lit_pressed(const PushButton& b) { return b.pressed >= kLitPressMark ? 10.0 : 0.0; }

}  // namespace

// The trigger is acted on before the levers are written, so whatever the control calls change at
// once is already in the positions sent by this update.
void vc_panel_warn_update(AnimationPass p) {
    g_warn_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Warning_Systems_trigger_VAL", g_warn_trigger, kWarnCodes));

    // One loop per control, not one loop per side, keeps the write order of the channel
    // declarations: both overspeed tests, then both stall tests, and so on.
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_overspeed[s], g_mach_airspeed_test[s].button.pressed * 10.0, g_warn_name,
                 "VC_Overspeed_%d_Test_SW_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_stall[s], g_stall_test[s].button.pressed * 10.0, g_warn_name, "VC_Stall_%d_Test_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_fire_warn[s], lit_pressed(g_fire_warn_light[s]), g_warn_name, "VC_Fire_Warning_Light_%d_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_master_caution[s], lit_pressed(g_master_caution_light[s]), g_warn_name,
                 "VC_Master_Caution_Light_%d_VAL", s, p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_recall[s], g_recall_button[s].state != 0 ? 10.0 : 0.0, g_warn_name,
                 "VC_System_Annunciator_Light_%d_VAL", s, p);
    // These two names spell out CAPT and FO instead of a side number, so they are passed as they
    // stand and need no name buffer.
    vc_lever(g_ch_gs_inhibit[0], lit_pressed(g_gs_inhibit_button[0]), "VC_CAPT_GS_Inhibit_SW_VAL", p);
    vc_lever(g_ch_gs_inhibit[1], lit_pressed(g_gs_inhibit_button[1]), "VC_FO_GS_Inhibit_SW_VAL", p);
    vc_lever(g_ch_gpws_test, g_gpws_test_button * 10.0, "VC_GPWS_Test_SW_VAL", p);
    static constexpr const char* kInhibitNames[kGpwsInhibitCount][2] = {
        {"VC_Flap_Inhibit_SW_Cover_VAL", "VC_Flap_Inhibit_SW_VAL"},
        {"VC_Gear_Inhibit_SW_Cover_VAL", "VC_Gear_Inhibit_SW_VAL"},
        {"VC_Terr_Inhibit_SW_Cover_VAL", "VC_Terr_Inhibit_SW_VAL"},
        {"VC_Runway_Inhibit_SW_Cover_VAL", "VC_Runway_Inhibit_SW_VAL"}};
    // Cover and switch of one inhibit are written together, so the two channel arrays alternate.
    for (int i = 0; i < kGpwsInhibitCount; ++i) {
        const GpwsInhibitSwitch& s = g_gpws_inhibit[i];
        vc_lever(g_ch_inhibit_cover[i], s.state != 0 ? 10.0 : 0.0, kInhibitNames[i][0], p);
        // The lever value counts from 1: 1 gives 0 and 2 gives 10.
        vc_lever(g_ch_inhibit[i], s.lever * 10.0 - 10.0, kInhibitNames[i][1], p);
    }
    vc_lever(g_ch_gear_cutout, g_gear_warning_cutout_pressed * 10.0, "VC_Landing_Gear_Warning_Cutout_SW_VAL", p);
    vc_lever(g_ch_awm_test, g_awm_test_switch * 10.0, "VC_AuralWarningModule_Test_SW_VAL", p);
}

LOAD_VALUES(g_ch_awm_test, g_ch_fire_warn, g_ch_gear_cutout, g_ch_gpws_test, g_ch_gs_inhibit, g_ch_inhibit,
            g_ch_inhibit_cover, g_ch_master_caution, g_ch_overspeed, g_ch_recall, g_ch_stall, g_warn_name,
            g_warn_trigger)
