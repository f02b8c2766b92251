// Pointer input of an EFB unit: the wheel zooms or pages, a drag pans or scrolls or moves a slider, and a left
// click acts on the button the last drawn frame left under the pointer (efb_handle_click, declared with the
// unit record, is the one entry). The click frame around every button's own action lives here: the press that
// arms the delayed action, the drop-down lists and the commit of the entry being typed.
#pragma once
#include <cstdint>

struct EfbUnit;

// A list's page under an absolute pointer position on its scroll bar (top and height in logical units).
int32_t efb_scroll_bar_page(double y, double top, double height, int32_t pages);
// A slider's value 0..100 for the pointer over a slider whose left end is at left.
int32_t efb_slider_percent(double pointer_x, double left);
// The drop-down list (1..9) a button opens, 0 for none.
int32_t efb_dropdown_of(int32_t button);
// The map, chart or document view shown moved by (dx, dy) logical units, as a drag moves it.
void efb_drag_view(EfbUnit* unit, double dx, double dy);
