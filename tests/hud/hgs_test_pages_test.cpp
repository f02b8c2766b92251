/*
 * Draws the HUD's test pages onto a recording surface and checks the figures and texts that come
 * out by position, wording and alignment. A case writes its inputs into the global g_hgs;
 * Page::draw then switches the test on, selects the page and runs draw_hud, and the lookups on the
 * returned Page read the recorded figures. The global record keeps its values from one case to the
 * next, so inputs must be written before the draw that reads them, and a value that is not written
 * again still holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "hud/draw/hud_frame.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"

namespace gfx = plat::gfx;

namespace hgs_test_pages_test {

// What the HUD entry draws with the test on, on an 800 x 600 recording surface (device pixels are design
// units), less the transform's set-up.
struct Page {
    std::vector<gfx::DrawRecord> records;

    // The two writes to g_hgs stay in force after the call. Recording has to start before draw_hud
    // runs, and the records are taken while the surface still exists; the figures are moved into
    // the Page, so it stays usable after both handles are deleted.
    static Page draw(int32_t page, int32_t vc = 0) {
        g_hgs.test_active = 1;
        g_hgs.test_page = page;
        gfx::Dc dc = gfx::create_surface_dc(800, 600);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        draw_hud(g, vc, 800, 600);
        Page p;
        for (gfx::DrawRecord& r : gfx::dc_take_records(dc))
            if (r.op != "reset_clip") p.records.push_back(std::move(r));
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
        return p;
    }
    // Joins the texts anchored at exactly (x, y) in drawing order, with a bar between them, so a
    // label with a cursor on the same spot reads "ADIRU-IR|> ". An empty result means that no
    // text, or only empty text, sits there.
    std::string text_at(float x, float y) const {
        std::string s;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.points[0].x == x && r.points[0].y == y) s += (s.empty() ? "" : "|") + r.text;
        return s;
    }
    // The first match in drawing order, or null. The pointer leads into this Page's own records,
    // so the Page has to outlive its use.
    const gfx::DrawRecord* text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == s) return &r;
        return nullptr;
    }
    // Only a figure's first point is compared, and a figure without points is passed over before
    // that point is read.
    int count(const std::string& op, float x, float y) const {
        int n = 0;
        for (const gfx::DrawRecord& r : records)
            n += r.op == op && !r.points.empty() && r.points[0].x == x && r.points[0].y == y;
        return n;
    }
};

// Clearing first keeps the tail of a longer identifier from showing behind a shorter one. The copy
// leaves out the terminator and stops at the field's size, so JX737MAX fills the field with no
// zero after it.
void set_id(const char* id) {
    std::memset(g_hgs.aircraft_id, 0, sizeof g_hgs.aircraft_id);
    std::memcpy(g_hgs.aircraft_id, id, std::min(std::strlen(id), sizeof g_hgs.aircraft_id));
}

}  // namespace hgs_test_pages_test

using namespace hgs_test_pages_test;

// A page the computer does not have draws nothing at all, and the test pages replace the symbology whatever
// the combiner's state.
TEST(HgsTestPages, UnknownPagesDrawOnlyTheBackground) {
    g_hgs.display_state = HgsDisplay::kHidden;
    // The numbers just above page 9 and just below page 0, and both ends of the integer range, so
    // that a page number used without a check on either side would show up.
    for (int32_t page : {10, -1, INT_MIN, INT_MAX}) EXPECT_TRUE(Page::draw(page).records.empty()) << page;
    const Page menu = Page::draw(0, 1);
    ASSERT_NE(menu.text("HGS TEST MENU"), nullptr);
    EXPECT_EQ(menu.text("HGS TEST MENU")->align, gfx::kAlignCentre);
    for (const gfx::DrawRecord& r : menu.records)
        if (r.op == "text") {
            EXPECT_FLOAT_EQ(r.font_size, 22.0f) << r.text;
        }
}

// The identifier is eight characters without a terminator of its own: what follows it in the record never
// shows, and an empty one leaves the line ending in "# ".
TEST(HgsTestPages, AircraftIdentifierIsBoundedToItsField) {
    struct Case {
        const char* id;
        const char* menu_line;
        const char* current;
    } cases[] = {
        {"JX737MAX", "A/C ID #JX737MAX ", "JX737MAX "},
        {"", "A/C ID # ", " "},
        {"N12", "A/C ID #N12 ", "N12 "},
    };
    // Four equal bytes read the same in either byte order. Only the eight-character case has no
    // zero of its own to stop at, so it is the one where a read running on would add these
    // letters.
    g_hgs.test_index = 0x41414141;   // "AAAA" right after the field
    for (const Case& c : cases) {
        set_id(c.id);
        EXPECT_EQ(Page::draw(0).text_at(400, 149), c.menu_line);
        EXPECT_EQ(Page::draw(3).text_at(442, 97), c.menu_line);
        EXPECT_EQ(Page::draw(7).text_at(542, 230), c.current);
    }
}

// Menu rows lie 26 units apart from y 227, so row 4 is at 227 + 4 * 26 = 331 and row 9 at 461. The
// sensor items stand in two columns of six: item 5 ends the left one at 200 + 5 * 26 = 330, and
// item 6 starts the right one at y 200 again. An index just outside either list leaves the page
// without a cursor.
TEST(HgsTestPages, MenuAndSensorCursors) {
    struct Menu {
        int32_t row;
        float y;   // 0: no cursor
    } rows[] = {{0, 227}, {4, 331}, {9, 461}, {10, 0}, {-1, 0}};
    for (const Menu& m : rows) {
        g_hgs.test_select_a = m.row;
        const Page p = Page::draw(0);
        if (m.y) {
            // The cursor shares its row's anchor and is drawn after the label, so the joined text
            // from the first bar on is the bar and the cursor alone.
            EXPECT_EQ(p.text_at(260, m.y).substr(p.text_at(260, m.y).find('|')), "|> ") << m.row;
        }
        // Counted over the whole page, so that a second cursor on another row would fail too.
        int cursors = 0;
        for (const gfx::DrawRecord& r : p.records) cursors += r.text == "> ";
        EXPECT_EQ(cursors, m.y ? 1 : 0) << m.row;
        if (m.y) {
            EXPECT_EQ(p.text("> ")->points[0].y, m.y);
        }
        if (m.y) {
            EXPECT_EQ(p.text("> ")->align, gfx::kAlignRightMiddle);
        }
    }
    // The last case left test_select_a at -1, so row 9's label is read here without a cursor
    // joined to it.
    EXPECT_EQ(Page::draw(0).text_at(260, 461), "PERFORM SOFTWARE LOAD");
    EXPECT_EQ(Page::draw(0).text_at(260, 500), "<TEST> TO EXIT");

    struct Sensor {
        int32_t item;
        float x, y;   // x 0: no cursor
        const char* label;
    } items[] = {{0, 217, 200, "ADIRU-IR"}, {5, 217, 330, "DME / ADF"}, {6, 446, 200, "FCC / AT"},
                 {11, 446, 330, "DISCRETES"}, {12, 0, 0, ""}, {-1, 0, 0, ""}};
    for (const Sensor& s : items) {
        g_hgs.test_select_b = s.item;
        const Page p = Page::draw(4);
        const gfx::DrawRecord* cursor = p.text("> ");
        // Fatal on a mismatch, since the lines below read through the pointer; the cases with x 0
        // expect null and end at the continue.
        ASSERT_EQ(cursor != nullptr, s.x != 0) << s.item;
        if (!cursor) continue;
        EXPECT_EQ(cursor->points[0].x, s.x);
        EXPECT_EQ(cursor->points[0].y, s.y);
        EXPECT_EQ(p.text_at(s.x, s.y), std::string(s.label) + "|> ");
    }
}

// Each typed character of the control panel's entry in its own place, up to the entry mark, four at most.
TEST(HgsTestPages, IdentificationEntryShowsTheTypedCharacters) {
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    } cases[] = {
        {"12_", {"1", "2"}},  {"ABCDEF", {"A", "B", "C", "D"}}, {"_", {}}, {"", {}}, {"9_8", {"9"}},
    };
    for (const Case& c : cases) {
        // The copy brings no terminator, so the field is zeroed first; otherwise "_" typed after
        // "ABCDEF" would leave BCDEF standing behind the mark.
        std::memset(g_hgs.hcp_gs_text, 0, sizeof g_hgs.hcp_gs_text);
        std::memcpy(g_hgs.hcp_gs_text, c.typed, std::strlen(c.typed));
        const Page p = Page::draw(7);
        std::vector<std::string> shown;
        // The position filter leaves out the prompt, which stands on the same line at x 231.
        for (const gfx::DrawRecord& r : p.records)
            if (r.op == "text" && r.points[0].y == 272.0f && r.points[0].x >= 542.0f) {
                // The number of characters found so far gives the place: 542, 557, 572 and 587 for
                // A to D, while E and F must not appear.
                EXPECT_EQ(r.points[0].x, 542.0f + 15.0f * float(shown.size())) << r.text;
                shown.push_back(r.text);
            }
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(p.count("rectangle", 543, 260), 1);
        EXPECT_EQ(p.text_at(231, 272), "ENTER NEW ID:");
    }
}

// The list has eight rows, 26 units apart from y 240, and its items run from 0 to 24. A start of
// 24 leaves a single row, and a negative start keeps its blank rows: at -3, item 0 stands on the
// fourth row, at 240 + 26 * 3 = 318, and item 4 on the last.
TEST(HgsTestPages, OptionListRowsAndArrows) {
    struct Case {
        int32_t first;
        int32_t from, to;   // items shown
        bool up, down;
    } cases[] = {
        {0, 0, 7, false, true}, {15, 15, 22, true, true}, {16, 16, 23, true, false},
        {17, 17, 24, true, false}, {24, 24, 24, true, false}, {-3, 0, 4, false, true},
    };
    const char* first_names[] = {"DUAL FMC INSTALLATION", "DUAL ADF INSTALLATION", "A/T INSTALLATION"};
    for (const Case& c : cases) {
        g_hgs.test_index = c.first;
        const Page p = Page::draw(9);
        std::vector<float> rows;
        for (const gfx::DrawRecord& r : p.records)
            if (r.op == "text" && r.points[0].x == 90.0f) rows.push_back(r.points[0].y);
        // Fatal, so that front() below is not reached with an empty list; the cases all expect at
        // least one row.
        ASSERT_EQ(int(rows.size()), c.to - c.from + 1) << c.first;
        EXPECT_EQ(rows.front(), 240.0f + 26.0f * float(c.from - c.first)) << c.first;
        // Each arrow is recorded as two figures, a line and a run of lines, which must come and go
        // together.
        EXPECT_EQ(p.count("line", 80, 231), c.up ? 1 : 0) << c.first;
        EXPECT_EQ(p.count("lines", 76, 237), c.up ? 1 : 0) << c.first;
        EXPECT_EQ(p.count("line", 80, 414), c.down ? 1 : 0) << c.first;
        EXPECT_EQ(p.count("lines", 76, 424), c.down ? 1 : 0) << c.first;
    }
    // Starting at 17 puts item 24 on the eighth row, at 240 + 7 * 26 = 422.
    g_hgs.test_index = 17;
    Page p = Page::draw(9);
    EXPECT_EQ(p.text_at(90, 240), "GLS TAKEOFF GUIDANCE");
    EXPECT_EQ(p.text_at(572, 240), "FALSE");
    EXPECT_EQ(p.text_at(90, 422), "IAN");
    g_hgs.test_index = 0;
    p = Page::draw(9);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(p.text_at(90, 240.0f + 26.0f * r), first_names[r]);
    EXPECT_EQ(p.text_at(572, 240), "TRUE");
    // Item 6 stands at 240 + 6 * 26 = 396; the values share their items' heights, in a column at x
    // 572.
    EXPECT_EQ(p.text_at(572, 396), "FALSE");   // RUNWAY LENGTH METERS
    EXPECT_EQ(p.text_at(135, 196), "OPC ITEM");
}

// text_at returns everything at the anchor, so a second text drawn over one of these would fail as
// well.
TEST(HgsTestPages, FixedPagesPlaceTheirTexts) {
    struct Case {
        int32_t page;
        float x, y;
        const char* text;
        gfx::Align align;
    } cases[] = {
        {1, 230, 227, "OPS", gfx::kAlignRightMiddle},       {1, 320, 331, "(9801-5430-301)", gfx::kAlignLeftMiddle},
        {2, 87, 249, "AIII", gfx::kAlignLeftMiddle},        {2, 87, 380, "NO CAPABILITY FAULTS DETECTED", gfx::kAlignLeftMiddle},
        {3, 152, 97, "LEG# 1", gfx::kAlignLeftMiddle},      {3, 87, 207, "EFFECT", gfx::kAlignLeftMiddle},
        {5, 400, 97, "EXISTING FAULTS", gfx::kAlignCentre}, {5, 87, 380, "NO FAULTS DETECTED", gfx::kAlignLeftMiddle},
        {6, 443, 180, "9801-5070-00X", gfx::kAlignLeftMiddle}, {6, 118, 206, "HCCI", gfx::kAlignLeftMiddle},
        {6, 648, 275, "OGOOOOO", gfx::kAlignCentre},        {6, 400, 328, "HGS COMPATIBILITY/INTEGRITY FAULTS", gfx::kAlignCentre},
        {9, 400, 130, "OPC CONFIGURATION", gfx::kAlignCentre},
    };
    for (const Case& c : cases) {
        const Page p = Page::draw(c.page);
        EXPECT_EQ(p.text_at(c.x, c.y), c.text) << c.page;
        // The check above does not end the test, so a missing text is reported there and skipped
        // here instead of being read through null.
        if (p.text(c.text)) {
            EXPECT_EQ(p.text(c.text)->align, c.align) << c.text;
        }
    }
    // The fault tables' rules on the pages that have them.
    for (int32_t page : {2, 3, 5}) {
        const Page p = Page::draw(page);
        EXPECT_EQ(p.count("line", 93, 225), 1) << page;
        EXPECT_EQ(p.count("line", 260, 183), 1) << page;
    }
    EXPECT_EQ(Page::draw(6).count("line", 37, 303), 1);
}

// The test display is the symbology itself, the heading and mode texts among it, less what declutter hides.
TEST(HgsTestPages, TestDisplayDrawsTheSymbology) {
    // Page 8 has to show the symbology although the display state says hidden. With heading_use_a
    // set, 123.0 in heading_a_deg reads H 123.
    g_hgs.display_state = HgsDisplay::kHidden;
    g_hgs.mode = 0;
    g_hgs.heading_use_a = 1;
    g_hgs.heading_a_deg = 123.0f;
    g_hgs_declutter = 0;
    EXPECT_EQ(Page::draw(8).text_at(400, 69), "H 123");
    g_hgs_declutter = 1;
    EXPECT_EQ(Page::draw(8).text_at(400, 69), "");
    EXPECT_EQ(Page::draw(0).text_at(400, 69), "");
}
