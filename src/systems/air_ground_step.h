// The frame staging's air/ground steps.
#pragma once

#include "systems/air_ground.h"

void air_ground_count_frames();
// A slew that lands or lifts the aircraft counts as long on the ground or in the air.
void air_ground_slew_transitions();
void air_ground_remember();   // the update's on-ground state, for the next update
void touchdown_latch_update(bool paused_or_slewing);
// Each engine's start state is seeded once, from whether the simulator has it running.
void engine_start_seed_once();
// The cold-and-dark start with ground power: parking brake set and the ground cart connected.
void cold_dark_ground_power();
