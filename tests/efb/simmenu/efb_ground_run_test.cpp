// The captain's EFB on the ground through jexa-sim (data/scenarios/efb_ground.txt): "DEMO" typed on the
// keyboard and saved as a panel state lands in the run's Documents copy, and DOORS opens the left forward entry
// door; the snapshots show SAVE AND LOAD with the keyboard, its save notice and the DOORS page. Then REFUEL
// calls the fuel truck and fills the centre tank, GROUND SUPPORT brings the ground power cart, and PUSHBACK
// takes a distance typed in feet (the run's EFB.ini keeps weights in kilograms and distances in feet).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"
#include "systems/fuel.h"

namespace efb_ground_run_test {

namespace {

const sim_run::Shared& ground_run() {
    sim_run::RunInputs inputs{sim_run::scenario_file("efb_ground.txt"), 600,
                              "--companion --dump-manager '@RUN@/manager.bin'"};
    inputs.documents = {{"Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB.ini",
                         "[EFB1]\nSyncUnits=0\nWeightUnit=0\nDistanceUnit=1\n"}};
    return sim_run::shared_run(inputs);
}

// The manager block's ground-service record of a vehicle at the run's end: its in-place flag and its state.
std::pair<int, int32_t> vehicle(const std::string& block, int item) {
    constexpr size_t kGround = 428704, kStride = 32;
    const size_t at = kGround + kStride * size_t(item);
    if (block.size() < at + 8) return {-1, -1};
    int32_t state;
    std::memcpy(&state, block.data() + at + 4, sizeof state);
    return {static_cast<uint8_t>(block[at]), state};
}

// The centre tank's levels the module wrote, by frame.
std::vector<std::pair<int, double>> centre_levels(const std::string& log) {
    std::vector<std::pair<int, double>> out;
    std::istringstream in(log);
    std::string line;
    const std::string key = "FUEL TANK CENTER LEVEL=";
    while (std::getline(in, line)) {
        const size_t k = line.find(key);
        if (k == std::string::npos || line.rfind("frame ", 0) != 0) continue;
        out.emplace_back(std::stoi(line.substr(6)), std::stod(line.substr(k + key.size())));
    }
    return out;
}

using efb_demo::grey_face;
using efb_demo::Screen;

bool cyan(int r, int g, int b) { return r < 120 && g > 150 && b > 150; }
bool grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }
bool green(int r, int g, int b) { return r < 100 && g > 150 && b < 100; }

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
    // The door stays open though the simulator's exit never follows here.
    EXPECT_GT(doors.count(243, 84, 14, 12, green), 20) << "Open marked";
    EXPECT_EQ(doors.count(20, 84, 14, 12, green), 0) << "Close not";
    EXPECT_FALSE(grey_face(doors.at(150, 520))) << "the middle exit only on the 737-8200";
    EXPECT_GT(doors.count(12, 511, 200, 32, cyan), 200);
}

TEST(EfbGroundRun, RefuelCallsTheFuelTruckAndFillsTheCentreTankTowardTheTypedQuantity) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen refuel = snapshot(run, 412);
    ASSERT_NE(refuel.dc, nullptr);
    EXPECT_GT(refuel.white_in(226, 296, 42, 17), 30) << "5.00 in the Center Tank's desired box";
    EXPECT_EQ(refuel.white_in(226, 96, 42, 17), refuel.white_in(226, 196, 42, 17)) << "the wing tanks alike";
    const std::vector<std::pair<int, double>> levels = centre_levels(run.log());
    std::vector<std::pair<int, double>> after;
    for (const auto& l : levels)
        if (l.first > 40) after.push_back(l);
    ASSERT_GT(after.size(), 100u) << "the centre tank fills once the truck stands";
    EXPECT_GT(after.front().first, 402) << "not before SET";
    EXPECT_LT(after.front().first, 440);
    EXPECT_GT(after.back().second, after.front().second);
    EXPECT_LT(after.back().second * kCenterTankCapacityKg, 5000.0) << "still short of 5,000 kg";
    const std::string block = run.file("manager.bin");
    EXPECT_EQ(vehicle(block, 3), std::make_pair(1, int32_t(1))) << "the fuel truck in place";
}

TEST(EfbGroundRun, GroundSupportConnectsTheGroundPowerCart) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen opened = snapshot(run, 440), set = snapshot(run, 470);
    ASSERT_NE(opened.dc, nullptr);
    ASSERT_NE(set.dc, nullptr);
    // Electric's Connect diamond at (12, 148): empty as the page opens, marked after the click and SET.
    EXPECT_EQ(opened.count(20, 157, 14, 12, green), 0);
    EXPECT_GT(opened.count(243, 157, 14, 12, green), 20) << "Disconnect marked";
    EXPECT_GT(set.count(20, 157, 14, 12, green), 20);
    EXPECT_GT(set.count(20, 376, 14, 12, green), 20) << "Fueling connected by REFUEL";
    EXPECT_TRUE(grey_face(set.at(150, 160))) << "Connect offered while parked";
    EXPECT_TRUE(grey_face(set.at(150, 545))) << "SET still offered, reading DONE";
    EXPECT_FALSE(grey_face(opened.at(150, 545))) << "SET disabled before an edit";
    EXPECT_EQ(vehicle(run.file("manager.bin"), 0), std::make_pair(1, int32_t(1))) << "the cart in place";
}

TEST(EfbGroundRun, PushbackTakesADistanceTypedInFeet) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen typing = snapshot(run, 546), taken = snapshot(run, 566);
    ASSERT_NE(typing.dc, nullptr);
    ASSERT_NE(taken.dc, nullptr);
    EXPECT_TRUE(grey_face(typing.at(195, 420))) << "the keyboard";
    EXPECT_GT(typing.white_in(196, 150, 30, 17), 30) << "328 being typed";
    EXPECT_FALSE(grey_face(typing.at(223, 441))) << "no START NOW under the keyboard";
    EXPECT_GT(taken.white_in(196, 150, 30, 17), 30) << "328 shown from the stored distance";
    EXPECT_GT(taken.white_in(239, 150, 14, 17), 8) << "ft";
    EXPECT_TRUE(grey_face(taken.at(175, 430))) << "START NOW";
    EXPECT_GT(taken.count(194, 270, 38, 17, cyan), 20) << "no angle while straight";
    const std::string block = run.file("manager.bin");
    ASSERT_GE(block.size(), 441036u);
    double metres;
    std::memcpy(&metres, block.data() + 441008, sizeof metres);
    EXPECT_NEAR(metres, 328 / 3.28084, 0.01);
}

}  // namespace

}  // namespace efb_ground_run_test
