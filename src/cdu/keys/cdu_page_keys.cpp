// The page keys, which choose a CDU's page group and sub-page, and PREV PAGE / NEXT PAGE, which step through
// the pages of the group shown. None of them waits in the key queue.
#include <cstring>

#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_keys.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "controls/mcp/efis_panel_records.h"
#include "cdu/plan_step.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_page_entries.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "navdb/procedure_reader.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {


// Key indexes of the page keys.
enum PageKey : int32_t {
    // Numbered on from 12 to 25 in the order of the per-key arrays. cdu_key_command_id derives the
    // command ids from these values, so a name put in between would shift the keys after it.
    kKeyInitRef = 12, kKeyRte, kKeyDepArr, kKeyAtc, kKeyVnav, kKeyFix, kKeyLegs, kKeyHold, kKeyFmcComm,
    kKeyProg, kKeyMenu, kKeyN1Limit, kKeyPrevPage, kKeyNextPage,
};

// INIT/REF sub-pages.
enum InitRefSub : int32_t {
    // The values are stored in g_cdu_subpage as they stand, and the numbers left out have no page
    // step in step_init_ref.
    kIdent = 1, kPosInit = 2, kPosRef = 3, kPosShift = 4, kPerfInit = 5, kPerfLimits = 6, kTakeoff1 = 7,
    kTakeoff2 = 8, kSelWpt = 11, kNavStatus = 12, kNavOptions = 13, kApproachRef = 14, kNavSummary = 16,
    kDeveloper = 21,
};
// CLB/CRZ/DES sub-pages.
enum VnavSub : int32_t { kClb = 0, kCrz = 1, kCrzClb = 2, kCrzDes = 3, kDes = 4, kDesForecasts = 5 };

void show(int32_t cdu, int32_t group, int32_t subpage) {
    g_cdu_page_group[cdu] = group;
    // Each group keeps its own sub-page, so the other groups' stay as they were. The group is used
    // as an index unchecked and must be one of the kCduGroup values.
    g_cdu_subpage[cdu][group] = subpage;
}

// The ending every page change shares: the marks and the line copy forgotten, and with CDUstyle a dark
// screen for 12 FMC steps when the page shown changed.
void page_change_end(int32_t cdu, CduPageShown before, bool leg_only = false) {
    fmc_clear_dep_arr_marks(cdu);
    cdu_copy_state_clear(cdu, leg_only);
    // Before must have been taken ahead of the first change to group or sub-page; taken later it
    // equals the page now shown and the screen would not go dark.
    cdu_page_change_blank(cdu, before);
}

bool page_key_begins(int32_t cdu, int32_t key, uint8_t play, int32_t event) {
    // The order matters: the index is checked before it is used, and the click comes before the
    // service check, so a page key still clicks on a dead CDU. The queued argument is 0 because
    // page keys act at once.
    return cdu_index_valid(cdu) && cdu_key_press(cdu, key, play, event, 0) && cdu_served(cdu);
}

bool aligning(IrsState s) {
    return s == IrsState::kOff || s == IrsState::kAligning || s == IrsState::kAlignedWaitingPosition ||
           s == IrsState::kRealigning;
}

bool perf_init_complete() {
    // Zero passes for gross weight, reserves and cost index, while zero fuel weight and cruise
    // altitude must be above zero.
    return g_gross_weight >= 0.0 && g_zfw > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0;
}

int32_t init_ref_subpage(int32_t cdu) {
    // One of the two systems still aligning is enough to bring up POS INIT, ahead of all the other
    // choices.
    if (aligning(g_irs_state[0]) || aligning(g_irs_state[1])) return kPosInit;
    if (g_on_ground[0]) {
        // When the two ground flags disagree, here and in the airborne half below, PERF INIT is
        // the answer.
        if (!g_on_ground[1]) return kPerfInit;
        // On the ground with the performance entries complete, TAKEOFF comes up while TO_FLAP is
        // below zero; from zero up the key shows PERF INIT again.
        return perf_init_complete() && TO_FLAP < 0 ? kTakeoff1 : kPerfInit;
    }
    if (g_on_ground[1]) return kPerfInit;
    // In the air the approach page starts on its first page, whatever was shown last.
    g_approach_ref_page[cdu] = 1;
    return kApproachRef;
}

