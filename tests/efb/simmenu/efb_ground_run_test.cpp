// The captain's EFB on the ground through jexa-sim (data/scenarios/efb_ground.txt): "DEMO" typed on the
// keyboard and saved as a panel state lands in the run's Documents copy, and DOORS opens the left forward entry
// door; the snapshots show SAVE AND LOAD with the keyboard, its save notice and the DOORS page.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace efb_ground_run_test {

namespace {

const sim_run::Shared& ground_run() {
    return sim_run::shared_run({sim_run::scenario_file("efb_ground.txt"), 320, "--companion"});
}

using efb_demo::grey_face;
using efb_demo::Screen;

bool cyan(int r, int g, int b) { return r < 120 && g > 150 && b > 150; }
bool grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }

Screen snapshot(const sim_run::Shared& run, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "out/EFB1_Screen_POPUP_f%05d.png", frame);
    return Screen((run.dir / name).string());
}

TEST(EfbGroundRun, TheTypedNameIsSavedAsAPanelState) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::filesystem::path panel = run.dir / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Panel";
    EXPECT_TRUE(std::filesystem::is_regular_file(panel / "DEMO.PNL"));
    EXPECT_GT(std::filesystem::file_size(panel / "DEMO.PNL"), 0u);
    int saved = 0;
    for (const auto& e : std::filesystem::directory_iterator(panel)) saved += e.path().extension() == ".PNL";
    EXPECT_EQ(saved, 1) << "only the typed name";
}

TEST(EfbGroundRun, SaveAndLoadShowsTheKeyboardThenTheNotice) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen typing = snapshot(run, 228);
    ASSERT_NE(typing.dc, nullptr);
    EXPECT_GT(typing.white_in(102, 84, 60, 18), 40) << "DEMO in the panel name box";
    EXPECT_GT(typing.count(5, 373, 437, 4, cyan), 300) << "the LOAD frame's foot at 375";
    EXPECT_TRUE(grey_face(typing.at(195, 420))) << "a key's face";
    EXPECT_EQ(typing.count(20, 409, 4, 4, grey), 0) << "no panel list";
    const Screen saved = snapshot(run, 246);
    ASSERT_NE(saved.dc, nullptr);
    EXPECT_GT(saved.white_in(280, 85, 140, 18), 80) << "Saved Successfully";
    EXPECT_GT(saved.count(5, 373, 437, 4, cyan), 300) << "the line between the lists";
    EXPECT_GT(saved.count(290, 410, 31, 30, cyan), 40) << "the panel list's disabled up arrow";
    EXPECT_TRUE(grey_face(saved.at(330, 480))) << "Load Panel Status";
}

TEST(EfbGroundRun, DoorsOpensTheForwardEntryDoor) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    EXPECT_NE(run.log().find("frame 290: set-data 25 EXIT CONTROL:0=1"), std::string::npos);
    const Screen doors = snapshot(run, 310);
    ASSERT_NE(doors.dc, nullptr);
    EXPECT_GT(doors.white_in(150, 20, 150, 20), 60) << "DOORS";
    EXPECT_TRUE(grey_face(doors.at(150, 80))) << "Close offered on the ground";
    EXPECT_TRUE(grey_face(doors.at(380, 80))) << "Open offered";
    EXPECT_FALSE(grey_face(doors.at(150, 520))) << "the middle exit only on the 737-8200";
    EXPECT_GT(doors.count(12, 511, 200, 32, cyan), 200);
}

}  // namespace

}  // namespace efb_ground_run_test
