// The captain's EFB in the demo's climb: AIRPORT MAP reopened, turned north-up, its ring shown and the aircraft
// centred, then its menu hidden and shown again and the map turned back to heading-up.
#include <gtest/gtest.h>

#include <string>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_map_buttons_run {

bool magenta(int r, int g, int b) { return r > 150 && b > 150 && g < 110; }
bool grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }

struct Shot {
    efb_demo::Screen s;
    explicit Shot(int frame)
        : s([frame] {
              char name[48];
              std::snprintf(name, sizeof name, "out/EFB1_Screen_POPUP_f%05d.png", frame);
              return (sim_run::shared_run(sim_run::demo_flight()).dir / name).string();
          }()) {}
    int faces(int x, int y) const { return s.count(x + 10, y + 20, 75, 10, grey); }   // a 95 x 57 button's face
    bool north_up_text() const { return s.white_in(120, 26, 20, 18) > 5; }            // "NORTH-UP" reaches left of "HDG-UP"
    int ring_label(int y) const { return s.white_in(230, y, 60, 24); }
};

TEST(EfbMapButtonsRun, TheMapsButtonsTurnRingCentreAndHideItsMenu) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;

    const Shot centred(660);
    ASSERT_NE(centred.s.dc, nullptr);
    EXPECT_TRUE(centred.north_up_text());
    EXPECT_GT(centred.faces(2, 113), 400) << "HDG-UP MAP offered";
    EXPECT_GT(centred.faces(350, 393), 400) << "HIDE RNG";
    // North-up on the aircraft: its symbol in the middle of the map, ringed and the ring labelled.
    EXPECT_GT(centred.s.count(205, 275, 35, 40, magenta), 60);
    EXPECT_EQ(centred.s.count(205, 380, 35, 40, magenta), 0);
    EXPECT_GT(centred.ring_label(278), 40) << "the ring's label";
    EXPECT_GT(centred.s.white_in(180, 275, 22, 30), 4) << "the ring's left side";

    const Shot hidden(672);
    ASSERT_NE(hidden.s.dc, nullptr);
    EXPECT_TRUE(hidden.north_up_text()) << "the orientation line stays";
    for (int y : {113, 323}) EXPECT_EQ(hidden.faces(2, y), 0) << "left column, y " << y;
    for (int y : {253, 323, 393}) EXPECT_EQ(hidden.faces(350, y), 0) << "right column, y " << y;
    EXPECT_GT(hidden.faces(350, 533), 400) << "SHOW MENU";
    EXPECT_GT(hidden.ring_label(278), 40) << "the ring stays";

    const Shot heading_up(690);
    ASSERT_NE(heading_up.s.dc, nullptr);
    EXPECT_FALSE(heading_up.north_up_text()) << "HDG-UP";
    EXPECT_GT(heading_up.faces(2, 113), 400) << "NORTH-UP MAP offered";
    EXPECT_GT(heading_up.faces(350, 393), 400) << "the menu is back";
    EXPECT_EQ(heading_up.faces(350, 253), 0) << "no CENTER A/C heading-up";
    // Heading-up follows the aircraft: its symbol in the lower third, the ring with it.
    EXPECT_GT(heading_up.s.count(205, 380, 35, 40, magenta), 60);
    EXPECT_GT(heading_up.ring_label(382), 40);
}

}  // namespace efb_map_buttons_run
