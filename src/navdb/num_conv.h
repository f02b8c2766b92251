// Numbers from files turned into int fields, held within the int range.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "base/numeric.h"

// The standard text-to-integer conversion (leading blanks, a sign, digits), held within the int range.
inline int32_t text_to_int32(const char* text) {
    return clamp_to_i32(std::strtoll(text, nullptr, 10));
}
