// Values from the simulator that no reader can hold: the module goes on as if the frame had repeated the last
// good value, and recovers with the next one.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

// The numbers after a summary line's label.
std::vector<long> summary_numbers(const std::string& summary, const std::string& label) {
    std::vector<long> out;
    const size_t at = summary.find(label);
    if (at == std::string::npos) return out;
    std::istringstream line(summary.substr(at + label.size(), summary.find('\n', at) - at - label.size()));
    for (long n; line >> n;) out.push_back(n);
    return out;
}

// The log with the run's folder named alike.
std::string log_of(const sim_run::Shared& run) {
    std::string log = run.log();
    const std::string folder = run.ran_in.string();
    for (size_t at = log.find(folder); at != std::string::npos; at = log.find(folder, at))
        log.replace(at, folder.size(), "<run>");
    return log;
}

TEST(BadSimulatorValues, NonFiniteTokensAndTicksNoCounterHoldsChangeNothing) {
    // The demo to its end on the units its pictures come from.
    const sim_run::Shared& good = sim_run::shared_run(sim_run::demo_flight());
    sim_run::RunInputs inputs = sim_run::demo_flight();
    // Infinite, not a number, beyond any counter, and past 2^32 (a simulator running for years).
    inputs.scenario += "at 48 token 1 inf\nat 60 token 1 nan\nat 72 token 1 1e308\nat 84 token 1 -1e308\n"
                       "at 96 token 1 4294967296\nat 97 token 1 4294967297\n";
    // Not a number where the clock, the radios' frequencies, the fuel and the electrical readers convert.
    for (int id : {5, 8, 9, 24, 27, 635, 654, 978}) inputs.scenario += "at 110 token " + std::to_string(id) + " nan\n";
    for (int id : {5, 8, 9, 24, 27, 635, 654, 978}) inputs.scenario += "at 111 token " + std::to_string(id) + " -inf\n";
    // Beyond any integer where the clock, the radios and the attitude convert.
    for (int id : {5, 8, 9, 24, 27, 42, 46, 51, 55, 77}) inputs.scenario += "at 112 token " + std::to_string(id) + " 1e308\n";
    for (int id : {5, 8, 9, 24, 27, 42, 46, 51, 55, 77}) inputs.scenario += "at 113 token " + std::to_string(id) + " -1e308\n";
    // Aircraft variables the mirror converts to integers.
    for (const char* v : {"\"ADF ACTIVE FREQUENCY\" \"Frequency BCD32\" 2", "\"ADF SIGNAL\" Number 2",
                          "\"ADF SOUND\" Bool 2", "\"NAV TOFROM\" Enum 1", "\"NAV TOFROM\" Enum 2"})
        inputs.scenario += std::string("at 114 var ") + v + " nan\n";
    const sim_run::Shared& bad = sim_run::shared_run(inputs);
    ASSERT_EQ(good.status, 0) << good.problem;
    ASSERT_EQ(bad.status, 0) << bad.problem;
    const std::string good_summary = good.file("out/summary.txt"), bad_summary = bad.file("out/summary.txt");
    const std::vector<long> counted = summary_numbers(bad_summary, "counted frames");
    const std::vector<long> counted_good = summary_numbers(good_summary, "counted frames");
    ASSERT_EQ(counted.size(), 1u) << bad_summary;
    ASSERT_EQ(counted_good.size(), 1u) << good_summary;
    EXPECT_GT(counted_good[0], 800);
    // Each bad tick may cost its own frame, no more.
    EXPECT_GE(counted[0], counted_good[0] - 6);
    const std::vector<long> drawn = summary_numbers(bad_summary, "unit frames drawn");
    const std::vector<long> drawn_good = summary_numbers(good_summary, "unit frames drawn");
    ASSERT_EQ(drawn.size(), 7u) << bad_summary;
    ASSERT_EQ(drawn_good.size(), 7u) << good_summary;
    EXPECT_GT(drawn_good[0], 800) << "the captain's ND draws";
    EXPECT_GT(drawn_good[4], 800) << "the captain's CDU draws";
    for (size_t u = 0; u < drawn.size(); ++u) EXPECT_GE(drawn[u], drawn_good[u] - 6) << "unit " << u;
    // Nothing else the module does changes.
    EXPECT_EQ(sim_run::first_difference(log_of(bad), log_of(good)), "");
}

}  // namespace
