// The CDU gauges: three layouts per CDU (full "CDU1"/"CDU2", compact "*_THR" and "*_IFR"), one callback,
// key rectangles that send the keys' commands, lamp images and the keyboard-entry strip.
#pragma once
#include <array>
#include <cstdint>

#include "platform/gauge.h"

constexpr int kCduChainLength = 25;
constexpr int kCduRectCount = 74;
constexpr int32_t kCduIdOffset = 72;   // CDU 2's command ids are CDU 1's plus this

// Mouse rectangles: [CDU][0 full layout, 1 compact layouts].
extern std::array<plat::MouseRect, kCduRectCount> g_cdu_mouse_rects[2][2];
// Element templates, same indexing: bezels of the three sets, the screen, then seven lamps per set.
extern plat::GaugeElement g_cdu_elements[2][2][kCduChainLength];

// Sends what a mouse event on a key rectangle means for command `id` (CDU 1's or CDU 2's).
void cdu_key_event(int32_t id, int32_t flags);
