#include "efb/efb_units.h"
#include "base/load_values.h"

EfbUnit g_efb_units[2] = {EfbUnit{0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                           EfbUnit{1, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
uint8_t g_efb_panel_lighting = 0;
uint8_t g_efb_cockpit_mode = 0;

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

LOAD_VALUES_RELEASE(efb_surfaces_release)
LOAD_VALUES(g_efb_cockpit_mode, g_efb_panel_lighting, g_efb_units)
