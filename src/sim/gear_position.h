// The simulator's gear animation positions, as the variable mirror reads them.
#pragma once

extern double g_gear_position[3];   // 0 nose, 1 left, 2 right: 0..100
