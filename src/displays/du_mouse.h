// Mouse input on the inboard display units (0 and 2): lower-page cursor and items, popup toggle.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

// `point` is the element-pixel point of the event, moved 2 up and left in place (the caller's copy); on a half
// that shows a lower page the event moves the half's cursor and goes to the page's items, and a left click
// the page does not take opens or closes the unit's popup (10220 for unit 0, 10225 for unit 2).
void du_mouse_event(plat::PixelPoint* point, int32_t flags, int32_t unit);
