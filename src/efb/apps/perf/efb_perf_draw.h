// What the PERFORMANCE page's sections share: the draw's tools, text placement, the display rules of its
// values, and the sections themselves (each in its own file).
#pragma once
#include <cstdint>

#include "efb/efb_screen.h"
#include "platform/gfx.h"

struct EfbUnit;

// The frame's tools and what the page draws with besides.
struct PerfTools : EfbDrawTools {
    plat::gfx::Pen grey_pen, green_pen, amber_pen;
    plat::gfx::Brush amber, magenta;
    plat::gfx::Font f12, f14, f16;
};

void perf_tools_make(PerfTools& t, plat::gfx::Graphics g, const EfbUnit& u);
void perf_tools_release(PerfTools& t);
// A text from a point (EfbTextAlign), its line centred on y.
void perf_text(const PerfTools& t, const char* text, plat::gfx::Font font, float x, float y, int32_t align,
               plat::gfx::Brush brush);
// A frame's caption: 15 px white, left at (x, y), on a background patch widened 2 units to the left.
void perf_caption(const PerfTools& t, const char* text, float x, float y);
// The pointer inside the rectangle, bounds included.
bool perf_pointer_in(const EfbUnit& u, double x, double y, double w, double h);
// A value made an integer for display: plus 0.5, the fraction dropped towards zero.
int32_t perf_display_int(double v);
// The blinking cursor of a box being typed into: shown while the 18 Hz tick modulo 16 is below 8.
bool perf_cursor_shown();
// What a value box shows: its field's text with the cursor while typed into, else its typed text, else the
// stored value (magenta while imported, nullptr for none).
void perf_box_value(const PerfTools& t, const EfbUnit& u, int32_t field, const char* stored, bool imported,
                    plat::gfx::Font font, float x, float y);

// A diamond mark centred on (cx, cy), its vertices `size` from the centre.
void perf_diamond(const PerfTools& t, plat::gfx::Brush brush, float cx, float cy, float size);
// A dialog's push button drawn by its page: in state 1 a grey face (dark green while it flashes) with a white
// label and the hover test that makes it hot; in state 2 a cyan outline and label.
void perf_push_button(const PerfTools& t, EfbUnit& u, plat::gfx::Font font, int32_t id, float x, float y, float w,
                      float h, const char* label);

// Sections of page 5 and the results under the entries.
void perf_draw_airport(const PerfTools& t, EfbUnit& u);
void perf_draw_weight_and_balance(const PerfTools& t, EfbUnit& u);
void perf_draw_entries(const PerfTools& t, EfbUnit& u);
void perf_draw_results(const PerfTools& t, EfbUnit& u);
// After the page has set its owners' states: the items of the open drop-down lists are offered, and the
// SHOW slot keeps only the first of its three buttons that has a state.
void perf_offer_list_items(EfbUnit& u);
