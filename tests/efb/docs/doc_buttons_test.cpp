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

}  // namespace
