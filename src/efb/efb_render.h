// The EFB's own drawing thread: each visible unit's screen into its back surface, at most once a simulator tick.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

uint32_t efb_render_thread(void*);
// A unit's turn in the thread's cycle: drawn when visible, not drawn this tick yet and its last frame taken;
// the pause before the next turn, in ms.
uint32_t efb_render_turn(int32_t unit);
// One unit's frame: the background, and the page while the unit is on and awake. The render thread's only;
// false when nothing was drawn (no graphics or surfaces, or the screen gauge holds the surface).
bool efb_render_unit(int32_t unit);
// The page of page_id in the 447 x 591 frame; writes hot_button and button_state.
void efb_draw_screen(plat::gfx::Graphics g, int32_t unit);
// Whether the unit is drawn this tick: its panel window open, the virtual cockpit shown, or its VC instance seen.
bool efb_unit_visible(int32_t unit);
