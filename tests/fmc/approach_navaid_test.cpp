// The landing aid of the active route's approach: ILS from the runway list (the world ILS runway file for
// KSEA 16L), back courses, GLS channels from the demo GLS records, and what clears or keeps the results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dep_arr_fixture.h"
#include "fmc/route/approach_navaid.h"
#include "navdb/loaders.h"
#include "support/navdb_test_util.h"

namespace {

// Starts each test with RTE 1 active, KSEA as destination and KEEP, KEEP, 7 as the old result.
// Those marks separate the outcomes: still there means the selection left them alone, empty text
// with 65535 means it cleared them.
class LandingAid : public DepArrTest {
protected:
    void SetUp() override {
        DepArrTest::SetUp();
        g_active_route = 1;
        std::snprintf(g_dest_idents[0], 5, "KSEA");
        set_aid("KEEP", "KEEP", 7);
        // The same zeroed record is both the head of the list and the selected approach, so
        // approach() renames the selected procedure by writing to it.
        approach_record = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
        g_procedure_lists[8] = approach_record;
        g_selected_procedures[8][0] = approach_record;
    }
    void TearDown() override {
        // The count was saved when the fixture was constructed, before SetUp ran, so navaids added
        // by a test drop off the table again.
        g_navaid_count = saved_navaids;
        DepArrTest::TearDown();
    }
    static void set_aid(const char* f, const char* i, uint16_t c) {
        std::snprintf(g_approach_freq_text, 8, "%s", f);
        std::snprintf(g_approach_ident, 8, "%s", i);
        g_approach_course = c;
    }
    void approach(const char* name) { std::snprintf(approach_record->name, sizeof approach_record->name, "%s", name); }
    // A fix, then the runway leg with that name and landing-aid text.
    void legs(const char* runway, const char* freq = "", LegType type = LegType::kRunway) {
        add(kRte1, "FIXA", 47.8, -122.3);
        FlightPlanLeg* rw = add(kRte1, runway, 47.46, -122.31, type);
        rw->map = 1;
        std::snprintf(rw->frequence, sizeof rw->frequence, "%s", freq);
    }
    // An empty frequency with course -1 stands for no ILS, which is also the default for the
    // second one. Every entry gets the same threshold, so only designators, frequencies and
    // courses tell them apart.
    static RunwayRecord entry(const char* des, const char* ils, int32_t course, const char* ils2 = "", int32_t course2 = -1) {
        RunwayRecord r{};
        std::snprintf(r.airport_ident, 6, "KSEA");
        std::snprintf(r.designator, 4, "%s", des);
        std::snprintf(r.ils_freq, 8, "%s", ils);
        std::snprintf(r.ils2_freq, 8, "%s", ils2);
        r.ils_course = course;
        r.ils2_course = course2;
        r.threshold = LatLon{47.46, -122.31};
        return r;
    }
    ProcedureLeg* approach_record = nullptr;
    int32_t saved_navaids = g_navaid_count;
};

TEST_F(LandingAid, IlsOfTheWorldRunwayFile) {
    std::string world = world_dir();
    if (world.empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    TempDir temp;
    std::filesystem::create_directories(temp.path + "/navdata");
    // The link makes the world folder appear as navdata/Permanent under a temporary root, where
    // the loader is then pointed.
    std::filesystem::create_directory_symlink(world + "/Permanent-ils", temp.path + "/navdata/Permanent");
    set_navdata_root(temp.path);
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    fill_runways(g_dest_runways[0], "KSEA");
    approach("I16L");
    legs("RW16L");
    LatLon threshold{};
    // An empty designator ends the runway list. The threshold found here is where the test
    // navaid's distance is measured from.
    for (int32_t i = 0; g_dest_runways[0][i].designator[0]; ++i)
        if (!std::strcmp(g_dest_runways[0][i].designator, "16L")) threshold = g_dest_runways[0][i].threshold;
    // The demo's own localizer of 16L has the world file's frequency: it stays out of this search.
    std::vector<std::pair<NavaidRecord*, NavaidRecord>> hidden;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        if (std::strcmp(g_navaids[i].freq, "110.30") != 0) continue;
        // Keeps the address and a full copy of each blanked navaid, so the table can be put back
        // after the cases.
        hidden.emplace_back(&g_navaids[i], g_navaids[i]);
        g_navaids[i].freq[0] = '\0';
    }
    struct Case { double nm; const char* ident; } cases[] = {{12.0, "ISNQ"}, {25.0, "KEEP"}};
    for (auto c : cases) {
        set_aid("KEEP", "KEEP", 7);
        // Borrows the slot just past the last navaid. The count is raised only around the call, so
        // the second case overwrites the first case's navaid and doesn't add to it.
        NavaidRecord& n = g_navaids[g_navaid_count];
        n = NavaidRecord{};
        std::snprintf(n.ident, sizeof n.ident, "ISNQ");
        std::snprintf(n.freq, sizeof n.freq, "110.30");
        n.position = gc_destination(&threshold, 0.0, c.nm);
        ++g_navaid_count;
        approach_navaid_select();
        --g_navaid_count;
        EXPECT_STREQ(g_approach_freq_text, "110.30");
        EXPECT_EQ(g_approach_course, 165);
        // At 12 NM the navaid supplies ISNQ. At 25 NM the old KEEP stays, while frequency and
        // course still come from the runway file.
        EXPECT_STREQ(g_approach_ident, c.ident) << c.nm << " NM: an ident only from a navaid on it within 20 NM";
    }
    for (auto& h : hidden) *h.first = h.second;
}

TEST_F(LandingAid, BackCoursesUseTheReciprocalRunway) {
    g_dest_runways[0][0] = entry("07", "109.10", 70);
    g_dest_runways[0][1] = entry("25", "109.90", 250);
    g_dest_runways[0][2] = entry("01L", "", -1, "110.10", 10);
    g_dest_runways[0][3] = entry("19R", "111.70", 190);
    // B19R turns 19 into 01 and R into L, giving 01L. That runway's first ILS is empty, so its
    // second one answers with 110.10 and course 10. B07 likewise takes 109.90 from runway 25,
    // while I07 uses its own runway.
    struct Case { const char* approach; const char* runway; const char* freq; uint16_t course; } cases[] = {
        {"B07", "RW07", "109.90", 250}, {"B19R", "RW19R", "110.10", 10}, {"I07", "RW07", "109.10", 70}};
    for (auto c : cases) {
        // The legs of the previous case must go first, or its runway leg would still be in the
        // route.
        leg_list_free(kRte1);
        approach(c.approach);
        legs(c.runway);
        approach_navaid_select();
        EXPECT_STREQ(g_approach_freq_text, c.freq) << c.approach;
        EXPECT_EQ(g_approach_course, c.course) << c.approach;
    }
}

TEST_F(LandingAid, GlsChannels) {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    ASSERT_TRUE(load_wpnav_gls(1));
    // Stays at -1 when the demo records have no G16LA, so the assertion below stops the test
    // before it compares against a course that was not found.
    double course = -1.0;
    for (int32_t i = 0; i < g_gls_count; ++i)
        if (!std::strcmp(g_gls_approaches[i].approach_ident, "G16LA")) course = g_gls_approaches[i].approach_course;
    ASSERT_GE(course, 0.0);
    approach("G16L");
    // The channel travels in the runway leg's landing-aid text, and the selection matches it to a
    // GLS record to get the ident and course.
    legs("RW16L", "21816");
    approach_navaid_select();
    EXPECT_STREQ(g_approach_freq_text, "21816");
    EXPECT_STREQ(g_approach_ident, "G16LA");
    // Adding 0.5 before the cut to an integer rounds to the nearest degree: 163.7 becomes 164.2,
    // then 164.
    EXPECT_EQ(g_approach_course, static_cast<uint16_t>(static_cast<int32_t>(course + 0.5)));

    leg_list_free(kRte1);
    legs("RW16C", "21234");   // no GLS record for KSEA 16C
    approach_navaid_select();
    EXPECT_STREQ(g_approach_freq_text, "");
    EXPECT_STREQ(g_approach_ident, "");
    // The previous call left 21816 and G16LA in place, so empty texts here prove a real clearing.
    // 65535 is -1 held in 16 unsigned bits.
    EXPECT_EQ(g_approach_course, 65535);
}

TEST_F(LandingAid, WhatClearsAndWhatKeeps) {
    g_dest_runways[0][0] = entry("16L", "110.30", 165);
    approach("I16L");
    // Without a runway leg the old result is cleared. With one whose name gives no usable runway,
    // such as MAPT1 or RW37 beyond the highest number 36, it stays.
    struct Case { const char* name; LegType type; bool cleared; } cases[] = {
        {"RW16L", LegType::kFix, true},     // no runway leg
        {"MAPT1", LegType::kRunway, false}, // a runway leg not named RWnn
        {"RW37", LegType::kRunway, false},
    };
    for (auto c : cases) {
        leg_list_free(kRte1);
        // Set again for each case, since the first one clears it.
        set_aid("KEEP", "KEEP", 7);
        legs(c.name, "", c.type);
        approach_navaid_select();
        EXPECT_STREQ(g_approach_freq_text, c.cleared ? "" : "KEEP") << c.name;
        EXPECT_EQ(g_approach_course, c.cleared ? 65535 : 7) << c.name;
    }
    // Relies on the last case having kept its values; put a clearing case last and KEEP would be
    // gone before this check.
    g_active_route = 0;
    approach_navaid_select();
    EXPECT_STREQ(g_approach_freq_text, "KEEP") << "no active route: nothing changes";
}

}  // namespace
