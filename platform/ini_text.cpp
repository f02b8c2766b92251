/*
 * Classifies one INI line at a time and slices out its name and value without copying, so the
 * caller's buffer must outlive the result. No state is kept between calls, so the caller tracks
 * the current section.
 */
#include "platform/ini_text.h"

namespace plat {

namespace {

std::string_view trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return s.substr(b, e - b);
}

}  // namespace

IniLine ini_read_line(std::string_view text, const IniRules& rules) {
    IniLine line;
    std::string_view t = rules.trim ? trimmed(text) : text;
    if (t.empty()) return line;
    auto cut = [&](std::string_view s) { return rules.trim ? trimmed(s) : s; };
    if (rules.header_to_first_close ? t.front() == '[' : t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        size_t close = rules.header_to_first_close ? t.find(']') : t.size() - 1;
        line.kind = IniLine::kSection;
        line.named = close != std::string_view::npos;
        // "[a]b]" is named "a" when the first "]" closes it, "a]b" when the last does.
        if (line.named) line.name = cut(t.substr(1, close - 1));
        return line;
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos && !rules.bare_key) return line;
    line.kind = IniLine::kKey;
    // Without "=", eq is npos and substr takes the whole line as the key.
    line.name = cut(t.substr(0, eq));
    if (eq != std::string_view::npos) line.value = cut(t.substr(eq + 1));
    // Only the value is cut: "//a=1//x" gives key "//a" and value "1".
    if (rules.slash_comment) line.value = line.value.substr(0, line.value.find("//"));
    return line;
}

bool ini_same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        // Bytes outside A-Z, including non-ASCII ones, must match exactly.
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

}  // namespace plat
