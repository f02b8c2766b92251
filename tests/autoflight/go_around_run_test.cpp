// The go-around scenario through jexa-sim: TO/GA at about 600 ft in LAND 3 on the KSEA 16L ILS. The aircraft
// must fly the go-around, not just annunciate it: go-around thrust, the pitch-up, the climb and the capture of
// the MCP altitude.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

constexpr int kTogaFrame = 4617;
constexpr int kFrames = 9000;
constexpr double kMcpAltitude = 5000;

struct Row {
    int frame;
    double alt, agl, vs, pitch, n1;
    bool on_ground;
};

}  // namespace

// Its checks read the log and the trace only: the System gauge alone flies it.
TEST(GoAroundRun, TogaInLand3GivesGoAroundThrustAClimbAndTheMcpAltitude) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("go_around.txt"), kFrames, "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;

    const std::string log_text = run.log();
    EXPECT_NE(log_text.find("pilot message FMA: autoland LAND 3"), std::string::npos);
    EXPECT_NE(log_text.find("pilot message FMA: pitch TO/GA"), std::string::npos);
    EXPECT_NE(log_text.find("pilot message FMA: A/T GA"), std::string::npos);

    std::vector<Row> rows;
    for (auto& r : sim_run::trace_rows(run.file("trace.csv")))
        rows.push_back(Row{static_cast<int>(r["frame"]), r["alt_ft"], r["agl_ft"], r["vs_fpm"], r["pitch"],
                           (r["n1_1"] + r["n1_2"]) / 2, r["on_ground"] != 0});
    ASSERT_GE(rows.size(), static_cast<size_t>(kFrames - 100));
    auto at = [&](int frame) {
        return *std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.frame >= frame; });
    };
    const Row press = at(kTogaFrame);
    EXPECT_NEAR(press.agl, 600, 60) << "TO/GA pressed about 600 ft above the runway";

    double n1_peak = 0, vs_peak = -1e9, lowest = 1e9, pitch_peak = -1e9;
    for (const Row& r : rows) {
        if (r.frame < kTogaFrame) continue;
        EXPECT_FALSE(r.on_ground) << "touched down at frame " << r.frame;
        if (r.on_ground) break;
        n1_peak = std::max(n1_peak, r.n1);
        lowest = std::min(lowest, r.agl);
        if (r.frame < kTogaFrame + 18 * 40) pitch_peak = std::max(pitch_peak, r.pitch);
        // The climb rate held over ten seconds, not a gust of it.
        if (r.frame >= kTogaFrame + 180 && r.alt < kMcpAltitude - 500) {
            const Row before = at(r.frame - 180);
            vs_peak = std::max(vs_peak, (r.alt - before.alt) / 10.0 * 60.0);
        }
    }
    EXPECT_GT(n1_peak, press.n1 + 15) << "go-around thrust: the levers move up";
    EXPECT_GT(lowest, 300) << "the descent stops well above the runway";
    EXPECT_GT(pitch_peak, 10) << "the go-around pitch";
    EXPECT_GE(vs_peak, 1000) << "a climb of at least 1000 ft/min";

    // The MCP altitude captured and held at the end.
    const Row last = rows.back();
    EXPECT_NEAR(last.alt, kMcpAltitude, 150);
    EXPECT_LT(std::fabs(last.vs), 300);
    EXPECT_TRUE(log_text.find("pilot message FMA: pitch ALT ACQ", log_text.find("pilot message FMA: pitch TO/GA")) !=
                    std::string::npos ||
                log_text.find("pilot message FMA: pitch ALT HOLD", log_text.find("pilot message FMA: pitch TO/GA")) !=
                    std::string::npos)
        << "the altitude capture after the go-around";
}
