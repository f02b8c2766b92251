/*
 * Gives each kind of drawing gauge a callback with an empty body, so any service may be sent to it
 * and nothing changes. The functions stay separate so that each kind can be given its own pointer.
 */
#include "frame/panel_gauges.h"

// The drawing gauges present nothing until the display units draw.
void display_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void cdu1_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void cdu2_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void isfd_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void frame_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void hud_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void efb_frame_gauge_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void efb1_screen_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
void efb2_screen_callback(plat::GaugeHeader*, int32_t, uintptr_t) {}
