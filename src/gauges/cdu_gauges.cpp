/*
 * Runs the two CDU gauges, from mouse clicks to drawing. The key rectangles and element chains are
 * built from layout tables before the gauges are used, for two CDUs in two layouts. A click
 * reaches a handler made for its key id, which enters the module and sends a control command with
 * the press or release state. In drawing, the pre-update call selects the bitmap set for the panel
 * lighting, and the pre-draw call fills the screen element or paints it black.
 */
#include "gauges/cdu_gauges.h"
#include "base/load_values.h"

#include <utility>

#include "cdu/cdu_lamps.h"
#include "cdu/keys/keyboard_mode.h"
#include "controls/bus/command_bus.h"
#include "displays/display_unit.h"
#include "gauges/panel_gauges.h"
#include "systems/panel_lighting.h"
#include "sim/module_entry.h"

namespace {

constexpr int32_t kFirstKeyId = 1149;   // BRT decrease of CDU 1
// Covers the ids of both CDUs in one run, so an id's handler sits at id minus 1149, with CDU 2 one
// offset further on.
constexpr int32_t kKeyIdCount = 2 * kCduIdOffset;
constexpr int32_t kBrtDown = 1149, kClr = 1196, kExec = 1166;

constexpr int32_t kPressRelease = plat::kMouseLeftSingle | plat::kMouseLeftRelease;
constexpr int32_t kPress = int32_t(plat::kMouseLeftSingle);
constexpr int32_t kPressReleaseRepeat = kPressRelease | plat::kMouseDownRepeat;
constexpr int32_t kRockerEvents = int32_t(plat::kMouseLeftSingle | plat::kMouseRightSingle | plat::kMouseDownRepeat |
                                          plat::kMouseLeftRelease | plat::kMouseRightRelease |
                                          plat::kMouseWheelUp | plat::kMouseWheelDown);

// down_id is the decrease side and down_id + 1 the increase side. Release is tested first and is
// sent on down_id for either button, with 1.0 as the second value where a press sends 0.0. What
// passes all the tests, such as a wheel-up, goes to the increase side.
void send_brt(int32_t down_id, int32_t flags) {
    uint32_t f = static_cast<uint32_t>(flags);
    if (f & (plat::kMouseLeftRelease | plat::kMouseRightRelease)) return send_control_command(down_id, 1.0, 1.0, 0.0);
    if (f & plat::kMouseLeftSingle) return send_control_command(down_id, 1.0, 0.0, 0.0);
    if (f & plat::kMouseRightSingle) return send_control_command(down_id + 1, 1.0, 0.0, 0.0);
    if (f & plat::kMouseWheelDown) return send_control_command(down_id, 1.0, 0.0, 0.0);
    send_control_command(down_id + 1, 1.0, 0.0, 0.0);
}

// The mouse callback receives no key id, so the id is a template argument and each key gets a
// function of its own.
template <int32_t Id>
int32_t cdu_key_mouse(const void*, int32_t flags) {
    ModuleEntry entry;
    cdu_key_event(Id, flags);
    return 0;
}

template <std::size_t... I>
constexpr std::array<plat::MouseCallback, kKeyIdCount> key_handlers(std::index_sequence<I...>) {
    // Index 0 expands to the handler of id 1149, and index 47 to that of 1196.
    return {&cdu_key_mouse<kFirstKeyId + int32_t(I)>...};
}
constexpr auto kKeyHandlers = key_handlers(std::make_index_sequence<kKeyIdCount>{});

template <int Cdu>
int32_t keyboard_mode_mouse(const void*, int32_t) {
    ModuleEntry entry;
    cdu_keyboard_mode_toggle(Cdu);
    return 0;
}

struct Rect {
    int32_t x, y, w, h;
};

// Key geometry of one layout, in design pixels.
struct CduLayout {
    int32_t design_w, design_h;
    int32_t lsk_left_x, lsk_right_x, lsk_y[6], lsk_w, lsk_h;
    int32_t page_x[5], page_y[4], page_w, page_h;
    Rect exec;
    int32_t letter_x[5], letter_y[6], letter_w, letter_h;
    int32_t digit_x[3], digit_y[4], digit_w, digit_h;
    Rect rocker;
    Rect screen;   // popup toggle; w 0 when the layout has none
    Rect strip;
};

// Index 0 is the 431 by 660 layout and index 1 the 285 by 440 one. The second has an empty screen
// rectangle, so it offers no popup click.
constexpr CduLayout kLayouts[2] = {
    {431, 660, 2, 391, {72, 109, 146, 184, 220, 257}, 39, 30,
     {45, 101, 157, 213, 269}, {329, 370, 411, 452}, 53, 37, {337, 370, 53, 37},
     {184, 226, 267, 308, 349}, {416, 458, 499, 540, 581, 622}, 36, 36,
     {43, 87, 130}, {501, 540, 580, 620}, 36, 36,
     {330, 327, 62, 34}, {80, 52, 267, 228}, {280, 1, 96, 19}},
    {285, 440, 1, 258, {46, 71, 95, 121, 145, 170}, 29, 22,
     {30, 67, 105, 142, 179}, {219, 247, 274, 301}, 35, 24, {220, 242, 37, 30},
     {121, 149, 176, 203, 230}, {275, 303, 330, 358, 385, 412}, 25, 26,
     {28, 56, 85}, {332, 358, 386, 411}, 24, 25,
     {217, 216, 46, 25}, {0, 0, 0, 0}, {187, 2, 60, 10}},
};

// CDU 1's ids of the keys in the grids.
constexpr int32_t kPageRowIds[4][5] = {
    {1152, 1153, 1154, 1155, 1156}, {1157, 1158, 1159, 1160, 1161}, {1162, 1163, 0, 0, 0}, {1164, 1165, 0, 0, 0}};
constexpr int32_t kSixthRowIds[5] = {1192, 1193, 1194, 1195, 1196};   // Z, SP, DEL, slash, CLR
constexpr int32_t kDigitRowIds[4][3] = {{1198, 1199, 1200}, {1201, 1202, 1203}, {1204, 1205, 1206}, {1207, 1197, 1208}};

struct RectList {
    // Zero-filled at the start, so whatever add() does not reach ends the list. The largest layout
    // uses 73 entries, and the array must be longer than that for an end entry to remain.
    std::array<plat::MouseRect, kCduRectCount> rects{};
    int n = 0;
    constexpr void add(Rect r, plat::MouseCallback cb, int32_t events) {
        rects[n++] = plat::MouseRect{plat::kMouseChild, r.x, r.y, r.w, r.h, 0, cb, events};
    }
    constexpr void key(int cdu, int32_t id, Rect r) {
        // EXEC reacts to the press alone, CLR also repeats while held, and the other keys report
        // press and release.
        int32_t events = id == kExec ? kPress : id == kClr ? kPressReleaseRepeat : kPressRelease;
        // For CDU 1, id 1166 picks handler 17; for CDU 2 the offset is added to that.
        add(r, kKeyHandlers[id + cdu * kCduIdOffset - kFirstKeyId], events);
    }
};

template <int Cdu>
constexpr std::array<plat::MouseRect, kCduRectCount> cdu_rects(int layout) {
    const CduLayout& L = kLayouts[layout];
    RectList list;
    // The parent spans the whole design area and has no callback; the child rectangles follow it.
    list.rects[list.n++] = plat::MouseRect{plat::kMouseParent, 0, 0, L.design_w, L.design_h, 0, nullptr, 0};
    for (int i = 0; i < 6; ++i) list.key(Cdu, 1209 + i, Rect{L.lsk_left_x, L.lsk_y[i], L.lsk_w, L.lsk_h});
    for (int i = 0; i < 6; ++i) list.key(Cdu, 1215 + i, Rect{L.lsk_right_x, L.lsk_y[i], L.lsk_w, L.lsk_h});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            if (kPageRowIds[row][col])
                list.key(Cdu, kPageRowIds[row][col], Rect{L.page_x[col], L.page_y[row], L.page_w, L.page_h});
    list.key(Cdu, kExec, L.exec);
    // The first five letter rows have consecutive ids, from 1167 to 1167 + 4 * 5 + 4 = 1191. The
    // sixth row goes on at 1192 from its own table.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            list.key(Cdu, 1167 + row * 5 + col, Rect{L.letter_x[col], L.letter_y[row], L.letter_w, L.letter_h});
    for (int col = 0; col < 5; ++col)
        list.key(Cdu, kSixthRowIds[col], Rect{L.letter_x[col], L.letter_y[5], L.letter_w, L.letter_h});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            list.key(Cdu, kDigitRowIds[row][col], Rect{L.digit_x[col], L.digit_y[row], L.digit_w, L.digit_h});
    // Added directly because key() would leave out the right button and the wheel. One rectangle
    // under the decrease id serves both directions, and send_brt picks the side from the flags.
    list.add(L.rocker, kKeyHandlers[kBrtDown + Cdu * kCduIdOffset - kFirstKeyId], kRockerEvents);
    if (L.screen.w) list.add(L.screen, &popup_toggle_mouse<Cdu == 0 ? kPopupCdu1 : kPopupCdu2>, kPress);
    list.add(L.strip, &keyboard_mode_mouse<Cdu>, kPress);
    return list.rects;   // the entries left over are zero: the list's end
}

// Lamps in chain order within a set, with their set-1 resources and positions per layout.
struct Lamp {
    // Points to an array with one byte per CDU, read again whenever the element's value is asked
    // for.
    const uint8_t* state;
    int32_t resource[2];
    int32_t x[2], y[2];
};
const Lamp kLamps[7] = {
    {g_cdu_lamp_msg, {4126, 4158}, {395, 262}, {462, 307}},
    {g_cdu_lamp_exec, {4114, 4146}, {343, 227}, {366, 242}},
    {g_cdu_lamp_ofst, {4129, 4161}, {395, 262}, {523, 348}},
    {g_cdu_lamp_upper_left, {4117, 4149}, {15, 10}, {462, 307}},
    {g_cdu_lamp_fail, {4120, 4152}, {15, 10}, {523, 348}},
    {g_cdu_brt_rocker, {4132, 4164}, {327, 217}, {325, 216}},
    {g_cdu_lamp_kbd, {4123, 4155}, {283, 187}, {3, 2}},
};

// The element callback is not told which CDU or lamp it serves, so both are template arguments.
// The state byte is returned unscaled, and the lamp elements have three images.
template <int Cdu, int L>
double cdu_lamp_value(const plat::GaugeElement*) {
    return double(kLamps[L].state[Cdu]);
}
template <int Cdu, std::size_t... L>
constexpr std::array<plat::ElementValue, 7> lamp_callbacks(std::index_sequence<L...>) {
    return {&cdu_lamp_value<Cdu, int(L)>...};
}
constexpr std::array<plat::ElementValue, 7> kLampValues[2] = {lamp_callbacks<0>(std::make_index_sequence<7>{}),
                                                               lamp_callbacks<1>(std::make_index_sequence<7>{})};

// Both CDUs share the bezel of layout 0 but differ in layout 1. The other sets lie 0x1000 apart:
// 4112, 8208, 12304.
constexpr int32_t kBezel[2][2] = {{4112, 4144}, {4112, 4167}};   // set 1, [CDU][layout]
constexpr int32_t kScreenResource[2] = {4113, 4145};
constexpr int32_t kScreenPos[2][2] = {{64, 37}, {42, 24}};
constexpr int32_t kScreenSize[2][2] = {{304, 256}, {200, 168}};

// Lays out the chain that the drawing code addresses by number: bezels of the three sets at 0 to
// 2, the screen at 3, then seven lamps per set from 4 on. The last lamp is 4 + 2 * 7 + 6 = 24.
// Changing this order means changing show_lighting_set and cdu_pre_draw as well.
void build_chain(plat::GaugeElement* chain, int cdu, int layout) {
    for (int set = 0; set < 3; ++set)
        chain[set] = plat::GaugeElement{.dc = nullptr, .width = 0, .height = 0,
                                        .resource_id = kBezel[cdu][layout] + set * 0x1000};
    chain[3] = plat::GaugeElement{.dc = nullptr, .width = kScreenSize[layout][0], .height = kScreenSize[layout][1],
                                  .resource_id = kScreenResource[layout], .x = kScreenPos[layout][0],
                                  .y = kScreenPos[layout][1]};
    for (int set = 0; set < 3; ++set)
        for (int l = 0; l < 7; ++l)
            chain[4 + set * 7 + l] = plat::GaugeElement{
                .dc = nullptr, .width = 0, .height = 0, .resource_id = kLamps[l].resource[layout] + set * 0x1000,
                .x = kLamps[l].x[layout], .y = kLamps[l].y[layout], .image_count = 3,
                .value = kLampValues[cdu][l]};
    // Links each element to the next one and stops one short, so the last element keeps no child.
    for (int i = 0; i + 1 < kCduChainLength; ++i) chain[i].child = &chain[i + 1];
}

// Returns a value only so that it can initialise a constant, which makes it run during static
// initialisation.
bool build_chains() {
    for (int cdu = 0; cdu < 2; ++cdu)
        for (int layout = 0; layout < 2; ++layout) build_chain(g_cdu_elements[cdu][layout], cdu, layout);
    return true;
}

// Bitmap set by panel lighting: 0 set 1, 1 set 3, otherwise set 2. The screen (element 3) stays.
void show_lighting_set(const plat::GaugeHeader* gauge) {
    int set = g_gauge_lighting_mode == GaugeLighting::kNone ? 0 : g_gauge_lighting_mode == GaugeLighting::kLit ? 2 : 1;
    for (int s = 0; s < 3; ++s) {
        chain_show(gauge, s, s, s == set);
        // Set index 1 covers lamps 11 to 17. Showing one set and hiding the other two keeps the
        // stacked bitmaps from being drawn together.
        chain_show(gauge, 4 + s * 7, 10 + s * 7, s == set);
    }
}

void cdu_pre_draw(const plat::GaugeHeader* gauge, int cdu) {
    plat::GaugeElement* screen = chain_element(gauge, 3);
    if (!screen) return;
    const ShowRule rules[] = {{cdu == 0 ? 10185u : 10205u, "Standard"},
                              {10, "THR"},
                              {cdu == 0 ? 10195u : 10200u, cdu == 0 ? "CAPT_IFR" : "FO_IFR"},
                              {0, "VC"}};
    // CDU 1 uses display unit 4 and CDU 2 display unit 5.
    int unit = 4 + cdu;
    // If no rule shows this instance, its screen is painted black, so no old picture stays on it.
    // The last argument of present_unit is true while the blank timer is zero or more.
    if (instance_shown(gauge, rules, 4, &g_display_units[unit].vc_keepalive))
        present_unit(gauge, screen, unit, g_cdu_blank_timer[cdu] >= 0);
    else
        paint_black(screen);
}

void cdu_gauge(plat::GaugeHeader* gauge, int32_t service_id, int cdu) {
    // Other services return before the module is entered, so they cost nothing more than this
    // test.
    if (service_id != plat::kServicePreUpdate && service_id != plat::kServicePreDraw) return;
    ModuleEntry entry;
    if (service_id == plat::kServicePreUpdate)
        show_lighting_set(gauge);
    else
        cdu_pre_draw(gauge, cdu);
}

}  // namespace

