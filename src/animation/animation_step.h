// The virtual cockpit's and the exterior model's per-frame steps and resets.
#pragma once
#include <cstdint>

void ground_vehicles_update();
void exterior_animation_update(uint8_t refresh);
void vc_update(uint8_t refresh);
void exterior_items_reset();
void exterior_slots_reset();   // every slot free (-1)
