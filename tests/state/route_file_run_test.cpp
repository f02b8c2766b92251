// Route files through jexa-sim, on the demo's route entry run: the manager program's save of the active route
// writes the route file in the run's navigation data, and CO ROUTE on the RTE 2 page reads it back into RTE 2,
// whose LEGS page lists the route's legs.
#include <gtest/gtest.h>

#include <string>

#include "support/route_entry_run.h"
#include "support/sim_run.h"

namespace route_file_run_test {

namespace {

TEST(RouteFileRun, TheManagersRouteFileLoadsThroughCoRoute) {
    const sim_run::Shared& run = sim_run::shared_run(route_entry_run::inputs());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string file = run.file(route_entry_run::kRouteFile);
    ASSERT_EQ(file.rfind("[RTE]\r\nORIGIN_AIRPORT=KSEA\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=16L\r\nSID=OLYMP2\r\n", 0), 0u) << file;
    EXPECT_NE(file.find("\r\nDestinationSTAR=COLUM1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nDestinationAPPR=I10R\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n[RTE.0]\r\nRouteName=OLYMP2\r\n"), std::string::npos);
    EXPECT_EQ(file.find("Pre_"), std::string::npos) << "a route file holds no FROM leg";
    EXPECT_NE(file.find("\r\n[CDU]\r\nCRZ_ALT="), std::string::npos);

    const std::string rte = run.file("out/CDU1_00246.txt");
    ASSERT_EQ(rte.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(rte, 0), "      RTE 2         1/3 ");
    EXPECT_EQ(sim_run::cdu_row(rte, 2), "KSEA                KPDX");
    EXPECT_EQ(sim_run::cdu_row(rte, 4), "KSEAKPDX        --------");
    EXPECT_EQ(sim_run::cdu_row(rte, 6), "16L                     ");
    const std::string legs = run.file("out/CDU1_00249.txt");
    ASSERT_EQ(legs.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(legs, 0), "      RTE 2 LEGS    1/3 ");
    // The departure's legs with their constraints, as the route entry made them.
    EXPECT_EQ(sim_run::cdu_row(legs, 2), "(2000)        ---/ 2000 ");
    EXPECT_EQ(sim_run::cdu_row(legs, 4), "TACOM        250B/----- ");
    EXPECT_EQ(sim_run::cdu_row(legs, 6), "OLYMP         ---/FL100A");
}

}  // namespace

}  // namespace route_file_run_test
