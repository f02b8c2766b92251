// Breaking one line of text into list-row lines at spaces, by characters.
#pragma once
#include <cstdint>

constexpr int32_t kEfbWrapLines = 4;
constexpr int32_t kEfbWrapSlot = 260;   // bytes of one line slot, its terminator included

// Splits text into at most four lines of about width characters, breaking at spaces; a word longer than the
// width stays whole (cut at the slot's size). Below width 10 the whole text is one line. Writes only the lines
// it fills; returns their number, 1..4.
int32_t efb_word_wrap(const char* text, char (*lines)[kEfbWrapSlot], int32_t width);
