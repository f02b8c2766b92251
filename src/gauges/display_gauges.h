// The four pilot display gauges: mouse rectangles and element templates, and their mouse handlers.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

extern plat::MouseRect g_nd_capt_mouse_rects[];
extern plat::MouseRect g_pfd_capt_mouse_rects[];
extern plat::MouseRect g_nd_fo_mouse_rects[];
extern plat::MouseRect g_pfd_fo_mouse_rects[];
// One template per gauge: the element the unit's frame is copied into.
extern plat::GaugeElement g_display_elements[4];

