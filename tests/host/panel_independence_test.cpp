// The flight does not depend on what the panel shows: the path rebuilds and the CDU screens the keys act on
// happen in the same frames whether the panel holds every display unit or none.
#include <algorithm>
#include <cmath>

#include "support/sim_run.h"

namespace fs = std::filesystem;

namespace {

class PanelIndependence : public SimRun {
protected:
    // The cruise scenario up to shortly after LNAV engages and steers onto the path, on the given panel, in a
    // fresh copy of the Documents tree (a run may leave files there); the trace's text, with the log and the
    // summary.
    std::string fly(const char* panel, std::string* log_text, std::string* summary) {
        fs::remove_all(tmp / "Documents");
        sim_run::copy_documents(source / "data/Documents", tmp / "Documents");
        const fs::path trace = tmp / (std::string(panel) + ".csv");
        const std::string extra = "--companion --panel '" + (source / "data/panels" / panel).string() +
                                  "' --trace '" + trace.string() + "'";
        EXPECT_EQ(run_file(source / "data/scenarios/cruise.txt", kFrames, extra), 0) << panel;
        *log_text = log();
        *summary = sim_run::read_file(tmp / "out/summary.txt");
        return sim_run::read_file(trace);
    }
    static constexpr int kFrames = 270;
};

}  // namespace

TEST_F(PanelIndependence, TheFullPanelAndOneWithoutDisplayUnitsFlyTheSameTrace) {
    std::string full_log, bare_log, full_summary, bare_summary;
    const std::string full = fly("panel_2d.cfg", &full_log, &full_summary);
    const std::string bare = fly("panel_system_only.cfg", &bare_log, &bare_summary);
    // The runs must reach the steering: LNAV engaged on the route the CDU keys entered, the aircraft banking.
    const auto rows = sim_run::trace_rows(full);
    ASSERT_EQ(rows.size(), size_t(kFrames));
    EXPECT_NE(full_log.find("FMA: roll LNAV"), std::string::npos);
    EXPECT_NE(bare_log.find("FMA: roll LNAV"), std::string::npos);
    double most_aileron = 0.0;
    for (size_t i = 240; i < rows.size(); ++i) most_aileron = std::max(most_aileron, std::fabs(rows[i].at("aileron")));
    EXPECT_GT(most_aileron, 1.0);
    const std::string nothing_drawn = "unit frames drawn 0 0 0 0 0 0 0";
    EXPECT_EQ(full_summary.find(nothing_drawn), std::string::npos) << full_summary;
    EXPECT_NE(bare_summary.find(nothing_drawn), std::string::npos) << bare_summary;
    EXPECT_TRUE(full == bare) << "the traces differ from byte " << std::mismatch(full.begin(), full.end(),
                                                                                  bare.begin(), bare.end()).first -
                                                                       full.begin();
}
