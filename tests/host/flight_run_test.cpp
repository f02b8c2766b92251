// The KSEA to KPDX flight through jexa-sim in two parts the suite can afford (scripts/flight.sh flies the whole
// of data/scenarios/flight.txt): the departure, from cold and dark at the gate to CMD A in the climb; and the
// arrival, from the cruise at FL200 south of CHEHA through the VNAV descent and the ILS 10R autoland to the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace {


constexpr int kFrames = 6700;
constexpr int kTogaFrame = 5620;   // the scenario's TO/GA press
constexpr double kVr = 144;
constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

const sim_run::Shared& departure() {
    return sim_run::shared_run({sim_run::scenario_file("flight.txt"), kFrames,
                                "--companion --trace '@RUN@/trace.csv'", sim_run::kCduOnly});
}

// The arrival: the flight's own setup (battery, IRSs, the CDU's route and performance pages, the MCP) on running
// engines, the aircraft put where the whole flight is at frame 17000, DIRECT TO LEWIS with CMD A, LNAV and VNAV,
// then the flight's own commands from frame 17000 on, 15500 frames earlier.
constexpr int kArrivalShift = 15500;
constexpr int kArrivalFrames = 19000;

// The DES page through the VNAV descent, for its vertical deviation from the path.
constexpr int kDescentPageFirst = 4500, kDescentPageLast = 12500, kDescentPageStep = 1000;

std::string descent_pages() {
    std::string out;
    for (int f = kDescentPageFirst; f <= kDescentPageLast; f += kDescentPageStep)
        out += "at " + std::to_string(f) + " cdu-text 1\n";
    return out;
}

// The place puts the gear down under the lever the module already holds up: the lever goes down and up again.
std::string arrival_scenario() {
    std::istringstream in(sim_run::scenario_file("flight.txt"));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        int frame = 0, used = 0;
        if (std::sscanf(line.c_str(), "at %d %n", &frame, &used) != 1) continue;
        const std::string rest = line.substr(static_cast<size_t>(used));
        const bool setup = frame <= 40 && rest.rfind("send 725 ", 0) != 0 && rest.rfind("engines ", 0) != 0;
        if (setup || (frame >= 1180 && frame <= 1328)) out += line + "\n";
        if (frame >= 17000) out += "at " + std::to_string(frame - kArrivalShift) + " " + rest + "\n";
    }
    return out + R"(at 0 engines 1
at 2 send 710 1 1 0
at 2 send 712 1 1 0
at 30 send 654 1 0 0
at 30 send 657 1 0 0
at 1400 place 46.6191677 -122.9457190 20000 174 303 air
at 1401 send 1352 1 0 0
at 1402 send 231 1 1 0
at 1404 cdu-key 1 LEGS
at 1406 cdu-type 1 "LEWIS"
at 1406 cdu-key 1 LSK1L
at 1408 cdu-key 1 EXEC
at 1410 send 244 1 0 0
at 1411 send 244 1 1 0
at 1412 send 241 1 0 0
at 1413 send 241 1 1 0
at 1430 send 235 1 0 0
at 1431 send 235 1 1 0
at 1460 send 1352 1 1 0
at 1490 send 1352 1 0 0
at 1500 cdu-key 1 PROG
at 1502 cdu-text 1
at 1504 cdu-key 1 INIT_REF
at 1506 cdu-text 1
at 4000 cdu-key 1 VNAV
)" + descent_pages();
}

const sim_run::Shared& arrival() {
    return sim_run::shared_run({arrival_scenario(), kArrivalFrames, "--companion --trace '@RUN@/trace.csv'",
                                sim_run::kCduOnly});
}

using sim_run::log_frame_of;
using Row = std::map<std::string, double>;

const Row* row_at(const std::vector<Row>& rows, int frame) {
    for (const Row& r : rows)
        if (static_cast<int>(r.at("frame")) == frame) return &r;
    return nullptr;
}

