#include <gtest/gtest.h>

#include <string>

#include "efb/docs/doc_test_util.h"
#include "efb/efb_main_homes.h"
#include "platform/win.h"   // the clicks hand their requests to the worker, a plat::thread_start thread

namespace {

EfbUnit& u1() { return g_efb_units[0]; }

void click(int32_t button) {
    EfbClickOutcome out;
    efb_click_documents(&u1(), button, &out);
    doc_unit_join(0);
}

// The library to a page: a tile loads the contents, an expander shows a chapter's sections, a row opens its
// page, PGDN and PGUP turn it, COLLAPSE folds the chapters again.
TEST_F(DocFolderTest, ClicksWalkFromTheLibraryToAPage) {
    EfbDocument* d = manual("Manual");
    ASSERT_NE(d, nullptr);
    answer(12, 0, 0, doc_fixture("Bookmark.ini"));
    d->library_row = 1;
    EfbUnit& u = u1();
    u.page_id = 45;
    click(796);
    EXPECT_EQ(u.page_id, 46);
    EXPECT_EQ(u.doc_open_place.document, d);
    EXPECT_EQ(u.doc_index_state, kDocIndexBookmarks);
    EXPECT_STREQ(u.toc_rows[2].key, "Index.2");
    EXPECT_STREQ(u.toc_rows[3].key, "Index.3");
    click(808 + 2);   // Index.2's expander
    EXPECT_STREQ(u.toc_rows[3].key, "Index.2.0");
    EXPECT_STREQ(u.toc_rows[4].key, "Index.2.1");
    click(840 + 3);   // Index.2.0, page 7
    EXPECT_EQ(u.page_id, 47);
    EXPECT_EQ(u.doc_open_place.page, 7);
    EXPECT_EQ(u.doc_state, kDocPageShown);
    EXPECT_STREQ(u.doc_open_place.chapter->breadcrumb, "Manual>>T2>>T20");
    EXPECT_EQ(calls().last_page, 7u);
    doc_turn_page(&u, true);
    doc_unit_join(0);
    EXPECT_EQ(u.doc_open_place.page, 8);
    EXPECT_EQ(u.doc_visit_list->page, 8);
    doc_turn_page(&u, false);
    doc_unit_join(0);
    EXPECT_EQ(u.doc_open_place.page, 7);
    EXPECT_EQ(calls().last_page, 3u) << "page 7 was cached: the page four before is rendered";
    u.doc_open_place.page = 12;
    doc_turn_page(&u, true);
    EXPECT_EQ(u.doc_open_place.page, 12) << "no page after the last";
    u.page_id = 46;
    click(838);
    EXPECT_STREQ(u.toc_rows[3].key, "Index.3") << "collapsed";
}

TEST_F(DocFolderTest, HistoryItemsWalkThePagesShown) {
    EfbDocument* d = manual("Manual");
    doc_cache_check(d);
    EfbUnit& u = u1();
    for (int32_t page : {1, 3, 5}) {
        DocPageRequest r{0, d, nullptr, page, kDocRecord, kDocPrefetchNone};
        doc_render_page_thread(&r);
    }
    u.page_id = 45;
    click(912);
    EXPECT_EQ(u.page_id, 51);
    EXPECT_EQ(u.doc_return_page, 45);
    EXPECT_EQ(u.doc_history_place.page, 5);
    EXPECT_EQ(u.doc_visit_list->page, 5) << "a history page is not recorded again";
    click(912);
    EXPECT_EQ(u.doc_history_place.page, 3);
    click(913);
    EXPECT_EQ(u.doc_history_place.page, 5);
    click(913);
    EXPECT_EQ(u.doc_history_place.page, 5) << "NEXT on the newest entry changes nothing";
    click(912);
    click(912);
    EXPECT_EQ(u.doc_visit_current->page, 1);
    EXPECT_EQ(u.doc_history_place.page, 3) << "a page-1 entry is not opened";
    EXPECT_EQ(u.doc_return_page, 45);
}

// OPEN DOCUMENT opens the chosen hit's page; the contents history's items load that manual's contents on page
// 52; TABLE OF CONTENTS and RETURN TO OPEN CONTENT go back to the open manual.
TEST_F(DocFolderTest, HitsAndContentsHistoryOpenTheirManuals) {
    EfbDocument* a = manual("A");
    EfbDocument* b = manual("B");
    a = u1().doc_list;
    b = a->next;
    answer(12, 0, 0, doc_fixture("Bookmark.ini"));
    EfbUnit& u = u1();
    for (EfbDocument* d : {a, b}) {
        u.doc_index_request = DocIndexRequest{0, 1, kDocIndexLibrary, d, 1};
        doc_build_index_thread(&u.doc_index_request);
    }
    ASSERT_EQ(u.doc_toc_history->document, b);
    // A hit on A's Index.2.0 (page 7), shown as results row 1.
    BookmarkNode* chapter = a->bookmarks->next->next->next->next;
    ASSERT_STREQ(chapter->key, "Index.2.0");
    u.doc_hits = new SearchHit{1, 887, a, chapter, 7, 0, nullptr};
    u.page_id = 49;
    click(907);
    EXPECT_EQ(calls().document_calls, 0) << "OPEN DOCUMENT with no hit chosen does nothing";
    click(887);
    EXPECT_EQ(u.doc_hits->selected, 1);
    click(907);
    EXPECT_EQ(u.doc_search_place.document, a);
    EXPECT_EQ(u.doc_search_place.page, 7);
    EXPECT_EQ(u.doc_state, kDocPageShown);
    EXPECT_STREQ(chapter->breadcrumb, "A>>T2>>T20");
    click(887);
    EXPECT_EQ(u.doc_hits->selected, 0) << "a chosen row clicked again is let go";

    // PREVIOUS BOOKMARK without a cursor passes over the newest (B, shown already) to A.
    u.page_id = 46;
    click(915);
    EXPECT_EQ(u.doc_toc_history_cursor, u.doc_toc_history->next);
    EXPECT_EQ(u.page_id, 52);
    EXPECT_EQ(u.doc_toc_return_page, 46);
    EXPECT_EQ(u.doc_bookmark_place.document, a);
    EXPECT_EQ(u.toc_rows[0].document, a);
    click(916);
    EXPECT_EQ(u.doc_toc_history_cursor, u.doc_toc_history);
    EXPECT_EQ(u.doc_bookmark_place.document, b);

    u.doc_open_place = DocViewSlot{a, nullptr, 3};
    click(917);
    EXPECT_EQ(u.page_id, 46);
    EXPECT_EQ(u.toc_rows[0].document, a);
    EXPECT_EQ(u.doc_toc_history->document, a) << "the contents history takes A to its head";
    click(918);
    EXPECT_EQ(u.page_id, 53);
    EXPECT_EQ(u.doc_visit_list->document, a);
    EXPECT_EQ(u.doc_visit_list->page, 3);
    u.doc_open_place = DocViewSlot{};
    const int32_t before = calls().document_calls;
    click(918);
    EXPECT_EQ(calls().document_calls, before) << "nothing open, nothing to return to";
}

}  // namespace
