// The pages of the route the FMC keeps per CDU (0 CDU 1, 1 CDU 2), which its own entries turn too: the RTE
// LEGS, DEP/ARR, HOLD and SELECT DESIRED page shown, the DEP/ARR marks and the LEGS page's HOLD AT offer. The
// CDU keys turn them through these.
#pragma once
#include <cstdint>

// The page shown, from 1; the caller has kept it within the page count.
void fmc_show_legs_page(int32_t cdu, int32_t page);
void fmc_show_dep_arr_page(int32_t cdu, int32_t page);
void fmc_show_hold_page(int32_t cdu, int32_t page);
void fmc_show_select_page(int32_t cdu, int32_t page);

// The DEP/ARR page's chosen runway, procedure and transition marks forgotten.
void fmc_clear_dep_arr_marks(int32_t cdu);

// The LEGS page offers HOLD AT at 6L (or stops offering it).
void fmc_offer_hold_at(int32_t cdu, bool offer);
// The HOLD page's NEXT HOLD: the LEGS page offers HOLD AT again, no HOLD AT waiting in the scratchpad.
void fmc_hold_at_next(int32_t cdu);
