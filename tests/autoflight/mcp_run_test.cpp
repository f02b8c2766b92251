// The MCP inside jexa-sim: what the simulator's log shows of its power, knobs and the IAS/Mach changeover.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

class McpRun : public ::testing::Test {
protected:
    // The run's log; its folder in `run`.
    std::string run_text(const std::string& text, int frames, const std::string& extra = "") {
        run = &sim_run::shared_run({text, frames, extra, sim_run::kSystemOnly});
        EXPECT_EQ(run->status, 0) << run->problem;
        return run->log();
    }
    const sim_run::Shared* run = nullptr;

    // "frame N: key ID VALUE" lines of one event.
    static std::vector<std::pair<int, int>> keys(const std::string& log, int id) {
        std::vector<std::pair<int, int>> out;
        std::regex line("frame (\\d+): key " + std::to_string(id) + " (-?\\d+)");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
            out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
        return out;
    }
};

}  // namespace

// On the ground at the gate the MCP has no power yet: its speed goes to 100 once, and the simulator holds it.
TEST_F(McpRun, UnpoweredMcpSetsTheSimulatorsSpeedOnce) {
    const sim_run::Shared& demo = sim_run::shared_run(sim_run::demo_on_battery());
    ASSERT_EQ(demo.status, 0) << demo.problem;
    std::string log = sim_run::log_until(demo.log(), 400);
    auto speeds = keys(log, 66037);
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(speeds[0].second, 100);
}

// In the air with the engines running the MCP has power: its knobs send the simulator's autopilot values.
TEST_F(McpRun, PoweredKnobsSendTheirValues) {
    std::string log = run_text(
        "at 0 token 336 256\n"
        "at 0 title \"Jexa 737-8 Charter Colours\"\n"
        "at 1 place 47.20 -122.31 5000 340 250 air\n"
        "at 1 send 710 1 1 0\n"     // start levers at IDLE: the engines keep running
        "at 1 send 712 1 1 0\n"
        "at 60 send 225 1 0 0\n"     // altitude knob up
        "at 61 send 222 1 0 0\n"     // heading knob up
        "at 62 send 208 1 0 0\n",    // course 1 knob up
        80);
    EXPECT_EQ(keys(log, 66124), (std::vector<std::pair<int, int>>{{60, 100}}));
    EXPECT_EQ(keys(log, 66042), (std::vector<std::pair<int, int>>{{61, 1}}));
    EXPECT_EQ(keys(log, 65716), (std::vector<std::pair<int, int>>{{62, 1}}));
}

// Climbing through 26,000 ft at 280 KIAS the window changes to Mach 180 updates later.
TEST_F(McpRun, ClimbThrough26000FeetChangesToMach) {
    std::string log = run_text(
        "at 0 token 336 256\n"
        "at 0 title \"Jexa 737-8 Charter Colours\"\n"
        "at 1 place 47.20 -122.31 25850 340 280 air\n"
        "at 1 send 710 1 1 0\n"
        "at 1 send 712 1 1 0\n"
        "at 20 place 47.20 -122.31 25850 340 280 air\n"   // trimmed again after the module's takeoff trim
        "at 40 send 215 1 1 280\n"                         // the MCP speed at 280 kt
        "at 41 fly pitch 3.5\n",
        800, "--trace '@RUN@/trace.csv'");
    std::istringstream rows(run->file("trace.csv"));
    std::string row;
    std::getline(rows, row);
    int crossing = -1;
    while (std::getline(rows, row)) {
        std::vector<std::string> f;
        std::stringstream cells(row);
        for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
        if (f.size() > 3 && std::stod(f[3]) >= 26000) {
            crossing = std::stoi(f[0]);
            break;
        }
    }
    ASSERT_GT(crossing, 40);
    auto mach = keys(log, 66038);
    ASSERT_EQ(mach.size(), 1u);
    EXPECT_NEAR(mach[0].first - crossing, 180, 2);
    EXPECT_GE(mach[0].second, 67);   // the Mach of 280 kt there, in hundredths
    EXPECT_LE(mach[0].second, 69);
}
