// The captain's CDU inside jexa-sim on the ground: two manual UTC entries in a row on POS INIT, each setting the
// clock the module shows to the time typed, then APPROACH REF 2/2, each screen as the SDK block exports it.
#include <string>

#include "support/sim_run.h"

namespace manual_utc_run_test {

namespace {


sim_run::RunInputs manual_utc_run() {
    return {"at 0 token 60 1.0\n"
            "at 10 cdu-key 1 INIT_REF\n"   // PERF INIT on the ground
            "at 12 cdu-key 1 LSK6L\n"      // INDEX
            "at 14 cdu-key 1 LSK2L\n"      // POS INIT
            "at 16 cdu-type 1 \"2359\"\n"
            "at 18 cdu-key 1 LSK5L\n"
            "at 22 cdu-text 1\n"
            "at 24 cdu-type 1 \"1230\"\n"
            "at 26 cdu-key 1 LSK5L\n"
            "at 30 cdu-text 1\n"
            "at 32 cdu-key 1 LSK6L\n"      // INDEX
            "at 34 cdu-key 1 LSK5L\n"      // APPROACH REF 1/2
            "at 36 cdu-key 1 NEXT_PAGE\n"
            "at 40 cdu-text 1\n",
            41, "--companion", sim_run::kCduOnly};
}

TEST(SimRun, ManualUtcEntriesSetTheClockShownEachTime) {
    const sim_run::Shared& run = sim_run::shared_run(manual_utc_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    struct Case {
        const char* file;
        const char* clock;
    } cases[] = {{"out/CDU1_00022.txt", "2359.0Z"}, {"out/CDU1_00030.txt", "1230.0Z"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string pos = run.file(c.file);
        ASSERT_EQ(pos.size(), sim_run::kCduTextBytes);
        EXPECT_EQ(sim_run::cdu_row(pos, 0), "      POS INIT      1/3 ");
        EXPECT_EQ(sim_run::cdu_row(pos, 9).substr(0, 8), "UTC(MAN)");
        EXPECT_EQ(sim_run::cdu_row(pos, 10).substr(0, 7), c.clock) << "the simulator's clock is at 1700Z";
        EXPECT_EQ(sim_run::cdu_row(pos, 10).substr(16), "JUN21/26");
    }
}

TEST(SimRun, ApproachRefSecondPageKeepsItsTitle) {
    const sim_run::Shared& run = sim_run::shared_run(manual_utc_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string page = run.file("out/CDU1_00040.txt");
    ASSERT_EQ(page.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(page, 0), "      APPROACH REF  2/2 ");
    EXPECT_EQ(sim_run::cdu_row(page, 1), "                RWY COND");
    EXPECT_EQ(sim_run::cdu_row(page, 2), "                    DRY>");
}

}  // namespace

}  // namespace manual_utc_run_test
