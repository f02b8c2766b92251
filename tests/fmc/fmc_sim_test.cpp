// The FMC step inside jexa-sim on the demo scenario: the same each run on the manual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/sim_run.h"

namespace fs = std::filesystem;

namespace {

using sim_run::read_file;

class FmcSim : public ::testing::Test {
protected:
    fs::path tmp;
    fs::path source = JEXA_SOURCE_DIR;

    void SetUp() override {
        char tmpl[] = "/tmp/jexa_fmc_sim_XXXXXX";
        tmp = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(tmp); }

    // The demo's first frames in a fresh copy of the Documents tree; the log and the SDK blocks by run number.
    int run_demo(int n, int frames) {
        fs::path docs = tmp / ("Documents" + std::to_string(n));
        fs::copy(source / "data/Documents", docs, fs::copy_options::recursive);
        fs::path sim = fs::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
        std::ostringstream cmd;
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels/panel_2d.cfg").string()
            << "' --scenario '" << (source / "data/scenarios/demo.txt").string() << "' --frames " << frames
            << " --companion --documents '" << docs.string() << "' --log '" << log(n).string() << "' --out '"
            << (tmp / "out").string() << "' --dump-sdk '" << sdk(n).string()
            << "' > /dev/null 2>&1";
        return std::system(cmd.str().c_str());
    }
    fs::path log(int n) const { return tmp / ("sim" + std::to_string(n) + ".log"); }
    fs::path sdk(int n) const { return tmp / ("sdk" + std::to_string(n) + ".bin"); }
};

TEST_F(FmcSim, DemoRunsTheSameTwiceAndExportsTheTransitionAltitudes) {
    ASSERT_EQ(run_demo(1, 320), 0);
    ASSERT_EQ(run_demo(2, 320), 0);
    std::string first = read_file(log(1));
    EXPECT_NE(first.find("send failure 79 mode 1 timer -1 active 1"), std::string::npos);
    EXPECT_EQ(first, read_file(log(2)));
    std::string blocks = read_file(sdk(1));
    ASSERT_EQ(blocks.size(), 3240u + 168u + 16u + 48u);
    int32_t altitude = 0, level = 0;
    std::memcpy(&altitude, blocks.data() + blocks.size() - 48 + 32, 4);
    std::memcpy(&level, blocks.data() + blocks.size() - 48 + 36, 4);
    EXPECT_EQ(altitude, 18000);
    EXPECT_EQ(level, 18000);
    EXPECT_EQ(blocks, read_file(sdk(2)));
}

}  // namespace
