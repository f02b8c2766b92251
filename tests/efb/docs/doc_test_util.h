// What the document tests share: an add-on folder with the fake PDF reader bound, manuals placed in it, and
// the fixtures' bookmark files.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "efb/apps/docs/doc_cache.h"
#include "efb/efb.h"
#include "efb/efb_docs.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "support/fake_libs/fake_libs.h"
#include "platform/win.h"

inline std::string doc_fixture(const char* name) {
    return read_text(std::string(JEXA_SOURCE_DIR) + "/tests/fixtures/efb/docs/" + name);
}

// The reader bound through the EFB's start; each test sets what it answers.
class DocFolderTest : public EfbFolderTest {
protected:
    FakePdfSetFn set = nullptr;
    FakePdfCallsTakenFn taken = nullptr;
    plat::Library fake = nullptr;
    std::vector<uint8_t> picture = png_bytes(100, 140, 0xff808080);

    void SetUp() override {
        EfbFolderTest::SetUp();
        ASSERT_TRUE(place_fake_lib(root + "/gauges", kFakePdfParser));
        efb_start();
        ASSERT_NE(g_pdf_parser.get_total_page, nullptr);
        fake = plat::load_library((root + "\\gauges\\PDFParser.dll").c_str());
        set = reinterpret_cast<FakePdfSetFn>(plat::get_proc_address(fake, "FakePdfSet"));
        taken = reinterpret_cast<FakePdfCallsTakenFn>(plat::get_proc_address(fake, "FakePdfCallsTaken"));
        ASSERT_TRUE(set && taken);
        answer(24, 0, 0, "");
    }
    void TearDown() override {
        doc_workers_join();
        for (EfbUnit& u : g_efb_units) {
            doc_free_lists(&u);
            plat::gfx::image_delete(u.doc_picture);
            u.doc_picture = nullptr;
        }
        efb_stop();
        if (fake) plat::free_library(fake);
        EfbFolderTest::TearDown();
    }
    // The reader's answers: page count, index and page results, the bookmark file it writes.
    void answer(int32_t pages, int32_t index_result, int32_t document_result, const std::string& bookmarks) {
        bookmark_text = bookmarks;
        const FakePdfResults r{pages, index_result, document_result, bookmark_text.c_str(), picture.data(),
                               picture.size()};
        set(&r);
    }
    FakePdfCalls calls() const {
        FakePdfCalls c{};
        taken(&c);
        return c;
    }
    // A manual in the Manual folder, listed for unit 0; returns its entry.
    EfbDocument* manual(const std::string& name, const std::string& bytes = "%PDF-1.4\n") {
        write_text(root + "/Manual/" + name + ".pdf", bytes);
        doc_list_manuals(&g_efb_units[0], 0, "");
        for (EfbDocument* d = g_efb_units[0].doc_list; d; d = d->next)
            if (name == d->name) return d;
        return nullptr;
    }
    std::string cache(const std::string& name, const std::string& file) const {
        return root + "/EFB/temp/" + name + "/" + file;
    }

private:
    std::string bookmark_text;
};
