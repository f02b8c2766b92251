// The routes' runway records and the landing threshold and course refined from the airport map file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "dep_arr_fixture.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/runway_data.h"
#include "support/navdb_test_util.h"

namespace {

TEST(LandingMap, SectionsOfTheFixtureAirport) {
    std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
    set_navdata_root(fixture_dir() + "/../fmc");
    const LatLon centre09{47.0, -122.0}, centre13{47.1, -122.1}, centre04{47.3, -122.3};
    // A negative distance steps back from the centre, against the course, so 09 starts 1 NM west
    // of centre09. Runway 31 is the other end of a 130 section: its threshold lies 0.9 NM ahead
    // along 130 and its course is 130 + 180 = 310. The threshold of 04 is 1000 m back, or 1000 /
    // 1852 = 0.54 NM.
    struct Case {
        const char* runway;
        bool matched;
        LatLon threshold;
        double course;
    } cases[] = {
        {"09", true, gc_destination(&centre09, 90.0, -1.0), 90.0},
        {"31", true, gc_destination(&centre13, 130.0, 0.9), 310.0},   // from the far end toward the centre
        {"04", true, gc_destination(&centre04, 41.0, -1000.0 / 1852.0), 41.0},   // the later section wins
        {"18", false, kUnsetPosition, -1.0},                               // a malformed Position
        {"99", false, kUnsetPosition, -1.0},
    };
    for (const Case& c : cases) {
        // Both outputs start unset for each case, so an unmatched runway also shows that they are
        // left untouched.
        LatLon t = kUnsetPosition;
        double course = -1.0;
        EXPECT_EQ(landing_map_refine("KTST", c.runway, &t, &course), c.matched) << c.runway;
        EXPECT_NEAR(t.lat, c.threshold.lat, 1e-9) << c.runway;
        EXPECT_NEAR(t.lon, c.threshold.lon, 1e-9) << c.runway;
        EXPECT_NEAR(course, c.course, 0.05) << c.runway;
    }
    LatLon t = kUnsetPosition;
    double course = -1.0;
    // Two of these have the wrong length; the other two are four characters long like KTST but
    // hold path characters, so a length check alone would let them into a file name.
    for (const char* bad : {"KT", "K/..", "KTSTX", "..\\X"})
        EXPECT_FALSE(landing_map_refine(bad, "09", &t, &course)) << bad;
}

class RunwayData : public DepArrTest {};

TEST_F(RunwayData, RecordsAndTheDemoMapFile) {
    route(1, "KSEA", "KPDX");
    std::snprintf(g_dep_runway[0], 5, "34R");
    // This test sets no destination runway, only the I10R procedure from list 8; the landing
    // runway 10R expected below comes from that selection.
    for (ProcedureLeg* p = g_procedure_lists[8]; p; p = p->next_proc)
        if (!std::strcmp(p->name, "I10R")) g_selected_procedures[8][0] = p;
    ASSERT_NE(g_selected_procedures[8][0], nullptr);
    g_active_route = 1;
    runway_data_update();
    EXPECT_EQ(g_origin_runway_data[0].kind, 1);
    EXPECT_STREQ(g_origin_runway_data[0].runway.designator, "34R");
    EXPECT_EQ(g_dest_runway_data[0].kind, 5);
    EXPECT_STREQ(g_landing_airport, "KPDX");
    EXPECT_STREQ(g_landing_runway, "10R");
    EXPECT_NEAR(g_landing_threshold[0], 45.595155, 1e-6);
    EXPECT_NEAR(g_landing_threshold[1], -122.621510, 1e-6);

    g_active_route = 0;
    runway_data_update();
    EXPECT_EQ(g_landing_runway[0], 0);
    EXPECT_EQ(g_landing_threshold[0], kUnsetCoord);
}

TEST_F(RunwayData, MapFileReadOnlyWhenTheRunwayChanges) {
    TempDir dir;
    set_navdata_root(dir.path);
    std::snprintf(g_dest_idents[0], 5, "KTST");
    const char* names[] = {"09", "27", "04"};
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(g_dest_runways[0][i].airport_ident, 6, "KTST");
        std::snprintf(g_dest_runways[0][i].designator, 4, "%s", names[i]);
        // Each row gets its own threshold and heading, so values taken from the list can be
        // recognised: row 1, runway 27, has longitude -122 and heading 101.
        g_dest_runways[0][i].threshold = LatLon{46.0, -121.0 - i};
        g_dest_runways[0][i].heading = 100 + i;
    }
    // Length is in metres: half of 3704 is 1852 m, exactly 1 NM, which is how far west of the
    // centre the threshold of 09 is expected.
    write_crlf(dir.path, "navdata/MAP/KTST.map", "[Runway.0]\nPrimaryID=09\nSecondaryID=27\nPosition=47.0,-122.0\nHeading=90\nLength=3704");
    g_active_route = 1;
    g_vfr_runway_index[0][1][0] = 0;
    runway_data_update();
    const LatLon centre{47.0, -122.0};
    EXPECT_NEAR(g_landing_threshold[1], gc_destination(&centre, 90.0, -1.0).lon, 1e-9);
    // A second read would find no section and fall back to the list's heading of 100, so a course
    // still at 90 shows that the file was left alone.
    write_crlf(dir.path, "navdata/MAP/KTST.map", "; no runway sections\n[Airport]\nName=X");
    runway_data_update();
    EXPECT_NEAR(g_landing_course, 90.0, 1e-9) << "the same runway: the file is not read again";
    g_vfr_runway_index[0][1][0] = 1;
    runway_data_update();
    EXPECT_STREQ(g_landing_runway, "27");
    EXPECT_DOUBLE_EQ(g_landing_threshold[1], -122.0) << "no sections: the list's threshold and heading stand";
    EXPECT_DOUBLE_EQ(g_landing_course, 101.0);
}

}  // namespace
