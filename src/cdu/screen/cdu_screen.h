// The CDU screens as the page renderers leave them: 14 rows of 24 characters per CDU (text rows of 25
// bytes), with one size byte (large, small) and one colour byte per character cell; the page shown and
// the scratchpad line.
#pragma once
#include <cstdint>

constexpr int kCduRows = 14;
constexpr int kCduColumns = 24;
constexpr int kScratchpadSize = 25;

extern char g_cdu_text[2][kCduRows][kCduColumns + 1];
extern uint8_t g_cdu_size[2][kCduRows * kCduColumns];
extern uint8_t g_cdu_colour[2][kCduRows * kCduColumns];

extern int32_t g_cdu_page_group[2];   // 4 CLB/CRZ/DES
extern int32_t g_cdu_subpage[2];      // CLB/CRZ/DES: 1 CRZ, 4 DES
extern char g_scratchpad[2][kScratchpadSize];
