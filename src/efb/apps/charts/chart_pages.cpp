// ROUTE SETUP (page 9), the chart lists (page 11) and CHART UTILITIES (page 14).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "efb/apps/charts/chart_index.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/apps/common/efb_word_wrap.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "sim/sim_mirror.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kTitleX = 223.5f, kTitleY = 10.0f, kCounterX = 417.0f;
constexpr int32_t kRowsPerPage = 10, kRowsPerColumn = 5;
// A row's button id is its base plus its place on the page, so the ten clip rows take 253 to 262,
// the edit rows 274 to 283 and the previews 284 to 293. The blocks run right up to other ids (263
// is the airport search, 294 the view's clip toggle), so more rows per page would need new bases.
constexpr int32_t kClipRowFirst = 253, kEditRowFirst = 274, kPreviewFirst = 284;
// Six tabs from each base: 246 to 251 for the airports and 266 to 271 for the categories, just
// below the ids 252 and 272.
constexpr int32_t kAirportTabFirst = 246, kCategoryTabFirst = 266;
constexpr int32_t kRowTitleChars = 24, kEditRowTitleChars = 18;
constexpr float kEditNarrowing = 40.0f;
// The entry fields 37 to 42 belong to the airport slots 0 to 5 in order.
constexpr int32_t kFieldChartFirst = 37;
constexpr int32_t kSearchMinChars = 2;
constexpr int32_t kKeyboardTop = 330;
// In ticks: the cursor shows for the first 8 of each 16.
constexpr int32_t kCursorPeriod = 16, kCursorOn = 8;

enum : int32_t {
    kIdEditClip = 252, kIdAirportSearch = 263, kIdRouteSetup = 264, kIdUtilities = 265, kIdCancel = 272,
    kIdComplete = 273, kIdExitQuick = 303, kIdFmsAirports = 304, kIdOtherClip = 305, kIdNearest = 306,
    kIdChartClip = 307, kIdUseFms = 243, kIdShowOther = 244, kIdRequest = 245, kIdSearchIdent = 65,
    kIdSearchAll = 66, kIdOriginBox = 237,
};

// Tab labels for slots without an ident, in slot order; ROUTE SETUP labels its boxes in the same
// order.
constexpr const char* kSlotNames[kEfbChartSlots] = {"ORIG", "DEST", "ALT1", "ALT2", "ALT3", "ALT4"};

void header(const ChartTools& t, const char* subtitle, float subtitle_y) {
    chart_text(t, "TERMINAL CHARTS", t.f16, kTitleX, kTitleY, kChartCentre, t.white);
    chart_text(t, subtitle, t.font18, kTitleX, subtitle_y, kChartCentre, t.white);
}

void counter(const ChartTools& t, int32_t page, int32_t pages) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", page, pages);
    chart_text(t, text, t.f16, kCounterX, kTitleY, kChartRight, t.white);
}

// One of the two is enough to enable the buttons that take the flight plan's airports.
bool fms_airports(void) { return g_efb_aircraft.origin[0] || g_efb_aircraft.destination[0]; }

// The centre stays at (x + 12, y + 21) whatever the inset. Inset 0 spans x + 4 to x + 20 and inset
// 2 spans x + 6 to x + 18, so a second diamond drawn on the first leaves a rim of it.
void diamond(const ChartTools& t, gfx::Brush b, float x, float y, float inset) {
    const gfx::PointF p[] = {{x + 4 + inset, y + 21}, {x + 12, y + 13 + inset}, {x + 20 - inset, y + 21},
                             {x + 12, y + 29 - inset}};
    gfx::fill_polygon(t.g, b, p, 4);
}

// The points fit the 20.8-unit square that the list also uses for its category box, with (x, y) as
// its top left corner.
void check_mark(const ChartTools& t, float x, float y) {
    const gfx::PointF p[] = {{x + 2.4f, y + 9.6f}, {x + 4.8f, y + 9.6f}, {x + 7.2f, y + 14.4f}, {x + 18.4f, y + 1.6f},
                             {x + 19.2f, y + 2.4f}, {x + 7.2f, y + 19.2f}, {x + 1.6f, y + 11.2f}};
    gfx::fill_polygon(t.g, t.white, p, 7);
}

