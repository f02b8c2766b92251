// The one INI reader under the profile functions (win.h) and the module's INI document (src/state/ini_doc):
// a file's bytes split into lines, and a line read as a section header, a key line or neither. The two callers
// read files written for different readers and keep those readers' rules; what differs is named in IniRules.
#pragma once
#include <cstddef>
#include <string_view>

namespace plat {

struct IniRules {
    // false: LF ends a line and the CRs before it belong to the break, a lone CR stays in the text. true: CR or
    // LF ends a line, and a CR takes the byte after it into the break whatever it is (the LF of a CR LF).
    bool cr_ends_line;
    // Characters kept of a line's text, the rest dropped up to its break; 0 keeps them all.
    size_t max_line;
    // Spaces and tabs trimmed before the line, and spaces, tabs, CRs and LFs after it, each name and each value.
    bool trim;
    // true: "[" opens a header whatever follows and its name ends at the first "]" (a header without one ends
    // the section before it but names none). false: only a line from "[" to a last "]" is a header.
    bool header_to_first_close;
    // A line without "=" is a key with an empty value (else neither).
    bool bare_key;
    // The value ends before its first "//".
    bool slash_comment;
};

// The profile functions: Windows' own rules, every line read whole.
inline constexpr IniRules kProfileRules{false, 0, true, true, false, false};
// The INI document: lines of 254 characters taken as they stand, with "//" comments.
inline constexpr IniRules kDocumentRules{true, 254, false, false, true, true};

struct IniLine {
    enum Kind { kOther, kSection, kKey };
    Kind kind = kOther;
    bool named = false;       // a section header with its name
    std::string_view name;    // the section's name or the key
    std::string_view value;
};

// Views into `text`, the line without its break.
IniLine ini_read_line(std::string_view text, const IniRules& rules);

// Calls each(text, end) on every line in order: its text (cut to max_line) and the bytes of its break (empty
// for a last line without one). Uncut, text and end together give back every byte.
template <typename Each>
void ini_for_each_line(std::string_view bytes, const IniRules& rules, Each&& each) {
    size_t i = 0;
    while (i < bytes.size()) {
        size_t stop = i, text_end;
        if (rules.cr_ends_line) {
            while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
            text_end = stop;
            if (stop < bytes.size()) stop += bytes[stop] == '\r' && stop + 1 < bytes.size() ? 2 : 1;
        } else {
            size_t lf = bytes.find('\n', i);
            stop = lf == std::string_view::npos ? bytes.size() : lf + 1;
            text_end = lf == std::string_view::npos ? bytes.size() : lf;
            while (text_end > i && bytes[text_end - 1] == '\r') --text_end;
        }
        std::string_view text = bytes.substr(i, text_end - i);
        if (rules.max_line && text.size() > rules.max_line) text = text.substr(0, rules.max_line);
        each(text, bytes.substr(text_end, stop - text_end));
        i = stop;
    }
}

// Section and key names match without regard to the case of ASCII letters.
bool ini_same_name(std::string_view a, std::string_view b);

}  // namespace plat
