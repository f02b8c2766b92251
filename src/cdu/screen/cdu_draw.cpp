/*
 * Paints the published planes of one CDU, cell by cell, in design units that a transform scales to
 * the display unit's pixels. cdu_draw_screen makes the two fonts and hands them to cdu_draw_cells,
 * which copies palette and size under the state lock, builds brushes and pens, and walks the grid.
 * For each cell the colour code picks between a character, a filled cell, an entry box, a degree
 * sign and an arrow. The planes themselves are read without the lock, so composing and drawing
 * must stay on the same thread.
 */
#include "cdu/screen/cdu_draw.h"

#include <mutex>

#include "base/state_lock.h"
#include "cdu/screen/cdu_screen.h"
#include "displays/du_fonts.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kDesignWidth = 298.8f;
constexpr float kDesignHeight = 244.0f;
// A cell is the design size divided by the grid: 298.8 / 24 = 12.45 and 244 / 14 = 17.428571. The
// centre offsets are half of that, so these values must change together.
constexpr float kCellW = 12.45f;
constexpr float kCellH = 17.428571f;
constexpr float kCentreX = 6.225f;
constexpr float kCentreY = 8.714286f;
constexpr float kLargeEm = 23.0f;
constexpr float kSmallEm = 16.5f;

// 0x80..0x9F of Windows-1252; the five bytes it leaves undefined stand for the control characters of the
// same value, as the system's conversion gives them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The first four inks have the same numbers as the colour codes white to magenta, because cell()
// uses the code directly as brush index. Reordering them would swap the colours.
enum Ink { kWhite, kGreen, kCyan, kMagenta, kGrey, kInkCount };
constexpr int kInkPalette[kInkCount] = {1, 9, 3, 8, 4};

struct Tools {
    gfx::Brush brush[kInkCount];
    gfx::Pen white_pen, magenta_pen;
    gfx::Font large, small;
};

// What the drawing needs of the records the main thread writes, taken under the lock.
struct Inputs {
    Rgb ink[kInkCount];
    int32_t width, height;
};

// Copies the values out so that the lock is held only briefly and not during the painting.
Inputs take_inputs(int32_t cdu) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    int unit = 4 + cdu;
    Inputs in{};
    for (int i = 0; i < kInkCount; ++i) in.ink[i] = g_display_units[unit].palette[kInkPalette[i]];
    in.width = g_du_width[unit];
    in.height = g_du_height[unit];
    return in;
}

void text(gfx::Graphics g, const Tools& t, char ch, bool small, float x, float y, gfx::Brush brush) {
    gfx::Font font = small ? t.small : t.large;
    // A NUL cell is normal: a short scratchpad line ends in one, and the cells after it hold
    // blanks.
    if (!font || ch == '\0') return;
    const char16_t s[2] = {cdu_char_to_unicode(static_cast<uint8_t>(ch)), 0};
    gfx::draw_string_utf16(g, s, font, x, y, gfx::kAlignCentre, brush);
}

void degree(gfx::Graphics g, gfx::Pen pen, bool small, float x0, float y0) {
    // The large circle starts 4.225 from the cell's left edge and is 4 wide, which centres it at
    // 6.225, the middle of the cell.
    if (small)
        gfx::draw_ellipse(g, pen, x0 + 4.225f, y0 + 3.0f, 3.0f, 3.0f);
    else
        gfx::draw_ellipse(g, pen, x0 + 4.225f, y0 + 1.5f, 4.0f, 4.0f);
}

