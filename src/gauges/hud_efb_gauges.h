// The screen frame, HUD, EFB bezel and EFB screen gauges.
#pragma once
#include <array>
#include <cstdint>

#include "platform/gauge.h"

constexpr int kEfbBezelRectCount = 33;   // parent, 31 keys, end

extern uint8_t g_hud_drawn_latch;   // the first HUD instance to pre-draw in a frame draws; the others keep theirs

extern std::array<plat::MouseRect, kEfbBezelRectCount> g_efb_bezel_mouse_rects[2];
extern plat::MouseRect g_efb1_screen_mouse_rects[];
extern plat::MouseRect g_efb2_screen_mouse_rects[];
extern plat::GaugeElement g_screen_frame_elements[3];
extern plat::GaugeElement g_efb_bezel_elements[2][3];
extern plat::GaugeElement g_hud_elements[2];
extern plat::GaugeElement g_efb_screen_elements[2];

// The frame's first drawing call starts the HUD's picture on a thread of its own, for the instance that named
// itself at its update; that instance's drawing call takes the picture. The finish waits for a picture still
// under way (before the next update, and at a disconnect) and forgets the plan.
void hud_draw_ahead();
void hud_draw_ahead_finish();
// The HUD's symbology is drawn for this instance kind (vc 1: the virtual cockpit's combiner).
bool hud_symbology_shown(int32_t vc);
int32_t efb_screen_mouse(int unit, const plat::PixelPoint* point, int32_t flags);
