// The 3-D cockpit and the exterior model through jexa-sim: the demo's switch to the virtual cockpit and its
// clicks, with models that declare every name, and models that declare only a few.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {

struct NamedWrite {
    int frame;
    std::string name;
    double value;
};

std::vector<NamedWrite> named_writes(const std::string& log) {
    std::vector<NamedWrite> out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        int frame = 0;
        char name[200];
        double value = 0;
        if (std::sscanf(line.c_str(), "frame %d: named %199s = %lf", &frame, name, &value) == 3)
            out.push_back({frame, name, value});
    }
    return out;
}

std::vector<NamedWrite> of(const std::vector<NamedWrite>& all, const std::string& name) {
    std::vector<NamedWrite> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const NamedWrite& w) { return w.name == name; });
    return out;
}

constexpr int kFrames = 60;
constexpr int kAtArmFrame = 45;
// The demo with the A/T ARM switch clicked on in the 3-D cockpit.
sim_run::RunInputs demo_vc(int frames = kFrames) {
    return {sim_run::scenario_file("demo.txt") + "at 45 named \"VC_Automatic_Flight_trigger_VAL\" 1\n", frames,
            "--models all", sim_run::kSystemOnly};
}

TEST(VcRun, TheFirstSwitchToTheVirtualCockpitRefreshesNineTimesSixApart) {
    const sim_run::Shared& run = sim_run::shared_run(demo_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    // A variable that never changes is written only at the first call and in forced passes.
    const std::vector<NamedWrite> style = of(named_writes(run.log()), "VC_Taxi_Light_Style_VAL");
    ASSERT_GE(style.size(), 10u);
    const int view = sim_run::log_frame_of(run.log(), "view");
    std::vector<int> after;
    for (const NamedWrite& w : style)
        if (w.frame >= 10) after.push_back(w.frame);
    ASSERT_EQ(after.size(), 9u);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], after[0] + 6 * static_cast<int>(i));
    EXPECT_LE(after[0], std::max(view, 10) + 1);
    // The forced passes are the summary's busiest updates.
    const std::string summary = run.file("out/summary.txt");
    long long most = 0;
    const size_t at = summary.find("named writes");
    ASSERT_NE(at, std::string::npos) << summary;
    ASSERT_EQ(std::sscanf(summary.c_str() + summary.find("at most", at), "at most %lld", &most), 1);
    std::map<int, int> per_frame;
    for (const NamedWrite& w : named_writes(run.log())) ++per_frame[w.frame];
    EXPECT_GE(most, per_frame[after[1]]);
    EXPECT_GT(per_frame[after[1]], 140);
}

