#include "efb/efb_units.h"
#include "base/frame_rate.h"
#include "base/load_values.h"

#include <atomic>

EfbUnit g_efb_units[2] = {EfbUnit{0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                           EfbUnit{1, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
uint8_t g_efb_panel_lighting = 0;
ViewMode g_efb_cockpit_mode = ViewMode::kNone;

void efb_unit_delete_surfaces(EfbUnit* unit) {
    if (!unit) return;
    if (unit->mem_dc && unit->mem_replaced) plat::gfx::select_object(unit->mem_dc, unit->mem_replaced);
    if (unit->mem_bitmap) plat::gfx::delete_object(unit->mem_bitmap);
    if (unit->mem_dc) plat::gfx::delete_dc(unit->mem_dc);
    unit->mem_dc = nullptr;
    unit->mem_bitmap = nullptr;
    unit->mem_replaced = nullptr;
    unit->surfaces_made = 0;
}

// The EFB pages come with the EFB framework; until then clicks and bezel keys change nothing.
void efb_handle_click(int32_t, int32_t, int32_t) {}
void efb_key_pwr(int32_t, int32_t) {}
void efb_key_menu(int32_t, int32_t) {}
void efb_key_backspace(int32_t, int32_t) {}
void efb_key_pgup(int32_t, int32_t) {}
void efb_key_pgdn(int32_t, int32_t) {}
void efb_key_xfr(int32_t, int32_t) {}
void efb_key_enter(int32_t, int32_t) {}
void efb_key_brt(int32_t, int32_t) {}
void efb_key_zoom_in(int32_t, int32_t) {}
void efb_key_zoom_out(int32_t, int32_t) {}
void efb_key_arrow_up(int32_t, int32_t) {}
void efb_key_arrow_dn(int32_t, int32_t) {}
void efb_key_arrow_left(int32_t, int32_t) {}
void efb_key_arrow_right(int32_t, int32_t) {}
void efb_key_l1(int32_t, int32_t, int32_t) {}
void efb_key_l2(int32_t, int32_t, int32_t) {}
void efb_key_l3(int32_t, int32_t, int32_t) {}
void efb_key_l4(int32_t, int32_t, int32_t) {}
void efb_key_l5(int32_t, int32_t, int32_t) {}
void efb_key_l6(int32_t, int32_t, int32_t) {}
void efb_key_l7(int32_t, int32_t, int32_t) {}
void efb_key_l8(int32_t, int32_t, int32_t) {}
void efb_key_r1(int32_t, int32_t, int32_t) {}
void efb_key_r2(int32_t, int32_t, int32_t) {}
void efb_key_r3(int32_t, int32_t, int32_t) {}
void efb_key_r4(int32_t, int32_t, int32_t) {}
void efb_key_r5(int32_t, int32_t, int32_t) {}
void efb_key_r6(int32_t, int32_t, int32_t) {}
void efb_key_r7(int32_t, int32_t, int32_t) {}
void efb_key_r8(int32_t, int32_t, int32_t) {}

namespace {
void efb_surfaces_release() {
    for (EfbUnit& u : g_efb_units) efb_unit_delete_surfaces(&u);
}
}  // namespace

void efb_hold_render(int32_t u) { g_efb_units[u].render_hold = kFramesPerSecond; }

void efb_element_attach(int32_t u, plat::gfx::Dc element_dc) { g_efb_units[u].element_dc = element_dc; }

void efb_present(int32_t u, plat::GaugeElement* element) {
    EfbUnit& unit = g_efb_units[u];
    int32_t w = element->width, h = element->height;
    bool resized = w != unit.element_width || h != unit.element_height;
    std::atomic_ref<int32_t> ready(unit.frame_ready);   // the hand-over with the EFB render thread
    if (unit.presenting || ready.load() != 1) return;
    unit.presenting = 1;
    if (resized) {
        // The ready picture stays for the first copy at the new size.
        unit.element_width = w;
        unit.element_height = h;
        efb_unit_delete_surfaces(&unit);
    } else if (unit.surfaces_made && element->dc && unit.mem_dc) {
        ready.store(0);
        plat::gfx::bit_blt(static_cast<plat::gfx::Dc>(element->dc), 0, 0, w, h, unit.mem_dc, 0, 0);
    }
    element->image_flags &= ~plat::kImageDrawing;
    unit.presenting = 0;
}

void efb_screen_pointer(int32_t u, int32_t x, int32_t y, bool left_drag, bool move, int32_t flags) {
    EfbUnit& unit = g_efb_units[u];
    if (unit.element_width == 0 || unit.element_height == 0) return;
    unit.pointer_x = double(x) / unit.element_width * 447.0;
    unit.pointer_y = double(y) / unit.element_height * 591.0;
    if (!left_drag) {
        unit.press_x = unit.pointer_x;
        unit.press_y = unit.pointer_y;
    }
    if (!move && unit.power && !unit.standby) efb_handle_click(u, flags, flags);
}

LOAD_VALUES_RELEASE(efb_surfaces_release)
LOAD_VALUES(g_efb_cockpit_mode, g_efb_panel_lighting, g_efb_units)