void cell(gfx::Graphics g, const Tools& t, uint8_t code, bool small, char ch, float x0, float y0) {
    const float cx = x0 + kCentreX, cy = y0 + kCentreY;
    switch (code) {
    case kCduWhite:
    case kCduGreen:
    case kCduCyan:
    case kCduMagenta: {
        // Large text is centred in the cell. Small text sits lower, by 1 unit for white and green
        // and by 1.5 for cyan and magenta.
        float dy = !small ? kCentreY : code >= kCduCyan ? 10.214286f : 9.714286f;
        text(g, t, ch, small, cx, y0 + dy, t.brush[code]);
        break;
    }
    case kCduReverse:
        if (small) {
            // The fill has to precede the character, or it would cover it. The small form starts 2
            // units down and is 15.43 high, so it still ends at the cell's lower edge.
            gfx::fill_rectangle(g, t.brush[kGrey], x0 - 0.25f, y0 + 2.0f, kCellW, 15.428572f);
            text(g, t, ch, true, cx, y0 + 10.214286f, t.brush[kWhite]);
        } else {
            gfx::fill_rectangle(g, t.brush[kGrey], x0, y0, kCellW, 17.428572f);
            text(g, t, ch, false, cx, cy, t.brush[kWhite]);
        }
        break;
    // The box ignores both the character and the size of the cell.
    case kCduBox: gfx::draw_rectangle(g, t.white_pen, x0 + 1.0f, y0 + 1.0f, 9.45f, 14.428572f); break;
    case kCduDegree: degree(g, t.white_pen, small, x0, y0); break;
    case kCduReverseDegree:
        gfx::fill_rectangle(g, t.brush[kGrey], small ? x0 - 0.25f : x0, small ? y0 - 1.5f : y0, kCellW, 17.428572f);
        degree(g, t.white_pen, small, x0, y0);
        break;
    case kCduMagentaDegree: degree(g, t.magenta_pen, small, x0, y0); break;
    case kCduArrowLeft:
        // The shaft runs along the middle of the cell; the two head strokes go from its tip to the
        // cell's centre line, at a quarter and three quarters of the height.
        gfx::draw_line(g, t.white_pen, x0 + 1.0f, cy, x0 + 11.45f, cy);
        gfx::draw_line(g, t.white_pen, x0 + 1.0f, cy, cx, y0 + 4.357143f);
        gfx::draw_line(g, t.white_pen, x0 + 1.0f, cy, cx, y0 + 13.071429f);
        break;
    case kCduArrowRight:
        gfx::draw_line(g, t.white_pen, x0 + 1.0f, cy, x0 + 11.45f, cy);
        gfx::draw_line(g, t.white_pen, x0 + 11.45f, cy, cx, y0 + 4.357143f);
        gfx::draw_line(g, t.white_pen, x0 + 11.45f, cy, cx, y0 + 13.071429f);
        break;
    default: break;   // codes above 10 draw nothing
    }
}

}  // namespace

char16_t cdu_char_to_unicode(uint8_t byte) {
    // Outside 0x80..0x9F the byte equals its Unicode code point: 0x41 stays 0x41, while 0x80 takes
    // entry 0, 0x20AC.
    return byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : static_cast<char16_t>(byte);
}

// The fonts remain the caller's; only the brushes and pens made here are freed here.
void cdu_draw_cells(gfx::Graphics g, int32_t cdu, gfx::Font large, gfx::Font small) {
    if (!g || static_cast<uint32_t>(cdu) > 1) return;
    Inputs in = take_inputs(cdu);
    // A unit of 1494 x 1220 pixels gives a factor of 5 on both axes. Other proportions stretch the
    // cells, as each axis scales on its own.
    gfx::scale_transform(g, float(in.width) / kDesignWidth, float(in.height) / kDesignHeight);
    Tools t{};
    for (int i = 0; i < kInkCount; ++i) t.brush[i] = gfx::brush_solid(du_palette_argb(in.ink[i]));
    t.white_pen = gfx::pen_create(du_palette_argb(in.ink[kWhite]), 1.0f);
    t.magenta_pen = gfx::pen_create(du_palette_argb(in.ink[kMagenta]), 1.0f);
    t.large = large;
    t.small = small;
    // The planes are written on this thread only, so they are read here without the lock.
    for (int i = 0; i < kCduRows; ++i)
        for (int j = 0; j < kCduColumns; ++j)
            cell(g, t, g_cdu_colour[cdu][i][j], g_cdu_size[cdu][i][j] != 0, g_cdu_text[cdu][i][j], kCellW * j,
                 kCellH * i);
    // Without this the scale would stay on the surface and multiply with that of the next drawing.
    gfx::reset_transform(g);
    for (gfx::Brush b : t.brush) gfx::brush_delete(b);
    gfx::pen_delete(t.white_pen);
    gfx::pen_delete(t.magenta_pen);
}

void cdu_draw_screen(gfx::Graphics g, int32_t cdu) {
    // Tested here as well as in cdu_draw_cells, so that no fonts are made when nothing will be
    // drawn.
    if (!g || static_cast<uint32_t>(cdu) > 1) return;
    gfx::Font large = du_font_create(kFontCdu, kLargeEm);
    gfx::Font small = du_font_create(kFontCdu, kSmallEm);
    cdu_draw_cells(g, cdu, large, small);
    gdip_font_free(large);
    gdip_font_free(small);
}
