/*
 * Turns a mouse event over a display unit into a cursor move, a page item's action or a popup
 * toggle. The point is scaled from element pixels to the 700 x 525 frame and matched to a half
 * showing format 7; whatever the page does not take falls through to the toggle.
 */
#include "displays/du_mouse.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "systems/du_page_items.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "sim/gauge_api.h"
#include "state/options.h"

namespace {

void toggle_popup(uint32_t flags, int32_t unit) {
    if (!(flags & plat::kMouseLeftSingle)) return;
    uint32_t window = 0;
    if (unit == 0 && !g_options.InhibitPopupLeftInboard) window = 10220;
    if (unit == 2 && !g_options.InhibitPopupRightInboard) window = 10225;
    if (window && g_panels && g_panels->panel_window_toggle) g_panels->panel_window_toggle(window);
}

// Truncation is toward zero, so 10 becomes 8 and 0 becomes -1, but 1 becomes 0.
int32_t shifted(int32_t c) { return static_cast<int32_t>(std::trunc(double(c) - 2.0 + 0.5)); }

// Element pixels to the 700 x 525 frame, truncated toward zero as the unit's frame is laid out.
int32_t to_frame(int32_t c, int32_t size, double frame) {
    double v = double(c) / size * frame + 0.5;
    // The limits keep the cast in range. Pixel 100 of 350 in a 700 frame gives 200.5 and so 200.
    return static_cast<int32_t>(std::clamp(std::trunc(v), -1e9, 1e9));
}

}  // namespace

void du_mouse_event(plat::PixelPoint* point, int32_t flags_in, int32_t unit) {
    const uint32_t flags = static_cast<uint32_t>(flags_in);
    if (g_options.CursorControl == 1) return toggle_popup(flags, unit);
    if (unit < 0 || unit > 3 || !point) return toggle_popup(flags, unit);
    point->x = shifted(point->x);
    point->y = shifted(point->y);
    // Before a gauge has shown the unit its size is unknown: no cursor and no item, a click still toggles.
    const int32_t w = g_du_width[unit], hgt = g_du_height[unit];
    if (w <= 0 || hgt <= 0) return toggle_popup(flags, unit);
    int32_t h = to_frame(point->x, w, 700.0), v = to_frame(point->y, hgt, 525.0);
    DisplayUnit& du = g_display_units[unit];
    int32_t half = -1;
    // At h 350 the left half wins if both show format 7; otherwise the right half takes it as its
    // own 0.
    if (du.format[0] == 7 && h <= 350) {
        half = 0;
    } else if (du.format[1] == 7 && h >= 350) {
        half = 1;
        h -= 350;
    }
    if (half >= 0) {
        if (flags & plat::kMouseMove) {
            // Stored for drags as well as plain moves; only the horizontal position is limited to
            // the half.
            std::atomic_ref<int32_t>(du.cursor_x[half]).store(std::clamp(h, 0, 350), std::memory_order_relaxed);
            std::atomic_ref<int32_t>(du.cursor_y[half]).store(v, std::memory_order_relaxed);
        }
        if (du_page_item_action(unit, half, du.sub_page[half], flags)) return;
    }
    toggle_popup(flags, unit);
}
