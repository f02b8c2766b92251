// The SELECT DESIRED page's line-select action: the candidate on the pressed line finishes the entry that
// opened the page (g_select_origin).
#pragma once
#include <cstdint>

// key 0..5 for 1L..6L, 6..11 for 1R..6R (a right key acts as the left key of its row). The REF and SUPP NAV
// DATA pages' choices are the CDU's: it shows the candidate itself.
void select_desired_choice(int32_t cdu, int32_t key);
// The candidate (index into g_select_candidates) on the pressed line; -1 none.
int32_t select_desired_candidate(int32_t cdu, int32_t key);
