// Drawing of a CDU's published screen on its display unit: 24 x 14 cells on a design space of 298.8 x 244
// units scaled to the unit's pixel size, each cell by its colour code and size.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// Draws the CDU's planes with fonts of 23 and 16.5 units from the CDU font family (the fallback font when the
// family loaded at graphics start-up is not "Jexa737VIZ_font 1"). A CDU outside 0..1 draws nothing.
void cdu_draw_screen(plat::gfx::Graphics surface, int32_t cdu);
// The same with the given fonts; a null font draws no character of its size and changes nothing else.
void cdu_draw_cells(plat::gfx::Graphics surface, int32_t cdu, plat::gfx::Font large, plat::gfx::Font small);
// The character a text byte stands for, by the fixed Windows-1252 table (never the locale); 0 stays 0.
char16_t cdu_char_to_unicode(uint8_t byte);
