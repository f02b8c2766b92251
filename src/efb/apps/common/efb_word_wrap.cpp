/*
 * Wraps greedily: it remembers the latest space and, once a line has run past the width, ends the
 * line there and starts the next one behind it. Text left over after the fourth line is dropped.
 */
#include "efb/apps/common/efb_word_wrap.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kNoWrapBelow = 10;
constexpr size_t kClearedHead = 8;

// A slot holds at most 259 characters; a longer line is cut there.
void copy_line(char* slot, const char* from, int32_t count) {
    const int32_t n = std::clamp(count, 0, kEfbWrapSlot - 1);
    if (n > 0) std::memcpy(slot, from, size_t(n));
    slot[n] = '\0';
}

}  // namespace

int32_t efb_word_wrap(const char* text, char (*lines)[kEfbWrapSlot], int32_t width) {
    if (!lines) return 0;
    std::memset(lines[0], 0, kClearedHead);
    if (!text) return 1;
    const int32_t length = int32_t(std::strlen(text));
    if (width < kNoWrapBelow) {
        copy_line(lines[0], text, length);
        return 1;
    }
    // With width 10, "aaaa bbbb cccc" is cut at index 11, back at the space at 9: "aaaa bbbb",
    // then "cccc". A leading space is no break, as start < brk fails.
    int32_t start = 0, brk = -1, count = 0;
    for (int32_t i = 0; i <= length && count < kEfbWrapLines; ++i) {
        if (text[i] == ' ') brk = i;
        const bool end = i == length;
        if (end) {
            brk = i;
        } else if (!(i - start > width && start < brk)) {
            continue;
        }
        copy_line(lines[count], text + start, brk - start);
        ++count;
        start = brk + 1;
        i = brk;   // the loop's step moves past the dropped break
    }
    return count;
}
