// The 3-D cockpit's panels in the order vc_update runs them, each with its trigger variable and code range;
// the EFB's side runs last.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"

void vc_panel_misc_update(AnimationPass pass);
void vc_panel_air_update(AnimationPass pass);
void vc_panel_antiice_update(AnimationPass pass);
void vc_panel_afs_update(AnimationPass pass);
void vc_panel_comm_update(AnimationPass pass);
void vc_panel_elec_update(AnimationPass pass);
void vc_panel_eng_apu_update(AnimationPass pass);
void vc_panel_fire_update(AnimationPass pass);
void vc_panel_fltctl_update(AnimationPass pass);
void vc_panel_instr_update(AnimationPass pass);
void vc_panel_nav_update(AnimationPass pass);
void vc_panel_fuel_update(AnimationPass pass);
void vc_panel_hyd_update(AnimationPass pass);
void vc_panel_gear_update(AnimationPass pass);
void vc_panel_warn_update(AnimationPass pass);
void efb_vc_switches(AnimationPass pass);

struct VcPanel {
    void (*update)(AnimationPass pass);
    const char* trigger_name;
    int32_t code_count;
};
constexpr int kVcPanelCount = 16;
extern const VcPanel kVcPanels[kVcPanelCount];
