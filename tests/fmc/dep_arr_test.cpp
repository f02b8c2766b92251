// DEP/ARR line counts, the departure choices and RTE COPY on the demo procedures, read by the real loader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "dep_arr_fixture.h"
#include "fmc/route/departures.h"
#include "fmc/route/route_copy.h"
#include "fmc/route/route_tidy.h"

namespace {

// A hand-made list of records "NAME.QUALIFIER" ("NAME" alone: no qualifier), one leg each, as list `kind`.
void own_list(int32_t kind, std::vector<std::string> records) {
    // Each record is linked behind the one before it; the first, with no predecessor, becomes the
    // list's head. The old head is overwritten without being freed, so a caller must free a loaded
    // list of that kind first.
    ProcedureLeg* prev = nullptr;
    for (const std::string& r : records) {
        auto* p = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
        // Without a dot, find gives npos and substr(0, npos) takes the whole text. The qualifier
        // then stays the empty string that calloc left.
        size_t dot = r.find('.');
        std::snprintf(p->name, sizeof p->name, "%s", r.substr(0, dot).c_str());
        std::snprintf(p->display_name, sizeof p->display_name, "%s", p->name);
        if (dot != std::string::npos) std::snprintf(p->transition, sizeof p->transition, "%s", r.substr(dot + 1).c_str());
        p->position = kUnsetPosition;
        p->prev_proc = prev;
        if (prev) prev->next_proc = p;
        else g_procedure_lists[kind] = p;
        prev = p;
    }
}

// Runs the real count for one CDU and returns its four line counts followed by the page count, so
// that one comparison covers the page and a failure prints all five. As the tests below use them,
// the counts are procedures, transitions, runways or approaches, and approach transitions.
std::vector<int32_t> counts(int32_t cdu) {
    dep_arr_count_lines(cdu);
    const int32_t* c = g_dep_arr_line_counts[cdu];
    return {c[0], c[1], c[2], c[3], g_dep_arr_page_count[cdu]};
}

// Both texts must match exactly, because one procedure has a record for each runway variant. An
// empty qualifier finds the variant without one, and null means that no record matched.
ProcedureLeg* record(int32_t kind, const char* name, const char* qualifier) {
    for (ProcedureLeg* p = g_procedure_lists[kind]; p; p = p->next_proc)
        if (!std::strcmp(p->name, name) && !std::strcmp(p->transition, qualifier)) return p;
    return nullptr;
}

using Counts = DepArrTest;

TEST_F(Counts, DepartureAndArrivalLists) {
    route(1, "KBFI", "KPDX");
    g_dep_arr_mode[0] = kDepRte1;
    // Even with no procedure lines the page count is 1. The four runway ends fit on that page.
    EXPECT_EQ(counts(0), (std::vector<int32_t>{0, 0, 4, 0, 1})) << "no procedures, four runway ends";
    route_clear(1);

    route(1, "KSEA", "KPDX");
    EXPECT_EQ(counts(0)[0], 3) << "CEDAR1 (two runways), OLYMP2, PUGET1";
    // The choice is set by hand, without a key press: the record pointer and the CDU's flag
    // together make the count narrow the runways to those of the chosen SID.
    g_selected_procedures[0][0] = record(0, "CEDAR1", "16L");
    g_dep_arr_flags[0][kFlagProcedure] = 1;
    EXPECT_EQ(counts(0), (std::vector<int32_t>{1, 1, 2, 0, 1})) << "its transition YKM, runways 16L and 34R";

    g_dep_arr_mode[0] = kArrRte1Dest;
    // Only the flags are cleared and the selected SID pointer stays. The arrival count must
    // therefore start again from an unchosen page.
    std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
    int32_t pdx = 0;
    while (g_dest_runways[0][pdx].designator[0]) ++pdx;
    // Adding 4 before dividing by 5 rounds up to whole pages of five lines: 5 lines give 9 / 5 = 1
    // page, 6 lines give 10 / 5 = 2. The approach and the runways share the third count, which is
    // the longest here.
    EXPECT_EQ(counts(0), (std::vector<int32_t>{1, 0, 1 + pdx, 0, (1 + pdx + 4) / 5})) << "COLUM1; I10R and the runways";

    g_dep_arr_mode[0] = kArrRte1Origin;
    g_selected_procedures[4][0] = record(4, "I16L", "16L");
    g_dep_arr_flags[0][kFlagRunway] = 1;
    EXPECT_EQ(counts(0)[3], 2) << "the approach's transition OLYMP plus one";
}

TEST_F(Counts, OwnListsAndPages) {
    route(1, "KSEA", "KPDX");
    // The loaded list must go first, since own_list simply replaces the head.
    procedure_list_free_kind(6);
    own_list(6, {"ALPHA1.10R", "ALPHA1", "BRAVO1.28L", "BRAVO1.10R"});
    g_dep_arr_mode[0] = kArrRte1Dest;
    // ALPHA1.10R counts one and the unqualified ALPHA1 after it counts another, while the two
    // qualified BRAVO1 records share one line: 1 + 1 + 1 = 3.
    EXPECT_EQ(counts(0)[0], 3) << "an all-runway variant after a same-named one counts again";

    procedure_list_free_kind(0);
    own_list(0, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11"});
    std::memset(g_origin_runways[0], 0, sizeof g_origin_runways[0]);
    // Entry 1 is left empty between 01 and 19, so the count stops there and 19 is not seen. The
    // page count comes from the longest column, the eleven SIDs: (11 + 4) / 5 = 3.
    std::snprintf(g_origin_runways[0][0].designator, 4, "01");
    std::snprintf(g_origin_runways[0][2].designator, 4, "19");
    g_dep_arr_mode[0] = kDepRte1;
    EXPECT_EQ(counts(0), (std::vector<int32_t>{11, 0, 1, 0, 3})) << "the list ends at the first empty entry";
}

TEST_F(Counts, ThirtyRunwaysAllShown) {
    // Every entry is filled, so no empty one marks the end and the count has to stop at the size
    // of the list.
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i) std::snprintf(g_other_runways[i].designator, 4, "%02d", i + 1);
    g_dep_arr_mode[0] = kArrOther;
    EXPECT_EQ(counts(0)[2], 30);
    struct { int32_t n, index; } cases[] = {{0, -1}, {1, 0}, {29, 28}, {30, 29}, {31, -1}};
    for (auto c : cases) EXPECT_EQ(dep_arr_line_valid(0, c.n), c.index) << c.n;
    g_dep_arr_mode[0] = kDepOther;
    EXPECT_EQ(dep_arr_line_valid(0, 1), -1) << "departures without a SID shown chosen";
}

TEST_F(Counts, RunwayLinesServedByTheStar) {
    route(1, "KSEA", "KPDX");
    g_dep_arr_mode[0] = kArrRte1Origin;
    // With a STAR chosen, line numbers count only the runways it serves, while the result still
    // indexes the full runway list. The designators are therefore read back through that index.
    g_selected_procedures[2][0] = record(2, "OLYMP1", "16L");
    g_dep_arr_flags[0][kFlagProcedure] = 1;
    int32_t first = dep_arr_line_valid(0, 1), second = dep_arr_line_valid(0, 2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    std::string served = std::string(g_origin_runways[0][first].designator) + g_origin_runways[0][second].designator;
    // Either order passes, because the lines follow the order of the runway table. A line past the
    // served runways gives -2, which differs from the -1 of a line outside the list.
    EXPECT_TRUE(served == "16L34R" || served == "34R16L") << served;
    EXPECT_EQ(dep_arr_line_valid(0, 3), -2);
}

TEST_F(Counts, LoadEndRecountsBothCdus) {
    dep_arr_startup();
    g_dep_arr_mode[0] = g_dep_arr_mode[1] = kDepRte1;
    std::snprintf(g_origin_idents[0], 5, "KSEA");
    // No count can be -7, so finding 3 afterwards proves that the end of the load recounted both
    // CDUs; the test itself never calls the count.
    g_dep_arr_line_counts[0][0] = g_dep_arr_line_counts[1][0] = -7;
    procedure_load_request(kRequestRoute1);
    EXPECT_EQ(g_dep_arr_line_counts[0][0], 3);
    EXPECT_EQ(g_dep_arr_line_counts[1][0], 3);
    // The load-end handler is global, so it is taken out again before other tests load procedures.
    procedure_set_load_end(nullptr);
}

// Puts a single leg, LEWIS, on RTE 1 of a KSEA to KPDX route, so that each test can see what a
// choice inserts ahead of it and that LEWIS itself survives. No route is active at first, so
// choices change RTE 1 directly.
class Departures : public DepArrTest {
protected:
    void SetUp() override {
        DepArrTest::SetUp();
        route(1, "KSEA", "KPDX");
        g_dep_arr_mode[0] = kDepRte1;
        add(kRte1, "LEWIS", 46.3, -122.9);
    }
    // The text has to be written before the press, since the handler receives only the CDU and the
    // line number and finds the choice by the text on that line.
    void left(int32_t l, const char* text) {
        line(l, text);
        departures_lsk_left(0, l);
    }
    void right(int32_t l, const char* text) {
        line(l, text);
        departures_lsk_right(0, l);
    }
};

TEST_F(Departures, SidWithoutRunwayInsertsItsCommonEnding) {
    left(0, "CEDAR1");
    // The dash is the discontinuity between the inserted SID and the old route. With no runway
    // chosen, the legs common to the runways go in and the departure runway stays empty.
    EXPECT_EQ(names(kRte1), "CEDAR RAINR - LEWIS");
    EXPECT_TRUE(links_consistent(kRte1));
    EXPECT_STREQ(g_route_heads[kRte1]->route_name, "CEDAR1");
    EXPECT_EQ(g_route_heads[kRte1]->waypoint_type, WaypointType::kSid);
    EXPECT_EQ(g_dep_arr_flags[0][kFlagProcedure], 1);
    EXPECT_EQ(g_dep_runway[0][0], 0);
}

TEST_F(Departures, RunwayThenSid) {
    right(6, "16L");
    // The runway becomes the route's from leg, held apart from the leg list, with the threshold's
    // position and the runway course.
    const FlightPlanLeg* from = g_from_legs[kRte1];
    ASSERT_NE(from, nullptr);
    EXPECT_DOUBLE_EQ(from->lat, 47.463799);
    EXPECT_DOUBLE_EQ(from->course, 165.0);
    EXPECT_EQ(from->is_departure_runway, 1);
    // Clearing the flags makes the page forget what it shows as chosen, but the runway stays in
    // the route. That is why the SID press still picks the 16L variant.
    std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
    left(0, "CEDAR1");
    EXPECT_STREQ(g_selected_procedures[0][0]->transition, "16L");
    EXPECT_EQ(g_route_heads[kRte1]->type, LegType::kSid) << "the 16L variant starts with its heading leg";
    EXPECT_NE(find(kRte1, "CEDAR"), nullptr);
    EXPECT_FALSE(message(0, "RUNWAY N/A FOR SID"));
}

TEST_F(Departures, SidNotServingTheRunway) {
    right(6, "34R");
    std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
    // PUGET1 does not serve 34R. The choice is still carried out with the SID's first variant, and
    // the message goes to both CDUs although only CDU 1 was pressed.
    left(0, "PUGET1");
    EXPECT_TRUE(message(0, "RUNWAY N/A FOR SID"));
    EXPECT_TRUE(message(1, "RUNWAY N/A FOR SID"));
    ASSERT_NE(g_selected_procedures[0][0], nullptr);
    EXPECT_STREQ(g_selected_procedures[0][0]->transition, "16L") << "its first variant";
    EXPECT_NE(find(kRte1, "PUGET"), nullptr);
}

TEST_F(Departures, SecondSidReplacesTheFirst) {
    left(0, "CEDAR1");
    std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
    left(0, "OLYMP2");
    // RAINR belonged only to the first SID, so its absence shows that the old legs were removed
    // before the new ones came in; LEWIS, which is no SID leg, must remain.
    EXPECT_EQ(find(kRte1, "RAINR"), nullptr);
    EXPECT_NE(find(kRte1, "TACOM"), nullptr);
    EXPECT_NE(find(kRte1, "LEWIS"), nullptr);
    EXPECT_TRUE(links_consistent(kRte1));
}

TEST_F(Departures, TransitionRenamesAndFollows) {
    left(0, "CEDAR1");
    left(1, "YKM");
    EXPECT_EQ(names(kRte1), "CEDAR RAINR HOODS - LEWIS") << "the tidy joins the repeated RAINR";
    std::vector<std::string> vias;
    // The walk ends at the discontinuity, so it covers the SID and transition legs and leaves out
    // LEWIS. The SID's own legs must have changed type and route name as well.
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l && l->type != LegType::kDiscontinuity; l = l->next) {
        EXPECT_EQ(l->type, LegType::kSidTransition) << l->name;
        vias.push_back(l->route_name);
    }
    EXPECT_EQ(vias, (std::vector<std::string>{"CEDAR1.YKM", "CEDAR1.YKM", "CEDAR1.YKM"}));
    EXPECT_EQ(find(kRte1, "HOODS")->waypoint_type, WaypointType::kSidTransition);
}

TEST_F(Departures, TransitionEndingInAHoldKeepsItAfterItsFix) {
    // In a transition list, name holds the transition and transition holds the SID it belongs to.
    // The zeroed record leaves its links null until the test joins them.
    auto leg = [](const char* fix, LatLon at, LegClass leg_class) {
        auto* p = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
        std::snprintf(p->name, sizeof p->name, "HOLDX");
        std::snprintf(p->transition, sizeof p->transition, "CEDAR1");
        std::snprintf(p->fix_ident, sizeof p->fix_ident, "%s", fix);
        p->position = at;
        p->leg_class = leg_class;
        p->course = leg_class == LegClass::kHold ? 345.0 : 0.0;
        p->turn_direction = leg_class == LegClass::kHold ? 1 : 0;
        p->alt_upper = p->alt_lower = -1000;
        return p;
    };
    // One record holds both legs through next_leg: first the fix, then the hold at the same fix.
    // Only the first leg is hung into the list through next_proc.
    ProcedureLeg* first = leg("HOODS", LatLon{45.45, -122.2}, LegClass::kFix);
    first->next_leg = leg("HOODS", LatLon{45.45, -122.2}, LegClass::kHold);
    first->next_leg->prev_leg = first;
    // The record is added at the end, so the loaded transitions keep their places. The list must
    // not be empty here.
    ProcedureLeg* last = g_procedure_lists[1];
    while (last->next_proc) last = last->next_proc;
    last->next_proc = first;
    first->prev_proc = last;
    left(0, "CEDAR1");
    left(1, "HOLDX");
    const FlightPlanLeg* fix = find(kRte1, "HOODS");
    ASSERT_NE(fix, nullptr);
    ASSERT_NE(fix->next, nullptr);
    // The hold may follow its fix directly or with one leg between them; both arrangements are
    // accepted.
    const FlightPlanLeg* hold = fix->next->type == LegType::kHold ? fix->next : fix->next->next;
    ASSERT_EQ(hold->type, LegType::kHold) << names(kRte1);
    ASSERT_NE(hold->hold, nullptr);
    EXPECT_STREQ(hold->hold->dir, "L") << "the published left turn";
    EXPECT_DOUBLE_EQ(hold->hold->inbound_crs, 345.0);
    EXPECT_EQ(hold->next->type, LegType::kDiscontinuity);
    EXPECT_TRUE(links_consistent(kRte1));
}

TEST_F(Departures, LongViaTextsAreCut) {
    auto* p = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    std::snprintf(p->name, sizeof p->name, "ABCDEFGHIJKLMNOPQRSTUVWXYZABC");   // 29 characters
    std::snprintf(p->transition, sizeof p->transition, "CEDAR1");
    std::snprintf(p->fix_ident, sizeof p->fix_ident, "HOODS");
    p->position = LatLon{45.45, -122.2};
    p->alt_upper = p->alt_lower = -1000;
    ProcedureLeg* last = g_procedure_lists[1];
    while (last->next_proc) last = last->next_proc;
    last->next_proc = p;
    p->prev_proc = last;
    left(0, "CEDAR1");
    left(1, p->name);
    const FlightPlanLeg* hoods = find(kRte1, "HOODS");
    ASSERT_NE(hoods, nullptr);
    // CEDAR1 and the dot take 7 characters, which leaves room for 22 of the 29 letters, A to V.
    // The full text would have been 36 characters long, and the cut one has 29.
    EXPECT_EQ(std::string(hoods->route_name), std::string("CEDAR1.ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_STREQ(g_route_heads[kRte1]->route_name, hoods->route_name) << "the renamed SID legs too";
}

TEST_F(Departures, ActiveRouteChoicesLandInItsModCopy) {
    g_active_route = 1;
    left(0, "CEDAR1");
    EXPECT_EQ(g_rte1_mod_pending, 1);
    // The active legs stay as they were until the modification is executed; the SID is seen only
    // in the mod copy. Index 1 of the selected procedures and of the departure runways is that
    // copy, index 0 the route itself.
    EXPECT_EQ(names(kRte1), "LEWIS");
    EXPECT_EQ(g_route_heads[kRte1Mod]->mod_inserted, 1);
    EXPECT_NE(g_selected_procedures[0][1], nullptr);
    EXPECT_EQ(g_selected_procedures[0][0], nullptr);
    right(6, "34R");
    EXPECT_STREQ(g_dep_runway[1], "34R");
    EXPECT_EQ(g_dep_runway[0][0], 0);
}

TEST_F(Departures, NothingChosen) {
    // An empty line, the placeholder and an unknown name must each leave both the route and the
    // chosen flag alone.
    struct Case { const char* text; int32_t l; } cases[] = {{"", 0}, {"-NONE-", 0}, {"NOSUCH", 0}};
    for (auto c : cases) {
        left(c.l, c.text);
        EXPECT_EQ(names(kRte1), "LEWIS") << c.text;
        EXPECT_EQ(g_dep_arr_flags[0][kFlagProcedure], 0) << c.text;
    }
    // In this mode the page belongs to neither route, so even a valid SID name inserts nothing.
    g_dep_arr_mode[0] = kDepOther;
    left(0, "CEDAR1");
    EXPECT_EQ(names(kRte1), "LEWIS");
}

class Copy : public DepArrTest {};

TEST_F(Copy, PendingModCopiedAndChoicesFoundAgain) {
    dep_arr_startup();
    route(1, "KSEA", "KPDX");
    add(kRte1, "LEWIS", 46.3, -122.9);
    g_active_route = 1;
    g_dep_arr_mode[0] = kDepRte1;
    line(0, "CEDAR1");
    departures_lsk_left(0, 0);
    ASSERT_EQ(g_rte1_mod_pending, 1);
    // RTE 2 gets a pending change of its own, which the copy has to discard together with its
    // legs.
    add(kRte2Mod, "JUNK", 47.0, -122.0);
    g_rte2_mod_pending = 1;
    route_activate_copy(1);
    // The join comes before the checks, so that a procedure load begun by the copy has ended and
    // RTE 2's lists can be read.
    procedure_loaders_join();
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_EQ(g_rte2_mod_pending, 0);
    EXPECT_EQ(g_route_heads[kRte2Mod], nullptr);
    // The source is RTE 1's pending mod, not its unchanged active legs, so the copy contains the
    // new SID.
    EXPECT_EQ(names(kRte2), names(kRte1Mod));
    EXPECT_STREQ(g_origin_idents[2], "KSEA");
    EXPECT_STREQ(g_dest_idents[2], "KPDX");
    ProcedureLeg* sid = g_selected_procedures[10][0];
    ASSERT_NE(sid, nullptr);
    EXPECT_STREQ(sid->name, "CEDAR1");
    // The name alone would also match RTE 1's record. The address must differ and lie in list 10,
    // because a pointer into RTE 1's list would dangle once that list is freed.
    EXPECT_NE(sid, g_selected_procedures[0][1]) << "RTE 2's own record";
    bool in_own_list = false;
    for (ProcedureLeg* p = g_procedure_lists[10]; p; p = p->next_proc) in_own_list |= p == sid;
    EXPECT_TRUE(in_own_list);
    procedure_set_load_end(nullptr);
}

TEST_F(Copy, EmptySourceGivesAnEmptyTarget) {
    // The leg put on RTE 2 beforehand must go, although RTE 1 has nothing to replace it with.
    add(kRte2, "JUNK", 47.0, -122.0);
    route_activate_copy(1);
    procedure_loaders_join();
    EXPECT_EQ(g_route_heads[kRte2], nullptr);
    EXPECT_EQ(g_from_legs[kRte2], nullptr);
}

}  // namespace
