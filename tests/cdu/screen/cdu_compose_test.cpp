/*
 * Composes CDU screens from global state and checks the text, size and colour planes that come
 * out. A test sets the scratchpad, messages, page group or subpage, calls cdu_compose_screen and
 * reads the published planes g_cdu_text, g_cdu_size and g_cdu_colour. Behind them lies a working
 * screen, which cdu_work_screen exposes and cdu_put_string writes to. Rows 0 to 12 hold the page
 * and row 13 the scratchpad line.
 */
#include "cdu/screen/cdu_compose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fmc/core/scratchpad_messages.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "platform/gfx.h"

namespace {

// Takes all 24 columns by count rather than up to a NUL, so a stray NUL shows up as a difference
// from the expected spaces.
std::string row(int cdu, int r) { return std::string(g_cdu_text[cdu][r], kCduColumns); }
// Row 13 as it reads: up to the NUL that ends the shown text.
std::string line13(int cdu) { return std::string(g_cdu_text[cdu][13], strnlen(g_cdu_text[cdu][13], 24)); }

void compose(int cdu) { cdu_compose_screen(nullptr, cdu); }

}  // namespace

TEST(CduCompose, ScratchpadLineShowsTheEntryOrTheMessageByPriority) {
    struct Message {
        int message_class;
        const char* text;
    };
    // The cases pin the choice for row 13. With the shown flag at 0 a non-empty scratchpad wins,
    // but an empty one lets the message through; with the flag at 1 the message covers the entry.
    // Class 0 goes before 1 and 1 before 2, and within class 1 the last one added wins, so DONE
    // replaces INVALID ENTRY.
    struct Case {
        const char* name;
        const char* scratchpad;
        std::vector<Message> messages;
        int shown;   // the shown flag after the adds
        const char* line;
        int degree_column;   // -1: no degree sign
    } cases[] = {
        {"nothing", "", {}, 0, "", -1},
        {"typing over a message", "ABC", {{1, "INVALID ENTRY"}}, 0, "ABC", -1},
        {"a new message", "ABC", {{1, "INVALID ENTRY"}}, 1, "INVALID ENTRY", -1},
        {"empty scratchpad", "", {{1, "INVALID ENTRY"}}, 0, "INVALID ENTRY", -1},
        {"newest of class 1", "", {{2, "DRAG REQUIRED"}, {1, "INVALID ENTRY"}, {1, "DONE"}}, 1, "DONE", -1},
        {"class 0 first", "", {{1, "DONE"}, {0, "NO ACTIVE ROUTE"}, {2, "DRAG REQUIRED"}}, 1, "NO ACTIVE ROUTE", -1},
        {"degree sign", "", {{2, "TAI ON ABOVE 10 C"}}, 1, "TAI ON ABOVE 10 C", 15},
        {"no degree behind class 1", "", {{2, "TAI ON ABOVE 10 C"}, {1, "DONE"}}, 1, "DONE", -1},
        {"24 characters", "ABCDEFGHIJKLMNOPQRSTUVWX", {}, 0, "ABCDEFGHIJKLMNOPQRSTUVWX", -1},
    };
    for (const Case& c : cases) {
        std::memset(g_cdu_messages, 0, sizeof g_cdu_messages);
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        for (const Message& m : c.messages) scratchpad_message_add(1, m.message_class, m.text);
        // Set after the adds so that the case, not scratchpad_message_add, decides the flag.
        g_cdu_msg_shown[1] = static_cast<uint8_t>(c.shown);
        std::snprintf(g_scratchpad[1], kScratchpadSize, "%s", c.scratchpad);
        compose(1);
        EXPECT_EQ(line13(1), c.line) << c.name;
        size_t n = std::strlen(c.line);
        for (int j = 0; j < kCduColumns; ++j) {
            bool degree = j == c.degree_column;
            EXPECT_EQ(g_cdu_colour[1][13][j], degree ? 6 : 0) << c.name << " column " << j;
            EXPECT_EQ(g_cdu_size[1][13][j], 0) << c.name;
            // The cell at n holds the NUL that ends the text, so the spaces start at n + 1: DONE
            // has its NUL in column 4 and spaces in 5 to 23.
            if (j > static_cast<int>(n)) {
                EXPECT_EQ(g_cdu_text[1][13][j], ' ') << c.name;
            }
        }
        // The degree sign is carried by colour code 6 alone: in TAI ON ABOVE 10 C the character in
        // column 15 stays a space.
        if (c.degree_column >= 0) {
            EXPECT_EQ(g_cdu_text[1][13][c.degree_column], ' ');
        }
        EXPECT_EQ(g_cdu_text[1][13][24], '\0');
    }
}

