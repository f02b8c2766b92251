// The captain's EFB in the demo on the 2-D panel: MENU, DOCUMENTS with its library, the FCTM's contents with FUEL SYSTEM
// expanded, FUEL SYSTEM - BOOST PUMP's page and PGDN to the next, through the add-on's own PDF reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "efb/efb_demo_screen.h"
#include "support/sim_run.h"

namespace doc_run_test {

namespace {

using efb_demo::demo_on_2d_panel;
using efb_demo::grey_face;
using efb_demo::Screen;
using efb_demo::white;
using efb_demo::snapshot;

bool dark(int r, int g, int b) { return r <= 90 && g <= 90 && b <= 90; }

const std::string kCache = "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB/temp/FCTM/";

TEST(DocRun, LibraryTilesHoldTheDemosManuals) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 275);
    ASSERT_NE(s.dc, nullptr);
    // FCTM, the 60-character name and QRH, in name order, two a row.
    for (const auto& p : {std::pair{100, 160}, {330, 160}, {100, 230}}) EXPECT_TRUE(grey_face(s.at(p.first, p.second)));
    EXPECT_FALSE(grey_face(s.at(330, 230))) << "three manuals, three tiles";
    EXPECT_GT(s.count(5, 130, 50, 20, white), 30) << "FCTM";
    EXPECT_EQ(s.count(120, 130, 95, 20, white), 0) << "the long name of the right tile stays in its tile";
    EXPECT_GT(s.count(0, 36, 250, 20, white), 150) << "No document is currently open";
}

TEST(DocRun, ContentsOfTheFctmWithFuelSystemExpanded) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen s = snapshot(run, 292);
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.count(80, 0, 290, 20, white), 100) << "DOCUMENTS:TABLE OF CONTENTS";
    for (int row : {0, 1, 5, 6}) EXPECT_TRUE(grey_face(s.at(8, 84 + int(29.5 * row)))) << "expander of row " << row;
    for (int row : {2, 3}) EXPECT_TRUE(grey_face(s.at(18, 84 + int(29.5 * row)))) << "a section's expander, indented";
    EXPECT_TRUE(grey_face(s.at(300, 81 + int(29.5 * 4) + 5))) << "PUMP., a row without children, on its bar";
    EXPECT_FALSE(grey_face(s.at(300, 81 + 29 + 5))) << "FUEL SYSTEM has children: no bar";
    EXPECT_GT(s.count(36, 90, 160, 12, white), 60) << "GENERAL INFORMATION";
    EXPECT_FALSE(grey_face(s.at(8, 84 + int(29.5 * 9)))) << "nine rows";
}

TEST(DocRun, PagesComeFromTheReaderAndTurnWithPgdn) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen page4 = snapshot(run, 304);
    const Screen page5 = snapshot(run, 318);
    ASSERT_NE(page4.dc, nullptr);
    ASSERT_NE(page5.dc, nullptr);
    for (const Screen* s : {&page4, &page5}) {
        EXPECT_GT(s->count(100, 300, 240, 150, white), 240 * 150 * 9 / 10) << "the white paper, fitted";
        EXPECT_EQ(s->count(20, 300, 1, 1, dark), 1) << "beside the page";
        EXPECT_GT(s->count(0, 36, 400, 20, white), 150) << "the breadcrumb";
    }
    // The page's title line differs: FUEL SYSTEM - BOOST PUMP on page 4, fuel pumps on page 5.
    const int title4 = page4.count(95, 110, 230, 16, dark), title5 = page5.count(95, 110, 230, 16, dark);
    EXPECT_GT(title4, title5 + 100);
    EXPECT_TRUE(std::filesystem::exists(run.dir / (kCache + "Config.ini")));
    EXPECT_TRUE(std::filesystem::exists(run.dir / (kCache + "page4.jpg")));
    EXPECT_TRUE(std::filesystem::exists(run.dir / (kCache + "page5.jpg")));
    EXPECT_FALSE(std::filesystem::exists(run.dir / (kCache + "page9.jpg"))) << "page 5 was no cache hit: no prefetch";
    EXPECT_NE(run.file(kCache + "Bookmark.ini").find("Text=FUEL SYSTEM - BOOST PUMP"), std::string::npos);
}

// The first officer's EFB searches FCTM for FUEL PUMP, typed on the keyboard, with whole words: one hit, the
// boost pump's chapter ("fuel pumps" and "PUMPS" hold no whole PUMP).
TEST(DocRun, AWholeWordSearchTypedOnTheKeyboardFindsTheBoostPump) {
    const sim_run::Shared& run = demo_on_2d_panel();
    ASSERT_EQ(run.status, 0) << run.problem;
    const Screen results = snapshot(run, 399, "EFB2_Screen_POPUP");
    ASSERT_NE(results.dc, nullptr);
    EXPECT_GT(results.count(5, 5, 200, 20, white), 100) << "Search:\"FUEL PUMP\"";
    EXPECT_TRUE(grey_face(results.at(100, 95))) << "the first hit's bar";
    EXPECT_GT(results.count(30, 86, 300, 20, white), 150) << "its chapter";
    EXPECT_FALSE(grey_face(results.at(100, 125))) << "no second hit";
}

}  // namespace

}  // namespace doc_run_test
