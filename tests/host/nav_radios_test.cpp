// The stand-in's NAV receivers: the demo file's KSEA 16L approach, the needles' senses and scales, reception,
// and the station file reader.
#include "host/nav_radios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "support/navdb_test_util.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFtPerNm = 6076.11568;

struct Point { double lat, lon; };

Point destination(double lat, double lon, double course, double nm) {
    double d = nm / 60.0 * kPi / 180.0, f = lat * kPi / 180.0, t = course * kPi / 180.0;
    double f2 = std::asin(std::sin(f) * std::cos(d) + std::cos(f) * std::sin(d) * std::cos(t));
    double l2 = lon * kPi / 180.0 +
                std::atan2(std::sin(t) * std::sin(d) * std::cos(f), std::cos(d) - std::sin(f) * std::sin(f2));
    double lon2 = std::fmod(l2 * 180.0 / kPi + 540.0, 360.0) - 180.0;
    return {f2 * 180.0 / kPi, lon2};
}

double distance_nm(Point a, Point b) {
    double fa = a.lat * kPi / 180.0, fb = b.lat * kPi / 180.0, dl = (b.lon - a.lon) * kPi / 180.0;
    return std::acos(std::sin(fa) * std::sin(fb) + std::cos(fa) * std::cos(fb) * std::cos(dl)) * 10800.0 / kPi;
}

NavAircraft at(Point p, double alt_ft, double magvar = 0.0) { return {p.lat, p.lon, alt_ft, 0.0, magvar}; }

bool load_text(const std::string& text) { return nav_stations_parse(text.data(), text.size()); }

// A localizer whose approach crosses the antimeridian: runway heading west at 179.99 E, course 270.
const char* kFixture =
    "# fixture\r\n"
    "LOC IAMX 109.90 0.0 179.95 0 25 270.0 -\r\n"
    "GS  IAMX 109.90 0.0 179.995 0 18 3.00\r\n"
    "DME IAMX 109.90 0.0 179.995 0 25\r\n"
    "VOR ABC 113.00 10.0 20.0 0 40 5.0\r\n"
    "DME ABC 113.00 10.0 20.0 0 40\r\n"
    "VOR NOV 114.00 -30.0 150.0 0 130 -\r\n"
    "VOR FAR 115.00 40.0 -100.0 0 130 0\r\n"
    "VOR NEA 115.00 41.0 -100.0 0 130 0\r\n"
    "DME TAC 109.20 50.0 10.0 0 130\r\n";

TEST(NavRadios, Ksea16LTenMilesOutThreeHundredFeetHigh) {
    ASSERT_TRUE(nav_stations_load((source_dir() + "/data/Simulator/nav_stations.txt").c_str()));
    const Point threshold{47.463799, -122.307999};
    NavReceiverOut probe = nav_receiver_sample({110.30, 0.0}, at(destination(threshold.lat, threshold.lon, 0.0, 8.0),
                                                                 3000.0, 15.5));
    ASSERT_TRUE(probe.has_gs);
    EXPECT_NEAR(distance_nm({probe.gs_lat, probe.gs_lon}, threshold) * kFtPerNm, 1000.0, 5.0);

    Point p = destination(probe.gs_lat, probe.gs_lon, probe.loc_course_deg + 180.0, 10.0);
    double alt = probe.gs_alt_ft + std::tan(3.0 * kPi / 180.0) * 10.0 * kFtPerNm + 300.0;
    NavReceiverOut o = nav_receiver_sample({110.30, 0.0}, at(p, alt, 15.5));
    ASSERT_TRUE(o.signal && o.has_loc && o.has_gs && o.has_dme);
    EXPECT_STREQ(o.ident, "ISEA");
    EXPECT_NEAR(o.cdi, 0.0, 0.05);
    EXPECT_NEAR(o.loc_course_deg, 180.0, 0.01);
    EXPECT_DOUBLE_EQ(o.gs_angle_deg, 3.0);
    // The module's own deviation from the glide-slope items: atan(height / distance) + the path's angle.
    double dist = distance_nm({o.gs_lat, o.gs_lon}, p);
    double above = std::atan((alt - o.gs_alt_ft) / (dist * kFtPerNm)) * 180.0 / kPi - o.gs_angle_deg;
    EXPECT_NEAR(above, 0.282, 0.002);
    EXPECT_NEAR(o.gs_dev, above / 0.7 * 119.0, 0.05);   // above the path: needle down, positive
    EXPECT_NEAR(o.dme_nm, 10.0, 0.03);
    EXPECT_NEAR(o.dme_nm, std::hypot(10.0 * kFtPerNm, alt - o.gs_alt_ft) / kFtPerNm, 0.003);
    // Over the runway the glide slope stays received a little past its antenna, where a flare floats, and is
    // lost farther down the runway.
    struct Past {
        double nm;
        bool has_gs;
    };
    for (Past c : {Past{0.1, true}, Past{0.4, true}, Past{0.8, false}}) {
        Point q = destination(probe.gs_lat, probe.gs_lon, probe.loc_course_deg, c.nm);
        EXPECT_EQ(nav_receiver_sample({110.30, 0.0}, at(q, probe.gs_alt_ft + 5.0, 15.5)).has_gs, c.has_gs) << c.nm;
    }
}

