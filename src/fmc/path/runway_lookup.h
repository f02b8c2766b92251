// The route runway lookup: the active route's landing runway and its computed final approach.
#pragma once

#include "fmc/path/runway_lookup_records.h"

// Finds the runway of the active route's approach (or VFR approach) and measures the aircraft against its
// final approach; true when that computed guidance may be flown. False at once, changing nothing, without the
// WithIAN option.
bool route_runway_lookup();
// The frame's step: the lookup, and whether its approach may be flown (g_ian_available).
void route_runway_update();
// The reciprocal runway designator: "16L" gives "34R", "18" gives "36", "09C" gives "27C"; "" when the
// designator does not begin with a runway number.
void reciprocal_runway(const char* designator, char (&out)[8]);
