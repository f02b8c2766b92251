// The guarded switch's shape, a type only, so that the panels' records can be read below the controls.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

// A guarded switch: the shown state (the save-key variable) is 0 while the cover is closed and otherwise the
// lever's position 1..n; the lever keeps its position under the closed cover.
struct GuardedSwitch {
    uint8_t lever;
    SpringReturn guard;
};
