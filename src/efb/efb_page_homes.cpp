#include "efb/efb_page_homes.h"
#include "efb/efb_buttons.h"

void efb_draw_map_header(plat::gfx::Graphics, int32_t) {}
void efb_draw_airport_map(plat::gfx::Graphics, int32_t) {}
void efb_draw_airport_search(plat::gfx::Graphics, int32_t) {}
void efb_draw_performance(plat::gfx::Graphics, int32_t) {}
void efb_draw_keyboard(plat::gfx::Graphics, int32_t, int32_t) {}
void efb_draw_nonnormal_config(plat::gfx::Graphics, int32_t) {}
void efb_draw_charts(plat::gfx::Graphics, int32_t) {}
void efb_draw_system_pages(plat::gfx::Graphics, int32_t) {}
void efb_draw_sim_menu(plat::gfx::Graphics, int32_t) {}
void efb_draw_video(plat::gfx::Graphics, int32_t) {}
void efb_draw_contamination_dialog(plat::gfx::Graphics, int32_t) {}

const EfbButtonTable kEfbMapButtons;
const EfbButtonTable kEfbPerformanceButtons;
const EfbButtonTable kEfbChartButtons;
const EfbButtonTable kEfbSimMenuButtons;