// The annunciations of the takeoff, each after the one before it and inside its window of frames.
TEST(FlightDeparture, TakeoffModesInOrder) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    struct Case {
        const char* fma;
        int from, to;
    };
    // The switch is armed once both engines run: an engine coming up to run would trip it.
    const Case cases[] = {
        {"FMA: A/T ARM", 4920, 4921},
        {"FMA: A/T N1", kTogaFrame, kTogaFrame + 1},
        {"FMA: pitch TO/GA", kTogaFrame, kTogaFrame + 1},
        {"FMA: A/T THR HLD", kTogaFrame + 1, 6300},
        {"FMA: roll LNAV", 6000, 6600},
        {"FMA: pitch VNAV SPD", 6000, 6600},
        {"FMA: autoland CMD", 6601, 6603},
    };
    int previous = 0;
    for (const Case& c : cases) {
        const int at = log_frame_of(log, c.fma);
        EXPECT_GE(at, c.from) << c.fma;
        EXPECT_LE(at, c.to) << c.fma;
        EXPECT_GE(at, previous) << c.fma << " out of order";
        if (at > previous) previous = at;
    }
    // After THR HLD the A/T goes back to ARM above 800 ft, before CMD A.
    const size_t hold = log.find("FMA: A/T THR HLD");
    ASSERT_NE(hold, std::string::npos);
    const int rearm = log_frame_of(log.substr(hold), "FMA: A/T ARM");
    EXPECT_GT(rearm, log_frame_of(log, "FMA: A/T THR HLD"));
    EXPECT_LT(rearm, 6601);
}

// Placed on the 16L threshold, runway awareness names the runway word by word as the take-off roll begins.
TEST(FlightDeparture, OnRunway16LSpokenOnTheThreshold) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const size_t placed = log.find("frame 5600:");
    ASSERT_NE(placed, std::string::npos);
    std::vector<std::string> words;
    std::vector<int> frames;
    std::istringstream in(log.substr(placed));
    const std::string mark = "sound play EGPWS\\Jexa737VIZ_RAAS_";
    for (std::string line; std::getline(in, line);) {
        size_t at = line.find(mark);
        if (at == std::string::npos) continue;
        words.push_back(line.substr(at + mark.size(), line.find(".wav", at) - at - mark.size()));
        frames.push_back(std::atoi(line.c_str() + 6));
    }
    // Put on the threshold's very edge it is first approaching the runway; rolling on, it is on it.
    const size_t on = static_cast<size_t>(std::find(words.begin(), words.end(), "OnRunway") - words.begin());
    ASSERT_LE(on + 4, words.size());
    EXPECT_EQ(std::vector<std::string>(words.begin() + static_cast<long>(on), words.begin() + static_cast<long>(on) + 4),
              (std::vector<std::string>{"OnRunway", "1", "6", "Left"}));
    EXPECT_LT(frames[on + 3], kTogaFrame + 90);
    for (size_t i = 1; i < words.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]) << "one word after another";
}

