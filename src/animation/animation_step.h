// The virtual cockpit's and the exterior model's per-frame steps and resets.
#pragma once
#include <cstdint>

void ground_vehicles_update();
// A frame's step, or the scheduler's forced refresh after load and at the first switch to the virtual cockpit,
// which writes every variable: the exterior's moving parts advance nothing in it, but it takes a pending click and
// steps its ground items as in a step; the cockpit's panels take a pending code and step their channels as in a
// step.
enum class AnimationPass : uint8_t { kStep, kRefresh };

void exterior_animation_update(AnimationPass pass);
void vc_update(AnimationPass pass);
void exterior_items_reset();
void exterior_slots_reset();   // every cabin table stowed
