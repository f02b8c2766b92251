/*
 * Runs the standby instrument's gauge: its picture, its button images in three lighting sets and
 * its mouse areas. The element chain is built once at load; each update then shows one of the
 * sets, and each pre-draw copies display unit 6 into the screen element or blacks it out. A mouse
 * event runs a control action, and the button images take their frame from the instrument's state
 * through isfd_button_image_value, so the two directions meet only in that state.
 */
#include "gauges/isfd_gauge.h"
#include "base/load_values.h"

#include <algorithm>

#include "displays/display_unit.h"
#include "sim/altimeter_mirror.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "gauges/panel_gauges.h"
#include "sim/simconnect_link.h"
#include "hud/isfd_state.h"
#include "sound/sound_play.h"
#include "systems/panel_lighting.h"
#include "controls/standby_commands.h"
#include "sim/module_entry.h"

namespace {

// The seven rectangles; on the buttons a left press is the press and every other event the release.
enum IsfdRect { kRectKnobRing, kRectKnobCentre, kRectApp, kRectBaroUnit, kRectAttRst, kRectBrtUp, kRectBrtDown };

void button_event(void (*action)(uint8_t, int32_t), int32_t flags) {
    action(1, mouse_flag(flags, plat::kMouseLeftSingle) ? 0 : 1);
}

// The rectangle is a template argument because the mouse callback is not told which rectangle was
// hit; each instance is a plain function that knows its own.
template <int Rect>
int32_t isfd_button_mouse(const void*, int32_t flags) {
    ModuleEntry entry;
    bool left = mouse_flag(flags, plat::kMouseLeftSingle), down = mouse_flag(flags, plat::kMouseWheelDown),
         up = mouse_flag(flags, plat::kMouseWheelUp);
    switch (Rect) {
    case kRectKnobRing:
        // A left press or a wheel turn down lowers the setting; a right press or a wheel turn up
        // falls to the else and raises it.
        if (left || down)
            isfd_baro_dec(1);
        else
            isfd_baro_inc(1);
        break;
    case kRectKnobCentre:
        // The wheel is tested first, so that turning it over the centre changes the setting and
        // never counts as a press of the STD button.
        if (down)
            isfd_baro_dec(1);
        else if (up)
            isfd_baro_inc(1);
        else
            button_event(isfd_std_press, flags);
        break;
    case kRectApp: button_event(isfd_app_press, flags); break;
    case kRectBaroUnit: button_event(isfd_baro_unit_press, flags); break;
    case kRectAttRst: button_event(isfd_att_rst_press, flags); break;
    case kRectBrtUp: button_event(isfd_bright_up_press, flags); break;
    case kRectBrtDown: button_event(isfd_bright_down_press, flags); break;
    default: break;
    }
    return 0;
}

constexpr int32_t kPressRelease = plat::kMouseLeftSingle | plat::kMouseLeftRelease;
constexpr int32_t kPressReleaseRepeat = kPressRelease | plat::kMouseDownRepeat;

// Button images in chain order within a set: set-1 resource, position, image count.
struct ButtonImage {
    int32_t resource, x, y, images;
};
constexpr ButtonImage kButtonImages[6] = {
    {4177, 52, 51, 2}, {4179, 150, 191, 12}, {4191, 10, 151, 2},
    {4193, 113, 51, 2}, {4195, 10, 87, 2},   {4197, 52, 221, 2},
};
constexpr int32_t kBezelResource = 4176;

// Lays out the 23 elements: 0 the bezel, 1 the screen, then three sets of seven, each a bezel
// followed by six button images. 2 + 3 * 7 = 23 has to agree with kIsfdChainLength.
bool build_chain() {
    plat::GaugeElement* c = g_isfd_elements;
    c[0] = plat::GaugeElement{.dc = nullptr, .width = 0, .height = 0, .resource_id = kBezelResource};
    c[1] = plat::GaugeElement{.dc = nullptr, .width = 137, .height = 137, .resource_id = 4199, .x = 36, .y = 78};
    for (int set = 0; set < 3; ++set) {
        // The sets start at elements 2, 9 and 16, and the last one ends at 22. Their resource ids
        // go up by 0x1000 per set, so the image 4177 becomes 8273 and 12369.
        int base = 2 + set * 7;
        c[base] = plat::GaugeElement{.dc = nullptr, .width = 0, .height = 0,
                                     .resource_id = kBezelResource + set * 0x1000};
        for (int i = 0; i < 6; ++i)
            c[base + 1 + i] = plat::GaugeElement{.dc = nullptr, .width = 0, .height = 0,
                                                 .resource_id = kButtonImages[i].resource + set * 0x1000,
                                                 .x = kButtonImages[i].x, .y = kButtonImages[i].y,
                                                 .image_count = kButtonImages[i].images,
                                                 .value = isfd_button_image_value};
    }
    // Linking comes last, because the assignments above replace whole elements and would wipe out
    // their child pointers.
    for (int i = 0; i + 1 < kIsfdChainLength; ++i) c[i].child = &c[i + 1];
    return true;
}

// Shows set 0 without lighting, set 2 when lit and set 1 in any other mode. Set 1, for example, is
// elements 9 to 15; the first bezel and the screen are outside the sets and are not touched.
void show_lighting_set(const plat::GaugeHeader* gauge) {
    int set = g_gauge_lighting_mode == GaugeLighting::kNone ? 0 : g_gauge_lighting_mode == GaugeLighting::kLit ? 2 : 1;
    for (int s = 0; s < 3; ++s) chain_show(gauge, 2 + s * 7, 8 + s * 7, s == set);
}

void isfd_pre_draw(const plat::GaugeHeader* gauge) {
    plat::GaugeElement* screen = chain_element(gauge, 1);
    if (!screen) return;
    const ShowRule rules[] = {
        {10200, "FO_IFR"}, {10160, "FO_VFR"}, {10195, "CAPT_IFR"}, {10155, "CAPT_VFR"}, {0, "VC"}};
    if (instance_shown(gauge, rules, 5, &g_display_units[6].vc_keepalive))
        present_unit(gauge, screen, 6, false);
    else
        paint_black(screen);
}

}  // namespace

