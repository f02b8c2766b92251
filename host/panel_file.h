// Panel descriptions in the simulator's panel.cfg form: [WindowNN] sections (ident=, visible=, gaugeNN=) and
// [VCockpitNN] sections for the virtual cockpit, whose gauges sit in window ident 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct PanelWindow {
    std::string section;
    uint32_t ident;
    bool visible;
    bool virtual_cockpit;
    int line;              // of the section header
};

struct PanelGauge {
    std::string name;      // gauge name inside the module
    int32_t x, y, w, h;
    std::string parameter;
    bool has_parameter;    // an empty or missing parameter reaches the gauge as null
    size_t window;         // index into Panel::windows
    int line;
};

struct Panel {
    std::vector<PanelWindow> windows;
    std::vector<PanelGauge> gauges;   // in file order
};

struct ParseError {
    int line;              // 0 when the file itself could not be read
    std::string message;
};

constexpr const char* kModuleName = "Jexa737VIZ";
constexpr int32_t kMaxGaugePixels = 8192;

bool parse_panel(const std::string& text, Panel* out, ParseError* error);
bool load_panel(const char* path, Panel* out, ParseError* error);

}  // namespace host
