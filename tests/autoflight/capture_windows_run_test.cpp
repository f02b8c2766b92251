// The capture windows of VOR/LOC, the localizer and the glide slope through jexa-sim: where the aircraft is,
// measured from the trace against the stations of data/Simulator/nav_stations.txt, in the frame the log
// annunciates each mode. The receivers' tokens come from the host as the simulator gives them: a radial taken
// with the station's own variation, a glide-slope needle that reads how far above the path the aircraft is.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace capture_windows_run_test {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRad = kPi / 180;
constexpr double kNmPerRadian = 3440.065;
constexpr double kFtPerNm = 6076.11568;

struct Point {
    double lat, lon;
};

// SEA VOR, its variation 19.001 east; the KSEA 16L localizer (true 180) and glide slope (3 degrees).
constexpr Point kSea{47.435398, -122.309998};
constexpr double kSeaVariation = 19.001;
constexpr Point kLocalizer{47.428455, -122.307999};
constexpr double kLocalizerCourse = 180;
constexpr Point kGlideSlope{47.461056, -122.307999};
constexpr double kGlideSlopeElevation = 432, kGlideSlopeAngle = 3.0;

// The windows the capture tests give, as the aircraft's offset from the beam or the radial: a VOR within the
// distance to the station times sin 5 degrees; a localizer at a needle of 100 of its 127 (full scale 2.5
// degrees); the glide slope at a needle of 90 of its 119 (full scale 0.7 degrees).
constexpr double kLocalizerWindowDeg = 100.0 / 127 * 2.5;
constexpr double kGlideSlopeWindowDeg = 90.0 / 119 * 0.7;

double distance_nm(Point a, Point b) {
    double c = std::sin(a.lat * kRad) * std::sin(b.lat * kRad) +
               std::cos(a.lat * kRad) * std::cos(b.lat * kRad) * std::cos((b.lon - a.lon) * kRad);
    return std::acos(std::clamp(c, -1.0, 1.0)) * kNmPerRadian;
}

double course_deg(Point a, Point b) {
    double dl = (b.lon - a.lon) * kRad;
    return std::atan2(std::sin(dl) * std::cos(b.lat * kRad),
                      std::cos(a.lat * kRad) * std::sin(b.lat * kRad) -
                          std::sin(a.lat * kRad) * std::cos(b.lat * kRad) * std::cos(dl)) /
           kRad;
}

// NM right of the great circle leaving `from` on the true bearing.
double cross_track_nm(Point from, double bearing, Point p) {
    double d = distance_nm(from, p) / kNmPerRadian;
    return std::asin(std::sin(d) * std::sin((course_deg(from, p) - bearing) * kRad)) * kNmPerRadian;
}

struct Row {
    int frame;
    Point at;
    double alt, vs;
};

std::vector<Row> trace_rows(const std::string& trace) {
    std::vector<Row> rows;
    for (auto& r : sim_run::trace_rows(trace))
        rows.push_back(Row{static_cast<int>(r["frame"]), {r["lat"], r["lon"]}, r["alt_ft"], r["vs_fpm"]});
    return rows;
}

const Row& row_at(const std::vector<Row>& rows, int frame) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.frame >= frame; });
    return it == rows.end() ? rows.back() : *it;
}

// The frames at which the log annunciates the text, "frame N: pilot message FMA: TEXT", in order.
std::vector<int> fma_frames(const std::string& log, const std::string& text) {
    std::vector<int> out;
    std::istringstream in(log);
    const std::string mark = ": pilot message FMA: " + text;
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        size_t at = line.find(mark);
        if (at != std::string::npos && at + mark.size() == line.size() && std::sscanf(line.c_str(), "frame %d", &frame) == 1)
            out.push_back(frame);
    }
    return out;
}

// How far the aircraft is from the line the mode captures, and the window it captures in, in one unit.
struct Offset {
    double off, window;
};

