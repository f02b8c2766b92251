// What the page actions share: the scratchpad's entry, its copy and clearing, the entry-error messages and
// the tests of the rows the CDU showed last. cdu is 0 or 1 (the callers check it).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"

inline char* pad_of(uint32_t cdu) { return g_scratchpad[cdu]; }
inline bool pad_empty(uint32_t cdu) { return g_scratchpad[cdu][0] == '\0'; }
inline bool pad_is_delete(uint32_t cdu) { return std::strcmp(g_scratchpad[cdu], "DELETE") == 0; }
inline void pad_clear(uint32_t cdu) { g_scratchpad[cdu][0] = '\0'; }
// The text replaces the scratchpad and is shown rather than a waiting message.
inline void pad_copy(uint32_t cdu, const char* text) {
    std::snprintf(g_scratchpad[cdu], kScratchpadSize, "%s", text);
    scratchpad_text_shown(static_cast<int32_t>(cdu));
}
inline void entry_error(uint32_t cdu, const char* text) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, text); }
inline void invalid_entry(uint32_t cdu) { entry_error(cdu, "INVALID ENTRY"); }

// Capital letters and digits only: what an ident that may become part of a file name holds.
inline bool letters_and_digits(const char* text) {
    for (; *text; ++text)
        if (!((*text >= 'A' && *text <= 'Z') || (*text >= '0' && *text <= '9'))) return false;
    return true;
}

inline bool row_begins(uint32_t cdu, int32_t row, const char* text) {
    return std::strncmp(g_cdu_text[cdu][row], text, std::strlen(text)) == 0;
}
// The row's last characters, up to column 23.
inline bool row_ends(uint32_t cdu, int32_t row, const char* text) {
    size_t n = std::strlen(text);
    return n <= static_cast<size_t>(kCduColumns) &&
           std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}
