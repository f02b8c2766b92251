/*
 * Draws the HUD and the EFB screens and picks the lit or unlit bezel bitmaps for the screen frame
 * and the EFBs. The HUD's picture passes through three steps that share g_hud_ahead: an instance's
 * update plans its surface, hud_draw_ahead posts the drawing to a worker thread, and the
 * instance's pre-draw waits and takes the picture or draws it itself. A latch then keeps the other
 * HUD instances from drawing until the next update. The bezels change at the update, the EFB
 * screens are presented or blacked out at the pre-draw, and mouse rectangles built from templates
 * lead to the EFB key functions.
 */
#include "gauges/hud_efb_gauges.h"
#include "base/load_values.h"

#include <atomic>
#include <memory>

#include "base/held_apart.h"
#include "base/work_crew.h"

#include "efb/efb_units.h"
#include "frame/graphics_state.h"
#include "gauges/panel_gauges.h"
#include "hud/hgs_data.h"
#include "hud/hud_state.h"
#include "links/sdk_export.h"
#include "systems/panel_lighting.h"
#include "sim/module_entry.h"

// Set by hud_pre_draw once a surface has its picture and cleared at a HUD instance's next update.
// While it is set, hud_draw_ahead posts nothing either.
uint8_t g_hud_drawn_latch = 0;

