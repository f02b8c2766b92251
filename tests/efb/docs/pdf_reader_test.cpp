/*
 * Runs the add-on's real PDF reader on copies of the demo manuals, in a temporary add-on folder.
 * The index and page functions that normally run on worker threads are called directly, so their
 * results in unit 0 can be checked on return. What they leave in the cache folder, bookmark file
 * and page pictures, is checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "efb/docs/doc_test_util.h"
#include "platform/win.h"   // the worker and the search run on plat::thread_start threads

namespace fs = std::filesystem;

namespace {

// The add-on's own reader (the build's gauges/PDFParser) on the demo's manuals: outline, count and pages.
class PdfReader : public EfbFolderTest {
protected:
    void SetUp() override {
        EfbFolderTest::SetUp();
        fs::create_directories(root + "/gauges");
        // The reader has to be in gauges before efb_start, which binds its functions; the
        // assertion below stops the test if that failed.
        fs::create_symlink(std::string(JEXA_BINARY_DIR) + "/gauges/PDFParser.so", root + "/gauges/PDFParser.so");
        const fs::path manuals =
            fs::path(JEXA_SOURCE_DIR) / "data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Manual";
        fs::create_directories(root + "/Manual");
        for (const char* name : {"FCTM.pdf", "QRH.pdf"}) fs::copy_file(manuals / name, root + "/Manual/" + name);
        efb_start();
        ASSERT_NE(g_pdf_parser.get_document, nullptr);
        doc_list_manuals(&unit(), 0, "");
    }
    void TearDown() override {
        // The workers use the lists and the picture, so they are joined before either is freed.
        doc_workers_join();
        doc_free_lists(&unit());
        plat::gfx::image_delete(unit().doc_picture);
        unit().doc_picture = nullptr;
        efb_stop();
        EfbFolderTest::TearDown();
    }
    EfbUnit& unit() { return g_efb_units[0]; }
    EfbDocument* find(const char* name) {
        for (EfbDocument* d = unit().doc_list; d; d = d->next)
            if (std::string(d->name) == name) return d;
        return nullptr;
    }
};

TEST_F(PdfReader, IndexesAndRendersTheDemoManuals) {
    EfbDocument* fctm = find("FCTM");
    ASSERT_NE(fctm, nullptr);
    DocIndexRequest r{0, 1, kDocIndexLibrary, fctm, 1};
    doc_build_index_thread(&r);
    EXPECT_EQ(unit().doc_index_state, kDocIndexBookmarks);
    EXPECT_EQ(fctm->pages, 24);
    const std::string bookmarks = read_text(root + "/EFB/temp/FCTM/Bookmark.ini");
    // The numbers in a section's name are its path in the outline: Index.1.0 is the first child of
    // Index.1, and Index.1.0.0 the first child of that.
    EXPECT_NE(bookmarks.find("[Index.1.0]\nText=FUEL SYSTEM - BOOST PUMP\nPage=4\n"), std::string::npos);
    EXPECT_NE(bookmarks.find("[Index.1.0.0]\nText=fuel pumps\nPage=5\n"), std::string::npos);
    EXPECT_STREQ(unit().toc_rows[1].key, "Index.1");
    EXPECT_TRUE(unit().toc_rows[1].has_children);

    DocPageRequest p{0, fctm, nullptr, 4, kDocRecord, kDocPrefetchNone};
    doc_render_page_thread(&p);
    ASSERT_EQ(unit().doc_state, kDocPageShown);
    EXPECT_EQ(unit().doc_page_width, 1000);
    EXPECT_NEAR(unit().doc_page_height, 1000.0 * 842 / 595, 1.0);   // A4 at 1000 pixels wide
    EXPECT_TRUE(fs::exists(root + "/EFB/temp/FCTM/page4.jpg"));
    // Beyond the last page the reader refuses; the view says so.
    p.page = 25;
    // The state still says shown from page 4, so the failed state can only come from this call.
    doc_render_page_thread(&p);
    EXPECT_EQ(unit().doc_state, kDocPageFailed);

    EfbDocument* qrh = find("QRH");
    ASSERT_NE(qrh, nullptr);
    // Only the manual changes; the rest of the request serves again.
    r.document = qrh;
    doc_build_index_thread(&r);
    // Indexing a manual without an outline goes on to open its first page, so the unit's work is
    // joined before the page state is read.
    doc_unit_join(0);
    EXPECT_EQ(unit().doc_index_state, kDocIndexDirect) << "a manual without outline opens at its first page";
    EXPECT_EQ(read_text(root + "/EFB/temp/QRH/Bookmark.ini"), "[Index.None]\n");
    EXPECT_EQ(unit().doc_state, kDocPageShown);
    EXPECT_EQ(qrh->pages, 3);
}

}  // namespace
