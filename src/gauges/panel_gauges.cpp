/*
 * Walks a gauge's element chain, decides from the open panel windows which instance draws a unit,
 * and copies finished frames into the element's device context. instance_shown rests on
 * window_visible and parameter_is, while paint_black and present_unit share the black fill and
 * bracket their drawing with the same element flag. present_unit shares each DisplayUnit with the
 * render thread through frame_ready: 1 means a finished work surface is waiting, and storing 0
 * gives that surface back.
 */
#include "gauges/panel_gauges.h"

#include <atomic>
#include <cstring>

#include "displays/display_lifecycle.h"
#include "base/frame_rate.h"
#include "displays/display_unit.h"
#include "displays/du_surface_making.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "frame/graphics_state.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "displays/display_unit_controls.h"
#include "displays/du_housekeeping.h"
#include "sim/module_entry.h"

// Index 0 is the gauge's own element and each further index follows one child link. A null gauge
// gives null.
plat::GaugeElement* chain_element(const plat::GaugeHeader* gauge, int index) {
    plat::GaugeElement* e = gauge ? gauge->element : nullptr;
    for (int i = 0; e && i < index; ++i) e = e->child;
    return e;
}

void chain_show(const plat::GaugeHeader* gauge, int first, int last, bool shown) {
    for (int i = first; i <= last; ++i) {
        plat::GaugeElement* e = chain_element(gauge, i);
        // The chain is a single line of children, so once one index is missing all later ones are
        // missing too.
        if (!e) return;
        if (shown)
            e->image_flags &= ~plat::kImageHidden;
        else
            e->image_flags |= plat::kImageHidden;
    }
}

bool parameter_is(const plat::GaugeHeader* gauge, const char* text) {
    return gauge && gauge->parameters && std::strcmp(gauge->parameters, text) == 0;
}

bool window_visible(uint32_t ident) {
    return g_panels && g_panels->is_panel_window_visible_ident && g_panels->is_panel_window_visible_ident(ident);
}

void window_toggle(uint32_t ident) {
    if (g_panels && g_panels->panel_window_toggle) g_panels->panel_window_toggle(ident);
}

double mouse_flag(int32_t flags, uint32_t flag) { return (static_cast<uint32_t>(flags) & flag) ? 1.0 : 0.0; }

namespace {
struct Popup {
    uint32_t window;
    const uint8_t* inhibit;
};
// popup_toggle indexes this table with a PopupId and no range check, so the rows must stay in the
// enum's order. Each row keeps the option's address, so a changed option counts from the next
// click.
const Popup kPopups[] = {
    {10210, &g_options.InhibitPopupLeftOutboard}, {10215, &g_options.InhibitPopupRightOutboard},
    {10185, &g_options.InhibitPopupLeftCDU},      {10205, &g_options.InhibitPopupRightCDU},
    {10265, &g_options.InhibitPopupLeftEFB},      {10270, &g_options.InhibitPopupRightEFB},
};
}  // namespace

int32_t popup_toggle(int popup, int32_t flags) {
    ModuleEntry entry;
    if (!mouse_flag(flags, plat::kMouseLeftSingle) || *kPopups[popup].inhibit) return 0;
    window_toggle(kPopups[popup].window);
    return 0;
}

bool instance_shown(const plat::GaugeHeader* gauge, const ShowRule* rules, int count, int32_t* render_hold) {
    bool absent = !gauge || !gauge->parameters;
    for (int i = 0; i < count; ++i) {
        bool open = rules[i].window == 0 ? g_view_mode == ViewMode::kVirtualCockpit : window_visible(rules[i].window);
        // The first rule whose window is open decides, even when the answer is false; later rules
        // are then not tried. The order of the rules is therefore their priority.
        if (open) return absent || parameter_is(gauge, rules[i].parameter);
    }
    if (parameter_is(gauge, "VC") && render_hold) *render_hold = kFramesPerSecond;
    return true;
}

namespace {

void fill_black(plat::GaugeElement* element) {
    auto dc = static_cast<plat::gfx::Dc>(element->dc);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    plat::gfx::Brush black = plat::gfx::brush_solid(0xFF000000);
    plat::gfx::fill_rectangle(g, black, 0, 0, float(element->width), float(element->height));
    plat::gfx::brush_delete(black);
    plat::gfx::graphics_delete(g);
}

}  // namespace

void paint_black(plat::GaugeElement* element) {
    if (!g_graphics_started || !element || !element->dc) return;
    element->image_flags |= plat::kImageDrawing;
    fill_black(element);
    element->image_flags &= ~plat::kImageDrawing;
}

void present_unit(const plat::GaugeHeader* gauge, plat::GaugeElement* element, int unit, bool blank) {
    if (!element || !g_graphics_started) return;
    DisplayUnit& du = g_display_units[unit];
    int32_t w = element->width, h = element->height;
    // The attachment comes before the readiness test, so the unit learns the element's current
    // context even on calls that draw nothing.
    du_element_attach(unit, static_cast<plat::gfx::Dc>(element->dc));
    bool resized = w != g_du_width[unit] || h != g_du_height[unit];
    // The render thread writes the work surface only while the flag is 0.
    std::atomic_ref<int32_t> ready(du.frame_ready);
    if (!element->dc || ready.load() != 1) return;
    int32_t vc = parameter_is(gauge, "VC") ? 1 : 0;
    if (vc != du.vc_palette) {
        du.vc_palette = vc;
        du_build_palette(&du);
    }
    element->image_flags |= plat::kImageDrawing;
    // A call that finds a new size only resizes the surfaces. The waiting frame is given up, and
    // copying resumes with a later one.
    if (resized) {
        du_element_resize(unit, w, h);
    } else if (g_du_gdi_state[unit] == DuSurfaceState::kReady) {
        auto target = static_cast<plat::gfx::Dc>(element->dc);
        const auto [shown, work] = du_shown_surfaces(unit);
        if (blank)
            fill_black(element);
        else if (shown)
            plat::gfx::stretch_blt(target, 0, 0, w, h, shown, 0, 0, w, h);
        // Done after the copy and also while blank, so a unit coming back from blank starts with a
        // recent frame.
        if (shown && work) du_show_work_surface(unit);
    }
    // Must follow the last use of the work surface, because the render thread may write to it from
    // here on.
    ready.store(0);
    element->image_flags &= ~plat::kImageDrawing;
}
