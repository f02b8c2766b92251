// The virtual cockpit's and the exterior model's per-frame steps and resets.
#pragma once
#include <cstdint>

void ground_vehicles_update();
// A frame's step, or the scheduler's forced refresh after load and at the first switch to the virtual cockpit,
// which writes every variable: the exterior advances nothing in it; the cockpit's panels take a pending code and
// step their channels as in a step.
enum class AnimationPass : uint8_t { kStep, kRefresh };

void exterior_animation_update(AnimationPass pass);
void vc_update(AnimationPass pass);
void exterior_items_reset();
void exterior_slots_reset();   // every slot free (-1)
