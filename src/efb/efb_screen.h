// The EFB screen's frame: the page of page_id drawn in the 447 x 591 design frame, then the one button pass that
// draws every button the page offered and finds the one under the pointer.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/gfx.h"

struct EfbUnit;

// The drawing tools of one draw, made from the unit's palette as the draw starts.
struct EfbDrawTools {
    plat::gfx::Graphics g;
    plat::gfx::Pen white_pen, cyan_pen, background_pen;
    plat::gfx::Brush white, grey, cyan, green, dark_green, background;
    plat::gfx::Font font15, font17, font18;
    plat::gfx::FontFamily family;
};

// The draw's tools from the unit's palette (t.g is the caller's), and their release.
void efb_draw_tools_make(EfbDrawTools& t, const EfbUnit& u);
void efb_draw_tools_release(EfbDrawTools& t);

// The family the EFB's texts use: the loaded EFB font under its own name, else the generic sans-serif; the
// caller does not release it.
plat::gfx::FontFamily efb_text_family();
// Frees the generic family efb_text_family keeps (the module's reset does so as well).
void efb_text_family_release();
// A text drawn from a point, its line centred on the point's y: left (starts at x), centre or right (ends at x).
enum EfbTextAlign : int32_t { kEfbLeft, kEfbCentre, kEfbRight };
void efb_text(const EfbDrawTools& t, const char* text, plat::gfx::Font font, float x, float y, int32_t align,
              plat::gfx::Brush brush);

// The title of a page as the frame names it; "" for a page without one.
const char* efb_page_title(int32_t page);
// The page BACKSPACE returns to from page, 0 when none (pages whose parent depends on the unit answer 0 here).
int32_t efb_page_parent(int32_t page);

// The zulu date line's month name, "" outside 1..12; the zulu month and day of month of a day of the year.
const char* efb_month_name(int32_t month);
void efb_month_and_day(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day);

// Airport map files found at start, shown on the IDENT page.
