// The exterior model's click codes and its ground items, in the places the exterior step gives them.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"

// On the ground, stopped, and held by the parking brake or the chocks: the ground items may be toggled and the
// vehicles may stay.
bool ground_service_allowed();

// The model's click code, taken before anything else in every call.
void exterior_trigger_step();
void exterior_covers_write(AnimationPass pass);
// The safety cones, the wheel chocks and the brake hold the chocks cause.
void exterior_chocks_step(AnimationPass pass);
// The WIFI antenna and the TAT probe, as the options have them: written every call.
void exterior_options_write();
// The towing lever and its pin, the fuel-service panel, the wheel-well light, PILOT CALL, the external power
// lights and the cabin tables.
void exterior_service_items_step(AnimationPass pass);
// The ground support page's towing lever: moved and pinned, or unpinned and released once it has been pinned.
void tow_lever_install();
void tow_lever_release();
