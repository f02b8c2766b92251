#include "animation/animation_step.h"
#include "animation/animation.h"
#include "animation/exterior/exterior_step.h"
#include "animation/exterior/ground_vehicles.h"
#include "animation/gear_animation.h"
#include "animation/vc/vc_panels.h"
#include "systems/exterior_item_requests.h"

void exterior_animation_update(AnimationPass pass) {
    exterior_trigger_step();
    if (pass == AnimationPass::kStep) gear_animation_update();
    exterior_covers_write(pass);
    ground_vehicles_write(pass);
    exterior_chocks_step(pass);
    exterior_options_write();
    gear_pins_write(pass);
    exterior_service_items_step(pass);
}
void vc_update(AnimationPass pass) {
    for (const VcPanel& panel : kVcPanels) panel.update(pass);
}

void exterior_items_reset() {
    exterior_items_clear();
}

void exterior_slots_reset() {
    for (uint8_t& table : g_seat_tables) table = 0;
    for (uint8_t& table : g_first_class_tables) table = 0;
}
