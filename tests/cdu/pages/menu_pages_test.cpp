// The MENU group's pages as the CDU draws them: MENU by the FMC's state and the options, HGS DATA in feet or
// metres and HGS MODES by the mode in use and the AIII state.
#include <string>

#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/cdu_page_state.h"
#include "controls/fmc_source_switch.h"
#include "fmc/core/fmc_cdu.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "support/hgs_state.h"

namespace {

// Subpage numbers within the MENU group, passed to compose. The file pages kSave and kLoad are
// subpages of their own, while the two halves of kSimMenu are chosen by g_menu_page.
constexpr int32_t kMenu = 0, kHgsData = 1, kHgsModes = 2, kSimMenu = 3, kSave = 4, kLoad = 5;

// Each test starts from working FMCs, every menu option on and the HGS state reset, then changes
// what it is about and composes. Expected rows are full 24-column strings, so stray text to the
// right of a prompt fails the test too.
class MenuPages : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        g_fmc_failed[0] = g_fmc_failed[1] = 0;
        g_cdu_menu_return[0] = 0;
        g_options.ACARS = 1;
        g_options.EnableHUD = 1;
        g_options.UNIT = 1;
        hgs_state_reset();
        g_menu_page[0] = 1;
    }
    void TearDown() override {
        // The HGS state is put back before the base teardown, so that nothing a test changed there
        // reaches later tests.
        hgs_state_reset(0);
        PageTest::TearDown();
    }
    static std::string blank() { return std::string(24, ' '); }
    // The text must not exceed 24 characters: the subtraction is unsigned, and a longer one would
    // wrap to a huge count and make the string constructor throw.
    static std::string padded(const std::string& s) { return s + std::string(24 - s.size(), ' '); }
};

TEST_F(MenuPages, MenuLinesFollowTheServingFmcTheOptionsAndTheActiveSystem) {
    struct Case {
        uint8_t fmc_failed, acars, hud, hgs_active;
        const char *row2, *row4, *row10;
    };
    // The ACT mark follows the active system and does not move when a line disappears. With the
    // left FMC failed and the HGS inactive no line carries it, and in the last case the HGS is
    // active but its option is off, so the FMC line stays unmarked.
    const Case cases[] = {
        {0, 1, 1, 0, "<FMC    <ACT>", "<ACARS", "<HGS"},
        {0, 1, 1, 1, "<FMC", "<ACARS", "<HGS    <ACT>"},
        {1, 1, 1, 0, "", "<ACARS", "<HGS"},
        {1, 1, 1, 1, "", "<ACARS", "<HGS    <ACT>"},
        {0, 0, 0, 1, "<FMC", "", ""},
    };
    for (const Case& c : cases) {
        g_fmc_failed[0] = c.fmc_failed;
        g_options.ACARS = c.acars;
        g_options.EnableHUD = c.hud;
        g_cdu_menu_return[0] = c.hgs_active;
        compose(0, kCduGroupMenu, kMenu);
        // The casts make the uint8_t flags print as numbers; streamed as they are, they would come
        // out as control characters.
        EXPECT_EQ(row(0, 2), padded(c.row2)) << int(c.fmc_failed) << int(c.hgs_active);
        EXPECT_EQ(row(0, 4), padded(c.row4)) << int(c.acars);
        EXPECT_EQ(row(0, 10), padded(c.row10)) << int(c.hud) << int(c.hgs_active);
        EXPECT_EQ(row(0, 6), padded("<DFDAU"));
        EXPECT_EQ(row(0, 12), padded("                   HOLD>"));
    }
}

// The source switch at BOTH ON R hands both CDUs to the right FMC; any other position to the left one.
TEST_F(MenuPages, TheFmcLineFollowsTheSourceSwitch) {
    struct Case {
        uint8_t source, left_failed, right_failed;
        bool shown;
    };
    // Every case fails exactly one FMC, so the line tells which one is being read: positions 0 and
    // 1 follow the left flag, position 2 the right one.
    const Case cases[] = {{0, 0, 1, true}, {1, 0, 1, true}, {1, 1, 0, false}, {2, 1, 0, true}, {2, 0, 1, false}};
    for (const Case& c : cases) {
        FMC_Switch_Status = c.source;
        g_fmc_failed[0] = c.left_failed;
        g_fmc_failed[1] = c.right_failed;
        compose(0, kCduGroupMenu, kMenu);
        // A match at position 0 tests the prefix only, so the line counts as shown with or without
        // its ACT mark.
        EXPECT_EQ(row(0, 2).rfind("<FMC", 0) == 0, c.shown) << int(c.source) << int(c.left_failed);
    }
    // SetUp does not touch the switch, and the menu test above fails only the left FMC, so the
    // switch must not stay at 2.
    FMC_Switch_Status = 1;
}

