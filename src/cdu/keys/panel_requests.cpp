/*
 * Walks both CDUs and changes their shared state directly: a CDU in another page group keeps its
 * subpage, and a scratchpad that merely contains the text stays.
 */
#include "cdu/keys/panel_requests.h"

#include <cstring>

#include "cdu/keys/pages/vnav_actions.h"
#include "cdu/screen/cdu_screen.h"

void cdu_vnav_show_descent() {
    for (int cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_page_group[cdu] == kCduGroupVnav) g_cdu_subpage[cdu][kCduGroupVnav] = kVnavDes;
}

void cdu_scratchpad_withdraw(const char* text) {
    for (int cdu = 0; cdu < 2; ++cdu)
        if (std::strcmp(g_scratchpad[cdu], text) == 0) g_scratchpad[cdu][0] = '\0';
}
