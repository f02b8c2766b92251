/*
 * Checks the panel reader on panel texts held in memory, on a missing path and on the demo's own
 * panel files. Parsing fills a flat list of windows and a flat list of gauges, and each gauge
 * points back to its window by index. A failure gives a line number and a message, and the tests
 * match only a part of the message so that its wording can change around it.
 */
#include "host/panel_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using host::Panel;
using host::ParseError;

// The text mixes LF and CRLF endings and writes the module name in two cases, and all of it must
// be accepted. [Window Titles] is not a window: five sections give four windows. Sizes, idents and
// positions differ between entries so that a mix-up would show.
TEST(PanelFile, WindowsAndGaugesAsWritten) {
    const std::string text =
        "// comment\n"
        "[Window Titles]\n"
        "Window00=Main\n"
        "[Window00]\n"
        "size_mm=1920,1200\n"
        "ident=10195\n"
        "gauge00=Jexa737VIZ!System, 0, 0, 32, 32, NORMAL_8\n"
        "gauge01=jexa737viz!PFD_CAPT,10,20,700,525\n"
        "[Window01]\r\n"
        "ident=10220\r\n"
        "gauge00=Jexa737VIZ!ND_CAPT, -5, 0, 700, 525, a, b ,c\r\n"
        "[Window02]\n"
        "ident=10\n"
        "visible=1\n"
        "[VCockpit01]\n"
        "texture=$VC\n"
        "gauge00=Jexa737VIZ!HUD, 0, 0, 1000, 750,\n";
    Panel p;
    ParseError e;
    ASSERT_TRUE(host::parse_panel(text, &p, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(p.windows.size(), 4u);
    EXPECT_EQ(p.windows[0].ident, 10195u);
    EXPECT_TRUE(p.windows[0].visible);    // the main window is open unless it says otherwise
    EXPECT_EQ(p.windows[1].ident, 10220u);
    EXPECT_FALSE(p.windows[1].visible);   // the others are closed
    EXPECT_TRUE(p.windows[2].visible);
    EXPECT_TRUE(p.windows[3].virtual_cockpit);

    ASSERT_EQ(p.gauges.size(), 4u);
    EXPECT_EQ(p.gauges[0].name, "System");
    EXPECT_EQ(p.gauges[0].parameter, "NORMAL_8");
    EXPECT_TRUE(p.gauges[0].has_parameter);
    EXPECT_EQ(p.gauges[0].line, 7);
    EXPECT_EQ(p.gauges[1].name, "PFD_CAPT");
    EXPECT_FALSE(p.gauges[1].has_parameter);
    EXPECT_EQ(p.gauges[1].x, 10);
    EXPECT_EQ(p.gauges[1].y, 20);
    EXPECT_EQ(p.gauges[1].w, 700);
    EXPECT_EQ(p.gauges[1].h, 525);
    // An index into the windows list, not the number in the section name. The HUD gauge below gets
    // 3 because its [VCockpit01] is the fourth window, and Window02 counts although it holds no
    // gauge.
    EXPECT_EQ(p.gauges[2].window, 1u);
    EXPECT_EQ(p.gauges[2].x, -5);
    EXPECT_EQ(p.gauges[2].parameter, "a, b ,c");   // everything after the fifth comma
    EXPECT_EQ(p.gauges[3].window, 3u);
    EXPECT_FALSE(p.gauges[3].has_parameter);       // an empty parameter is none
}

TEST(PanelFile, BadLinesNamedByLineNumber) {
    struct Case {
        const char* text;
        int line;
        const char* words;   // part of the message
    } cases[] = {
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!System, 0, 0, 32\n", 3, "x, y, w, h"},
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!ND_CAPT, 0, 0, 0, 525\n", 3, "size"},
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!ND_CAPT, 0, 0, 700, 99999\n", 3, "size"},
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!ND_CAPT, zero, 0, 700, 525\n", 3, "position"},
        {"[Window00]\nident=1\ngauge00=fs9gps!gps_500, 0, 0, 700, 525\n", 3, "another module"},
        {"[Window00]\nident=1\ngauge00=ND_CAPT, 0, 0, 700, 525\n", 3, "MODULE!NAME"},
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!, 0, 0, 700, 525\n", 3, "name"},
        {"[Window00]\nident=1\ngauge00=Jexa737VIZ!HUD, 0, 0, 1, 1\nGAUGE00=Jexa737VIZ!HUD, 0, 0, 1, 1\n", 4, "duplicate"},
        {"[Window00]\nident=MAIN_PANEL\n", 2, "ident"},
        {"[Window00]\nident=1\nvisible=yes\n", 3, "visible"},
        {"\n[Window00]\nsize_mm=1,1\n[Window01]\nident=2\n", 2, "no ident"},
        {"[Window00]\nident=1\n[Window01]\nident=1\n", 3, "already used"},
        {"[Window00]\nident=1\njust words\n", 3, "key=value"},
        {"[Window00\nident=1\n", 1, "]"},
    };
    for (const Case& c : cases) {
        Panel p;
        ParseError e;
        EXPECT_FALSE(host::parse_panel(c.text, &p, &e)) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_NE(e.message.find(c.words), std::string::npos) << e.message;
    }
}

TEST(PanelFile, UnreadableFileIsReportedWithoutALine) {
    Panel p;
    ParseError e;
    EXPECT_FALSE(host::load_panel("/nonexistent/panel.cfg", &p, &e));
    // Since real lines start at 1, 0 tells the caller that the file as a whole could not be read.
    EXPECT_EQ(e.line, 0);
}

// The shipped demo panels: every one of the module's 18 gauges placed, System parameters as the module
// classifies them.
TEST(PanelFile, DemoPanelsPlaceEveryGauge) {
    const std::set<std::string> all = {"System", "ND_CAPT", "PFD_CAPT", "ND_FO", "PFD_FO", "CDU1", "CDU2",
                                       "CDU1_THR", "CDU2_THR", "CDU1_IFR", "CDU2_IFR", "ISFD", "ScreenFrame",
                                       "HUD", "EFB1", "EFB1_Screen", "EFB2", "EFB2_Screen"};
    // The System parameters are a list, not a set: their number and their order in the file both
    // matter, so the virtual cockpit panel must hold two System gauges, VC_8200 first.
    struct Case {
        const char* file;
        std::vector<std::string> systems;
    } cases[] = {
        {"/data/panels/panel_2d.cfg", {"NORMAL_8"}},
        {"/data/panels/panel_vc.cfg", {"VC_8200", "NORMAL_8"}},
    };
    for (const Case& c : cases) {
        Panel p;
        ParseError e;
        std::string path = std::string(JEXA_SOURCE_DIR) + c.file;
        ASSERT_TRUE(host::load_panel(path.c_str(), &p, &e)) << path << ":" << e.line << ": " << e.message;
        std::set<std::string> placed;
        std::vector<std::string> systems;
        for (const host::PanelGauge& g : p.gauges) {
            placed.insert(g.name);
            if (g.name == "System") systems.push_back(g.parameter);
        }
        // Comparing sets catches a missing gauge as well as a name that is not in the list. A
        // gauge placed twice still passes, which the second System needs. A new gauge in a demo
        // panel has to be added to the list above too.
        EXPECT_EQ(placed, all) << c.file;
        EXPECT_EQ(systems, c.systems) << c.file;
    }
}

}  // namespace
