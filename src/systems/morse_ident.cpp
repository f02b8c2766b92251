/*
 * Turns each NAV receiver's station identifier into Morse elements and sounds them from a worker
 * thread. The step rebuilds the pattern, counts the pause between idents down and starts a worker
 * once it has run out; the worker polls, moves on when a sample has finished and sets the pause
 * again at the pattern's end. The pattern passes between them through two buffers and a published
 * index. Worker passes hold the state lock, so joining a worker has to release that lock while it
 * waits.
 */
#include "systems/morse_ident.h"
#include "base/load_values.h"

#include <cstring>

#include "base/state_lock.h"
#include "controls/radios/acp_panel_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "systems/nav_radios.h"

MorseIdent g_morse_idents[2];

namespace {

constexpr const char* kSampleWords[4] = {nullptr, "MRSDITL", "MRSDAHL", "MRSSP"};
constexpr uint32_t kPollMs = 50;
constexpr int32_t kPauseUpdates = 90;
constexpr int kIdentChars = 14;
constexpr int kReceiverNav[2] = {8, 9};   // the NAV1 and NAV2 receiver volume controls

// The range check also keeps the null name at index 0 from reaching the slot lookup.
void play_sample(int32_t element) {
    if (element >= kMorseDot && element <= kMorseSpace) sound_play_slot(sound_slot(kSampleWords[element]), 1);
}
// A missing buffer counts as finished, like position 0, so the worker moves on instead of waiting
// for a sample that cannot sound.
bool sample_sounding(int32_t element) {
    if (element < kMorseDot || element > kMorseSpace) return false;
    const int32_t slot = sound_slot(kSampleWords[element]);
    return sound_buffer(slot) != nullptr && sound_slot_position(slot) != 0;
}

// International Morse code, dots 1 and dashes 2.
const char* code_of(char c) {
    static const char* const kLetters[26] = {"12",   "2111", "2121", "211",  "1",    "1121", "221",
                                             "1111", "11",   "1222", "212",  "1211", "22",   "21",
                                             "222",  "1221", "2212", "121",  "111",  "2",    "112",
                                             "1112", "122",  "2112", "2122", "2211"};
    static const char* const kDigits[10] = {"22222", "12222", "11222", "11122", "11112",
                                            "11111", "21111", "22111", "22211", "22221"};
    if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    return nullptr;
}

const char* ident_text(int receiver) {
    const TokenVar* t = token_record(receiver == 0 ? kTokNav1Ident : kTokNav2Ident);
    return t && t->value.s ? t->value.s : "";
}

double signal(int receiver) { return tok(receiver == 0 ? kTokNav1Signal : kTokNav2Signal); }

// One panel with the receiver's volume control above 2 is enough to keep the ident going.
bool heard_on_a_panel(int receiver) {
    for (int p = 0; p < kAcpCount; ++p)
        if (ACP_RVC_Switch_Status[kReceiverNav[receiver]][p] > 2) return true;
    return false;
}

enum class Pass { kGoOn, kEnd, kEmpty };

// One pass of a worker, under the state lock.
Pass worker_pass(int rx, double& previous_signal) {
    MorseIdent& m = g_morse_idents[rx];
    if (m.ident_length.load() == 0) return Pass::kEnd;
    // The signal tested here was read after the previous poll. If it drops to zero now, this pass
    // only skips the playing and the next one ends the worker.
    if (!heard_on_a_panel(rx) || g_vor_inop[rx] || previous_signal == 0.0) return Pass::kEnd;
    if (signal(rx) != 0.0) {
        const int32_t pos = m.position.load();
        if (pos == -1) {
            const int32_t first = morse_element(rx, 0);
            // An identifier may have a length but no character with a Morse code; the pause then
            // spaces out the attempts.
            if (first == kMorseEnd) {
                m.pause.store(kPauseUpdates);
                return Pass::kEmpty;
            }
            g_morse_sound.play(first);
            m.position.store(0);
        } else {
            const int32_t now = morse_element(rx, pos);
            const int32_t next = morse_element(rx, pos + 1);
            // The last element has to finish sounding before the pattern ends, otherwise the pause
            // would start during it.
            if (now == kMorseEnd || (!g_morse_sound.sounding(now) && next == kMorseEnd)) {
                m.position.store(-1);
                m.pause.store(kPauseUpdates);
                return Pass::kEnd;
            }
            if (!g_morse_sound.sounding(now)) {
                m.position.store(pos + 1);
                g_morse_sound.play(next);
            }
        }
    }
    return Pass::kGoOn;
}

uint32_t morse_ident_thread(void* arg) {
    const int rx = *static_cast<const int*>(arg);
    MorseIdent& m = g_morse_idents[rx];
    double previous_signal;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        previous_signal = signal(rx);
    }
    while (m.pause.load() < 0 && !m.stop.load()) {
        Pass pass;
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            pass = worker_pass(rx, previous_signal);
        }
        if (pass == Pass::kEnd) break;
        if (pass == Pass::kEmpty) {
            // Nothing to sound: the step may count its pause at once; this worker still waits its poll.
            m.running.store(0);
            plat::sleep_ms(kPollMs);
            return 0;
        }
        plat::sleep_ms(kPollMs);
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        previous_signal = signal(rx);
    }
    m.running.store(0);
    return 0;
}

