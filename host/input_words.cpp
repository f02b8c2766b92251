/*
 * Turns single words or characters into numbers by table lookup and character arithmetic, keeping
 * no state between calls. Each function returns false for a word it does not know, and its output
 * is meaningful only after true. Key, modifier and mouse words are compared with iequal, whereas
 * CDU words must match exactly, in upper case.
 */
#include "host/input_words.h"

#include <iterator>
#include <utility>

#include <cctype>
#include <cstdint>
#include <string>

#include "host/text_util.h"
#include "platform/gauge.h"

namespace host {

namespace {

struct Named {
    const char* word;
    uint32_t value;
};

constexpr Named kKeyNames[] = {
    {"BACK", 0x08},     {"TAB", 0x09},     {"CLEAR", 0x0C},   {"RETURN", 0x0D},  {"ESCAPE", 0x1B},
    {"SPACE", 0x20},    {"PGUP", 0x21},    {"PGDN", 0x22},    {"END", 0x23},     {"HOME", 0x24},
    {"LEFT", 0x25},     {"UP", 0x26},      {"RIGHT", 0x27},   {"DOWN", 0x28},    {"INSERT", 0x2D},
    {"DELETE", 0x2E},   {"NUMPAD0", 0x60}, {"MULTIPLY", 0x6A}, {"ADD", 0x6B},    {"SUBTRACT", 0x6D},
    {"DECIMAL", 0x6E},  {"DIVIDE", 0x6F},  {"F1", 0x70},      {"F2", 0x71},      {"F3", 0x72},
    {"F4", 0x73},       {"F5", 0x74},      {"F6", 0x75},      {"F7", 0x76},      {"F8", 0x77},
    {"F9", 0x78},       {"F10", 0x79},     {"F11", 0x7A},     {"F12", 0x7B},     {"PERIOD", 0xBE},
    {"SLASH", 0xBF},
};

constexpr Named kModifierNames[] = {{"shift", 1}, {"ctrl", 2}, {"alt", 4}};

constexpr Named kMouseEvents[] = {
    {"left", plat::kMouseLeftSingle},         {"left_release", plat::kMouseLeftRelease},
    {"right", plat::kMouseRightSingle},       {"right_release", plat::kMouseRightRelease},
    {"repeat", plat::kMouseDownRepeat},       {"drag", plat::kMouseLeftDrag},
    {"move", plat::kMouseMove},               {"wheel_up", plat::kMouseWheelUp},
    {"wheel_down", plat::kMouseWheelDown},
};

// Takes the first entry that matches and leaves *out untouched when none does. The array reference
// lets the compiler supply the table's length.
template <size_t N>
bool lookup(const Named (&table)[N], std::string_view word, uint32_t* out) {
    for (const Named& n : table)
        if (iequal(word, n.word)) {
            *out = n.value;
            return true;
        }
    return false;
}

}  // namespace

bool key_code_of(std::string_view word, uint32_t* code) {
    // A single letter or digit is the key itself, since virtual-key codes for these equal
    // upper-case ASCII: "a" gives 0x41 and "5" gives 0x35. This must precede the number parse,
    // which would read "5" as code 5. The casts are needed because isalnum is undefined for
    // negative char values.
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        *code = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(word[0])));
        return true;
    }
    int64_t v = 0;
    if (parse_int(word, 1, 254, &v)) {
        *code = static_cast<uint32_t>(v);
        return true;
    }
    return lookup(kKeyNames, word, code);
}

bool modifiers_of(std::string_view word, uint32_t* mask) {
    *mask = 0;
    if (iequal(word, "none")) return true;
    size_t start = 0;
    // The bound includes the end of the word, so "ctrl+" yields an empty last part, which the
    // lookup refuses, as it does an empty word. "ctrl+shift" gives 2 | 1 = 3.
    while (start <= word.size()) {
        size_t plus = word.find('+', start);
        size_t length = plus == std::string_view::npos ? std::string_view::npos : plus - start;
        std::string_view part = word.substr(start, length);
        uint32_t bit = 0;
        // One unknown part rejects the whole word, though the mask may already hold the bits of
        // earlier parts.
        if (!lookup(kModifierNames, part, &bit)) return false;
        *mask |= bit;
        if (plus == std::string_view::npos) return true;
        start = plus + 1;
    }
    return false;
}

bool mouse_event_of(std::string_view word, uint32_t* flags) { return lookup(kMouseEvents, word, flags); }

// Letters take 18 to 43 and digits 48 to 57. The gaps at 45 and 47 belong to DEL and CLR, which
// type no character, and a lower-case letter is refused.
bool cdu_char_offset_of(char c, int32_t* offset) {
    if (c >= 'A' && c <= 'Z') *offset = 18 + (c - 'A');
    else if (c >= '0' && c <= '9') *offset = 48 + (c - '0');
    else if (c == ' ') *offset = 44;
    else if (c == '/') *offset = 46;
    else if (c == '.') *offset = 58;
    else if (c == '-') *offset = 59;
    else return false;
    return true;
}

bool cdu_key_offset_of(std::string_view word, int32_t* offset) {
    // The position in the list is the offset, so the order matters. The empty entry holds place 2,
    // which has no word, and the loop skips it so that an empty word cannot match.
    static constexpr std::string_view kFirst[] = {"BRT_DOWN", "BRT_UP", "", "INIT_REF", "RTE", "DEP_ARR", "ATC",
                                                  "VNAV", "FIX", "LEGS", "HOLD", "FMC_COMM", "PROG", "MENU",
                                                  "N1_LIMIT", "PREV_PAGE", "NEXT_PAGE", "EXEC"};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kFirst)); ++i)
        if (!kFirst[i].empty() && word == kFirst[i]) {
            *offset = i;
            return true;
        }
    static constexpr std::pair<std::string_view, int32_t> kNamed[] = {
        {"SP", 44}, {"DEL", 45}, {"SLASH", 46}, {"CLR", 47}, {"DOT", 58}, {"PLUS_MINUS", 59}};
    for (const auto& [name, at] : kNamed)
        if (word == name) {
            *offset = at;
            return true;
        }
    // The four punctuation characters are refused here because they have names of their own, such
    // as SP and DOT.
    if (word.size() == 1 && word[0] != ' ' && word[0] != '/' && word[0] != '.' && word[0] != '-')
        return cdu_char_offset_of(word[0], offset);
    // Left keys take 60 to 65 and right keys 66 to 71: "LSK3R" is 60 + 6 + 2 = 68.
    if (word.size() == 5 && word.substr(0, 3) == "LSK" && word[3] >= '1' && word[3] <= '6' &&
        (word[4] == 'L' || word[4] == 'R')) {
        *offset = 60 + (word[4] == 'R' ? 6 : 0) + (word[3] - '1');
        return true;
    }
    return false;
}

}  // namespace host