TEST(NavRadios, LocalizerAndGlideSlopeAcrossTheAntimeridian) {
    ASSERT_TRUE(load_text(kFixture));
    // The approach lies east of the glide slope, across 180: offsets in degrees seen from the localizer.
    struct Case { double side_deg, height_deg; double cdi, gs; };
    const Case cases[] = {
        {0.0, 3.0, 0.0, 0.0},      {1.0, 3.0, 50.8, 0.0},      {-1.0, 3.0, -50.8, 0.0},
        {4.0, 3.0, 127.0, 0.0},    {0.0, 2.65, 0.0, -59.5},    {0.0, 2.0, 0.0, -119.0},
        {0.0, 3.35, 0.0, 59.5},    {0.0, 4.5, 0.0, 119.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side_deg << " height " << c.height_deg);
        // 8 NM from the glide slope along the approach; the side offset is taken about the localizer.
        double loc_to_gs = distance_nm({0.0, 179.95}, {0.0, 179.995});
        Point p = destination(0.0, 179.95, 90.0 + c.side_deg, loc_to_gs + 8.0);
        double gs_dist = distance_nm({0.0, 179.995}, p);
        double alt = std::tan(c.height_deg * kPi / 180.0) * gs_dist * kFtPerNm;
        NavReceiverOut o = nav_receiver_sample({109.90, 0.0}, at(p, alt));
        ASSERT_TRUE(o.signal && o.has_loc);
        ASSERT_LT(p.lon, -179.0);
        EXPECT_NEAR(o.cdi, c.cdi, 0.3);   // left of the westbound course (south): fly right
        if (std::fabs(c.side_deg) < 8.0) {
            ASSERT_TRUE(o.has_gs);
            EXPECT_NEAR(o.gs_dev, c.gs, 0.3);
        }
        EXPECT_NEAR(o.dme_nm, std::hypot(gs_dist * kFtPerNm, alt) / kFtPerNm, 0.01);
    }
    // Outside both sectors: nothing; the glide slope only within its beam.
    EXPECT_FALSE(nav_receiver_sample({109.90, 0.0}, at(destination(0.0, 179.95, 90.0 - 40.0, 10.0), 3000)).signal);
    EXPECT_FALSE(nav_receiver_sample({109.90, 0.0}, at(destination(0.0, 179.95, 0.0, 10.0), 3000)).signal);
    // Beyond the antenna, on the back course: received without a glide slope, the needle keeping the front
    // course's sense (north of the westbound course reads as right of it, needle left).
    struct Back { double bearing, cdi; };
    for (Back b : {Back{270.0, 0.0}, Back{271.0, -50.8}, Back{269.0, 50.8}, Back{300.0, -127.0}}) {
        SCOPED_TRACE(testing::Message() << "back course, bearing " << b.bearing);
        NavReceiverOut back = nav_receiver_sample({109.90, 0.0}, at(destination(0.0, 179.95, b.bearing, 5.0), 3000));
        EXPECT_TRUE(back.signal && back.has_loc && back.back_course);
        EXPECT_FALSE(back.has_gs);
        EXPECT_NEAR(back.cdi, b.cdi, 0.3);
    }
    EXPECT_FALSE(nav_receiver_sample({109.90, 0.0}, at(destination(0.0, 179.95, 90.0, 10.0), 3000)).back_course);
    NavReceiverOut wide = nav_receiver_sample({109.90, 0.0}, at(destination(0.0, 179.95, 90.0 + 20.0, 10.0), 3000));
    EXPECT_TRUE(wide.signal && wide.has_loc);
    EXPECT_FALSE(wide.has_gs);
    EXPECT_DOUBLE_EQ(wide.cdi, 127.0);
}

