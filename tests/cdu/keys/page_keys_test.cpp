/*
 * Presses the CDU's page keys and NEXT and PREV, and checks which page they lead to. A page is a
 * group in g_cdu_page_group plus a subpage that is remembered separately for each group; FIX,
 * LEGS, RTE and some others also count pages in a variable of their own. The tests set these
 * globals directly, tap a key and read them back without an FMC step in between, so the keys must
 * take effect at once.
 */
#include <cstdio>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "controls/mcp/efis_panel.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// Starts in the state in which INIT REF leads to subpage 7: both IRS aligned, both sides on the
// ground, PERF INIT complete and no takeoff flaps. Tests change only what they are about.
class PageKeys : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        g_irs_state[0] = g_irs_state[1] = IrsState::kRealigningWithPosition;
        g_on_ground[0] = g_on_ground[1] = 1;
        perf_init(true);
        TO_FLAP = -1;
    }
    void TearDown() override {
        // The option is global and one test turns it on; left set, it would shorten the FIX ring
        // for later tests.
        g_options.STDfix = 0;
        CduRig::TearDown();
    }
    // The incomplete form lacks only the gross weight, so a single missing value has to be enough
    // to count as incomplete.
    static void perf_init(bool complete) {
        g_gross_weight = complete ? 70000.0 : -1.0;
        g_zfw = 60000.0;
        g_fuel_reserves = 2000.0;
        g_cost_index = 30;
        g_cruise_alt = 35000;
    }
    static int32_t subpage(int32_t cdu = 0) { return g_cdu_subpage[cdu][g_cdu_page_group[cdu]]; }
};

// The conditions apply in order. An IRS that is off or still aligning gives 2, even in the air.
// Both sides airborne gives 14, and sides that disagree give 5. With both on the ground, entered
// flaps or an incomplete PERF INIT give 5, and otherwise the result is 7.
TEST_F(PageKeys, InitRefChoosesByIrsAndAirGround) {
    struct Case {
        const char* name;
        IrsState irs1, irs2;
        uint8_t ground1, ground2;
        bool perf_complete;
        int32_t flaps;
        int32_t subpage;
    };
    using enum IrsState;
    const Case cases[] = {
        {"IRS 1 aligning", kAligning, kRealigningWithPosition, 1, 1, true, -1, 2},
        {"IRS 2 off", kRealigningWithPosition, kOff, 1, 1, true, -1, 2},
        {"IRS realigning", kRealigning, kRealigningWithPosition, 0, 0, true, -1, 2},
        {"on the ground, PERF INIT complete", kRealigningWithPosition, kRealigningWithPosition, 1, 1, true, -1, 7},
        {"takeoff flaps entered", kRealigningWithPosition, kRealigningWithPosition, 1, 1, true, 5, 5},
        {"PERF INIT incomplete", kRealigningWithPosition, kRealigningWithPosition, 1, 1, false, -1, 5},
        {"airborne", kRealigningWithPosition, kRealigningWithPosition, 0, 0, true, -1, 14},
        {"left on the ground, right airborne", kRealigningWithPosition, kRealigningWithPosition, 1, 0, true, -1, 5},
        {"left airborne, right on the ground", kAligningWithPosition, kNavigating, 0, 1, true, -1, 5},
    };
    for (const Case& c : cases) {
        g_irs_state[0] = c.irs1;
        g_irs_state[1] = c.irs2;
        g_on_ground[0] = c.ground1;
        g_on_ground[1] = c.ground2;
        perf_init(c.perf_complete);
        TO_FLAP = c.flaps;
        // Set to 2 so that the return to page 1 on the way to subpage 14 can be seen.
        g_approach_ref_page[0] = 2;
        g_cdu_page_group[0] = kCduGroupRte;
        tap(0, kRigInitRef);
        EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef) << c.name;
        EXPECT_EQ(subpage(), c.subpage) << c.name;
        if (c.subpage == 14) {
            EXPECT_EQ(g_approach_ref_page[0], 1) << c.name;
        }
    }
}

TEST_F(PageKeys, FixStepsItsPagesAndWraps) {
    tap(0, kRigFix);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupFixInfo);
    EXPECT_EQ(g_fix_page[0], 1);
    // FIX on the last page starts over: 6 goes to 1 normally, and 2 goes to 1 once STDfix cuts the
    // ring to two pages.
    g_fix_page[0] = 6;
    tap(0, kRigFix);
    EXPECT_EQ(g_fix_page[0], 1);
    g_options.STDfix = 1;
    g_fix_page[0] = 2;
    tap(0, kRigFix);
    EXPECT_EQ(g_fix_page[0], 1);
    tap(0, kRigPrevPage);
    EXPECT_EQ(g_fix_page[0], 2) << "PREV wraps to the last of two";
}

