/*
 * Turns key commands into actions through one table indexed by the key's offset. Page and entry
 * keys act during the command, while EXEC and line-select presses are only recorded in per-CDU
 * records, to be run later through cdu_key_run_exec() and cdu_key_run_queued(). Both of those end
 * in run_key(), which tells the observer first. The play flag is stored with the press, so a
 * delayed key still has it.
 */
#include "cdu/keys/cdu_key_queue.h"
#include "base/load_values.h"

#include "cdu/keys/cdu_keys.h"
#include "displays/display_unit.h"
#include "displays/display_unit_controls.h"

int32_t g_cdu_key_queue[2][kCduKeyQueueSize];
int32_t g_cdu_key_count[2];
int32_t g_cdu_key_delay[2] = {-1, -1};
uint8_t g_cdu_key_queue_fresh[2][kCduKeyQueueSize];
uint8_t g_cdu_key_play[2][kCduKeys];
uint8_t g_cdu_exec_pending[2];
uint8_t g_cdu_exec_play[2];
uint8_t g_cdu_brightness[2] = {20, 20};
void (*g_cdu_key_observer)(int32_t cdu, int32_t id, uint8_t play) = nullptr;

namespace {

using KeyAction = CduPageKey;
using EntryAction = CduScratchpadKey;

enum KeyKind : uint8_t { kKeyPress, kKeyEntry, kKeyBrightnessSet, kKeyExec, kKeyLineSelect };

// At most one of the two pointers is set, and run_key() relies on this to choose the call. EXEC
// and the brightness set have neither and are told apart by kind.
struct CduKey {
    KeyKind kind;
    KeyAction action;
    EntryAction entry;
};

// Must match the position of the EXEC row in kKeys: three brightness slots and fourteen page keys
// come before it.
constexpr int32_t kKeyExecOffset = 17;

// Must match the first line-select row in kKeys; the rows from here to the end are the twelve
// line-select keys.
constexpr int32_t kKeyLineSelectFirst = 60;
constexpr int32_t kCduUnitFirst = 4;   // display units 4 and 5 are the CDU screens
constexpr int32_t kBrightnessTop = 20;

constexpr CduKey press(KeyAction a) { return {kKeyPress, a, nullptr}; }
constexpr CduKey entry(EntryAction a) { return {kKeyEntry, nullptr, a}; }
constexpr CduKey line(KeyAction a) { return {kKeyLineSelect, a, nullptr}; }

// By the key's offset from the CDU's first id.
constexpr CduKey kKeys[kCduKeySlots] = {
    press(cdu_key_brt_down), press(cdu_key_brt_up), {kKeyBrightnessSet, nullptr, nullptr},
    press(cdu_key_init_ref), press(cdu_key_rte), press(cdu_key_dep_arr), press(cdu_key_atc),
    press(cdu_key_vnav), press(cdu_key_fix), press(cdu_key_legs), press(cdu_key_hold),
    press(cdu_key_fmc_comm), press(cdu_key_prog), press(cdu_key_menu), press(cdu_key_n1_limit),
    press(cdu_key_prev_page), press(cdu_key_next_page), {kKeyExec, nullptr, nullptr},
    entry(cdu_key_a), entry(cdu_key_b), entry(cdu_key_c), entry(cdu_key_d), entry(cdu_key_e),
    entry(cdu_key_f), entry(cdu_key_g), entry(cdu_key_h), entry(cdu_key_i), entry(cdu_key_j),
    entry(cdu_key_k), entry(cdu_key_l), entry(cdu_key_m), entry(cdu_key_n), entry(cdu_key_o),
    entry(cdu_key_p), entry(cdu_key_q), entry(cdu_key_r), entry(cdu_key_s), entry(cdu_key_t),
    entry(cdu_key_u), entry(cdu_key_v), entry(cdu_key_w), entry(cdu_key_x), entry(cdu_key_y),
    entry(cdu_key_z), entry(cdu_key_sp), entry(cdu_key_del), entry(cdu_key_slash), entry(cdu_key_clr),
    entry(cdu_key_0), entry(cdu_key_1), entry(cdu_key_2), entry(cdu_key_3), entry(cdu_key_4),
    entry(cdu_key_5), entry(cdu_key_6), entry(cdu_key_7), entry(cdu_key_8), entry(cdu_key_9),
    entry(cdu_key_dot), entry(cdu_key_plus_minus),
    line(cdu_key_lsk_1l), line(cdu_key_lsk_2l), line(cdu_key_lsk_3l), line(cdu_key_lsk_4l),
    line(cdu_key_lsk_5l), line(cdu_key_lsk_6l), line(cdu_key_lsk_1r), line(cdu_key_lsk_2r),
    line(cdu_key_lsk_3r), line(cdu_key_lsk_4r), line(cdu_key_lsk_5r), line(cdu_key_lsk_6r),
};

// For example, CDU 2's first line-select key is 1149 + 1 * 72 + 60 = 1281.
int32_t key_id(int32_t cdu, int32_t key) { return kCduKeyIdFirst + cdu * kCduKeyIdStride + key; }

void set_brightness(int32_t cdu, int32_t detent) {
    DisplayUnit* unit = &g_display_units[kCduUnitFirst + cdu];
    // The unsigned comparison also turns away negative detents. While the unit is blank the change
    // is dropped altogether, not kept for later.
    if (static_cast<uint32_t>(detent) > static_cast<uint32_t>(kBrightnessTop) || unit->blank) return;
    g_cdu_brightness[cdu] = static_cast<uint8_t>(detent);
    du_set_brightness_detent(unit, detent);
}

// A press waits for the FMC step; the queue holds ten ids and drops the rest, the play flag and the delay
// are written whatever.
void line_select_press(int32_t cdu, int32_t key, uint8_t play) {
    g_cdu_key_play[cdu][cdu_key_index(key)] = play;
    g_cdu_key_delay[cdu] = 1;
    if (g_cdu_key_count[cdu] >= kCduKeyQueueSize) return;
    // Slots are used again after a drain, so a flag left by an earlier CLR must be cleared here.
    g_cdu_key_queue_fresh[cdu][g_cdu_key_count[cdu]] = 0;
    g_cdu_key_queue[cdu][g_cdu_key_count[cdu]++] = key_id(cdu, key);
}

// The id must be one of this CDU's own, because its offset indexes kKeys unchecked; the callers
// see to that. Entry keys get value 0 and the queued flag 1, whereas EXEC gets the caller's flag.
void run_key(int32_t cdu, int32_t id, uint8_t play, uint8_t queued) {
    if (g_cdu_key_observer) g_cdu_key_observer(cdu, id, play);
    const CduKey& k = kKeys[id - key_id(cdu, 0)];
    if (k.kind == kKeyExec)
        cdu_key_exec(play, cdu, queued);
    else if (k.entry)
        k.entry(play, cdu, 0, 1);
    else if (k.action)
        k.action(play, cdu, 0);
}

}  // namespace

