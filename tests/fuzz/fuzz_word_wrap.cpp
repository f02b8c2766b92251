// Word wrap: any text at any width gives one to four terminated lines, each no longer than a slot holds, made
// of the text's own characters in order, and touches no slot past the ones it reports.
#include <cstring>
#include <string>

#include "efb/apps/common/efb_word_wrap.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int32_t width = int32_t(int8_t(data[0])) * 3;   // -384..381: below the no-wrap bound and above a slot
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text = text.c_str();   // the wrap reads up to the first NUL
    char lines[kEfbWrapLines][kEfbWrapSlot];
    std::memset(lines, 0x5a, sizeof lines);
    const int32_t count = efb_word_wrap(text.c_str(), lines, width);
    FUZZ_CHECK(count >= 1 && count <= kEfbWrapLines);
    size_t from = 0;
    for (int32_t i = 0; i < count; ++i) {
        FUZZ_CHECK(std::memchr(lines[i], 0, kEfbWrapSlot) != nullptr);
        const size_t n = std::strlen(lines[i]);
        if (n == 0) continue;
        const size_t at = text.find(lines[i], from);
        FUZZ_CHECK(at != std::string::npos);
        from = at + n;
    }
    for (int32_t i = count; i < kEfbWrapLines; ++i) FUZZ_CHECK(static_cast<uint8_t>(lines[i][0]) == 0x5a);
    return 0;
}