TEST_F(PageKeys, HoldWithoutAHoldOffersHoldAtOnLegs) {
    // Any page but 1 will do; the key has to reset it even though it ends up on LEGS.
    g_hold_page[0] = 3;
    tap(0, kRigHold);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
    EXPECT_EQ(subpage(), 0);
    EXPECT_EQ(g_legs_hold_at_prompt[0], 1);
    EXPECT_EQ(g_hold_page[0], 1);
    tap(0, kRigLegs);
    EXPECT_EQ(g_legs_hold_at_prompt[0], 0) << "LEGS takes the offer away";

    // With a hold leg in list 0, the same key opens the HOLD group instead of the offer on LEGS.
    append_leg(0, "HOLD", LegType::kHold);
    tap(0, kRigHold);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupHold);
}

// In phases 1 and 2 the key opens subpage 0, and in 4 and 5 subpage 4, whatever the cruise mode.
// Only in phase 3 does the mode choose between 1, 2 and 3.
TEST_F(PageKeys, VnavRingFollowsTheCruiseMode) {
    struct Case {
        int32_t phase;
        CruiseStep cruise_mode;
        int32_t subpage;
    } keys[] = {{1, CruiseStep::Level, 0},   {2, CruiseStep::Descent, 0}, {3, CruiseStep::Level, 1},
                {3, CruiseStep::Climb, 2},   {3, CruiseStep::Descent, 3}, {4, CruiseStep::Level, 4},
                {5, CruiseStep::Climb, 4}};
    for (const Case& c : keys) {
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        g_crz_step_state[0] = c.cruise_mode;
        tap(0, kRigVnav);
        EXPECT_EQ(subpage(), c.subpage) << "phase " << c.phase << " mode " << static_cast<int32_t>(c.cruise_mode);
    }
    // NEXT around the ring from CLB, per cruise mode.
    const int32_t rings[3][3] = {{1, 4, 0}, {1, 4, 2}, {1, 3, 0}};
    for (int32_t mode = 0; mode < 3; ++mode) {
        g_crz_step_state[0] = static_cast<CruiseStep>(mode);
        g_cdu_subpage[0][kCduGroupVnav] = mode == 1 ? 2 : 0;
        for (int32_t want : rings[mode]) {
            tap(0, kRigNextPage);
            EXPECT_EQ(subpage(), want) << "mode " << mode;
        }
    }
    g_crz_step_state[0] = CruiseStep::Descent;
    g_cdu_subpage[0][kCduGroupVnav] = 0;
    tap(0, kRigPrevPage);
    EXPECT_EQ(subpage(), 3) << "PREV on CLB in cruise descent: CRZ DES";
}

// Six route lines fill page 2 and start page 3; the keys count the pages afresh.
TEST_F(PageKeys, RteStepsBetweenPageOneAndTheLaterPages) {
    for (const char* name : {"WPT0", "WPT1", "WPT2", "WPT3", "WPT4", "WPT5"}) append_leg(0, name);
    // Deliberately wrong: if the keys trusted this 9 instead of counting again, the third NEXT
    // would go on to page 4 rather than back to page 1.
    g_rte_page_count[0] = 9;
    tap(0, kRigRte);
    tap(0, kRigNextPage);
    EXPECT_EQ(subpage(), 1);
    // Subpage 0 is page 1 and subpage 1 serves all later pages, with g_rte_page telling which of
    // them is shown.
    EXPECT_EQ(g_rte_page[0], 2);
    tap(0, kRigNextPage);
    EXPECT_EQ(g_rte_page[0], 3);
    tap(0, kRigNextPage);
    EXPECT_EQ(subpage(), 0) << "past the count back to page 1";
    tap(0, kRigPrevPage);
    EXPECT_EQ(subpage(), 1);
    EXPECT_EQ(g_rte_page[0], 3) << "PREV on page 1: the last page";
    g_rte_page[0] = 2;
    tap(0, kRigPrevPage);
    EXPECT_EQ(subpage(), 0);
}

TEST_F(PageKeys, LegsStepsAndCentresThePlanMap) {
    g_nd_mode[0] = NdMode::kPlan;
    g_legs_page_count[0] = 3;
    tap(0, kRigLegs);
    // A nonzero step is set before the key, so that it shows whether turning the page reset it.
    g_plan_step[0] = 2;
    tap(0, kRigNextPage);
    EXPECT_EQ(g_legs_page[0], 2);
    EXPECT_EQ(g_plan_step[0], 0);
    g_plan_step[0] = 2;
    g_legs_page[0] = 3;
    tap(0, kRigNextPage);
    EXPECT_EQ(g_legs_page[0], 1);
    EXPECT_EQ(g_plan_step[0], 2) << "the wrap to page 1 keeps the step";
    tap(0, kRigPrevPage);
    EXPECT_EQ(g_legs_page[0], 3);
    EXPECT_EQ(g_plan_step[0], 0);
}

