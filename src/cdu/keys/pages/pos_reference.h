// The POS INIT reference airport's and gate's positions (-200, -200 unset), which the FMC's position check and
// its airborne clean-up read as well. Records only.
#pragma once

#include "base/geodesy.h"

extern LatLon g_ref_airport_pos;
extern LatLon g_gate_pos;