// A VOR radial given as the MCP course inbound to the station: the radial is its reciprocal, magnetic with the
// station's variation.
Offset vor_radial(double inbound_course, const Row& r) {
    double radial = inbound_course + 180 + kSeaVariation;
    return {cross_track_nm(kSea, radial, r.at), distance_nm(kSea, r.at) * std::sin(5 * kRad)};
}

Offset localizer_beam(const Row& r) {
    double off = cross_track_nm(kLocalizer, kLocalizerCourse + 180, r.at);
    return {std::atan2(off, distance_nm(kLocalizer, r.at)) / kRad, kLocalizerWindowDeg};
}

double above_glide_path_deg(const Row& r) {
    return std::atan2(r.alt - kGlideSlopeElevation, distance_nm(kGlideSlope, r.at) * kFtPerNm) / kRad -
           kGlideSlopeAngle;
}

double above_glide_path_ft(const Row& r) {
    return r.alt - kGlideSlopeElevation -
           distance_nm(kGlideSlope, r.at) * kFtPerNm * std::tan(kGlideSlopeAngle * kRad);
}

Offset glide_path(const Row& r) { return {above_glide_path_deg(r), kGlideSlopeWindowDeg}; }

sim_run::RunInputs vor_run() {
    return {sim_run::scenario_file("vor_capture.txt"), 3400, "--companion --trace '@RUN@/trace.csv'",
            sim_run::kSystemOnly};
}
sim_run::RunInputs glide_slope_run() {
    return {sim_run::scenario_file("gs_capture.txt"), 3800, "--companion --trace '@RUN@/trace.csv'",
            sim_run::kSystemOnly};
}

struct CaptureCase {
    const char* what;
    sim_run::RunInputs (*inputs)();
    const char* fma;   // the annunciation of the capture
    int nth;           // its occurrence in the run, from 0
    std::function<Offset(const Row&)> offset;
    double low, high;  // the offset's magnitude at the capture, as fractions of the window
    double limit;      // and its bound in the offset's unit
};

}  // namespace

// Each capture in the frame the mode engages: inside its window (and, for the VOR, within 1.5 NM of the
// radial), and no earlier than the window allows for the ones that capture by the window alone.
TEST(CaptureWindowsRun, EachModeEngagesInsideItsWindow) {
    const CaptureCase cases[] = {
        {"VOR from the east on NAV 1", vor_run, "roll VOR/LOC", 0, [](const Row& r) { return vor_radial(160, r); },
         0.97, 1.01, 1.5},
        {"VOR from the west on NAV 1", vor_run, "roll VOR/LOC", 1, [](const Row& r) { return vor_radial(160, r); },
         0.97, 1.01, 1.5},
        {"VOR from the east on NAV 2 under CMD B", vor_run, "roll VOR/LOC", 2,
         [](const Row& r) { return vor_radial(180, r); }, 0.97, 1.01, 1.5},
        // The localizer also engages once its intercept turn is due, which at 150 kt on a 30-degree intercept
        // comes one frame before the needle's 100: 100.2% of the window in the engaging update, 99.9% the next.
        {"localizer from the east, 1000 ft above the glide path", glide_slope_run, "roll VOR/LOC", 0,
         localizer_beam, 0.0, 1.01, 1.01 * kLocalizerWindowDeg},
        {"glide slope from above", glide_slope_run, "pitch G/S", 0, glide_path, 0.9, 1.02, 0.55},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const sim_run::Shared& run = sim_run::shared_run(c.inputs());
        ASSERT_EQ(run.status, 0) << run.problem;
        std::vector<int> frames = fma_frames(run.log(), c.fma);
        ASSERT_GT(frames.size(), static_cast<size_t>(c.nth)) << c.fma;
        std::vector<Row> rows = trace_rows(run.file("trace.csv"));
        ASSERT_FALSE(rows.empty());
        // The mode engages in the update before its annunciation's frame: the row of the frame before it.
        Offset o = c.offset(row_at(rows, frames[c.nth] - 1));
        double off = std::fabs(o.off);
        EXPECT_GE(off, c.low * o.window) << "engaged at frame " << frames[c.nth] << ": " << o.off;
        EXPECT_LE(off, c.high * o.window) << "engaged at frame " << frames[c.nth] << ": " << o.off;
        EXPECT_LE(off, c.limit) << "engaged at frame " << frames[c.nth];
    }
}