int32_t hold_count(int32_t cdu) {
    int32_t count = 0;
    // Walks the list this CDU shows, so the two CDUs can count differently when they show
    // different routes.
    for (const FlightPlanLeg* leg = g_route_heads[rte_shown_list(cdu)]; leg; leg = leg->next)
        if (leg->type == LegType::kHold) ++count;
    return count;
}

int32_t fix_page_count() { return g_options.STDfix ? 2 : 6; }

// One step of a page number in 1..count, wrapping at both ends.
int32_t turned(int32_t page, int32_t count, bool forward) {
    // An empty list counts as one page, so the result is 1 in either direction. Otherwise page 6
    // of 6 goes on to 1, and page 1 goes back to 6.
    if (count < 1) count = 1;
    if (forward) return page >= count ? 1 : page + 1;
    return page <= 1 ? count : page - 1;
}

// For page numbers that are stored directly. Pages with their own fmc_show function take the
// result of turned instead.
void step(int32_t& page, int32_t count, bool forward) { page = turned(page, count, forward); }

bool plan_mode(int32_t cdu) { return g_nd_mode[cdu] == NdMode::kPlan; }

// One ring over the SUPP summary pages, then the TEMP ones; the lines of the list now shown are rebuilt.
void step_nav_summary(int32_t cdu, bool forward) {
    // The stored half is 0 or 2, while the arrays are indexed by 1 or 2, hence the conversion here
    // and back below.
    int32_t mark = g_nav_summary_half[cdu] == 2 ? 2 : 1;
    // An empty list still counts one page, so the ring stops there once and can go on.
    auto count_of = [](int32_t m) { return g_navdb_summary_pages[m] < 1 ? 1 : int32_t{g_navdb_summary_pages[m]}; };
    uint8_t& page = g_navdb_summary_page[cdu][mark];
    bool at_end = forward ? page >= count_of(mark) : page <= 1;
    if (!at_end) {
        page = static_cast<uint8_t>(page + (forward ? 1 : -1));
    } else {
        // 3 - mark swaps 1 and 2. Going forward enters the other list at page 1, going back at its
        // last page: with 3 and 2 pages the ring is 1, 2, 3, then 1, 2 of the other.
        mark = 3 - mark;
        g_nav_summary_half[cdu] = mark == 2 ? 2 : 0;
        g_navdb_summary_page[cdu][mark] = static_cast<uint8_t>(forward ? 1 : count_of(mark));
    }
    navdb_summary_text(cdu, mark);
}

void step_init_ref(int32_t cdu, bool forward) {
    // A reference, so assigning to sub in the cases below changes the page shown.
    int32_t& sub = g_cdu_subpage[cdu][kCduGroupInitRef];
    switch (sub) {
    case kIdent: step(g_ident_page[cdu], 2, forward); break;
    // The three position pages form a ring: INIT, REF, SHIFT and back to INIT going forward.
    case kPosInit: sub = forward ? kPosRef : kPosShift; break;
    case kPosRef: sub = forward ? kPosShift : kPosInit; break;
    case kPosShift: sub = forward ? kPosInit : kPosRef; break;
    // PERF, TAKEOFF and NAV are pairs, so both directions lead to the other page.
    case kPerfInit: sub = kPerfLimits; break;
    case kPerfLimits: sub = kPerfInit; break;
    case kTakeoff1: sub = kTakeoff2; break;
    case kTakeoff2: sub = kTakeoff1; break;
    case kSelWpt: fmc_show_select_page(cdu, turned(g_select_page[cdu], g_select_page_count[cdu], forward)); break;
    case kNavStatus: sub = kNavOptions; break;
    case kNavOptions: sub = kNavStatus; break;
    case kApproachRef: step(g_approach_ref_page[cdu], 2, forward); break;
    case kNavSummary: step_nav_summary(cdu, forward); break;
    case kDeveloper: step(g_debug_page[cdu], 3, forward); break;
    default: break;
    }
}

