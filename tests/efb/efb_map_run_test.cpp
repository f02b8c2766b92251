// The captain's EFB in the demo: from the IDENT page, MENU and AIRPORT MAP open the route's origin, heading-up
// on the aircraft at its gate.
#include <gtest/gtest.h>

#include <string>

#include "efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_map_run_test {

bool magenta(int r, int g, int b) { return r > 150 && b > 150 && g < 110; }
bool cyan(int r, int g, int b) { return r < 110 && g > 150 && b > 150; }
bool apron_grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }

TEST(EfbMapRun, AirportMapOpensOnTheOriginWithTheAircraftOnItsApron) {
    const sim_run::Shared& run = efb_demo::demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const efb_demo::Screen s = efb_demo::snapshot(run, 185);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.white_in(160, 0, 130, 20), 40) << "AIRPORT MAP";
    EXPECT_GT(s.white_in(210, 22, 55, 22), 20) << "the airport's ident";
    // Heading-up on the ground at the airport: the aircraft's apex at the lower third's centre, on the apron.
    EXPECT_GT(s.count(213, 394, 21, 24, magenta), 60);
    EXPECT_EQ(s.count(200, 360, 47, 30, magenta), 0);
    EXPECT_GT(s.count(180, 375, 30, 30, apron_grey), 850);
    // Runway labels in cyan racetracks, and the compass.
    EXPECT_GT(s.count(0, 100, 300, 300, cyan), 100);
    EXPECT_GT(s.white_in(350, 40, 70, 80), 60);
    // The range and the airport's name at the bottom.
    EXPECT_GT(s.white_in(90, 574, 70, 18), 30);
    EXPECT_GT(s.white_in(175, 574, 150, 18), 60);
}

// The map set's name from the map folder's Config.ini stretches the IDENT page's database line to the edge; without
// it the line, "AIRPORT MAP DATABASE:  (2 AIRPORTS)", would end short of x 380.
TEST(EfbMapRun, TheIdentPageNamesTheDemoMapSet) {
    const sim_run::Shared& run = efb_demo::demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const efb_demo::Screen s = efb_demo::snapshot(run, 145);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.white_in(380, 240, 67, 20), 60);
}

}  // namespace efb_map_run_test
