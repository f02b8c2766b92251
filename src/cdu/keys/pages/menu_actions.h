// The line-select actions of the MENU page group (group 10): back to the FMC pages, the HGS DATA entries of
// the runway length, runway elevation and glideslope angle, CLR HGS and HGS TEST, and the HGS mode choice.
// The HGS values are shared by both CDUs.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R).
void menu_line_select(uint32_t cdu, int32_t key);