namespace {

// Three bezel bitmaps in chain elements 0..2: 0 the daylight set, 1 the third, anything else the second.
void show_one_of_three(const plat::GaugeHeader* gauge, int32_t lighting) {
    int shown = lighting == 0 ? 0 : lighting == 1 ? 2 : 1;
    // Each bitmap is switched on or off in its own call, so the one shown before is hidden without
    // having to be remembered.
    for (int i = 0; i < 3; ++i) chain_show(gauge, i, i, i == shown);
}

// The HUD is drawn ahead on a thread of its own, from the frame's first drawing call (the System gauge's),
// while the other gauges present their pictures; its own gauge, which the panel calls last, then waits for
// that picture instead of drawing it. The instance that will draw names its surface at its update; the
// drawing calls in between change nothing the HUD reads.
struct HudAhead {
    void* dc = nullptr;   // the planned instance's surface; null while none is planned
    int32_t width = 0, height = 0, vc = 0;
    bool shown = false;
    // True from the post until finish_hud_ahead has waited. During that time the worker reads the
    // other fields, so nothing may write them.
    bool posted = false;
};
HudAhead g_hud_ahead;
// Empty until the first picture is to be drawn ahead; the crew made then is kept for later frames.
const HeldApart<std::unique_ptr<WorkCrew>> g_hud_crew;

// Used by the worker and by the gauge's own drawing call. The surface is cleared even when the
// symbology is hidden, so that the last picture does not stay on it.
void draw_hud_on(void* dc, int32_t vc, int32_t width, int32_t height, bool shown) {
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(static_cast<plat::gfx::Dc>(dc));
    plat::gfx::graphics_clear(g, 0x00000000);
    if (shown) draw_hud(g, vc, width, height);
    plat::gfx::graphics_delete(g);
}

void hud_ahead_turn(int32_t) {
    const HudAhead& a = g_hud_ahead;
    draw_hud_on(a.dc, a.vc, a.width, a.height, a.shown);
}

void plan_hud_ahead(const plat::GaugeHeader* gauge) {
    HudAhead& a = g_hud_ahead;
    const plat::GaugeElement* surface = chain_element(gauge, 1);
    // The first instance with a surface wins; later ones leave its plan alone until it is spent.
    // An instance without a surface is passed over, so that another can be planned.
    if (a.dc || a.posted || !surface || !surface->dc) return;
    a.dc = surface->dc;
    a.width = surface->width;
    a.height = surface->height;
    a.vc = parameter_is(gauge, "VC") ? 1 : 0;
}

// Waits for a picture under way: what it was drawn for, or null when none was.
const HudAhead* finish_hud_ahead() {
    HudAhead& a = g_hud_ahead;
    if (!a.posted) return nullptr;
    (*g_hud_crew)->wait();
    // Cleared before the return, so a second call finds nothing to wait for and gives null. The
    // pointer returned is to the shared plan itself, not to a copy.
    a.posted = false;
    return &a;
}

void hud_pre_draw(const plat::GaugeHeader* gauge) {
    int32_t vc = parameter_is(gauge, "VC") ? 1 : 0;
    plat::GaugeElement* first = chain_element(gauge, 0);
    plat::GaugeElement* surface = chain_element(gauge, 1);
    // Waits even when the picture belongs to another instance, because the worker reads the plan
    // that is cleared below.
    const HudAhead* ahead = finish_hud_ahead();
    // The picture counts only if it was made for this surface and this kind of view; otherwise the
    // instance draws its own. This must be worked out before the next line, as ahead points to the
    // very struct whose dc is cleared there.
    const bool drawn_ahead = ahead && surface && ahead->dc == surface->dc && ahead->vc == vc;
    g_hud_ahead.dc = nullptr;   // the plan is spent
    // Tested after the wait, so that even an instance that draws nothing leaves no picture under
    // way.
    if (g_hud_drawn_latch || !g_graphics_started) return;
    if (surface && surface->dc) {
        if (!drawn_ahead) draw_hud_on(surface->dc, vc, surface->width, surface->height, hud_symbology_shown(vc));
        // Set only when a surface got its picture, so an instance without one leaves the turn to
        // the next.
        g_hud_drawn_latch = 1;
    }
    if (first && first->dc) first->image_flags &= ~plat::kImageDrawing;
}

// An open popup window takes the screen: then only the POPUP instance shows it. With the popup
// closed, each instance shows it outside the virtual cockpit view, and only the VC instance within
// it. A gauge without parameters is shown in all three cases. Outside the cockpit view a VC
// instance also holds the unit's rendering, so the call does more than answer a question.
bool efb_instance_shown(const plat::GaugeHeader* gauge, const EfbUnit& unit) {
    bool absent = !gauge || !gauge->parameters;
    if (window_visible(unit.unit_index == 0 ? 10265 : 10270)) return absent || parameter_is(gauge, "POPUP");
    if (g_efb_cockpit_mode != ViewMode::kVirtualCockpit) {
        if (parameter_is(gauge, "VC")) efb_hold_render(unit.unit_index);
        return true;
    }
    return absent || parameter_is(gauge, "VC");
}

void efb_screen_pre_draw(const plat::GaugeHeader* gauge, int u) {
    const EfbUnit& unit = g_efb_units[u];
    // Asked before the early return below, so the hold on rendering is placed even when there is
    // no element to draw on.
    bool shown = efb_instance_shown(gauge, unit);
    plat::GaugeElement* element = chain_element(gauge, 0);
    if (!element || !g_graphics_started) return;
    // The unit is given the element's surface whether the screen is shown or blacked out.
    efb_element_attach(u, static_cast<plat::gfx::Dc>(element->dc));
    if (shown)
        efb_present(u, element);
    else
        paint_black(element);
}

// This and the next template share a name; the signature of the key function decides which one
// fits. Keys with two parameters come here, and those with three get the flags twice.
template <int Unit, void (*Key)(int32_t, int32_t)>
int32_t efb_bezel_key_mouse(const void*, int32_t flags) {
    ModuleEntry entry;
    Key(Unit, flags);
    return 0;
}

template <int Unit, void (*Key)(int32_t, int32_t, int32_t)>
int32_t efb_bezel_key_mouse(const void*, int32_t flags) {
    ModuleEntry entry;
    Key(Unit, flags, flags);
    return 0;
}

template <int Unit>
int32_t efb_screen_mouse_of(const void* point, int32_t flags) {
    ModuleEntry entry;
    return efb_screen_mouse(Unit, static_cast<const plat::PixelPoint*>(point), flags);
}

constexpr int32_t kPressRelease = plat::kMouseLeftSingle | plat::kMouseLeftRelease;
// The zoom and arrow keys add the repeat, so that holding one down goes on sending events.
constexpr int32_t kPressRepeatRelease = kPressRelease | plat::kMouseDownRepeat;
constexpr int32_t kBrtEvents = int32_t(plat::kMouseLeftSingle | plat::kMouseRightSingle | plat::kMouseDownRepeat |
                                       plat::kMouseLeftRelease | plat::kMouseRightRelease | plat::kMouseWheelUp |
                                       plat::kMouseWheelDown);
// Top edges of the soft keys, the same for the left and right columns. The steps between them vary
// from 68 to 71, so they are listed and not computed.
constexpr int32_t kSoftKeyY[8] = {123, 193, 264, 332, 403, 472, 543, 613};

template <int U>
constexpr std::array<plat::MouseRect, kEfbBezelRectCount> efb_bezel_rects() {
    using R = plat::MouseRect;
    constexpr plat::MouseCallback left[8] = {
        efb_bezel_key_mouse<U, efb_key_l1>, efb_bezel_key_mouse<U, efb_key_l2>, efb_bezel_key_mouse<U, efb_key_l3>,
        efb_bezel_key_mouse<U, efb_key_l4>, efb_bezel_key_mouse<U, efb_key_l5>, efb_bezel_key_mouse<U, efb_key_l6>,
        efb_bezel_key_mouse<U, efb_key_l7>, efb_bezel_key_mouse<U, efb_key_l8>};
    constexpr plat::MouseCallback right[8] = {
        efb_bezel_key_mouse<U, efb_key_r1>, efb_bezel_key_mouse<U, efb_key_r2>, efb_bezel_key_mouse<U, efb_key_r3>,
        efb_bezel_key_mouse<U, efb_key_r4>, efb_bezel_key_mouse<U, efb_key_r5>, efb_bezel_key_mouse<U, efb_key_r6>,
        efb_bezel_key_mouse<U, efb_key_r7>, efb_bezel_key_mouse<U, efb_key_r8>};
    // The code below writes 32 of the 33 entries: the parent, 30 bezel keys and the popup corner.
    // The last stays value-initialised and ends the list, so a new key needs kEfbBezelRectCount
    // raised with it.
    std::array<R, kEfbBezelRectCount> r{};
    int n = 0;
    r[n++] = R{plat::kMouseParent, 0, 0, 567, 720, 0, nullptr, 0};
    r[n++] = R{plat::kMouseChild, 522, 32, 46, 47, 0, efb_bezel_key_mouse<U, efb_key_pwr>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 74, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_menu>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 147, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_backspace>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 221, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_pgup>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 293, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_pgdn>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 371, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_xfr>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 441, 8, 55, 44, 0, efb_bezel_key_mouse<U, efb_key_enter>, kPressRelease};
    r[n++] = R{plat::kMouseChild, 3, 24, 43, 78, 0, efb_bezel_key_mouse<U, efb_key_brt>, kBrtEvents};
    r[n++] = R{plat::kMouseChild, 74, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_zoom_in>, kPressRepeatRelease};
    r[n++] = R{plat::kMouseChild, 147, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_zoom_out>, kPressRepeatRelease};
    r[n++] = R{plat::kMouseChild, 222, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_arrow_up>, kPressRepeatRelease};
    r[n++] = R{plat::kMouseChild, 296, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_arrow_dn>, kPressRepeatRelease};
    r[n++] = R{plat::kMouseChild, 369, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_arrow_left>, kPressRepeatRelease};
    r[n++] = R{plat::kMouseChild, 441, 678, 55, 40, 0, efb_bezel_key_mouse<U, efb_key_arrow_right>,
               kPressRepeatRelease};
    for (int i = 0; i < 8; ++i) r[n++] = R{plat::kMouseChild, 0, kSoftKeyY[i], 46, 38, 0, left[i], kPressRelease};
    for (int i = 0; i < 8; ++i) r[n++] = R{plat::kMouseChild, 522, kSoftKeyY[i], 46, 38, 0, right[i], kPressRelease};
    // The popup corner at the top right ends at y 30, just above the power key, which starts at
    // 32.
    constexpr int popup = U == 0 ? kPopupEfb1 : kPopupEfb2;
    r[n++] = R{plat::kMouseChild, 535, 0, 34, 30, 0, popup_toggle_mouse<popup>, kPressRelease};
    return r;
}

constexpr int32_t kScreenEvents = int32_t(plat::kMouseLeftSingle | plat::kMouseLeftDrag | plat::kMouseMove |
                                          plat::kMouseWheelUp | plat::kMouseWheelDown);

// Points each element's child at its successor and leaves the last one's child as it was. It
// returns true so that it can initialise a constant and thus run at load.
bool link_chain(plat::GaugeElement* c, int n) {
    for (int i = 0; i + 1 < n; ++i) c[i].child = &c[i + 1];
    return true;
}

}  // namespace

