// The module inside jexa-sim, driven by a scenario as the simulator and an outside program would drive it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/sim_run.h"

namespace fs = std::filesystem;

namespace host_run_test {

namespace {

using sim_run::read_file;

class HostRunTest : public SimRun {
protected:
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

// The simulator always names the aircraft: without a title command the host gives the panel's first livery,
// so the first update's set-up (the magnetic variation grid, the livery's options) runs.
TEST_F(HostRunTest, WithoutATitleThePanelsFirstLiveryIsSetUp) {
    std::string expected = cfg();
    const std::string after = "description=\"Jexa 737-8, house livery\"\r\n";
    ASSERT_NE(expected.find(after), std::string::npos);
    expected.insert(expected.find(after) + after.size(), "MyConfig=Jexa_737_8_0\r\n");
    ASSERT_EQ(run("at 0 token 60 1.0\n"), 0);
    EXPECT_EQ(cfg(), expected);
}

// The columns of one trace row, by the header's names.
std::map<std::string, std::string> trace_columns(const std::string& trace, int row) {
    std::istringstream in(trace);
    std::string header, line;
    std::getline(in, header);
    for (int i = 0; i <= row; ++i) std::getline(in, line);
    std::map<std::string, std::string> out;
    std::istringstream h(header), l(line);
    std::string name, value;
    while (std::getline(h, name, ',') && std::getline(l, value, ',')) out[name] = value;
    return out;
}

// Without the frame number: the state alone.
std::string trace_state(const std::string& trace, int row) {
    std::istringstream in(trace);
    std::string line;
    for (int i = 0; i <= row; ++i) std::getline(in, line);
    return line.substr(line.find(','));
}

TEST_F(HostRunTest, TheAircraftFliesTheScenarioAndTheTraceRecordsIt) {
    panel = sim_run::kSystemOnly;   // the trace and the log only
    // The module sets its trim over the first frames: the aircraft is placed after them.
    const std::string scenario =
        "at 0 token 60 1.0\n"
        "at 15 send 710 0 1 0\n"   // the start levers at IDLE: the engines keep their fuel
        "at 15 send 712 0 1 0\n"
        "at 20 place 47.20 -122.31 5000 340 250 air\n"
        "at 20 fly bank 25\n"
        "at 250 key-event 65789 0\n"
        "at 250 key-event 65789 0\n"
        "at 280 key-event 65794 1\n"
        "at 320 pause 0\n"
        "at 330 fly off\n"
        "at 340 key-event 65695 4096\n";
    const std::string trace_arg = "--trace '" + (tmp / "trace.csv").string() + "'";
    ASSERT_EQ(run(scenario, 360, trace_arg), 0);
    std::string first = read_file(tmp / "trace.csv");
    // The first run loaded the fuel file's fuel and wrote its LoadFuel back to 0, and left its cockpit (trim,
    // engines, APU) in the autosave that a start-up loads: the second starts as the first without them.
    const fs::path fuel_file = "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Config.ini";
    fs::copy_file(source / "data" / fuel_file, tmp / fuel_file, fs::copy_options::overwrite_existing);
    fs::remove(tmp / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/autosave_Max8.Save");
    ASSERT_EQ(run(scenario, 360, trace_arg), 0);
    EXPECT_EQ(read_file(tmp / "trace.csv"), first);   // the same scenario, the same flight

    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 361);
    auto start = trace_columns(first, 21), turning = trace_columns(first, 240);
    EXPECT_NEAR(std::stod(start["alt_ft"]), 5000, 5);
    EXPECT_NEAR(std::stod(start["ias_kt"]), 250, 1);
    EXPECT_GT(std::stod(turning["bank"]), 23.0);
    EXPECT_NEAR(std::stod(turning["alt_ft"]), 5000, 100);
    EXPECT_GT(std::stod(turning["hdg_true"]), 350.0);
    EXPECT_EQ(trace_columns(first, 260)["rate"], "4.00");
    // Paused from 280 until the scenario's pause 0 at 320: the rows stand still.
    EXPECT_EQ(trace_columns(first, 290)["paused"], "1");
    EXPECT_EQ(trace_state(first, 285), trace_state(first, 315));
    EXPECT_NE(trace_state(first, 322), trace_state(first, 325));
    // The aileron event moves the surface: 4096 is a quarter of the axis, 12.5 % of the limit.
    EXPECT_NEAR(std::stod(trace_columns(first, 355)["aileron"]), 2.5, 0.05);
    EXPECT_EQ(read_file(tmp / "sim.log").find("non-finite"), std::string::npos);
}

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A shared run of the scenario with the manager's blocks and their SDK dump, nothing drawn.
const sim_run::Shared& with_sdk(const std::string& scenario, int frames) {
    return sim_run::shared_run({scenario, frames, "--companion --dump-sdk '@RUN@/sdk.bin'", sim_run::kSystemOnly});
}

// Parked on the battery alone: a VOR 1 failure detunes NAV 1 once (its standby already on 108.00), and the SDK
// block has the pump lights of unpowered pumps and the gear down and locked.
TEST_F(HostRunTest, AFailedVorIsDetunedAndTheGearLampsReachTheSdkBlock) {
    // NAV 1 on a VOR (112.30): only a VOR frequency is detuned.
    const sim_run::Shared& run =
        with_sdk("at 0 token 60 1.0\nat 0 key-event 65708 4656\nat 30 failure 79 1 -1 1\n", 60);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string log = run.log();
    EXPECT_EQ(count_of(log, "key 65708 2048"), 1u);
    EXPECT_NE(log.find("frame 30: key 65708 2048"), std::string::npos);
    EXPECT_EQ(count_of(log, "key 66447"), 0u);
    std::string sdk = run.file("sdk.bin");
    ASSERT_GE(sdk.size(), 3178u);
    const std::string hyd = sdk.substr(3158, 6), gear = sdk.substr(3164, 6), gear2 = sdk.substr(3173, 5);
    EXPECT_EQ(hyd, std::string("\x02\x02\x02\x02\x00\x00", 6));    // the four LOW PRESSURE lights
    EXPECT_EQ(gear, std::string("\x00\x02\x00\x02\x00\x02", 6));   // the three greens, no red
    EXPECT_EQ(gear2, std::string("\x02\x02\x02\x00\x00", 5));       // the second system's greens
}

// A scenario's gear position holds for its frame over the flight model's: the left leg short of down and
// locked loses its green lamps and lights its red one.
TEST_F(HostRunTest, AScenarioGearPositionReachesTheGearStep) {
    const std::string scenario = "at 0 token 60 1.0\n"
                                 "at 59 var \"GEAR ANIMATION POSITION\" keyframe 1 50\n"
                                 "at 60 var \"GEAR ANIMATION POSITION\" keyframe 1 50\n";
    const sim_run::Shared& run = with_sdk(scenario, 60);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string sdk = run.file("sdk.bin");
    ASSERT_GE(sdk.size(), 3178u);
    EXPECT_EQ(sdk.substr(3164, 6), std::string("\x00\x02\x02\x00\x00\x02", 6));
    EXPECT_EQ(sdk.substr(3173, 3), std::string("\x00\x02\x02", 3));   // the second system's left green
}

// The APU started on the simulator's unlimited fuel shows FAULT while it spools below 30 % and runs on, and
// the fire test lights the fire panel.
TEST_F(HostRunTest, ApuStartAndFireTestReachTheSdkBlock) {
    const std::string scenario = "at 0 token 60 1.0\n"
                                 "at 0 simvar \"UNLIMITED FUEL\" bool 1\n"
                                 "at 20 send 725 1 2 0\n"
                                 "at 300 send 746 1 2 0\n";
    const sim_run::Shared& run = with_sdk(scenario, 305);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string log = run.log();
    EXPECT_NE(log.find("frame 20: key 66704 0"), std::string::npos);
    EXPECT_EQ(count_of(log, "key 66705"), 0u) << "the unlimited fuel keeps it running";
    std::string sdk = run.file("sdk.bin");
    ASSERT_GE(sdk.size(), 725u);
    EXPECT_EQ(sdk.substr(700, 4), std::string("\x00\x00\x02\x00", 4));   // FAULT of DOOR, LOW OIL, FAULT, OVER SPEED
    EXPECT_EQ(static_cast<uint8_t>(sdk[705]) % 3, 2);                          // the APU fire switch lit
    EXPECT_EQ(static_cast<uint8_t>(sdk[706]) % 3, 2);                          // both engine fire switches
    EXPECT_EQ(static_cast<uint8_t>(sdk[707]) % 3, 2);
    EXPECT_EQ(sdk[712], 2) << "WHEEL WELL";
    EXPECT_EQ(sdk[715], 2) << "ENG 1 OVERHEAT";
    EXPECT_EQ(sdk[716], 2) << "ENG 2 OVERHEAT";
    EXPECT_EQ(sdk[713], 0) << "no FAULT";
}

// The simulator reports engine 2 on fire: the pulled handle rotated left fires the left bottle, the
// extinguisher event puts the simulator's fire out, and the handle's light goes dark.
TEST_F(HostRunTest, ExtinguisherPutsOutTheSimulatorsEngineFire) {
    const std::string scenario = "at 0 token 60 1.0\n"
                                 "at 0 token 888 1\n"
                                 "at 30 send 755 1 0 0\n"
                                 "at 40 send 756 1 0 0\n";
    const sim_run::Shared& run = with_sdk(scenario, 240);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::string log = run.log();
    EXPECT_EQ(count_of(log, "key 66708 12"), 1u);
    EXPECT_EQ(count_of(log, "key 66708"), 1u);
    std::string sdk = run.file("sdk.bin");
    ASSERT_GE(sdk.size(), 725u);
    EXPECT_EQ(static_cast<uint8_t>(sdk[707]), 6) << "rotated left, dark";
}

TEST_F(HostRunTest, AnUnwritableTraceIsRefused) {
    EXPECT_NE(run("at 0 token 60 1.0\n", 5, "--trace /nonexistent/dir/trace.csv"), 0);
}

}  // namespace

// Without the Permanent navigation data both CDUs show "DATA BASE INVALID" on the scratchpad line below the
// INIT/REF INDEX, as the SDK block carries their screens (rows of 24 bytes from offset 1068).
TEST_F(HostRunTest, MissingDatabaseShowsOnBothCduScreens) {
    fs::remove_all(tmp / "Documents/Prepar3D v5 Add-ons/JexaData/navdata/Permanent");
    // The render thread draws at its own pace, so the frames run at the simulator's.
    ASSERT_EQ(run("at 0 token 60 1.0\nat 1 window 10200 1\nat 40 snapshot CDU2_IFR\n", 45,
                  "--realtime --companion --dump-sdk '" + (tmp / "sdk.bin").string() + "'"),
              0);
    std::string sdk = read_file(tmp / "sdk.bin");
    ASSERT_GE(sdk.size(), 1068u + 2 * 336);
    for (int cdu = 0; cdu < 2; ++cdu) {
        size_t screen = 1068 + 336 * cdu;
        EXPECT_EQ(sdk.substr(screen, 24), "    INIT/REF INDEX      ") << "CDU " << cdu + 1;
        EXPECT_EQ(sdk.substr(screen + 13 * 24, 24), std::string("DATA BASE INVALID") + '\0' + std::string(6, ' '))
            << "CDU " << cdu + 1;
    }
    EXPECT_TRUE(fs::exists(tmp / "out/CDU2_IFR_FO_IFR_f00040.png"));
}

// A CDU driven by name from the scenario and read back as text: the same text every run.
TEST_F(HostRunTest, CduKeysTypeAndTheScreenIsWrittenAsText) {
    const std::string scenario =
        "at 0 token 60 1.0\n"
        "at 1 window 10185 1\n"
        "at 20 cdu-key 1 INIT_REF\n"
        "at 22 cdu-type 1 \"KSEA\"\n"
        "at 24 cdu-key 1 CLR\n"
        "at 26 cdu-key 1 BRT_DOWN\n"
        "at 30 cdu-key 2 BRT_UP\n"
        "at 32 cdu-text 1\n"
        "at 32 snapshot CDU1\n";
    std::string texts[2];
    for (std::string& text : texts) {
        fs::remove_all(tmp / "out");
        fs::remove(tmp / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/autosave_Max8.Save");   // the same start
        ASSERT_EQ(run(scenario, 34, "--companion --dump-sdk '" + (tmp / "sdk.bin").string() + "'"), 0);
        text = read_file(tmp / "out/CDU1_00032.txt");
        std::string sdk = read_file(tmp / "sdk.bin");
        ASSERT_GE(sdk.size(), 870u);
        EXPECT_EQ(static_cast<uint8_t>(sdk[868]), 19) << "CDU 1 one detent dimmer";
        EXPECT_EQ(static_cast<uint8_t>(sdk[869]), 20) << "CDU 2 already at the brightest";
        EXPECT_TRUE(fs::exists(tmp / "out/CDU1_Standard_f00032.png"));
    }
    ASSERT_EQ(texts[0].size(), sim_run::kCduTextBytes);
    EXPECT_EQ(texts[0].substr(13 * 25, 25), "KSE" + std::string(21, ' ') + "\n");
    EXPECT_EQ(texts[0].substr(0, 25), "      PERF INIT     1/2 \n");   // INIT REF on the ground: PERF INIT
    EXPECT_EQ(texts[0].substr(14 * 25, 25), std::string(20, 'L') + "sssL\n");
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_NE(log().find("send command 1196 play 1 value 1 value2 0"), std::string::npos) << "CLR released";
}

TEST_F(HostRunTest, EachSeenUnitIsDrawnOnceATickAndTwoRunsGiveTheSamePictures) {
    const std::string scenario =
        "at 0 title \"Jexa 737-8 Charter Colours\"\n"
        "at 5 window 10220 1\n"
        "at 40 snapshot PFD_CAPT\n"
        "at 40 snapshot ND_CAPT\n";
    ASSERT_EQ(run(scenario, 40), 0);
    std::string summary = read_file(tmp / "out/summary.txt");
    // PFD_CAPT (unit 1), ND_CAPT (unit 0) and CDU 1 on the captain's panel, the standby display; the first
    // officer's units have no gauge in this panel. Surfaces come one unit per update, so each unit starts a
    // frame later than the one before it.
    std::string drawn = summary.substr(summary.find("unit frames drawn"));
    drawn = drawn.substr(0, drawn.find('\n'));
    std::istringstream counts(drawn.substr(std::string("unit frames drawn").size()));
    int frames[7];
    for (int& f : frames) counts >> f;
    // The render thread runs beside the frames, so a loaded machine may skip ticks: the lower bound only says
    // drawing keeps up with the run.
    for (int u : {0, 1, 4, 6}) {
        EXPECT_GE(frames[u], 20) << u;
        EXPECT_LE(frames[u], 39) << u << ": at most one a tick";
    }
    for (int u : {2, 3, 5}) EXPECT_EQ(frames[u], 0) << u;
    // What the frames cost: the pace against the simulator's, the update's spread, and a time for each drawn
    // unit only.
    double rate = 0, ratio = 0, median = 0, p99 = 0;
    ASSERT_EQ(std::sscanf(summary.c_str() + summary.find("frames a second"),
                          "frames a second %lf (%lf times the simulator's 18)", &rate, &ratio), 2) << summary;
    EXPECT_GT(rate, 0);
    EXPECT_NEAR(ratio, rate / 18, 0.06);
    ASSERT_EQ(std::sscanf(summary.c_str() + summary.find("module update"),
                          "module update %lf ms median, %lf ms 99th percentile", &median, &p99), 2) << summary;
    EXPECT_GT(median, 0);
    EXPECT_GE(p99, median);
    std::string draw = summary.substr(summary.find("unit draw time"));
    draw = draw.substr(0, draw.find('\n'));
    for (int u : {0, 1, 4, 6}) EXPECT_NE(draw.find(" " + std::to_string(u) + ":"), std::string::npos) << draw;
    for (int u : {2, 3, 5}) EXPECT_EQ(draw.find(" " + std::to_string(u) + ":"), std::string::npos) << draw;
    std::map<std::string, std::string> first;
    for (auto& e : fs::directory_iterator(tmp / "out"))
        if (e.path().extension() == ".png") first[e.path().filename().string()] = read_file(e.path());
    ASSERT_EQ(first.size(), 4u);   // each snapshot shows the gauge's instances: the panel's and the pop-up's
    fs::remove_all(tmp / "out");
    fs::remove_all(tmp / "Documents");
    sim_run::copy_documents(source / "data/Documents", tmp / "Documents");
    ASSERT_EQ(run(scenario, 40), 0);
    for (const auto& [name, bytes] : first) EXPECT_EQ(read_file(tmp / "out" / name), bytes) << name;
}

}  // namespace host_run_test