// The A/T's levers bring takeoff thrust up from the pilot's 40 %, and hold it (THR HLD) through the lift-off at
// VR or above; the gear comes up and the aircraft climbs through 1000 ft before CMD A; fuel burns.
TEST(FlightDeparture, TakeoffThrustLiftOffAndClimb) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), static_cast<size_t>(kFrames - 10));
    const Row* before = row_at(rows, kTogaFrame - 1);
    const Row* rolling = row_at(rows, 5900);
    ASSERT_TRUE(before && rolling);
    EXPECT_LT(before->at("lever1"), 0.3);
    for (const char* k : {"lever1", "lever2"}) EXPECT_GT(rolling->at(k), 0.45) << k;
    for (const char* k : {"n1_1", "n1_2"}) EXPECT_GT(rolling->at(k), 85) << k;

    // The pilot rotates at VR to the takeoff attitude, and the aircraft lifts off well before the speed it then
    // climbs at.
    const Row* rotate = nullptr;
    const Row* lift = nullptr;
    for (const Row& r : rows) {
        if (r.at("frame") <= kTogaFrame) continue;
        if (!rotate && r.at("pitch") > 0.1) rotate = &r;
        if (!lift && r.at("on_ground") == 0) lift = &r;
    }
    ASSERT_NE(rotate, nullptr) << "no rotation";
    ASSERT_NE(lift, nullptr) << "no lift-off";
    EXPECT_GE(rotate->at("ias_kt"), kVr);
    EXPECT_LT(rotate->at("ias_kt"), kVr + 5);
    EXPECT_GE(lift->at("ias_kt"), kVr);
    EXPECT_LT(lift->at("ias_kt"), kVr + 30);

    const Row* cmd = row_at(rows, 6600);
    ASSERT_NE(cmd, nullptr);
    EXPECT_GT(cmd->at("agl_ft"), 1000);
    EXPECT_EQ(cmd->at("gear"), 0) << "gear up";
    EXPECT_GT(cmd->at("ias_kt"), kVr);
    // From the module's fuel load (its first quantities reach the simulator in the first seconds) to the climb.
    const Row* loaded = row_at(rows, 1000);
    ASSERT_NE(loaded, nullptr);
    EXPECT_LT(rows.back().at("fuel_kg"), loaded->at("fuel_kg") - 150) << "the APU and both engines burn fuel";
}

// The arrival's annunciations in the crew's order: VNAV takes the cruise and descends (the A/T retards to
// idle), APP arms and captures the localizer and the glide slope, both autopilots give LAND 3, then the flare,
// the retard and the rollout.
TEST(FlightArrival, ModesInOrder) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const char* order[] = {"FMA: pitch VNAV PTH", "FMA: A/T RETARD",       "FMA: roll armed VOR/LOC",
                           "FMA: pitch armed G/S", "FMA: roll VOR/LOC",    "FMA: pitch G/S",
                           "FMA: autoland LAND 3", "FMA: pitch armed FLARE", "FMA: pitch FLARE"};
    int previous = 1400;
    for (const char* fma : order) {
        const int at = log_frame_of(log, fma);
        EXPECT_GE(at, previous) << fma;
        if (at > previous) previous = at;
    }
    const size_t flare = log.find("FMA: pitch FLARE");
    ASSERT_NE(flare, std::string::npos);
    const int retard = log_frame_of(log.substr(flare), "FMA: A/T RETARD");
    const int rollout = log_frame_of(log.substr(flare), "FMA: roll ROLLOUT");
    EXPECT_GT(retard, previous) << "the retard after the flare";
    EXPECT_GT(rollout, retard) << "the rollout after the touchdown's retard";
}

// The touchdown on the 10R centreline past the threshold at a landing's sink rate; the speed brake deploys and
// the autobrake stops the aircraft on the runway.
TEST(FlightArrival, TouchdownAndStop) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), static_cast<size_t>(kArrivalFrames - 10));
    const Row* last_air = nullptr;
    const Row* touchdown = nullptr;
    for (size_t i = 1; i < rows.size() && !touchdown; ++i)
        if (rows[i].at("frame") > 1400 && rows[i - 1].at("on_ground") == 0 && rows[i].at("on_ground") == 1) {
            last_air = &rows[i - 1];
            touchdown = &rows[i];
        }
    ASSERT_NE(touchdown, nullptr) << "no touchdown";
    // Along and across the localizer's true course from the threshold, in feet.
    constexpr double kLat0 = 45.595155, kLon0 = -122.621510, kCourse = 119.07 * kRadPerDeg, kFtPerRad = 20925646.0;
    auto along_across = [&](const Row& r, double* along, double* across) {
        const double n = (r.at("lat") - kLat0) * kRadPerDeg * kFtPerRad;
        const double e = (r.at("lon") - kLon0) * kRadPerDeg * kFtPerRad * std::cos(kLat0 * kRadPerDeg);
        *along = n * std::cos(kCourse) + e * std::sin(kCourse);
        *across = -n * std::sin(kCourse) + e * std::cos(kCourse);
    };
    double along = 0, across = 0;
    along_across(*touchdown, &along, &across);
    EXPECT_GT(along, 700);
    EXPECT_LT(along, 2500);
    EXPECT_LT(std::fabs(across), 30);
    EXPECT_GT(last_air->at("vs_fpm"), -360) << "a landing, not an arrival";
    EXPECT_LT(last_air->at("vs_fpm"), 0);
    const Row& end = rows.back();
    EXPECT_EQ(end.at("on_ground"), 1);
    EXPECT_LT(end.at("gs_kt"), 1) << "stopped";
    EXPECT_GT(end.at("speedbrake"), 0.9) << "the speed brake deployed";
    along_across(end, &along, &across);
    EXPECT_LT(along, 11000) << "on the runway";
    EXPECT_LT(std::fabs(across), 30);
}

