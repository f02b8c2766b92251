// What the display controls do to a display unit at once: its brightness and palette, the restart of its
// terrain and weather-radar sweeps, its layer refresh and the lower pages' cursor and items.
#pragma once
#include <cstdint>

#include "displays/display_unit.h"

// HSL on the 0..240 scale; the factor scales the lightness only.
Rgb hsl_to_rgb(double hue, double saturation, double lightness, double factor);
void du_build_palette(DisplayUnit* unit);
void du_set_brightness_detent(DisplayUnit* unit, int32_t detent);

// EFIS-driven layer requests.
void du_restart_terrain_sweep(DisplayUnit* unit);
// Restarts the weather-radar sweep at 90 degrees.
void du_restart_wxr_sweep(DisplayUnit* unit);
// The unit's layer-refresh request: flag 1 with a count of 27.
void du_request_layer_refresh(DisplayUnit* unit);
bool du_layer_refresh_requested(const DisplayUnit* unit);

// The N1 / SPD REF SET page's cursor and item actions, and the restart of a unit's terrain and weather-radar
// sweeps by its number.
void du_page_cursor_move(int32_t unit, int32_t half, int32_t direction);
void du_page_item_action(int32_t unit, int32_t half, int32_t sub_page, uint32_t mouse_flags);
void du_restart_terrain_sweep(int32_t unit);
void du_restart_wxr_sweep(int32_t unit);
