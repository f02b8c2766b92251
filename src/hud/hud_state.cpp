/*
 * Draws the guidance test pages or the flight symbology under one design transform, which is reset
 * at the end even when neither was drawn.
 */
#include "hud/hud_state.h"
#include "base/load_values.h"

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"

double g_hud_brightness = 0.0;

void draw_hud(plat::gfx::Graphics g, int32_t vc, int32_t w, int32_t h) {
    hud_design_transform(g, w, h);
    // Test pages ignore the display state; otherwise vc 0 draws unless hidden, vc 1 only when
    // deployed, and other values draw nothing.
    if (g_hgs.test_active) {
        draw_hgs_test_pages(g, w, h);
    } else if (vc == 0 ? g_hgs.display_state != HgsDisplay::kHidden
                       : vc == 1 && g_hgs.display_state == HgsDisplay::kDeployed) {
        draw_hud_attitude(g, w, h);
        if (!g_hgs_declutter) draw_hud_bearings(g, w, h);
        draw_hud_speed(g);
        draw_hud_altitude(g);
        if (!g_hgs_declutter) draw_hud_heading_modes(g, w, h);
    }
    plat::gfx::reset_transform(g);
}

LOAD_VALUES(g_hud_brightness)
