// The approach scenario through jexa-sim: both channels fly the KSEA 16L ILS from a 30-degree intercept to
// the flare, the touchdown and the rollout, and the crew sees the annunciations in their order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace approach_run_test {

namespace {

constexpr double kCentreLon = -122.307999;   // the localizer's course, true 180
constexpr double kThresholdLat = 47.463799, kRunwayEndLat = 47.4312;
constexpr double kGsLat = 47.461056, kGsElevation = 432;
constexpr double kFtPerNm = 6076.11568;

struct Row {
    int frame;
    double lat, lon, alt, agl, vs, gs;
    bool on_ground;
};

std::vector<Row> trace_rows(const std::string& trace) {
    std::vector<Row> rows;
    for (auto& r : sim_run::trace_rows(trace))
        rows.push_back(Row{static_cast<int>(r["frame"]), r["lat"], r["lon"], r["alt_ft"], r["agl_ft"], r["vs_fpm"],
                           r["gs_kt"], r["on_ground"] != 0});
    return rows;
}

// The annunciations as the log has them, "frame N: pilot message FMA: TEXT", in order.
std::vector<std::pair<int, std::string>> fma_log(const std::string& log) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(log);
    std::string line;
    const std::string mark = ": pilot message FMA: ";
    while (std::getline(in, line)) {
        size_t at = line.find(mark);
        int frame = 0;
        if (at == std::string::npos || std::sscanf(line.c_str(), "frame %d", &frame) != 1) continue;
        out.emplace_back(frame, line.substr(at + mark.size()));
    }
    return out;
}

double cross_track_ft(const Row& r) {
    return (r.lon - kCentreLon) * std::cos(r.lat * 3.14159265358979 / 180) * 60 * kFtPerNm;
}

}  // namespace

TEST(ApproachRun, DualChannelIlsCapturesFlaresLandsAndRollsOutOnTheCentreline) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("approach.txt"), 6400, "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;

    // Each annunciation once, in the order the approach makes them.
    const char* const order[] = {"A/T MCP SPD",      "roll HDG SEL",    "pitch ALT HOLD", "roll armed VOR/LOC",
                                 "pitch armed G/S",  "roll VOR/LOC",    "pitch G/S",      "autoland LAND 3",
                                 "pitch armed FLARE", "roll armed ROLLOUT", "pitch FLARE", "A/T RETARD",
                                 "roll ROLLOUT"};
    std::vector<std::pair<int, std::string>> fma = fma_log(run.log());
    int last = -1, flare = -1, rollout = -1;
    for (const char* text : order) {
        auto it = std::find_if(fma.begin(), fma.end(), [&](const auto& m) { return m.second == text; });
        ASSERT_NE(it, fma.end()) << text;
        EXPECT_EQ(std::count_if(fma.begin(), fma.end(), [&](const auto& m) { return m.second == text; }), 1) << text;
        EXPECT_GE(it->first, last) << text;
        last = it->first;
        if (std::string(text) == "pitch FLARE") flare = it->first;
        if (std::string(text) == "roll ROLLOUT") rollout = it->first;
    }
    EXPECT_EQ(fma.back().second, "roll ROLLOUT") << "nothing changes after the rollout engages";

    std::vector<Row> rows = trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 6300u);
    auto capture = std::find_if(fma.begin(), fma.end(), [](const auto& m) { return m.second == "roll VOR/LOC"; });
    // The localizer from the east: reached (within 30 ft, or crossed), overshot by less than 0.05 NM, then held.
    int reached = -1;
    double overshoot = 0;
    for (const Row& r : rows) {
        if (r.frame < capture->first) continue;
        if (reached < 0 && cross_track_ft(r) < 30) reached = r.frame;
        if (reached >= 0) overshoot = std::max(overshoot, -cross_track_ft(r));
    }
    ASSERT_GT(reached, 0);
    EXPECT_LT(overshoot, 0.05 * kFtPerNm);
    // The glide slope from its capture down to 200 ft within a tenth of a degree.
    auto glide = std::find_if(fma.begin(), fma.end(), [](const auto& m) { return m.second == "pitch G/S"; });
    for (const Row& r : rows) {
        if (r.frame < glide->first + 18 * 20 || r.agl < 200 || r.frame > flare) continue;
        double d_ft = (r.lat - kGsLat) * 60 * kFtPerNm;
        double above = std::atan2(r.alt - kGsElevation, d_ft) * 180 / 3.14159265358979 - 3.0;
        EXPECT_NEAR(above, 0.0, 0.1) << r.frame;
    }
    // The touchdown past the threshold within 3000 ft, gently, within 30 ft of the centreline; the rollout
    // on the centreline to a stop on the runway.
    auto touchdown = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.frame > flare && r.on_ground; });
    ASSERT_NE(touchdown, rows.end());
    ASSERT_GT(touchdown, rows.begin());
    EXPECT_LT(touchdown->lat, kThresholdLat);
    EXPECT_GT(touchdown->lat, kThresholdLat - 3000 / kFtPerNm / 60);
    EXPECT_GT((touchdown - 1)->vs, -400) << "sink rate at the touchdown";
    EXPECT_LE(touchdown->frame, rollout + 18) << "ROLLOUT at the touchdown";
    for (auto r = touchdown; r != rows.end(); ++r) {
        EXPECT_TRUE(r->on_ground) << r->frame;
        EXPECT_LT(std::fabs(cross_track_ft(*r)), 30) << r->frame;
    }
    EXPECT_LT(rows.back().gs, 1);
    EXPECT_GT(rows.back().lat, kRunwayEndLat);
}

}  // namespace approach_run_test