// The face comes first, as it would cover the hot outline that the hit box draws; the page and
// arrow figure then goes on top. The figure is not scaled, so it fits this 35 x 57 button alone.
void preview_button(const ChartTools& t, int32_t id, float x, float y) {
    chart_face(t, id, x, y, 35, 57, true);
    chart_hit_box(t, id, x, y, 35, 57);
    gfx::fill_rectangle(t.g, t.light, x + 7, y + 2, 20, 31);
    gfx::draw_rectangle(t.g, t.background_pen, x + 7, y + 2, 20, 31);
    gfx::draw_line(t.g, t.background_pen, x + 7, y + 9, x + 27, y + 9);
    gfx::draw_line(t.g, t.background_pen, x + 7, y + 26, x + 27, y + 26);
    gfx::draw_line(t.g, t.background_pen, x + 17, y + 2, x + 17, y + 9);
    gfx::draw_line(t.g, t.background_pen, x + 17, y + 26, x + 17, y + 33);
    const gfx::PointF arrow[] = {{x + 24, y + 13}, {x + 30, y + 19}, {x + 26, y + 19}, {x + 26, y + 25},
                                 {x + 22, y + 25}, {x + 22, y + 19}, {x + 18, y + 19}};
    gfx::fill_polygon(t.g, t.green, arrow, 7);
    gfx::draw_polygon(t.g, t.black1, arrow, 7);
}

// One row of the list: its face, its wrapped title, its category and, by mode, its clip mark and preview.
void list_row(const ChartTools& t, const ChartRecord& c, int32_t n, bool edit, bool quick) {
    EfbUnit& u = *t.u;
    // Here n counts the rows drawn on this page, not the record's place in the list. For n = 7
    // outside edit mode the row stands at x = 228, top = 70 * 3 + 43 = 253.
    const int32_t col = n / kRowsPerColumn, row = n % kRowsPerColumn;
    const float e = edit ? kEditNarrowing : 0.0f;
    const float top = 70.0f * float(row + 1) + 43.0f;
    // Editing narrows both columns by 40 to make room for the previews between them: the left row
    // covers 2 to 178.5 and the right one 268 to 444.5, with the previews at 184.5 and 227.5.
    const float x = 2.0f + float(col) * (226.0f + e), w = 216.5f - e;
    const int32_t id = (edit ? kEditRowFirst : kClipRowFirst) + n;
    chart_face(t, id, x, top, w, 57, !(quick && u.chart_clip_edit));
    chart_hit_box(t, id, x, top, w, 57);
    // "%s (%s)" of a full index number and title is longer than a row's line: it is cut to one.
    std::string title = std::string(c.index_number) + " (" + c.title + ")";
    // The min lets resize shorten the text but never pad it with null characters; the last place
    // of the slot is left for the terminator.
    title.resize(std::min(title.size(), size_t(kEfbWrapSlot - 1)));
    // The count picks a row of kOffsets by count - 1, so it is held to at least 1 and at most the
    // table's size. The buffer starts zeroed, and chart_text draws nothing for a line left empty.
    char lines[kEfbWrapLines][kEfbWrapSlot] = {};
    const int32_t count = std::clamp(efb_word_wrap(title.c_str(), lines, edit ? kEditRowTitleChars : kRowTitleChars), 1,
                                     kEfbWrapLines);
    // Offsets of the lines from the row's middle, one table row per line count: two lines stand 14
    // units apart, three 14 and four 13, so that the block stays centred in the 57-unit face.
    static constexpr float kOffsets[kEfbWrapLines][kEfbWrapLines] = {
        {0, 0, 0, 0}, {-7, 7, 0, 0}, {-14, 0, 14, 0}, {-19.5f, -6.5f, 6.5f, 19.5f}};
    for (int32_t k = 0; k < count; ++k)
        chart_text(t, lines[k], t.font15, x + 30, top + 29 + kOffsets[count - 1][k], kChartLeft, t.white);
    const bool by_category = edit || quick;
    // The box moves to the top of the row when a mark may stand below it; otherwise it is about
    // centred, 18 + 10.4 being near half of 57.
    chart_category_box(t, c.category, x + 5, top + (by_category ? 5.0f : 18.0f), 20.8f);
    if (by_category) {
        if (edit) gfx::fill_rectangle(t.g, t.background, x + 5, top + 31, 20.8f, 20.8f);
        // Editing shows the mark held in the record itself, while the quick-use list marks the one
        // chart whose number the unit keeps.
        if ((edit && c.clip_mark) || (quick && c.number == u.chart_kept_number)) check_mark(t, x + 5, top + 31);
    }
    if (edit) preview_button(t, kPreviewFirst + n, 184.5f + 43.0f * float(col), top);
}