// Static storage, because the worker reads its argument after the step that started it may have
// returned.
const int kReceiverArgs[2] = {0, 1};

void join_worker(MorseIdent& m) {
    if (!m.thread) return;
    m.stop.store(1);
    join_releasing_state_lock(m.thread);
    m.thread = nullptr;
    // Cleared after the join, since a leftover request would end the next worker before its first
    // pass.
    m.stop.store(0);
    m.running.store(0);
}

}  // namespace

MorseSound g_morse_sound = {play_sample, sample_sounding};

// An index past the buffer reads as the end, so the worker may ask for the element after its
// position without a check.
int32_t morse_element(int receiver, int i) {
    if (receiver < 0 || receiver > 1 || i < 0 || i >= kMorsePatternSize) return kMorseEnd;
    const MorseIdent& m = g_morse_idents[receiver];
    return m.pattern[m.published.load()][i].load();
}

void morse_pattern_build(int receiver) {
    if (receiver < 0 || receiver > 1) return;
    int32_t built[kMorsePatternSize] = {};
    int n = 0;
    const char* text = ident_text(receiver);
    // Fourteen characters of at most five elements plus two spaces fill 98 of the 100 places, so a
    // zero always ends the pattern. "AB" becomes 1 2 3 3 2 1 1 1 3 3.
    for (int c = 0; c < kIdentChars && text[c]; ++c) {
        const char* code = code_of(text[c]);
        if (!code) continue;
        for (const char* e = code; *e; ++e) built[n++] = *e - '0';
        built[n++] = kMorseSpace;
        built[n++] = kMorseSpace;
    }
    MorseIdent& m = g_morse_idents[receiver];
    m.ident_length.store(static_cast<int32_t>(strnlen(text, kIdentChars + 1)));
    const int32_t front = m.published.load();
    bool same = true;
    for (int i = 0; i < kMorsePatternSize && same; ++i) same = m.pattern[front][i].load() == built[i];
    if (same) return;
    const int32_t back = 1 - front;
    for (int i = 0; i < kMorsePatternSize; ++i) m.pattern[back][i].store(built[i]);
    m.published.store(back);
}

void morse_ident_step(int receiver, bool listened) {
    if (receiver < 0 || receiver > 1 || !listened) return;
    MorseIdent& m = g_morse_idents[receiver];
    morse_pattern_build(receiver);
    int32_t pause = m.pause.load();
    // A pause of 90 returns on 90 calls, reaching 0; the next call makes it -1 and goes on to
    // start a worker.
    if (pause >= 0) {
        m.pause.store(--pause);
        if (pause >= 0) {
            if (m.running.load() || m.thread) join_worker(m);
            return;
        }
    }
    if (m.running.load()) return;
    if (m.thread) join_worker(m);   // ended on its own: only its record is left
    // Set before the thread starts, so that the next step cannot start a second worker.
    m.running.store(1);
    m.thread = plat::thread_start(morse_ident_thread, const_cast<int*>(&kReceiverArgs[receiver]));
}

void morse_ident_stop_all() {
    for (MorseIdent& m : g_morse_idents) join_worker(m);
}

LOAD_VALUES(g_morse_idents, g_morse_sound)