TEST(VcRun, TheDemosClicksMoveTheLandingLightAndOpenTheCaptainsWindow) {
    const sim_run::Shared& run = sim_run::shared_run(demo_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<NamedWrite> all = named_writes(run.log());
    std::vector<double> lever;
    int last_frame = 0;
    for (const NamedWrite& w : of(all, "VC_Landing_Light_1_SW_VAL"))
        if (w.frame >= 30 && (lever.empty() || lever.back() != w.value)) {
            lever.push_back(w.value);
            last_frame = w.frame;
        }
    EXPECT_EQ(lever, (std::vector<double>{2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20}));
    // Eight calls, one a frame, and one more in a frame with a forced pass.
    EXPECT_GE(last_frame, 36);
    EXPECT_LE(last_frame, 37);
    int taken = 0;
    for (const NamedWrite& w : of(all, "VC_Miscellaneous_trigger_VAL")) taken += w.value == 0.0;
    EXPECT_EQ(taken, 3);

    double widest = 0;
    int first_open = 0;
    for (const NamedWrite& w : of(all, "VC_CAPT_Window_VAL")) {
        if (w.value > 0 && !first_open) first_open = w.frame;
        widest = std::max(widest, w.value);
    }
    EXPECT_EQ(first_open, 40);
    EXPECT_EQ(widest, 50.0);
    EXPECT_EQ(sim_run::log_until(run.log(), 39).find("VC_FO_Window_VAL = 3"), std::string::npos);
}

// The switch stays on only while the autothrottle can arm: at the gate on the battery it trips back at once,
// and its lever returns from where it had come to.
TEST(VcRun, TheAutomaticFlightPanelsClickReachesTheAtArmSwitch) {
    const sim_run::Shared& run = sim_run::shared_run(demo_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<NamedWrite> all = named_writes(run.log());
    std::vector<double> lever;
    int first = 0;
    for (const NamedWrite& w : of(all, "VC_AT_SW_VAL"))
        if (lever.empty() || lever.back() != w.value) {
            lever.push_back(w.value);
            if (w.value > 0 && !first) first = w.frame;
        }
    EXPECT_EQ(lever, (std::vector<double>{0, 2.5, 5, 2.5, 0}));
    EXPECT_EQ(first, kAtArmFrame);
    int taken = 0;
    for (const NamedWrite& w : of(all, "VC_Automatic_Flight_trigger_VAL")) taken += w.frame == kAtArmFrame && w.value == 0.0;
    EXPECT_EQ(taken, 1);
}

// In the air with the engines running the autothrottle can arm: the switch holds and its lever stays up.
TEST(VcRun, InFlightTheAtArmClickArmsTheAutothrottle) {
    sim_run::RunInputs in{"at 0 token 336 256\n"
                          "at 0 title \"Jexa 737-8 Charter Colours\"\n"
                          "at 1 place 47.20 -122.31 5000 340 250 air\n"
                          "at 1 send 710 1 1 0\n"
                          "at 1 send 712 1 1 0\n"
                          "at 8 named \"VC_Automatic_Flight_trigger_VAL\" 1\n",
                          16, "--models all", sim_run::kSystemOnly};
    const sim_run::Shared& run = sim_run::shared_run(in);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<double> lever;
    for (const NamedWrite& w : of(named_writes(run.log()), "VC_AT_SW_VAL"))
        if (w.frame >= 8) lever.push_back(w.value);
    EXPECT_EQ(lever, (std::vector<double>{2.5, 5, 7.5, 10, 10}));
}

// The log's lines of the run that hold the text.
std::vector<std::string> lines_with(const std::string& log, const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
}

TEST(VcRun, TheDemosNoseChockHoldsBothBrakesOnceAndItsCargoDoorOpensTheExit) {
    const sim_run::Shared& run = sim_run::shared_run(demo_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string& log = run.log();
    const std::vector<std::string> left = lines_with(log, "key 66387 "), right = lines_with(log, "key 66388 ");
    ASSERT_EQ(left.size(), 1u) << log;
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NE(left[0].find("key 66387 16383"), std::string::npos) << left[0];
    EXPECT_NE(right[0].find("key 66388 16383"), std::string::npos) << right[0];
    EXPECT_EQ(sim_run::log_frame_of(log, "key 66387 16383"), 32);
    const std::vector<std::string> exit = lines_with(log, "set-data 27 ");
    ASSERT_EQ(exit.size(), 1u) << log;
    EXPECT_EQ(exit[0].substr(exit[0].size() - 2), "=1") << exit[0];
    const std::vector<NamedWrite> chock = of(named_writes(log), "Jexa_NLG_Aft_Chock_VAL");
    ASSERT_FALSE(chock.empty());
    EXPECT_EQ(chock.back().value, 60.0);
}

TEST(VcRun, APressedLightsLensGoesInAndComesOutOnceItsOwnerHasCountedItDown) {
    sim_run::RunInputs in{"at 0 token 60 1.0\nat 8 send 39 1 0 0\n", 30, "--models all", sim_run::kSystemOnly};
    const sim_run::Shared& run = sim_run::shared_run(in);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<double> lens;
    for (const NamedWrite& w : of(named_writes(run.log()), "VC_GENERAL_LIGHT_NOT_ARMED_VAL"))
        if (lens.empty() || lens.back() != w.value) lens.push_back(w.value);
    EXPECT_EQ(lens, (std::vector<double>{0, 2.5, 5, 7.5, 10, 7.5, 5, 2.5, 0}));
    for (const NamedWrite& w : of(named_writes(run.log()), "VC_GENERAL_LIGHT_ELT_VAL")) EXPECT_EQ(w.value, 0.0);
}

// The exterior follows the aircraft: the parking brake the demo sets builds its pressure 18 an update.
TEST(VcRun, TheExteriorShowsTheParkingBrakesPressure) {
    const sim_run::Shared& demo = sim_run::shared_run(demo_vc());
    ASSERT_EQ(demo.status, 0) << demo.problem;
    std::vector<double> pressure;
    for (const NamedWrite& w : of(named_writes(demo.log()), "Animation_Brake_Pressure_Left_VAL"))
        if (pressure.empty() || pressure.back() != w.value) pressure.push_back(w.value);
    EXPECT_EQ(pressure, (std::vector<double>{0, 18, 36, 54, 72, 90, 100}));
}

TEST(VcRun, TwoRunsWriteTheSame) {
    const sim_run::Shared& a = sim_run::shared_run(demo_vc());
    const sim_run::Shared& b = sim_run::shared_run(demo_vc(kFrames + 1));
    ASSERT_EQ(a.status, 0) << a.problem;
    ASSERT_EQ(b.status, 0) << b.problem;
    std::vector<NamedWrite> wa = named_writes(a.log()), wb = named_writes(b.log());
    // The random values come from a sequence seeded by the clock: a value drawn twice in a row is not written.
    // The cabin's window shades take their places by the same draws.
    const auto drop = [](std::vector<NamedWrite>& w) {
        w.erase(std::remove_if(w.begin(), w.end(),
                               [](const NamedWrite& x) {
                                   return x.frame > kFrames || x.name.rfind("VC_Random_", 0) == 0 ||
                                          x.name.rfind("Animation_CabinWindow_", 0) == 0;
                               }),
                w.end());
    };
    drop(wa);
    drop(wb);
    ASSERT_EQ(wa.size(), wb.size());
    for (size_t i = 0; i < wa.size(); ++i) {
        EXPECT_EQ(wa[i].name, wb[i].name);
        EXPECT_EQ(wa[i].frame, wb[i].frame);
        EXPECT_EQ(wa[i].value, wb[i].value) << wa[i].name;
    }
}

TEST(VcRun, NamesTheModelsDoNotDeclareAreNotWritten) {
    sim_run::RunInputs in{"at 0 token 60 1.0\nat 3 named \"VC_Miscellaneous_trigger_VAL\" 1\n", 8,
                          "--models '@RUN@/Documents/models.txt'", sim_run::kSystemOnly};
    in.documents = {{"models.txt", "# the captain's window only\nVC_CAPT_Window_VAL\n\n  VC_Miscellaneous_trigger_VAL  \n"}};
    const sim_run::Shared& run = sim_run::shared_run(in);
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<std::string> names;
    for (const NamedWrite& w : named_writes(run.log()))
        if (std::find(names.begin(), names.end(), w.name) == names.end()) names.push_back(w.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"VC_CAPT_Window_VAL", "VC_Miscellaneous_trigger_VAL"}));
    double widest = 0;
    for (const NamedWrite& w : of(named_writes(run.log()), "VC_CAPT_Window_VAL")) widest = std::max(widest, w.value);
    EXPECT_GT(widest, 0.0);
}

// The system panels' scenario: the gear panel's parking brake released and set again, the fuel panel's centre
// left pump switched off and the trim events sent from the flight control panel, in the virtual cockpit view with
// every name declared.
constexpr int kPanelFrames = 70;
sim_run::RunInputs panels_vc(int frames = kPanelFrames) {
    return {sim_run::scenario_file("vc_panels.txt"), frames, "--models all --companion --dump-sdk '@RUN@/sdk.bin'",
            sim_run::kSystemOnly};
}

std::vector<double> changes(const std::vector<NamedWrite>& writes, int from_frame) {
    std::vector<double> out;
    for (const NamedWrite& w : writes)
        if (w.frame >= from_frame && (out.empty() || out.back() != w.value)) out.push_back(w.value);
    return out;
}

TEST(VcRun, TheGearPanelReleasesAndSetsTheParkingBrakeAndTheFuelPanelStopsAPump) {
    const sim_run::Shared& run = sim_run::shared_run(panels_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<NamedWrite> all = named_writes(run.log());
    EXPECT_EQ(changes(of(all, "VC_Parking_Brake_SW_VAL"), 30), (std::vector<double>{7.5, 5, 2.5, 0, 2.5, 5, 7.5, 10}));
    // Each code is taken in the frame it came and the trigger set back to 0.
    const std::pair<const char*, int> clicks[] = {{"VC_Gear_trigger_VAL", 30}, {"VC_Gear_trigger_VAL", 50},
                                                  {"VC_Fuel_trigger_VAL", 55}};
    for (const auto& [trigger, frame] : clicks) {
        int taken = 0;
        for (const NamedWrite& w : of(all, trigger)) taken += w.frame == frame && w.value == 0.0;
        EXPECT_EQ(taken, 1) << trigger << " " << frame;
    }
    EXPECT_EQ(changes(of(all, "VC_Fuel_CENTER_L_SW_VAL"), 55), (std::vector<double>{7.5, 5, 2.5, 0}));
    // The flight control panel's trim codes send the simulator's trim events without a test.
    const std::vector<std::string> up = lines_with(run.log(), "key 65615 "), down = lines_with(run.log(), "key 65607 ");
    ASSERT_EQ(up.size(), 1u) << run.log().size();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(up[0], "frame 60: key 65615 1");
    EXPECT_EQ(down[0], "frame 62: key 65607 1");
    const std::string sdk = run.file("sdk.bin");
    ASSERT_GT(sdk.size(), 3178u);
    EXPECT_EQ(static_cast<uint8_t>(sdk[3178]), 1) << "parking brake set";
    EXPECT_EQ(static_cast<uint8_t>(sdk[3104]), 0) << "centre left pump off";
}

// The models' name list declares every name the module writes: the forced passes of the view change write
// every panel's variables.
TEST(VcRun, EveryNameWrittenIsInTheModelsList) {
    const sim_run::Shared& run = sim_run::shared_run(panels_vc());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::istringstream list(sim_run::read_file(std::filesystem::path(JEXA_SOURCE_DIR) / "data/models/names.txt"));
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line);
    std::set<std::string> written;
    for (const NamedWrite& w : named_writes(run.log())) written.insert(w.name);
    ASSERT_GT(written.size(), 900u);
    for (const std::string& name : written) EXPECT_EQ(listed.count(name), 1u) << name;
}

TEST(VcRun, TwoPanelRunsLogTheSame) {
    const sim_run::Shared& a = sim_run::shared_run(panels_vc());
    const sim_run::Shared& b = sim_run::shared_run(panels_vc(kPanelFrames + 1));
    ASSERT_EQ(a.status, 0) << a.problem;
    ASSERT_EQ(b.status, 0) << b.problem;
    // The random values and the window shades come from a sequence seeded by the clock.
    const auto kept = [](const std::string& log) {
        std::string out;
        for (const std::string& line : lines_with(log, "frame ")) {
            int frame = 0;
            if (std::sscanf(line.c_str(), "frame %d:", &frame) == 1 && frame < kPanelFrames &&
                line.find("VC_Random_") == std::string::npos && line.find("Animation_CabinWindow_") == std::string::npos)
                out += line + "\n";
        }
        return out;
    };
    const std::string la = kept(a.log()), lb = kept(b.log());
    ASSERT_GT(la.size(), 10000u);
    EXPECT_EQ(sim_run::first_difference(la, lb), "");
}

}  // namespace