TEST_F(MenuPages, MenuWithTheFmcActive) {
    compose(0, kCduGroupMenu, kMenu);
    EXPECT_TRUE(cdu_golden::matches(0, "menu_fmc_active"));
}

TEST_F(MenuPages, HgsDataInMetresWithEnteredValuesLarge) {
    g_options.UNIT = 0;
    g_hgs_length_entered = 1;
    g_hgs_runway_elevation_ft = -50;
    compose(0, kCduGroupMenu, kHgsData);
    EXPECT_TRUE(cdu_golden::matches(0, "hgs_data_metres"));
}

TEST_F(MenuPages, HgsDataValuesByUnitAndEntry) {
    struct Case {
        uint8_t unit, entered;
        const char* row2;
        const char* sizes2;
    };
    // 3000 m is 9842.5 ft, shown as 9843. The entry flag changes only the size of the digits:
    // small while the value is not entered, large once it is, with the unit small in both cases.
    const Case cases[] = {
        {0, 0, "< 3000M", "LLsssss"},
        {0, 1, "< 3000M", "LLLLLLs"},
        {1, 0, "< 9843FT", "LLssssss"},
        {1, 1, "< 9843FT", "LLLLLLss"},
    };
    for (const Case& c : cases) {
        g_options.UNIT = c.unit;
        g_hgs_length_entered = c.entered;
        compose(0, kCduGroupMenu, kHgsData);
        std::string expected = padded(c.row2);
        EXPECT_EQ(row(0, 2), expected) << int(c.unit) << int(c.entered);
        // The length of the expected string gives the last column, so each case checks just the
        // cells it describes.
        EXPECT_EQ(sizes(0, 2, 0, static_cast<int32_t>(std::string(c.sizes2).size()) - 1), c.sizes2);
    }
    // The angle has an entry flag of its own. The sign and digits turn large and DEG stays small.
    g_hgs_gs_angle_entered = 1;
    compose(0, kCduGroupMenu, kHgsData);
    EXPECT_EQ(cells(0, 6, 0, 8), "<-3.00DEG");
    EXPECT_EQ(sizes(0, 6, 1, 8), "LLLLLsss");
}

// Without valid data the three value rows go blank, carets included, while the labels, the dashed
// line and the bottom prompts are still drawn. The flags set here show that the prompts keep their
// colours in that state.
TEST_F(MenuPages, HgsDataWithoutValidDataShowsLabelsAndPromptsOnly) {
    g_hgs_available = 0;
    g_hgs.clr_selected = 1;
    g_hgs.test_active = 1;
    compose(0, kCduGroupMenu, kHgsData);
    for (int32_t r : {2, 4, 6}) EXPECT_EQ(row(0, r), blank()) << r;
    EXPECT_EQ(row(0, 1), padded(" RWY LENGTH"));
    EXPECT_EQ(row(0, 9), std::string(24, '-'));
    EXPECT_EQ(row(0, 10), padded("<CLR HGS"));
    EXPECT_EQ(colours(0, 10, 0, 8), "444444440");
    EXPECT_EQ(row(0, 12), "<HGS MODES         EXIT>");
    EXPECT_EQ(colours(0, 12, 18, 23), "044444");
}

TEST_F(MenuPages, HgsModesShowTheModeInUseInReverseVideo) {
    struct Case {
        int32_t mode;
        const char *pri, *imc, *vmc;
    };
    // Modes 0 and 1 both count as PRI, 4 is IMC and 5 is VMC. Mode 2 matches none of the three, so
    // every line keeps its caret.
    const Case cases[] = {
        {0, " PRI", "<IMC", "<VMC"}, {1, " PRI", "<IMC", "<VMC"}, {4, "<PRI", " IMC", "<VMC"},
        {5, "<PRI", "<IMC", " VMC"}, {2, "<PRI", "<IMC", "<VMC"},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        compose(0, kCduGroupMenu, kHgsModes);
        EXPECT_EQ(row(0, 2), padded(c.pri)) << c.mode;
        EXPECT_EQ(row(0, 4), padded(c.imc)) << c.mode;
        EXPECT_EQ(row(0, 6), padded(c.vmc)) << c.mode;
        // The expected colour comes from the row just drawn: a line without a caret is the mode in
        // use, and only its three letters are coloured. The text checks above make sure that the
        // caret itself is right.
        for (int32_t r : {2, 4, 6})
            EXPECT_EQ(colours(0, r, 0, 4), row(0, r)[0] == '<' ? "00000" : "04440") << c.mode << " row " << r;
    }
    // The loop ended on mode 2, so IMC has to be set again for the stored screen.
    g_hgs.mode = 4;
    compose(0, kCduGroupMenu, kHgsModes);
    EXPECT_TRUE(cdu_golden::matches(0, "hgs_modes_imc"));
}

