// The navigation tables load on threads of their own to the same tables, results and list of damaged files as
// one load after the other.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "navdb/database_load.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "platform/diag.h"
#include "support/navdb_test_util.h"

namespace {

namespace fs = std::filesystem;

template <typename T>
void add_table(std::string& out, const T* table, int32_t count) {
    out.append(reinterpret_cast<const char*>(&count), sizeof count);
    out.append(reinterpret_cast<const char*>(table), sizeof(T) * static_cast<size_t>(count));
}

// Every table's records as bytes; the airways by their points, whose addresses are the pool's.
std::string tables() {
    std::string out;
    add_table(out, g_fixes, g_fix_count);
    add_table(out, g_runways, g_runway_count);
    add_table(out, g_airports, g_airport_count);
    add_table(out, g_navaids, g_navaid_count);
    add_table(out, g_gls_approaches, g_gls_count);
    add_table(out, g_obstacles, g_obstacle_count);
    for (int32_t n : {g_supp_fix_count, g_supp_airport_count, g_supp_navaid_count, g_supp_gls_count,
                      g_supp_airway_count, g_airway_count})
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
    for (int32_t i = 0; i < g_airway_count; ++i) {
        out.append(g_airways[i].name, sizeof g_airways[i].name);
        for (const AirwayPoint* p = g_airways[i].first; p; p = p->next) {
            out.append(p->fix_ident, sizeof p->fix_ident);
            out.append(reinterpret_cast<const char*>(&p->position), sizeof p->position);
            out.append(reinterpret_cast<const char*>(&p->sequence), sizeof p->sequence);
        }
    }
    return out;
}

struct Load {
    bool ok;
    std::string tables;
    std::vector<std::string> reports;
};

Load load(NavLoadThreads threads) {
    plat::diag_reset();
    Load l;
    l.ok = load_navigation_tables(threads);
    l.tables = tables();
    for (const plat::FileReport& r : plat::file_reports()) l.reports.push_back(r.path + ": " + r.why);
    return l;
}

void expect_same(const Load& one_by_one, const Load& threaded) {
    EXPECT_EQ(one_by_one.ok, threaded.ok);
    EXPECT_TRUE(one_by_one.tables == threaded.tables) << "the tables differ";
    EXPECT_EQ(one_by_one.reports, threaded.reports);
}

void append(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

TEST(TableThreads, TheDemoDataWithTwoDamagedFilesLoadsAndReportsTheSameOnThreads) {
    TempDir root;
    fs::copy(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData/navdata", root.path + "/navdata",
             fs::copy_options::recursive);
    // A navaid line too short for its columns, and a Supplemental fix that is not a record: the loads stop
    // there, the navaids are a table the FMC needs.
    append(root.path + "/navdata/Permanent/wpNavAID.txt", "SHORT\r\n");
    append(root.path + "/navdata/Supplemental/wpNavFIX.txt",
           "BAD!!                        47.000000 -122.000000\r\n");
    set_navdata_root(root.path);
    const Load one_by_one = load(NavLoadThreads::kSequential);
    EXPECT_FALSE(one_by_one.ok);
    // The damaged two among the missing ones (the Supplemental files the demo has not), in the tables' order.
    std::vector<std::string> damaged;
    for (const std::string& r : one_by_one.reports)
        if (r.find("missing") == std::string::npos) damaged.push_back(r);
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_NE(damaged[0].find("Supplemental/wpNavFIX.txt: line"), std::string::npos) << damaged[0];
    EXPECT_NE(damaged[1].find("Permanent/wpNavAID.txt: line"), std::string::npos) << damaged[1];
    EXPECT_GT(g_fix_count, 0);
    for (int i = 0; i < 3; ++i) expect_same(one_by_one, load(NavLoadThreads::kParallel));
    plat::diag_reset();
}

TEST(TableThreads, TheWorldDataLoadsTheSameOnThreads) {
    const std::string world = world_dir();
    if (world.empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    TempDir root;
    fs::create_directories(root.path + "/navdata");
    fs::create_directory_symlink(world + "/Permanent", root.path + "/navdata/Permanent");
    set_navdata_root(root.path);
    const Load one_by_one = load(NavLoadThreads::kSequential);
    EXPECT_TRUE(one_by_one.ok);
    EXPECT_EQ(g_fix_count, 105447);
    expect_same(one_by_one, load(NavLoadThreads::kParallel));
    plat::diag_reset();
}

}  // namespace
