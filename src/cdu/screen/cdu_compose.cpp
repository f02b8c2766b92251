/*
 * Builds one CDU frame in a private work screen and copies it whole into the global planes, from
 * which the drawing reads. Under the state lock, cdu_compose_screen clears the work screen, writes
 * the scratchpad row, lets the page group's renderer fill the other rows and publishes the result;
 * the drawing follows once the lock is released. Page renderers reach the same work screen through
 * cdu_work_screen or cdu_put_string, so what they write shows only after the publish.
 * cdu_draw_published repeats just the drawing step.
 */
#include "cdu/screen/cdu_compose.h"
#include "base/load_values.h"

#include <cstring>
#include <mutex>

#include "base/state_lock.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/screen/cdu_draw.h"
#include "fmc/core/cdu_messages.h"
#include "displays/display_unit.h"

namespace {

constexpr const char* kTaiMessage = "TAI ON ABOVE 10 C";
constexpr int kTaiDegreeColumn = 15;

CduScreen g_work[2];

// Zero size and colour mean large and white, so a cell no renderer touches comes out as a large
// white blank.
void clear(CduScreen& s) {
    for (auto& row : s.text) {
        std::memset(row, ' ', kCduColumns);
        row[kCduColumns] = '\0';
    }
    std::memset(s.size, 0, sizeof s.size);
    std::memset(s.colour, 0, sizeof s.colour);
}

// Row 13: the scratchpad while no message waits or while the pilot types over one, else the newest message of
// the lowest class present.
void write_scratchpad_line(int32_t cdu, CduScreen& s) {
    const char* text = g_scratchpad[cdu];
    int shown_class = -1;
    for (int c = 0; c < kCduMessageClasses && shown_class < 0; ++c)
        if (g_cdu_message_counts[cdu][c] > 0) shown_class = c;
    if (shown_class >= 0 && (g_scratchpad[cdu][0] == '\0' || g_cdu_msg_shown[cdu])) {
        int32_t count = g_cdu_message_counts[cdu][shown_class];
        // The count is capped before it becomes an index: a count of 40 shows entry 31, the last
        // one stored.
        if (count > kCduMessagesPerClass) count = kCduMessagesPerClass;
        text = g_cdu_messages[cdu][shown_class][count - 1];
    } else {
        // Forgetting the class keeps the degree sign below from being applied to scratchpad text.
        shown_class = -1;
    }
    char* row = s.text[kCduScratchpadRow];
    // At most 24 characters are taken, so the NUL lands at index 24 at the latest, still inside
    // the row.
    size_t n = strnlen(text, kCduColumns);
    std::memcpy(row, text, n);
    row[n] = '\0';
    // Column 15 is the blank between "10" and "C"; its colour code makes the drawing put a degree
    // sign there.
    if (shown_class == 2 && std::strcmp(text, kTaiMessage) == 0) {
        row[kTaiDegreeColumn] = ' ';
        s.colour[kCduScratchpadRow][kTaiDegreeColumn] = kCduDegree;
    }
}

void render_page_group(int32_t cdu) {
    switch (g_cdu_page_group[cdu]) {
    case kCduGroupInitRef: cdu_page_init_ref(cdu); break;
    case kCduGroupRte: cdu_page_rte(cdu); break;
    case kCduGroupDepArr: cdu_page_dep_arr(cdu); break;
    case kCduGroupVnav: cdu_page_vnav(cdu); break;
    case kCduGroupFixInfo: cdu_page_fix_info(cdu); break;
    case kCduGroupLegs: cdu_page_legs(cdu); break;
    case kCduGroupHold: cdu_page_hold(cdu); break;
    case kCduGroupProgress: cdu_page_progress(cdu); break;
    case kCduGroupMenu: cdu_page_menu(cdu); break;
    case kCduGroupN1Limit: cdu_page_n1_limit(cdu); break;
    default: break;   // ATC, FMC COMM and unknown groups: only the scratchpad line
    }
}

void publish(int32_t cdu, const CduScreen& s) {
    std::memcpy(g_cdu_text[cdu], s.text, sizeof s.text);
    std::memcpy(g_cdu_size[cdu], s.size, sizeof s.size);
    std::memcpy(g_cdu_colour[cdu], s.colour, sizeof s.colour);
}

}  // namespace

// The unsigned cast turns a negative CDU into a huge number, so one comparison rejects both ends
// of the range.
CduScreen* cdu_work_screen(int32_t cdu) { return static_cast<uint32_t>(cdu) <= 1 ? &g_work[cdu] : nullptr; }

void cdu_put_string(int32_t cdu, const char* text, int32_t row, int32_t column, int32_t right_align,
                    int32_t small, int32_t colour) {
    CduScreen* s = cdu_work_screen(cdu);
    // Row 13 is refused too, which keeps the scratchpad line out of reach of text put through
    // here.
    if (!s || !text || row < 0 || row >= kCduScratchpadRow || column < 0 || column >= kCduColumns) return;
    uint8_t size = small ? 1 : 0;
    uint8_t code = static_cast<uint8_t>(colour & 0xFF);
    auto put = [&](int32_t col, char ch) {
        s->text[row][col] = ch;
        s->size[row][col] = size;
        s->colour[row][col] = code;
    };
    if (!right_align) {
        for (int32_t i = 0; text[i] && column + i < kCduColumns; ++i) put(column + i, text[i]);
        return;
    }
    int32_t n = static_cast<int32_t>(std::strlen(text));
    // Runs backwards from the last character: "ABC" at column 23 puts C in 23, B in 22 and A in
    // 21.
    for (int32_t k = 0; k < n && column - k >= 0; ++k) put(column - k, text[n - 1 - k]);
}

void cdu_compose_screen(plat::gfx::Graphics surface, int32_t cdu) {
    CduScreen* s = cdu_work_screen(cdu);
    if (!s) return;
    bool blank;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The order matters: clearing must come first because the work screen still holds the
        // previous frame, and publishing last.
        clear(*s);
        write_scratchpad_line(cdu, *s);
        render_page_group(cdu);
        publish(cdu, *s);
        blank = g_display_units[4 + cdu].blank != 0;
    }
    if (!blank) cdu_draw_screen(surface, cdu);
}

void cdu_draw_published(plat::gfx::Graphics surface, int32_t cdu) {
    if (!cdu_work_screen(cdu)) return;
    bool blank;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        blank = g_display_units[4 + cdu].blank != 0;
    }
    if (!blank) cdu_draw_screen(surface, cdu);
}

LOAD_VALUES(g_work)

void cdu_lsk_texts_reset() { std::memset(g_cdu_lsk_text, 0, sizeof g_cdu_lsk_text); }
