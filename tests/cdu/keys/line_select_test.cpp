/*
 * Checks that line-select keys wait in a queue for each CDU until the next FMC step, and then act
 * according to the page group, the sub-page and, for most prompts tried here, the text last
 * composed. The fixture draws INDEX on CDU 0, select() queues a key and runs one step, and the
 * tests read back the sub-page it led to. Pages, queue, scratchpad and sound requests are globals,
 * so a test that changes the page variables without composing leaves the old text on the screen,
 * and some tests do so on purpose.
 */
#include <cstring>

#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_key_queue.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/pending_entry.h"
#include "displays/display_unit.h"
#include "fmc/core/fmc_cdu.h"
#include "navdb/nav_tables.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_ground.h"

namespace {

class LineSelect : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        g_on_ground[0] = g_on_ground[1] = 1;
        // Emptied so that an expected count of one click can only come from the test's own key.
        g_sound_requests.clear();
        show_index(0);
    }
    void TearDown() override {
        // The options outlive the fixture, and a style left at 1 would start blanking the CDU in
        // later tests.
        g_options.CDUstyle = 0;
        CduRig::TearDown();
    }
    static void show_index(int32_t cdu) {
        g_cdu_page_group[cdu] = kCduGroupInitRef;
        g_cdu_subpage[cdu][kCduGroupInitRef] = 0;
        compose(cdu);
    }
    // A line-select key pressed and released, as the dispatcher queues it, and the FMC step that runs it.
    static void select(int32_t cdu, int32_t key) {
        tap(cdu, key);
        step();
    }
    static int32_t subpage(int32_t cdu = 0) { return g_cdu_subpage[cdu][kCduGroupInitRef]; }
};

TEST_F(LineSelect, ActsOneFmcStepAfterThePress) {
    tap(0, kRigLsk1L);
    // Nothing may happen between the tap and the step: the key is only queued, so both the page
    // and the click count are still unchanged.
    EXPECT_EQ(subpage(), 0);
    EXPECT_EQ(sound_requests("CDUKeyPress", 1), 0) << "the press clicks when it is run";
    step();
    EXPECT_EQ(subpage(), 1);
    EXPECT_EQ(sound_requests("CDUKeyPress", 1), 1);
}

int g_runs = 0;
void count_run(int32_t, int32_t, uint8_t) { ++g_runs; }

TEST_F(LineSelect, ElevenPressesInOneStepRunTen) {
    g_runs = 0;
    g_cdu_key_observer = count_run;
    // The keys cycle through 2R, 3R and 4R. The tenth press (i = 9) is 2R and the eleventh is 3R,
    // so slot 9 would hold 3R if the last press had overwritten it.
    for (int i = 0; i < 11; ++i) press(0, kRigLsk1R + 1 + i % 3);
    EXPECT_EQ(g_cdu_key_queue[0][9], id(0, kRigLsk1R + 1)) << "the tenth is the last kept";
    step();
    // The observer is a global hook; left in place it would go on counting keys in later tests.
    g_cdu_key_observer = nullptr;
    EXPECT_EQ(g_runs, 10);
    EXPECT_EQ(g_cdu_key_count[0], 0);
}

TEST_F(LineSelect, ADarkCduClicksAndDoesNothing) {
    g_display_units[4].blank = 1;
    select(0, kRigLsk1L);
    EXPECT_EQ(subpage(), 0);
    EXPECT_EQ(sound_requests("CDUKeyPress", 1), 1);
}

TEST_F(LineSelect, IndexPromptsOpenTheirPages) {
    struct Case {
        int32_t key, subpage;
    } cases[] = {{kRigLsk1L, 1}, {kRigLsk1L + 1, 2}, {kRigLsk1L + 2, 5}, {kRigLsk1L + 3, 7}, {kRigLsk1L + 4, 14},
                 {kRigLsk1L + 5, 9}, {kRigLsk1R + 5, 18}, {kRigLsk1R + 1, 0}, {kRigLsk1R + 4, 0}};
    for (const Case& c : cases) {
        // Both page numbers start at 2 so that the return to page 1 on opening IDENT or APPROACH
        // REF can be seen.
        g_ident_page[0] = 2;
        g_approach_ref_page[0] = 2;
        // The previous case may have left INDEX, so it is set and drawn again before each key.
        show_index(0);
        select(0, c.key);
        EXPECT_EQ(subpage(), c.subpage) << "key " << c.key;
        if (c.subpage == 1 || c.subpage == 2) {
            EXPECT_EQ(g_ident_page[0], 1);
        }
        if (c.subpage == 14) {
            EXPECT_EQ(g_approach_ref_page[0], 1);
        }
    }
    // 6R follows the second air/ground flag, while the NAV DATA tests switch the first; clearing
    // the wrong one would leave the ground page in place.
    g_on_ground[1] = 0;
    show_index(0);
    select(0, kRigLsk1R + 5);
    EXPECT_EQ(subpage(), 12) << "airborne the prompt is NAV STATUS";
}

