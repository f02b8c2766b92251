// Per CDU: the page shown and the scratchpad line.
#pragma once
#include <cstdint>

constexpr int kScratchpadSize = 25;

extern int32_t g_cdu_page_group[2];   // 4 CLB/CRZ/DES
extern int32_t g_cdu_subpage[2];      // CLB/CRZ/DES: 1 CRZ, 4 DES
extern char g_scratchpad[2][kScratchpadSize];
