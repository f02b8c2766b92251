// The captain's EFB on the ground through jexa-sim (data/scenarios/efb_ground.txt): "DEMO" typed on the
// keyboard and saved as a panel state lands in the run's Documents copy, and DOORS opens the left forward entry
// door; the snapshots show SAVE AND LOAD with the keyboard, its save notice and the DOORS page. Then REFUEL
// calls the fuel truck and fills the centre tank, GROUND SUPPORT brings the ground power cart, and PUSHBACK
// takes a distance typed in feet (the run's EFB.ini keeps weights in kilograms and distances in feet); with
// the towing lever pinned from the page, START NOW pushes the aircraft back that distance, the FMC stops the
// tug there, and the page offers STOP NOW only while the tug pushes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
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
    sim_run::RunInputs inputs{sim_run::scenario_file("efb_ground.txt"), 880,
                              "--companion --dump-manager '@RUN@/manager.bin' --trace '@RUN@/trace.csv'"};
    inputs.documents = {{"Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB.ini",
                         "[EFB1]\nSyncUnits=0\nWeightUnit=0\nDistanceUnit=1\n"}};
    return sim_run::shared_run(inputs);
}

// The manager block as the scenario dumps it before the pushback, which sends the ground vehicles away.
constexpr const char* kBeforePushback = "out/MANAGER_00570.bin";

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
using efb_demo::snapshot;

bool cyan(int r, int g, int b) { return r < 120 && g > 150 && b > 150; }
bool grey(int r, int g, int b) { return r == g && g == b && r > 60 && r < 140; }
bool green(int r, int g, int b) { return r < 100 && g > 150 && b < 100; }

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
    const std::string block = run.file(kBeforePushback);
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
    EXPECT_EQ(vehicle(run.file(kBeforePushback), 0), std::make_pair(1, int32_t(1))) << "the cart in place";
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

// The PUSHBACK page's frames of the run: before the pin, pinned, while the tug pushes, after it stopped.
constexpr int kBeforePin = 566, kPinned = 600, kPushing = 640, kStopped = 870;
constexpr int kStartClick = 608;
constexpr uint32_t kTugKey = 66483, kTugStopKey = 66533;

// Metres behind the aircraft's heading at the start, and to its left, from the position at the start.
struct Pushed {
    double behind, to_left;
};
Pushed pushed(const std::map<std::string, double>& start, const std::map<std::string, double>& row) {
    constexpr double kR = 6371008.8, kD = 3.14159265358979323846 / 180.0;
    const double north = (row.at("lat") - start.at("lat")) * kD * kR;
    const double east = (row.at("lon") - start.at("lon")) * kD * kR * std::cos(start.at("lat") * kD);
    const double h = start.at("hdg_true") * kD;
    return {-(north * std::cos(h) + east * std::sin(h)), -(-north * std::sin(h) + east * std::cos(h))};
}

