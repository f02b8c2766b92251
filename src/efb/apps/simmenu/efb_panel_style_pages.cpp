#include "efb/apps/simmenu/efb_panel_style_pages.h"

#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"

namespace {
enum : int32_t { kPageMenu = 27 };
enum : int32_t { kGroupFirst = 501, kGroupLast = 510 };
constexpr float kTitleX = 223.5f, kTitleY = 10;
}  // namespace

void efb_draw_panel_style(plat::gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    if (u.page_id != kPageMenu) return;
    const EfbSimMenuTools k(g, u);
    efb_text(k.t, "PANEL STYLE", k.small, kTitleX, kTitleY, kEfbCentre, k.t.white);
    for (int32_t id = kGroupFirst; id <= kGroupLast; ++id) u.button_state[id] = kStateUsable;
}
