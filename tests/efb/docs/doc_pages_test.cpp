/*
 * Draws unit 0's document pages on a recorded surface and checks the texts, button states and hot
 * button that come out. The tests write the state of the global unit directly, let draw_at run one
 * whole screen pass, then read records, u.button_state and u.hot_button. The tests for tile names,
 * page fit and pan limits skip the drawing and call the layout functions themselves. The unit
 * outlives the fixture, so TearDown has to take out the pointers to fixture members that a test
 * put into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "efb/apps/docs/doc_pages.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_render.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

// Unit 0 drawn on a recorded 447 x 591 surface, the pointer away from every button.
class DocPages : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    gfx::Dc dc = nullptr;
    std::vector<gfx::DrawRecord> records;
    std::vector<EfbDocument*> docs;
    EfbDocument doc{};
    BookmarkNode nodes[3]{};

    void SetUp() override {
        dc = gfx::create_surface_dc(447, 591);
        gfx::dc_start_recording(dc);
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        u.pointer_x = u.pointer_y = -50;
        u.page_id = 45;
        std::snprintf(doc.name, sizeof doc.name, "FCTM");
    }
    void TearDown() override {
        // The manuals belong to docs, so the unit's list is only unhooked here and the loop below
        // deletes the entries. The two histories hold entries of their own and go through
        // free_chain.
        u.doc_list = nullptr;
        free_chain(u.doc_visit_list);
        free_chain(u.doc_toc_history);
        for (EfbDocument* d : docs) delete d;
        for (BookmarkNode& n : nodes) n.next = nullptr;
        doc.bookmarks = nullptr;
        // The contents rows and the open place can point at doc and nodes, which die with the
        // fixture, so both are zeroed before the next test draws from the same unit.
        std::memset(u.toc_rows, 0, sizeof u.toc_rows);
        u.doc_open_place = DocViewSlot{};
        gfx::delete_dc(dc);
    }
    // One screen pass works out button_state and hot_button for this pointer position, so both are
    // to be read after the call. The records of the previous pass are replaced.
    void draw_at(double x, double y) {
        u.pointer_x = x;
        u.pointer_y = y;
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_screen(g, 0);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(dc);
    }
    // Finds the first record whose text is exactly s, or null. The result points into records and
    // is good only until the next draw_at.
    const gfx::DrawRecord* text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.text == s) return &r;
        return nullptr;
    }
    void library(int32_t count, int32_t page) {
        // tail holds the address of the link to fill next, so the first manual lands in doc_list
        // itself and the list keeps the order of the numbers.
        EfbDocument** tail = &u.doc_list;
        for (int32_t i = 0; i < count; ++i) {
            auto* d = new EfbDocument{};
            std::snprintf(d->name, sizeof d->name, "M%03d", i + 1);
            docs.push_back(d);
            *tail = d;
            tail = &d->next;
        }
        for (int32_t i = 0; i < count; ++i) {
            // library_row counts from 1 within the shown page, and 0 means the manual is not on
            // it. For page 2, index 12 gives at = 0 and so row 1, while index 11 gives -1 and so
            // row 0.
            const int32_t at = i - (page - 1) * 12;
            docs[size_t(i)]->library_row = at >= 0 && at < 12 ? at + 1 : 0;
        }
    }
    // A contents row k at the depth, with children or not, and its title lines.
    void row(int32_t k, int32_t depth, bool children, int32_t lines) {
        TocRow& r = u.toc_rows[k];
        r.depth = uint8_t(depth);
        r.has_children = children;
        r.line_count = uint8_t(lines);
        r.document = &doc;
        r.bookmark = &nodes[0];
        // line_count keeps the number asked for, but at most three titles are written.
        for (int32_t i = 0; i < std::min(lines, 3); ++i) std::snprintf(r.lines[i], sizeof r.lines[i], "L%d", i);
    }
};

TEST_F(DocPages, LibraryShowsTwelveTilesAPage) {
    library(13, 1);
    draw_at(-50, -50);
    for (int32_t id = 796; id <= 807; ++id) EXPECT_EQ(u.button_state[id], kStateUsable) << id;
    ASSERT_NE(text("M001"), nullptr);
    EXPECT_FLOAT_EQ(text("M001")->points[0].x, 7);
    EXPECT_FLOAT_EQ(text("M001")->points[0].y, 142);
    ASSERT_NE(text("M012"), nullptr);
    EXPECT_FLOAT_EQ(text("M012")->points[0].x, 440) << "the right column ends at 440";
    // M012 has index 11, so it sits in the right column of the sixth row, five steps of 70 below
    // the first: 142 + 350 = 492.
    EXPECT_FLOAT_EQ(text("M012")->points[0].y, 142 + 5 * 70);
    EXPECT_NE(text("No document is currently open"), nullptr);
    // Turns to page 2 by hand: only the 13th manual keeps a row, so the first tile is filled and
    // the second, 797, has to be absent.
    for (EfbDocument* d : docs) d->library_row = 0;
    docs[12]->library_row = 1;
    u.doc_open_place.document = docs[2];
    draw_at(3, 114);
    EXPECT_EQ(u.hot_button, 796) << "the 13th manual is the first tile of page 2, at (2, 113)";
    EXPECT_EQ(u.button_state[797], kStateAbsent);
    EXPECT_NE(text("M003 is currently open"), nullptr);
    u.doc_menu_open = 1;
    draw_at(3, 114);
    EXPECT_NE(u.hot_button, 796) << "tiles do not react while the menu is open";
}

TEST_F(DocPages, TileNamesBreakAfterTwentySevenCharacters) {
    // A name breaks only at a space, so 60 X's stay on one line and 30 A's run on until their
    // space. In the last case two words of 15 letters would make 31 characters, more than 27, so
    // each word takes its own line, and the last two words are dropped because there are four
    // lines.
    struct Case {
        std::string name;
        std::vector<std::string> lines;
    } cases[] = {
        {std::string(60, 'X'), {std::string(60, 'X')}},
        {std::string(20, 'A') + " " + std::string(19, 'B'), {std::string(20, 'A'), std::string(19, 'B')}},
        {std::string(30, 'A') + " B", {std::string(30, 'A'), "B"}},
        {"SHORT NAME", {"SHORT NAME"}},
        {"AAAAAAAAAAAAAAA BBBBBBBBBBBBBBB CCCCCCCCCCCCCCC DDDDDDDDDDDDDDD EEEEEEEEEEEEEEE FFFFFFFFFFFFFFF",
         {"AAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCC", "DDDDDDDDDDDDDDD"}},
    };
    for (const Case& c : cases) {
        char lines[4][128] = {};
        const int32_t n = doc_tile_lines(c.name.c_str(), lines);
        // Stops the test on a wrong count, as the loop below indexes c.lines with n.
        ASSERT_EQ(n, int32_t(c.lines.size())) << c.name;
        for (int32_t i = 0; i < n; ++i) EXPECT_EQ(lines[i], c.lines[size_t(i)]) << c.name;
    }
}

TEST_F(DocPages, ContentsRowsByStateDepthAndLines) {
    u.page_id = 46;
    u.doc_open_place.document = &doc;
    struct Case {
        int32_t state;
        const char* body;
    } states[] = {{kDocIndexLoading, "Loading..."}, {kDocIndexFailed, "Fail to load the document."}};
    for (const Case& c : states) {
        u.doc_index_state = c.state;
        draw_at(-50, -50);
        EXPECT_NE(text(c.body), nullptr) << c.state;
    }
    u.doc_index_state = kDocIndexBookmarks;
    row(0, 0, false, 1);
    row(1, 2, true, 3);
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[838], kStateDisabled) << "nothing expanded";
    ASSERT_NE(text("L1..."), nullptr) << "three lines show two, the second ending in dots";
    EXPECT_FLOAT_EQ(text("L1...")->points[0].x, 57.5f);
    EXPECT_EQ(text("L2"), nullptr);
    EXPECT_NE(text("FCTM"), nullptr) << "the header names the first row's manual";
    // Rows are 29.5 high and start at 81, so row 1 begins at 110.5.
    const float y1 = 81 + 29.5f;
    struct Hover {
        double x, y;
        int32_t hot;
    } hovers[] = {{26, y1 + 2, 809}, {24, y1 + 2, 0}, {55, y1 + 2, 841}, {54, y1 + 2, 0}, {100, 90, 840},
                  {446, 90, 0}};
    for (const Hover& h : hovers) {
        draw_at(h.x, h.y);
        EXPECT_EQ(u.hot_button, h.hot) << h.x << "," << h.y;
    }
    nodes[0].expanded = 1;
    // The expanded node counts only once it can be reached from the manual's outline, so 838
    // becomes usable after this link is set.
    doc.bookmarks = &nodes[0];
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[838], kStateUsable);
}

TEST_F(DocPages, PicturesFitByRotation) {
    struct Case {
        int32_t rotation, w, h;
        // The page fit is the smaller ratio: upright, 447 / 1000 = 0.447 and 441 / 1400 = 0.315,
        // so 0.315. A quarter turn lays the 1400 side across the 447 width, which gives 0.319. For
        // the wide picture the width is the limit, and 441 / 500 = 0.882 is expected as the other
        // zoom.
        double zoom, width_zoom;
    } cases[] = {{0, 1000, 1400, 441.0 / 1400, 0.447}, {180, 1000, 1400, 441.0 / 1400, 0.447},
                 {90, 1000, 1400, 447.0 / 1400, 0.591}, {270, 1000, 1400, 447.0 / 1400, 0.591},
                 {0, 1400, 500, 447.0 / 1400, 441.0 / 500}};
    for (const Case& c : cases) {
        u.doc_rotation = c.rotation;
        // Pan and redraw flag start at values other than the expected ones, so the checks below
        // show that doc_fit_page sets them.
        u.doc_pan_x = 5;
        u.document_redraw = 0;
        doc_fit_page(&u, c.w, c.h);
        EXPECT_DOUBLE_EQ(u.doc_zoom, c.zoom) << c.rotation;
        EXPECT_DOUBLE_EQ(u.doc_fit_width_zoom, c.width_zoom) << c.rotation;
        EXPECT_DOUBLE_EQ(u.doc_fit_page_zoom, c.zoom);
        EXPECT_EQ(u.doc_pan_x, 0);
        EXPECT_EQ(u.document_redraw, 1);
    }
    // SetUp does not set the rotation, so the global unit gets it back upright here.
    u.doc_rotation = 0;
}

TEST_F(DocPages, DragsStopAtTheMargins) {
    u.doc_page_width = 1000;
    u.doc_page_height = 1400;
    u.doc_zoom = 1.0;   // the view, 447 x 591 picture pixels, lies inside the page
    // Half of what the page has beyond the view: 276.5 and 404.5. The limits add a margin of 10
    // sideways and 75 up and down and are equal both ways: 276.5 - 563 = -286.5 and 404.5 - 884 =
    // -479.5.
    const double cx = (1000 - 447) / 2.0, cy = (1400 - 591) / 2.0;
    struct Case {
        double x, y, want_x, want_y;
    } cases[] = {{0, 0, 0, 0},         {1000, 0, cx + 10, 0},       {-1000, 0, cx - (1010 - 447), 0},
                 {0, 1000, 0, cy + 75}, {0, -1000, 0, cy - (75 - (591 - 1400))}, {100, -100, 100, -100}};
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        doc_clamp_page_pan(0, &x, &y);
        EXPECT_DOUBLE_EQ(x, c.want_x) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(y, c.want_y) << c.x << "," << c.y;
    }
    u.doc_zoom = 441.0 / 1400;   // fitted: narrower than the view, so it centres again
    double x = 50, y = 0;
    doc_clamp_page_pan(0, &x, &y);
    EXPECT_EQ(x, 0);
    u.doc_zoom = 0;
    x = 50;
    doc_clamp_page_pan(0, &x, &y);
    EXPECT_EQ(x, 50) << "no zoom, no limits";
    // A null coordinate is accepted; the call only has to return.
    doc_clamp_page_pan(0, nullptr, &y);
}

TEST_F(DocPages, MenuButtonsFollowTheHistoriesAndTheFit) {
    u.doc_menu_open = 1;
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[908], kStateUsable);
    for (int32_t id : {911, 914, 917, 918}) EXPECT_EQ(u.button_state[id], kStateDisabled) << id;
    EXPECT_EQ(u.button_state[920], kStateAbsent);
    // After one page of a manual viewed in the page view.
    u.doc_open_place = DocViewSlot{&doc, nullptr, 3};
    // The entry names the same manual, bookmark and page as the open place, which is what disables
    // 912 in the page view. TearDown frees it with the chain.
    u.doc_visit_list = new DocHistoryEntry{&doc, nullptr, 3, nullptr};
    u.doc_toggles[1] = 1;   // HISTORY open
    u.doc_toggles[3] = 1;   // ROTATE open
    u.page_id = 47;
    u.doc_state = kDocPageShown;
    // The zoom equals the page fit, so 923 and 925 are disabled, while the width fit of 0.4
    // differs and leaves 924 usable.
    u.doc_zoom = u.doc_fit_page_zoom = 0.3;
    u.doc_fit_width_zoom = 0.4;
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[912], kStateDisabled) << "the one entry is the page shown";
    EXPECT_EQ(u.button_state[920], kStateUsable);
    EXPECT_EQ(u.button_state[921], kStateUsable);
    EXPECT_EQ(u.button_state[923], kStateDisabled) << "right after a fit";
    EXPECT_EQ(u.button_state[925], kStateDisabled);
    EXPECT_EQ(u.button_state[924], kStateUsable);
    draw_at(115, 62);
    EXPECT_EQ(u.hot_button, 920) << "the column reaches ROTATE at y 61";
    draw_at(228, 62);
    EXPECT_EQ(u.hot_button, 921) << "ROTATE RIGHT at (226, 61)";
    draw_at(228, 121);
    EXPECT_EQ(u.hot_button, 922);
    u.page_id = 45;
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[912], kStateUsable) << "on the library the entry is no repeat";
    // A disabled menu button takes the pointer from a contents row beneath it.
    u.page_id = 46;
    u.doc_index_state = kDocIndexBookmarks;
    row(11, 0, false, 1);   // its bar spans y 405.5..433
    u.doc_toggles[1] = 0;
    draw_at(150, 420);   // BOOKMARKS, disabled with no contents history, over the row
    EXPECT_EQ(u.button_state[914], kStateDisabled);
    EXPECT_EQ(u.hot_button, 0);
    // Only the menu changes between the two draws, so the same point shows that the menu was what
    // kept the row from reacting.
    u.doc_menu_open = 0;
    draw_at(150, 420);
    EXPECT_EQ(u.hot_button, 851) << "with the menu closed the row reacts";
}

}  // namespace
