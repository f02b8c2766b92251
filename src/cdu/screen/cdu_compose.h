// The per-frame composition of a CDU screen: the planes rebuilt from nothing, the scratchpad line, the page of
// the CDU's page group, then the drawing. Runs on the display render thread.
#pragma once
#include <cstdint>

#include "cdu/screen/cdu_screen.h"
#include "platform/gfx.h"

// The screen that the composition of that CDU writes and then publishes into g_cdu_text, g_cdu_size and
// g_cdu_colour; page renderers that write cells one by one write here. Null for a CDU outside 0..1.
CduScreen* cdu_work_screen(int32_t cdu);

// Writes the text into rows 0..12 of the CDU's work screen, each written cell taking the size (small when
// `small` is non-zero) and the colour code's low byte. Left-aligned from `column` up to column 23, or
// right-aligned with the last character at `column` down to column 0; the rest is cut, no NUL is written.
// A CDU outside 0..1, a row outside 0..12, a column outside 0..23 or a null text writes nothing.
void cdu_put_string(int32_t cdu, const char* text, int32_t row, int32_t column, int32_t right_align,
                    int32_t small, int32_t colour);

// One frame of the CDU: composed under the state lock into the work screen, published whole, then drawn
// from the published planes outside the lock unless the CDU's display unit is blank.
void cdu_compose_screen(plat::gfx::Graphics surface, int32_t cdu);
// The drawing half alone, of the screen the last compose published: what a frame draws when its screen was
// composed earlier in the same tick.
void cdu_draw_published(plat::gfx::Graphics surface, int32_t cdu);

// Every selectable line of both CDUs offers nothing: the start-up's, beside the FMC's work reset.
void cdu_lsk_texts_reset();