std::array<plat::MouseRect, kEfbBezelRectCount> g_efb_bezel_mouse_rects[2] = {efb_bezel_rects<0>(),
                                                                               efb_bezel_rects<1>()};
plat::MouseRect g_efb1_screen_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 447, 591, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 447, 591, 0, efb_screen_mouse_of<0>, kScreenEvents},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};
plat::MouseRect g_efb2_screen_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 447, 591, 0, nullptr, 0},
    {plat::kMouseChild, 0, 0, 447, 591, 0, efb_screen_mouse_of<1>, kScreenEvents},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};

// Elements 0 to 2 are the bitmaps that show_one_of_three switches between; the resource ids lie
// 0x1000 apart, one step per set.
plat::GaugeElement g_screen_frame_elements[3] = {
    {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4099},
    {.dc = nullptr, .width = 0, .height = 0, .resource_id = 8195},
    {.dc = nullptr, .width = 0, .height = 0, .resource_id = 12291},
};
plat::GaugeElement g_efb_bezel_elements[2][3] = {
    {{.dc = nullptr, .width = 0, .height = 0, .resource_id = 4213},
     {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4215},
     {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4216}},
    {{.dc = nullptr, .width = 0, .height = 0, .resource_id = 4213},
     {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4215},
     {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4216}},
};
// Element 1 is the 1000 by 750 surface the HUD is drawn on; plan_hud_ahead and hud_pre_draw both
// look for it at that index.
plat::GaugeElement g_hud_elements[2] = {
    {.dc = nullptr, .width = 0, .height = 0, .resource_id = 4208},
    {.dc = nullptr, .width = 1000, .height = 750, .resource_id = 4208},
};
// Same size as the screens' mouse rectangles, so a point in the rectangle is a point in the
// picture. Each is a chain of its own and needs no linking.
plat::GaugeElement g_efb_screen_elements[2] = {
    {.dc = nullptr, .width = 447, .height = 591, .resource_id = 4214},
    {.dc = nullptr, .width = 447, .height = 591, .resource_id = 4214},
};
namespace {
// Has to stand below the arrays, since the variables of one source file are initialised in order.
// Each call returns true, so the && chain runs all four.
const bool g_chains_linked = link_chain(g_screen_frame_elements, 3) && link_chain(g_efb_bezel_elements[0], 3) &&
                             link_chain(g_efb_bezel_elements[1], 3) && link_chain(g_hud_elements, 2);
}

