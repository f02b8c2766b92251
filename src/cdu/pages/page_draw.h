// Cell writing the page renderers share: text by alignment, size and colour, entry boxes, degree cells and
// position texts, all on the CDU's work screen (rows 0..12) and cut at its edges.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "cdu/screen/cdu_screen.h"

constexpr int32_t kLarge = 0;
constexpr int32_t kSmall = 1;

// Text left-aligned from `column`, or right-aligned with its last character at `last_column`.
void page_put(int32_t cdu, const char* text, int32_t row, int32_t column, int32_t size = kLarge,
              int32_t colour = kCduWhite);
void page_put_right(int32_t cdu, const char* text, int32_t row, int32_t last_column, int32_t size = kLarge,
                    int32_t colour = kCduWhite);
// printf-formatted into an 80-character buffer, then put.
void page_putf(int32_t cdu, int32_t row, int32_t column, int32_t size, int32_t colour, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void page_putf_right(int32_t cdu, int32_t row, int32_t last_column, int32_t size, int32_t colour,
                     const char* format, ...) __attribute__((format(printf, 6, 7)));
// `count` entry boxes (large) from `column`.
void page_boxes(int32_t cdu, int32_t row, int32_t column, int32_t count);
// A degree sign: a blank cell of the degree colour.
void page_degree(int32_t cdu, int32_t row, int32_t column, int32_t size = kLarge);
// Twenty-four large dashes across the row.
void page_dashes(int32_t cdu, int32_t row);
// The position as format_lat_lon text with its two degree cells, from column 0 (cells 3 and 13) or
// right-aligned to column 23 (cells 9 and 19); nothing for an invalid position.
void page_position(int32_t cdu, LatLon p, int32_t row, bool right_aligned, int32_t size = kLarge);
// A text already formatted by format_lat_lon, right-aligned to column 23, with the degree cells 9 and 19.
void page_position_text_right(int32_t cdu, const char* text, int32_t row);
// The "<ON/OFF" style pair of a two-way switch: the word in force large and green, the other small white.
void page_on_off(int32_t cdu, int32_t row, int32_t on_column, int32_t off_column, bool on);
// The label of a pair of sensors: `both`, `left` or `right` by which of them is in use, null for neither.
const char* page_pair_label(bool left_ok, bool right_ok, const char* both, const char* left, const char* right);
// The character at a cell of the work screen (a space outside it).
char page_cell(int32_t cdu, int32_t row, int32_t column);
