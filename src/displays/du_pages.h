// Page operations of the display units that the display controls call: the N1 / SPD REF SET page's cursor
// and item actions, and the restart of a unit's terrain and weather-radar sweeps.
#pragma once
#include <cstdint>

void du_page_cursor_move(int32_t unit, int32_t half, int32_t direction);
void du_page_item_action(int32_t unit, int32_t half, int32_t sub_page, uint32_t mouse_flags);
void du_restart_terrain_sweep(int32_t unit);
void du_restart_wxr_sweep(int32_t unit);
