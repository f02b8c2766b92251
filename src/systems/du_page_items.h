// The N1 SET / SPD REF lower page's model: the two selections and eight manual values the aircraft reads, the
// boxes' edit flags, the 28 items of the page with their hit ranges, and the knob, SEL, mouse and per-frame
// selection rules. The cursor and the selected item are the display unit half's (`cursor_x`, `cursor_y`,
// `page_item`); the knob and mouse write them on the simulator's thread, the selection update on the render
// thread, each as one store.
#pragma once
#include <cstdint>

#include "systems/du_page_items_records.h"

// Whether the page draws the item as available now (selections, edit flags, air/ground).
bool du_page_item_available(int32_t item);
// The item under a half-local point among the available ones, 0 when none.
int32_t du_page_item_at(int32_t x, int32_t y);

// The selector knob: one item toward lower (-1) or higher (+1) numbers, or a value step while a box is edited.
void du_page_cursor_move(int32_t unit, int32_t half, int32_t direction);
// A click, SEL push or wheel turn on the half's selected item; true when the event was taken (sub-page 2 and
// an item selected).
bool du_page_item_action(int32_t unit, int32_t half, int32_t sub_page, uint32_t mouse_flags);
// The end of a drawn frame of the page: the hovered item becomes the selected one, and a box's edit flag lasts
// only while the cursor stays on that box.
void du_page_selection_update(int32_t unit, int32_t half, int32_t hovered_item);
// The air/ground resets of the manual speeds, once per update: V1 and VR live only on the ground, VREF only in
// the air.
void du_page_air_ground_resets();