void step_rte(int32_t cdu, bool forward) {
    int32_t& sub = g_cdu_subpage[cdu][kCduGroupRte];
    int32_t& page = g_rte_page[cdu];
    // Sub-page 0 is route page 1 and sub-page 1 holds the pages from 2 up, so both values must
    // change together at the border.
    if (sub == 0) {
        // Going back from page 1 lands on the last page, so the count is worked out first; going
        // forward goes to 2 without needing it.
        if (!forward) rte_page_count(cdu);
        sub = 1;
        page = forward ? 2 : g_rte_page_count[cdu];
        return;
    }
    if (!forward) {
        if (page > 1) --page;
        // From page 2 back, the page becomes 1 and the sub-page 0, which is the first page again.
        if (page <= 1) sub = 0;
        return;
    }
    // Worked out again before the comparison, so that a route changed since the last step wraps at
    // its present length.
    rte_page_count(cdu);
    if (page < g_rte_page_count[cdu]) {
        ++page;
    } else {
        page = 1;
        sub = 0;
    }
}

// CRZ CLB stands for CLB while cruise climb is active, CRZ DES for DES while cruise descent is.
void step_vnav(int32_t cdu, bool forward) {
    int32_t& sub = g_cdu_subpage[cdu][kCduGroupVnav];
    // Entry 0 is read for both CDUs, so they step through the same ring.
    const CruiseStep mode = g_crz_step_state[0];
    if (forward) {
        // Level cruise gives CLB, CRZ, DES and round again. With a cruise climb the ring is CRZ
        // CLB, CRZ, DES; with a cruise descent it is CLB, CRZ, CRZ DES.
        switch (sub) {
        case kClb: sub = kCrz; break;
        case kCrz: sub = mode == CruiseStep::Descent ? kCrzDes : kDes; break;
        case kCrzClb: sub = kCrz; break;
        case kCrzDes: sub = kClb; break;
        case kDes: sub = mode == CruiseStep::Climb ? kCrzClb : kClb; break;
        default: break;
        }
        return;
    }
    // The same three rings backwards; a page added to one switch needs its place in the other.
    switch (sub) {
    case kClb: sub = mode == CruiseStep::Descent ? kCrzDes : kDes; break;
    case kCrz: sub = mode == CruiseStep::Climb ? kCrzClb : kClb; break;
    case kCrzClb: sub = kDes; break;
    case kCrzDes: sub = kCrz; break;
    case kDes: sub = kCrz; break;
    default: break;   // DES FORECASTS
    }
}

void step_legs(int32_t cdu, bool forward) {
    int32_t count = g_legs_page_count[cdu] < 1 ? 1 : g_legs_page_count[cdu];
    if (g_cdu_subpage[cdu][kCduGroupLegs] == 1) {
        // Taken before the step, which overwrites the page number the comparison needs.
        bool wrapped = forward && g_legs_data_page[cdu] >= g_rte_data_page_count[cdu];
        step(g_legs_data_page[cdu], g_rte_data_page_count[cdu], forward);
        if (wrapped && plan_mode(cdu) && count > 1) g_plan_step[cdu] = 0;
        return;
    }
    // Sub-pages other than 0 and 1 do not turn.
    if (g_cdu_subpage[cdu][kCduGroupLegs] != 0) return;
    int32_t page = g_legs_page[cdu];
    if (forward) {
        if (page >= count) {
            // Going forward past the last page leaves g_plan_step as it is, while the plain step
            // below sets it to 0 in plan mode.
            fmc_show_legs_page(cdu, 1);
            return;
        }
        fmc_show_legs_page(cdu, page + 1);
        if (plan_mode(cdu)) g_plan_step[cdu] = 0;
        return;
    }
    bool wrap = page <= 1;
    fmc_show_legs_page(cdu, wrap ? count : page - 1);
    // Going back resets the plan step as well, except when the single page wraps onto itself.
    if (plan_mode(cdu) && (!wrap || count > 1)) g_plan_step[cdu] = 0;
}

