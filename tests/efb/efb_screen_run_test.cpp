// The captain's EFB in the demo on the 2-D panel: PWR opens the MAIN MENU, whose applications are offered a
// second later, and IDENT PAGE opens the aircraft's identification.
#include <gtest/gtest.h>

#include <string>

#include "efb_demo_screen.h"
#include "platform/gfx.h"
#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_screen_run_test {

namespace {

namespace gfx = plat::gfx;

using efb_demo::demo_on_2d_panel;
using efb_demo::grey_face;
using efb_demo::Screen;
using efb_demo::white;
using efb_demo::snapshot;

TEST(EfbScreenRun, PwrOpensTheMainMenuWithItsApplications) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 122);
    ASSERT_NE(s.dc, nullptr);
    ASSERT_EQ(gfx::dc_width(s.dc), 447);
    const uint32_t background = s.at(223, 400);
    // Usable faces: AIRPORT MAP, PERFORMANCE, IDENT PAGE, SYSTEM PAGE, VIDEO, DOCUMENTS, INITIALIZE FLIGHT.
    for (const auto& p : {std::pair{160, 50}, {160, 120}, {160, 470}, {160, 540}, {290, 50}, {290, 120}, {290, 540}})
        EXPECT_TRUE(grey_face(s.at(p.first, p.second))) << p.first << ", " << p.second;
    // TERMINAL CHARTS with the chart client the add-on's gauges folder holds.
    EXPECT_TRUE(grey_face(s.at(160, 230)));
    EXPECT_NE(s.at(160, 230), background);
    EXPECT_GT(s.white_in(180, 0, 90, 20), 20) << "MAIN MENU";
}

TEST(EfbScreenRun, IdentPageShowsTheTailAndTheZuluTime) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 145);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.white_in(365, 90, 75, 20), 40) << "the tail id after TAIL ID:";
    EXPECT_GT(s.white_in(345, 120, 75, 20), 40) << "the time after TIME:";
    EXPECT_GT(s.white_in(200, 0, 50, 20), 20) << "IDENT";
    // No button is left of the menu.
    EXPECT_FALSE(grey_face(s.at(160, 470)));
    EXPECT_NE(run.log().find("snapshot"), std::string::npos);
}

}  // namespace

}  // namespace efb_screen_run_test

namespace efb_screen_run_test {
namespace {

bool dark_green(uint32_t v) {
    const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
    return g > 90 && r < 40 && b < 40;
}

// VIDEO from the MAIN MENU shows the identification camera large; touching the left door's thumbnail makes it
// the large one, its thumbnail framed instead.
TEST(EfbScreenRun, VideoShowsTheChosenCameraLargeAndFramesItsThumbnail) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen identification = snapshot(run, 358);
    const Screen left_door = snapshot(run, 371);
    ASSERT_NE(identification.dc, nullptr);
    ASSERT_NE(left_door.dc, nullptr);
    EXPECT_GT(identification.white_in(140, 0, 170, 20), 20) << "VIDEO SURVEILLANCE";
    for (const Screen* s : {&identification, &left_door}) EXPECT_TRUE(dark_green(s->at(20, 180))) << "main frame";
    // Outside the white hover outline the pointer left on the touched thumbnail.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(dark_green(identification.at(18 + 139 * j, 480)), j == 1) << j;
        EXPECT_EQ(dark_green(left_door.at(18 + 139 * j, 480)), j == 0) << j;
    }
    // The large pictures differ where the left door's frame stands and the identification camera shows a wall.
    int differing = 0;
    for (int y = 100; y < 300; y += 10)
        for (int x = 60; x < 220; x += 10) differing += identification.at(x, y) != left_door.at(x, y);
    EXPECT_GT(differing, 100);
}

}  // namespace
}  // namespace efb_screen_run_test

namespace efb_screen_run_test {
namespace {

bool mark_green(int r, int g, int b) { return g > 150 && r < 80 && b < 80; }

// The first officer's APPLICATION PREFERENCES in the demo flight: the units set separately, pounds and feet
// chosen (470, before SAVE), then the page opened again after SAVE (502); EFB.ini written at shutdown keeps them.
TEST(EfbPreferencesRun, ThePageShowsTheChosenUnitsAndSaveKeepsThem) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    // A pair's first diamond centre and which of its two choices holds the green mark (the second 38 lower).
    struct Pair {
        const char* what;
        int x, y;
        bool first;
    } pairs[] = {{"Set Seperate", 27, 156, false}, {"Pounds", 250, 156, true}, {"Celsius", 27, 257, false},
                 {"Knots", 250, 257, false},       {"Feet", 27, 358, true}};
    for (const char* name : {"out/EFB2_Screen_POPUP_f00470.png", "out/EFB2_Screen_POPUP_f00502.png"}) {
        SCOPED_TRACE(name);
        Screen s((run.dir / name).string());
        ASSERT_NE(s.dc, nullptr);
        for (const Pair& p : pairs) {
            EXPECT_EQ(s.count(p.x - 4, p.y - 4, 9, 9, mark_green) > 60, p.first) << p.what;
            EXPECT_EQ(s.count(p.x - 4, p.y + 34, 9, 9, mark_green) > 60, !p.first) << p.what;
        }
        EXPECT_GT(s.white_in(15, 83, 60, 20), 30) << "the runway length";
        EXPECT_GT(s.white_in(130, 83, 40, 20), 20) << "its unit";
        EXPECT_TRUE(grey_face(s.at(100, 545))) << "SAVE";
    }
    const std::string ini = run.file("Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB.ini");
    const size_t fo = ini.find("[EFB2]");
    ASSERT_NE(fo, std::string::npos) << ini;
    for (const char* line : {"SyncUnits=0", "WeightUnit=1", "DistanceUnit=1", "TempUnit=0"})
        EXPECT_NE(ini.find(line, fo), std::string::npos) << line;
    EXPECT_NE(ini.substr(0, fo).find("WeightUnit=0"), std::string::npos) << "the captain's own";
}

}  // namespace
}  // namespace efb_screen_run_test