// Stabilised at 1000 ft above the runway: VREF 30 (145 kt on the APPROACH REF page) -5..+20, flaps 30, the gear
// down and a sink rate under 1000 ft/min; the crew's steps came on the aircraft's state, the MCP speed after
// the glide slope's capture.
TEST(FlightArrival, StabilisedAt1000Feet) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    const Row* gate = nullptr;
    for (size_t i = 1; i < rows.size() && !gate; ++i)
        if (rows[i].at("frame") > 1500 && rows[i - 1].at("agl_ft") >= 1000 && rows[i].at("agl_ft") < 1000) gate = &rows[i];
    ASSERT_NE(gate, nullptr) << "never through 1000 ft";
    constexpr double kVref30 = 145;
    const int frame = static_cast<int>(gate->at("frame"));
    EXPECT_GE(gate->at("ias_kt"), kVref30 - 5) << "frame " << frame;
    EXPECT_LE(gate->at("ias_kt"), kVref30 + 20) << "frame " << frame;
    EXPECT_EQ(gate->at("flaps"), 30) << "frame " << frame;
    EXPECT_EQ(gate->at("gear"), 100) << "frame " << frame;
    EXPECT_GT(gate->at("vs_fpm"), -1000) << "frame " << frame;
    EXPECT_LT(gate->at("vs_fpm"), 0) << "frame " << frame;
    const std::string log = run.log();
    const int capture = log_frame_of(log, "FMA: pitch G/S");
    ASSERT_GT(capture, 0);
    const Row* captured = row_at(rows, capture);
    ASSERT_NE(captured, nullptr);
    EXPECT_LT(captured->at("ias_kt"), 200) << "slowed before the glide slope";
    const Row* settled = row_at(rows, frame - 360);
    ASSERT_NE(settled, nullptr);
    EXPECT_NEAR(settled->at("ias_kt"), kVref30 + 5, 5) << "the MCP speed VREF 30 + 5 held 20 s before the gate";
}

}  // namespace

