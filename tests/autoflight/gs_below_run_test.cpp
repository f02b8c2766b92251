// The glide slope captured from below through jexa-sim, the normal ILS: data/scenarios/gs_below.txt flies the
// KPDX 10R localizer level at 4000 ft in ALT HOLD with APP armed, 15 NM from the glide-slope antenna and some
// 800 ft below the path; the path comes down to the aircraft, G/S engages and the aircraft follows it down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace gs_below_run_test {

namespace {

constexpr double kRad = 3.14159265358979 / 180;
constexpr double kNmPerRadian = 3440.065;
constexpr double kFtPerNm = 6076.11568;

// The IPDX glide slope of data/Simulator/nav_stations.txt: its antenna, elevation and angle.
constexpr double kGsLat = 45.593822, kGsLon = -122.618084, kGsElevation = 22, kGsAngle = 3.0;
constexpr double kLevel = 4000;
constexpr int kFrames = 2000;
constexpr int kEngaged = 431;   // the scenario's last MCP press

struct Row {
    int frame;
    double above_ft, alt, vs;
};

double distance_nm(double lat, double lon) {
    double c = std::sin(lat * kRad) * std::sin(kGsLat * kRad) +
               std::cos(lat * kRad) * std::cos(kGsLat * kRad) * std::cos((kGsLon - lon) * kRad);
    return std::acos(std::clamp(c, -1.0, 1.0)) * kNmPerRadian;
}

std::vector<Row> rows_of(const std::string& trace) {
    std::vector<Row> out;
    for (auto& r : sim_run::trace_rows(trace)) {
        double path = kGsElevation + distance_nm(r["lat"], r["lon"]) * kFtPerNm * std::tan(kGsAngle * kRad);
        out.push_back(Row{static_cast<int>(r["frame"]), r["alt_ft"] - path, r["alt_ft"], r["vs_fpm"]});
    }
    return out;
}

sim_run::RunInputs below_run() {
    return {sim_run::scenario_file("gs_below.txt"), kFrames, "--companion --trace '@RUN@/trace.csv'",
            sim_run::kSystemOnly};
}

}  // namespace

// Level and below the path, the localizer first, then G/S once the path is within the capture height below
// it; ALT HOLD keeps the level until then.
TEST(GsBelowRun, CapturesFromLevelFlightBelowThePath) {
    const sim_run::Shared& run = sim_run::shared_run(below_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const int armed = sim_run::log_frame_of(log, "FMA: pitch armed G/S");
    const int localizer = sim_run::log_frame_of(log, "FMA: roll VOR/LOC");
    const int captured = sim_run::log_frame_of(log, "FMA: pitch G/S");
    ASSERT_GT(armed, 0);
    ASSERT_GT(localizer, 0);
    ASSERT_GT(captured, armed) << "G/S never captured from below";
    EXPECT_GT(captured, localizer);
    const std::vector<Row> rows = rows_of(run.file("trace.csv"));
    ASSERT_GE(rows.size(), static_cast<size_t>(kFrames - 10));
    int level = 0;
    for (const Row& r : rows) {
        if (r.frame < kEngaged || r.frame >= captured) continue;
        EXPECT_NEAR(r.alt, kLevel, 60) << "frame " << r.frame;
        EXPECT_LT(r.above_ft, 0) << "frame " << r.frame << ": below the path until the capture";
        ++level;
    }
    EXPECT_GT(level, 300) << "frames level with G/S armed";
    // The mode engages in the update before its annunciation's frame.
    auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.frame >= captured - 1; });
    ASSERT_NE(at, rows.end());
    EXPECT_GT(at->above_ft, -170) << "no earlier than the capture height";
    EXPECT_LT(at->above_ft, -60) << "early enough to round onto the path";
    EXPECT_LT(std::fabs(at->vs), 200) << "from level flight";
}

// Once captured the aircraft descends onto the path and stays on it.
TEST(GsBelowRun, FollowsThePathDownAfterTheCapture) {
    const sim_run::Shared& run = sim_run::shared_run(below_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const int captured = sim_run::log_frame_of(run.log(), "FMA: pitch G/S");
    ASSERT_GT(captured, 0);
    ASSERT_LT(captured + 400, kFrames - 200) << "too late to watch the descent";
    int on_path = 0;
    for (const Row& r : rows_of(run.file("trace.csv"))) {
        if (r.frame < captured + 400) continue;
        EXPECT_NEAR(r.above_ft, 0, 60) << "frame " << r.frame;
        EXPECT_LT(r.vs, -600) << "frame " << r.frame;
        EXPECT_GT(r.vs, -1300) << "frame " << r.frame;
        ++on_path;
    }
    EXPECT_GT(on_path, 200);
}

}  // namespace gs_below_run_test
