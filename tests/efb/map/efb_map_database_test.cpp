// The IDENT page's airport map set line, broken to the screen's width whatever the set's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "efb/efb_files.h"
#include "efb/efb_screen.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace efb_map_database {

namespace gfx = plat::gfx;

// The page that carries the map set's line, given by number and shown by setting page_id directly.
constexpr int32_t kIdentPage = 17;

class EfbMapDatabase : public EfbRecordedTest {
protected:
    // The count is a global, so it goes back to 0 and does not reach the tests that follow.
    void TearDown() override {
        g_airport_map_count = 0;
        EfbRecordedTest::TearDown();
    }
    // The texts drawn from y 250 down, in their order, with their anchors.
    std::vector<gfx::DrawRecord> lines() const {
        std::vector<gfx::DrawRecord> out;
        // The line starts at y 250 and its continuations lie below it; the limit of 249 leaves a
        // little room and keeps out the page's texts above.
        for (const gfx::DrawRecord& r : records)
            if (!r.text.empty() && !r.points.empty() && r.points[0].y >= 249.0f) out.push_back(r);
        return out;
    }
    // Measures with the EFB's text family at size 17. The width check below holds only as long as
    // the page draws this line in the same font.
    float width(const std::string& text) const {
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        gfx::Font f = gfx::font_create(efb_text_family(), 17.0f);
        const float w = gfx::measure_string(g, text.c_str(), f).width;
        gfx::font_delete(f);
        gfx::graphics_delete(g);
        return w;
    }
};

// A break may take the place of a space, so the texts are compared without any.
std::string without_spaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The name may be broken anywhere, but the count must stay in one piece at the end. An empty name
// leaves two spaces before the count, one from each side of it.
TEST_F(EfbMapDatabase, TheLineIsBrokenToTheScreenAndKeepsEveryCharacter) {
    struct Case {
        const char* name;
        int32_t count;
        size_t lines;           // 0: more than one, however many the font makes
        const char* last;       // the last line
    } cases[] = {
        {"", 0, 1, "AIRPORT MAP DATABASE:  (0 AIRPORTS)"},
        {"A", 2, 1, "AIRPORT MAP DATABASE: A (2 AIRPORTS)"},
        {"JEXA DEMO MAP 2026", 2, 2, "(2 AIRPORTS)"},
        {"NAVIGATION AIRPORT MAPS CYCLE 2501 REVISION 3 FOR THE FLEET", 1234, 0, nullptr},
        {"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 7, 0, nullptr},
    };
    u.page_id = kIdentPage;
    for (const Case& k : cases) {
        // The name has to fit the unit's buffer: snprintf would cut a longer one, and the
        // comparison with the whole name at the end would fail.
        std::snprintf(u.map_db_name, sizeof u.map_db_name, "%s", k.name);
        g_airport_map_count = k.count;
        draw();
        const std::vector<gfx::DrawRecord> drawn = lines();
        ASSERT_FALSE(drawn.empty()) << k.name;
        if (k.lines) {
            EXPECT_EQ(drawn.size(), k.lines) << k.name;
        } else {
            EXPECT_GT(drawn.size(), 1u) << k.name;
        }
        char count[32];
        std::snprintf(count, sizeof count, "(%d AIRPORTS)", k.count);
        const std::string& last = drawn.back().text;
        // The size is compared first, because the unsigned subtraction would wrap round for a line
        // shorter than the count.
        EXPECT_TRUE(last.size() >= std::strlen(count) && last.compare(last.size() - std::strlen(count), std::string::npos,
                                                                      count) == 0)
            << "the count stays whole at the end: " << last;
        if (k.last) {
            EXPECT_EQ(last, k.last);
        }
        std::string joined;
        for (size_t i = 0; i < drawn.size(); ++i) {
            joined += drawn[i].text;
            // Line i stands at x 10 and y 250 + 20 * i, so a third line is at 290. A width of 427
            // from x 10 ends at 437, 10 short of the 447 wide screen.
            EXPECT_EQ(drawn[i].points[0].x, 10.0f) << k.name;
            EXPECT_EQ(drawn[i].points[0].y, 250.0f + 20.0f * float(i)) << k.name;
            EXPECT_LE(width(drawn[i].text), 427.0f) << drawn[i].text;
        }
        EXPECT_EQ(without_spaces(joined), without_spaces(std::string("AIRPORT MAP DATABASE: ") + k.name + " " + count))
            << k.name;
    }
}

}  // namespace efb_map_database