namespace {

std::string cdu_screen(const sim_run::Shared& run, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", frame);
    return run.file(name);
}

// Nautical miles across and along the great circle from a to b, of the point p (degrees).
struct LegFix {
    const char* name;
    double lat, lon;
};
void cross_along(const LegFix& a, const LegFix& b, double lat, double lon, double* across, double* along,
                 double* length) {
    constexpr double kNmPerRad = 3440.065;
    auto bearing = [](double la1, double lo1, double la2, double lo2) {
        return std::atan2(std::sin(lo2 - lo1) * std::cos(la2),
                          std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(lo2 - lo1));
    };
    auto dist = [](double la1, double lo1, double la2, double lo2) {
        return std::acos(std::clamp(std::sin(la1) * std::sin(la2) + std::cos(la1) * std::cos(la2) * std::cos(lo2 - lo1),
                                    -1.0, 1.0));
    };
    const double la1 = a.lat * kRadPerDeg, lo1 = a.lon * kRadPerDeg, la2 = b.lat * kRadPerDeg,
                 lo2 = b.lon * kRadPerDeg, la = lat * kRadPerDeg, lo = lon * kRadPerDeg;
    const double d13 = dist(la1, lo1, la, lo);
    const double xt = std::asin(std::sin(d13) * std::sin(bearing(la1, lo1, la, lo) - bearing(la1, lo1, la2, lo2)));
    *across = xt * kNmPerRad;
    *along = std::acos(std::clamp(std::cos(d13) / std::cos(xt), -1.0, 1.0)) * kNmPerRad;
    if (std::cos(bearing(la1, lo1, la, lo) - bearing(la1, lo1, la2, lo2)) < 0) *along = -*along;
    *length = dist(la1, lo1, la2, lo2) * kNmPerRad;
}

// The cruise at FL200 holds its level until VNAV descends; LNAV keeps the aircraft on the arrival's legs away
// from the turns.
TEST(FlightArrival, CruiseLevelAndLnavTrack) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), static_cast<size_t>(kArrivalFrames - 10));
    const size_t after_setup = log.find("frame 1430:");
    ASSERT_NE(after_setup, std::string::npos);
    const int descent = log_frame_of(log.substr(after_setup), "FMA: A/T RETARD");
    const int localizer = log_frame_of(log, "FMA: roll VOR/LOC");
    ASSERT_GT(descent, 1600) << "a cruise before the descent";
    ASSERT_GT(localizer, descent);
    int level = 0;
    for (const Row& r : rows) {
        const int f = static_cast<int>(r.at("frame"));
        if (f < 1500 || f >= descent) continue;
        EXPECT_NEAR(r.at("alt_ft"), 20000, 50) << "frame " << f;
        ++level;
    }
    EXPECT_GT(level, 500) << "frames of cruise";

    const LegFix legs[] = {{"LEWIS", 46.3, -122.9}, {"COLUM", 45.9, -122.75}, {"PDXIF", 45.696397, -122.868233}};
    constexpr double kAwayFromTurnNm = 3.0;
    int on_legs[2] = {0, 0};
    for (const Row& r : rows) {
        const int f = static_cast<int>(r.at("frame"));
        if (f < 1500 || f >= localizer) continue;
        for (int i = 0; i < 2; ++i) {
            double across = 0, along = 0, length = 0;
            cross_along(legs[i], legs[i + 1], r.at("lat"), r.at("lon"), &across, &along, &length);
            if (along < kAwayFromTurnNm || along > length - kAwayFromTurnNm) continue;
            EXPECT_LT(std::fabs(across), 0.5) << legs[i].name << "-" << legs[i + 1].name << " frame " << f;
            ++on_legs[i];
        }
    }
    for (int i = 0; i < 2; ++i) EXPECT_GT(on_legs[i], 100) << "frames on the leg from " << legs[i].name;
}

// The DES page's vertical deviation through the VNAV descent: the aircraft follows the path.
TEST(FlightArrival, VnavDescentOnPath) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    int read = 0;
    for (int f = kDescentPageFirst; f <= kDescentPageLast; f += kDescentPageStep) {
        const std::string screen = cdu_screen(run, f);
        ASSERT_EQ(screen.size(), sim_run::kCduTextBytes) << f;
        ASSERT_NE(sim_run::cdu_row(screen, 0).find("DES"), std::string::npos) << f << ": " << sim_run::cdu_row(screen, 0);
        ASSERT_EQ(sim_run::cdu_row(screen, 7).substr(0, 9), " VERT DEV") << f;
        int feet = -1;
        char side[3] = {};
        ASSERT_EQ(std::sscanf(sim_run::cdu_row(screen, 8).c_str(), "%d%2s", &feet, side), 2)
            << f << ": " << sim_run::cdu_row(screen, 8);
        EXPECT_TRUE(std::string(side) == "HI" || std::string(side) == "LO") << side;
        EXPECT_LT(feet, 250) << "frame " << f << " " << side;
        ++read;
    }
    EXPECT_EQ(read, (kDescentPageLast - kDescentPageFirst) / kDescentPageStep + 1);
}

