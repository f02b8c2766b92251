/*
 * Tests the search for the nearest airports in the global runway table, and the page that lists
 * them. A test appends runways at chosen distances from the aircraft, runs find_nearest_airports
 * and checks the results as fields, as a joined string of idents or as text on the drawn page. The
 * table, the aircraft's position and the unit's criteria are shared state, so SetUp puts them back
 * before each test. After a change to the table or the criteria the search is run again before its
 * results are read.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "base/geodesy.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/apps/charts/nearest_airports.h"
#include "efb/charts/chart_screen_fixture.h"
#include "efb/charts/runway_table.h"
#include "base/numeric.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"

namespace nearest_airports_test {

constexpr LatLon kHere{47.0, -122.0};

class NearestAirports : public ChartScreenTest {
protected:
    void SetUp() override {
        ChartScreenTest::SetUp();
        // The count alone empties the table: rows past it stay in memory until add_runway
        // overwrites them.
        g_runway_count = 0;
        g_efb_aircraft.position = kHere;
        u.nearest_filter = 1;
        // The limit is in metres and the records are in feet: 1500 m is 4921.26 ft, so 4921 fails
        // and 4922 passes.
        u.settings.nearest_runway_length = 1500;
        u.settings.need_ils = 1;
        u.settings.distance_unit = 1;
    }
    // A runway of the airport whose threshold lies `nm` north of the aircraft.
    void runway(const char* airport, double nm, int32_t length_ft, const char* ils = "110.30", double course = 0) {
        RunwayRecord& r = add_runway(airport, (std::string(airport) + " FIELD").c_str());
        std::snprintf(r.ils_freq, sizeof r.ils_freq, "%s", ils);
        r.length_ft = length_ft;
        // The course is in true degrees, so the default 0 is north; tests of the bearing pass
        // another one.
        r.threshold = gc_destination(&kHere, course, nm);
    }
    // Joins the idents in result order, so one comparison checks which airports are listed, how
    // many and in what order.
    std::string listed() const {
        std::string s;
        for (int i = 0; i < u.nearest_count; ++i) s += std::string(s.empty() ? "" : " ") + u.nearest_results[i].runway.airport_ident;
        return s;
    }
};

TEST_F(NearestAirports, TheCriteriaDecideAndEachAirportComesOnceNearestFirst) {
    runway("SHRT", 1.0, 4921);          // below 1500 m by a fraction of a foot
    runway("JUST", 2.0, 4922);
    runway("NILS", 0.5, 9000, "");      // no ILS on any runway
    runway("FAR", 8.0, 9000);
    runway("FAR", 3.0, 9000);           // the airport's second runway, nearer: the first one placed counts
    runway("MID", 5.0, 4922);
    find_nearest_airports(&u);
    // FAR stands behind MID because its 8.0 NM row comes first in the table; the 3.0 NM row is
    // then turned away, as the airport is listed already.
    EXPECT_EQ(listed(), "JUST MID FAR");
    EXPECT_NEAR(u.nearest_results[2].distance, 8.0, 1e-6);
    // Row 0 is SHRT, which fails on length. The filter also looks at the results of the search
    // just run, which is why row 1 fails below.
    EXPECT_FALSE(nearest_airport_filter(&u, 0));
    EXPECT_FALSE(nearest_airport_filter(&u, 1)) << "JUST is listed already";
    EXPECT_FALSE(nearest_airport_filter(&u, g_runway_count)) << "past the table";
    // Criteria off: length and ILS no longer count; a nearer runway of no recorded length goes first.
    runway("ZERO", 0.2, 0, "");
    u.nearest_filter = 0;
    find_nearest_airports(&u);
    EXPECT_EQ(listed(), "ZERO NILS SHRT JUST MID FAR");
}

TEST_F(NearestAirports, ARunwayOfExactlyTheLimitIsPlacedByItsDistance) {
    // About 1500.23 m, the same length as 4922 ft, so EXCT tests the equal case. It is last in the
    // table and has to be placed ahead of two airports already listed.
    u.settings.nearest_runway_length = 4922 / 3.2808399;
    runway("AAAA", 6.0, 9000);
    runway("BBBB", 4.0, 9000);
    runway("EXCT", 1.0, 4922);
    find_nearest_airports(&u);
    EXPECT_EQ(listed(), "EXCT BBBB AAAA");
}

TEST_F(NearestAirports, TenAtMostInTwoPagesWithTheirBearingDistanceAndLength) {
    const char* names[] = {"A001", "A002", "A003", "A004", "A005", "A006", "A007", "A008", "A009", "A010", "A011", "A012"};
    // Added farthest first, so A012 and A011 are listed early and have to be pushed out by nearer
    // airports once ten are held.
    for (int i = 11; i >= 0; --i) runway(names[i], 20.0 + i, 9000);
    find_nearest_airports(&u);
    EXPECT_EQ(u.nearest_count, 10);
    EXPECT_EQ(u.nearest_page_count, 2);
    EXPECT_EQ(listed(), "A001 A002 A003 A004 A005 A006 A007 A008 A009 A010");
    // A lower count cuts rows off the end of the table: the seven left are A012 down to A006.
    g_runway_count = 7;
    find_nearest_airports(&u);
    EXPECT_EQ(u.nearest_page_count, 2);
    g_runway_count = 5;
    find_nearest_airports(&u);
    EXPECT_EQ(u.nearest_page_count, 1);
    g_runway_count = 0;
    find_nearest_airports(&u);
    EXPECT_EQ(u.nearest_count, 0);
    // An empty result still has one page, so the page number has something to stand on.
    EXPECT_EQ(u.nearest_page_count, 1);

    g_runway_count = 0;
    runway("NINE", 9.4, 9000, "110.30", 5.0);
    runway("TENN", 9.6, 9000);
    for (int i = 0; i < 5; ++i) runway(names[i], 30.0 + i, 9000);
    find_nearest_airports(&u);
    u.page_id = kChartPageNearest;
    u.nearest_page = 1;
    draw();
    EXPECT_TRUE(has_text("1 / 2"));
    // Read from the result because it includes the magnetic variation at the aircraft, which the
    // test does not fix.
    const double bearing = u.nearest_results[0].bearing;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%03.0f /9.4 NM", bearing);
    EXPECT_TRUE(has_text(expected)) << expected;
    bool found_ten = false;
    for (const auto& t : records) found_ten = found_ten || t.text.find("/10 NM") != std::string::npos;
    EXPECT_TRUE(found_ten) << "9.6 NM reads 10";
    EXPECT_TRUE(has_text("9000 FT (2743 M)"));
    EXPECT_TRUE(has_text("Current Airport Criteria"));
    EXPECT_TRUE(has_text("4921 ft"));
    EXPECT_TRUE(has_text("DISABLE"));
    u.nearest_page = 2;
    draw();
    EXPECT_TRUE(has_text("2 / 2"));
    // A005 is seventh by distance, after NINE, TENN and A001 to A004, so it falls on the second
    // page.
    EXPECT_TRUE(has_text("A005"));
    EXPECT_FALSE(has_text("NINE"));
}

TEST_F(NearestAirports, TheBearingIsMagneticAndWrapped) {
    runway("EAST", 10.0, 9000, "110.30", 5.0);
    runway("WEST", 11.0, 9000, "110.30", 359.0);
    find_nearest_airports(&u);
    ASSERT_EQ(u.nearest_count, 2);
    const double variation = magvar_at(&kHere);
    // The variation is added to the true course and the sum wrapped: with a variation of 15, a
    // course of 359 gives 374, which reads 14.
    EXPECT_NEAR(u.nearest_results[0].bearing, normalise_angle_360(5.0 + variation), 1e-6);
    EXPECT_NEAR(u.nearest_results[1].bearing, normalise_angle_360(359.0 + variation), 1e-6);
    // Runs over the whole of nearest_results, so entries past nearest_count must hold a bearing in
    // range too.
    for (const EfbNearestAirport& e : u.nearest_results) {
        EXPECT_GE(e.bearing, 0.0);
        EXPECT_LT(e.bearing, 360.0);
    }
    // The fixed text holds only without variation, when the course of 5 is also the magnetic
    // bearing.
    if (variation == 0.0) {
        u.page_id = kChartPageNearest;
        u.nearest_page = 1;
        draw();
        EXPECT_TRUE(has_text("005 /10 NM"));
    }
}

}  // namespace nearest_airports_test
