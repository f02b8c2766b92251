// The fly-by turn and the VNAV descent through jexa-sim: lnav_descent.txt flies DIRECT TO OLM from 8 NM east at
// 10,000 ft and 250 KIAS, and LNAV turns 88 degrees left at OLM onto OLM-UBG; then, put 5 NM before the top of
// descent, VNAV descends on the path of a route without a destination runway.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace lnav_turn_run_test {

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Flat coordinates about OLM, NM east and north: the turn spans a few NM, where the flattening is far below
// the tolerances checked.
struct Point {
    double x, y;
};
constexpr double kOlmLat = 46.9716, kOlmLon = -122.902, kUbgLat = 45.353199, kUbgLon = -122.977997;
Point flat(double lat, double lon) { return {(lon - kOlmLon) * 60 * std::cos(kOlmLat * kDeg), (lat - kOlmLat) * 60}; }

Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point unit(Point a) {
    double n = std::hypot(a.x, a.y);
    return {a.x / n, a.y / n};
}

// The fly-by path of radius r through OLM from the inbound direction to the outbound one: the distance of p
// from it (NM).
double off_path(Point p, Point in, Point out, double r) {
    const double turn = std::acos(std::clamp(dot(in, out), -1.0, 1.0));
    const double lead = r * std::tan(turn / 2);
    const Point start{-in.x * lead, -in.y * lead}, end{out.x * lead, out.y * lead};
    const Point inside = unit(sub(out, in));
    const Point centre{inside.x * r / std::cos(turn / 2), inside.y * r / std::cos(turn / 2)};
    if (dot(sub(p, start), in) <= 0) return std::fabs(cross(in, p));   // before the turn: the inbound line
    if (dot(sub(p, end), out) >= 0) return std::fabs(cross(out, p));   // after it: the outbound line
    return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - r);
}

constexpr double kDescentPlaced = 3400;

}  // namespace

inline sim_run::RunInputs lnav_descent_run() {
    return {sim_run::scenario_file("lnav_descent.txt"), 5400, "--companion --trace '@RUN@/trace.csv'",
            sim_run::kCduOnly};
}

// The aircraft stays within 0.1 NM of one fly-by arc from the inbound line to the outbound one, banking what
// that arc needs within the limit, and rolls out onto OLM-UBG without passing it.
TEST(LnavTurnRun, FlyByTurnFollowsItsArcAndRollsOutOntoTheCourse) {
    const sim_run::Shared& run = sim_run::shared_run(lnav_descent_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<Point> track;
    std::vector<double> banks;
    double gs = 0;
    std::vector<int> frames;
    for (auto& r : sim_run::trace_rows(run.file("trace.csv"))) {
        // LNAV engaged on the line to OLM, to the frame the host moves the aircraft on for the descent.
        if (r["frame"] < 300 || r["frame"] >= kDescentPlaced) continue;
        track.push_back(flat(r["lat"], r["lon"]));
        banks.push_back(std::fabs(r["bank"]));
        gs = std::max(gs, r["gs_kt"]);
        frames.push_back(static_cast<int>(r["frame"]));
    }
    ASSERT_GE(track.size(), 3000u);
    const Point in{-1, 0};   // true west along the parallel to OLM
    const Point out = unit(flat(kUbgLat, kUbgLon));
    ASSERT_NEAR(std::acos(dot(in, out)) / kDeg, 88, 1.5) << "the turn the scenario sets up";
    // The radius the aircraft flew: the one nearest its whole track.
    auto worst = [&](double r) {
        double w = 0;
        for (const Point& p : track) w = std::max(w, off_path(p, in, out, r));
        return w;
    };
    double lo = 1.0, hi = 8.0;
    for (int i = 0; i < 60; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (worst(a) < worst(b))
            hi = b;
        else
            lo = a;
    }
    const double radius = (lo + hi) / 2;
    EXPECT_LT(worst(radius), 0.1) << "radius " << radius;
    // Past OLM on the outbound course: never beyond the course, within 0.1 NM of it to the end of the run.
    const double lead = radius * std::tan(std::acos(dot(in, out)) / 2);
    bool out_bound = false;
    std::vector<double> on_arc;
    for (size_t i = 0; i < track.size(); ++i) {
        EXPECT_LE(banks[i], 30.5) << frames[i];
        if (dot(track[i], out) > lead + 1) out_bound = true;
        if (out_bound) {
            EXPECT_LT(std::fabs(cross(out, track[i])), 0.1) << frames[i];
        }
        if (dot(track[i], in) > -lead && dot(track[i], out) < lead) on_arc.push_back(banks[i]);
    }
    EXPECT_TRUE(out_bound);
    // Along the arc, the bank it needs at the ground speed flown.
    ASSERT_GT(on_arc.size(), 200u);
    std::nth_element(on_arc.begin(), on_arc.begin() + on_arc.size() / 2, on_arc.end());
    const double v = gs * 1852 / 3600.0;
    EXPECT_NEAR(on_arc[on_arc.size() / 2], std::atan(v * v / (9.80665 * radius * 1852)) / kDeg, 1.5)
        << "radius " << radius;
}

namespace {

// The number before "NM" on a CDU text row, or -1.
double nm_on_row(const std::string& row) {
    const size_t nm = row.find("NM");
    if (nm == std::string::npos) return -1;
    size_t start = nm;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(row[start - 1])) || row[start - 1] == '.')) --start;
    return start == nm ? -1 : std::atof(row.substr(start, nm - start).c_str());
}

}  // namespace

