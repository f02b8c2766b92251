// A run on the System gauge alone stands for one on the 2-D panel for every check that reads no pixels and no
// display text: the module's log, the flight, the cockpit sound and the SDK blocks do not depend on what is
// drawn. The CDU screens
// in the SDK block are the exception: a drawn CDU composes them, so checks of them stay on a panel with the CDU.
// A panel of the CDU alone keeps the render thread, which rebuilds the FMC's path between frames: LNAV flies
// there as on the 2-D panel, and the CDU's text is the same. A panel of the demo's NDs and CDU draws their
// pictures as the 2-D panel does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "support/sim_run.h"

namespace {

constexpr size_t kCduScreens = 1068, kCduScreensEnd = 1068 + 2 * 336;   // both CDUs' rows of 24 bytes

using sim_run::first_difference;

TEST(ScenarioPanels, TheLogTraceSoundAndSdkBlocksAreTheSameWithoutDisplayUnits) {
    // The System panel's run is the one DisengageRun reads.
    const sim_run::Shared& drawn = sim_run::shared_run(sim_run::with_audio(sim_run::disengage_at(400, "panel_2d.cfg")));
    const sim_run::Shared& bare =
        sim_run::shared_run(sim_run::with_audio(sim_run::disengage_at(400, sim_run::kSystemOnly)));
    ASSERT_EQ(drawn.status, 0) << drawn.problem;
    ASSERT_EQ(bare.status, 0) << bare.problem;
    const std::string log = drawn.log(), trace = drawn.file("trace.csv"), sdk = drawn.file("sdk.bin");
    ASSERT_NE(log.find("frame 300: "), std::string::npos) << "the run reached the DISENGAGE bar";
    ASSERT_GE(sim_run::trace_rows(trace).size(), 400u);
    ASSERT_GE(sdk.size(), kCduScreensEnd);
    EXPECT_EQ(first_difference(log, bare.log()), "");
    EXPECT_EQ(trace, bare.file("trace.csv"));
    const std::string sound = drawn.file("cockpit.wav");
    ASSERT_GT(sound.size(), 44u);
    EXPECT_EQ(sound, bare.file("cockpit.wav"));
    const std::string other = bare.file("sdk.bin");
    ASSERT_EQ(other.size(), sdk.size());
    EXPECT_EQ(sdk.substr(0, kCduScreens), other.substr(0, kCduScreens));
    EXPECT_EQ(sdk.substr(kCduScreensEnd), other.substr(kCduScreensEnd));
}

// The log with the run's folder named alike and without the lines of the windows, mouse rectangles and
// snapshots of display units that a panel may lack.
std::string without_display_units(const sim_run::Shared& run) {
    std::istringstream in(run.log());
    std::string out;
    const std::string folder = run.ran_in.string();
    for (std::string line; std::getline(in, line);) {
        if (line.find(": window ") != std::string::npos || line.find(": mouse ") != std::string::npos ||
            line.find(": snapshot ") != std::string::npos)
            continue;
        for (size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at))
            line.replace(at, folder.size(), "<run>");
        out += line + "\n";
    }
    return out;
}

// The frame a snapshot or a CDU text file was written at, from its name's last digits.
int frame_of(const std::string& name) {
    const size_t dot = name.rfind('.');
    size_t digits = dot;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return digits == dot ? -1 : std::stoi(name.substr(digits, dot - digits));
}

// The demo flight on its units' panel writes the 2-D panel's ND pictures, CDU text and log up to frame 400.
TEST(ScenarioPanels, TheDemoFlightOnItsUnitsIsThe2dPanelsUpToFrame400) {
    const sim_run::Shared& units = sim_run::shared_run(sim_run::demo_flight());
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    const sim_run::Shared& drawn = sim_run::shared_run(inputs);
    ASSERT_EQ(units.status, 0) << units.problem;
    ASSERT_EQ(drawn.status, 0) << drawn.problem;
    std::set<std::string> compared;
    for (const auto& e : std::filesystem::directory_iterator(drawn.dir / "out")) {
        const std::string name = e.path().filename().string();
        if (frame_of(name) < 0 || !std::filesystem::exists(units.dir / "out" / name)) continue;
        compared.insert(name);
        EXPECT_EQ(drawn.file("out/" + name), units.file("out/" + name)) << name;
    }
    for (const char* name : {"ND_CAPT_CAPT_IFR_f00300.png", "ND_CAPT_POPUP_f00350.png", "ND_FO_POPUP_f00350.png",
                             "CDU1_00240.txt", "CDU1_00370.txt"})
        EXPECT_EQ(compared.count(name), 1u) << name;
    // The shorter run's log ends with its end-of-run line in its last frame.
    std::string shorter = sim_run::log_until(without_display_units(drawn), 400);
    const std::string end = "frame 400: simconnect closed\n";
    ASSERT_GE(shorter.size(), end.size());
    ASSERT_EQ(shorter.substr(shorter.size() - end.size()), end);
    shorter.erase(shorter.size() - end.size());
    EXPECT_EQ(first_difference(shorter, sim_run::log_until(without_display_units(units), 400)), "");
}

// The demo flight routes, plans and flies LNAV past the abeam points with its CDU pages written as text: the
// same on the CDU's panel.
TEST(ScenarioPanels, TheDemoFlightsLogAndCduTextsAreTheSameOnTheCdusPanel) {
    const sim_run::Shared& drawn = sim_run::shared_run(sim_run::demo_flight());
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.panel = sim_run::kCduOnly;
    const sim_run::Shared& cdu = sim_run::shared_run(inputs);
    ASSERT_EQ(drawn.status, 0) << drawn.problem;
    ASSERT_EQ(cdu.status, 0) << cdu.problem;
    const std::string log = without_display_units(drawn);
    ASSERT_NE(log.find("send failure 81 mode 1 timer 0 active 1"), std::string::npos) << "the flight ran to its end";
    EXPECT_EQ(first_difference(log, without_display_units(cdu)), "");
    int texts = 0;
    for (const auto& e : std::filesystem::directory_iterator(drawn.dir / "out")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("CDU", 0) != 0 || e.path().extension() != ".txt") continue;
        ++texts;
        EXPECT_EQ(drawn.file("out/" + name), cdu.file("out/" + name)) << name;
    }
    EXPECT_EQ(texts, 22) << "each cdu-text line before the end of the flight";
}

}  // namespace
