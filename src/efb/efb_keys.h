// The bezel keys' shared pieces: the arrows' view pan.
#pragma once
#include <cstdint>

enum EfbPanDirection : int32_t { kEfbPanUp, kEfbPanDown, kEfbPanLeft, kEfbPanRight };

// One arrow press: its step grows, and the map, chart or document shown moves as if dragged by it.
void efb_pan_view(int32_t unit, int32_t direction);
