// Completes a freshly read procedure list: checks and classifies every leg, drops the ones that cannot be
// flown, names unnamed fixes, positions the legs that end without a fix, picks missing missed-approach
// points, collapses repeated legs and drops a redundant runway leg at the start of a SID.
#pragma once
#include <cstdint>

#include "navdb/procedures.h"

// What the builder takes from the main thread's records, copied under g_state_mutex.
struct BuildContext {
    LatLon route_runway;   // threshold of the first runway of the route's list for this kind, or unset
    double v2;             // knots; 100 or less when not set
};

BuildContext procedure_build_context(int32_t kind);
void procedure_build_legs(int32_t kind, const char* airport, const BuildContext* ctx, ProcedureLeg** head);
