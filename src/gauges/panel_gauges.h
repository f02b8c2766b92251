// Callbacks of the drawing gauges (displays, CDUs, standby instrument, screen frame, HUD and EFBs), and what
// they share: the element chain, the choice of the instance that shows a unit, and the frame presentation.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

void display_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void cdu1_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void cdu2_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void isfd_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void hud_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb_frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb1_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
void efb2_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t extra);

// Element `index` of the gauge's chain; null when the chain is shorter.
plat::GaugeElement* chain_element(const plat::GaugeHeader* gauge, int index);
// Shows or hides chain elements first..last (those missing from the chain are skipped).
void chain_show(const plat::GaugeHeader* gauge, int first, int last, bool shown);
// The instance's parameter is exactly `text` (an absent parameter matches nothing).
bool parameter_is(const plat::GaugeHeader* gauge, const char* text);
bool window_visible(uint32_t ident);
void window_toggle(uint32_t ident);
double mouse_flag(int32_t flags, uint32_t flag);   // 1.0 when the event carries the flag

// The popup windows that a click on a gauge opens and closes, each with the option that inhibits it.
enum PopupId { kPopupPfdCapt, kPopupPfdFo, kPopupCdu1, kPopupCdu2, kPopupEfb1, kPopupEfb2 };
// Toggles on the left press only: a rectangle that also takes the release would close the popup again
// with the same click.
int32_t popup_toggle(int popup, int32_t flags);
template <int Popup>
int32_t popup_toggle_mouse(const void*, int32_t flags) {
    return popup_toggle(Popup, flags);
}

// One rule of the instance choice: while `window` is open, the instance shows the unit when its parameter
// is absent or `parameter`. Window 0 stands for the virtual-cockpit view. When no rule's window is open every
// instance shows, and the "VC" instance keeps the unit's render hold at 18.
struct ShowRule {
    uint32_t window;
    const char* parameter;
};
bool instance_shown(const plat::GaugeHeader* gauge, const ShowRule* rules, int count, int32_t* render_hold);

// Presentation of display unit `unit` in `element`: the frame moved into the display surface at the last
// presentation goes to the element (black instead while `blank`), and the newest frame moves up behind it.
void present_unit(const plat::GaugeHeader* gauge, plat::GaugeElement* element, int unit, bool blank);
// An instance that does not show its unit is painted opaque black.
void paint_black(plat::GaugeElement* element);
