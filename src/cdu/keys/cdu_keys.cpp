// The scratchpad keys, the BRT rocker and what every key action shares.
#include "cdu/keys/cdu_keys.h"

#include <cstring>

#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/cdu_page_state.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_queue.h"
#include "fmc/core/fmc_source.h"
#include "fmc/core/scratchpad_messages.h"
#include "displays/display_unit.h"
#include "displays/du_housekeeping.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_key_entries.h"
#include "sound/sound_play.h"
#include "state/options.h"

namespace {

constexpr int32_t kCduUnitFirst = 4;   // display units 4 and 5 are the CDU screens
// Steps from a press to its release click, even if the key is still held; a release event shortens
// the wait.
constexpr int32_t kPressTimer = 4;
constexpr int32_t kClrTimer = 12;
constexpr int32_t kBrtTimer = 12;
// Steps the queue waits after the latest press, since each queued press starts the delay again.
constexpr int32_t kStyleDelay = 9;
constexpr int32_t kPageChangeDelay = 12;
// Leaves one place for the terminating zero.
constexpr int32_t kScratchpadMax = kScratchpadSize - 1;
constexpr int32_t kClrRepeatWhole = 10;   // the press past this many without a release empties the entry
constexpr uint8_t kBrtDimmer = 0, kBrtBrighter = 2;   // rocker positions; 1 is the centre
constexpr uint8_t kBrtTop = 20;
constexpr const char* kDelete = "DELETE";

// Key indexes of the keys below.
constexpr int32_t kKeyDigit0 = 27, kKeyDot = 37, kKeyPlusMinus = 38, kKeyA = 39, kKeySp = 65, kKeyDel = 66,
                  kKeySlash = 67;

bool any_message(int32_t cdu) {
    for (int32_t c = 0; c < kCduMessageClasses; ++c)
        if (g_cdu_message_counts[cdu][c] > 0) return true;
    return false;
}

// The first steps of every scratchpad key; false when nothing more is to be done.
bool entry_key_begins(int32_t cdu, int32_t key, uint8_t play, int32_t event, uint8_t queued) {
    // The press is registered before cdu_served is asked, so a key on a dark CDU still moves and
    // clicks but types nothing. A run from the queue passes through here again and is not queued a
    // second time, because the delay is then 0.
    if (!cdu_index_valid(cdu) || !cdu_key_press(cdu, key, play, event, queued)) return false;
    return cdu_served(cdu) && !cdu_key_queue_for_style(cdu, key);
}

void type_character(uint8_t play, int32_t cdu, int32_t event, uint8_t queued, int32_t key, char ch) {
    if (!entry_key_begins(cdu, key, play, event, queued)) return;
    char* pad = g_scratchpad[cdu];
    size_t n = strnlen(pad, kScratchpadMax);
    // A full entry takes no more characters. Below the limit, the terminator lands at index
    // kScratchpadMax at the latest.
    if (n < static_cast<size_t>(kScratchpadMax)) {
        // While a message covers the scratchpad the new character starts a new entry: with "123"
        // underneath, A gives "A" and not "123A".
        if (any_message(cdu) && g_cdu_msg_shown[cdu]) n = 0;
        pad[n] = ch;
        pad[n + 1] = '\0';
        scratchpad_text_shown(cdu);
    }
    cdu_copy_state_clear(cdu);
}

void brt_rocker(uint8_t play, int32_t cdu, int32_t event, uint8_t position) {
    if (!cdu_index_valid(cdu)) return;
    if (event != 0) {
        // Letting go shortens the wait to two counts but does not recentre the rocker here;
        // release_clicks_step does that, so a short press still shows.
        if (g_cdu_brt_timer[cdu] > 0) g_cdu_brt_timer[cdu] = 2;
        return;
    }
    // Repeated presses in the same position make no further click and just restart the timer.
    if (g_cdu_brt_rocker[cdu] != position) cdu_key_click(play);
    g_cdu_brt_rocker[cdu] = position;
    g_cdu_brt_play[cdu] = play;
    g_cdu_brt_timer[cdu] = kBrtTimer;
    DisplayUnit* unit = &g_display_units[kCduUnitFirst + cdu];
    // The rocker has moved and clicked by now; a blank screen merely keeps its brightness. A
    // failed FMC does not stop the adjustment, as cdu_served is not asked.
    if (unit->blank) return;
    uint8_t& detent = g_cdu_brightness[cdu];
    // The detent stays within 0 to 20, and the display's brightness is stepped just when the
    // detent moves, so the two keep in step.
    if (position == kBrtDimmer && detent > 0) {
        --detent;
        du_brightness_down(unit);
    } else if (position == kBrtBrighter && detent < kBrtTop) {
        ++detent;
        du_brightness_up(unit);
    }
}

}  // namespace

