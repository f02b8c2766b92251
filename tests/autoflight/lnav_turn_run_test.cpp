// The fly-by turn through jexa-sim: lnav_descent.txt flies DIRECT TO OLM from 8 NM east at 10,000 ft and
// 250 KIAS, and LNAV turns 88 degrees left at OLM onto OLM-UBG.
#include <algorithm>
#include <cmath>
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

}  // namespace

inline sim_run::RunInputs lnav_descent_run() {
    return {sim_run::scenario_file("lnav_descent.txt"), 3400, "--companion --trace '@RUN@/trace.csv'",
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
        if (r["frame"] < 300) continue;   // LNAV engaged on the line to OLM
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

}  // namespace lnav_turn_run_test
