// The 112 failures' names by slot, and the failure category page's entry: one button carrying the name,
// coloured by the failure's state in the module's image of the manager block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"

constexpr int32_t kEfbFailureSlots = 112;
constexpr int32_t kEfbFailureFirstButton = 358;   // the entry of slot s is button 358 + s

// The manager block's failure entries: entry s at kEfbFailureEntries + kEfbFailureStride * s.
constexpr size_t kEfbFailureEntries = 429388;
constexpr size_t kEfbFailureStride = 104;
constexpr size_t kEfbFailureNameSize = 64;
constexpr size_t kEfbFailureArmed = 64;
constexpr size_t kEfbFailureCountdown = 68;   // int32 seconds, negative none

// The slot's name; "" outside 0..111.
const char* efb_failure_name(int32_t slot);

// The entry of slot at row 0..7 of the left or right column, shown when its button_state is 1: drawn, tested
// under the pointer, and its name written into the name field of the block's entry in both copies (only that
// field, so what another writer set meanwhile stays).
void efb_draw_failure_names(plat::gfx::Graphics g, int32_t unit, int32_t id, int32_t slot, int32_t row,
                            int32_t right_column);
