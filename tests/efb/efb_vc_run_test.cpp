// The captain's EFB worked from the 3-D cockpit through jexa-sim: PWR, the panel key, L7 and a meaningless code,
// and the first officer's BRT rocker, all in one run.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_vc_run_test {

namespace {

namespace gfx = plat::gfx;

const sim_run::Shared& vc_efb_run() {
    return sim_run::shared_run({sim_run::scenario_file("vc_efb.txt"), 140, "--models all", "panel_2d.cfg"});
}

struct Line {
    int frame;
    std::string text;
};

std::vector<Line> lines_of(const std::string& log) {
    std::vector<Line> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        int frame = 0, used = 0;
        if (std::sscanf(line.c_str(), "frame %d: %n", &frame, &used) == 1 && used > 0)
            out.push_back({frame, line.substr(size_t(used))});
    }
    return out;
}

// The values written under the name from the frame on, a change at a time.
std::vector<double> changes(const std::vector<Line>& lines, const std::string& name, int from) {
    const std::string head = "named " + name + " = ";
    std::vector<double> out;
    for (const Line& l : lines)
        if (l.frame >= from && l.text.rfind(head, 0) == 0) {
            const double v = std::stod(l.text.substr(head.size()));
            if (out.empty() || out.back() != v) out.push_back(v);
        }
    return out;
}

TEST(EfbVcRun, KeysTravelInThreeFramesAndBackAfterTheirHold) {
    const sim_run::Shared& run = vc_efb_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Line> lines = lines_of(run.log());
    EXPECT_EQ(changes(lines, "VC_EFB_CAPT_PWR_SW_VAL", 20), (std::vector<double>{3.5, 7, 10, 6.5, 3, 0}));
    EXPECT_EQ(changes(lines, "VC_EFB_CAPT_L7_SW_VAL", 100), (std::vector<double>{3.5, 7, 10, 6.5, 3, 0}));
    EXPECT_EQ(changes(lines, "VC_EFB_FO_BRT_SW_VAL", 112), (std::vector<double>{13.5, 17, 20, 16.5, 13, 10}));
    // Each code is taken in its frame: the module writes the trigger back to 0 there.
    for (int frame : {20, 21, 30, 100, 101, 110, 112, 113}) {
        bool cleared = false;
        for (const Line& l : lines) cleared |= l.frame == frame && l.text == "named VC_EFB_trigger_VAL = 0";
        EXPECT_TRUE(cleared) << frame;
    }
    bool window = false;
    for (const Line& l : lines) window |= l.frame == 30 && l.text == "window 10265 visible 1";
    EXPECT_TRUE(window);
}

TEST(EfbVcRun, ACodeWithoutMeaningOnlyClearsTheTrigger) {
    const sim_run::Shared& run = vc_efb_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    for (const Line& l : lines_of(run.log())) {
        if (l.frame != 110) continue;
        const bool efb = l.text.find("EFB") != std::string::npos || l.text.rfind("sound", 0) == 0 ||
                         l.text.rfind("window", 0) == 0;
        if (!efb) continue;
        const bool allowed = l.text == "named VC_EFB_trigger_VAL = 80" || l.text == "named VC_EFB_trigger_VAL = 0" ||
                             l.text == "named VC_EFB_CAPT_BRT_VAL = 1" || l.text == "named VC_EFB_FO_BRT_VAL = 1";
        EXPECT_TRUE(allowed) << l.text;
    }
}

// L7 beside IDENT PAGE on the drawn MAIN MENU opens IDENT: its button gone, the title moved to IDENT's.
TEST(EfbVcRun, TheL7SoftKeyOpensTheIdentPage) {
    const sim_run::Shared& run = vc_efb_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    gfx::Dc menu = gfx::create_dc_from_png((run.dir / "out/EFB1_Screen_POPUP_f00090.png").string().c_str());
    gfx::Dc ident = gfx::create_dc_from_png((run.dir / "out/EFB1_Screen_POPUP_f00130.png").string().c_str());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(ident, nullptr);
    const auto rgb = [](gfx::Dc dc, int x, int y) { return gfx::dc_pixel(dc, x, y) & 0xffffff; };
    const auto grey = [](uint32_t v) {
        const uint32_t r = v >> 16 & 0xff, g = v >> 8 & 0xff, b = v & 0xff;
        return r == g && g == b && r > 60 && r < 140;
    };
    EXPECT_TRUE(grey(rgb(menu, 160, 470))) << "IDENT PAGE's face";
    EXPECT_FALSE(grey(rgb(ident, 160, 470)));
    EXPECT_EQ(rgb(ident, 160, 470), rgb(ident, 223, 400)) << "the IDENT page's background";
    // "EFB EFFECTIVITY CONFIGURATION" is IDENT's alone: white pixels on its line, between the menu's columns (whose
    // TERMINAL CHARTS label lies on the same line).
    const auto white = [](uint32_t v) { return (v >> 16 & 0xff) > 200 && (v >> 8 & 0xff) > 200 && (v & 0xff) > 200; };
    int white_menu = 0, white_ident = 0;
    for (int y = 212; y < 228; ++y)
        for (int x = 184; x < 272; ++x) {
            white_menu += white(rgb(menu, x, y));
            white_ident += white(rgb(ident, x, y));
        }
    EXPECT_EQ(white_menu, 0);
    EXPECT_GT(white_ident, 100);
    gfx::delete_dc(menu);
    gfx::delete_dc(ident);
}

}  // namespace

}  // namespace efb_vc_run_test
