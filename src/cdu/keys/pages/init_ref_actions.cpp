// INIT/REF INDEX and IDENT: each prompt opens its page; NAV DATA also starts its pages afresh.
#include "cdu/keys/pages/init_ref_actions.h"

#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/pages/approach_ref_actions.h"
#include "cdu/keys/pages/developer_actions.h"
#include "cdu/keys/pages/nav_data_actions.h"
#include "cdu/keys/pending_entry.h"
#include "cdu/keys/pages/perf_init_actions.h"
#include "cdu/keys/pages/takeoff_ref_actions.h"
#include "cdu/keys/pages/offset_actions.h"
#include "cdu/keys/pages/pos_actions.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/select_desired_choice.h"
#include "navdb/nav_tables.h"
#include "systems/air_ground.h"

namespace {

// index_page writes these numbers, while part of the dispatch below names the same pages by the
// kPage constants. A number changed on one side only would open a page whose keys reach no
// handler.
enum InitRefSub : int32_t {
    kIndex = 0, kIdent = 1, kPosInit = 2, kPerfInit = 5, kTakeoff1 = 7, kLateralOffset = 9,
    kNavStatus = 12, kNavOptions = 13, kApproachRef = 14, kNavSummary = 16, kMaintBite = 18,
    kDebugIndex = 20,
};

int32_t& subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupInitRef]; }

// Whether the row ends, at column 23, with the text.
bool row_ends_with(uint32_t cdu, int32_t row, const char* text) {
    // The compared text takes the row's last n columns: "UG>" must stand in columns 21 to 23.
    size_t n = std::strlen(text);
    return std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}

bool row_starts_with(uint32_t cdu, int32_t row, const char* text) {
    return std::memcmp(g_cdu_text[cdu][row], text, std::strlen(text)) == 0;
}

void nav_data(uint32_t cdu) {
    // Worked out afresh at each press, ahead of the page change: one supplemental record of any of
    // the five kinds makes it 1, none at all makes it 0.
    g_supp_data_present = g_supp_airport_count > 0 || g_supp_airway_count > 0 || g_supp_fix_count > 0 ||
                                  g_supp_navaid_count > 0 || g_supp_gls_count > 0
                              ? 1
                              : 0;
    char* pad = g_scratchpad[cdu];
    // "SUPP" opens the supplemental pages only on the ground and is then used up. In flight the
    // same text opens the reference page and stays in the scratchpad, like any other entry.
    if (g_on_ground[cdu] && std::strcmp(pad, "SUPP") == 0) {
        subpage(cdu) = kSubpageSuppNavData;
        pad[0] = '\0';
    } else {
        subpage(cdu) = kSubpageRefNavData;
    }
    // An entry still pending from an earlier visit is dropped together with its ready flag;
    // otherwise it could still be finished on the freshly opened page.
    cdu_pending_entry_reset(static_cast<int32_t>(cdu));
    g_pending_entry_ready[cdu] = 0;
    NavDataView& view = g_nav_data_view[cdu];
    // Emptying the kind and all four idents makes the page start blank rather than with the record
    // last looked up on this CDU.
    view.shown_kind = 0;
    view.wpt_ident[0] = view.airport_ident[0] = view.runway_ident[0] = view.navaid_ident[0] = '\0';
}

// The left prompts act whatever their rows show.
void index_page(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L:
        g_ident_page[cdu] = 1;
        subpage(cdu) = kIdent;
        break;
    case kLsk2L:
        g_ident_page[cdu] = 1;
        subpage(cdu) = kPosInit;
        break;
    case kLsk3L: subpage(cdu) = kPerfInit; break;
    case kLsk4L: subpage(cdu) = kTakeoff1; break;
    case kLsk5L:
        // The page number is set back along with the sub-page, so that the approach page opens at
        // its first page and not where this CDU left it.
        g_approach_ref_page[cdu] = 1;
        subpage(cdu) = kApproachRef;
        break;
    case kLsk6L: subpage(cdu) = kLateralOffset; break;
    case kLsk1R: nav_data(cdu); break;
    case kLsk5R:
        // Unlike the left keys, 5R and 6R act only on a prompt that is on the screen, so the
        // developer pages cannot be reached while row 10 does not offer them.
        if (row_ends_with(cdu, 10, "UG>")) subpage(cdu) = kDebugIndex;
        break;
    case kLsk6R:
        // One key serves two prompts, told apart by their last letters: "US>" leads to the nav
        // status page, "NT>" to maintenance. A row showing neither leaves the page as it is.
        if (row_ends_with(cdu, 12, "US>"))
            subpage(cdu) = kNavStatus;
        else if (row_ends_with(cdu, 12, "NT>"))
            subpage(cdu) = kMaintBite;
        break;
    default: break;
    }
}

void ident_page(uint32_t cdu, int32_t key) {
    // 6L needs its INDEX prompt on row 12, whereas 6R goes to POS INIT whatever the row shows.
    if (key == kLsk6L && row_starts_with(cdu, 12, "<IN"))
        subpage(cdu) = kIndex;
    else if (key == kLsk6R)
        subpage(cdu) = kPosInit;
}

// SELECT DESIRED: the NAV DATA pages show their choice themselves; every other entry the choice finishes is
// the FMC's.
void select_desired_line_select(uint32_t cdu, int32_t key) {
    // A negative candidate means the key picked none, so the sign is tested before it indexes
    // g_select_candidates. Such keys still go on to select_desired_choice, as do choices asked for
    // by other pages.
    const int32_t c = select_desired_candidate(static_cast<int32_t>(cdu), key);
    const int32_t origin = g_select_origin[cdu];
    if (c >= 0 && (origin == kSelectForRefNav || origin == kSelectForSuppNav))
        return nav_data_show_choice(cdu, g_select_candidates[cdu][c], origin);
    select_desired_choice(static_cast<int32_t>(cdu), key);
}

}  // namespace

void init_ref_line_select(uint32_t cdu, int32_t key) {
    // The per-CDU arrays are indexed unchecked from here on, so this has to come before the first
    // subpage() call.
    if (cdu > 1) return;
    switch (subpage(cdu)) {
    case kIndex: index_page(cdu, key); break;
    case kIdent: ident_page(cdu, key); break;
    case kPagePerfInit: perf_init_line_select(cdu, key); break;
    case kPagePerfLimits: perf_limits_line_select(cdu, key); break;
    case kPageTakeoff1: takeoff_ref1_line_select(cdu, key); break;
    case kPageTakeoff2: takeoff_ref2_line_select(cdu, key); break;
    case kPagePosInit: pos_init_line_select(cdu, key); break;
    case kPagePosRef: pos_ref_line_select(cdu, key); break;
    case kPagePosShift: pos_shift_line_select(cdu, key); break;
    case kPageOffset: lateral_offset_line_select(cdu, key); break;
    case kSubpageRefNavData: nav_data_line_select(cdu, key, false); break;
    case kSubpageSuppNavData: nav_data_line_select(cdu, key, true); break;
    case kSubpageSelectDesired: select_desired_line_select(cdu, key); break;
    case kNavSummary: nav_summary_line_select(cdu, key); break;
    case kNavStatus: nav_status_line_select(cdu, key); break;
    case kNavOptions: nav_options_line_select(cdu, key); break;
    case kApproachRef: approach_ref_line_select(cdu, key); break;
    // The ten numbers are the developer pages' own enum, kDebugIndex to kWxrTest. The sub-page is
    // passed along as the page, and that handler also does the turning among them and the way back
    // to the index.
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
        developer_line_select(cdu, subpage(cdu), key);
        break;
    default: break;
    }
}