TEST_F(MenuPages, AiiiLineByTheAiiiState) {
    struct Case {
        int32_t mode, countdown;
        uint8_t ils_ok, approach_ok;
        HgsMode selected;
        uint8_t conditions_ok, armed;
        const char* text;
        const char* colours;
    };
    // Modes 2 and 3, or a countdown at 0, show AIII as in use: coloured and without a caret.
    // Otherwise, with the ILS and approach flags both set or both clear, the conditions flag
    // decides on the caret. With the ILS flag alone the line offers ARM, coloured once armed,
    // unless AIII is already the selected mode; then it is plain and has no caret.
    const Case cases[] = {
        {2, -1, 1, 0, HgsMode::kPri, 0, 0, " AIII", "04444"},
        {3, -1, 0, 0, HgsMode::kPri, 0, 0, " AIII", "04444"},
        {0, 0, 1, 0, HgsMode::kPri, 0, 0, " AIII", "04444"},
        {0, -1, 0, 0, HgsMode::kPri, 1, 0, "<AIII", "00000"},
        {0, -1, 0, 0, HgsMode::kPri, 0, 0, " AIII", "00000"},
        {0, -1, 1, 1, HgsMode::kPri, 1, 0, "<AIII", "00000"},
        {0, -1, 1, 0, HgsMode::kAiii, 0, 1, " AIII", "00000"},
        {0, -1, 1, 0, HgsMode::kPri, 0, 0, "<AIII ARM", "000000000"},
        {0, -1, 1, 0, HgsMode::kPri, 0, 1, "<AIII ARM", "444444444"},
    };
    // All seven inputs are written on every pass, so no case inherits a value from the one before.
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_aiii_engage_countdown = c.countdown;
        g_aiii_ils_ok = c.ils_ok;
        g_aiii_approach_ok = c.approach_ok;
        g_hgs_selected_mode = c.selected;
        g_aiii_conditions_ok = c.conditions_ok;
        g_aiii_armed = c.armed;
        compose(0, kCduGroupMenu, kHgsModes);
        std::string text = c.text;
        EXPECT_EQ(row(0, 8), padded(text)) << c.mode << c.countdown << int(c.ils_ok) << int(c.approach_ok);
        // The checked width follows the text, five cells for AIII and nine with ARM.
        EXPECT_EQ(colours(0, 8, 0, static_cast<int32_t>(text.size()) - 1), c.colours) << text;
    }
}

TEST_F(MenuPages, SimulatorMenuAndItsFilePages) {
    compose(0, kCduGroupMenu, kSimMenu);
    EXPECT_EQ(row(0, 0), "   737-VIZ SIM MENU  1/2");
    EXPECT_EQ(sizes(0, 0, 21, 23), "sss");
    EXPECT_EQ(row(0, 2), padded("<FAILURE"));
    EXPECT_EQ(row(0, 10), padded("<PUSHBACK"));
    EXPECT_EQ(row(0, 12), padded("<INDEX"));
    // The page number is read at the next compose, so the second half of the menu needs a new
    // draw.
    g_menu_page[0] = 2;
    compose(0, kCduGroupMenu, kSimMenu);
    EXPECT_EQ(row(0, 4), padded("<REFUEL AND PAYLOAD"));
    EXPECT_EQ(row(0, 8), blank());
    compose(0, kCduGroupMenu, kSave);
    EXPECT_TRUE(cdu_golden::matches(0, "menu_save"));
    compose(0, kCduGroupMenu, kLoad);
    EXPECT_EQ(row(0, 0), padded("          LOAD"));
    EXPECT_EQ(row(0, 8), "       LOAD PANEL STATE>");
    // A subpage beyond the known ones must leave the screen blank, with nothing of the LOAD page
    // drawn just before.
    compose(0, kCduGroupMenu, 6);
    for (int32_t r = 0; r < 13; ++r) EXPECT_EQ(row(0, r), blank()) << r;
}

}  // namespace
