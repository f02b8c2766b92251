/*
 * Composes the departure, arrival and index pages into the CDU buffers and checks the drawn rows,
 * sizes, colours and the line-select text. The fixture empties the shared procedure lists and
 * clears runways, flags and selections; a test then appends hand-made entries or loads the demo
 * data, fills runway lists, sets its choices and calls show, which stores mode and page before
 * composing. Line-select entries 0 to 5 are the left side and 6 to 11 the right, and line n is
 * drawn on row 2n with its heading on the row above. Some screens are also compared whole with
 * stored goldens.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/cdu_pages.h"
#include "fmc/demo_navdata.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/dep_arr_counts.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "support/procedure_entries.h"

namespace {

class DepArrPage : public PageTest {
protected:
    // Entries made by add, in the order of the calls, so tests can pick one by index; clear_lists
    // frees them.
    std::vector<ProcedureLeg*> made_;

    void SetUp() override {
        PageTest::SetUp();
        clear_lists();
        std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
        std::memset(g_other_runways, 0, sizeof g_other_runways);
        std::memset(g_origin_runways, 0, sizeof g_origin_runways);
        std::memset(g_dest_runways, 0, sizeof g_dest_runways);
        // Filling with 0xFF bytes reads as -1 in a signed index. Zero would not do for "none",
        // since index 1 names the second runway of a list further down and 0 therefore the first.
        std::memset(g_vfr_runway_index, 0xFF, sizeof g_vfr_runway_index);
        std::memset(g_vfr_rwy_ext, 0, sizeof g_vfr_rwy_ext);
        std::memset(g_vfr_fpa, 0, sizeof g_vfr_fpa);
        g_approach_gs[0] = g_approach_gs[1] = 1;
        g_options.WithIAN = 1;
        g_dep_arr_page[0] = 1;
        g_dep_arr_page_count[0] = 1;
    }
    // The entries go before the base class tears down, so no list head or selection still points
    // at them when the next test starts.
    void TearDown() override {
        clear_lists();
        PageTest::TearDown();
    }
    // The order matters: selections point into the lists and are dropped first, then the heads are
    // nulled, then the hand-made entries are freed. Were the heads kept, procedure_list_free_kind
    // would reach memory already released here. With no hand-made entries the heads stay, and the
    // loop over the kinds releases whatever was loaded.
    void clear_lists() {
        for (auto& c : g_selected_procedures) c[0] = c[1] = nullptr;
        // Hand-made entries are never mixed with loaded ones: their lists are let go of, not freed.
        if (!made_.empty())
            for (ProcedureLeg*& head : g_procedure_lists) head = nullptr;
        for (ProcedureLeg* p : made_) std::free(p);
        made_.clear();
        for (int32_t k = 0; k < kProcedureKinds; ++k) {
            procedure_list_free_kind(k);
            procedure_release_retired(k);
        }
    }
    // The qualifier depends on the kind: in these tests a SID, STAR or approach carries its runway
    // ("ALPHA1", "16L"), while a transition carries the name of the procedure it belongs to
    // ("TR1", "ALPHA1").
    ProcedureLeg* add(int32_t kind, const char* name, const char* qualifier, const char* display = nullptr) {
        made_.push_back(procedure_entry_append(kind, name, qualifier, display));
        return made_.back();
    }
    // Writes designator and airport into the first records and leaves the rest of the list as it
    // was, so the list must have room for all the designators given.
    static void runways(RunwayRecord* list, std::vector<const char*> designators, const char* airport = "KTST") {
        for (size_t i = 0; i < designators.size(); ++i) {
            std::snprintf(list[i].designator, sizeof list[i].designator, "%s", designators[i]);
            std::snprintf(list[i].airport_ident, sizeof list[i].airport_ident, "%s", airport);
        }
    }
    // The page count is taken as given and not worked out from the lists; it supplies the second
    // number of the title, as in "1/2".
    static void show(int32_t mode, int32_t subpage, int32_t page = 1, int32_t count = 2) {
        g_dep_arr_mode[0] = mode;
        g_dep_arr_page[0] = page;
        g_dep_arr_page_count[0] = count;
        compose(0, kCduGroupDepArr, subpage);
    }
    static std::string lsk(int32_t entry) { return g_cdu_lsk_text[0][entry]; }
};

TEST_F(DepArrPage, IndexShowsTheShownCopies) {
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
    std::strcpy(g_dest_idents[2], "KBFI");
    g_active_route = 2;
    // Stale text planted in a left-hand entry; composing the index must clear it, which the loop
    // over all twelve entries checks.
    std::strcpy(g_cdu_lsk_text[0][3], "LEFT OVER");
    show(0, 0);
    EXPECT_TRUE(cdu_golden::matches(0, "dep_arr_index"));
    EXPECT_EQ(row(0, 2), "<DEP      KSEA      ARR>");
    EXPECT_EQ(row(0, 5), "---------RTE2-(ACT)-----");
    EXPECT_EQ(row(0, 6), std::string(24, ' '));
    // Route 2 has a destination but no origin here, so the left half of its line stays blank
    // instead of offering "<DEP".
    EXPECT_EQ(row(0, 8), "          KBFI      ARR>");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lsk(i), "") << i;
    // A pending modification shows the MOD slot even while it is empty; "(ACT)" does not move.
    g_rte1_mod_pending = 1;
    show(0, 0);
    EXPECT_EQ(row(0, 1), "         RTE1           ");
    EXPECT_EQ(row(0, 2), std::string(24, ' '));
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
    // Sub-page 3 draws nothing and leaves no line-select text.
    std::strcpy(g_cdu_lsk_text[0][7], "OLD");
    show(0, 3);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    EXPECT_EQ(lsk(7), "");
}

TEST_F(DepArrPage, DemoKseaDepartures) {
    load_demo_navdata();
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
    int32_t n = 0;
    // Copies the KSEA records in table order and stops at kRouteRunwayListSize, so a longer table
    // cannot run past the route's list.
    for (int32_t i = 0; i < g_runway_count && n < kRouteRunwayListSize; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, "KSEA")) g_origin_runways[0][n++] = g_runways[i];
    procedure_load_request(kRequestRoute1);
    // dep_arr_count_lines is given just the CDU number, so the mode, runways and procedures must
    // be in place before it. The page count it leaves is then passed back through show, which
    // would otherwise store its default of 2.
    g_dep_arr_mode[0] = kDepRte1;
    dep_arr_count_lines(0);
    show(kDepRte1, 1, 1, g_dep_arr_page_count[0]);
    EXPECT_TRUE(cdu_golden::matches(0, "departures_ksea"));
    EXPECT_EQ(cells(0, 0, 3, 17), "KSEA DEPARTURES");
    // CEDAR1 has two runway variants and takes one line.
    EXPECT_EQ(lsk(0), "CEDAR1");
    EXPECT_EQ(lsk(1), "OLYMP2");
    EXPECT_EQ(lsk(2), "PUGET1");
    EXPECT_EQ(lsk(3), "");
    EXPECT_EQ(lsk(5), "<INDEX");
    EXPECT_EQ(lsk(11), "ROUTE>");
    EXPECT_EQ(row(0, 11), std::string(24, '-'));
}

TEST_F(DepArrPage, DeparturesPagingAndRunwayFilter) {
    const char* names[] = {"ALPHA1", "BRAVO1", "CHRLY1", "DELTA1", "ECHO1", "FOXTR1", "GOLF1"};
    // ALPHA1 takes three entries and the other names two, so made_[0] to made_[2] are ALPHA1 and
    // made_[3] is BRAVO1 for 16L. With HOTEL1 that makes 16 entries but eight distinct names, five
    // to a page, which leaves three for page 2.
    for (const char* name : names) {
        add(0, name, "16L");
        add(0, name, "16R");
        if (name == names[0]) add(0, name, "16C");   // three variants, still one line
    }
    add(0, "HOTEL1", "34L");
    runways(g_origin_runways[0], {"16L", "16R", "34L", "34R", "16C", "34C", "08"});
    std::strcpy(g_origin_idents[0], "KTST");
    show(kDepRte1, 1, 2);
    EXPECT_EQ(lsk(0), "FOXTR1");   // the sixth distinct name
    EXPECT_EQ(lsk(1), "GOLF1");
    EXPECT_EQ(lsk(2), "HOTEL1");
    EXPECT_EQ(lsk(6), "34C");      // the sixth runway record
    EXPECT_EQ(lsk(7), "08");
    EXPECT_EQ(lsk(8), "");
    // Filtered by runway 34L: one line per SID with it, the runway alone on the right.
    g_dep_arr_flags[0][kFlagRunway] = 1;
    std::strcpy(g_dep_runway[0], "34L");
    show(kDepRte1, 1, 1);
    EXPECT_EQ(lsk(0), "HOTEL1");
    EXPECT_EQ(lsk(1), "");
    EXPECT_EQ(lsk(6), "34L");
    EXPECT_EQ(cells(0, 2, 15, 19), "<SEL>");
    // A chosen SID without transitions: its line, " TRANS" and "-NONE-"; the runways it serves.
    g_dep_arr_flags[0][kFlagRunway] = 0;
    g_dep_runway[0][0] = '\0';
    g_dep_arr_flags[0][kFlagProcedure] = 1;
    g_selected_procedures[0][0] = made_[3];   // BRAVO1 16L
    // Route 1 is active and nothing is pending, so the chosen SID is marked "<ACT>". BRAVO1 was
    // added for 16L and 16R, and these two remain of the seven runways.
    g_active_route = 1;
    show(kDepRte1, 1, 1);
    EXPECT_TRUE(cdu_golden::matches(0, "departures_sid_chosen"));
    EXPECT_EQ(row(0, 2), "BRAVO1   <ACT>       16L");
    EXPECT_EQ(row(0, 3), " TRANS                  ");
    EXPECT_EQ(row(0, 4), "-NONE-               16R");
    // With a pending modification the same choice is "<SEL>" and the index prompt becomes "<ERASE".
    g_rte1_mod_pending = 1;
    // A pending modification is shown from copy 1, so the choice has to be stored there as well as
    // in copy 0.
    g_selected_procedures[0][1] = made_[3];
    show(kDepRte1, 1, 1);
    EXPECT_EQ(cells(0, 2, 9, 13), "<SEL>");
    EXPECT_EQ(lsk(5), "<ERASE");
}

TEST_F(DepArrPage, DeparturesTransitionsFourThenFive) {
    add(0, "ALPHA1", "16L");
    // The chosen SID uses the first line of page 1, leaving four for transitions: TR1 to TR4
    // there, TR5 to TR9 on page 2. OTHER hangs on BRAVO1 and does not belong to this SID.
    for (int i = 1; i <= 9; ++i) add(1, ("TR" + std::to_string(i)).c_str(), "ALPHA1");
    add(1, "OTHER", "BRAVO1");
    g_selected_procedures[0][0] = made_[0];
    g_dep_arr_flags[0][kFlagProcedure] = 1;
    std::strcpy(g_origin_idents[0], "KTST");
    show(kDepRte1, 1, 1);
    EXPECT_EQ(lsk(0), "ALPHA1");
    EXPECT_EQ(lsk(1), "TR1");
    EXPECT_EQ(lsk(4), "TR4");
    show(kDepRte1, 1, 2);
    EXPECT_EQ(row(0, 1).substr(0, 6), " TRANS");
    EXPECT_EQ(lsk(0), "TR5");
    EXPECT_EQ(lsk(4), "TR9");
}

TEST_F(DepArrPage, OtherAirportDeparturesHaveNoRouteMarks) {
    add(20, "ALPHA1", "09");
    runways(g_other_runways, {"09", "27"}, "KOTH");
    // An active route and a pending modification would give a route page its marks and "<ERASE".
    // The other airport's page must ignore both: no route name in row 1, "<INDEX" at the bottom
    // and no "ROUTE>" entry.
    g_active_route = 1;
    g_rte1_mod_pending = 1;
    show(kDepOther, 1, 1, 1);
    EXPECT_EQ(row(0, 0), "   KOTH DEPARTURES  1/1 ");
    EXPECT_EQ(row(0, 1), " SIDS            RUNWAYS");
    EXPECT_EQ(row(0, 12), "<INDEX                  ");
    EXPECT_EQ(lsk(11), "");
}

class ArrivalsPage : public DepArrPage {
protected:
    void SetUp() override {
        DepArrPage::SetUp();
        // Copy 0 is the one shown while no modification is pending; a test that sets the pending
        // flag must fill copy 1 itself.
        std::strcpy(g_dest_idents[0], "KTST");
    }
};

TEST_F(ArrivalsPage, ApproachesThenRunwaysAcrossPages) {
    add(8, "I24R", "24R", "ILS24R");
    add(8, "I25L", "25L", "ILS25L");
    add(8, "R24L", "24L", "RNAV24L");
    add(8, "R07", "07", "RNAV07");
    runways(g_dest_runways[0], {"24R", "25L", "24L", "07", "06", "25R", "06L", "06R"});
    // Approaches and runways share the five right-hand lines. Four approaches fill entries 6 to 9,
    // the RUNWAYS heading falls on row 9, and runway 24R takes entry 10. Page 2 goes on with the
    // next five runways, 25L to 25R.
    show(kArrRte1Dest, 2, 1);
    EXPECT_TRUE(cdu_golden::matches(0, "arrivals_approaches_runways"));
    EXPECT_EQ(row(0, 0), "   KTST ARRIVALS    1/2 ");
    // The line-select entry holds the procedure's name, I24R, while the row draws its display
    // name, ILS24R.
    EXPECT_EQ(lsk(6), "I24R");
    EXPECT_EQ(lsk(9), "R07");
    EXPECT_EQ(row(0, 9), "                 RUNWAYS");
    EXPECT_EQ(lsk(10), "24R");
    EXPECT_EQ(row(0, 2), "-NONE-            ILS24R");
    show(kArrRte1Dest, 2, 2);
    EXPECT_EQ(lsk(6), "25L");   // runway 2 first on page 2
    EXPECT_EQ(row(0, 1), " STARS   RTE1    RUNWAYS");
    EXPECT_EQ(lsk(10), "25R");
}

TEST_F(ArrivalsPage, ChosenStarFiltersAndMarks) {
    ProcedureLeg* star = add(6, "STAR1", "24R");
    add(6, "STAR1", "25L");
    add(6, "STAR2", "07");
    add(8, "I24R", "24R", "ILS24R");
    add(8, "R07", "07", "RNAV07");
    ProcedureLeg* long_name = add(8, "I25L", "25L", "ILS25L-Z-LONG");
    runways(g_dest_runways[0], {"07", "24R", "25L"});
    g_selected_procedures[6][0] = star;
    g_selected_procedures[8][0] = long_name;
    g_dep_arr_flags[0][kFlagProcedure] = 1;
    g_active_route = 1;
    // STAR1 exists for 24R and 25L, so approach R07 and runway 07 drop out. Two approaches and two
    // runways are left, in entries 6 to 9.
    show(kArrRte1Dest, 2, 1);
    EXPECT_EQ(lsk(0), "STAR1");
    EXPECT_EQ(cells(0, 2, 7, 11), "<ACT>");
    EXPECT_EQ(lsk(6), "I24R");
    EXPECT_EQ(lsk(7), "I25L");
    EXPECT_EQ(cells(0, 4, 6, 10), "<ACT>");   // a 13-character name's mark ends at column 10
    EXPECT_EQ(lsk(8), "24R");
    EXPECT_EQ(lsk(9), "25L");
    EXPECT_EQ(lsk(10), "");
    // A 6-character name puts it at 12..16, one column before the name.
    std::strcpy(long_name->display_name, "ILS25L");
    show(kArrRte1Dest, 2, 1);
    EXPECT_EQ(cells(0, 4, 12, 17), "<ACT> ");
}

TEST_F(ArrivalsPage, EmptyListsAndTheOtherAirport) {
    show(kArrRte1Dest, 2, 1, 1);
    EXPECT_EQ(row(0, 1), " STARS   RTE1 APPROACHES");
    EXPECT_EQ(row(0, 2), "-NONE-            -NONE-");
    EXPECT_EQ(lsk(6), "-NONE-");
    add(24, "I09", "09", "ILS09");
    runways(g_other_runways, {"09"}, "KOTH");
    show(kArrOther, 2, 1, 1);
    EXPECT_EQ(row(0, 0), "   KOTH ARRIVALS    1/1 ");
    // Columns 9 to 12 are where a route page writes "RTE1".
    EXPECT_EQ(cells(0, 1, 9, 12), "    ");
    EXPECT_EQ(lsk(11), "");
    EXPECT_EQ(row(0, 4), "                      09");
}

TEST_F(ArrivalsPage, ApproachViewWithGlideSlopeAndTransitions) {
    ProcedureLeg* app = add(8, "I24R", "24R", "ILS24R");
    for (int i = 1; i <= 6; ++i) add(9, ("T" + std::to_string(i)).c_str(), "I24R");
    g_selected_procedures[8][0] = app;
    g_dep_arr_flags[0][kFlagRunway] = 1;
    show(kArrRte1Dest, 2, 1);
    EXPECT_TRUE(cdu_golden::matches(0, "arrivals_approach_view"));
    EXPECT_EQ(row(0, 4).substr(17), "ON/OFF>");
    // The glide slope is on: "ON" is large in colour 1, the slash large in colour 0, and "OFF"
    // small in colour 0.
    EXPECT_EQ(sizes(0, 4, 17, 22) + colours(0, 4, 17, 22), "LL" "L" "sss" "11" "0" "000");
    EXPECT_EQ(lsk(7), "ON/OFF>");
    EXPECT_EQ(lsk(8), "T1");
    EXPECT_EQ(lsk(10), "T3");
    show(kArrRte1Dest, 2, 2);
    EXPECT_EQ(row(0, 1), " STARS   RTE1      TRANS");
    EXPECT_EQ(lsk(6), "T4");
    EXPECT_EQ(lsk(8), "T6");
    EXPECT_EQ(lsk(9), "");
    // The RNAV approach has no G/S line; its transitions still start on line 2.
    std::strcpy(app->name, "R24R");
    show(kArrRte1Dest, 2, 1);
    EXPECT_EQ(row(0, 3), std::string(24, ' '));
    EXPECT_EQ(lsk(7), "");
}

TEST_F(ArrivalsPage, RunwayViewExtensionAndPath) {
    ProcedureLeg* origin_app = add(4, "I24R", "24R", "ILS24R");
    g_selected_procedures[4][1] = origin_app;
    runways(g_dest_runways[1], {"07", "25L"});
    std::strcpy(g_dest_idents[1], "KTST");
    g_active_route = 1;
    g_rte1_mod_pending = 1;
    // Index 1 picks the second runway record, 25L. The last subscript is the route copy: 1 while
    // the modification is pending, 0 in the second half of the test.
    g_vfr_runway_index[0][1][1] = 1;
    g_vfr_rwy_ext[0][1][1] = 5.0;
    g_vfr_fpa[0][1][1] = 3.2;
    g_dep_arr_flags[0][kFlagRunway] = 1;
    show(kArrRte1Dest, 2, 1);
    EXPECT_TRUE(cdu_golden::matches(0, "arrivals_runway_view"));
    EXPECT_EQ(row(0, 2).substr(12), "<SEL>    25L");
    EXPECT_EQ(cells(0, 3, 20, 22), "G/S");
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
    EXPECT_EQ(lsk(7), "");
    EXPECT_EQ(lsk(8), "5.0NM");
    EXPECT_EQ(lsk(9), "3.2");
    EXPECT_EQ(lsk(5), "<ERASE");
    // Below 1.0 neither counts as entered; without the modification the G/S line stays.
    g_rte1_mod_pending = 0;
    // With the pending flag cleared the page reads copy 0, so approach, runway index, values,
    // destination and runway list are all entered again there.
    g_selected_procedures[4][0] = origin_app;
    g_vfr_runway_index[0][1][0] = 1;
    g_vfr_rwy_ext[0][1][0] = 0.9;
    g_vfr_fpa[0][1][0] = 0.5;
    std::strcpy(g_dest_idents[0], "KTST");
    runways(g_dest_runways[0], {"07", "25L"});
    show(kArrRte1Dest, 2, 1);
    EXPECT_EQ(lsk(7), "ON/OFF>");
    EXPECT_EQ(lsk(8), "--.-NM");
    EXPECT_EQ(lsk(9), "-.-");
}

// Page numbers no key gives: past the lists nothing is drawn, below 1 the first page, and nothing overflows.
TEST_F(ArrivalsPage, PageNumbersOutsideTheLists) {
    add(6, "STAR1", "24R");
    add(7, "T1", "STAR1");
    ProcedureLeg* app = add(8, "I24R", "24R", "ILS24R");
    add(9, "AT1", "I24R");
    runways(g_dest_runways[0], {"24R"});
    struct Case {
        int32_t page;
        const char* list_right;   // entries 6..8 without and with the approach chosen
        // Entries 6 to 8 joined: "I24R24R" is the approach, its runway and an empty third line;
        // "I24RON/OFF>AT1" is the approach, the glide slope switch and the transition.
        const char* view_right;
    } cases[] = {{INT32_MAX, "", ""}, {1000, "", ""}, {INT32_MIN, "I24R24R", "I24RON/OFF>AT1"},
                 {0, "I24R24R", "I24RON/OFF>AT1"}};
    for (const Case& c : cases) {
        for (uint8_t view : {0, 1}) {
            g_dep_arr_flags[0][kFlagRunway] = view;
            g_selected_procedures[8][0] = view ? app : nullptr;
            show(kArrRte1Dest, 2, c.page);
            EXPECT_EQ(lsk(6) + lsk(7) + lsk(8), view ? c.view_right : c.list_right) << c.page << " " << int(view);
            // The departures page gets the same page number with no check on its text; composing
            // it without a crash is the point.
            show(kDepRte1, 1, c.page);
        }
    }
}

TEST_F(ArrivalsPage, LongNamesAreCutAndComparedWhole) {
    const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";   // 28 characters
    const char* b = "ABCDEFGHIJKLMNOPQRSTUVWXYZ34";
    add(6, a, "24R");
    ProcedureLeg* chosen = add(6, b, "24R");
    g_selected_procedures[6][0] = chosen;
    show(kArrRte1Dest, 2, 1);
    EXPECT_EQ(lsk(0), std::string(a, 24));
    EXPECT_EQ(cells(0, 2, 0, 11), "ABCDEFGHIJKL");   // no mark: the names differ past the cut
    EXPECT_EQ(row(0, 4).substr(7, 5), "<SEL>");
}

}  // namespace
