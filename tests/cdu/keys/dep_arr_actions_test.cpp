/*
 * Works the DEP/ARR pages of both CDUs with line keys and checks which list opens, on which page,
 * and what a selection marks. The index keys set a CDU's mode and subpage, and later keys act
 * according to them, so a test opens the list before pressing keys in it. Mode, page and subpage
 * are kept per CDU, but the runway list of another airport is one table used by both.
 */
#include "cdu/keys/cdu_selections.h"
#include "entry_rig.h"

namespace {

class DepArrActions : public EntryRig {
protected:
    void SetUp() override {
        EntryRig::SetUp();
        show(0, kCduGroupDepArr, 0);
        show(1, kCduGroupDepArr, 0);
    }
    // Counts up to the first empty designator, or the whole table if it is full.
    static int32_t runway_count() {
        int32_t n = 0;
        while (n < kRouteRunwayListSize && g_other_runways[n].designator[0]) ++n;
        return n;
    }
};

TEST_F(DepArrActions, IndexPromptsActOnlyWhereTheyAreShown) {
    enter(0, "", k1L);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], 0) << "RTE 1 has no origin";
    make_route(0, "KSEA", "KPDX", false);
    show(0, kCduGroupDepArr, 0);
    struct Case {
        int32_t key, mode, subpage;
    } cases[] = {{k1L, kDepRte1, 1}, {k1R, kArrRte1Origin, 2}, {k2R, kArrRte1Dest, 2}, {k3L, -1, 0}, {k4R, -1, 0}};
    for (const Case& c : cases) {
        show(0, kCduGroupDepArr, 0);
        // Mode -1 and page 3 are values the index keys do not set. A mode still at -1 shows a key
        // without a prompt, and a page of 1 shows that opening a list starts it from the
        // beginning.
        g_dep_arr_mode[0] = -1;
        g_dep_arr_page[0] = 3;
        enter(0, "", c.key);
        EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], c.subpage) << c.key;
        EXPECT_EQ(g_dep_arr_mode[0], c.mode) << c.key;
        if (c.mode >= 0) {
            EXPECT_EQ(g_dep_arr_page[0], 1) << c.key;
        }
    }
}

TEST_F(DepArrActions, OtherAirportListsAreForViewingOnly) {
    // Badly formed idents are refused as invalid; XYZW has a proper form and fails later, at the
    // lookup.
    for (const char* bad : {"KSE", "KSEAX", "K.SE"}) {
        clear_messages();
        enter(0, bad, k6L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
    }
    clear_messages();
    enter(0, "XYZW", k6L);
    EXPECT_EQ(message(), "NOT IN DATA BASE");
    enter(0, "KPDX", k6L);
    EXPECT_STREQ(g_other_airport_idents[0], "KPDX");
    EXPECT_EQ(g_dep_arr_mode[0], kDepOther);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], 1);
    EXPECT_EQ(pad(), "");
    uint8_t before[4];
    // The flags are copied first, so any mark set by the two line keys would show as a difference.
    std::memcpy(before, g_dep_arr_flags[0], sizeof before);
    enter(0, "", k1R);
    enter(0, "", k1L);
    EXPECT_EQ(std::memcmp(before, g_dep_arr_flags[0], sizeof before), 0) << "its line keys do nothing";
    compose(0);
    enter(0, "", k6L);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], 0) << "<INDEX";
}

TEST_F(DepArrActions, BothCdusShareTheLastOtherAirportsRunways) {
    enter(0, "KSEA", k6L);
    EXPECT_EQ(runway_count(), 8);
    // KPDX replaces the eight KSEA runways in the shared table. The count stops at the first empty
    // designator, so an old seventh entry left behind would make it more than 6.
    enter(1, "KPDX", k6R);
    EXPECT_STREQ(g_other_airport_idents[3], "KPDX");
    EXPECT_EQ(g_dep_arr_mode[1], kArrOther);
    EXPECT_EQ(runway_count(), 6) << "six runways after eight leave six";
    EXPECT_STREQ(g_other_runways[0].airport_ident, "KPDX");
    EXPECT_STREQ(g_other_runways[2].ils_freq, "111.30");
}

TEST_F(DepArrActions, AChangedMarkReturnsToPageOne) {
    make_route(0, "KSEA", "KPDX", false);
    show(0, kCduGroupDepArr, 0);
    enter(0, "", k1L);
    ASSERT_EQ(g_dep_arr_mode[0], kDepRte1);
    ASSERT_GE(g_dep_arr_page_count[0], 2);
    // The runway is picked from page 2, so the page number 1 seen afterwards must come from the
    // selection.
    g_dep_arr_page[0] = 2;
    enter(0, "", k1R);
    EXPECT_EQ(g_dep_arr_flags[0][kFlagRunway], 1);
    EXPECT_EQ(g_dep_arr_page[0], 1);
    EXPECT_STREQ(g_dep_runway[0], "34C") << "the first runway of page 2";
    compose(0);
    enter(0, "", k6R);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte);
}

}  // namespace
