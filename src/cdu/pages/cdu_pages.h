// The page renderers, one per page group: each writes its page into the CDU's work screen (rows 0..12) from
// the current data and keeps nothing between frames.
#pragma once
#include <cstdint>

void cdu_page_init_ref(int32_t cdu);
void cdu_page_maint_bite(int32_t cdu);
void cdu_page_rte(int32_t cdu);
void cdu_page_dep_arr(int32_t cdu);
void cdu_page_vnav(int32_t cdu);
void cdu_page_fix_info(int32_t cdu);
void cdu_page_legs(int32_t cdu);
void cdu_page_hold(int32_t cdu);
void cdu_page_progress(int32_t cdu);
void cdu_page_menu(int32_t cdu);
void cdu_page_n1_limit(int32_t cdu);

// The takeoff N1 title of N1 LIMIT and TAKEOFF REF by the takeoff thrust selection ("TO N1", "RED TO-1 N1",
// "TO-B N1" reduced or not); null for a selection outside 0..3.
const char* takeoff_n1_title(int32_t selection, bool reduced);
