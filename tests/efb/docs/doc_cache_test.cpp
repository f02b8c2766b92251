/*
 * Tests how manuals are cached on disk and shown, from the checksum stamp and the bookmark list to
 * rendered pages, histories and contents rows. A fake PDF reader gives the results a test sets
 * through answer() or set(), and calls() tells what was asked of it. Many tests call the load and
 * render functions directly on their own thread and then compare the state of unit 0. Work handed
 * to the worker has to be waited for with doc_unit_join before that state is read. A manual's
 * folder and stamp come from doc_cache_check, so tests that render pages run it first or leave it
 * to the index load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "efb/apps/docs/doc_cache.h"
#include "efb/docs/doc_test_util.h"

namespace fs = std::filesystem;

namespace {

// The unit behind the 0 that the requests carry as their first field; it is global, so what one
// step leaves in it is seen by the next.
EfbUnit& unit() { return g_efb_units[0]; }

// 0xCBF43926 is the well-known check value of CRC-32 for the nine digits 123456789.
TEST(DocCrc, MatchesTheZipChecksum) {
    const char* text = "123456789";
    EXPECT_EQ(doc_crc32(0, reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    // Continued over pieces, as a file is read.
    const uint32_t first = doc_crc32(0, reinterpret_cast<const uint8_t*>(text), 4);
    // The result for the first 4 bytes is passed in as the start value for the other 5, and the
    // sum must equal that of all 9 in one call.
    EXPECT_EQ(doc_crc32(first, reinterpret_cast<const uint8_t*>(text) + 4, 5), 0xCBF43926u);
    // With no bytes the start value comes back and the null pointer is not read.
    EXPECT_EQ(doc_crc32(0, nullptr, 0), 0u);
}

// A manual's folder name is its prefix and name together, so the joined text is what has to be
// judged: "." and "." are harmless apart but make "..". Separators in either part and an empty
// name are refused as well, while "..." is an ordinary name.
TEST(DocNames, OnlyPlainNamesBecomeCacheFolders) {
    struct Case {
        const char* prefix;
        const char* name;
        bool cacheable;
    } cases[] = {{"", "FCTM", true}, {"", ".", false}, {"", "..", false}, {".", ".", false}, {"", "a/b", false},
                 {"", "a\\b", false}, {"x\\", "FCTM", false}, {"", "", false}, {"", "...", true}};
    for (const Case& c : cases) {
        EfbDocument d{};
        std::snprintf(d.prefix, sizeof d.prefix, "%s", c.prefix);
        std::snprintf(d.name, sizeof d.name, "%s", c.name);
        EXPECT_EQ(doc_cacheable(&d), c.cacheable) << c.prefix << c.name;
    }
    EXPECT_FALSE(doc_cacheable(nullptr));
}

class DocCache : public DocFolderTest {};

TEST_F(DocCache, StampDecidesWhetherTheCacheStays) {
    EfbDocument* d = manual("FCTM", "123456789");
    ASSERT_NE(d, nullptr);
    // The stamp is the file's CRC-32 as eight hex digits; a file that cannot be read gives an
    // empty stamp.
    EXPECT_EQ(doc_file_stamp((root + "/Manual/FCTM.pdf").c_str()), "CBF43926");
    EXPECT_EQ(doc_file_stamp((root + "/Manual/none.pdf").c_str()), "");
    doc_cache_check(d);   // first visit: the folder and its stamp, before the reader writes anything
    EXPECT_NE(read_text(cache("FCTM", "Config.ini")).find("CRC32=CBF43926"), std::string::npos);
    EXPECT_EQ(calls().total_page_calls + calls().index_calls + calls().document_calls, 0);

    // A marker the reader never wrote: whether it is still there shows if the check kept the
    // folder or emptied it.
    write_text(cache("FCTM", "page3.jpg"), "kept");
    doc_cache_check(d);
    EXPECT_TRUE(fs::exists(cache("FCTM", "page3.jpg"))) << "the same PDF keeps its pages";

    // Only the last of the nine bytes differs and the length is the same, so the content itself
    // has to be compared.
    write_text(root + "/Manual/FCTM.pdf", "12345678X");
    doc_cache_check(d);
    EXPECT_FALSE(fs::exists(cache("FCTM", "page3.jpg"))) << "a changed PDF empties the folder";
    EXPECT_EQ(read_text(cache("FCTM", "Config.ini")).find("CBF43926"), std::string::npos);

    // A name that would climb out of the cache is left alone, and so is what lies beside the cache.
    write_text(root + "/EFB/keep.txt", "x");
    // Taken as a folder name under EFB/temp, ".." would be EFB itself. Emptying it would remove
    // keep.txt, and a stamp would leave a Config.ini there; the two checks below look for just
    // that.
    EfbDocument dots{};
    std::snprintf(dots.name, sizeof dots.name, "..");
    doc_cache_check(&dots);
    EXPECT_TRUE(fs::exists(root + "/EFB/keep.txt"));
    EXPECT_FALSE(fs::exists(root + "/EFB/Config.ini"));
    EXPECT_EQ(delete_directory_tree((root + "\\EFB\\temp").c_str()), 0) << "the cache root itself stays";
    EXPECT_TRUE(fs::exists(root + "/EFB/temp/FCTM"));
}

// Each request mode with bookmarks, without them and with the reader failing: the states and pages after it.
TEST_F(DocCache, IndexLoadByModeAndOutcome) {
    // A library request shows its outcome even when it fails, as state Failed on page 46. A search
    // or history request that finds no contents leaves the state at Loading and the pilot's page
    // alone. A search moves to page 49 only from the search pages 48 and 49: started from 47 it
    // fills the list but stays on 47.
    struct Case {
        const char* what;
        uint8_t mode;
        const char* bookmarks;   // the fixture the reader writes; null: the reader fails
        int32_t page_before, state, page_after;
    } cases[] = {
        {"library, bookmarks", kDocIndexLibrary, "Bookmark.ini", 45, kDocIndexBookmarks, 46},
        {"search, bookmarks", kDocIndexSearch, "Bookmark.ini", 48, kDocIndexBookmarks, 49},
        {"search, pilot elsewhere", kDocIndexSearch, "Bookmark.ini", 47, kDocIndexBookmarks, 47},
        {"history, bookmarks", kDocIndexHistory, "Bookmark.ini", 47, kDocIndexBookmarks, 52},
        {"library, none", kDocIndexLibrary, "Bookmark_none.ini", 45, kDocIndexDirect, 47},
        {"search, none", kDocIndexSearch, "Bookmark_none.ini", 49, kDocIndexLoading, 49},
        {"library, failing", kDocIndexLibrary, nullptr, 45, kDocIndexFailed, 46},
        {"search, failing", kDocIndexSearch, nullptr, 48, kDocIndexLoading, 48},
        {"history, failing", kDocIndexHistory, nullptr, 45, kDocIndexLoading, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the folder of the case before would still hold its bookmark file, and a
        // failing reader could seem to succeed.
        fs::remove_all(root + "/EFB/temp");
        EfbDocument* d = manual("Manual");
        ASSERT_NE(d, nullptr);
        // The arguments are the page count, the index result, the page result and the bookmark
        // text. An index result of -1 makes the reader fail, while the page count is still given,
        // so d->pages is 12 in every case.
        answer(12, c.bookmarks ? 0 : -1, 0, c.bookmarks ? doc_fixture(c.bookmarks) : "");
        doc_cache_check(d);
        unit().page_id = c.page_before;
        unit().doc_index_state = kDocIndexIdle;
        DocIndexRequest r{0, 1, c.mode, d, 0};
        doc_build_index_thread(&r);
        // A manual without contents has its page 1 opened by the worker, so the page state is
        // settled only after the join.
        doc_unit_join(0);   // the first page a manual without contents opens
        EXPECT_EQ(unit().doc_index_state, c.state);
        EXPECT_EQ(unit().page_id, c.page_after);
        EXPECT_EQ(d->pages, 12);
        const bool listed = c.bookmarks && c.state == kDocIndexBookmarks;
        EXPECT_EQ(d->bookmarks != nullptr, listed);
        // A load made from the contents history is not entered into that history again, or walking
        // through it would reorder it.
        EXPECT_EQ(unit().doc_toc_history != nullptr, listed && c.mode != kDocIndexHistory);
        if (listed && c.mode != kDocIndexHistory) {   // the history's rows need its cursor
            EXPECT_STREQ(unit().toc_rows[0].key, "Index.0");
            EXPECT_EQ(unit().toc_pages, 1);
        }
        if (c.state == kDocIndexDirect) {
            EXPECT_EQ(unit().doc_state, kDocPageShown);
            EXPECT_EQ(calls().last_page, 1u);
            ASSERT_NE(unit().doc_visit_list, nullptr);
            EXPECT_EQ(unit().doc_visit_list->page, 1);
        }
        if (c.mode == kDocIndexHistory && listed) {
            // The page the pilot came from is kept, so that he can be taken back from page 52.
            EXPECT_EQ(unit().doc_toc_return_page, c.page_before);
        }
        // Empties the lists so that the next case can expect a null history when nothing is
        // recorded.
        doc_free_lists(&unit());
    }
    // Without the reader nothing changes; without a document a unit's load fails.
    EfbDocument* d = manual("Manual");
    // The reader's table is global, so it is copied here and put back before the next check and
    // for the tests that follow.
    const PdfParser kept = g_pdf_parser;
    g_pdf_parser.get_index = nullptr;
    unit().doc_index_state = kDocIndexIdle;
    DocIndexRequest r{0, 1, kDocIndexLibrary, d, 0};
    doc_build_index_thread(&r);
    EXPECT_EQ(unit().doc_index_state, kDocIndexIdle);
    g_pdf_parser = kept;
    // The reader is back, so Failed comes from the missing document alone.
    r.document = nullptr;
    doc_build_index_thread(&r);
    EXPECT_EQ(unit().doc_index_state, kDocIndexFailed);
}

// A section is dropped alone, not the rest of the file: in the last two fixtures Index.1 is still
// listed. A file that yields no entry makes the read return false.
TEST_F(DocCache, BookmarkSectionsWithoutTextOrPageAreSkipped) {
    struct Case {
        const char* fixture;
        bool listed;
        const char* keys;   // the list's keys, joined
    } cases[] = {{"Bookmark.ini", true, "Index.0 Index.0.0 Index.1 Index.2 Index.2.0 Index.2.0.0 Index.2.1 Index.3"},
                 {"Bookmark_none.ini", false, ""},
                 {"Bookmark_empty_text.ini", true, "Index.1"},
                 {"Bookmark_page_zero.ini", true, "Index.1"}};
    for (const Case& c : cases) {
        // Listing the manual again gives a new entry without bookmarks. A list once read is kept,
        // so with the old entry the next fixture would not be looked at.
        EfbDocument* d = manual("Manual");
        write_text(cache("Manual", "Bookmark.ini"), doc_fixture(c.fixture));
        EXPECT_EQ(doc_read_bookmarks(0, d), c.listed) << c.fixture;
        std::string keys;
        for (const BookmarkNode* b = d->bookmarks; b; b = b->next) keys += (keys.empty() ? "" : " ") + std::string(b->key);
        EXPECT_EQ(keys, c.keys) << c.fixture;
        if (c.listed && d->bookmarks && d->bookmarks->next) {
            // Depth counts from 0 at the top level, so Index.0.0, second in the full fixture, has
            // depth 1.
            EXPECT_EQ(d->bookmarks->next->depth, 1);
            EXPECT_EQ(d->bookmarks->next->page, 2);
        }
    }
    EfbDocument* d = manual("Manual");
    write_text(cache("Manual", "Bookmark.ini"), doc_fixture("Bookmark.ini"));
    ASSERT_TRUE(doc_read_bookmarks(0, d));
    // With the file gone, a true result can come only from the list already in memory.
    fs::remove(cache("Manual", "Bookmark.ini"));
    EXPECT_TRUE(doc_read_bookmarks(1, d)) << "read once, kept";
    EXPECT_FALSE(doc_read_bookmarks(2, d));
    d->kind = 1;
    EfbDocument other{};
    other.kind = 1;
    EXPECT_FALSE(doc_read_bookmarks(0, &other));
}

// The breadcrumb starts with the manual's name and adds one title per level down to the chapter.
// The chapter decides, not the page: Index.2.0 gives T2>>T20 at page 7 and at page 9. The text is
// written into the chapter node, not into the slot.
TEST_F(DocCache, BreadcrumbFollowsTheChapterOrTheFirstBookmarkAtOrAfterIt) {
    EfbDocument* d = manual("Manual");
    write_text(cache("Manual", "Bookmark.ini"), doc_fixture("Bookmark.ini"));
    ASSERT_TRUE(doc_read_bookmarks(0, d));
    auto node = [&](const char* key) {
        for (BookmarkNode* b = d->bookmarks; b; b = b->next)
            if (std::strcmp(b->key, key) == 0) return b;
        // The cast gives both returns the same type; a bare nullptr would not let the lambda's
        // return type be deduced.
        return static_cast<BookmarkNode*>(nullptr);
    };
    struct Case {
        const char* key;
        int32_t page;
        const char* breadcrumb;
    } cases[] = {{"Index.2.0", 7, "Manual>>T2>>T20"},         {"Index.2.0", 9, "Manual>>T2>>T20"},
                 {"Index.2.0.0", 9, "Manual>>T2>>T20>>T200"}, {"Index.2.1", 11, "Manual>>T2>>T21"},
                 {"Index.0", 1, "Manual>>T0"},                {"Index.3", 30, "Manual>>T3"}};
    for (const Case& c : cases) {
        DocViewSlot slot{d, node(c.key), c.page};
        ASSERT_NE(slot.chapter, nullptr);
        doc_bookmark_lookup(&slot);
        EXPECT_STREQ(slot.chapter->breadcrumb, c.breadcrumb) << c.key << " at " << c.page;
    }
    // A chapter beyond every bookmark adds nothing; a slot without a document names none.
    BookmarkNode late{};
    // A node outside the manual's list, with a key and a page past all its bookmarks, so no title
    // can be found and the manual's name stands alone.
    std::snprintf(late.key, sizeof late.key, "Index.9");
    late.page = 99;
    DocViewSlot slot{d, &late, 100};
    doc_bookmark_lookup(&slot);
    EXPECT_STREQ(late.breadcrumb, "Manual");
    slot.document = nullptr;
    doc_bookmark_lookup(&slot);
    EXPECT_STREQ(late.breadcrumb, "N/A");
    // A null slot has to be accepted; returning at all is the test.
    doc_bookmark_lookup(nullptr);
}

// Showing something again moves its entry to the head in place of adding a second one. Pages 5, 6,
// 5 leave 5 then 6, and manuals A, B, A leave A then B.
TEST_F(DocCache, HistoriesKeepOneEntryEachNewestFirst) {
    EfbDocument* a = manual("A");
    EfbDocument* b = manual("B");
    a = unit().doc_list;   // the second listing made the entries anew
    b = a->next;
    ASSERT_STREQ(b->name, "B");
    EfbUnit& u = unit();
    // Made by hand because the page requests below are run without an index load before them.
    doc_cache_check(a);
    for (int32_t page : {5, 6, 5}) {
        DocPageRequest r{0, a, nullptr, page, kDocRecord, kDocPrefetchNone};
        doc_render_page_thread(&r);
    }
    ASSERT_NE(u.doc_visit_list, nullptr);
    EXPECT_EQ(u.doc_visit_list->page, 5);
    ASSERT_NE(u.doc_visit_list->next, nullptr);
    EXPECT_EQ(u.doc_visit_list->next->page, 6);
    EXPECT_EQ(u.doc_visit_list->next->next, nullptr) << "page 5 of A once";
    // With the cursor on the newest entry, showing page 6 without recording must move neither the
    // head of the list nor the cursor.
    u.doc_visit_current = u.doc_visit_list;
    DocPageRequest again{0, a, nullptr, 6, kDocNoRecord, kDocPrefetchNone};
    doc_render_page_thread(&again);
    EXPECT_EQ(u.doc_visit_list->page, 5) << "a page reached through the history is not recorded again";
    EXPECT_EQ(u.doc_visit_current, u.doc_visit_list);

    answer(3, 0, 0, doc_fixture("Bookmark.ini"));
    for (EfbDocument* d : {a, b, a}) {
        DocIndexRequest r{0, 1, kDocIndexLibrary, d, 1};
        doc_build_index_thread(&r);
    }
    ASSERT_NE(u.doc_toc_history, nullptr);
    EXPECT_EQ(u.doc_toc_history->document, a);
    ASSERT_NE(u.doc_toc_history->next, nullptr);
    EXPECT_EQ(u.doc_toc_history->next->document, b);
    EXPECT_EQ(u.doc_toc_history->next->next, nullptr);
    // The entry points at the manual's first bookmark, so it is valid only as long as that list
    // is.
    EXPECT_EQ(u.doc_toc_history->chapter, a->bookmarks);
}

// Paging renders the page four further on only after a cache hit, and only within the manual.
TEST_F(DocCache, PrefetchFollowsACacheHit) {
    // Rows one and five aim outside the manual: 11 + 4 = 15 of 12 pages, and 4 - 4 = 0. Row two
    // renders 4 + 4 = 8 and row four 5 - 4 = 1. In row three the page itself is missing, so page 4
    // is rendered and nothing is fetched ahead. One request thus renders at most one page.
    struct Case {
        int32_t pages, page;
        bool cached;
        int32_t prefetch;
        uint32_t rendered_last;   // 0: nothing rendered
    } cases[] = {{12, 11, true, kDocPrefetchAhead, 0}, {24, 4, true, kDocPrefetchAhead, 8},
                 {24, 4, false, kDocPrefetchAhead, 4}, {24, 5, true, kDocPrefetchBack, 1},
                 {24, 4, true, kDocPrefetchBack, 0},   {24, 4, true, kDocPrefetchNone, 0}};
    for (const Case& c : cases) {
        fs::remove_all(root + "/EFB/temp");
        EfbDocument* d = manual("Manual");
        doc_cache_check(d);
        // Set by hand, since no index load runs here to fill in the page count that limits the
        // prefetch.
        d->pages = c.pages;
        // A cache hit needs a real picture in the file, because the page is shown from it and its
        // size is checked below.
        if (c.cached) write_text(cache("Manual", "page" + std::to_string(c.page) + ".jpg"),
                                 std::string(picture.begin(), picture.end()));
        answer(c.pages, 0, 0, "");
        DocPageRequest r{0, d, nullptr, c.page, kDocRecord, c.prefetch};
        doc_render_page_thread(&r);
        EXPECT_EQ(unit().doc_state, kDocPageShown) << c.page;
        EXPECT_EQ(calls().document_calls, c.rendered_last ? 1 : 0) << c.pages << "/" << c.page;
        EXPECT_EQ(calls().last_page, c.rendered_last) << c.pages << "/" << c.page;
        // The size is that of the page asked for, not of the prefetched one, whose rendering must
        // leave the shown state alone.
        EXPECT_EQ(unit().doc_page_width, 100);
        EXPECT_EQ(unit().doc_page_height, 140);
        EXPECT_EQ(unit().document_redraw, 1);
    }
}

// A good result code is not enough: the file the reader leaves has to decode as a picture. In all
// three cases no picture is held and the page is not entered into the history.
TEST_F(DocCache, PagesThatCannotBeShown) {
    EfbDocument* d = manual("Manual");
    doc_cache_check(d);
    struct Case {
        const char* what;
        int32_t document_result;
        const char* bytes;   // what the reader writes
    } cases[] = {{"reader fails", -1, nullptr}, {"not a picture", 0, "garbage"}, {"empty picture", 0, ""}};
    for (const Case& c : cases) {
        // A file left by the case before would count as cached, and the reader would not be asked
        // again.
        fs::remove(cache("Manual", "page2.jpg"));
        // The results hold a bare pointer into this string, so it has to live until the page has
        // been rendered.
        const std::string bytes = c.bytes ? c.bytes : "";
        const FakePdfResults r{3, 0, c.document_result, "", reinterpret_cast<const uint8_t*>(bytes.data()),
                               bytes.size()};
        set(&r);
        // Set to Loading so that Failed is seen to come from this request and not from the case
        // before.
        unit().doc_state = kDocPageLoading;
        DocPageRequest p{0, d, nullptr, 2, kDocRecord, kDocPrefetchNone};
        doc_render_page_thread(&p);
        EXPECT_EQ(unit().doc_state, kDocPageFailed) << c.what;
        EXPECT_EQ(unit().doc_picture, nullptr) << c.what;
        EXPECT_EQ(unit().doc_visit_list, nullptr) << c.what;
    }
}

// The worker, a thread_start thread of the unit, takes its requests in order and shows the newest page asked for.
TEST_F(DocCache, WorkerRunsTheUnitsRequestsInOrder) {
    EfbDocument* d = manual("Manual");
    answer(12, 0, 0, doc_fixture("Bookmark.ini"));
    doc_start_index(DocIndexRequest{0, 1, kDocIndexLibrary, d, 1});
    for (int32_t page : {2, 3, 4}) doc_start_page(DocPageRequest{0, d, nullptr, page, kDocRecord, kDocPrefetchNone});
    // Asked straight after queuing, while requests are still pending. The worker is counted per
    // unit, so unit 1 is not busy.
    EXPECT_TRUE(doc_unit_busy(0));
    EXPECT_FALSE(doc_unit_busy(1));
    // Listing makes the entries anew, and the queued requests still point at d, so the list has to
    // stay as it is until they are done.
    doc_list_manuals(&unit(), 0, "");
    EXPECT_EQ(unit().doc_list, d) << "a busy unit keeps its documents";
    doc_unit_join(0);
    EXPECT_FALSE(doc_unit_busy(0));
    EXPECT_EQ(unit().doc_index_state, kDocIndexBookmarks);
    EXPECT_TRUE(fs::exists(cache("Manual", "Config.ini"))) << "the cache check ran on the worker";
    ASSERT_NE(unit().doc_visit_list, nullptr);
    // The three pages are rendered in the order asked, so page 4 is the last one recorded and the
    // one on show.
    EXPECT_EQ(unit().doc_visit_list->page, 4);
    EXPECT_EQ(unit().doc_state, kDocPageShown);
}

}  // namespace

namespace {

// Contents rows fifteen a page, children under an expanded bookmark, titles wrapped by depth.
TEST_F(DocCache, ContentsRowsPageFifteenAtATime) {
    EfbDocument* d = manual("Manual");
    // Writes a bookmark file with the given number of top chapters, Index.0 on page 1 and so on,
    // and reads it into d. Extra sections go after them.
    auto bookmarks = [&](int32_t top, const std::string& extra) {
        std::string text;
        for (int32_t i = 0; i < top; ++i)
            text += "[Index." + std::to_string(i) + "]\nText=Chapter " + std::to_string(i) + "\nPage=" +
                    std::to_string(i + 1) + "\n";
        // The old list has to go first, as a manual that already has bookmarks is not read again.
        free_chain(d->bookmarks);
        write_text(cache("Manual", "Bookmark.ini"), text + extra);
        ASSERT_TRUE(doc_read_bookmarks(0, d));
    };
    struct Case {
        int32_t top, toc_page, pages;
        const char* first_key;   // of the page's row 0
    } cases[] = {{16, 1, 2, "Index.0"}, {16, 2, 2, "Index.15"}, {15, 1, 1, "Index.0"}, {1, 1, 1, "Index.0"}};
    // Sixteen chapters need a second page that starts with Index.15, while exactly fifteen still
    // fit on one. toc_page counts from 1.
    for (const Case& c : cases) {
        bookmarks(c.top, "");
        unit().toc_page = c.toc_page;
        doc_rebuild_toc(&unit(), d, 0);
        EXPECT_EQ(unit().toc_pages, c.pages) << c.top;
        EXPECT_STREQ(unit().toc_rows[0].key, c.first_key) << c.top << " page " << c.toc_page;
        EXPECT_EQ(unit().toc_rows[0].document, d);
    }
    // The title of Index.0.0 is three words of 40 letters. Two words and a space take 81
    // characters, more than the 62 of a line, so each word gets its own line: three lines, where
    // cutting 122 characters blindly would give two.
    bookmarks(2, "[Index.0.0]\nText=" + std::string(40, 'A') + " " + std::string(40, 'B') + " " + std::string(40, 'C') +
                     "\nPage=2\n[Index.0.0.0]\nText=Deep\nPage=3\n[Index.0.1]\nText=Second\nPage=4\n");
    unit().toc_page = 1;
    doc_rebuild_toc(&unit(), d, 0);
    EXPECT_TRUE(unit().toc_rows[0].has_children);
    EXPECT_FALSE(unit().toc_rows[1].has_children);
    EXPECT_STREQ(unit().toc_rows[1].key, "Index.1") << "collapsed: the children stay hidden";
    // Only Index.0 is opened. Index.0.0 now shows and has a child of its own, but Index.0.0.0
    // stays hidden until its parent is expanded too.
    d->bookmarks->expanded = 1;
    doc_rebuild_toc(&unit(), d, 0);
    const TocRow* rows = unit().toc_rows;
    EXPECT_STREQ(rows[1].key, "Index.0.0");
    EXPECT_EQ(rows[1].depth, 1);
    EXPECT_TRUE(rows[1].has_children);
    EXPECT_EQ(rows[1].line_count, 3) << "62 characters a line at depth 1";
    EXPECT_EQ(std::string(rows[1].lines[0]), std::string(40, 'A'));
    EXPECT_STREQ(rows[2].key, "Index.0.1");
    // The children stand after Index.1 in the file, yet their rows come before it: the order
    // follows the keys, not the file.
    EXPECT_STREQ(rows[3].key, "Index.1");
    // Rows past the last entry are cleared, so nothing of an earlier, longer page is left on show.
    EXPECT_EQ(rows[4].key[0], '\0');
    // The contents history's rows need its cursor in the list.
    unit().doc_toc_history_cursor = nullptr;
    // The last argument 1 asks for the contents history's rows. Without a cursor there is nothing
    // to list, and the rows filled above have to be emptied.
    doc_rebuild_toc(&unit(), d, 1);
    EXPECT_EQ(unit().toc_rows[0].key[0], '\0');
}

}  // namespace

namespace {

// The manuals and bookmark files the tests and the demo read are what scripts/make_manuals.py writes.
TEST(DocFixtures, ManualsAreWhatTheScriptWrites) {
    // The quotes keep a source path with spaces in one piece. With && a failed cd also gives a
    // result other than 0, so the test cannot pass without the script having run.
    const std::string command = "cd '" + std::string(JEXA_SOURCE_DIR) + "' && /usr/bin/python3 scripts/make_manuals.py --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run scripts/make_manuals.py";
}

}  // namespace
