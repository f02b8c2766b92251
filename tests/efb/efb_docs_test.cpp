/*
 * Checks which part of a picture is drawn for a zoom, pan and rotation, which file names count as
 * manuals, how the Manual folder is split into pages, and what deletion and unloading may remove.
 * The picture and name tests pass everything as arguments. The others work on real files below the
 * fixture's root and on the global units, whose lists have to be freed between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "efb/efb_docs.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"

namespace fs = std::filesystem;

namespace {

TEST(EfbPicture, SourceRectangleFollowsThePanInScreenDirections) {
    // At zoom 1 the source window is 447 x 591, so without pan it starts at (894 - 447) / 2 =
    // 223.5 and (1182 - 591) / 2 = 295.5. A pan of 10 lowers x at 0 degrees, raises y at 90,
    // raises x at 180 and lowers y at 270. The angle wraps, so -90 acts as 270 and 450 as 90.
    struct Case {
        int32_t rotation;
        double x, y;
    } cases[] = {{0, 213.5, 295.5}, {90, 223.5, 305.5}, {180, 233.5, 295.5}, {270, 223.5, 285.5},
                 {-90, 223.5, 285.5}, {450, 223.5, 305.5}};
    for (const Case& c : cases) {
        EfbSourceRect r{};
        ASSERT_TRUE(efb_image_source_rect(894, 1182, 1.0, 10, 0, c.rotation, &r)) << c.rotation;
        EXPECT_DOUBLE_EQ(r.x, c.x) << c.rotation;
        EXPECT_DOUBLE_EQ(r.y, c.y) << c.rotation;
        EXPECT_DOUBLE_EQ(r.width, 447);
        EXPECT_DOUBLE_EQ(r.height, 591);
    }
    EfbSourceRect r{};
    ASSERT_TRUE(efb_image_source_rect(894, 1182, 2.0, 0, 0, 0, &r));
    EXPECT_DOUBLE_EQ(r.width, 223.5);
    EXPECT_DOUBLE_EQ(r.x, (894 - 223.5) / 2);
    // A zoom that is zero, negative, NaN or infinite is refused, and the caller's rectangle keeps
    // its values.
    for (double zoom : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EfbSourceRect kept{1, 2, 3, 4};
        EXPECT_FALSE(efb_image_source_rect(894, 1182, zoom, 0, 0, 0, &kept)) << zoom;
        EXPECT_EQ(kept.x, 1) << "nothing written";
    }
    EXPECT_DOUBLE_EQ(efb_chart_alpha(0.5, false), 0.35);
    EXPECT_DOUBLE_EQ(efb_chart_alpha(0.5, true), 0.5);
}

TEST(EfbDocNames, OnlyPdfFilesWithANameAreManuals) {
    // A manual needs at least one character, then a dot and pdf in any letter case. That rules out
    // .pdf, which has no name, and xapdf, which has no dot.
    struct Case {
        const char* file;
        const char* name;   // null: not a manual
    } cases[] = {{"A.PDF", "A"}, {"Manual.pdf", "Manual"}, {"x.Pdf", "x"}, {"PDF", nullptr}, {".pdf", nullptr},
                 {"a.pdfx", nullptr}, {"xapdf", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        char name[128] = "untouched";
        EXPECT_EQ(doc_manual_name(c.file, name, sizeof name), c.name != nullptr) << c.file;
        if (c.name) {
            EXPECT_STREQ(name, c.name) << c.file;
        }
    }
}

class EfbDocs : public EfbFolderTest {
protected:
    // Frees the lists of unit 0 alone; the unload test uses unit 1 and destroys it itself.
    void TearDown() override {
        doc_free_lists(&g_efb_units[0]);
        EfbFolderTest::TearDown();
    }
    void file(const std::string& rel) { write_text(root + "/" + rel, "%PDF-1.4\n"); }
    // Pairs each name with its row on the shown page; row 0 marks a manual that is listed but on
    // another page.
    std::vector<std::pair<std::string, int32_t>> rows() const {
        std::vector<std::pair<std::string, int32_t>> r;
        for (const EfbDocument* d = g_efb_units[0].doc_list; d; d = d->next) r.emplace_back(d->name, d->library_row);
        return r;
    }
};

TEST_F(EfbDocs, LibraryListsManualsTwelveAPage) {
    EfbUnit& u = g_efb_units[0];
    // M101 to M111 and A make 12, exactly one page. The file PDF, the hidden file and the folder
    // named x.pdf are not counted.
    for (int i = 1; i <= 11; ++i) file("Manual/M" + std::to_string(100 + i) + ".pdf");
    file("Manual/A.PDF");
    file("Manual/PDF");
    file("Manual/.hidden.pdf");
    fs::create_directories(root + "/Manual/x.pdf");
    doc_list_manuals(&u, 0, "");
    EXPECT_EQ(u.doc_count, 12);
    EXPECT_EQ(u.doc_pages, 1);
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows()[0], (std::pair<std::string, int32_t>{"A", 1}));

    file("Manual/M200.pdf");
    doc_list_manuals(&u, 0, "");
    EXPECT_EQ(u.doc_count, 13);
    EXPECT_EQ(u.doc_pages, 2);
    // Page 2 starts at the 13th manual, so M200 gets row 1 and A drops to row 0, though the list
    // still holds all 13.
    doc_list_manuals(&u, 2, "");
    const auto r = rows();
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[12], (std::pair<std::string, int32_t>{"M200", 1}));
    EXPECT_EQ(r[0].second, 0);
    // A prefix lists only the names it begins.
    doc_list_manuals(&u, 0, "M1");
    // M101 to M111 begin with M1; A and M200 do not.
    EXPECT_EQ(u.doc_count, 11);
    // No manuals: one empty page.
    fs::remove_all(root + "/Manual");
    doc_list_manuals(&u, 0, "");
    EXPECT_EQ(u.doc_count, 0);
    EXPECT_EQ(u.doc_pages, 1);
    EXPECT_EQ(u.doc_list, nullptr);
}

TEST_F(EfbDocs, TreeDeleteKeepsLinkedTargetsAndStaysInTheChartCache) {
    const std::string cache = root + "/EFB/Airport";
    write_text(cache + "/KSEA/Data.ini", "[Setting]\nItems=0\n");
    write_text(cache + "/KSEA/Day/a.png", "x");
    write_text(root + "/outside/keep.txt", "keep");
    write_text(root + "/outside_dir/inner.txt", "keep");
    fs::create_symlink(root + "/outside/keep.txt", cache + "/KSEA/link.txt");
    fs::create_directories(cache + "/KPDX");
    fs::create_directory_symlink(root + "/outside_dir", cache + "/KPDX/linkdir");

    // Outside the cache, climbing out of it, or a link standing for the folder: nothing is removed.
    EXPECT_EQ(delete_directory_tree((root + "\\outside").c_str()), 0);
    // This path begins inside the cache and climbs out again, so comparing the beginning of the
    // text would not be enough to refuse it.
    EXPECT_EQ(delete_directory_tree((root + "\\EFB\\Airport\\..\\..\\outside").c_str()), 0);
    EXPECT_EQ(delete_directory_tree((root + "\\EFB\\Airport\\KPDX\\linkdir").c_str()), 0);
    EXPECT_EQ(delete_directory_tree(nullptr), 0);
    EXPECT_TRUE(fs::exists(root + "/outside/keep.txt"));
    EXPECT_TRUE(fs::exists(root + "/outside_dir/inner.txt"));

    // Both links go with the cache, but what they point to must survive.
    EXPECT_EQ(delete_directory_tree((root + "\\EFB\\Airport").c_str()), 1);
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_EQ(read_text(root + "/outside/keep.txt"), "keep");
    EXPECT_EQ(read_text(root + "/outside_dir/inner.txt"), "keep");
    EXPECT_EQ(delete_directory_tree((root + "\\EFB\\Airport").c_str()), 0) << "gone already";
}

TEST_F(EfbDocs, UnloadFreesTheListsAndTheChartCache) {
    EfbUnit& u = g_efb_units[1];
    write_text(root + "/EFB/Airport/KSEA/Data.ini", "[Setting]\nItems=0\n");
    file("Manual/A.pdf");
    doc_list_manuals(&u, 0, "");
    ASSERT_NE(u.doc_list, nullptr);
    // The records are allocated with new because the unit takes them over and frees them. Slot 2
    // and row 3 show that the clean-up reaches past the first entry.
    u.chart_lists[2] = new ChartRecord{};
    u.doc_hits = new SearchHit{};
    std::snprintf(u.toc_rows[3].lines[0], sizeof u.toc_rows[3].lines[0], "row");
    efb_unit_destroy(&u);
    EXPECT_FALSE(fs::exists(root + "/EFB/Airport"));
    EXPECT_TRUE(fs::exists(root + "/Manual/A.pdf"));
    EXPECT_EQ(u.doc_list, nullptr);
    EXPECT_EQ(u.chart_lists[2], nullptr);
    EXPECT_EQ(u.doc_hits, nullptr);
    EXPECT_STREQ(u.toc_rows[3].lines[0], "");
}

}  // namespace
