// The command's doubles in the argument forms the panel entries pass to their handlers, beside the bus's own
// conversions (command_play_flag, command_int, command_wants_on).
#pragma once
#include <climits>
#include <cstdint>

#include "controls/bus/command_bus.h"

// The guarded switches' set position, value + 1 (the top of the integer range stays out of every range).
inline int32_t command_position(double value) {
    const int32_t v = command_int(value);
    return v == INT32_MAX ? INT32_MIN : v + 1;
}
