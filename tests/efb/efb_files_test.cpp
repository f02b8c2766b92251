/*
 * Checks how route and airport map files are found and counted, how route files are shown five to
 * a page, and how a load request is written into the manager's block. The file tests fill folders
 * below g_navdata_root, list them into the global file table, then fill a unit's page from that
 * table, so a change on disk shows after a new listing. The request tests point g_manager_view at
 * a buffer owned by the fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_files.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"
#include "efb_test_util.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "platform/paths.h"
#include "sim/module_context.h"

namespace {

class EfbFiles : public EfbFolderTest {
protected:
    // One zero byte longer than the record, so a name read from it as a C string ends inside the
    // buffer.
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    void SetUp() override {
        EfbFolderTest::SetUp();
        std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    }
    // The view dies with the fixture, so the global pointer is dropped first.
    void TearDown() override {
        g_manager_view = nullptr;
        EfbFolderTest::TearDown();
    }
    void routes(const std::vector<std::string>& names) {
        for (const std::string& n : names) write_text(root + "/navdata/FLTPLAN/" + n, "x");
    }
    int32_t request() const {
        int32_t r;
        std::memcpy(&r, view.data() + kMgrRequest, sizeof r);
        return r;
    }
    std::string request_name() const { return reinterpret_cast<const char*>(view.data() + kMgrRequestName); }
};

TEST_F(EfbFiles, TheWildcardMatchesAsWindowsDoes) {
    // Letter case is ignored, a star may match nothing, and the pattern must cover the whole name:
    // x.Route.bak fails on its tail and map fails for want of a dot.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.Route", "x.route", true},  {"*.Route", ".Route", true}, {"*.Route", "x.Route.bak", false},
        {"*.PNL", "a.b.pnl", true},    {"?.map", "ab.map", false},  {"a*b*c", "axxbyyc", true},
        {"*", "", true},               {"a?c", "abc", true},        {"*.map", "map", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(EfbFiles, PageCountsFollowTheNumberOfFiles) {
    // Five files fill a page, rounded up with a minimum of one: 6 files need 2 pages, 11 need 3,
    // and none still gives 1.
    for (auto [files, pages] : {std::pair{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}}) {
        std::filesystem::remove_all(root + "/navdata");
        std::vector<std::string> names;
        for (int32_t i = 0; i < files; ++i) names.push_back("R" + std::to_string(10 + i) + ".Route");
        routes(names);
        efb_list_route_files();
        EXPECT_EQ(g_route_file_count, files);
        EXPECT_EQ(g_efb_units[0].route_list_pages, pages) << files;
        EXPECT_EQ(g_efb_units[1].route_list_pages, pages) << files;
    }
}

TEST_F(EfbFiles, NamesLoseTheirExtensionUnlessThatIsTheWholeName) {
    // A name may have 63 characters without its extension. The one with 64 is left out, not cut
    // short.
    const std::string long_name(64, 'L');
    routes({"KSEAKPDX.route", ".Route", long_name + ".Route", std::string(63, 'M') + ".Route"});
    write_text(root + "/navdata/FLTPLAN/notes.txt", "x");
    std::filesystem::create_directories(root + "/navdata/FLTPLAN/dir.Route");
    efb_list_route_files();
    std::vector<std::string> got(g_route_files, g_route_files + g_route_file_count);
    // The text file and the folder dir.Route are skipped as well.
    EXPECT_EQ(got, (std::vector<std::string>{".Route", "KSEAKPDX", std::string(63, 'M')}));
}

TEST_F(EfbFiles, APageShowsItsRowsAndAVanishedSelectionIsCleared) {
    routes({"A1.Route", "A2.Route", "A3.Route", "A4.Route", "A5.Route", "A6.Route", "A7.Route"});
    efb_list_route_files();
    EfbUnit& u = g_efb_units[0];
    // Page 2 starts at the sixth file, so it shows A6 and A7 and its third row is emptied.
    u.route_list_page = 2;
    std::strcpy(u.route_selected, "A7");
    efb_fill_route_list_page(&u);
    EXPECT_EQ(u.route_row_count, 2);
    EXPECT_STREQ(u.route_rows[0], "A6");
    EXPECT_STREQ(u.route_rows[1], "A7");
    EXPECT_STREQ(u.route_rows[2], "");
    EXPECT_STREQ(u.route_selected, "A7");
    std::filesystem::remove(root + "/navdata/FLTPLAN/A7.Route");
    efb_list_route_files();
    efb_fill_route_list_page(&u);
    EXPECT_EQ(u.route_row_count, 1);
    // A7 is no longer listed, so it must not stay selected.
    EXPECT_STREQ(u.route_selected, "");
}

TEST_F(EfbFiles, LoadRequestsGoIntoTheBlockOnlyWithANameAndABlock) {
    EfbUnit& u = g_efb_units[1];
    std::strcpy(u.panel_selected, "DEMO");
    EXPECT_FALSE(efb_request_panel_load(&u));   // no block
    g_manager_view = view.data();
    u.route_selected[0] = '\0';
    // An empty name is refused even with a block, and the request stays 0.
    EXPECT_FALSE(efb_request_route_load(&u));
    EXPECT_EQ(request(), 0);
    view[kMgrPushback] = 7;   // what the manager wrote meanwhile stays
    EXPECT_TRUE(efb_request_panel_load(&u));
    EXPECT_EQ(request(), kFileRequestLoadPanel);
    EXPECT_EQ(request_name(), "DEMO");
    EXPECT_EQ(view[kMgrPushback], 7);
    std::strcpy(u.route_selected, "KSEAKPDX");
    efb_start_route_load(1);
    // The load runs on a thread, so the block is read after the join.
    efb_load_threads_join();
    EXPECT_EQ(request(), kFileRequestLoadRoute);
    EXPECT_EQ(request_name(), "KSEAKPDX");
}

TEST_F(EfbFiles, AirportMapFilesAreCounted) {
    count_airport_map_files();
    // A missing folder counts as no maps.
    EXPECT_EQ(g_airport_map_count, 0);
    for (const char* n : {"KSEA.map", "KPDX.MAP", "x.mapx"}) write_text(root + "/navdata/MAP/" + n, "x");
    count_airport_map_files();
    // The extension matches in either case, but .mapx does not count.
    EXPECT_EQ(g_airport_map_count, 2);
}

}  // namespace
