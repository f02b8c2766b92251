// The ground-service vehicles' and gear pins' variables, written by the exterior step.
#pragma once

#include "animation/animation_step.h"

void ground_vehicles_write(AnimationPass pass);
void gear_pins_write(AnimationPass pass);
