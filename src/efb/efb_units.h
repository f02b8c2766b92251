// The two EFB units (index 0 EFB 1, captain; 1 EFB 2, first officer) as the screen and bezel gauges see them.
#pragma once
#include <cstdint>

#include "platform/gauge.h"
#include "platform/gfx.h"
#include "sim/sim_state.h"

struct EfbUnit {
    int32_t unit;
    int32_t element_width, element_height;   // 0 until the first pre-draw
    plat::gfx::Dc element_dc;
    plat::gfx::Dc mem_dc;                     // the render thread's finished picture
    plat::gfx::Object mem_bitmap;
    plat::gfx::Object mem_replaced;
    uint8_t surfaces_made;
    int32_t frame_ready;                      // set by the render thread, cleared by the screen gauge
    uint8_t presenting;                       // a copy into the element is under way
    int32_t render_hold;
    double pointer_x, pointer_y;              // in the 447 x 591 EFB frame
    double press_x, press_y;
    uint8_t power;
    uint8_t standby;
};

extern EfbUnit g_efb_units[2];
extern uint8_t g_efb_panel_lighting;   // the EFBs' copy of the panel lighting
extern ViewMode g_efb_cockpit_mode;    // the EFBs' copy of the view mode

// Releases the unit's picture surfaces; they are made again at the element's new size.
void efb_unit_delete_surfaces(EfbUnit* unit);
void efb_handle_click(int32_t unit, int32_t flags, int32_t flags2);

// Bezel keys: (unit, mouse flags); soft keys (unit, flags, flags).
void efb_key_pwr(int32_t unit, int32_t flags);
void efb_key_menu(int32_t unit, int32_t flags);
void efb_key_backspace(int32_t unit, int32_t flags);
void efb_key_pgup(int32_t unit, int32_t flags);
void efb_key_pgdn(int32_t unit, int32_t flags);
void efb_key_xfr(int32_t unit, int32_t flags);
void efb_key_enter(int32_t unit, int32_t flags);
void efb_key_brt(int32_t unit, int32_t flags);
void efb_key_zoom_in(int32_t unit, int32_t flags);
void efb_key_zoom_out(int32_t unit, int32_t flags);
void efb_key_arrow_up(int32_t unit, int32_t flags);
void efb_key_arrow_dn(int32_t unit, int32_t flags);
void efb_key_arrow_left(int32_t unit, int32_t flags);
void efb_key_arrow_right(int32_t unit, int32_t flags);
void efb_key_l1(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l2(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l3(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l4(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l5(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l6(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l7(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l8(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r1(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r2(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r3(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r4(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r5(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r6(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r7(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r8(int32_t unit, int32_t flags, int32_t flags2);

// What the screen gauges change of a unit: the render held while the 2D cockpit shows the VC instance, the
// element it is shown in, the finished picture copied into the element (or, at a new element size, the
// surfaces released), and the pointer in the EFB frame with the click it makes.
void efb_hold_render(int32_t unit);
void efb_element_attach(int32_t unit, plat::gfx::Dc element_dc);
void efb_present(int32_t unit, plat::GaugeElement* element);
// x, y in the element's pixels; a drag keeps the press point, a move clicks nothing.
void efb_screen_pointer(int32_t unit, int32_t x, int32_t y, bool left_drag, bool move, int32_t flags);
