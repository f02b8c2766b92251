// What the crew hears in the scenarios that place the aircraft, on the runs their own checks share: no stick
// shaker where the aircraft flies at a speed a pilot would fly, and no CAUTION ON TAXIWAY on a roll along a
// runway.
#include <gtest/gtest.h>

#include <string>

#include "support/sim_run.h"

namespace placed_runs_run_test {

struct RunCase {
    const char* what;
    sim_run::RunInputs inputs;
};

const std::string kTraced = "--companion --trace '@RUN@/trace.csv'";

// The approaches and the go-around fly 150 kt and less with the flaps at 30; the others are placed clean at
// their cruise or climb speeds, from the gate's standstill, which the air data must not carry into the air.
TEST(PlacedRuns, NoStickShakerAtThePilotsSpeeds) {
    const RunCase cases[] = {
        {"demo", sim_run::demo_flight()},
        {"climb", {sim_run::scenario_file("autoflight.txt"), 5600, kTraced, sim_run::kSystemOnly}},
        {"turn and level change", {sim_run::scenario_file("autoflight_turn.txt"), 4400, kTraced, sim_run::kSystemOnly}},
        {"descent", {sim_run::scenario_file("lnav_descent.txt"), 5400, kTraced, sim_run::kCduOnly}},
        {"route edits", {sim_run::scenario_file("route_edits.txt"), 300, "--companion", sim_run::kCduOnly}},
        {"disengage bar", sim_run::disengage_at(405, sim_run::kSystemOnly)},
        {"host inputs", {sim_run::scenario_file("host_inputs.txt"), 201, kTraced, "panel_2d.cfg"}},
        {"approach", {sim_run::scenario_file("approach.txt"), 6400, kTraced, sim_run::kSystemOnly}},
        {"approach in a crosswind",
         {sim_run::scenario_file("approach.txt") + "at 0 wind 270 15\n", 6400, kTraced, sim_run::kSystemOnly}},
        {"go-around", {sim_run::scenario_file("go_around.txt"), 9000, kTraced, sim_run::kSystemOnly}},
        {"glide slope from above", {sim_run::scenario_file("gs_capture.txt"), 3800, kTraced, sim_run::kSystemOnly}},
        {"glide slope from below", {sim_run::scenario_file("gs_below.txt"), 2000, kTraced, sim_run::kSystemOnly}},
        {"VOR captures", {sim_run::scenario_file("vor_capture.txt"), 3400, kTraced, sim_run::kSystemOnly}},
        {"cruise", {sim_run::scenario_file("cruise.txt"), 1800, kTraced, sim_run::kCduOnly}},
        {"landing", {sim_run::scenario_file("landing.txt"), 1000, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const sim_run::Shared& run = sim_run::shared_run(c.inputs);
        ASSERT_EQ(run.status, 0) << run.problem;
        EXPECT_EQ(sim_run::log_frame_of(run.log(), "sound play Misc\\Jexa737VIZ_Stall.wav"), -1);
    }
}

// The rejected take-off rolls from the 16L threshold along its course, where runway awareness names the runway
// before the roll; the landing touches down on 16L and rolls out on it. Neither hears the taxiway's caution.
TEST(PlacedRuns, RollsAlongTheRunwayHearNoTaxiwayCaution) {
    const struct {
        const char* what;
        sim_run::RunInputs inputs;
        const char* heard;   // a word the run hears, or nullptr
    } cases[] = {
        {"rejected take-off", {sim_run::scenario_file("rto.txt"), 520, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly},
         "sound play EGPWS\\Jexa737VIZ_RAAS_OnRunway.wav"},
        {"landing", {sim_run::scenario_file("landing.txt"), 1000, "--trace '@RUN@/trace.csv'", sim_run::kSystemOnly},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sim_run::Shared& run = sim_run::shared_run(c.inputs);
        ASSERT_EQ(run.status, 0) << run.problem;
        const std::string log = run.log();
        EXPECT_EQ(sim_run::log_frame_of(log, "RAAS_CautionOnTaxiway"), -1);
        if (c.heard) {
            EXPECT_GE(sim_run::log_frame_of(log, c.heard), 0) << c.heard;
        }
    }
}

}  // namespace placed_runs_run_test
