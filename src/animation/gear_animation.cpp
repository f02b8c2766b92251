/*
 * Gives each leg's animation either the simulator's gear position or its own free fall, chosen
 * afresh on every update.
 */
#include "animation/gear_animation.h"
#include "animation/animation.h"

#include <algorithm>

#include "sim/gear_position.h"
#include "systems/air_ground.h"
#include "systems/gear.h"
#include "systems/gear_step.h"

namespace {

constexpr double kFreeFallPerUpdate = 0.4;

void follow(double& module, int gear, bool free_fall) {
    // Falls from the leg's last value, so 0 to 100 takes 250 updates; other legs copy the
    // simulator directly.
    if (free_fall && g_uplock_released[gear])
        module = std::min(100.0, module + kFreeFallPerUpdate);
    else
        module = g_gear_position[gear];
}

}  // namespace

void gear_animation_update() {
    const bool free_fall = !gear_hydraulic_pressure() && !g_on_ground[0] && g_manual_extension_active;
    follow(g_gear_pos_nose, 0, free_fall);
    follow(g_gear_pos_left, 1, free_fall);
    follow(g_gear_pos_right, 2, free_fall);
}
