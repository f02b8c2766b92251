// The ident search into the SELECT DESIRED list: tables built here for duplicates, the demo region's data
// and the world database for the real spread of an ident.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "cdu/keys/nav_data_entry.h"
#include "cdu/screen/cdu_screen.h"
#include "demo_navdata.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "sim/sim_mirror.h"

namespace {

void airport(const char* ident, double lat, double lon, uint8_t source = 0) {
    AirportRecord& a = g_airports[g_airport_count++];
    // SetUp resets only the table counts, so this slot may still hold a record from an earlier
    // test; clearing it keeps stale fields out of the search.
    a = {};
    a.source = source;
    std::snprintf(a.ident, sizeof a.ident, "%s", ident);
    a.position = {lat, lon};
}
void navaid(const char* ident, double lat, double lon) {
    NavaidRecord& n = g_navaids[g_navaid_count++];
    n = {};
    std::snprintf(n.ident, sizeof n.ident, "%s", ident);
    // The name is built from the ident so that a candidate's name can be traced back to this
    // navaid record.
    std::snprintf(n.name, sizeof n.name, "NAME OF %s", ident);
    std::snprintf(n.type, sizeof n.type, "VORD");
    std::snprintf(n.freq, sizeof n.freq, "116.80");
    n.position = {lat, lon};
}
void fix(const char* ident, double lat, double lon, uint8_t source = 0) {
    FixRecord& f = g_fixes[g_fix_count++];
    f = {};
    f.source = source;
    std::snprintf(f.ident, sizeof f.ident, "%s", ident);
    f.position = {lat, lon};
}
// A runway is tied to its airport by the ident text alone, so two airports with the same ident
// share these records.
void runway(const char* airport_ident, const char* designator, int32_t elevation, int32_t length) {
    RunwayRecord& r = g_runways[g_runway_count++];
    r = {};
    std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport_ident);
    std::snprintf(r.designator, sizeof r.designator, "%s", designator);
    r.elevation_ft = elevation;
    r.length_ft = length;
}

class SelectDesired : public ::testing::Test {
protected:
    void SetUp() override {
        g_airport_count = g_navaid_count = g_fix_count = g_runway_count = 0;
        // These two tokens are the aircraft's position, the point distances are measured from when
        // a search is given kUnsetPosition.
        token_record(kTokLatitude)->value.n = 47.0;
        token_record(kTokLongitude)->value.n = -122.0;
    }
    // Reads the list of index 0 only; the tests that search with index 1 go to g_select_candidates
    // directly.
    static const SelectCandidate& c(int32_t i) { return g_select_candidates[0][i]; }
};

TEST_F(SelectDesired, NearestFirstAndAtEqualDistanceTheAirportFirst) {
    fix("ABC", 47.0, -121.0);       // 40.9 NM from the aircraft
    navaid("ABC", 47.0, -121.5);    // the navaid and the airport at the same place
    airport("ABC", 47.0, -121.5);
    // ABD lies exactly at the aircraft, so it would come first if the search accepted anything but
    // the full ident.
    fix("ABD", 47.0, -122.0);
    ASSERT_TRUE(find_waypoint_by_ident(0, "ABC", kUnsetPosition)) << "(-200, -200) measures from the aircraft";
    ASSERT_EQ(g_select_count[0], 3);
    EXPECT_EQ(c(0).kind, kSelectAirport);
    EXPECT_EQ(c(1).kind, kSelectNavaid);
    EXPECT_EQ(c(2).kind, kSelectFix);
    LatLon ac{47.0, -122.0}, there{47.0, -121.5};
    EXPECT_NEAR(c(0).distance, gc_distance_nm(&ac, &there), 1e-9);
    EXPECT_STREQ(c(1).name, "NAME OF ABC");
    EXPECT_STREQ(c(1).navaid_class, "VORD");
    EXPECT_STREQ(c(1).frequency, "116.80");
    EXPECT_STREQ(c(2).ident, "ABC");

    // From a reference beyond the fix the order turns round.
    ASSERT_TRUE(find_waypoint_by_ident(0, "ABC", LatLon{47.0, -120.0}));
    // Seen from 120W the fix is 1 degree of longitude away and the other two 1.5 degrees, so the
    // fix now leads while the tie between airport and navaid is still settled by kind.
    EXPECT_EQ(c(0).kind, kSelectFix);
    EXPECT_EQ(c(1).kind, kSelectAirport);
    EXPECT_FALSE(find_waypoint_by_ident(0, "AB", kUnsetPosition)) << "whole idents only";
    EXPECT_EQ(g_select_count[0], 0);
}