// Must stay above g_isfd_chain_built, whose initialiser fills this array.
plat::GaugeElement g_isfd_elements[kIsfdChainLength];
namespace {
const bool g_isfd_chain_built = build_chain();
}

// The knob's centre, x 162 to 186 and y 201 to 226, lies wholly within the ring's rectangle, x 147
// to 203 and y 188 to 238.
plat::MouseRect g_isfd_mouse_rects[] = {
    {plat::kMouseParent, 0, 0, 209, 250, 0, nullptr, 0},
    {plat::kMouseChild, 147, 188, 56, 50, 0, isfd_button_mouse<kRectKnobRing>,
     int32_t(plat::kMouseLeftSingle | plat::kMouseRightSingle | plat::kMouseDownRepeat | plat::kMouseWheelUp |
             plat::kMouseWheelDown)},
    {plat::kMouseChild, 162, 201, 24, 25, 0, isfd_button_mouse<kRectKnobCentre>,
     kPressRelease | plat::kMouseWheelUp | plat::kMouseWheelDown},
    {plat::kMouseChild, 53, 51, 48, 21, 0, isfd_button_mouse<kRectApp>, kPressRelease},
    {plat::kMouseChild, 114, 51, 48, 21, 0, isfd_button_mouse<kRectBaroUnit>, kPressRelease},
    {plat::kMouseChild, 52, 220, 48, 21, 0, isfd_button_mouse<kRectAttRst>, kPressRelease},
    {plat::kMouseChild, 10, 89, 21, 50, 0, isfd_button_mouse<kRectBrtUp>, kPressReleaseRepeat},
    {plat::kMouseChild, 10, 153, 21, 50, 0, isfd_button_mouse<kRectBrtDown>, kPressReleaseRepeat},
    {plat::kMouseEnd, 0, 0, 0, 0, 0, nullptr, 0},
};

double isfd_button_image_value(const plat::GaugeElement* element) {
    if (!element) return 0.0;
    // Brings the ids of all three sets back to the first: 8273 % 4096 is 81, and 81 + 4096 gives
    // 4177. One switch thus serves each set.
    int32_t n = element->resource_id % 0x1000 + 0x1000;
    switch (n) {
    case 4177: return g_isfd.buttons[kIsfdApp].pressed;
    // The twelve images are two runs of six knob positions, released and then pressed. With the
    // button pressed and the knob at frame 2 the value is 6 + 2 = 8; knob_frame must stay within 0
    // to 5.
    case 4179: return 6.0 * g_isfd.buttons[kIsfdStd].pressed + g_isfd.knob_frame;
    case 4191: return g_isfd.buttons[kIsfdBrtDown].pressed;
    case 4193: return g_isfd.buttons[kIsfdBaroUnit].pressed;
    case 4195: return g_isfd.buttons[kIsfdBrtUp].pressed;
    case 4197: return g_isfd.buttons[kIsfdAttRst].pressed;
    default: return 0.0;
    }
}

void isfd_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    if (service_id != plat::kServicePreUpdate && service_id != plat::kServicePreDraw) return;
    ModuleEntry entry;
    if (service_id == plat::kServicePreUpdate)
        show_lighting_set(gauge);
    else
        isfd_pre_draw(gauge);
}

LOAD_VALUES(g_isfd_chain_built, g_isfd_elements, g_isfd_mouse_rects)