void step_page(uint8_t play, int32_t cdu, int32_t event, int32_t key) {
    // step_page does not call page_change_end, so turning a page does not itself start the dark
    // screen or forget the copied line.
    if (!page_key_begins(cdu, key, play, event)) return;
    bool forward = key == kKeyNextPage;
    switch (g_cdu_page_group[cdu]) {
    case kCduGroupInitRef: step_init_ref(cdu, forward); break;
    case kCduGroupRte: step_rte(cdu, forward); break;
    case kCduGroupDepArr:
        // Only sub-pages 1 and 2 have numbered pages; on the others the key just clicks.
        if (g_cdu_subpage[cdu][kCduGroupDepArr] == 1 || g_cdu_subpage[cdu][kCduGroupDepArr] == 2)
            fmc_show_dep_arr_page(cdu, turned(g_dep_arr_page[cdu], g_dep_arr_page_count[cdu], forward));
        break;
    case kCduGroupVnav: step_vnav(cdu, forward); break;
    case kCduGroupFixInfo: step(g_fix_page[cdu], fix_page_count(), forward); break;
    case kCduGroupLegs: step_legs(cdu, forward); break;
    // The hold page number runs over the holds of the route shown; without one it stays at 1.
    case kCduGroupHold: fmc_show_hold_page(cdu, turned(g_hold_page[cdu], hold_count(cdu), forward)); break;
    case kCduGroupProgress: {
        int32_t& sub = g_cdu_subpage[cdu][kCduGroupProgress];
        // Here the sub-page itself is the page number, in a ring of 0 to 4.
        sub = forward ? (sub >= 4 ? 0 : sub + 1) : (sub <= 0 ? 4 : sub - 1);
        break;
    }
    case kCduGroupMenu:
        // Sub-page 3 is the one MENU page with a second page.
        if (g_cdu_subpage[cdu][kCduGroupMenu] == 3) step(g_menu_page[cdu], 2, forward);
        break;
    default: break;   // ATC, FMC COMM, N1 LIMIT
    }
}

// A page key that shows one fixed sub-page of its group.
void plain_page_key(uint8_t play, int32_t cdu, int32_t event, int32_t key, int32_t group) {
    if (!page_key_begins(cdu, key, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    show(cdu, group, 0);
    page_change_end(cdu, before);
}

// ATC and FMC COMM have no page: the marks and the line copy are forgotten, nothing else.
void pageless_key(uint8_t play, int32_t cdu, int32_t event, int32_t key) {
    // The service check applies here too: on a dead CDU the key clicks but the marks stay.
    if (!page_key_begins(cdu, key, play, event)) return;
    fmc_clear_dep_arr_marks(cdu);
    cdu_copy_state_clear(cdu);
}

}  // namespace

void cdu_key_init_ref(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyInitRef, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    show(cdu, kCduGroupInitRef, init_ref_subpage(cdu));
    page_change_end(cdu, before);
}

void cdu_key_rte(uint8_t play, int32_t cdu, int32_t event) { plain_page_key(play, cdu, event, kKeyRte, kCduGroupRte); }

// The procedures of both routes are reloaded on a loading thread; the code goes to it by value.
void cdu_key_dep_arr(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyDepArr, play, event)) return;
    // Asked for at each press, before the page is shown.
    procedure_request(kRequestBoth);
    CduPageShown before = cdu_page_shown(cdu);
    show(cdu, kCduGroupDepArr, 0);
    g_dep_arr_rwy_style[cdu] = 1;
    // The list starts at page 1 again, whatever page was left open last.
    fmc_show_dep_arr_page(cdu, 1);
    page_change_end(cdu, before);
}

