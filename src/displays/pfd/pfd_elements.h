// The PFD's elements in their drawing order; each draws with the call's kit and prepared values.
#pragma once
#include "displays/pfd/pfd_kit.h"
#include "displays/pfd/pfd_sources.h"

// The sphere, pitch scale, roll pointer and slip, then (inside the pitch window) the flight path vector, the
// pitch limit and the TCAS zones; the roll scale, index and aircraft symbol; the flight director, the AOA dial,
// the roll-recovery arrow and the FPV and FD flags.
void pfd_draw_attitude(PfdKit& k, const PfdSources& p);
// The speed tape with its bars, bugs and readouts, and the texts below and beside it.
void pfd_draw_speed(PfdKit& k, const PfdSources& p);
// The altitude tape, its readouts, minimums and baro setting, and the vertical speed indicator.
void pfd_draw_altitude(PfdKit& k, const PfdSources& p);