// A prompt acts only as the CDU last showed it: the other CDU's screen, or a page not yet drawn, does nothing.
TEST_F(LineSelect, UndrawnPromptsDoNothing) {
    g_cdu_page_group[1] = kCduGroupInitRef;
    g_cdu_subpage[1][kCduGroupInitRef] = 0;
    select(1, kRigLsk1R + 5);
    EXPECT_EQ(subpage(1), 0) << "CDU 2 has not drawn its INDEX";
    // SetUp's INDEX is still on the screen here, so the sub-page variable and the drawn text
    // disagree until compose() runs.
    g_cdu_subpage[0][kCduGroupInitRef] = 1;
    select(0, kRigLsk1L + 5);
    EXPECT_EQ(subpage(), 1) << "IDENT's <INDEX is not drawn yet";
    compose(0);
    select(0, kRigLsk1L + 5);
    EXPECT_EQ(subpage(), 0);
    g_cdu_subpage[0][kCduGroupInitRef] = 1;
    select(0, kRigLsk1R + 5);
    EXPECT_EQ(subpage(), 2) << "IDENT 6R opens POS INIT whatever the row shows";
}

TEST_F(LineSelect, KeysWithoutAnActionInTheGroupDoNothing) {
    g_cdu_page_group[0] = kCduGroupFixInfo;
    // Each group keeps its own sub-page, so a 1R that leaked through to INIT/REF would show up as
    // a change from 0.
    g_cdu_subpage[0][kCduGroupInitRef] = 0;
    select(0, kRigLsk1R);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupFixInfo);
    EXPECT_EQ(subpage(), 0) << "1R on FIX INFO does not reach the INIT/REF actions";
}

TEST_F(LineSelect, NavDataOnTheGroundOpensSuppWithSupp) {
    std::strcpy(g_scratchpad[0], "SUPP");
    // The pending entry and the NAV DATA view are filled with leftovers first, so the empty values
    // checked below prove that opening SUPP clears them.
    g_pending_entry[0].kind = kPendingWaypoint;
    g_pending_entry_ready[0] = 1;
    std::strcpy(g_nav_data_view[0].wpt_ident, "ABC");
    g_nav_data_view[0].shown_kind = 3;
    g_supp_gls_count = 1;
    select(0, kRigLsk1R);
    EXPECT_EQ(subpage(), 15);
    EXPECT_STREQ(g_scratchpad[0], "");
    EXPECT_EQ(g_supp_data_present, 1);
    EXPECT_EQ(g_pending_entry[0].kind, kPendingNone) << "the pending entry is discarded";
    EXPECT_EQ(g_pending_entry_ready[0], 0);
    EXPECT_STREQ(g_nav_data_view[0].wpt_ident, "");
    EXPECT_EQ(g_nav_data_view[0].shown_kind, 0);
}

TEST_F(LineSelect, NavDataAirborneOpensRefAndKeepsTheScratchpad) {
    g_on_ground[0] = 0;
    std::strcpy(g_scratchpad[0], "SUPP");
    select(0, kRigLsk1R);
    EXPECT_EQ(subpage(), 10);
    EXPECT_STREQ(g_scratchpad[0], "SUPP");
    EXPECT_EQ(g_supp_data_present, 0);
    show_index(0);
    // Back on the ground with one letter missing, the key must still open REF, which shows that
    // the whole word is compared and not just its start.
    std::strcpy(g_scratchpad[0], "SUP");
    g_on_ground[0] = 1;
    select(0, kRigLsk1R);
    EXPECT_EQ(subpage(), 10) << "only SUPP itself";
}

TEST_F(LineSelect, CduStyleBlanksOnlyForAPageChange) {
    g_options.CDUstyle = 1;
    select(0, kRigLsk1R + 2);
    // -1 is the idle value of the timer; a key that leaves the page alone must not start it, while
    // the page change below sets it to 12.
    EXPECT_EQ(g_cdu_blank_timer[0], -1) << "3R changes nothing";
    select(0, kRigLsk1L);
    EXPECT_EQ(g_cdu_blank_timer[0], 12);
}

}  // namespace