// PROGRESS 1/5 counts the distance to T/D down at the ground speed, without a jump as the top of descent comes
// near; the descent begins there; and the DES page's deviation from the path stays small all the way down.
TEST(LnavDescentRun, WithoutADestinationRunwayTheDescentStartsAtTheTopOfDescentAndFollowsThePath) {
    const sim_run::Shared& run = sim_run::shared_run(lnav_descent_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    auto rows = sim_run::trace_rows(run.file("trace.csv"));
    // Along-track distance flown from a frame, NM, from the trace's ground speed; and the first frame descending.
    auto flown_from = [&](int from, int to) {
        double nm = 0;
        for (auto& r : rows)
            if (r["frame"] > from && r["frame"] <= to) nm += r["gs_kt"] / 3600 / 18;
        return nm;
    };
    int descent = -1;
    for (auto& r : rows)
        if (r["frame"] > kDescentPlaced + 10 && r["vs_fpm"] < -300) {
            descent = static_cast<int>(r["frame"]);
            break;
        }
    ASSERT_GT(descent, 4500) << "level to the top of descent";

    struct Sample {
        int frame;
        double td;
    };
    std::vector<Sample> td;
    for (int frame = 4000; frame <= 4500; frame += 100) {
        char name[32];
        std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", frame);
        const std::string page = run.file(name);
        ASSERT_EQ(page.size(), sim_run::kCduTextBytes) << name;
        EXPECT_EQ(sim_run::cdu_row(page, 9).substr(0, 6), "TO T/D") << name;
        td.push_back({frame, nm_on_row(sim_run::cdu_row(page, 10))});
        ASSERT_GE(td.back().td, 0) << name << ": " << sim_run::cdu_row(page, 10);
    }
    for (size_t i = 1; i < td.size(); ++i)
        EXPECT_NEAR(td[i - 1].td - td[i].td, flown_from(td[i - 1].frame, td[i].frame), 0.15)
            << "from frame " << td[i - 1].frame << " to " << td[i].frame;
    // The page's last distance is what the aircraft flies to the first frame of the descent.
    EXPECT_NEAR(flown_from(td.back().frame, descent), td.back().td, 0.3) << "descent at frame " << descent;

    for (int frame : {4800, 4950, 5100, 5250, 5400}) {
        char name[32];
        std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", frame);
        const std::string page = run.file(name);
        ASSERT_EQ(page.size(), sim_run::kCduTextBytes) << name;
        EXPECT_NE(sim_run::cdu_row(page, 0).find("PATH DES"), std::string::npos) << name << ": " << sim_run::cdu_row(page, 0);
        EXPECT_EQ(sim_run::cdu_row(page, 7).substr(0, 9), " VERT DEV") << name;
        const std::string dev = sim_run::cdu_row(page, 8).substr(0, 6);
        EXPECT_LE(std::atoi(dev.c_str()), 150) << name << ": " << dev;
        EXPECT_TRUE(dev.find("HI") != std::string::npos || dev.find("LO") != std::string::npos) << name << ": " << dev;
    }
    double last_alt = 0;
    for (auto& r : rows)
        if (r["frame"] == 5400) last_alt = r["alt_ft"];
    EXPECT_LT(last_alt, 9000) << "descending on the path";
}

}  // namespace lnav_turn_run_test
