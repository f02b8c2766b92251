// The bezel keys' shared pieces: the arrows' view pan.
#pragma once
#include <cstdint>

enum EfbPanDirection : int32_t { kEfbPanUp, kEfbPanDown, kEfbPanLeft, kEfbPanRight };

// A soft key's event on the unit (key L1..R8 of the key order): the press and release every bezel key shares;
// true for a press on a unit that is on and awake, whose button the key then acts on.
bool efb_soft_key_event(int32_t unit, int32_t key, int32_t flags);

// One arrow press: its step grows, and the map, chart or document shown moves as if dragged by it.
void efb_pan_view(int32_t unit, int32_t direction);
