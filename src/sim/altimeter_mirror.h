// The simulator's altimeter settings as mirrored each update: index 1 the captain's, 2 the first officer's, 3 the
// standby altimeter.
#pragma once

extern double g_altimeter_mb[4];     // "KOHLSMAN SETTING MB", millibars
extern double g_altimeter_inhg[4];   // "KOHLSMAN SETTING HG", inches of mercury
