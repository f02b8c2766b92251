// The standby instrument gauge: its mouse rectangles and button images; the buttons run the instrument's
// control actions.
#pragma once
#include <cstdint>

#include "controls/standby_commands.h"
#include "platform/gauge.h"

constexpr int kIsfdChainLength = 23;
extern plat::MouseRect g_isfd_mouse_rects[];
extern plat::GaugeElement g_isfd_elements[kIsfdChainLength];

double isfd_button_image_value(const plat::GaugeElement* element);
