/*
 * Turns text, entry boxes and degree signs into cells of a CDU's work screen. Text goes through
 * cdu_put_string, the formatted variants first building it in a local buffer, while boxes and
 * degree signs go through put_cell one cell at a time. A later cell write replaces the earlier
 * one, so a degree sign has to be put after the text it sits in.
 */
#include "cdu/pages/page_draw.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/entry_formats.h"
#include "cdu/screen/cdu_compose.h"

namespace {

// Writes outside the screen are dropped, so callers may run past an edge. The row limit is the
// scratchpad row, which keeps boxes and degree signs out of the scratchpad line.
void put_cell(int32_t cdu, int32_t row, int32_t column, char ch, int32_t size, int32_t colour) {
    CduScreen* s = cdu_work_screen(cdu);
    if (!s || row < 0 || row >= kCduScratchpadRow || column < 0 || column >= kCduColumns) return;
    s->text[row][column] = ch;
    s->size[row][column] = size ? 1 : 0;
    s->colour[row][column] = static_cast<uint8_t>(colour);
}

}  // namespace

void page_put(int32_t cdu, const char* text, int32_t row, int32_t column, int32_t size, int32_t colour) {
    cdu_put_string(cdu, text, row, column, 0, size, colour);
}

void page_put_right(int32_t cdu, const char* text, int32_t row, int32_t last_column, int32_t size,
                    int32_t colour) {
    cdu_put_string(cdu, text, row, last_column, 1, size, colour);
}

void page_putf(int32_t cdu, int32_t row, int32_t column, int32_t size, int32_t colour, const char* format, ...) {
    char buf[80];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 79 characters and the terminator, well beyond a 24-column row.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    page_put(cdu, buf, row, column, size, colour);
}

void page_putf_right(int32_t cdu, int32_t row, int32_t last_column, int32_t size, int32_t colour,
                     const char* format, ...) {
    char buf[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    page_put_right(cdu, buf, row, last_column, size, colour);
}

void page_boxes(int32_t cdu, int32_t row, int32_t column, int32_t count) {
    for (int32_t i = 0; i < count; ++i) put_cell(cdu, row, column + i, ' ', kLarge, kCduBox);
}

void page_degree(int32_t cdu, int32_t row, int32_t column, int32_t size) {
    put_cell(cdu, row, column, ' ', size, kCduDegree);
}

void page_dashes(int32_t cdu, int32_t row) { page_put(cdu, "------------------------", row, 0); }

// Both alignments mark the same two characters: an 18-character text ending at column 23 starts at
// column 6, which moves cells 3 and 13 to 9 and 19.
void page_position(int32_t cdu, LatLon p, int32_t row, bool right_aligned, int32_t size) {
    if (!latlon_valid(&p)) return;
    char text[32];
    format_lat_lon(p, text);
    if (right_aligned) {
        page_put_right(cdu, text, row, 23, size);
        page_degree(cdu, row, 9, size);
        page_degree(cdu, row, 19, size);
    } else {
        page_put(cdu, text, row, 0, size);
        page_degree(cdu, row, 3, size);
        page_degree(cdu, row, 13, size);
    }
}

void page_position_text_right(int32_t cdu, const char* text, int32_t row) {
    page_put_right(cdu, text, row, 23);
    page_degree(cdu, row, 9);
    page_degree(cdu, row, 19);
}

// Only the words are drawn; the caller adds the slash and the arrow.
void page_on_off(int32_t cdu, int32_t row, int32_t on_column, int32_t off_column, bool on) {
    page_put(cdu, "ON", row, on_column, on ? kLarge : kSmall, on ? kCduGreen : kCduWhite);
    page_put(cdu, "OFF", row, off_column, on ? kSmall : kLarge, on ? kCduWhite : kCduGreen);
}

// Both is tested first, so the single labels mean that the other sensor is out. Callers must check
// for null before drawing.
const char* page_pair_label(bool left_ok, bool right_ok, const char* both, const char* left, const char* right) {
    return left_ok && right_ok ? both : left_ok ? left : right_ok ? right : nullptr;
}

char page_cell(int32_t cdu, int32_t row, int32_t column) {
    const CduScreen* s = cdu_work_screen(cdu);
    // Reading is bounded by kCduRows, not by the scratchpad row that limits put_cell.
    if (!s || row < 0 || row >= kCduRows || column < 0 || column >= kCduColumns) return ' ';
    return s->text[row][column];
}
