// The demo's options through jexa-sim: the styles file of the demo's add-on folder reaches the SDK block, and
// the shutdown gives the charter livery its own option file, named in aircraft.cfg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/option_keys.h"
#include "support/sim_run.h"

namespace {

constexpr const char* kAddon = "Documents/Prepar3D v5 Add-ons/Jexa737VIZ";

// A CRLF at the very end adds no empty last line, while text after the last CRLF still counts:
// "a\r\nb" and "a\r\nb\r\n" both give a and b. A bare \n does not split, so a file written with LF
// alone comes back as one long line.
std::vector<std::string> crlf_lines(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

}  // namespace

TEST(LiveryOptionsRun, DemoWritesTheCharterLiverysFileAndTheStylesFileFitsTheAirstair) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;

    const std::string sdk = run.file(sim_run::sdk_after(40));
    // Stops the test before the index below could read past the end of a short dump.
    ASSERT_GT(sdk.size(), 3296u);
    EXPECT_EQ(sdk[3296], 1) << "AirStair from Styles.ini";

    const std::string cfg_path = std::string(kAddon) + "/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg";
    std::string expected = sim_run::read_file(std::string(JEXA_SOURCE_DIR) + "/data/" + cfg_path);
    const std::string last = "description=\"Jexa 737-8, charter livery, found by its ui_type\"\r\n";
    const size_t at = expected.find(last);
    ASSERT_NE(at, std::string::npos);
    // The expected text is the source file with one line added right behind the description.
    // Comparing whole files therefore also shows that the shutdown changed nothing else in
    // aircraft.cfg.
    expected.insert(at + last.size(), "MyConfig=Jexa_737_8_2\r\n");
    EXPECT_EQ(sim_run::first_difference(run.file(cfg_path), expected), "");

    const std::vector<std::string> lines =
        crlf_lines(run.file(std::string(kAddon) + "/Jexa/737VIZ/MyConfig/Jexa_737_8_2.ini"));
    ASSERT_EQ(lines.size(), 141u);
    EXPECT_EQ(lines[0], "[Styles]");
    size_t n = 1;
    for (const option_keys::Key& k : option_keys::kKeys) {
        // Skipped without advancing n, so the key after it is compared with the very next line of
        // the file.
        if (std::strcmp(k.name, "MuteOnLostFocus") == 0) continue;
        EXPECT_EQ(lines[n].substr(0, lines[n].find('=')), k.name);
        ++n;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AirStair=1"), lines.end());
}
