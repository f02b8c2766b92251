// Flaps and slats.
#pragma once

extern double g_flap_position[2];         // above 0 extended
