// Airway points over many loads: chains that run across the point blocks stay whole, Supplemental points
// never overwrite Permanent ones, and a Permanent reload takes the points again without mixing in old ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "support/navdb_test_util.h"

namespace {

// `airways` airways of `points` points each; point k of airway a sits at latitude a + k / 10000.
std::string airway_file(const char* prefix, int airways, int points) {
    std::string s;
    char line[96];
    for (int a = 0; a < airways; ++a)
        for (int k = 0; k < points; ++k) {
            std::snprintf(line, sizeof line, "%s%d %d P%d %.6f %.6f\n", prefix, a, k + 1, k, a + k / 10000.0, -1.5);
            s += line;
        }
    return s;
}

// Every chain walked both ways against its count, sequences, idents and positions.
void expect_chains(int32_t first, int32_t airways, int points) {
    for (int32_t a = 0; a < airways; ++a) {
        const AirwayRecord* r = &g_airways[first + a];
        ASSERT_EQ(r->point_count, points);
        const AirwayPoint* prev = nullptr;
        int k = 0;
        for (const AirwayPoint* p = r->first; p; prev = p, p = p->next, ++k) {
            ASSERT_LT(k, points);
            ASSERT_EQ(p->prev, prev);
            ASSERT_EQ(p->sequence, k);
            ASSERT_EQ(std::string(p->fix_ident), std::string("P").append(std::to_string(k)));
            ASSERT_NEAR(p->position.lat, a + k / 10000.0, 1e-9);
        }
        ASSERT_EQ(k, points);
        ASSERT_EQ(r->last, prev);
    }
}

TEST(AirwayPoints, ChainsSurviveBlocksSupplementalAndReload) {
    TempDir dir;
    set_navdata_root(dir.path);
    write_crlf(dir.path, "navdata/Permanent/wpNavRTE.txt", airway_file("A", 3, 1500));
    write_crlf(dir.path, "navdata/Supplemental/wpNavRTE.txt", airway_file("S", 2, 1300));
    ASSERT_TRUE(load_wpnav_airways(1));
    ASSERT_TRUE(load_wpnav_airways(0));
    ASSERT_EQ(g_airway_count, 5);
    expect_chains(0, 3, 1500);
    expect_chains(3, 2, 1300);

    write_crlf(dir.path, "navdata/Permanent/wpNavRTE.txt", airway_file("B", 2, 2100));
    ASSERT_TRUE(load_wpnav_airways(1));
    ASSERT_EQ(g_airway_count, 2);
    expect_chains(0, 2, 2100);
    ASSERT_TRUE(load_wpnav_airways(0));
    expect_chains(0, 2, 2100);
    expect_chains(2, 2, 1300);
}

}  // namespace
