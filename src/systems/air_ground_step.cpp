/*
 * Counts updates per side from g_on_ground, while the slew and touchdown steps compare the
 * simulator's own on-ground token with its previous value. The rest seeds the engine start states
 * and sets up the cold-and-dark start.
 */
#include "systems/air_ground_step.h"
#include "systems/air_ground.h"

#include <cstring>

#include "animation/animation.h"
#include "controls/panel_switches.h"
#include "sim/sim_mirror.h"
#include "systems/system_steps.h"
#include "systems/brakes.h"

void air_ground_count_frames() {
    for (int k = 0; k < 2; ++k) {
        if (g_on_ground[k]) {
            ++g_ground_frames[k];
            // One count of a side is held at zero while the other grows, so a bounce starts the
            // time again.
            g_air_frames[k] = 0;
        } else {
            ++g_air_frames[k];
            g_ground_frames[k] = 0;
        }
    }
}

void air_ground_slew_transitions() {
    double on_ground = g_tok_on_ground.value.n, before = g_tok_on_ground.previous.n;
    if (on_ground == 1.0 && before == 0.0) {
        g_ground_frames[0] = g_ground_frames[1] = 3600;
    } else if (on_ground == 0.0 && before == 1.0) {
        g_air_frames[0] = g_air_frames[1] = 3600;
    }
}

void air_ground_remember() { std::memcpy(g_on_ground_prev, g_on_ground, sizeof g_on_ground_prev); }

void touchdown_latch_update(bool paused_or_slewing) {
    double on_ground = g_tok_on_ground.value.n, before = g_tok_on_ground.previous.n;
    if (on_ground == 1.0 && before == 0.0 && g_tok_ground_speed.value.n >= 80.0) {
        // A touchdown while paused or slewing leaves the latch as it was.
        if (!paused_or_slewing) g_touchdown_latch = 1;
    } else if (on_ground == 0.0 && before == 0.0 && g_air_frames[0] > 10 && g_air_frames[1] > 10) {
        // Both sides need at least 11 airborne updates, so a short bounce keeps the latch.
        g_touchdown_latch = 0;
    }
}

void engine_start_seed_once() {
    const int32_t running_token[2] = {kTokEngine1Running, kTokEngine2Running};
    for (int e = 0; e < 2; ++e) {
        if (g_engine_start_seeded[e]) continue;
        // Marked whether or not the engine runs, so a later start does not seed it again.
        g_engine_start_seeded[e] = 1;
        engine_start_seed(e, tok(running_token[e]) != 0.0);
    }
}

void cold_dark_ground_power() {
    Parking_Brake_Lever_Status = 1;
    g_parking_brake_valve = 1;
    g_exterior_items[0].state = 2;
}
