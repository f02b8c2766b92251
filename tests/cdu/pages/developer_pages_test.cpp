// The developer pages as the CDU draws them, and their keys pressed through the dispatcher.
#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/tuning_values.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/pages/page_fixture.h"
#include "hud/hgs_data.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

// Composes the developer sub-pages of the INIT REF group on CDU 1 and presses their keys. Two roll
// modes are kept apart: g_roll_test_page_mode is the test the page shows, g_afds_tuning_mode the
// one that is running, and the ON/OFF switch depends on whether they match.
class DeveloperPages : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        g_debug_page[0] = 1;
        g_afds_tuning_mode = RollTest::kNone;
        g_roll_test_page_mode = RollTest::kHoldHeading;
        g_pitch_test_page_mode = PitchTest::kHoldPitch;
    }
    // A test may leave a roll test switched on, and the mode is a global that would carry over
    // into the next test.
    void TearDown() override {
        g_afds_tuning_mode = RollTest::kNone;
        PageTest::TearDown();
    }
    // Takes 24 characters by count, so the row needs no terminator.
    static std::string at(int32_t r) { return std::string(g_cdu_text[0][r], 24); }
    static std::string sizes(int32_t r) {
        std::string out;
        for (int c = 0; c < 24; ++c) out += g_cdu_size[0][r][c] ? 's' : 'L';
        return out;
    }
    // A line-select key on CDU 1 with the scratchpad holding `entry`, served by the next FMC step.
    void lsk(int32_t subpage, int32_t key, const char* entry = "") {
        compose(0, kCduGroupInitRef, subpage);
        g_cdu_page_group[0] = kCduGroupInitRef;
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", entry);
        tap(0, kRigLsk1L + key);
        step();
    }
};

}  // namespace

TEST_F(DeveloperPages, VariableIndexOutsideItsThreePagesShowsOnlyTheNumberAndIndex) {
    // Page 4 is past the last of three; the title is dropped, but "4/3" and the way back to the
    // index are still drawn.
    g_debug_page[0] = 4;
    compose(0, kCduGroupInitRef, 21);
    EXPECT_EQ(at(0), std::string(20, ' ') + "4/3 ");
    EXPECT_EQ(sizes(0).substr(20, 3), "sss");
    for (int r = 1; r < 12; ++r) EXPECT_EQ(at(r), std::string(24, ' ')) << r;
    EXPECT_EQ(at(12), "<INDEX" + std::string(18, ' '));
    g_debug_page[0] = 2;
    compose(0, kCduGroupInitRef, 21);
    EXPECT_EQ(at(0), "    VARIABLE INDEX  2/3 ");
    EXPECT_EQ(at(1).substr(0, 13), "Y_Adjust(HUD)");
}

TEST_F(DeveloperPages, RollTestSwitchAndValues) {
    // A raw bank of 350 degrees is shown signed: 350 - 360 = -10.00.
    g_bank_deg[0].value = 350;
    g_irs_heading = 123.456;
    struct Case {
        RollTest running;
        const char* row2;
        const char* sizes2;
    };
    // The large word is the current state: "LLLLsss" has ON large, "LssLLLL" has OFF large. A
    // running DME arc test still reads as OFF here, because the page shows the heading hold test.
    for (const Case& c : {Case{RollTest::kHoldHeading, "<ON/OFF", "LLLLsss"}, Case{RollTest::kNone, "<ON/OFF", "LssLLLL"},
                          Case{RollTest::kDmeArc, "<ON/OFF", "LssLLLL"}}) {
        g_afds_tuning_mode = c.running;
        compose(0, kCduGroupInitRef, 23);
        EXPECT_EQ(at(2).substr(0, 7), c.row2);
        EXPECT_EQ(sizes(2).substr(0, 7), c.sizes2) << static_cast<int32_t>(c.running);
    }
    EXPECT_EQ(at(0).substr(3, 16), "HoldHeading TEST");
    EXPECT_EQ(at(6).substr(18), "-10.00");
    EXPECT_EQ(at(4).substr(18), "123.46");
    g_bank_deg[0].value = 0;
}

TEST_F(DeveloperPages, CatchPitchSpeedShowsItsFixedGainsBesideIndex) {
    g_pitch_test_page_mode = PitchTest::kCatchPitchSpeed;
    compose(0, kCduGroupInitRef, 25);
    EXPECT_EQ(at(0).substr(3, 20), "CatchPitchSpeed TEST");
    EXPECT_EQ(at(12), "<INDEX           0.00010");
    EXPECT_EQ(at(10).substr(17), "0.07500");
    EXPECT_EQ(at(2).substr(0, 7), "<ON/OFF");
    EXPECT_EQ(sizes(2).substr(0, 7), "LssLLLL");   // nothing selects a pitch test
}

TEST_F(DeveloperPages, AHugeValueIsCutToItsFieldAndLeavesTheOtherSideAlone) {
    // The gain is a global, put back at the end; the EXPECT checks let the test run on to that
    // line even when one fails.
    const double saved = g_gain_bank;
    g_gain_bank = 1e300;   // "%.5f" makes 306 characters
    g_bank_deg[0].value = 350;
    compose(0, kCduGroupInitRef, 23);
    // The left field is 12 columns wide, so a 1 and eleven zeros remain of the number and the
    // right field begins untouched at column 12.
    EXPECT_EQ(at(6).substr(0, 12), std::string("1") + std::string(11, '0'));
    EXPECT_EQ(at(6).substr(12), "      -10.00") << "the right field keeps its own value";
    EXPECT_EQ(at(5).substr(0, 5), "K_Hbp");
    g_gain_bank = saved;
    g_bank_deg[0].value = 0;
}

