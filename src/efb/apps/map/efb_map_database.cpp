// The IDENT page's airport map set line. The set's name is whatever its Config.ini holds, up to 64 characters,
// so the line is broken to the screen's width rather than left to run past its edge with the count.
#include <cstdio>
#include <cstring>
#include <string>

#include "efb/apps/map/efb_map.h"
#include "efb/efb_files.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kLeft = 10.0f, kFirstLine = 250.0f, kLineStep = 20.0f;
constexpr float kWidth = float(kEfbScreenWidth) - 2.0f * kLeft;   // the same margin on the right

bool fits(const EfbDrawTools& t, const std::string& text, size_t from, size_t to) {
    return gfx::measure_string(t.g, text.substr(from, to - from).c_str(), t.font17).width <= kWidth;
}

// The end of the line that starts at `from`: the whole rest when it fits, else the last break that fits, else
// as many characters as fit (at least one, so that every line takes something).
size_t line_end(const EfbDrawTools& t, const std::string& text, size_t from, size_t last_break) {
    if (fits(t, text, from, text.size())) return text.size();
    size_t end = 0;
    for (size_t i = from + 1; i <= last_break && i < text.size(); ++i)
        if (text[i] == ' ' && fits(t, text, from, i)) end = i;
    if (end) return end;
    end = from + 1;
    while (end < text.size() && fits(t, text, from, end + 1)) ++end;
    return end;
}

}  // namespace

void efb_draw_map_database(const EfbDrawTools& t, const EfbUnit& u) {
    char head[96], count[32];
    std::snprintf(head, sizeof head, "AIRPORT MAP DATABASE: %.64s", u.map_db_name);
    std::snprintf(count, sizeof count, " (%d AIRPORTS)", int(g_airport_map_count.load()));
    const std::string text = std::string(head) + count;
    const size_t last_break = std::strlen(head);   // the space before the count: the count stays whole
    float y = kFirstLine;
    for (size_t from = 0; from < text.size() && y < float(kEfbScreenHeight); y += kLineStep) {
        const size_t end = line_end(t, text, from, last_break);
        efb_text(t, text.substr(from, end - from).c_str(), t.font17, kLeft, y, kEfbLeft, t.white);
        from = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
}