// Indexed by CDU and then by layout, in the same way as the element chains.
std::array<plat::MouseRect, kCduRectCount> g_cdu_mouse_rects[2][2] = {{cdu_rects<0>(0), cdu_rects<0>(1)},
                                                                       {cdu_rects<1>(0), cdu_rects<1>(1)}};
plat::GaugeElement g_cdu_elements[2][2][kCduChainLength];
namespace {
// Has to stand after the element array, which its initialiser fills.
const bool g_cdu_chains_built = build_chains();
}

void cdu_key_event(int32_t id, int32_t flags) {
    // Brings CDU 2's ids down to CDU 1's so that one switch serves both. The commands still carry
    // the original id, which tells the receiver which CDU was used.
    int32_t base = id >= kFirstKeyId + kCduIdOffset ? id - kCduIdOffset : id;
    uint32_t f = static_cast<uint32_t>(flags);
    switch (base) {
    case kBrtDown: send_brt(id, flags); return;
    case kExec: send_control_command(id, 1.0, 0.0, 0.0); return;
    // CLR tests for the release, so a repeat while the key is held still counts as pressed and
    // sends 0.0. The default case tests for the press instead, and treats other events as a
    // release.
    case kClr: send_control_command(id, 1.0, (f & plat::kMouseLeftRelease) ? 1.0 : 0.0, 0.0); return;
    default: send_control_command(id, 1.0, (f & plat::kMouseLeftSingle) ? 0.0 : 1.0, 0.0); return;
    }
}

void cdu1_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) { cdu_gauge(gauge, service_id, 0); }
void cdu2_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) { cdu_gauge(gauge, service_id, 1); }

LOAD_VALUES(g_cdu_chains_built, g_cdu_elements, g_cdu_mouse_rects)
