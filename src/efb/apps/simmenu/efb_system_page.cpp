// The SYSTEM page, the way into the simulator menu; APPLICATION PREFERENCES is handed on.
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"

namespace {
enum : int32_t { kPageSystem = 19, kPagePreferences = 20 };
enum : int32_t { kAcknowledge = 309, kPreferences = 310, kSimMenu = 311, kRestart = 312 };
constexpr float kTitleX = 223.5f, kTitleY = 10, kHeadingY = 70;
}  // namespace

void efb_draw_system_pages(plat::gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    if (u.page_id == kPagePreferences) return efb_draw_preferences(g, unit);
    if (u.page_id != kPageSystem) return;
    const EfbSimMenuTools k(g, u);
    efb_text(k.t, "SYSTEM", k.small, kTitleX, kTitleY, kEfbCentre, k.t.white);
    // The fault log lists nothing: the heading stands alone.
    efb_text(k.t, "SYSTEM FAULT LOG", k.small, kTitleX, kHeadingY, kEfbCentre, k.t.white);
    u.button_state[kAcknowledge] = kStateDisabled;
    u.button_state[kPreferences] = u.button_state[kSimMenu] = u.button_state[kRestart] = kStateUsable;
}