// Two kinds of failure are kept apart. An empty ident or an index other than 0 and 1 is refused
// before anything changes, so count and page stand. A search that runs and finds nothing sets the
// count to 0 but leaves the page and page count of the previous list.
TEST_F(SelectDesired, RefusedSearchesLeaveTheListAndFailedOnesItsPages) {
    for (int i = 0; i < 7; ++i) fix("SEVEN", 47.0 + i * 0.1, -122.0);
    for (int i = 0; i < 6; ++i) fix("SIX", 47.0 + i * 0.1, -122.0);
    ASSERT_TRUE(find_waypoint_by_ident(0, "SIX", kUnsetPosition));
    // A page holds six candidates: 6 fill one page, 7 need a second, and the full list of 300
    // takes 50.
    EXPECT_EQ(g_select_page_count[0], 1);
    g_select_page[0] = 1;
    ASSERT_TRUE(find_waypoint_by_ident(0, "SEVEN", kUnsetPosition));
    EXPECT_EQ(g_select_count[0], 7);
    EXPECT_EQ(g_select_page_count[0], 2);
    g_select_page[0] = 2;
    EXPECT_FALSE(find_waypoint_by_ident(0, "", kUnsetPosition));
    EXPECT_FALSE(find_waypoint_by_ident(2, "SIX", kUnsetPosition));
    EXPECT_FALSE(find_waypoint_by_ident(-1, "SIX", kUnsetPosition));
    EXPECT_FALSE(find_place_by_ident(2, "SIX", kUnsetPosition, 4, -1));
    EXPECT_EQ(g_select_count[0], 7);
    EXPECT_EQ(g_select_page[0], 2);
    EXPECT_FALSE(find_waypoint_by_ident(0, "NONE", kUnsetPosition));
    EXPECT_EQ(g_select_count[0], 0);
    EXPECT_EQ(g_select_page[0], 2);
    EXPECT_EQ(g_select_page_count[0], 2);
}

TEST_F(SelectDesired, KeepsTheFirst300InTableOrderThenSorts) {
    // Ten fixes more than the list can hold, with the nearest ones last in the table: the
    // reference is at 50N and the latitudes rise from 10.00 to 13.09.
    for (int i = 0; i < 310; ++i) fix("MANY", 10.0 + i * 0.01, -122.0);   // the later, the nearer
    ASSERT_TRUE(find_waypoint_by_ident(1, "MANY", LatLon{50.0, -122.0}));
    ASSERT_EQ(g_select_count[1], kSelectCapacity);
    EXPECT_EQ(g_select_page_count[1], 50);
    // The cut comes before the sort. The nearest candidate is therefore record 299 at 12.99N, not
    // record 309 at 13.09N, and record 0 at 10.0N ends up last.
    EXPECT_NEAR(g_select_candidates[1][0].position.lat, 10.0 + 299 * 0.01, 1e-9);
    EXPECT_NEAR(g_select_candidates[1][299].position.lat, 10.0, 1e-9);
    for (int i = 1; i < kSelectCapacity; ++i)
        EXPECT_LE(g_select_candidates[1][i - 1].distance, g_select_candidates[1][i].distance);
}

TEST_F(SelectDesired, PlacesByKindSourceAndTheNavDataPagesRunway) {
    airport("KXYZ", 47.5, -122.3);
    // Same ident but source 1, so a search restricted to source 0 must leave this airport out.
    airport("KXYZ", 40.0, -100.0, 1);
    fix("KXYZ", 47.4, -122.3);
    runway("KXYZ", "09", 420, 9000);
    runway("KXYZ", "27", 430, 9000);
    runway("KXYZ", "27", 440, 7000);
    ASSERT_TRUE(find_place_by_ident(0, "KXYZ", kUnsetPosition, kSelectAirport, 0));
    ASSERT_EQ(g_select_count[0], 1) << "the Permanent airport only";
    EXPECT_EQ(c(0).elevation, 420) << "the first runway record's";
    EXPECT_EQ(c(0).runway_length, 9000);
    // Kind 4 with source -1 restricts neither, so both airports and the fix are found.
    ASSERT_TRUE(find_place_by_ident(0, "KXYZ", kUnsetPosition, 4, -1));
    EXPECT_EQ(g_select_count[0], 3);
    ASSERT_TRUE(find_place_by_ident(0, "KXYZ", kUnsetPosition, kSelectFix, -1));
    EXPECT_EQ(c(0).kind, kSelectFix);

    // SUPP NAV DATA with runway 27: one candidate per runway-27 record of each airport.
    g_cdu_page_group[0] = kCduGroupInitRef;
    // On this subpage the runway ident typed into the nav data view filters the airports. Two of
    // the three KXYZ records are runway 27, so the one airport of source 0 appears twice, at the
    // same position.
    g_cdu_subpage[0][kCduGroupInitRef] = 15;
    std::snprintf(g_nav_data_view[0].runway_ident, sizeof g_nav_data_view[0].runway_ident, "27");
    ASSERT_TRUE(find_place_by_ident(0, "KXYZ", kUnsetPosition, kSelectAirport, 0));
    ASSERT_EQ(g_select_count[0], 2);
    // The filter does not change where the elevation comes from: it is still that of the first
    // KXYZ record, runway 09 at 420 ft, and not the 430 or 440 of the matching ones.
    EXPECT_EQ(c(0).elevation, 420);
    EXPECT_NEAR(c(1).position.lat, 47.5, 1e-9);
    // No record matches runway 36, so the airport yields no candidate at all and the search fails
    // although the ident exists.
    std::snprintf(g_nav_data_view[0].runway_ident, sizeof g_nav_data_view[0].runway_ident, "36");
    EXPECT_FALSE(find_place_by_ident(0, "KXYZ", kUnsetPosition, kSelectAirport, 0));
    // The view still holds 36, which matches nothing; finding the airport here shows that the
    // filter depends on the page being displayed.
    g_cdu_subpage[0][kCduGroupInitRef] = 11;   // not a nav data page: the runway is not looked at
    ASSERT_TRUE(find_place_by_ident(0, "KXYZ", kUnsetPosition, kSelectAirport, 0));
    EXPECT_EQ(g_select_count[0], 1);
}

