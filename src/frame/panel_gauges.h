// Callbacks of the drawing gauges: displays, CDUs, standby instrument, screen frame, HUD and EFBs.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

// Declares the drawing gauges' callbacks with one common signature, so that each fits the callback
// field of a gauge header. Where one function serves several gauges, its gauge argument tells them
// apart; the CDUs and EFB screens have a function for each side instead.
void display_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void cdu1_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void cdu2_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void isfd_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void hud_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb_frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb1_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb2_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
