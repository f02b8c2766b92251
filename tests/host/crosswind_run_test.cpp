// The approach scenario with a 15-knot wind from the west across the KSEA 16L ILS: the rudder takes out the
// crab before the wheels touch and holds the rollout on the centreline, as it does in the simulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

constexpr double kCentreLon = -122.307999;   // the localizer's course, true 180
constexpr double kRunwayHeadingTrue = 180.0;
constexpr double kFtPerNm = 6076.11568;

// The flight reads no pixels: the System gauge alone.
TEST(CrosswindRun, TheRudderDecrabsAndHoldsTheCentreline) {
    const sim_run::Shared& run = sim_run::shared_run({sim_run::scenario_file("approach.txt") + "at 0 wind 270 15\n", 6400,
                                                      "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 6300u);
    auto airborne = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.at("frame") > 950 && r.at("on_ground") == 0; });
    ASSERT_NE(airborne, rows.end());
    auto touchdown = std::find_if(airborne, rows.end(), [](const auto& r) { return r.at("on_ground") != 0; });
    ASSERT_NE(touchdown, rows.end());
    ASSERT_NE(touchdown, rows.begin());
    const auto& last_air = *(touchdown - 1);
    EXPECT_LT(std::fabs(std::remainder(last_air.at("hdg_true") - kRunwayHeadingTrue, 360.0)), 5.0)
        << "heading at the touchdown, frame " << touchdown->at("frame");
    // The crab is there before the decrab: the rudder, not a missing wind, straightens the nose.
    auto at_1000 = std::find_if(airborne, touchdown, [](const auto& r) { return r.at("agl_ft") < 1000; });
    ASSERT_NE(at_1000, touchdown);
    EXPECT_GT(std::fabs(std::remainder(at_1000->at("hdg_true") - kRunwayHeadingTrue, 360.0)), 4.0);
    const auto& stop = rows.back();
    EXPECT_LT(stop.at("gs_kt"), 1.0);
    const double off_ft = (stop.at("lon") - kCentreLon) * std::cos(stop.at("lat") * 3.14159265358979 / 180) * 60 * kFtPerNm;
    EXPECT_LT(std::fabs(off_ft), 20.0) << "off the centreline at the stop";
}

}  // namespace
