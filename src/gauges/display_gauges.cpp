/*
 * Puts the four pilot display units' pictures into their gauges and routes the mouse on them. At
 * each pre-draw the callback looks its gauge up by name in a table, which gives the unit number
 * and the windows that instance may show in; it then has the unit's frame copied into the first
 * chain element, or paints that element black. Mouse events take a separate path: on the ND gauges
 * they go to the display unit, on the PFD gauges they toggle the popup window.
 */
#include "gauges/display_gauges.h"
#include "base/load_values.h"

#include <cstring>

#include "displays/display_unit.h"
#include "displays/du_mouse.h"
#include "gauges/panel_gauges.h"
#include "sim/module_entry.h"

namespace {

struct DisplayGauge {
    const char* name;
    int unit;
    uint32_t popup, ifr_window, vfr_window;
    const char* ifr_parameter;
    const char* vfr_parameter;
};

// The two gauges of one side share their IFR and VFR windows and differ in the popup. The unit
// numbers 0 to 3 are also the indices of the gauges' templates in g_display_elements.
constexpr DisplayGauge kDisplayGauges[] = {
    {"ND_CAPT", 0, 10220, 10195, 10155, "CAPT_IFR", "CAPT_VFR"},
    {"PFD_CAPT", 1, 10210, 10195, 10155, "CAPT_IFR", "CAPT_VFR"},
    {"ND_FO", 2, 10225, 10200, 10160, "FO_IFR", "FO_VFR"},
    {"PFD_FO", 3, 10215, 10200, 10160, "FO_IFR", "FO_VFR"},
};

// The name must match exactly, case included. A null gauge, a null name or an unlisted name gives
// null, on which the callback leaves the element as it is.
const DisplayGauge* display_gauge_of(const plat::GaugeHeader* gauge) {
    if (!gauge || !gauge->name) return nullptr;
    for (const DisplayGauge& d : kDisplayGauges)
        if (std::strcmp(d.name, gauge->name) == 0) return &d;
    return nullptr;
}

constexpr int32_t kNdEvents = plat::kMouseLeftSingle | plat::kMouseMove | plat::kMouseWheelUp | plat::kMouseWheelDown;

// Clicks on the inboard units (0 and 2) go to the display unit.
template <int32_t Unit>
int32_t nd_mouse_handler(const void* point, int32_t flags) {
    ModuleEntry entry;
    // The unit rewrites the point it is given; the simulator's own record stays as it sent it.
    plat::PixelPoint p{};
    if (point) p = *static_cast<const plat::PixelPoint*>(point);
    // A missing point is passed on as null, not as the point 0,0, which would be a real position.
    du_mouse_event(point ? &p : nullptr, flags, Unit);
    return 0;
}

}  // namespace

plat::MouseRect g_nd_capt_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 700, 525, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 700, 525, 0, nd_mouse_handler<0>, kNdEvents},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};
plat::MouseRect g_pfd_capt_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 700, 525, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 700, 525, 0, popup_toggle_mouse<kPopupPfdCapt>, int32_t(plat::kMouseLeftSingle)},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};
plat::MouseRect g_nd_fo_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 700, 525, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 700, 525, 0, nd_mouse_handler<2>, kNdEvents},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};
plat::MouseRect g_pfd_fo_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 700, 525, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 700, 525, 0, popup_toggle_mouse<kPopupPfdFo>, int32_t(plat::kMouseLeftSingle)},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};

// The 696 by 521 picture sits 2 pixels in from each edge of the 700 by 525 mouse area: 2 + 696 + 2
// = 700 and 2 + 521 + 2 = 525.
plat::GaugeElement g_display_elements[4] = {
    {.dc = nullptr, .width = 696, .height = 521, .resource_id = 4098, .x = 2, .y = 2},
    {.dc = nullptr, .width = 696, .height = 521, .resource_id = 4098, .x = 2, .y = 2},
    {.dc = nullptr, .width = 696, .height = 521, .resource_id = 4098, .x = 2, .y = 2},
    {.dc = nullptr, .width = 696, .height = 521, .resource_id = 4098, .x = 2, .y = 2},
};

void display_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreDraw) return;
    ModuleEntry entry;
    const DisplayGauge* d = display_gauge_of(gauge);
    if (!d) return;
    // Each rule pairs a window id with the parameter of the instance meant for it; the virtual
    // cockpit's rule carries 0 in place of a window id.
    const ShowRule rules[] = {
        {d->popup, "POPUP"}, {d->ifr_window, d->ifr_parameter}, {d->vfr_window, d->vfr_parameter}, {0, "VC"}};
    plat::GaugeElement* element = chain_element(gauge, 0);
    if (instance_shown(gauge, rules, 4, &g_display_units[d->unit].vc_keepalive))
        present_unit(gauge, element, d->unit, false);
    else
        paint_black(element);
}

LOAD_VALUES(g_display_elements, g_nd_capt_mouse_rects, g_nd_fo_mouse_rects, g_pfd_capt_mouse_rects,
            g_pfd_fo_mouse_rects)
