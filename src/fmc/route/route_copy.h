// RTE COPY: one route copied onto the other, its procedures reloaded for the target.
#pragma once
#include <cstdint>

// direction 1 copies RTE 1 onto RTE 2, any other value RTE 2 onto RTE 1.
void route_activate_copy(int32_t direction);
// Registers what the end of every procedure load does: the DEP/ARR lines of both CDUs recounted and the
// copied routes' choices found again by name in their reloaded lists.
void dep_arr_startup();