// The fuel the arrival burns from FL200 to the stop is an arrival's, and the FMC's fuel predicted at KPDX on
// the PROGRESS page at the start of the arrival is within a tenth of what is left at the stop.
TEST(FlightArrival, FuelAgainstPrediction) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string screen = cdu_screen(run, 1502);
    ASSERT_EQ(screen.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(sim_run::cdu_row(screen, 0).substr(11, 8), "PROGRESS");
    const std::string dest = sim_run::cdu_row(screen, 8);
    ASSERT_EQ(dest.substr(0, 4), "KPDX") << dest;
    const double predicted_kg = std::atof(dest.substr(19).c_str()) * 1000.0;
    ASSERT_GT(predicted_kg, 1000.0) << dest;

    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    const Row* start = row_at(rows, 1502);
    ASSERT_NE(start, nullptr);
    const double left = rows.back().at("fuel_kg"), used = start->at("fuel_kg") - left;
    EXPECT_GT(used, 150) << "from FL200 to the stop";
    EXPECT_LT(used, 1200) << "from FL200 to the stop";
    EXPECT_NEAR(predicted_kg, left, 0.1 * left) << dest;
}

// The fuel from the module's load at the gate to CMD A in the climb: the APU, both starts, the taxi and a
// takeoff of a 737-8, not more.
TEST(FlightDeparture, FuelPlausible) {
    const sim_run::Shared& run = departure();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<Row> rows = sim_run::trace_rows(run.file("trace.csv"));
    const Row* loaded = row_at(rows, 1000);
    const Row* pushback = row_at(rows, 4950);
    ASSERT_TRUE(loaded && pushback);
    EXPECT_LT(loaded->at("fuel_kg") - pushback->at("fuel_kg"), 200) << "the APU and the starts at the gate";
    EXPECT_LT(pushback->at("fuel_kg") - rows.back().at("fuel_kg"), 500) << "the takeoff and the first climb";
    EXPECT_GT(pushback->at("fuel_kg") - rows.back().at("fuel_kg"), 100) << "the takeoff and the first climb";
}


// Descending on the ILS to the touchdown the GPWS calls the radio altitudes one after another, each once; on the
// glideslope the smart 500 keeps quiet, and the flight sets no minimums to call.
TEST(FlightArrival, AltitudeCallOutsInOrder) {
    const sim_run::Shared& run = arrival();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const std::string mark = "sound play EGPWS\\Jexa737VIZ_CallOut_";
    std::vector<std::string> calls;
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        const size_t from = at + mark.size();
        calls.push_back(log.substr(from, log.find(".wav", from) - from));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"2500", "1000", "400", "300", "200", "100", "60", "50", "40", "30",
                                               "20", "10"}));
}

// A crew that sets the aircraft up as the flight does hears no configuration horn, gear horn or fire bell: from
// the gate through the takeoff, and on the approach to the stop.
void expect_no_warning_horn(const sim_run::Shared& run) {
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    ASSERT_NE(log.find("sound play "), std::string::npos) << "the run logs its sounds";
    for (const char* horn : {"Jexa737VIZ_TakeOffConfig.wav", "Jexa737VIZ_LandingGear.wav", "Jexa737VIZ_Bell.wav"})
        EXPECT_EQ(log.find(horn), std::string::npos) << horn;
}

TEST(FlightDeparture, NoWarningHorn) { expect_no_warning_horn(departure()); }

TEST(FlightArrival, NoWarningHorn) { expect_no_warning_horn(arrival()); }

}  // namespace