// The virtual cockpit needs the deployed state itself, while other views accept any state but
// hidden. A brightness of zero hides the symbology in both.
bool hud_symbology_shown(int32_t vc) {
    bool deployed = vc ? g_hgs.display_state == HgsDisplay::kDeployed : g_hgs.display_state != HgsDisplay::kHidden;
    return deployed && g_hud_brightness > 0.0;
}

int32_t efb_screen_mouse(int u, const plat::PixelPoint* point, int32_t flags) {
    // Without a point there is no position to report, so the event is dropped, wheel turns
    // included.
    if (!point) return 0;
    efb_screen_pointer(u, point->x, point->y, mouse_flag(flags, plat::kMouseLeftDrag) != 0.0,
                       mouse_flag(flags, plat::kMouseMove) != 0.0, flags);
    return 0;
}

void frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreUpdate) return;
    ModuleEntry entry;
    show_one_of_three(gauge, g_sdk_panel_lighting);
}

// Works as the screen frame's callback does, but follows the EFB's own lighting value.
void efb_frame_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreUpdate) return;
    ModuleEntry entry;
    show_one_of_three(gauge, g_efb_panel_lighting);
}

void hud_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    ModuleEntry entry;
    switch (service_id) {
    case plat::kServicePreUpdate:
        // Opens the new frame for drawing; without this neither hud_draw_ahead nor hud_pre_draw
        // would draw again.
        if (g_hud_drawn_latch == 1) g_hud_drawn_latch = 0;
        plan_hud_ahead(gauge);
        break;
    case plat::kServicePreDraw:
        hud_pre_draw(gauge);
        break;
    default:
        break;
    }
}

void hud_draw_ahead() {
    HudAhead& a = g_hud_ahead;
    // Needs a plan from an update in this frame, and does nothing when called again while a
    // picture is under way.
    if (!a.dc || a.posted || g_hud_drawn_latch || !g_graphics_started) return;
    if (!*g_hud_crew) *g_hud_crew = std::make_unique<WorkCrew>(WorkCrew::spare_threads(1));
    if ((*g_hud_crew)->threads() == 0) return;   // one core: the HUD's gauge draws it in its turn
    // Decided here, before the post, because the worker reads it as part of the plan.
    a.shown = hud_symbology_shown(a.vc);
    a.posted = true;
    (*g_hud_crew)->post(0, hud_ahead_turn, 0);
}

void hud_draw_ahead_finish() {
    // The wait comes first, as the worker may still be reading the surface that the next line
    // forgets.
    finish_hud_ahead();
    g_hud_ahead.dc = nullptr;
}

void efb1_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreDraw) return;
    ModuleEntry entry;
    efb_screen_pre_draw(gauge, 0);
}

void efb2_screen_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreDraw) return;
    ModuleEntry entry;
    efb_screen_pre_draw(gauge, 1);
}

LOAD_VALUES(g_chains_linked, g_efb1_screen_mouse_rects, g_efb2_screen_mouse_rects, g_efb_bezel_elements,
            g_efb_bezel_mouse_rects, g_efb_screen_elements, g_hud_ahead, g_hud_crew, g_hud_drawn_latch,
            g_hud_elements, g_screen_frame_elements)
