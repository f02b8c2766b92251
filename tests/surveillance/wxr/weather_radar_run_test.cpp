// The weather radar through jexa-sim playing the weather program (--weather): parked with the radar switched
// off, WXR on the captain's ND runs the self-test's three aurals; in the air the weather cells ahead show on
// the captain's ND in the radar's colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace weather_radar_run_test {

const sim_run::Shared& radar_run() {
    return sim_run::shared_run({sim_run::scenario_file("weather_radar.txt"), 361, "--weather --companion",
                                sim_run::kNdCdu});
}

// The EGPWS folder's predictive windshear sounds the log names as played, with their frames.
std::vector<std::pair<int, std::string>> pws_plays(const std::string& log) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream lines(log);
    const std::string mark = "sound play EGPWS\\Jexa737VIZ_PWS_";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(mark);
        int frame = 0;
        if (at == std::string::npos || std::sscanf(line.c_str(), "frame %d:", &frame) != 1) continue;
        const std::string word = line.substr(at + mark.size());
        out.emplace_back(frame, word.substr(0, word.find(".wav")));
    }
    return out;
}

TEST(WeatherRadarRun, TheSelfTestSpeaksItsThreeAuralsInOrder) {
    const sim_run::Shared& run = radar_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    EXPECT_EQ(sim_run::log_frame_of(log, "wxr params heading 0 range 296320 tilt 0.00"), 0)
        << "the start-up registers the callback";
    EXPECT_EQ(sim_run::log_frame_of(log, "wxr params heading 325 range 296320"), 60)
        << "WXR shown: the parameters go again with the heading";
    const auto heard = pws_plays(log);
    ASSERT_EQ(heard.size(), 3u) << log;
    EXPECT_EQ(heard[0].second, "MonitorRadarDisplay");
    EXPECT_EQ(heard[1].second, "GAWindshearAhead");
    EXPECT_EQ(heard[2].second, "WindshearAhead");
    EXPECT_EQ(heard[0].first, 60 + 54) << "once the 270-frame timer, counted from the press's frame, is below 216";
    // Each short aural ends long before the 9-frame gap runs out, which then decides the next.
    EXPECT_EQ(heard[1].first - heard[0].first, 10);
    EXPECT_EQ(heard[2].first - heard[1].first, 10);
    EXPECT_GE(sim_run::log_frame_of(log, "wxr params heading 0 range 0 tilt 0.00"), 361) << "the shutdown's call";
}

TEST(WeatherRadarRun, TheCellsAheadShowInGreenAmberAndRed) {
    const sim_run::Shared& run = radar_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string path = (run.dir / "out" / "ND_CAPT_CAPT_IFR_f00360.png").string();
    plat::gfx::Dc dc = plat::gfx::create_dc_from_png(path.c_str());
    ASSERT_TRUE(dc) << path;
    int green = 0, amber = 0, red = 0;
    // The captain's ND half, above the aircraft's symbol.
    for (int y = 100; y < 440; ++y)
        for (int x = 0; x < 340; ++x) {
            const uint32_t p = plat::gfx::dc_pixel(dc, x, y);
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (g > 150 && r < 100 && b < 100) ++green;
            else if (r > 200 && g > 100 && g < 210 && b < 100) ++amber;
            else if (r > 200 && g < 80 && b < 80) ++red;
        }
    plat::gfx::delete_dc(dc);
    EXPECT_GT(green, 300);
    EXPECT_GT(amber, 300);
    EXPECT_GT(red, 300);
}

}  // namespace weather_radar_run_test
