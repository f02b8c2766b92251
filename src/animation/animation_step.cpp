#include "animation/animation_step.h"
#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/vc/vc_panels.h"
#include "systems/exterior_item_requests.h"

void ground_vehicles_update() {}
void exterior_animation_update(AnimationPass pass) {
    exterior_airframe_update(pass);
    exterior_openings_update(pass);
    exterior_brakes_update(pass);
    exterior_cabin_light_update(pass);
    exterior_engines_update(pass);
    exterior_door_lights_update(pass);
    exterior_signs_update(pass);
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