TEST(NavRadios, VorRadialToFromAndCdi) {
    ASSERT_TRUE(load_text(kFixture));
    // Station ABC at 10 N 20 E with 5 degrees east variation; the aircraft 20 NM out on true bearing 95: radial 090.
    Point p = destination(10.0, 20.0, 95.0, 20.0);
    struct Case { double obs, cdi; int to_from; };
    const Case cases[] = {
        {90.0, 0.0, 2},   {85.0, -63.5, 2}, {95.0, 63.5, 2}, {70.0, -127.0, 2},
        {270.0, 0.0, 1},  {265.0, 63.5, 1}, {275.0, -63.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "obs " << c.obs);
        NavReceiverOut o = nav_receiver_sample({113.00, c.obs}, at(p, 10000.0, -20.0));
        ASSERT_TRUE(o.signal && o.has_dme);
        EXPECT_FALSE(o.has_loc || o.has_gs);
        EXPECT_STREQ(o.ident, "ABC");
        EXPECT_NEAR(o.radial_deg, 90.0, 0.01);
        EXPECT_DOUBLE_EQ(o.var_deg, 5.0) << "the station's own, not the aircraft's";
        EXPECT_NEAR(o.cdi, c.cdi, 0.05);
        EXPECT_EQ(nav_vor_to_from(o.radial_deg, c.obs), c.to_from);
        EXPECT_NEAR(o.dme_nm, std::hypot(20.0, 10000.0 / kFtPerNm), 0.01);
        EXPECT_DOUBLE_EQ(o.station_lat, 10.0);
    }
    // A station without a variation of its own takes the aircraft's.
    NavReceiverOut nov = nav_receiver_sample({114.00, 0.0}, at(destination(-30.0, 150.0, 200.0, 30.0), 20000, 12.0));
    ASSERT_TRUE(nov.signal);
    EXPECT_NEAR(nov.radial_deg, 188.0, 0.01);
}

TEST(NavRadios, ReceptionByRangeLineOfSightAndNearestStation) {
    ASSERT_TRUE(load_text(kFixture));
    EXPECT_TRUE(nav_receiver_sample({113.00, 0.0}, at(destination(10.0, 20.0, 0.0, 39.0), 30000)).signal);
    EXPECT_FALSE(nav_receiver_sample({113.00, 0.0}, at(destination(10.0, 20.0, 0.0, 41.0), 30000)).signal);
    // 30 NM out at 200 ft: below the radio horizon of a station at sea level.
    EXPECT_FALSE(nav_receiver_sample({113.00, 0.0}, at(destination(10.0, 20.0, 0.0, 30.0), 200)).signal);
    EXPECT_TRUE(nav_receiver_sample({113.00, 0.0}, at(destination(10.0, 20.0, 0.0, 30.0), 1000)).signal);
    // Two stations on one frequency: the nearer one.
    EXPECT_STREQ(nav_receiver_sample({115.00, 0.0}, at({40.2, -100.0}, 30000)).ident, "FAR");
    EXPECT_STREQ(nav_receiver_sample({115.00, 0.0}, at({40.8, -100.0}, 30000)).ident, "NEA");
    // A DME alone on its frequency gives a distance and its ident without a VOR signal.
    NavReceiverOut tac = nav_receiver_sample({109.20, 0.0}, at(destination(50.0, 10.0, 45.0, 12.0), 20000));
    EXPECT_FALSE(tac.signal);
    EXPECT_TRUE(tac.has_dme);
    EXPECT_STREQ(tac.ident, "TAC");
    // Nothing on the frequency, a frequency off the band, or a position that is not one.
    const double nan = std::nan("");
    for (NavReceiverOut o : {nav_receiver_sample({112.00, 0.0}, at({10.0, 20.0}, 1000)),
                             nav_receiver_sample({nan, 0.0}, at({10.0, 20.0}, 1000)),
                             nav_receiver_sample({1e300, 0.0}, at({10.0, 20.0}, 1000)),
                             nav_receiver_sample({113.00, nan}, at({nan, 20.0}, 1000)),
                             nav_receiver_sample({113.00, 0.0}, at({10.0, 20.0}, nan)),
                             nav_receiver_sample({113.00, 0.0}, at({10.0, 20.0}, 1e300))}) {
        EXPECT_FALSE(o.signal || o.has_dme);
        EXPECT_STREQ(o.ident, "");
    }
    // A NaN OBS still gives a finite needle.
    EXPECT_TRUE(std::isfinite(nav_receiver_sample({113.00, nan}, at({10.1, 20.0}, 5000)).cdi));
}

