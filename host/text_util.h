// Small text helpers shared by the host's file parsers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

std::string_view trim(std::string_view s);
bool iequal(std::string_view a, std::string_view b);
std::string upper(std::string_view s);
// Whole-text conversions; false on trailing characters or overflow. A number may be "nan", "inf" or
// "infinity" (any case, with a sign), as another program can send them.
bool parse_int(std::string_view s, int64_t lo, int64_t hi, int64_t* out);
bool parse_number(std::string_view s, double* out);
bool read_text_file(const char* path, std::string* out);

// Each "key=value" line of an aircraft.cfg-style text, with the section it stands in (the bracketed header,
// upper case, brackets included; empty before the first), the key upper case and the value as written. Lines
// end in \n or \r\n.
template <class Entry>
void for_each_cfg_entry(const std::string& text, Entry entry) {
    std::string section;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = upper(line);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos) entry(section, upper(line.substr(0, eq)), line.substr(eq + 1));
    }
}

}  // namespace host