// Each VOR leg starts 2.2 NM off its radial and converges on it: the capture on the side it came from, and
// VOR/LOC, once engaged, steers onto the radial before the next leg.
TEST(CaptureWindowsRun, VorLocFliesOntoTheRadialFromEitherSide) {
    const sim_run::Shared& run = sim_run::shared_run(vor_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::vector<int> armed = fma_frames(run.log(), "roll armed VOR/LOC");
    const std::vector<int> captured = fma_frames(run.log(), "roll VOR/LOC");
    ASSERT_EQ(armed.size(), 3u);
    ASSERT_EQ(captured.size(), 3u);
    std::vector<Row> rows = trace_rows(run.file("trace.csv"));
    const struct {
        double course, side;   // the MCP course; +1 east (right of the radial), -1 west
    } legs[] = {{160, 1}, {160, -1}, {180, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(armed[i], captured[i]);
        if (i > 0) {
            EXPECT_GT(armed[i], captured[i - 1]);
        }
        const double start = vor_radial(legs[i].course, row_at(rows, armed[i])).off;
        const double at_capture = vor_radial(legs[i].course, row_at(rows, captured[i])).off;
        const double later = vor_radial(legs[i].course, row_at(rows, captured[i] + 450)).off;
        EXPECT_NEAR(start, 2.2 * legs[i].side, 0.2);
        EXPECT_GT(at_capture * legs[i].side, 0) << "captured before the radial, on the side it came from";
        EXPECT_LT(std::fabs(later), 0.7 * std::fabs(at_capture)) << "closing on the radial";
        EXPECT_GT(later * legs[i].side, 0) << "not across it";
    }
}

// The glide slope armed 1000 ft above its path stays armed while the aircraft is level there and while it
// descends toward it; the localizer captures first; the capture from above is no dive: the descent stays that
// of the V/S selected, then eases onto the path.
TEST(CaptureWindowsRun, GlideSlopeFromAboveWaitsForItsNeedleAndJoinsThePathWithoutADive) {
    const sim_run::Shared& run = sim_run::shared_run(glide_slope_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string log = run.log();
    const std::vector<int> armed = fma_frames(log, "pitch armed G/S");
    const std::vector<int> glide = fma_frames(log, "pitch G/S");
    const std::vector<int> localizer = fma_frames(log, "roll VOR/LOC");
    ASSERT_EQ(armed.size(), 1u);
    ASSERT_EQ(glide.size(), 1u);
    ASSERT_EQ(localizer.size(), 1u);
    EXPECT_LT(armed[0], localizer[0]);
    EXPECT_LT(localizer[0], glide[0]) << "the localizer captures first";
    std::vector<Row> rows = trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 3700u);

    EXPECT_NEAR(above_glide_path_ft(row_at(rows, armed[0])), 1000, 100) << "about 1000 ft above the path when armed";
    double steepest = 0;
    for (const Row& r : rows) {
        if (r.frame < armed[0]) continue;
        if (r.frame < glide[0]) {
            EXPECT_GT(above_glide_path_deg(r), kGlideSlopeWindowDeg * 0.98) << "G/S waits for its window: " << r.frame;
        }
        steepest = std::min(steepest, r.vs);
    }
    EXPECT_GT(steepest, -1650) << "no dive";
    const Row& last = rows.back();
    EXPECT_NEAR(above_glide_path_deg(last), 0, 0.03) << "on the path at the end";
    EXPECT_NEAR(last.vs, -800, 100) << "the path's descent rate at 145 kt";
}

}  // namespace capture_windows_run_test
