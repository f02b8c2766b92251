/*
 * Checks the document search from the typed term to the drawn results. The term is split into
 * tokens, find_bytes looks for them in a manual's bookmark titles, and the hits form a list on
 * unit 0 that the results page shows fifteen at a time. Most tests run doc_search on the test's
 * own thread and read the hits at once; one starts the real search thread and has to join it
 * first. The fake reader supplies the bookmark file, so answer must be called before the search
 * that indexes the manual.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "efb/apps/docs/doc_search.h"
#include "efb/docs/doc_test_util.h"
#include "platform/win.h"   // the worker and the search run on plat::thread_start threads
#include "efb/efb_buttons.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_render.h"

namespace {

namespace gfx = plat::gfx;

EfbUnit& u0() { return g_efb_units[0]; }

// Turns the first n fixed-size tokens into strings, so that a test can compare them with a plain
// list.
std::vector<std::string> tokens(const char* term, int32_t mode) {
    char t[kDocSearchTokens][kDocTokenSize];
    const int32_t n = doc_search_tokens(term, mode, t);
    return std::vector<std::string>(t, t + n);
}

TEST(DocSearchTerms, OneSpaceEndsAWord) {
    using V = std::vector<std::string>;
    // Mode 1 keeps the term as one token, while modes 0 and 2 split it. Only one space is eaten at
    // each split, so the second space of "A  B" becomes part of " B". A space at the end leaves no
    // empty token.
    EXPECT_EQ(tokens("A  B", 0), (V{"A", " B"}));
    EXPECT_EQ(tokens("FUEL PUMP", 2), (V{"FUEL", "PUMP"}));
    EXPECT_EQ(tokens("FUEL PUMP", 1), (V{"FUEL PUMP"}));
    EXPECT_EQ(tokens(" A", 0), (V{" A"}));
    EXPECT_EQ(tokens("A ", 0), (V{"A"}));
    EXPECT_EQ(tokens("", 0), V{});
    EXPECT_EQ(tokens(nullptr, 0), V{});
    // Forty words are more than the token table holds, so the surplus is dropped. Likewise a token
    // of 80 characters is cut to 63.
    std::string many;
    for (int i = 0; i < 40; ++i) many += "W ";
    EXPECT_EQ(tokens(many.c_str(), 0).size(), size_t(kDocSearchTokens));
    EXPECT_EQ(tokens(std::string(80, 'X').c_str(), 1)[0].size(), 63u);
}

TEST(DocSearchTerms, WholeWordsStopAtCapitalsAndDigits) {
    struct Case {
        const char* text;
        const char* pattern;
        uint32_t whole;
        // With whole set to 1, a capital or digit on either side spoils the match, but a small
        // letter does not: "PUMPs" matches at 0. A spoiled match does not end the scan, so "PUMPS
        // PUMP" is found at 6. With 0 any occurrence counts, and with 2 not even an exact one
        // does.
        int32_t at;
    } cases[] = {{"PUMPS", "PUMP", 1, -1}, {"2PUMP", "PUMP", 1, -1}, {"PUMP.", "PUMP", 1, 0}, {"(PUMP)", "PUMP", 1, 1},
                 {"PUMPs", "PUMP", 1, 0},  {"PUMPS", "PUMP", 0, 0},  {"PUMPS PUMP", "PUMP", 1, 6},
                 {"PUM", "PUMP", 0, -1},   {"PUMP", "PUMP", 2, -1},  {"", "PUMP", 0, -1}, {"PUMP", "", 0, -1}};
    for (const Case& c : cases) {
        const auto* text = reinterpret_cast<const uint8_t*>(c.text);
        const auto* pattern = reinterpret_cast<const uint8_t*>(c.pattern);
        EXPECT_EQ(find_bytes(text, int32_t(std::strlen(c.text)), pattern, int32_t(std::strlen(c.pattern)), c.whole), c.at)
            << c.text << " / " << c.pattern << " whole " << c.whole;
    }
    // Null pointers and a negative length give -1, the same as no match.
    const uint8_t x[] = "PUMP";
    EXPECT_EQ(find_bytes(nullptr, 4, x, 4, 0), -1);
    EXPECT_EQ(find_bytes(x, 4, nullptr, 4, 0), -1);
    EXPECT_EQ(find_bytes(x, -1, x, 4, 0), -1);
}

// Title i is on page i + 1, so the page numbers of the hits tell which titles matched: page 3 is
// "fuel pumps" and page 8 is "Fuel".
std::string fctm_bookmarks() {
    const char* titles[] = {"FUEL SYSTEM - BOOST PUMP", "FUEL QUANTITY", "fuel pumps", "PUMPS", "2PUMP", "(PUMP)",
                            "PUMP.", "Fuel"};
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "[Index." + std::to_string(i) + "]\nText=" + titles[i] + "\nPage=" + std::to_string(i + 1) + "\n";
    return text;
}

class DocSearch : public DocFolderTest {
protected:
    std::vector<int32_t> hit_pages() const {
        std::vector<int32_t> pages;
        for (const SearchHit* h = u0().doc_hits; h; h = h->next) pages.push_back(h->page);
        return pages;
    }
    // Runs the search on the calling thread, so the hits are complete when this returns.
    void search(const char* term, int32_t mode, uint8_t whole) {
        std::snprintf(u0().doc_search_text, sizeof u0().doc_search_text, "%s", term);
        u0().doc_search_mode = mode;
        u0().doc_whole_words = whole;
        doc_search(0);
    }
};

TEST_F(DocSearch, TermsMatchTheTickedManualsTitlesByMode) {
    EfbDocument* d = manual("FCTM");
    answer(24, 0, 0, fctm_bookmarks());
    d->search_mark[0] = 1;
    // Starts on the set-up page, 48, so that the 49 checked below can only come from the search.
    u0().page_id = 48;
    using V = std::vector<int32_t>;
    struct Case {
        const char* term;
        int32_t mode;
        uint8_t whole;
        V pages;
    } cases[] = {
        {"FUEL PUMP", 0, 0, V{1, 3}},          {"FUEL PUMP", 1, 0, V{3}},
        {"FUEL PUMP", 2, 0, V{1, 2, 3, 4, 5, 6, 7, 8}}, {"PUMP", 0, 1, V{1, 6, 7}},
        {"FUEL", 0, 1, V{1, 2, 3, 8}},        {"BOOST PUMP", 1, 1, V{1}},
    };
    for (const Case& c : cases) {
        search(c.term, c.mode, c.whole);
        EXPECT_EQ(hit_pages(), c.pages) << c.term << " mode " << c.mode << " whole " << int(c.whole);
        EXPECT_EQ(u0().doc_search_progress, 1.0);
        EXPECT_EQ(u0().doc_hit_pages, 1);
    }
    EXPECT_EQ(u0().page_id, 49) << "the search's index load shows the results";
    ASSERT_NE(u0().doc_hits, nullptr);
    EXPECT_STREQ(u0().doc_hits->chapter->breadcrumb, "FCTM>>FUEL SYSTEM - BOOST PUMP");
    EXPECT_EQ(u0().doc_hits->number, 1);
    EXPECT_NE(u0().doc_toc_history, nullptr) << "a searched manual joins the contents history";
    // The hits of the last case are still listed here, so the empty result also shows that a new
    // search drops the old ones.
    d->search_mark[0] = 0;
    search("FUEL", 0, 0);
    EXPECT_TRUE(hit_pages().empty()) << "only ticked manuals are searched";
}

TEST_F(DocSearch, HitsPageFifteenAtATime) {
    struct Case {
        int32_t titles, pages;
    } cases[] = {{31, 3}, {30, 2}, {16, 2}, {15, 1}, {0, 1}};
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < c.titles; ++i) text += "[Index." + std::to_string(i) + "]\nText=FLAPS " + std::to_string(i) +
                                                   "\nPage=" + std::to_string(i + 1) + "\n";
        // The manual still gets an outline here, with a title that the term does not match.
        if (!c.titles) text = "[Index.0]\nText=GEAR\nPage=1\n";
        // Each case uses the same manual name, so the old entries and the cached bookmark file go
        // first; otherwise the last case's titles could answer for this one.
        doc_free_lists(&u0());
        std::filesystem::remove_all(root + "/EFB/temp");
        EfbDocument* d = manual("QRH");
        answer(40, 0, 0, text);
        d->search_mark[0] = 1;
        search("FLAPS", 0, 1);
        EXPECT_EQ(u0().doc_hit_pages, c.pages) << c.titles;
    }
}

// The search thread of a unit runs once at a time; NEW SEARCH waits for it to free the hits.
TEST_F(DocSearch, SearchRunsOnItsThreadOnceAtATime) {
    EfbDocument* d = manual("FCTM");
    answer(24, 0, 0, fctm_bookmarks());
    d->search_mark[0] = 1;
    std::snprintf(u0().doc_search_text, sizeof u0().doc_search_text, "PUMP");
    u0().doc_whole_words = 1;
    EXPECT_TRUE(doc_start_search(0));
    EXPECT_FALSE(doc_start_search(0)) << "SEARCH while the search runs is ignored";
    EXPECT_FALSE(doc_free_hits(0));
    // The search thread writes the hits, so they are read only after this join. From then on
    // doc_free_hits succeeds, where it refused while the search ran.
    doc_unit_join(0);
    EXPECT_EQ(u0().doc_search_running, 0);
    EXPECT_EQ(hit_pages(), (std::vector<int32_t>{1, 6, 7}));
    EXPECT_TRUE(doc_free_hits(0));
    EXPECT_EQ(u0().doc_hits, nullptr);
}

// The set-up and results pages drawn on a recorded surface.
class DocSearchPages : public DocFolderTest {
protected:
    gfx::Dc dc = nullptr;
    std::vector<gfx::DrawRecord> records;
    void SetUp() override {
        // The base fixture starts the EFB, so the screen size and colours are set after it.
        DocFolderTest::SetUp();
        dc = gfx::create_surface_dc(447, 591);
        gfx::dc_start_recording(dc);
        EfbUnit& u = u0();
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
    }
    void TearDown() override {
        gfx::delete_dc(dc);
        DocFolderTest::TearDown();
    }
    void draw_at(double x, double y) {
        u0().pointer_x = x;
        u0().pointer_y = y;
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_screen(g, 0);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(dc);
    }
    bool has_text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.text == s) return true;
        return false;
    }
    // Counts the filled cells of the progress bar: dark green rectangles whose top is at y 7. The
    // height keeps other green fills out of the count.
    int32_t green_cells() const {
        const uint32_t green = efb_colour_argb(u0(), kEfbDarkGreen);
        int32_t n = 0;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "fill_rectangle" && r.argb == green && !r.points.empty() && r.points[0].y == 7) ++n;
        return n;
    }
};

TEST_F(DocSearchPages, SetUpListsManualsAndNeedsATermAndATick) {
    for (int i = 1; i <= 7; ++i) manual("D" + std::to_string(i));
    EfbUnit& u = u0();
    u.page_id = 48;
    // Seven manuals give 7 / 4 + 1 = 2 pages. The first holds the "Select All Documents" row and
    // three manuals, the second the other four.
    u.doc_scope_pages = u.doc_count / 4 + 1;
    u.doc_scope_page = 1;
    draw_at(-50, -50);
    EXPECT_EQ(u.doc_scope_pages, 2);
    EXPECT_TRUE(has_text("Select All Documents"));
    EXPECT_TRUE(has_text("D1") && has_text("D3") && !has_text("D4"));
    struct Case {
        const char* term;
        bool tick;
        uint8_t state;
    } cases[] = {{"P", true, kStateDisabled}, {"PU", false, kStateDisabled}, {"PU", true, kStateUsable}};
    for (const Case& c : cases) {
        std::snprintf(u.doc_search_text, sizeof u.doc_search_text, "%s", c.term);
        u.doc_list->search_mark[0] = c.tick;
        draw_at(-50, -50);
        EXPECT_EQ(u.button_state[885], c.state) << c.term << c.tick;
    }
    // The rows' ids name the rows the click handler toggles.
    draw_at(20, 31 + 35 + 10);
    EXPECT_EQ(u.hot_button, 871);
    EfbClickOutcome out;
    efb_click_documents(&u, 871, &out);
    EXPECT_EQ(u.doc_list->search_mark[0], 0);
    u.doc_scope_page = 2;
    draw_at(-50, -50);
    EXPECT_TRUE(has_text("D4") && has_text("D7") && !has_text("D3"));
    EXPECT_EQ(u.button_state[870], kStateAbsent);
    EXPECT_EQ(u.button_state[879], kStateUsable);
}

TEST_F(DocSearchPages, ResultsShowProgressAndFifteenRows) {
    EfbDocument* d = manual("FCTM");
    std::string text;
    for (int i = 0; i < 16; ++i) text += "[Index." + std::to_string(i) + "]\nText=PUMP " + std::to_string(i) +
                                         "\nPage=" + std::to_string(i + 1) + "\n";
    answer(24, 0, 0, text);
    d->search_mark[0] = 1;
    EfbUnit& u = u0();
    std::snprintf(u.doc_search_text, sizeof u.doc_search_text, "PUMP");
    u.page_id = 49;
    doc_search(0);
    // Of 16 hits the first page takes 15, so the second shows just number 16.
    u.doc_hit_page = 2;
    draw_at(-50, -50);
    EXPECT_TRUE(has_text("Search:\"PUMP\""));
    EXPECT_TRUE(has_text("2/2"));
    EXPECT_TRUE(has_text("16"));
    EXPECT_FALSE(has_text("15"));
    EXPECT_FALSE(has_text("Progress:"));
    EXPECT_EQ(u.button_state[907], kStateDisabled);
    draw_at(100, 85);
    EXPECT_EQ(u.hot_button, 887);
    EfbClickOutcome out;
    // 887 is the first row of the shown page. 907 is disabled until this click picks a hit.
    efb_click_documents(&u, 887, &out);
    draw_at(-50, -50);
    EXPECT_EQ(u.button_state[907], kStateUsable);
    struct Case {
        double progress;
        int32_t cells;
        bool bar;
    } cases[] = {{0.5, 4, true}, {0.0, 0, true}, {0.98, 8, true}, {0.99, 0, false}};
    for (const Case& c : cases) {
        u.doc_search_progress = c.progress;
        draw_at(-50, -50);
        EXPECT_EQ(green_cells(), c.cells) << c.progress;
        EXPECT_EQ(has_text("Progress:"), c.bar) << c.progress;
    }
    u.doc_hit_page = 1;
    draw_at(-50, -50);
    EXPECT_TRUE(has_text("15"));
    EXPECT_FALSE(has_text("16"));
}

}  // namespace
