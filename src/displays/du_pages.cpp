#include "displays/du_pages.h"

// Nothing draws the lower pages or the sweeps, so these have nothing to act on.
void du_page_cursor_move(int32_t, int32_t, int32_t) {}
void du_page_item_action(int32_t, int32_t, int32_t, uint32_t) {}
void du_restart_terrain_sweep(int32_t) {}
void du_restart_wxr_sweep(int32_t) {}
