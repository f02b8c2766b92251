// The module inside jexa-sim, driven by a scenario as the simulator and an outside program would drive it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HostRunTest : public ::testing::Test {
protected:
    fs::path tmp;
    fs::path source = JEXA_SOURCE_DIR;

    void SetUp() override {
        char tmpl[] = "/tmp/jexa_host_run_XXXXXX";
        tmp = mkdtemp(tmpl);
        fs::copy(source / "data/Documents", tmp / "Documents", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(tmp); }

    int run(const std::string& scenario_text) {
        std::ofstream(tmp / "scenario.txt") << scenario_text;
        fs::path sim = fs::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
        std::ostringstream cmd;
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels/panel_2d.cfg").string() << "' --scenario '"
            << (tmp / "scenario.txt").string() << "' --frames 60 --documents '" << (tmp / "Documents").string()
            << "' --log '" << (tmp / "sim.log").string() << "' --out '" << (tmp / "out").string()
            << "' > /dev/null 2>&1";
        return std::system(cmd.str().c_str());
    }
    std::string cfg() {
        return read_file(tmp / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg");
    }
};

TEST_F(HostRunTest, LiveryByUiTypeGetsItsOptionFileNamedAtShutdown) {
    ASSERT_EQ(run(read_file(source / "data/scenarios/links.txt")), 0);
    std::string log = read_file(tmp / "sim.log");
    EXPECT_NE(log.find("simconnect open by Jexa737VIZ_GAU"), std::string::npos);
    EXPECT_NE(log.find("send command 1209 play 1 value 0 value2 0"), std::string::npos);
    EXPECT_NE(log.find("send failure 7 mode 1 timer -1 active 1"), std::string::npos);
    EXPECT_NE(cfg().find("MyConfig=Jexa_737_8_2"), std::string::npos);
    EXPECT_NE(read_file(tmp / "out/summary.txt").find("messages sent     6"), std::string::npos);
}

TEST_F(HostRunTest, NoTitleLeavesTheAircraftConfigurationAlone) {
    std::string before = cfg();
    ASSERT_EQ(run("at 0 token 60 1.0\n"), 0);
    EXPECT_EQ(cfg(), before);
}

}  // namespace
