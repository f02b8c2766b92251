/*
 * Plain setters that write one CDU's element of page state shared with the LEGS, DEP/ARR, HOLD and
 * SELECT DESIRED pages; the cdu index is used unchecked, so callers must pass 0 or 1.
 */
#include "fmc/route/route_page_entries.h"

#include <cstring>

#include "fmc/route/dep_arr.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"

void fmc_show_legs_page(int32_t cdu, int32_t page) { g_legs_page[cdu] = page; }

void fmc_show_dep_arr_page(int32_t cdu, int32_t page) { g_dep_arr_page[cdu] = page; }

void fmc_show_hold_page(int32_t cdu, int32_t page) { g_hold_page[cdu] = page; }

void fmc_show_select_page(int32_t cdu, int32_t page) { g_select_page[cdu] = page; }

// The sizeof covers one CDU's row, so the other CDU keeps its marks.
void fmc_clear_dep_arr_marks(int32_t cdu) { std::memset(g_dep_arr_flags[cdu], 0, sizeof g_dep_arr_flags[cdu]); }

void fmc_offer_hold_at(int32_t cdu, bool offer) { g_legs_hold_at_prompt[cdu] = offer ? 1 : 0; }

void fmc_hold_at_next(int32_t cdu) {
    g_legs_hold_at_prompt[cdu] = 1;
    g_hold_at_pending[cdu] = 0;
}
