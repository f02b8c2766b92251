/*
 * Runs the exterior model's steps and the cockpit panels for one pass. The click is taken first,
 * so an item it changes moves in the same pass, and the cabin light comes before the door lights
 * and signs that read it.
 */
#include "animation/animation_step.h"
#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_step.h"
#include "animation/exterior/ground_vehicles.h"
#include "animation/vc/vc_panels.h"
#include "systems/exterior_item_requests.h"

void exterior_animation_update(AnimationPass pass) {
    exterior_trigger_step();
    exterior_airframe_update(pass);
    exterior_openings_update(pass);
    exterior_brakes_update(pass);
    exterior_cabin_light_update(pass);
    exterior_engines_update(pass);
    exterior_door_lights_update(pass);
    exterior_covers_write(pass);
    ground_vehicles_write(pass);
    exterior_chocks_step(pass);
    exterior_options_write();
    gear_pins_write(pass);
    exterior_service_items_step(pass);
    exterior_signs_update(pass);
}
void vc_update(AnimationPass pass) {
    for (const VcPanel& panel : kVcPanels) panel.update(pass);
}

void exterior_items_reset() {
    exterior_items_clear();
}

void exterior_slots_reset() {
    // Clears only the wanted state; the table channels still travel back in
    // exterior_service_items_step.
    for (uint8_t& table : g_seat_tables) table = 0;
    for (uint8_t& table : g_first_class_tables) table = 0;
}
