// The FMC step inside jexa-sim on the demo scenario: the same each run on the manual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/sim_run.h"

namespace fs = std::filesystem;

namespace {

using sim_run::read_file;

std::string without(std::string text, const std::string& folder) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<out>");
    return text;
}

class FmcSim : public ::testing::Test {
protected:
    fs::path tmp;
    fs::path source = JEXA_SOURCE_DIR;

    void SetUp() override {
        char tmpl[] = "/tmp/jexa_fmc_sim_XXXXXX";
        tmp = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(tmp); }

    // The demo's first frames in a fresh copy of the Documents tree, a run of this test's own beside the shared
    // one; the log and the SDK blocks by run number.
    int run_demo(int n, int frames) {
        fs::path docs = tmp / ("Documents" + std::to_string(n));
        sim_run::copy_documents(source / "data/Documents", docs);
        fs::path sim = fs::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
        std::ostringstream cmd;
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels" / sim_run::kCduOnly).string()
            << "' --scenario '" << (source / "data/scenarios/demo.txt").string() << "' --frames " << frames
            << " --companion --documents '" << docs.string() << "' --log '" << log(n).string() << "' --out '"
            << (tmp / "out").string() << "' --dump-sdk '" << sdk(n).string()
            << "' > /dev/null 2>&1";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(cmd.str().c_str());
        sim_run::note_private_run("demo.txt", frames,
                                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return status;
    }
    fs::path log(int n) const { return tmp / ("sim" + std::to_string(n) + ".log"); }
    fs::path sdk(int n) const { return tmp / ("sdk" + std::to_string(n) + ".bin"); }
};

// The shared run and one of this test's own, side by side.
TEST_F(FmcSim, DemoRunsTheSameTwiceAndExportsTheTransitionAltitudes) {
    int own = -1;
    std::thread second([&] { own = run_demo(2, 320); });
    const sim_run::Shared& shared = sim_run::shared_run(sim_run::demo_with_sdk_at(320));
    second.join();
    ASSERT_EQ(shared.status, 0) << shared.problem;
    ASSERT_EQ(own, 0);
    // The snapshot lines name the output folder, each run's own.
    std::string first = without(shared.log(), (shared.ran_in / "out").string());
    EXPECT_NE(first.find("send failure 79 mode 1 timer -1 active 1"), std::string::npos);
    EXPECT_EQ(first, without(read_file(log(2)), (tmp / "out").string()));
    std::string blocks = shared.file("sdk.bin");
    ASSERT_EQ(blocks.size(), 3240u + 168u + 16u + 48u);
    int32_t altitude = 0, level = 0;
    std::memcpy(&altitude, blocks.data() + blocks.size() - 48 + 32, 4);
    std::memcpy(&level, blocks.data() + blocks.size() - 48 + 36, 4);
    EXPECT_EQ(altitude, 18000);
    EXPECT_EQ(level, 18000);
    EXPECT_EQ(blocks, read_file(sdk(2)));
}

// The 14 text rows of a CDU screen the run wrote.
std::vector<std::string> cdu_rows(const fs::path& file) {
    std::istringstream in(read_file(file));
    std::vector<std::string> rows;
    for (std::string line; rows.size() < 14 && std::getline(in, line);) rows.push_back(line);
    return rows;
}

// A LEGS line's ident, speed field ("250B", "277", "---") and altitude ("FL241", " 9350", "10000A": feet,
// -1 for dashes or none).
struct LegsLine {
    std::string ident, speed;
    int altitude;
};
LegsLine legs_line(const std::string& row) {
    LegsLine l{row.substr(0, row.find(' ')), "", -1};
    size_t slash = row.rfind('/');
    if (slash == std::string::npos) return l;
    size_t start = row.rfind(' ', slash);
    l.speed = row.substr(start == std::string::npos ? 0 : start + 1, slash - (start == std::string::npos ? 0 : start + 1));
    std::string a = row.substr(slash + 1);
    a.erase(0, a.find_first_not_of(' '));
    if (a.rfind("FL", 0) == 0) l.altitude = std::atoi(a.c_str() + 2) * 100;
    else if (!a.empty() && a[0] != '-') l.altitude = std::atoi(a.c_str());
    return l;
}

// In the air south of KSEA at 5,000 ft, direct to LEWIS past the abeam points, the route cannot reach FL350:
// the climb meets the descent path before LEWIS (the predicted altitudes rise to CHE01, CHEHA's abeam point,
// and fall from there), so PROGRESS has no top of climb to show; every leg to the runway has its prediction
// and the missed approach none; and FMC L fails near the end.
TEST_F(FmcSim, DemoPredictsTheClimbMeetingTheDescentBeforeLewis) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    EXPECT_NE(run.log().find("send failure 81 mode 1 timer 0 active 1"), std::string::npos);
    std::vector<std::string> progress = cdu_rows(run.dir / "out" / "CDU1_00604.txt");
    ASSERT_EQ(progress.size(), 14u);
    EXPECT_NE(progress[0].find("PROGRESS"), std::string::npos);
    EXPECT_NE(progress[9].find("TO T/C"), std::string::npos);
    EXPECT_EQ(progress[10].find("NM"), std::string::npos);   // the cleared marker gives no distance
    std::vector<LegsLine> legs;
    for (const char* page : {"CDU1_00610.txt", "CDU1_00616.txt", "CDU1_00622.txt"}) {
        std::vector<std::string> rows = cdu_rows(run.dir / "out" / page);
        ASSERT_EQ(rows.size(), 14u) << page;
        EXPECT_NE(rows[0].find("ACT RTE 1 LEGS"), std::string::npos) << page;
        for (int r = 2; r <= 8; r += 2) {
            LegsLine l = legs_line(rows[r]);
            if (!l.ident.empty() && l.ident[0] != '-') legs.push_back(l);
        }
    }
    auto altitude = [&](const std::string& ident) {
        for (const LegsLine& l : legs)
            if (l.ident == ident) return l.altitude;
        ADD_FAILURE() << ident << " not on the LEGS pages";
        return -1;
    };
    int cheha = altitude("CHE01"), lewis = altitude("LEWIS");
    EXPECT_GT(cheha, lewis);
    EXPECT_GT(lewis, 10000);
    EXPECT_LE(lewis, 19200);
    EXPECT_LT(cheha, 35000);
    // Predicted speeds on every leg before the runway, none after it.
    bool after_runway = false;
    for (const LegsLine& l : legs) {
        if (l.ident == "RW10R") {
            after_runway = true;
            continue;
        }
        if (after_runway) {
            EXPECT_EQ(l.speed, "---") << l.ident << " after the runway";
        } else {
            EXPECT_GT(std::atoi(l.speed.c_str()), 100) << l.ident;
            EXPECT_GT(l.altitude, 0) << l.ident;
        }
    }
    EXPECT_TRUE(after_runway);
}

}  // namespace
