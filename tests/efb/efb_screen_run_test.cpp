// The captain's EFB in the demo on the 2-D panel: PWR opens the MAIN MENU, whose applications are offered a
// second later, and IDENT PAGE opens the aircraft's identification.
#include <gtest/gtest.h>

#include <string>

#include "efb/efb_demo_screens.h"
#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_screen_run_test {

namespace {

namespace gfx = plat::gfx;

const sim_run::Shared& demo_on_2d_panel() { return efb_demo_on_2d_panel(); }
using Screen = EfbScreenShot;
bool grey_face(uint32_t v) { return efb_grey_face(v); }

TEST(EfbScreenRun, PwrOpensTheMainMenuWithItsApplications) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    Screen s((run.dir / "out/EFB1_Screen_POPUP_f00122.png").string());
    ASSERT_NE(s.dc, nullptr);
    ASSERT_EQ(gfx::dc_width(s.dc), 447);
    const uint32_t background = s.at(223, 400);
    // Usable faces: AIRPORT MAP, PERFORMANCE, IDENT PAGE, SYSTEM PAGE, VIDEO, DOCUMENTS, INITIALIZE FLIGHT.
    for (const auto& p : {std::pair{160, 50}, {160, 120}, {160, 470}, {160, 540}, {290, 50}, {290, 120}, {290, 540}})
        EXPECT_TRUE(grey_face(s.at(p.first, p.second))) << p.first << ", " << p.second;
    // TERMINAL CHARTS without the chart service: a dark face.
    EXPECT_EQ(s.at(160, 230), background);
    EXPECT_GT(s.white_in(180, 0, 90, 20), 20) << "MAIN MENU";
}

TEST(EfbScreenRun, IdentPageShowsTheTailAndTheZuluTime) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    Screen s((run.dir / "out/EFB1_Screen_POPUP_f00145.png").string());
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