TEST_F(SelectDesired, TheRunwayLoopStopsAt300) {
    airport("KBIG", 47.5, -122.3);
    // One airport can yield a candidate per matching runway record, so the limit has to hold
    // inside the runway loop as well: 320 records must stop at 300.
    for (int i = 0; i < 320; ++i) runway("KBIG", "27", i, 9000);
    g_cdu_page_group[1] = kCduGroupInitRef;
    g_cdu_subpage[1][kCduGroupInitRef] = 10;
    std::snprintf(g_nav_data_view[1].runway_ident, sizeof g_nav_data_view[1].runway_ident, "27");
    ASSERT_TRUE(find_place_by_ident(1, "KBIG", kUnsetPosition, kSelectAirport, -1));
    EXPECT_EQ(g_select_count[1], kSelectCapacity);
}

TEST_F(SelectDesired, DemoIdentsFromTheRegion) {
    load_demo_navdata();
    ASSERT_TRUE(find_waypoint_by_ident(0, "SEA", kUnsetPosition));
    ASSERT_EQ(g_select_count[0], 1);
    EXPECT_EQ(c(0).kind, kSelectNavaid);
    EXPECT_STREQ(c(0).name, "SEATTLE");
    ASSERT_TRUE(find_waypoint_by_ident(0, "KSEA", kUnsetPosition));
    EXPECT_EQ(c(0).kind, kSelectAirport);
}

TEST_F(SelectDesired, AWorldFixIdentFoundSeveralTimesComesNearestFirstFromKsea) {
    std::string world = world_dir();
    if (world.empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    TempDir temp;
    std::filesystem::create_directories(temp.path + "/navdata");
    // The link places the world data where the loaders look below the navdata root, without
    // copying it.
    std::filesystem::create_directory_symlink(world + "/Permanent", temp.path + "/navdata/Permanent");
    set_navdata_root(temp.path);
    ASSERT_TRUE(load_wpnav_fixes(1));
    ASSERT_TRUE(load_airports_list(1));
    LatLon ksea = kUnsetPosition;
    for (int32_t i = 0; i < g_airport_count; ++i)
        if (!std::strcmp(g_airports[i].ident, "KSEA")) ksea = g_airports[i].position;
    // An invalid reference could make the search measure from the aircraft instead, and the
    // distance checks below would then compare against the wrong point.
    ASSERT_TRUE(latlon_valid(&ksea));
    // The fix ident that the world data holds most often (first in table order among equals).
    std::map<std::string, int> seen;
    std::string most;
    for (int32_t i = 0; i < g_fix_count; ++i) {
        int n = ++seen[g_fixes[i].ident];
        // A key not seen before counts as 0, so the first fix becomes the leader; the strict
        // comparison then lets a later ident take over only with a higher count.
        if (n > seen[most]) most = g_fixes[i].ident;
    }
    ASSERT_GE(seen[most], 3);
    ASSERT_TRUE(find_waypoint_by_ident(0, most.c_str(), ksea));
    int expected = seen[most] < kSelectCapacity ? seen[most] : kSelectCapacity;
    int airports_and_navaids = 0;
    // Airports with the same ident join the list too. No navaids are loaded and SetUp emptied
    // their table, so they add nothing to the sum.
    for (int32_t i = 0; i < g_airport_count; ++i) airports_and_navaids += most == g_airports[i].ident;
    ASSERT_EQ(g_select_count[0], std::min(expected + airports_and_navaids, kSelectCapacity)) << most;
    for (int i = 0; i < g_select_count[0]; ++i) {
        EXPECT_STREQ(c(i).ident, most.c_str());
        EXPECT_NEAR(c(i).distance, gc_distance_nm(&ksea, &c(i).position), 1e-9);
        if (i) {
            EXPECT_LE(c(i - 1).distance, c(i).distance);
        }
    }
}

}  // namespace