// The same six boxes serve as airport tabs or category tabs, and the selected value is a slot or a
// category to match. Box 4 is the second of the lower line: x = 129.5 + 65 = 194.5, y = 491 + 48 =
// 539.
void tabs(const ChartTools& t, bool clip_mode, int32_t selected) {
    const EfbUnit& u = *t.u;
    gfx::draw_rectangle(t.g, t.cyan_pen, 123.5f, 463, 200, 125);
    chart_text(t, clip_mode ? "CHART CLIP AIRPORT" : "CHART TYPE", t.f16, kTitleX, 479, kChartCentre, t.white);
    for (int32_t i = 0; i < kEfbChartSlots; ++i) {
        const float x = 129.5f + 65.0f * float(i % 3), y = 491.0f + 48.0f * float(i / 3);
        gfx::fill_rectangle(t.g, t.grey, x, y, 58, 42);
        if (clip_mode) {
            const char* ident = u.chart_airports[i].ident;
            chart_text(t, ident[0] ? ident : kSlotNames[i], t.f16, x + 22, y + 22, kChartLeft, t.white);
        } else if (i == kChartCategoryAll) {
            chart_text(t, "ALL", t.f16, x + 22, y + 22, kChartLeft, t.white);
        } else {
            chart_category_box(t, i, x + 28, y + 8, 26);
        }
        diamond(t, t.background, x, y, 0);
        if (i == selected) diamond(t, t.green, x, y, 2);
        chart_hit_box(t, (clip_mode ? kAirportTabFirst : kCategoryTabFirst) + i, x, y, 58, 42);
    }
}

}  // namespace

// Two flags give the modes: chart_list_filtered selects the quick-use list whatever the other
// says, chart_clip_edit alone selects editing, and neither gives the plain clip. The mode decides
// the page counter, the records listed, the tabs and the usable buttons.
void chart_draw_list(const ChartTools& t) {
    EfbUnit& u = *t.u;
    // The slot indexes the airports and the lists below, so it is brought into range before either
    // is read.
    const int32_t slot = std::clamp(u.chart_slot, 0, kEfbChartSlots - 1);
    const bool quick = u.chart_list_filtered != 0;
    const bool edit = u.chart_clip_edit && !quick;
    const bool by_category = chart_by_category(u);
    // Clip and category lists keep separate page numbers. A stored page below 1 counts as 1, which
    // keeps the number of records to skip from going negative.
    const int32_t page = std::max(by_category ? u.chart_type_page : u.chart_list_page, 1);
    counter(t, page, by_category ? u.chart_type_pages : u.chart_list_pages);
    header(t, quick ? "QUICK USE CHART LIST" : edit ? "EDIT CHART CLIP" : "CHART CLIP", 30);
    const EfbChartAirport& a = u.chart_airports[slot];
    if (a.ident[0]) {
        char text[64];
        std::snprintf(text, sizeof text, "%s (%s)", a.ident, a.name);
        chart_text(t, text, t.font18, kTitleX, 60, kChartCentre, t.white);
    }
    int32_t skip = (page - 1) * kRowsPerPage, n = 0;
    for (const ChartRecord* c = u.chart_lists[slot]; c && n < kRowsPerPage; c = c->next) {
        // The mode's filter runs before the skipping, so a page is ten listed records: page 3
        // passes over the first 20 that match, however many others lie between them.
        if (!chart_listed(u, *c)) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        list_row(t, *c, n++, edit, quick);
    }
    tabs(t, !by_category, by_category ? u.chart_type : slot);
    uint8_t* s = u.button_state;
    // With both flags set the quick-use list is being edited and offers Complete in place of its
    // exit button.
    if (quick && u.chart_clip_edit) {
        s[kIdComplete] = kStateUsable;
    } else if (quick) {
        s[kIdExitQuick] = kStateUsable;
    } else if (edit) {
        s[kIdCancel] = s[kIdComplete] = kStateUsable;
    } else {
        s[kIdEditClip] = s[kIdAirportSearch] = s[kIdRouteSetup] = s[kIdUtilities] = kStateUsable;
    }
}

