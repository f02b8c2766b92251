// The CDU screens as the page renderers leave them: 14 rows of 24 characters per CDU (text rows of 25
// bytes), with one size byte (large, small) and one colour byte per character cell.
#pragma once
#include <cstdint>

constexpr int kCduRows = 14;
constexpr int kCduColumns = 24;

extern char g_cdu_text[2][kCduRows][kCduColumns + 1];
extern uint8_t g_cdu_size[2][kCduRows * kCduColumns];
extern uint8_t g_cdu_colour[2][kCduRows * kCduColumns];
