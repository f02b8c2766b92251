// The simulator's gear animation positions, as the variable mirror reads them.
#pragma once

extern double g_gear_position[3];   // 0 nose, 1 left, 2 right: 0 up, 100 down, above 100 the strut compressing
extern double g_sim_gear_nose_prev; // the nose position of the update before
