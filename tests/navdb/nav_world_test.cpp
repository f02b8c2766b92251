// The whole world database through the loaders, as the start-up calls them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "support/navdb_test_util.h"

namespace {

// The fixture builds a data root around the shared database with a symbolic link, so the large
// files are neither copied nor changed. Each test picks its folder with use_folder before it calls
// a loader.
class WorldDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = world_dir();
        // A skip raised in SetUp also keeps the test body from running, so the tests need no check
        // of their own.
        if (world_.empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    }
    // The loaders read <root>\navdata\Permanent; the shared tree holds the folder itself.
    void use_folder(const char* folder) {
        std::string root = temp_.path + "/root";
        std::filesystem::create_directories(root + "/navdata");
        // The link is named Permanent whatever folder it leads to, which is how the variant folder
        // is read through the loaders' usual path. Its parent directory has to exist before the
        // link is made.
        std::filesystem::create_directory_symlink(world_ + "/" + folder, root + "/navdata/Permanent");
        set_navdata_root(root);
    }
    std::string world_;
    TempDir temp_;
};

// Airport and designator together name a runway. The result points into the global table, so it
// holds only until that table is loaded again.
const RunwayRecord* find_runway(const char* airport, const char* designator) {
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, airport) && !std::strcmp(g_runways[i].designator, designator))
            return &g_runways[i];
    return nullptr;
}

TEST_F(WorldDatabase, LoadsEveryTableWithItsCountsAndSpotValues) {
    use_folder("Permanent");
    EXPECT_TRUE(load_wpnav_fixes(1));
    clear_runway_table();
    EXPECT_TRUE(load_wpnav_runways(1));
    EXPECT_TRUE(load_airports_list(1));
    EXPECT_TRUE(load_wpnav_navaids(1));
    EXPECT_TRUE(load_wpnav_airways(1));
    EXPECT_EQ(g_fix_count, 105447);
    EXPECT_EQ(g_runway_count, 22969);
    EXPECT_EQ(g_airport_count, 9237);
    EXPECT_EQ(g_navaid_count, 10899);
    EXPECT_EQ(g_airway_count, 9801);
    // No Supplemental folder: those loads fail and change nothing.
    EXPECT_FALSE(load_wpnav_fixes(0));
    EXPECT_EQ(g_fix_count, 105447);

    const RunwayRecord* r = find_runway("KSEA", "16L");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->threshold.lat, 47.463799, 1e-9);
    EXPECT_NEAR(r->threshold.lon, -122.307999, 1e-9);
    EXPECT_EQ(r->length_ft, 11901);
    EXPECT_EQ(r->heading, 165);
    EXPECT_EQ(r->elevation_ft, 432);
    EXPECT_STREQ(r->airport_name, "SEATTLE-TACOMA INTL");
    const RunwayRecord* h = find_runway("EGLL", "09L");
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->threshold.lat, 51.477506, 1e-9);
    // This longitude has its minus directly before a zero in the units column; losing it would put
    // the threshold east of Greenwich.
    EXPECT_NEAR(h->threshold.lon, -0.485007, 1e-9);

    const NavaidRecord* sea = nullptr;
    // The loop stops at the first navaid with this ident, as idents are not unique over the world.
    for (int32_t i = 0; i < g_navaid_count && !sea; ++i)
        if (!std::strcmp(g_navaids[i].ident, "SEA")) sea = &g_navaids[i];
    ASSERT_NE(sea, nullptr);
    EXPECT_STREQ(sea->name, "SEATTLE");
    EXPECT_STREQ(sea->type, "VORD");
    EXPECT_STREQ(sea->freq, "116.80");
    EXPECT_STREQ(sea->class_letter, "H");
    EXPECT_NEAR(sea->position.lat, 47.435398, 1e-9);
    EXPECT_NEAR(sea->position.lon, -122.309998, 1e-9);

    const AirwayRecord* j1 = nullptr;
    for (int32_t i = 0; i < g_airway_count && !j1; ++i)
        if (!std::strcmp(g_airways[i].name, "J1")) j1 = &g_airways[i];
    ASSERT_NE(j1, nullptr);
    EXPECT_STREQ(j1->first->fix_ident, "SEA");
    EXPECT_STREQ(j1->first->next->fix_ident, "ALDER");
    int32_t points = 0;
    // The counter goes up as each point is compared, so this one walk checks that the sequence
    // runs 0, 1, 2 without gaps and also counts the chain.
    for (const AirwayPoint* p = j1->first; p; p = p->next) EXPECT_EQ(p->sequence, points++);
    EXPECT_EQ(points, j1->point_count);
    // The chain must end at the record's own last point, or an append would go to the wrong place.
    EXPECT_EQ(j1->last->next, nullptr);

    int64_t total_points = 0;
    for (int32_t i = 0; i < g_airway_count; ++i) total_points += g_airways[i].point_count;
    // Each line of the airway file is one point, so the sum over the 9801 records has to come back
    // to the number of lines. A lost or doubled point would show here even if the record count
    // were right.
    EXPECT_EQ(total_points, 72675);
}

TEST_F(WorldDatabase, IlsVariantCarriesFrequenciesAndCourses) {
    use_folder("Permanent-ils");
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    // The variant has the same number of runways, so only the contents of the records are expected
    // to differ.
    EXPECT_EQ(g_runway_count, 22969);
    const RunwayRecord* r = find_runway("KSEA", "16L");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->ils_freq, "110.30");
    EXPECT_EQ(r->ils_course, 165);
}

}  // namespace