// NEXT and PREV stay within small sets: 2, 3 and 4 form a ring, while 5 with 6, 7 with 8 and 12
// with 13 are pairs. Subpage 0 stands alone and leads back to itself.
TEST_F(PageKeys, InitRefPagesStepInTheirPairsAndRings) {
    struct Case {
        int32_t from, key, to;
    } cases[] = {{2, kRigNextPage, 3}, {3, kRigNextPage, 4}, {4, kRigNextPage, 2}, {2, kRigPrevPage, 4},
                 {5, kRigNextPage, 6}, {6, kRigPrevPage, 5}, {7, kRigPrevPage, 8}, {12, kRigNextPage, 13},
                 {0, kRigNextPage, 0}};
    g_cdu_page_group[0] = kCduGroupInitRef;
    for (const Case& c : cases) {
        g_cdu_subpage[0][0] = c.from;
        tap(0, c.key);
        EXPECT_EQ(g_cdu_subpage[0][0], c.to) << c.from;
    }
    g_cdu_subpage[0][0] = 1;
    // Subpage 1 has two pages counted in g_ident_page, so PREV on the first wraps to the second
    // and the subpage itself is not stepped.
    g_ident_page[0] = 1;
    tap(0, kRigPrevPage);
    EXPECT_EQ(g_ident_page[0], 2);
    g_cdu_page_group[0] = kCduGroupProgress;
    g_cdu_subpage[0][kCduGroupProgress] = 4;
    tap(0, kRigNextPage);
    EXPECT_EQ(subpage(), 0);
}

// SEL DESIRED WPT steps through the pages of the search that showed it, both ways round, and shows each.
TEST_F(PageKeys, SelDesiredWptStepsThroughTheSearchsPages) {
    g_fix_count = 0;
    // Thirteen fixes with one ident, 0.1 degree apart, are enough to fill three pages of
    // candidates.
    for (int i = 0; i < 13; ++i) {
        FixRecord& f = g_fixes[g_fix_count++];
        f = {};
        std::snprintf(f.ident, sizeof f.ident, "SEVEN");
        f.position = {47.0 + i * 0.1, -122.0};
    }
    // The search is called directly rather than through an entry, so the page and its group are
    // set by hand afterwards. Without its page count the steps below would mean nothing, hence the
    // ASSERTs.
    ASSERT_TRUE(find_waypoint_by_ident(0, "SEVEN", LatLon{47.0, -122.0}));
    ASSERT_EQ(g_select_page_count[0], 3);
    g_select_page[0] = 1;
    g_cdu_page_group[0] = kCduGroupInitRef;
    g_cdu_subpage[0][kCduGroupInitRef] = 11;
    const struct {
        int32_t key, page;
    } cases[] = {{kRigNextPage, 2}, {kRigNextPage, 3}, {kRigNextPage, 1}, {kRigPrevPage, 3}, {kRigPrevPage, 2}};
    for (const auto& c : cases) {
        tap(0, c.key);
        EXPECT_EQ(g_select_page[0], c.page);
        compose(0);
        char title[8];
        std::snprintf(title, sizeof title, "%d/3", c.page);
        // The title row must carry the new number, such as 2/3, which proves that the page is
        // composed from the stepped value.
        EXPECT_NE(row(0, 0).find(title), std::string::npos) << row(0, 0);
    }
}

TEST_F(PageKeys, AnUnservedCduOnlyClicks) {
    // Emptied first, so that the one click counted at the end comes from this tap.
    g_sound_requests.clear();
    g_fmc_failed[0] = 1;
    g_cdu_page_group[1] = kCduGroupInitRef;
    tap(1, kRigMenu);
    EXPECT_EQ(g_cdu_page_group[1], kCduGroupInitRef);
    EXPECT_EQ(sound_requests("CDUKeyPress", 1), 1);
}

TEST_F(PageKeys, PageKeysForgetTheMarksAndTheLineCopy) {
    g_dep_arr_flags[0][2] = 1;
    g_cdu_copied_line[0] = 2;
    tap(0, kRigAtc);
    EXPECT_EQ(g_dep_arr_flags[0][2], 0);
    // -1 means that no line is copied, since 0 is a valid line index.
    EXPECT_EQ(g_cdu_copied_line[0], -1);
    g_cdu_copied_line[0] = 2;
    tap(0, kRigLegs);
    EXPECT_EQ(g_cdu_copied_line[0], 2) << "LEGS forgets only the leg";
    tap(0, kRigProg);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupProgress);
    EXPECT_EQ(g_cdu_copied_line[0], -1);
}

}  // namespace

namespace {

TEST_F(PageKeys, DepArrReloadsTheProceduresAndOpensItsIndex) {
    g_dep_arr_page[0] = 3;
    g_cdu_subpage[0][kCduGroupDepArr] = 2;
    tap(0, kRigDepArr);
    // The key starts loaders that run on their own; waiting for them keeps them from working on
    // past the end of the test.
    procedure_loaders_join();
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupDepArr);
    EXPECT_EQ(subpage(), 0);
    EXPECT_EQ(g_dep_arr_page[0], 1);
    EXPECT_EQ(g_dep_arr_rwy_style[0], 1);
}

}  // namespace
