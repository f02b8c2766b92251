// The line-select actions of REF NAV DATA, SUPP NAV DATA, NAV SUMMARY, NAV STATUS and NAV OPTIONS (INIT/REF
// sub-pages 10, 15, 16, 12 and 13), and the deletion of every Supplemental entry.
#pragma once
#include <cstdint>

struct SelectCandidate;

// 1 while NAV SUMMARY was opened from SUPP NAV DATA (one for both CDUs).
extern uint8_t g_nav_summary_from_supp;

// Key 0..11 (1L..6L, 1R..6R); supplemental selects SUPP NAV DATA's searches and rows.
void nav_data_line_select(uint32_t cdu, int32_t key, bool supplemental);
void nav_summary_line_select(uint32_t cdu, int32_t key);
void nav_status_line_select(uint32_t cdu, int32_t key);
void nav_options_line_select(uint32_t cdu, int32_t key);
// The SELECT DESIRED choice of REF NAV DATA (origin kSelectForRefNav) or SUPP NAV DATA (kSelectForSuppNav):
// the page comes back showing the candidate.
void nav_data_show_choice(uint32_t cdu, const SelectCandidate& c, int32_t origin);
// Removes every navaid, airport and fix read from the Supplemental files, with the runways only those airports
// carried; "SUPP NAV DELETED" on the CDU when a table held any. Takes the state lock.
void nav_data_delete_supplemental(int32_t cdu);
