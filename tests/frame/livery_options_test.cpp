// The options' three layers at the first update and the livery's file at shutdown, on an aircraft.cfg of
// four liveries: one naming a file that is there, one naming a missing file, one naming none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/gauge_table.h"
#include "sim/module_context.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "support/links_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t count_lines(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

struct Case {
    const char* title;
    uint8_t unit;         // UNIT after the first update: 1 only from the livery's file
    const char* file;     // the file written at shutdown
    const char* from;     // the shutdown's change to aircraft.cfg; null: none
    const char* to;
};

const Case kCases[] = {
    {"Jexa 737-8 Named", 1, "Named.ini", nullptr, nullptr},
    {"Jexa 737-8 Missing File", 0, "Jexa_737_8_2.ini", "MyConfig=NoSuchFile", "MyConfig=Jexa_737_8_2"},
    {"Jexa 737-8 Unnamed", 0, "Jexa_737_8_3.ini", "atc_id=N733JX\r\n", "atc_id=N733JX\r\nMyConfig=Jexa_737_8_3\r\n"},
};

class LiveryOptions : public LinksTest, public ::testing::WithParamInterface<Case> {
protected:
    fs::path docs, cfg, addon;
    const fs::path fixtures = fs::path(JEXA_SOURCE_DIR) / "tests/fixtures/options";

    void SetUp() override {
        LinksTest::SetUp();
        char tmpl[] = "/tmp/jexa_livery_XXXXXX";
        docs = mkdtemp(tmpl);
        fs::path root = docs / "Prepar3D v5 Add-ons" / "Jexa737VIZ";
        fs::path plane = root / "SimObjects" / "Airplanes" / "Jexa 737-VIZ8";
        addon = root / "Jexa" / "737VIZ";
        fs::create_directories(plane);
        fs::create_directories(addon / "MyConfig");
        cfg = plane / "aircraft.cfg";
        fs::copy_file(fixtures / "aircraft.cfg", cfg);
        fs::copy_file(fixtures / "only_unit.ini", addon / "MyConfig" / "Named.ini");
        std::ofstream(addon / "Styles.ini", std::ios::binary) << "[Styles]\r\nAirStair=1\r\nInhibitGW=0\r\n";
        setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
        start();
    }
    void TearDown() override {
        LinksTest::TearDown();
        fs::remove_all(docs);
    }
};

}  // namespace

TEST_P(LiveryOptions, EachLiveryLoadsAndKeepsItsOwnFile) {
    const Case& c = GetParam();
    const std::string original = read_bytes(cfg);
    std::snprintf(g_sim_title, sizeof g_sim_title, "%s", c.title);
    g_title_known = 1;
    update();
    ASSERT_EQ(g_state_loaded, 1);
    EXPECT_EQ(g_options.UNIT, c.unit);
    EXPECT_EQ(g_options.AirStair, 1);   // the styles file's layer under the livery's
    EXPECT_EQ(g_options.variant, 1);
    module_deinit();

    std::string expected = original;
    if (c.from) expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
    EXPECT_EQ(read_bytes(cfg), expected);
    const std::string written = read_bytes(addon / "MyConfig" / c.file);
    EXPECT_EQ(written.rfind("[Styles]\r\n", 0), 0u);
    EXPECT_EQ(count_lines(written), 141u);
    EXPECT_NE(written.find("\r\nAirStair=1\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nRAAS_InsufficientRwyLengthTakeoff=800.0\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FourLiveries, LiveryOptions, ::testing::ValuesIn(kCases));
