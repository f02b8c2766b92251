// Mouse input on the inboard display units (0 and 2): lower-page cursor and items, popup toggle.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

void du_mouse_event(const plat::PixelPoint* point, int32_t flags, int32_t unit);