// One comparison covers both ends: -1 becomes 4294967295 when unsigned and fails like 2 does.
bool cdu_index_valid(int32_t cdu) { return static_cast<uint32_t>(cdu) <= 1; }

bool cdu_served(int32_t cdu) {
    // The serving FMC is chosen without regard to the CDU, so its failure stops the keys of both;
    // the blank test is each CDU's own.
    return !g_display_units[kCduUnitFirst + cdu].blank && !g_fmc_failed[cdu_serving_fmc()];
}

bool cdu_key_press(int32_t cdu, int32_t key, uint8_t play, int32_t event, uint8_t queued) {
    // True tells the caller to go on with the key's action, so a release must return false. The
    // key index and the CDU are used unchecked; callers test the CDU with cdu_index_valid first.
    if (event != 0) {
        if (g_cdu_key_timer[cdu][key] > 0) g_cdu_key_timer[cdu][key] = 2;
        return false;
    }
    // A queued run had its click and animation when the key was pressed; repeating them here would
    // sound the key twice.
    if (queued) return true;
    if (!g_cdu_key_down[cdu][key]) cdu_key_click(play);
    g_cdu_key_down[cdu][key] = 1;
    // Kept for the release click, which comes steps later from cdu_keys_step without the caller's
    // flag.
    g_cdu_key_play[cdu][key] = play;
    g_cdu_key_timer[cdu][key] = kPressTimer;
    return true;
}

bool cdu_key_queue_for_style(int32_t cdu, int32_t key, uint8_t fresh) {
    // A delay of 0 means that the queue is being drained or has just been, so the key acts at
    // once. Any other value under CDUstyle puts it in the queue.
    if (!g_options.CDUstyle || g_cdu_key_delay[cdu] == 0) return false;
    // A second press three steps after the first finds 6 and sets 9 again, so both run together
    // nine steps after the second, in the order pressed.
    g_cdu_key_delay[cdu] = kStyleDelay;
    int32_t& count = g_cdu_key_count[cdu];
    if (count < kCduKeyQueueSize) {
        g_cdu_key_queue_fresh[cdu][count] = fresh;
        g_cdu_key_queue[cdu][count++] = cdu_key_command_id(cdu, key);
    }
    // True even when the queue is full: that press is dropped and must not act ahead of those
    // waiting.
    return true;
}

void cdu_copy_state_clear(int32_t cdu, bool leg_only) {
    legs_copied_leg_clear(cdu);
    // LEGS and HOLD pass leg_only, which forgets the copied leg but keeps the copied line.
    if (leg_only) return;
    legs_copied_line_clear(cdu);
}

CduPageShown cdu_page_shown(int32_t cdu) {
    int32_t group = g_cdu_page_group[cdu];
    return {group, group >= 0 && group < kCduPageGroups ? g_cdu_subpage[cdu][group] : 0};
}

void cdu_page_change_blank(int32_t cdu, CduPageShown before) {
    CduPageShown now = cdu_page_shown(cdu);
    // Group and sub-page alone are compared. Turning from FIX INFO page 1 to 2 changes neither, so
    // the screen does not go dark.
    if (g_options.CDUstyle && (now.group != before.group || now.subpage != before.subpage))
        g_cdu_blank_timer[cdu] = kPageChangeDelay;
}

void cdu_key_click(uint8_t play) { sound_play("CDUKeyPress", play); }
void cdu_key_release_click(uint8_t play) { sound_play("CDUKeyRelease", play); }