// The route entry of the route edits scenario up to its EXEC, which one run presses on the CDU gauge and the
// other on the 3-D cockpit's CDU; the second also clicks the captain's FPV button while the panel is powered.
constexpr int kRouteExecFrame = 108, kRouteFrames = 112, kFpvPressFrame = 90, kFpvReleaseFrame = 94;
sim_run::RunInputs route_executed(bool from_vc) {
    std::istringstream in(sim_run::scenario_file("route_edits.txt"));
    std::string text;
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        if (std::sscanf(line.c_str(), "at %d", &frame) == 1 && frame >= kRouteExecFrame) continue;
        text += line + "\n";
    }
    char tail[400];
    if (from_vc)
        std::snprintf(tail, sizeof tail,
                      "at %d named \"VC_Navigation_trigger_VAL\" 95\n"
                      "at %d named \"VC_Instruments_trigger_VAL\" 19\n"
                      "at %d named \"VC_Instruments_trigger_VAL\" 20\n",
                      kRouteExecFrame, kFpvPressFrame, kFpvReleaseFrame);
    else
        std::snprintf(tail, sizeof tail, "at %d cdu-key 1 EXEC\n", kRouteExecFrame);
    text += tail;
    text += "at 107 cdu-text 1\nat 111 cdu-text 1\n";
    return {text, kRouteFrames, "--companion --models all", sim_run::kCduOnly};
}

