// The KSEA to KPDX flight's departure through jexa-sim, from cold and dark at the gate to CMD A in the climb:
// the part of data/scenarios/flight.txt the suite can afford (scripts/flight.sh flies the whole of it).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

constexpr int kFrames = 6700;
constexpr int kTogaFrame = 5620;   // the scenario's TO/GA press
constexpr double kVr = 144;

const sim_run::Shared& departure() {
    return sim_run::shared_run({sim_run::scenario_file("flight.txt"), kFrames,
                                "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
}

using sim_run::log_frame_of;
using Row = std::map<std::string, double>;

const Row* row_at(const std::vector<Row>& rows, int frame) {
    for (const Row& r : rows)
        if (static_cast<int>(r.at("frame")) == frame) return &r;
    return nullptr;
}

// The annunciations of the takeoff, each after the one before it and inside its window of frames.
TEST(FlightRun, TakeoffModesInOrder) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    struct Case {
        const char* fma;
        int from, to;
    };
    // The switch is armed once both engines run: an engine coming up to run would trip it.
    const Case cases[] = {
        {"FMA: A/T ARM", 4920, 4921},
        {"FMA: A/T N1", kTogaFrame, kTogaFrame + 1},
        {"FMA: pitch TO/GA", kTogaFrame, kTogaFrame + 1},
        {"FMA: A/T THR HLD", kTogaFrame + 1, 6300},
        {"FMA: roll LNAV", 6000, 6600},
        {"FMA: pitch VNAV SPD", 6000, 6600},
        {"FMA: autoland CMD", 6601, 6603},
    };
    int previous = 0;
    for (const Case& c : cases) {
        const int at = log_frame_of(log, c.fma);
        EXPECT_GE(at, c.from) << c.fma;
        EXPECT_LE(at, c.to) << c.fma;
        EXPECT_GE(at, previous) << c.fma << " out of order";
        if (at > previous) previous = at;
    }
    // After THR HLD the A/T goes back to ARM above 800 ft, before CMD A.
    const size_t hold = log.find("FMA: A/T THR HLD");
    ASSERT_NE(hold, std::string::npos);
    const int rearm = log_frame_of(log.substr(hold), "FMA: A/T ARM");
    EXPECT_GT(rearm, log_frame_of(log, "FMA: A/T THR HLD"));
    EXPECT_LT(rearm, 6601);
}

// The A/T's levers bring takeoff thrust up from the pilot's 40 %, and hold it (THR HLD) through the lift-off at
// VR or above; the gear comes up and the aircraft climbs through 1000 ft before CMD A; fuel burns.
TEST(FlightRun, TakeoffThrustLiftOffAndClimb) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), static_cast<size_t>(kFrames - 10));
    const Row* before = row_at(rows, kTogaFrame - 1);
    const Row* rolling = row_at(rows, 5900);
    ASSERT_TRUE(before && rolling);
    EXPECT_LT(before->at("lever1"), 0.3);
    for (const char* k : {"lever1", "lever2"}) EXPECT_GT(rolling->at(k), 0.45) << k;
    for (const char* k : {"n1_1", "n1_2"}) EXPECT_GT(rolling->at(k), 85) << k;

    // The pilot rotates at VR, following the flight director's bar, and the aircraft lifts off well before
    // the speed the bar then climbs at.
    const Row* rotate = nullptr;
    const Row* lift = nullptr;
    for (const Row& r : rows) {
        if (r.at("frame") <= kTogaFrame) continue;
        if (!rotate && r.at("pitch") > 0.1) rotate = &r;
        if (!lift && r.at("on_ground") == 0) lift = &r;
    }
    ASSERT_NE(rotate, nullptr) << "no rotation";
    ASSERT_NE(lift, nullptr) << "no lift-off";
    EXPECT_GE(rotate->at("ias_kt"), kVr);
    EXPECT_LT(rotate->at("ias_kt"), kVr + 5);
    EXPECT_GE(lift->at("ias_kt"), kVr);
    EXPECT_LT(lift->at("ias_kt"), kVr + 30);

    const Row* cmd = row_at(rows, 6600);
    ASSERT_NE(cmd, nullptr);
    EXPECT_GT(cmd->at("agl_ft"), 1000);
    EXPECT_EQ(cmd->at("gear"), 0) << "gear up";
    EXPECT_GT(cmd->at("ias_kt"), kVr);
    // From the module's fuel load (its first quantities reach the simulator in the first seconds) to the climb.
    const Row* loaded = row_at(rows, 1000);
    ASSERT_NE(loaded, nullptr);
    EXPECT_LT(rows.back().at("fuel_kg"), loaded->at("fuel_kg") - 150) << "the APU and both engines burn fuel";
}

}  // namespace