int32_t cdu_key_command_id(int32_t cdu, int32_t key) {
    // Maps the key index to the order of the command ids: 12..26 give 3..17, 39..68 give 18..47,
    // 27..38 give 48..59 and 0..11 give 60..71, with no overlap. EXEC at 17 and LSK 6R at 71 lie
    // 54 apart, as do the limits 1166 and 1220 used when the queue is drained.
    int32_t offset = key < 12 ? key + 60 : key <= kCduKeyExec ? key - 9 : key <= kKeyPlusMinus ? key + 21 : key - 21;
    return kCduKeyIdFirst + cdu * kCduKeyIdStride + offset;
}

// Generates one public function per character, so the key index and the character typed stand side
// by side in the list below.
#define CDU_CHARACTER_KEY(name, key, ch)                                         \
    void name(uint8_t play, int32_t cdu, int32_t event, uint8_t queued) {        \
        type_character(play, cdu, event, queued, key, ch);                       \
    }
CDU_CHARACTER_KEY(cdu_key_a, kKeyA + 0, 'A')
CDU_CHARACTER_KEY(cdu_key_b, kKeyA + 1, 'B')
CDU_CHARACTER_KEY(cdu_key_c, kKeyA + 2, 'C')
CDU_CHARACTER_KEY(cdu_key_d, kKeyA + 3, 'D')
CDU_CHARACTER_KEY(cdu_key_e, kKeyA + 4, 'E')
CDU_CHARACTER_KEY(cdu_key_f, kKeyA + 5, 'F')
CDU_CHARACTER_KEY(cdu_key_g, kKeyA + 6, 'G')
CDU_CHARACTER_KEY(cdu_key_h, kKeyA + 7, 'H')
CDU_CHARACTER_KEY(cdu_key_i, kKeyA + 8, 'I')
CDU_CHARACTER_KEY(cdu_key_j, kKeyA + 9, 'J')
CDU_CHARACTER_KEY(cdu_key_k, kKeyA + 10, 'K')
CDU_CHARACTER_KEY(cdu_key_l, kKeyA + 11, 'L')
CDU_CHARACTER_KEY(cdu_key_m, kKeyA + 12, 'M')
CDU_CHARACTER_KEY(cdu_key_n, kKeyA + 13, 'N')
CDU_CHARACTER_KEY(cdu_key_o, kKeyA + 14, 'O')
CDU_CHARACTER_KEY(cdu_key_p, kKeyA + 15, 'P')
CDU_CHARACTER_KEY(cdu_key_q, kKeyA + 16, 'Q')
CDU_CHARACTER_KEY(cdu_key_r, kKeyA + 17, 'R')
CDU_CHARACTER_KEY(cdu_key_s, kKeyA + 18, 'S')
CDU_CHARACTER_KEY(cdu_key_t, kKeyA + 19, 'T')
CDU_CHARACTER_KEY(cdu_key_u, kKeyA + 20, 'U')
CDU_CHARACTER_KEY(cdu_key_v, kKeyA + 21, 'V')
CDU_CHARACTER_KEY(cdu_key_w, kKeyA + 22, 'W')
CDU_CHARACTER_KEY(cdu_key_x, kKeyA + 23, 'X')
CDU_CHARACTER_KEY(cdu_key_y, kKeyA + 24, 'Y')
CDU_CHARACTER_KEY(cdu_key_z, kKeyA + 25, 'Z')
CDU_CHARACTER_KEY(cdu_key_0, kKeyDigit0 + 0, '0')
CDU_CHARACTER_KEY(cdu_key_1, kKeyDigit0 + 1, '1')
CDU_CHARACTER_KEY(cdu_key_2, kKeyDigit0 + 2, '2')
CDU_CHARACTER_KEY(cdu_key_3, kKeyDigit0 + 3, '3')
CDU_CHARACTER_KEY(cdu_key_4, kKeyDigit0 + 4, '4')
CDU_CHARACTER_KEY(cdu_key_5, kKeyDigit0 + 5, '5')
CDU_CHARACTER_KEY(cdu_key_6, kKeyDigit0 + 6, '6')
CDU_CHARACTER_KEY(cdu_key_7, kKeyDigit0 + 7, '7')
CDU_CHARACTER_KEY(cdu_key_8, kKeyDigit0 + 8, '8')
CDU_CHARACTER_KEY(cdu_key_9, kKeyDigit0 + 9, '9')
CDU_CHARACTER_KEY(cdu_key_sp, kKeySp, ' ')
CDU_CHARACTER_KEY(cdu_key_dot, kKeyDot, '.')
CDU_CHARACTER_KEY(cdu_key_slash, kKeySlash, '/')
#undef CDU_CHARACTER_KEY