TEST(EfbGroundRun, PushbackFromThePagePushesTheTypedDistanceTailFirstAndStops) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 870u);
    std::map<int, const std::map<std::string, double>*> by_frame;
    for (const auto& r : rows) by_frame[int(r.at("frame"))] = &r;
    ASSERT_TRUE(by_frame.count(kStartClick) && by_frame.count(kStopped));
    const auto& start = *by_frame[kStartClick];
    // Parked until START NOW: the pin alone moves nothing.
    for (const auto& [frame, row] : by_frame) {
        if (frame > kStartClick) break;
        EXPECT_DOUBLE_EQ(pushed(start, *row).behind, 0.0) << "frame " << frame;
    }
    double last = 0.0;
    int moving_to = 0;
    for (const auto& [frame, row] : by_frame) {
        if (frame <= kStartClick) continue;
        const Pushed p = pushed(start, *row);
        EXPECT_GE(p.behind, last - 1e-9) << "never forward, frame " << frame;
        EXPECT_NEAR(p.to_left, 0.0, 0.05) << "straight back, frame " << frame;
        EXPECT_DOUBLE_EQ(row->at("hdg_true"), start.at("hdg_true"));
        if (p.behind > last) moving_to = frame;
        last = p.behind;
    }
    const double metres = 328 / 3.28084;
    EXPECT_GE(last, metres) << "the whole typed distance";
    EXPECT_LT(last, metres + 2.0) << "and the tug's coming to rest, no more";
    EXPECT_LT(moving_to, kStopped) << "at rest before the run's end";
    EXPECT_EQ(by_frame[kStopped]->at("gs_kt"), 0.0);
    // The tug is called once by the page and sent away once, by the FMC at the distance.
    std::vector<sim_run::KeyLine> tug;
    for (const sim_run::KeyLine& k : sim_run::key_lines(run.log()))
        if (k.id == kTugKey || k.id == kTugStopKey) tug.push_back(k);
    ASSERT_EQ(tug.size(), 2u);
    EXPECT_EQ(tug[0].id, kTugKey);
    EXPECT_EQ(tug[0].frame, kStartClick);
    EXPECT_EQ(tug[1].id, kTugStopKey);
    EXPECT_GT(tug[1].frame, kPushing);
    EXPECT_LE(tug[1].frame, moving_to);
    EXPECT_NE(run.log().find("frame 608: sound play Switches\\Jexa737VIZ_ParkingBrakeRelease.wav"), std::string::npos)
        << "the start releases the parking brake";
    const std::string end = run.file("manager.bin");
    EXPECT_EQ(vehicle(end, 0), std::make_pair(0, int32_t(0))) << "the cart gone with the brake off";
    EXPECT_EQ(vehicle(end, 3), std::make_pair(0, int32_t(0))) << "the fuel truck too";
}

// START NOW's label, by its white pixels in the button's text row.
int label_white(const Screen& s) { return s.white_in(165, 430, 117, 22); }
int label_left(const Screen& s) {
    for (int x = 165; x < 282; ++x)
        if (s.white_in(x, 430, 1, 22) > 0) return x;
    return -1;
}

TEST(EfbGroundRun, PushbackPageOffersStopOnlyWhileTheTugPushes) {
    const sim_run::Shared& run = ground_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen before = snapshot(run, kBeforePin), pinned = snapshot(run, kPinned);
    const Screen pushing = snapshot(run, kPushing), stopped = snapshot(run, kStopped);
    ASSERT_NE(before.dc, nullptr);
    ASSERT_NE(pinned.dc, nullptr);
    ASSERT_NE(pushing.dc, nullptr);
    ASSERT_NE(stopped.dc, nullptr);
    // The pin's two diamonds, Install at (12, 75) and Remove at (235.5, 75).
    EXPECT_EQ(before.count(20, 84, 14, 12, green), 0) << "no pin yet";
    EXPECT_GT(before.count(243, 84, 14, 12, green), 20);
    for (const Screen* s : {&pinned, &pushing, &stopped}) {
        EXPECT_GT(s->count(20, 84, 14, 12, green), 20) << "the pin installed";
        EXPECT_EQ(s->count(243, 84, 14, 12, green), 0);
        EXPECT_TRUE(grey_face(s->at(175, 430))) << "the start/stop button enabled";
    }
    EXPECT_EQ(label_white(pinned), label_white(before)) << "START NOW before and after the pin";
    EXPECT_EQ(label_white(stopped), label_white(pinned)) << "START NOW again once the tug has gone";
    EXPECT_NE(label_white(pushing), label_white(pinned)) << "STOP NOW while it pushes";
    // STOP NOW is a letter shorter than START NOW and far shorter than UNAVAILABLE: it starts further in.
    EXPECT_GT(label_left(pushing), label_left(pinned));
    EXPECT_GT(pushing.white_in(196, 150, 30, 17), 30) << "the distance still shown";
}

}  // namespace

}  // namespace efb_ground_run_test
