// The simulator stand-in's panel files (panel.cfg form).
#include <set>
#include <string>

#include "fuzz_support.h"
#include "host/panel_file.h"

// Parses the input as panel text and holds the parser to its promises. A refused text must come
// with a line number and a message; an accepted one must give windows and gauges that agree with
// each other, each gauge pointing at an existing window by index.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    host::Panel panel;
    // Starts with values the check below rejects, so a parser that fails without filling in the
    // error is caught.
    host::ParseError error{-1, ""};
    if (!host::parse_panel(text, &panel, &error)) {
        FUZZ_CHECK(error.line >= 1 && !error.message.empty());
        return 0;
    }
    std::set<uint32_t> idents;
    for (const host::PanelWindow& w : panel.windows) {
        FUZZ_CHECK(!w.section.empty() && w.line >= 1);
        // Window idents are unique among the 2-D windows.
        if (!w.virtual_cockpit) FUZZ_CHECK(idents.insert(w.ident).second);
    }
    int last_line = 0;
    for (const host::PanelGauge& g : panel.gauges) {
        FUZZ_CHECK(g.window < panel.windows.size());
        FUZZ_CHECK(!g.name.empty());
        FUZZ_CHECK(g.w >= 1 && g.h >= 1 && g.w <= host::kMaxGaugePixels && g.h <= host::kMaxGaugePixels);
        FUZZ_CHECK(g.x >= -host::kMaxGaugePixels && g.x <= host::kMaxGaugePixels);
        FUZZ_CHECK(g.y >= -host::kMaxGaugePixels && g.y <= host::kMaxGaugePixels);
        FUZZ_CHECK(g.has_parameter || g.parameter.empty());
        // In file order.
        FUZZ_CHECK(g.line > last_line);
        last_line = g.line;
    }
    return 0;
}
