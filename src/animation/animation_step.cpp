#include "animation/animation_step.h"
#include "animation/animation.h"
#include "animation/gear_animation.h"
#include "animation/vc/vc_panels.h"
#include "systems/exterior_item_requests.h"

void ground_vehicles_update() {}
void exterior_animation_update(AnimationPass pass) {
    if (pass == AnimationPass::kStep) gear_animation_update();
}
void vc_update(AnimationPass pass) {
    for (const VcPanel& panel : kVcPanels) panel.update(pass);
}

void exterior_items_reset() {
    exterior_items_clear();
}

void exterior_slots_reset() {
    for (ExteriorSlot& s : g_exterior_slots) s = ExteriorSlot{-1, {0, 0}, 0};
    for (ExteriorSlot& s : g_exterior_slots_second) s = ExteriorSlot{-1, {0, 0}, 0};
}
