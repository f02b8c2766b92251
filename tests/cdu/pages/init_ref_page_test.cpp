/*
 * Composes CDU pages from simulator globals and compares the resulting text, size and colour
 * planes with literal screens. Each test sets the inputs, then calls page(), which selects the
 * group and sub-page, composes, and copies out the thirteen rows. The size and colour checks read
 * the shared g_cdu_* arrays directly, so they describe the last screen composed for that CDU.
 * Nothing here resets the globals, so values set by one test remain for the next in the same
 * process.
 */
#include "cdu/pages/cdu_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cdu/screen/cdu_compose.h"
#include "navdb/database_load.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "systems/air_ground.h"

namespace {

const std::string kBlank(24, ' ');

// The page as CDU `cdu` shows it after a frame: rows 0..12.
std::vector<std::string> page(int cdu, int32_t subpage) {
    g_cdu_page_group[cdu] = 0;
    g_cdu_subpage[cdu][0] = subpage;
    cdu_compose_screen(nullptr, cdu);
    std::vector<std::string> rows;
    // The explicit length takes exactly 24 cells without relying on a terminating NUL, and a stray
    // NUL inside a row would fail the comparison.
    for (int r = 0; r < 13; ++r) rows.emplace_back(g_cdu_text[cdu][r], 24);
    return rows;
}

// One character per cell of a row's size plane: "s" small, "." large.
std::string sizes(int cdu, int r) {
    std::string out;
    for (int j = 0; j < 24; ++j) out += g_cdu_size[cdu][r][j] ? 's' : '.';
    return out;
}

void expect_all_white(int cdu) {
    for (int r = 0; r < 13; ++r)
        for (int j = 0; j < 24; ++j) EXPECT_EQ(g_cdu_colour[cdu][r][j], 0) << r << "," << j;
}

}  // namespace

TEST(InitRefPages, IndexShowsMaintOnTheGroundAndNavStatusInTheAir) {
    g_on_ground[0] = g_on_ground[1] = 1;
    std::vector<std::string> ground = page(0, 0);
    EXPECT_EQ(ground, (std::vector<std::string>{
                          "    INIT/REF INDEX      ", kBlank, "<IDENT         NAV DATA>", kBlank,
                          "<POS                    ", kBlank, "<PERF                   ", kBlank,
                          "<TAKEOFF                ", kBlank, "<APPROACH               ", kBlank,
                          "<OFFSET           MAINT>"}));
    expect_all_white(0);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(sizes(0, r), std::string(24, '.'));
    // Clears one flag at a time: a single side reporting air is enough to swap MAINT for NAV
    // STATUS.
    for (int side = 0; side < 2; ++side) {
        g_on_ground[0] = g_on_ground[1] = 1;
        g_on_ground[side] = 0;
        EXPECT_EQ(page(1, 0)[12], "<OFFSET      NAV STATUS>");
    }
}