// The key must be within 0..71, as it indexes the table unchecked.
void cdu_key_command(int32_t cdu, int32_t key, uint8_t play, bool value_zero, int32_t v) {
    const CduKey& k = kKeys[key];
    switch (k.kind) {
    case kKeyPress:
        k.action(play, cdu, v);
        break;
    case kKeyEntry:
        k.entry(play, cdu, v, 0);
        break;
    case kKeyBrightnessSet:
        set_brightness(cdu, v);
        break;
    case kKeyExec:
        // Only a flag is set, so several EXEC presses before the next step count as one, with the
        // last press's play flag.
        g_cdu_exec_pending[cdu] = 1;
        g_cdu_exec_play[cdu] = play;
        break;
    case kKeyLineSelect:
        // Only the press is queued; any other value, such as a release, goes straight to the
        // action.
        if (value_zero)
            line_select_press(cdu, key, play);
        else
            k.action(play, cdu, v);
        break;
    }
}

// The table order and the key index differ, so each block is shifted: line-select keys land on
// 0..11, INIT REF to EXEC on 12..26, digits and signs on 27..38, letters to CLR on 39..68. The
// blocks neither overlap nor leave gaps; for example, offset 48 (digit 0) gives 27.
int32_t cdu_key_index(int32_t key) {
    if (key < 3 || key >= kCduKeySlots) return -1;   // BRT rocker, brightness set
    if (key <= kKeyExecOffset) return key + 9;       // INIT REF .. EXEC
    if (key <= 47) return key + 21;                  // letters, SP, DEL, slash, CLR
    if (key < kKeyLineSelectFirst) return key - 21;  // digits, point, plus-minus
    return key - kKeyLineSelectFirst;                // line-select keys
}

void cdu_key_run_queued(int32_t cdu, int32_t id) {
    int32_t key = id - key_id(cdu, 0);
    int32_t index = cdu_key_index(key);
    // Also drops ids outside this CDU's range, which run_key() could not look up.
    if (index < 0) return;
    run_key(cdu, id, g_cdu_key_play[cdu][index], 1);
}

void cdu_key_run_exec(int32_t cdu, uint8_t play) {
    // Queued is 0, so EXEC still goes through its press protocol and the CDUstyle queue.
    if (cdu == 0 || cdu == 1) run_key(cdu, key_id(cdu, kKeyExecOffset), play, 0);
}

// Unlike set_brightness(), this stores the detent even while the display unit is blank.
void cdu_brightness_restore(int32_t cdu, int32_t detent) {
    if (static_cast<uint32_t>(cdu) > 1 || static_cast<uint32_t>(detent) > static_cast<uint32_t>(kBrightnessTop)) return;
    g_cdu_brightness[cdu] = static_cast<uint8_t>(detent);
}

// The observer is among the records, so a restore removes it and a test must set it again
// afterwards.
LOAD_VALUES(g_cdu_brightness, g_cdu_exec_pending, g_cdu_exec_play, g_cdu_key_count, g_cdu_key_delay,
            g_cdu_key_observer, g_cdu_key_play, g_cdu_key_queue, g_cdu_key_queue_fresh)