TEST(NavRadios, StationFileReader) {
    ASSERT_TRUE(load_text(kFixture));
    EXPECT_EQ(nav_stations_count(), 9);
    const char* bad[] = {
        "VOR ABC 113.00 10.0 20.0 0 40\n",                // a field short
        "VOR ABC 113.00 10.0 20.0 0 40 5 x\n",            // a field too many
        "NDB ABC 113.00 10.0 20.0 0 40 5\n",              // not a NAV station
        "VOR ABC 113.00 91.0 20.0 0 40 5\n",              // latitude
        "VOR ABC 113.00 10.0 180.5 0 40 5\n",             // longitude
        "VOR ABC 99.00 10.0 20.0 0 40 5\n",               // off the band
        "VOR ABC 113.00 10.0 20.0 0 40 nan\n",            // not a number
        "VOR ABC 113.00 10.0 20.0 0 1e999 5\n",           // out of range
        "VOR ABC 113.00x 10.0 20.0 0 40 5\n",             // trailing garbage
        "VOR ABCDEFGH 113.00 10.0 20.0 0 40 5\n",         // ident too long
        "VOR AB-C 113.00 10.0 20.0 0 40 5\n",             // ident characters
        "LOC IAMX 109.90 0.0 179.95 0 25 400.0 -\n",      // course
        "GS  IAMX 109.90 0.0 179.995 0 18 0\n",           // no path angle
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(load_text(kFixture));
        EXPECT_FALSE(load_text(std::string("# ok\nDME TAC 109.20 50.0 10.0 0 130\n") + line));
        EXPECT_EQ(nav_stations_count(), 0);   // a bad file leaves no stations, not the last good ones
    }
    EXPECT_TRUE(load_text(""));
    EXPECT_TRUE(load_text(std::string("\n \t\r\n# only comments\n")));
    EXPECT_EQ(nav_stations_count(), 0);
    EXPECT_FALSE(nav_stations_parse(nullptr, 10));

    TempDir dir;
    write_raw(dir.path, "stations.txt", kFixture);
    EXPECT_TRUE(nav_stations_load((dir.path + "/stations.txt").c_str()));
    EXPECT_EQ(nav_stations_count(), 9);
    std::string why;
    EXPECT_FALSE(nav_stations_load((dir.path + "/missing.txt").c_str(), &why));
    EXPECT_EQ(why, "missing");
    EXPECT_EQ(nav_stations_count(), 0);
    write_raw(dir.path, "comments.txt", "# only comments\n");
    EXPECT_FALSE(nav_stations_load((dir.path + "/comments.txt").c_str(), &why));
    EXPECT_EQ(why, "holds no station");
    write_raw(dir.path, "bad.txt", std::string(kFixture) + "VOR ABC 113.00x 10.0 20.0 0 40 5\n");
    EXPECT_FALSE(nav_stations_load((dir.path + "/bad.txt").c_str(), &why));
    EXPECT_EQ(why, "line " + std::to_string(std::count(kFixture, kFixture + std::strlen(kFixture), '\n') + 1) +
                       ": not a station");
    EXPECT_FALSE(nav_stations_load(dir.path.c_str()));   // a folder
    EXPECT_FALSE(nav_stations_load(nullptr));
}

}  // namespace