TEST(InitRefPages, IdentPageOne) {
    // Variant 2 and rating 1 are indexes that give "737-8.1" and "27K" in row 2.
    g_variant = 2;
    g_engine_rating = 1;
    std::strcpy(g_cdu_database_ident, "DEMO2512001");
    std::strcpy(g_cdu_op_program, "U13.0 DEMO");
    std::strcpy(g_cdu_supp_data, "SUPP DEMO 01");
    g_ident_page[0] = 1;
    EXPECT_EQ(page(0, 1), (std::vector<std::string>{
                              "      IDENT         1/2 ", " MODEL        ENG RATING", "737-8.1              27K",
                              " NAV DATA         ACTIVE", "DEMO2512001   U13.0 DEMO", kBlank, kBlank,
                              " OP PROGRAM             ", "1.0.1.1 (U13.0)         ", "               SUPP DATA",
                              "            SUPP DEMO 01", "------------------------", "<INDEX         POS INIT>"}));
    EXPECT_EQ(sizes(0, 0), "....................sss.");
    // The small size covers the label's leading blank as well: columns 0 to 5 for " MODEL", then
    // 14 to 23 for "ENG RATING".
    EXPECT_EQ(sizes(0, 1), "ssssss........ssssssssss");
    EXPECT_EQ(sizes(0, 2), std::string(24, '.'));
    expect_all_white(0);
    // An empty NavData key leaves the left side blank; the program still shows at the right.
    g_cdu_database_ident[0] = '\0';
    EXPECT_EQ(page(0, 1)[4], "              U13.0 DEMO");
    // Idents as long as their field are cut at the row's end.
    std::strcpy(g_cdu_database_ident, "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The ident fills all 24 cells, so the program is emptied to leave the row to the ident alone.
    g_cdu_op_program[0] = '\0';
    EXPECT_EQ(page(0, 1)[4], "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST(InitRefPages, IdentModelsAndRatingsByTable) {
    // The arrays pair up by index, and the trailing empty strings are what out-of-range values
    // must show. Ratings are taken with i % 5, so i = 5 combines the unknown variant 5 with rating
    // 0, "25K".
    const char* models[] = {"737-7", "737-8", "737-8.1", "737-9", "737-10", "", ""};
    const int32_t variants[] = {0, 1, 2, 3, 4, 5, -1};
    const char* ratings[] = {"25K", "27K", "28K", "", ""};
    const int32_t rating_values[] = {0, 1, 2, 3, -1};
    g_ident_page[1] = 1;
    for (int i = 0; i < 7; ++i) {
        g_variant = variants[i];
        g_engine_rating = rating_values[i % 5];
        std::string row = page(1, 1)[2];
        std::string model = models[i], rating = ratings[i % 5];
        EXPECT_EQ(row.substr(0, model.size()), model) << variants[i];
        EXPECT_EQ(row.substr(24 - rating.size()), rating) << rating_values[i % 5];
        // The substr checks pass trivially for an empty model or rating, so this one catches stray
        // text. The first non-blank after the model must be column 21, where a three-character
        // rating starts, or must not exist.
        EXPECT_EQ(row.find_first_not_of(' ', model.size()), rating.empty() ? std::string::npos : 21u) << i;
    }
}

TEST(InitRefPages, IdentPageTwoForEveryOtherPageNumber) {
    const std::vector<std::string> two = {
        "      IDENT         2/2 ", " PERF DEFAULTS          ", "DEFAULT08P              ",
        " SW OPTIONS             ", "DEFAULT050              ", kBlank, kBlank,
        " DATALINK CONFIG        ", "DEFAULT03D              ", " MODEL/ENGINE DATA      ",
        "DEFAULT03D              ", "------------------------", "<INDEX         POS INIT>"};
    g_ident_page[0] = 2;
    EXPECT_EQ(page(0, 1), two);
    // Page number 0 draws the body of page two, but the title prints the raw number, hence "0/2".
    g_ident_page[0] = 0;
    std::vector<std::string> zero = page(0, 1);
    EXPECT_EQ(zero[0], "      IDENT         0/2 ");
    EXPECT_EQ(std::vector<std::string>(zero.begin() + 1, zero.end()), std::vector<std::string>(two.begin() + 1, two.end()));
    // " MODEL/ENGINE DATA" is 18 cells with its leading blank; the six unused cells after it stay
    // large.
    EXPECT_EQ(sizes(0, 9), std::string(18, 's') + "......");
}

TEST(InitRefPages, MaintenanceAndUnknownSubPages) {
    EXPECT_EQ(page(0, 18), (std::vector<std::string>{
                               "  MAINT BITE INDEX  1/1 ", kBlank, "<FMCS            ENGINE>", kBlank,
                               "<DFCS               APU>", kBlank, "<A/T               FQIS>", kBlank,
                               "<ADIRS                  ", kBlank, "<CDS                    ", kBlank,
                               "<INDEX     FMC DOWNLOAD>"}));
    EXPECT_EQ(sizes(0, 0), "....................sss.");
    // Sub-page 18 was composed just before on the same CDU, so blank rows also prove that nothing
    // of the earlier screen is left behind.
    for (int32_t sub : {17, 19, 27, -1, 1000}) {
        std::vector<std::string> rows = page(0, sub);
        for (int r = 0; r < 13; ++r) EXPECT_EQ(rows[r], kBlank) << "sub-page " << sub << " row " << r;
    }
    // The maintenance renderer draws only on its own sub-page.
    CduScreen* s = cdu_work_screen(1);
    std::memset(s->text, ' ', sizeof s->text);
    g_cdu_subpage[1][0] = 17;
    // Called directly on the cleared work screen, without the composer, so a title drawn for the
    // wrong sub-page would show in row 0.
    cdu_page_maint_bite(1);
    cdu_page_init_ref(2);
    EXPECT_EQ(std::string(s->text[0], 24), kBlank);
}