void cdu_key_plus_minus(uint8_t play, int32_t cdu, int32_t event, uint8_t queued) {
    if (!entry_key_begins(cdu, kKeyPlusMinus, play, event, queued)) return;
    char* pad = g_scratchpad[cdu];
    size_t n = strnlen(pad, kScratchpadMax);
    if (n < static_cast<size_t>(kScratchpadMax)) {
        if (any_message(cdu) && g_cdu_msg_shown[cdu]) {
            std::strcpy(pad, "-");
        } else if (n > 0 && (pad[n - 1] == '+' || pad[n - 1] == '-')) {
            pad[n - 1] = pad[n - 1] == '+' ? '-' : '+';
        } else {
            pad[n] = '-';
            pad[n + 1] = '\0';
        }
        scratchpad_text_shown(cdu);
    }
    cdu_copy_state_clear(cdu);
}

void cdu_key_del(uint8_t play, int32_t cdu, int32_t event, uint8_t queued) {
    if (!entry_key_begins(cdu, kKeyDel, play, event, queued)) return;
    // Replaces whatever was typed. CLR recognises this exact text and removes it in one press.
    std::strcpy(g_scratchpad[cdu], kDelete);
    scratchpad_text_shown(cdu);
    cdu_copy_state_clear(cdu);
}

// Only event 1 releases CLR; a held CLR repeats its press, which deletes one character and at the eleventh
// press without a release the whole entry.
void cdu_key_clr(uint8_t play, int32_t cdu, int32_t event, uint8_t queued) {
    // CLR does not use entry_key_begins, because it needs its own timer, repeat count and fresh
    // flag.
    if (!cdu_index_valid(cdu)) return;
    uint8_t& down = g_cdu_key_down[cdu][kCduKeyClr];
    int32_t& repeat = g_cdu_clr_repeat[cdu];
    if (event == 1) {
        if (down) {
            cdu_key_release_click(play);
            down = 0;
            g_cdu_key_play[cdu][kCduKeyClr] = play;
        }
        repeat = 0;
        return;
    }
    // Must be read before down is set below, or no press would ever count as fresh.
    uint8_t fresh = down ? 0 : 1;
    if (!queued) {
        if (repeat == 0) cdu_key_click(play);
        down = 1;
        g_cdu_key_play[cdu][kCduKeyClr] = play;
        g_cdu_key_timer[cdu][kCduKeyClr] = kClrTimer;
    }
    if (!cdu_served(cdu)) {
        // Counting goes on without service so that a held key clicks once and not at each repeat.
        ++repeat;
        cdu_copy_state_clear(cdu);
        return;
    }
    if (cdu_key_queue_for_style(cdu, kCduKeyClr, fresh)) return;
    char* pad = g_scratchpad[cdu];
    if (any_message(cdu) && g_cdu_msg_shown[cdu]) {
        scratchpad_message_remove(cdu, 0, "");
        // The message goes and the entry beneath it stays. The count is now 1, so the next repeat
        // of the same hold makes it 2 and does not eat a character.
        ++repeat;
        return;
    }
    // DELETE goes as a whole, and the count is left as it was.
    if (std::strcmp(pad, kDelete) == 0) {
        pad[0] = '\0';
    } else if (pad[0] == '\0') {
        if (any_message(cdu)) scratchpad_message_remove(cdu, 0, "");
        ++repeat;
    } else {
        ++repeat;
        // With "ABC", the first press gives "AB", presses 2 to 10 of the same hold change nothing,
        // and the eleventh empties the entry. The text is not empty in this branch, so the index
        // is at least 0.
        if (repeat == 1)
            pad[strnlen(pad, kScratchpadMax) - 1] = '\0';
        else if (repeat > kClrRepeatWhole)
            pad[0] = '\0';
    }
    cdu_copy_state_clear(cdu);
}

void cdu_key_brt_down(uint8_t play, int32_t cdu, int32_t event) { brt_rocker(play, cdu, event, kBrtDimmer); }
void cdu_key_brt_up(uint8_t play, int32_t cdu, int32_t event) { brt_rocker(play, cdu, event, kBrtBrighter); }
