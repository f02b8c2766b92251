// The virtual cockpit's and the exterior model's per-frame steps and resets.
#pragma once
#include <cstdint>

void ground_vehicles_update();
// A frame's step, or a refresh of what is shown (on the countdown or a change of view) that advances nothing.
enum class AnimationPass : uint8_t { kStep, kRefresh };

void exterior_animation_update(AnimationPass pass);
void vc_update(AnimationPass pass);
void exterior_items_reset();
void exterior_slots_reset();   // every slot free (-1)