void chart_draw_utilities(const ChartTools& t) {
    EfbUnit& u = *t.u;
    header(t, "CHART UTILITIES", 27);
    const LatLon& p = g_efb_aircraft.position;
    // The comparisons are written so that a position that is not a number fails them too, and the
    // nearest-airport search is then disabled.
    const bool position = p.lat >= -90.0 && p.lat <= 90.0 && p.lon >= -180.0 && p.lon <= 180.0;
    uint8_t* s = u.button_state;
    s[kIdFmsAirports] = fms_airports() ? kStateUsable : kStateDisabled;
    s[kIdOtherClip] = kStateUsable;
    s[kIdNearest] = position ? kStateUsable : kStateDisabled;
    s[kIdChartClip] = kStateUsable;
}

void chart_draw_route_setup(const ChartTools& t) {
    EfbUnit& u = *t.u;
    // Page 1 edits slots 0 and 1, page 2 the four alternates in slots 2 to 5; a mode other than 2
    // shows page 1.
    const int32_t page = u.chart_page_mode == 2 ? 2 : 1;
    char text[64];
    std::snprintf(text, sizeof text, "%d / 2", page);
    chart_text(t, text, t.f16, kCounterX, kTitleY, kChartRight, t.white);
    header(t, "ROUTE SETUP", 27);
    chart_text(t, page == 1 ? "ORIGIN" : "ALT1", t.f16, 5, 48, kChartLeft, t.white);
    chart_text(t, page == 1 ? "DESTINATION" : "ALT2", t.f16, 442, 48, kChartRight, t.white);
    if (page == 2) {
        chart_text(t, "ALT3", t.f16, 5, 118, kChartLeft, t.white);
        chart_text(t, "ALT4", t.f16, 442, 118, kChartRight, t.white);
    }
    const bool cursor = int64_t(g_tok_tick18.value.n) % kCursorPeriod < kCursorOn;
    const int32_t first = page == 1 ? 0 : 2, boxes = page == 1 ? 2 : 4;
    for (int32_t k = 0; k < boxes; ++k) {
        // For k = 3 on page 2 this is slot 5: the right-hand box of the lower line, entry field 42
        // and button 242.
        const int32_t slot = first + k;
        const bool left = k % 2 == 0;
        const float x = left ? 5.0f : 238.5f, y = k < 2 ? 60.0f : 130.0f;
        gfx::draw_rectangle(t.g, t.grey2, x, y, 203.5f, 26);
        const char* typed = u.entry_text[kFieldChartFirst + slot];
        // What a box shows goes by precedence: the field being edited shows its typed text even
        // when empty, then text typed but not being edited, and last the slot's airport with its
        // name below the box.
        if (u.entry_field == kFieldChartFirst + slot) {
            std::snprintf(text, sizeof text, cursor ? "%s|" : "%s", typed);
            chart_text(t, text, t.font18, x + 2, y + 13, kChartLeft, t.white);
        } else if (typed[0]) {
            chart_text(t, typed, t.font18, x + 2, y + 13, kChartLeft, t.white);
        } else {
            const EfbChartAirport& a = u.chart_airports[slot];
            chart_text(t, a.ident, t.font18, x + 2, y + 13, kChartLeft, t.white);
            chart_text(t, a.name, t.font18, left ? 5.0f : 442.0f, y + 38, left ? kChartLeft : kChartRight, t.white);
        }
        u.button_state[kIdOriginBox + first + k] = kStateUsable;
    }
    uint8_t* s = u.button_state;
    if (page == 1) s[kIdUseFms] = fms_airports() ? kStateUsable : kStateDisabled;
    s[kIdShowOther] = kStateUsable;
    bool any = false;
    // All slots count, so an alternate entered on page 2 keeps the request usable on page 1.
    for (const EfbChartAirport& a : u.chart_airports) any = any || a.ident[0];
    s[kIdRequest] = any ? kStateUsable : kStateDisabled;
    const int32_t f = u.entry_field;
    // The range test must stand before strlen, as the field number indexes entry_text. One typed
    // character leaves both searches disabled, two enable them.
    const bool typing = f >= kFieldChartFirst && f < kFieldChartFirst + kEfbChartSlots &&
                        std::strlen(u.entry_text[f]) >= size_t(kSearchMinChars);
    s[kIdSearchIdent] = s[kIdSearchAll] = typing ? kStateUsable : kStateDisabled;
    // The stored top and the drawn keyboard share one constant, so the unit's record of its place
    // agrees with the picture.
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(t.g, u.unit_index, kKeyboardTop);
}
