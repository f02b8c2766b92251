// The page renderers the screen frame calls, which come with their pages: until then each draws nothing and
// offers no button.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

void efb_draw_map_header(plat::gfx::Graphics g, int32_t unit);
void efb_draw_airport_map(plat::gfx::Graphics g, int32_t unit);
void efb_draw_airport_search(plat::gfx::Graphics g, int32_t unit);
void efb_draw_performance(plat::gfx::Graphics g, int32_t unit);
void efb_draw_keyboard(plat::gfx::Graphics g, int32_t unit, int32_t top);
void efb_draw_nonnormal_config(plat::gfx::Graphics g, int32_t unit);
void efb_draw_charts(plat::gfx::Graphics g, int32_t unit);
void efb_draw_system_pages(plat::gfx::Graphics g, int32_t unit);
// APPLICATION PREFERENCES (page 20), which the SYSTEM pages hand on.
void efb_draw_preferences(plat::gfx::Graphics g, int32_t unit);
void efb_draw_sim_menu(plat::gfx::Graphics g, int32_t unit);
// SAVE AND LOAD and the ground pages (26, 38..41), which the simulator menu hands on.
void efb_draw_sim_menu_ground(plat::gfx::Graphics g, int32_t unit);
void efb_draw_documents(plat::gfx::Graphics g, int32_t unit);
void efb_draw_contamination_dialog(plat::gfx::Graphics g, int32_t unit);