void cdu_key_atc(uint8_t play, int32_t cdu, int32_t event) { pageless_key(play, cdu, event, kKeyAtc); }
void cdu_key_fmc_comm(uint8_t play, int32_t cdu, int32_t event) { pageless_key(play, cdu, event, kKeyFmcComm); }

void cdu_key_vnav(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyVnav, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    // Sets the group without show, because the branches below may leave the sub-page as it was
    // last.
    g_cdu_page_group[cdu] = kCduGroupVnav;
    int32_t& sub = g_cdu_subpage[cdu][kCduGroupVnav];
    FlightPhase phase = g_flight_phase;
    // Before departure the key shows CLB, as it does in the climb.
    if (phase == FlightPhase::Preflight || phase == FlightPhase::Climb) {
        sub = kClb;
    } else if (phase == FlightPhase::Cruise) {
        const CruiseStep mode = g_crz_step_state[0];
        if (mode == CruiseStep::Level) sub = kCrz;
        else if (mode == CruiseStep::Climb) sub = kCrzClb;
        else if (mode == CruiseStep::Descent) sub = kCrzDes;
    } else if (phase >= FlightPhase::Descent) {
        sub = kDes;
    }
    page_change_end(cdu, before);
}

void cdu_key_fix(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyFix, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    // Coming from another group opens page 1. Pressed on FIX INFO itself the key goes on a page,
    // and wraps after page 2 with STDfix or page 6 without.
    if (g_cdu_page_group[cdu] == kCduGroupFixInfo) {
        step(g_fix_page[cdu], fix_page_count(), true);
    } else {
        g_cdu_page_group[cdu] = kCduGroupFixInfo;
        g_fix_page[cdu] = 1;
    }
    page_change_end(cdu, before);
}

void cdu_key_legs(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyLegs, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    show(cdu, kCduGroupLegs, 0);
    fmc_show_legs_page(cdu, 1);
    // Takes back the HOLD AT offer that the HOLD key may have left on this page.
    fmc_offer_hold_at(cdu, false);
    // True keeps the copied line, so it outlives the move to LEGS; the copied leg is forgotten.
    page_change_end(cdu, before, true);
}

// Without a hold in the route the LEGS page offers HOLD AT instead.
void cdu_key_hold(uint8_t play, int32_t cdu, int32_t event) {
    if (!page_key_begins(cdu, kKeyHold, play, event)) return;
    CduPageShown before = cdu_page_shown(cdu);
    if (hold_count(cdu) > 0) {
        show(cdu, kCduGroupHold, 0);
    } else {
        show(cdu, kCduGroupLegs, 0);
        fmc_offer_hold_at(cdu, true);
    }
    // Set to 1 on the LEGS branch as well, so the HOLD page number starts from the beginning
    // either way.
    fmc_show_hold_page(cdu, 1);
    page_change_end(cdu, before, true);
}

void cdu_key_prog(uint8_t play, int32_t cdu, int32_t event) { plain_page_key(play, cdu, event, kKeyProg, kCduGroupProgress); }
void cdu_key_menu(uint8_t play, int32_t cdu, int32_t event) { plain_page_key(play, cdu, event, kKeyMenu, kCduGroupMenu); }
void cdu_key_n1_limit(uint8_t play, int32_t cdu, int32_t event) {
    plain_page_key(play, cdu, event, kKeyN1Limit, kCduGroupN1Limit);
}

// Both keys share step_page, which tells the direction from the key index passed here.
void cdu_key_prev_page(uint8_t play, int32_t cdu, int32_t event) { step_page(play, cdu, event, kKeyPrevPage); }
void cdu_key_next_page(uint8_t play, int32_t cdu, int32_t event) { step_page(play, cdu, event, kKeyNextPage); }
