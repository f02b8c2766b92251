// Page 7, Non-Normal Configuration: the 23 configurations an ENROUTE landing can be made in, on two list
// pages, one picked and confirmed with COMPLETE.
#include <cstdio>
#include <iterator>

#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// Rows are numbered from 1, so kRowIdBase may equal kCancel: item 1 gets id 205 and item 23 gets
// id 227. The click code takes the same 204 off again to get the item number.
enum : int32_t { kPrevious = 201, kNext = 202, kComplete = 203, kCancel = 204, kRowIdBase = 204 };
constexpr int32_t kRowsPerPage = 14, kListPages = 2;

struct Configuration {
    const char16_t* first;
    const char16_t* second;   // nullptr: one line
};
// The position here is the configuration's number: item n is entry n - 1, and n is what
// landing_pending_config holds. Inserting or moving an entry therefore renumbers those after it.
// NONE is item 1, because 0 stands for nothing picked.
constexpr Configuration kConfigurations[] = {
    {u"NONE", nullptr},
    {u"All FLAPS UP LANDING", nullptr},
    {u"ANTISKID INOPERATIVE", u"(FLAPS 15)"},
    {u"ANTISKID INOPERATIVE", u"(FLAPS 30)"},
    {u"ANTISKID INOPERATIVE", u"(FLAPS 40)"},
    {u"JAMMED OR RESTRICTED FLIGHT", u"CONTROLS (FLAPS 15)"},
    {u"LEADING EDGE FLAPS TRANSIT", u"(FLAPS 15)"},
    {u"LOSS OF SYSTEM A (FLAPS 15)", nullptr},
    {u"LOSS OF SYSTEM A (FLAPS 30)", nullptr},
    {u"LOSS OF SYSTEM A (FLAPS 40)", nullptr},
    {u"LOSS OF SYSTEM A AND B", u"(FLAPS 15)"},
    {u"LOSS OF SYSTEM B (FLAPS 15)", nullptr},
    {u"MANUAL REVERSION (FLAPS 15)", nullptr},
    {u"ONE ENGINE INOPERATIVE", u"LANDING (FLAPS 15)"},
    {u"ONE ENGINE INOPERATIVE", u"LANDING (FLAPS 30)"},
    {u"STABILIZER TRIM INOPERATIVE", u"(FLAPS 15)"},
    {u"TRAILING EDGE FLAP ASYMMETRY", u"(1 \u2264 FLAP LEVER <15)"},
    {u"TRAILING EDGE FLAP ASYMMETRY", u"(FLAP LEVER 15 or 25)"},
    {u"TRAILING EDGE FLAP ASYMMETRY", u"(FLAP LEVER 30)"},
    {u"TRAILING EDGE FLAP Disagree", u"(1 \u2264 INDICATED FLAPS <15)"},
    {u"TRAILING EDGE FLAP DISAGREE", u"(15 \u2264 INDICATED FLAPS <30)"},
    {u"TRAILING EDGE FLAP DISAGREE", u"(30 \u2264 INDICATED FLAPS <40)"},
    {u"TRAILING EDGE FLAPS UP", u"LANDING"},
};
constexpr int32_t kItems = int32_t(std::size(kConfigurations));
// The click code accepts row ids 205 to 227 only, so a changed number of entries has to be matched
// there.
static_assert(kItems == 23);

// item is the configuration's number from 1, r the row on the screen from 0. The last row, r = 13,
// starts at y = 512 and ends at 542, just above the push buttons at 549.
void row(const PerfTools& t, EfbUnit& u, int32_t item, int32_t r) {
    const float y = 70.0f + 34.0f * float(r);
    gfx::fill_rectangle(t.g, t.grey, 100, y, 247, 30);
    const Configuration& c = kConfigurations[item - 1];
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle};
    if (c.second) {
        gfx::draw_string_utf16(t.g, c.first, t.font15, 130, y + 9, kAnchors[0], t.white);
        gfx::draw_string_utf16(t.g, c.second, t.font15, 130, y + 23, kAnchors[0], t.white);
    } else {
        gfx::draw_string_utf16(t.g, c.first, t.font15, 130, y + 16, kAnchors[0], t.white);
    }
    // The hit test is part of drawing: the row under the pointer leaves its id as the hot button,
    // 219 for item 15.
    if (perf_pointer_in(u, 100, y, 247, 30)) {
        u.hot_button_draw = kRowIdBase + item;
        gfx::draw_rectangle(t.g, t.white_pen, 100, y, 247, 30);
    }
    // The background diamond goes first; the smaller green one over it leaves a rim 2 units wide,
    // so the order matters.
    perf_diamond(t, t.background, 115, y + 15, 10);
    if (item == u.landing_pending_config) perf_diamond(t, t.green, 115, y + 15, 8);
}

}  // namespace

void efb_draw_nonnormal_config(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    PerfTools t{};
    perf_tools_make(t, g, u);
    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 42, 277, 544);
    // The list page lives in the unit's landing dispatch word: 1 or 2.
    const int32_t page = u.landing_dispatch == kListPages ? kListPages : 1;
    u.button_state[kPrevious] = page == 1 ? kStateDisabled : kStateUsable;
    u.button_state[kNext] = page == 1 ? kStateUsable : kStateDisabled;
    perf_text(t, "Non-Normal Configuration", t.font15, 223.5f, 55, kEfbCentre, t.white);
    char text[8];
    std::snprintf(text, sizeof text, "%d/2", page);
    perf_text(t, text, t.font15, 357, 55, kEfbRight, t.white);
    // Page 1 starts at item 1 and page 2 at 14 * 2 - 13 = 15.
    const int32_t first = kRowsPerPage * page - (kRowsPerPage - 1);
    // The second condition ends page 2 after nine rows, at item 23; without it row() would read
    // past the table.
    for (int32_t r = 0; r < kRowsPerPage && first + r <= kItems; ++r) row(t, u, first + r, r);
    // Opening the page sets the pending configuration to 0, so COMPLETE stays disabled until a row
    // is picked. The states are set before the buttons are drawn because the drawing follows them.
    u.button_state[kComplete] = u.landing_pending_config < 1 ? kStateDisabled : kStateUsable;
    u.button_state[kCancel] = kStateUsable;
    perf_push_button(t, u, t.f16, kComplete, 103.5f, 549, 90, 30, "COMPLETE");
    perf_push_button(t, u, t.f16, kCancel, 253.5f, 549, 90, 30, "CANCEL");
    perf_tools_release(t);
}