TEST_F(DeveloperPages, KeysNavigateAmongThePages) {
    struct Case {
        int32_t from, key, to;
    };
    // In these rows 6L goes back one level, as from 25 to 24 or from 29 to 26. Key 4L on page 20
    // leads nowhere and leaves the page as it is.
    const Case cases[] = {
        {20, kLsk1L, 21}, {20, kLsk2L, 22}, {20, kLsk3L, 24}, {20, kLsk4L, 20}, {20, kLsk5L, 26}, {20, kLsk6L, 0},
        {21, kLsk6L, 20}, {22, kLsk6L, 20}, {23, kLsk6L, 22}, {24, kLsk4L, 25}, {25, kLsk6L, 24}, {26, kLsk3L, 29},
        {29, kLsk6L, 26},
    };
    for (const Case& c : cases) {
        lsk(c.from, c.key);
        EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], c.to) << c.from << " key " << c.key;
    }
    // The same key that opens a test page also chooses its mode; SetUp starts from heading hold,
    // so the change to the DME arc is visible.
    lsk(22, kLsk1L);
    EXPECT_EQ(g_roll_test_page_mode, RollTest::kDmeArc);
    lsk(24, kLsk3L);
    EXPECT_EQ(g_pitch_test_page_mode, PitchTest::kHoldPitch);
}

TEST_F(DeveloperPages, ValueKeysStoreEntriesInRangeAndKeepTheRestInTheScratchpad) {
    const double roll_limit = g_roll_base_limit;
    struct Case {
        int32_t page, key;
        const char* entry;
        const double* value;
        double expected;
        bool cleared;
    };
    // The order of the rows matters. The refused entries for the roll limit come before 99.9
    // changes it, and "12" expects the 0.99 that DELETE has just restored. Both 0 and 100 are
    // refused, so the limit must lie strictly between them, and 640.7 is stored as the whole
    // number 640.
    const Case cases[] = {
        {1, kLsk1L, "100", &g_roll_base_limit, roll_limit, false},
        {1, kLsk1L, "0", &g_roll_base_limit, roll_limit, false},
        {1, kLsk1L, "DELETE", &g_roll_base_limit, roll_limit, false},
        {1, kLsk1L, "99.9", &g_roll_base_limit, 99.9, true},
        {3, kLsk2L, "DELETE", &g_hgs.heading_coefficient, 0.99, true},
        {3, kLsk2L, "12", &g_hgs.heading_coefficient, 0.99, false},
        {2, kLsk2L, "640.7", &g_hgs.view_width, 640, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Sub-page 21 has three pages of values, so the debug page decides which value a key
        // writes.
        g_debug_page[0] = c.page;
        lsk(21, c.key, c.entry);
        EXPECT_DOUBLE_EQ(*c.value, c.expected);
        // An accepted entry empties the scratchpad, a refused one stays there.
        EXPECT_EQ(g_scratchpad[0][0] == '\0', c.cleared);
    }
    g_roll_base_limit = roll_limit;
}

TEST_F(DeveloperPages, RollTestKeysSwitchTheTestAndActOnlyInTheirMode) {
    lsk(23, kLsk1L);
    EXPECT_EQ(g_afds_tuning_mode, RollTest::kHoldHeading);
    lsk(23, kLsk1L);
    EXPECT_EQ(g_afds_tuning_mode, RollTest::kNone);
    const double integral = g_gain_bank_integral;
    g_roll_test_page_mode = RollTest::kDmeArc;
    // With the DME arc page shown, the key must leave the heading hold gain alone; the same key
    // and entry store 0.5 at the end, once the mode is back.
    lsk(23, kLsk4R, "0.5");   // the heading-hold page's K_Hbi row
    EXPECT_EQ(g_gain_bank_integral, integral);
    lsk(23, kLsk3L, "12.5");
    EXPECT_EQ(g_tune_dme_arc_distance, 12.5);
    // The arc law's gain and the offset flown instead of its tables, beside the offset it last took.
    const double gain = g_gain_arc, override_nm = g_arc_offset_override;
    lsk(23, kLsk2L, "3.5");
    lsk(23, kLsk2R, "-0.125");
    EXPECT_EQ(g_gain_arc, 3.5);
    EXPECT_EQ(g_arc_offset_override, -0.125);
    // The offset last taken is drawn on row 2 and the override on row 4, so different values show
    // that the two are not mixed up.
    g_arc_offset = -0.03;
    compose(0, kCduGroupInitRef, 23);
    EXPECT_EQ(at(3).substr(0, 6), "K_Parc");
    EXPECT_EQ(at(4).substr(0, 3), "3.5");
    EXPECT_EQ(at(2).substr(19), "-0.03");
    EXPECT_EQ(at(4).substr(18), "-0.125");
    g_gain_arc = gain;
    g_arc_offset_override = override_nm;
    g_arc_offset = 0.0;
    g_roll_test_page_mode = RollTest::kHoldHeading;
    lsk(23, kLsk4R, "0.5");
    EXPECT_EQ(g_gain_bank_integral, 0.5);
    g_gain_bank_integral = integral;
}
