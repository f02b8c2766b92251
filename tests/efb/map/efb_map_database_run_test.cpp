// The captain's IDENT page in the demo: the map set's line, too wide for the screen in one, breaks before its
// count instead of running past the edge.
#include <gtest/gtest.h>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_map_database_run {

TEST(EfbMapDatabaseRun, TheMapSetsCountGoesOnAtTheNextLine) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    const efb_demo::Screen s = efb_demo::snapshot(run, 145);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.white_in(10, 241, 200, 18), 200) << "AIRPORT MAP DATABASE:";
    EXPECT_EQ(s.white_in(437, 236, 10, 44), 0) << "nothing reaches the right edge";
    EXPECT_GT(s.white_in(10, 261, 120, 18), 60) << "(2 AIRPORTS)";
    EXPECT_EQ(s.white_in(0, 282, 447, 40), 0) << "and no further line";
}

}  // namespace efb_map_database_run
