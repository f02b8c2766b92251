// From a line-select press to the page action. The press waits one FMC step in the CDU's key queue; the front
// end then clicks, checks the serving FMC and runs the key's handler, which acts on the page as the CDU last
// showed it (the published text plane), never on a model of its own.
#include <initializer_list>

#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_keys.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/dep_arr_actions.h"
#include "cdu/keys/pages/fix_info_actions.h"
#include "cdu/keys/pages/hold_actions.h"
#include "cdu/keys/pages/init_ref_actions.h"
#include "cdu/keys/pages/legs_actions.h"
#include "cdu/keys/pages/menu_actions.h"
#include "cdu/keys/pages/n1_limit_actions.h"
#include "cdu/keys/pages/progress_actions.h"
#include "cdu/keys/pages/rte_actions.h"
#include "cdu/keys/pages/vnav_actions.h"
#include "cdu/screen/cdu_screen.h"

namespace {

using GroupActions = void (*)(uint32_t cdu, int32_t key);

constexpr uint16_t groups(std::initializer_list<int32_t> list) {
    uint16_t mask = 0;
    for (int32_t g : list) mask = static_cast<uint16_t>(mask | (1u << g));
    return mask;
}

// The page groups in which each key has actions (ATC and FMC COMM have no page; FIX INFO takes the left keys).
constexpr uint16_t kKeyGroups[12] = {
    groups({0, 1, 2, 4, 5, 6, 9, 10, 11}),      // 1L
    groups({0, 1, 2, 4, 5, 6, 7, 9, 10, 11}),   // 2L
    groups({0, 1, 2, 4, 5, 6, 7, 10, 11}),      // 3L
    groups({0, 1, 2, 4, 5, 6, 7, 10, 11}),      // 4L
    groups({0, 1, 2, 4, 5, 6, 7, 10, 11}),      // 5L
    groups({0, 1, 2, 4, 6, 7, 9, 10, 11}),      // 6L
    groups({0, 1, 2, 4, 6, 7, 9}),              // 1R
    groups({0, 1, 2, 4, 6, 9, 10, 11}),         // 2R
    groups({0, 1, 2, 4, 6, 7, 10, 11}),         // 3R
    groups({0, 1, 2, 4, 6, 10, 11}),            // 4R
    groups({0, 1, 2, 4, 6}),                    // 5R
    groups({0, 1, 2, 4, 6, 7, 9, 10, 11}),      // 6R
};

// The page actions of each group that has them.
constexpr GroupActions kGroupActions[kCduPageGroups] = {
    init_ref_line_select,   // INIT/REF
    rte_line_select,        // RTE
    dep_arr_line_select,    // DEP/ARR
    nullptr,                // ATC
    vnav_line_select,       // CLB/CRZ/DES
    fix_info_line_select,   // FIX INFO
    legs_line_select,       // LEGS: RTE LEGS, RTE DATA
    hold_line_select,       // HOLD
    nullptr,                // FMC COMM
    progress_line_select,   // PROGRESS
    menu_line_select,       // MENU: MENU, HGS DATA, HGS MODES
    n1_limit_line_select,   // N1 LIMIT
};

void handle(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    int32_t group = g_cdu_page_group[cdu];
    if (group < 0 || group >= kCduPageGroups || !(kKeyGroups[key] & (1u << group))) return;
    if (kGroupActions[group]) kGroupActions[group](cdu, key);
}

void front_end(uint8_t play, int32_t cdu, int32_t event, int32_t key, void (*handler)(uint32_t)) {
    if (!cdu_index_valid(cdu) || !cdu_key_press(cdu, key, play, event, 0) || !cdu_served(cdu)) return;
    CduPageShown before = cdu_page_shown(cdu);
    handler(static_cast<uint32_t>(cdu));
    cdu_page_change_blank(cdu, before);
}

}  // namespace

void lsk_1l(uint32_t cdu) { handle(cdu, kLsk1L); }
void lsk_2l(uint32_t cdu) { handle(cdu, kLsk2L); }
void lsk_3l(uint32_t cdu) { handle(cdu, kLsk3L); }
void lsk_4l(uint32_t cdu) { handle(cdu, kLsk4L); }
void lsk_5l(uint32_t cdu) { handle(cdu, kLsk5L); }
void lsk_6l(uint32_t cdu) { handle(cdu, kLsk6L); }
void lsk_1r(uint32_t cdu) { handle(cdu, kLsk1R); }
void lsk_2r(uint32_t cdu) { handle(cdu, kLsk2R); }
void lsk_3r(uint32_t cdu) { handle(cdu, kLsk3R); }
void lsk_4r(uint32_t cdu) { handle(cdu, kLsk4R); }
void lsk_5r(uint32_t cdu) { handle(cdu, kLsk5R); }
void lsk_6r(uint32_t cdu) { handle(cdu, kLsk6R); }

void cdu_key_lsk_1l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk1L, lsk_1l); }
void cdu_key_lsk_2l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk2L, lsk_2l); }
void cdu_key_lsk_3l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk3L, lsk_3l); }
void cdu_key_lsk_4l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk4L, lsk_4l); }
void cdu_key_lsk_5l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk5L, lsk_5l); }
void cdu_key_lsk_6l(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk6L, lsk_6l); }
void cdu_key_lsk_1r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk1R, lsk_1r); }
void cdu_key_lsk_2r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk2R, lsk_2r); }
void cdu_key_lsk_3r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk3R, lsk_3r); }
void cdu_key_lsk_4r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk4R, lsk_4r); }
void cdu_key_lsk_5r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk5R, lsk_5r); }
void cdu_key_lsk_6r(uint8_t play, int32_t cdu, int32_t event) { front_end(play, cdu, event, kLsk6R, lsk_6r); }