TEST(CduCompose, PageGroupsWithoutAPageShowOnlyTheScratchpadLine) {
    std::snprintf(g_scratchpad[0], kScratchpadSize, "KSEA");
    for (int32_t group : {3, 8, 12, -1}) {
        g_cdu_page_group[0] = 0;
        compose(0);   // the index page first, so that the next frame has something to clear
        // Without this check the loop below could pass on a screen that had been blank all along.
        ASSERT_NE(row(0, 0), std::string(24, ' '));
        g_cdu_page_group[0] = group;
        compose(0);
        for (int r = 0; r < 13; ++r) {
            EXPECT_EQ(row(0, r), std::string(24, ' ')) << "group " << group << " row " << r;
            for (int j = 0; j < kCduColumns; ++j) {
                EXPECT_EQ(g_cdu_size[0][r][j], 0);
                EXPECT_EQ(g_cdu_colour[0][r][j], 0);
            }
        }
        EXPECT_EQ(line13(0), "KSEA");
    }
}

TEST(CduCompose, PutStringAlignsCutsAndRefusesWhatIsOutOfRange) {
    CduScreen* s = cdu_work_screen(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(cdu_work_screen(2), nullptr);
    EXPECT_EQ(cdu_work_screen(-1), nullptr);
    auto text_row = [&](int r) { return std::string(s->text[r], kCduColumns); };
    std::memset(s, 0, sizeof *s);
    // Dots mark untouched cells, which a written space or NUL would replace.
    std::memset(s->text, '.', sizeof s->text);
    cdu_put_string(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 2, 0, 0, 0, 0);
    EXPECT_EQ(text_row(2), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(s->text[2][24], '.');   // no NUL written
    // Right-aligned, so the column names the last character: four characters ending at 22 fill
    // columns 19 to 22.
    cdu_put_string(0, "1/12", 0, 22, 1, 1, 0x102);
    EXPECT_EQ(text_row(0), "...................1/12.");
    for (int j = 0; j < kCduColumns; ++j) {
        bool written = j >= 19 && j <= 22;
        EXPECT_EQ(s->size[0][j], written ? 1 : 0) << j;
        EXPECT_EQ(s->colour[0][j], written ? 2 : 0) << j;   // the colour code's low byte
    }
    cdu_put_string(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 4, 23, 1, 0, 3);   // right-aligned: the last 24 characters
    EXPECT_EQ(text_row(4), "GHIJKLMNOPQRSTUVWXYZ0123");
    cdu_put_string(0, "XYZ", 6, 22, 0, 0, 0);
    EXPECT_EQ(text_row(6), "......................XY");
    CduScreen before = *s;
    struct Bad {
        int32_t cdu, row, column;
        const char* text;
    } bad[] = {{0, 13, 0, "X"}, {0, -1, 0, "X"}, {0, 0, 24, "X"}, {0, 0, -1, "X"}, {0, 0, 0, nullptr},
               {2, 0, 0, "X"}, {-1, 0, 0, "X"}, {0, 0, 0, ""}};
    // Each bad call is tried with both alignments, and row 13 is refused like the others. The
    // comparison covers the working screen of CDU 0; for CDU 2 and -1 it shows that the call
    // doesn't land there instead.
    for (const Bad& b : bad) {
        cdu_put_string(b.cdu, b.text, b.row, b.column, 0, 0, 0);
        cdu_put_string(b.cdu, b.text, b.row, b.column, 1, 0, 0);
    }
    EXPECT_EQ(std::memcmp(&before, s, sizeof before), 0);
}

TEST(CduCompose, EveryFrameStartsFromClearedPlanesAndIsPublishedWhole) {
    g_cdu_subpage[0][0] = 1;   // IDENT
    compose(0);
    std::string ident_title = row(0, 0);
    g_cdu_subpage[0][0] = 18;   // MAINT BITE: other cells written
    compose(0);
    EXPECT_NE(row(0, 0), ident_title);
    g_cdu_subpage[0][0] = 27;   // a blank page: nothing of the last frame stays
    compose(0);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    for (int r = 0; r < kCduRows; ++r) EXPECT_EQ(g_cdu_text[0][r][24], '\0');
    const CduScreen* work = cdu_work_screen(0);
    EXPECT_EQ(std::memcmp(work->text, g_cdu_text[0], sizeof work->text), 0);
    // A write outside a composition changes neither the published planes nor the next frame.
    cdu_put_string(0, "LATE", 5, 0, 0, 0, 0);
    EXPECT_EQ(row(0, 5), std::string(24, ' '));
    compose(0);
    EXPECT_EQ(row(0, 5), std::string(24, ' '));
}

TEST(CduCompose, BlankUnitIsComposedButNotDrawn) {
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(298, 244);
    plat::gfx::dc_start_recording(dc);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    g_du_width[5] = 298;
    g_du_height[5] = 244;
    g_display_units[5].blank = 1;
    cdu_compose_screen(g, 1);
    EXPECT_TRUE(plat::gfx::dc_take_records(dc).empty());
    // The planes are composed even while the unit is blank; only the drawing is left out.
    EXPECT_EQ(row(1, 0), "    INIT/REF INDEX      ");
    g_display_units[5].blank = 0;
    cdu_compose_screen(g, 1);
    EXPECT_FALSE(plat::gfx::dc_take_records(dc).empty());
    cdu_compose_screen(g, 2);   // no such CDU
    // Taking the records above also emptied the list, so this sees only what the call for CDU 2
    // draws.
    EXPECT_TRUE(plat::gfx::dc_take_records(dc).empty());
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
}
