/*
 * Turns panel.cfg text into a Panel in a single pass. parse_panel trims each line, hands section
 * headers to open_section and key=value lines to parse_key, which passes gaugeNN values on to
 * parse_gauge. A PanelParser carries the open section's state from line to line. The ident check
 * waits until a section closes, because ident= may follow the gauges. The first failure ends the
 * parse and leaves what was read so far in the output.
 */
#include "host/panel_file.h"

#include "host/text_util.h"

namespace host {

namespace {

enum SectionKind { kSectionOther, kSectionWindow, kSectionVc };

// Holds borrowed pointers to the caller's output and error. While kind is not kSectionOther,
// panel->windows.back() is the open section; the parse functions rely on that.
struct PanelParser {
    Panel* panel;
    ParseError* error;
    SectionKind kind = kSectionOther;
    bool ident_seen = false;
    bool visible_seen = false;
    std::vector<std::string> gauge_keys;   // of the current section, for duplicates
};

// Returns false so that callers can report and leave in one statement.
bool fail(PanelParser& p, int line, std::string message) {
    p.error->line = line;
    p.error->message = std::move(message);
    return false;
}

// "Window00", "VCockpit01": the prefix and at least one digit, nothing else.
bool numbered(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || !iequal(name.substr(0, prefix.size()), prefix)) return false;
    for (char c : name.substr(prefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

// Checks numbered windows only: a virtual cockpit section needs no ident, since its gauges are
// installed with window ident 0.
bool close_section(PanelParser& p) {
    if (p.kind != kSectionWindow) return true;
    PanelWindow& w = p.panel->windows.back();
    if (!p.ident_seen) return fail(p, w.line, "[" + w.section + "] has no ident=");
    // Stops before the last window, which is w itself. Cockpit sections still hold the placeholder
    // ident 0 and are passed over, so a window with ident=0 does not clash with them.
    for (size_t i = 0; i + 1 < p.panel->windows.size(); ++i) {
        const PanelWindow& other = p.panel->windows[i];
        if (!other.virtual_cockpit && other.ident == w.ident)
            return fail(p, w.line, "window ident " + std::to_string(w.ident) + " already used by [" + other.section + "]");
    }
    return true;
}

bool open_section(PanelParser& p, std::string_view name, int line) {
    // Must come before the push_back below, because close_section looks at windows.back().
    if (!close_section(p)) return false;
    p.ident_seen = p.visible_seen = false;
    p.gauge_keys.clear();
    if (numbered(name, "Window")) {
        p.kind = kSectionWindow;
    } else if (numbered(name, "VCockpit")) {
        p.kind = kSectionVc;
    } else {
        // An unknown section adds no window, so windows.back() would still be an earlier section;
        // parse_key ignores keys while this kind is set.
        p.kind = kSectionOther;
        return true;
    }
    // The main window (the first numbered one, Window00) is open unless it says otherwise.
    bool main_window = p.kind == kSectionWindow && name.size() == 8 && name.substr(6) == "00";
    // Ident 0 is a placeholder until ident= is read. "Window00" starts visible, "Window01" and
    // "Window0" do not.
    p.panel->windows.push_back(PanelWindow{std::string(name), 0, main_window, p.kind == kSectionVc, line});
    return true;
}

// "Jexa737VIZ!NAME, x, y, w, h[, parameter]"; the parameter is everything after the fifth comma.
bool parse_gauge(PanelParser& p, std::string_view value, int line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Cuts at five commas at most, so a parameter may hold commas itself:
    // "Jexa737VIZ!A,0,0,400,300,b,c" gives "b,c" as the sixth field.
    while (fields.size() < 5) {
        size_t comma = value.find(',', start);
        if (comma == std::string_view::npos) break;
        fields.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(value.substr(start));
    if (fields.size() < 5) return fail(p, line, "gauge line needs MODULE!NAME, x, y, w, h");
    std::string_view id = trim(fields[0]);
    size_t bang = id.find('!');
    if (bang == std::string_view::npos) return fail(p, line, "gauge without MODULE!NAME: " + std::string(id));
    if (!iequal(trim(id.substr(0, bang)), kModuleName))
        return fail(p, line, "gauge of another module: " + std::string(id));
    PanelGauge g{};
    g.name = std::string(trim(id.substr(bang + 1)));
    if (g.name.empty()) return fail(p, line, "gauge name missing");
    int64_t v[4];
    // Positions may be negative, for a gauge that starts off the window, but a size must be at
    // least 1.
    const int64_t lo[4] = {-kMaxGaugePixels, -kMaxGaugePixels, 1, 1};
    for (int i = 0; i < 4; ++i)
        if (!parse_int(fields[i + 1], lo[i], kMaxGaugePixels, &v[i]))
            return fail(p, line, "bad gauge position or size: " + std::string(trim(fields[i + 1])));
    g.x = static_cast<int32_t>(v[0]);
    g.y = static_cast<int32_t>(v[1]);
    g.w = static_cast<int32_t>(v[2]);
    g.h = static_cast<int32_t>(v[3]);
    if (fields.size() == 6) g.parameter = std::string(trim(fields[5]));
    // A trailing fifth comma with nothing after it counts as no parameter.
    g.has_parameter = !g.parameter.empty();
    // Valid because parse_key calls this only while a window or cockpit section is open.
    g.window = p.panel->windows.size() - 1;
    g.line = line;
    p.panel->gauges.push_back(std::move(g));
    return true;
}

bool parse_key(PanelParser& p, std::string_view key, std::string_view value, int line) {
    if (p.kind == kSectionOther) return true;
    PanelWindow& w = p.panel->windows.back();
    if (numbered(key, "gauge")) {
        // Compares the key text, not its number: gauge1 and gauge01 are two different keys.
        for (const std::string& k : p.gauge_keys)
            if (iequal(k, key)) return fail(p, line, "duplicate " + std::string(key));
        p.gauge_keys.emplace_back(key);
        return parse_gauge(p, value, line);
    }
    if (p.kind != kSectionWindow) return true;
    if (iequal(key, "ident")) {
        int64_t ident;
        // The range is that of uint32_t, so the cast below loses nothing.
        if (!parse_int(value, 0, 0xFFFFFFFFll, &ident)) return fail(p, line, "ident must be a number: " + std::string(value));
        w.ident = static_cast<uint32_t>(ident);
        p.ident_seen = true;
        return true;
    }
    if (iequal(key, "visible")) {
        int64_t visible;
        if (!parse_int(value, 0, 1, &visible)) return fail(p, line, "visible must be 0 or 1: " + std::string(value));
        w.visible = visible == 1;
        return true;
    }
    // size_mm, position, window_size, pixel_size, texture, background_color and the like place the window on
    // screen; a headless host has no use for them.
    return true;
}

}  // namespace

bool parse_panel(const std::string& text, Panel* out, ParseError* error) {
    *out = Panel{};
    PanelParser p{};
    p.panel = out;
    p.error = error;
    int line = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a newline is still read; pos then passes the end and the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string_view l = trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        ++line;
        if (l.empty() || l[0] == ';' || l.substr(0, 2) == "//") continue;
        if (l[0] == '[') {
            size_t close = l.find(']');
            if (close == std::string_view::npos) return fail(p, line, "section header without ]");
            if (!open_section(p, trim(l.substr(1, close - 1)), line)) return false;
            continue;
        }
        size_t eq = l.find('=');
        if (eq == std::string_view::npos) return fail(p, line, "expected key=value: " + std::string(l));
        // Splits at the first '=', so a value may contain further ones.
        if (!parse_key(p, trim(l.substr(0, eq)), trim(l.substr(eq + 1)), line)) return false;
    }
    // No header follows the last section, so its checks run here.
    return close_section(p);
}

// If the file cannot be read, *out keeps its old contents; parse_panel is what clears it.
bool load_panel(const char* path, Panel* out, ParseError* error) {
    std::string text;
    if (!read_text_file(path, &text)) {
        error->line = 0;
        error->message = std::string("cannot read ") + path;
        return false;
    }
    return parse_panel(text, out, error);
}

}  // namespace host