TEST(VcRun, TheCdusExecKeyInTheVirtualCockpitExecutesTheRouteAsTheGaugesDoes) {
    const sim_run::Shared& gauge = sim_run::shared_run(route_executed(false));
    const sim_run::Shared& vc = sim_run::shared_run(route_executed(true));
    ASSERT_EQ(gauge.status, 0) << gauge.problem;
    ASSERT_EQ(vc.status, 0) << vc.problem;
    const std::string before = vc.file("out/CDU1_00107.txt"), after = vc.file("out/CDU1_00111.txt");
    ASSERT_EQ(after.size(), sim_run::kCduTextBytes);
    EXPECT_NE(sim_run::cdu_row(before, 0), sim_run::cdu_row(after, 0));
    EXPECT_NE(sim_run::cdu_row(after, 0).find("ACT RTE 1"), std::string::npos) << sim_run::cdu_row(after, 0);
    EXPECT_EQ(after, gauge.file("out/CDU1_00111.txt"));
    int taken = 0;
    for (const NamedWrite& w : of(named_writes(vc.log()), "VC_Navigation_trigger_VAL"))
        taken += w.frame == kRouteExecFrame && w.value == 0.0;
    EXPECT_EQ(taken, 1);
}

TEST(VcRun, TheCaptainsFpvButtonGoesInAndComesOutOnceItsOwnerLetsGo) {
    const sim_run::Shared& run = sim_run::shared_run(route_executed(true));
    ASSERT_EQ(run.status, 0) << run.problem;
    EXPECT_EQ(changes(of(named_writes(run.log()), "VC_CAPT_EFIS_FPV_SW_VAL"), kFpvPressFrame),
              (std::vector<double>{2.5, 5, 7.5, 10, 7.5, 5, 2.5, 0}));
    EXPECT_EQ(sim_run::log_frame_of(run.log(), "named VC_CAPT_EFIS_FPV_SW_VAL = 2.5"), kFpvPressFrame);
}
