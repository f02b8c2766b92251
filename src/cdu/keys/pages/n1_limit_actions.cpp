// Which layout the CDU shows is read from its screen: the preflight layout has " SEL/OAT" on row 1.
#include "cdu/keys/pages/n1_limit_actions.h"

#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"

namespace {

// Sub-page numbers inside the INIT/REF group, where 6L and 6R lead.
constexpr int32_t kPerfInit = 5, kTakeoff1 = 7;


void show_init_ref(uint32_t cdu, int32_t subpage) {
    g_cdu_page_group[cdu] = kCduGroupInitRef;
    g_cdu_subpage[cdu][kCduGroupInitRef] = subpage;
}

// TO and TO-1 derive the climb derate from how far the takeoff N1 lies below the climb N1.
void takeoff_rating(uint32_t cdu, int32_t selection) {
    // Selections 0 and 1 compare the two N1 values, 2 always gives climb derate 2 and 3 gives
    // none.
    fmc_select_takeoff_rating(selection);
    if (selection == 0 || selection == 1) {
        double r = takeoff_n1_now(selection, g_assumed_temp);
        double c = climb_n1_now();
        // With a climb N1 of 95.0, TO gives 0 at 95.0 or more, 1 from 92.0 up to that, and 2 below
        // 92.0. TO-1 uses the same 3.0 limit but never gives less than 1.
        if (selection == 0) CLB_N1_Reduces_select_SEL = r >= c ? 0 : r >= c - 3.0 ? 1 : 2;
        else CLB_N1_Reduces_select_SEL = r < c - 3.0 ? 2 : 1;
    } else {
        CLB_N1_Reduces_select_SEL = selection == 2 ? 2 : 0;
    }
    // The takeoff speeds depend on the rating, so each rating press resets them.
    takeoff_speeds_reset(static_cast<int32_t>(cdu));
}

// In flight: DELETE ends the derate, any other press toggles this one.
void in_flight_derate(uint32_t cdu, uint8_t derate) {
    char* pad = g_scratchpad[cdu];
    if (entry_is_delete(pad)) {
        CLB_N1_Reduces_select_SEL = 0;
        pad[0] = '\0';
        return;
    }
    // From derate 1 the other key goes straight to 2; a second press of the same key returns to 0.
    CLB_N1_Reduces_select_SEL = CLB_N1_Reduces_select_SEL == derate ? 0 : derate;
}

void preflight(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L: sel_oat_entry(static_cast<int32_t>(cdu), false); break;
    case kLsk2L:
    case kLsk3L:
    // 2L, 3L and 4L become selections 0, 1 and 2. Selection 3 comes only from 5L, and only while
    // its prompt is shown.
    case kLsk4L: takeoff_rating(cdu, key - kLsk2L); break;
    case kLsk5L:
        if (cdu_row_starts(cdu, 10, "<TO")) takeoff_rating(cdu, 3);
        break;
    case kLsk6L:
        if (cdu_row_starts(cdu, 12, "<PERF INIT")) show_init_ref(cdu, kPerfInit);
        break;
    case kLsk2R:
    case kLsk3R:
    case kLsk4R:
        // One prompt in row 4 enables all three keys; 2R, 3R and 4R set 0, 1 and 2.
        if (cdu_row_ends(cdu, 4, "LB>")) CLB_N1_Reduces_select_SEL = static_cast<uint8_t>(key - kLsk2R);
        break;
    case kLsk6R:
        if (cdu_row_ends(cdu, 12, "FF>")) show_init_ref(cdu, kTakeoff1);
        break;
    default: break;
    }
}

void in_flight(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L:
    case kLsk2L:
    case kLsk3L:
    case kLsk4L:
    // 1L to 5L become limits 0 to 4, without a look at the screen.
    case kLsk5L: fmc_select_n1_limit(key - kLsk1L); break;
    case kLsk6L:
        if (cdu_row_starts(cdu, 12, "<CLB-1")) in_flight_derate(cdu, 1);
        break;
    case kLsk6R:
        if (cdu_row_ends(cdu, 12, "-2>")) in_flight_derate(cdu, 2);
        break;
    default: break;
    }
}

}  // namespace

void n1_limit_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1 || g_cdu_subpage[cdu][kCduGroupN1Limit] != 0) return;
    // Column 0 is blank on the preflight layout, so the comparison starts at column 1.
    if (std::memcmp(&g_cdu_text[cdu][1][1], "SEL", 3) == 0) preflight(cdu, key);
    else in_flight(cdu, key);
}
