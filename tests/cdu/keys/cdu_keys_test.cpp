/*
 * Sends key presses and releases to the two CDUs and checks the scratchpad, the message lists, the
 * key and blanking timers and the recorded sounds. Without CDUstyle a key edits at once; with it,
 * presses wait in a queue and are drained together some steps later, while clicks and page changes
 * still happen immediately. State lives in globals indexed by CDU, so tests set what they depend
 * on and the fixtures clear the sound log or switch options back.
 */
#include <cstring>
#include <vector>

#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/cdu_keys.h"
#include "cdu/keys/cdu_page_state.h"
#include "fmc/route/legs_edits.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/scratchpad_messages.h"
#include "displays/display_unit.h"
#include "controls/fmc_source_switch.h"
#include "fmc/core/fmc_cdu.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/fuel.h"

namespace {

class CduKeys : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        // Cleared after the rig is set up, so that clicks() counts just what the test itself
        // causes.
        g_sound_requests.clear();
    }
    static int clicks() { return sound_requests("CDUKeyPress", 1); }
};

// One key of a sequence: the key and its event (0 press, 1 release).
struct Stroke {
    int32_t key;
    int32_t event;
};

// Each character is pressed and let go, unlike repeat() below, which sends presses without a
// release and so stands for a held key.
std::vector<Stroke> taps(const char* text) {
    std::vector<Stroke> s;
    for (const char* c = text; *c; ++c) {
        s.push_back({CduRig::key_of(*c), 0});
        s.push_back({CduRig::key_of(*c), 1});
    }
    return s;
}
std::vector<Stroke> repeat(int32_t key, int n) { return std::vector<Stroke>(n, Stroke{key, 0}); }

struct PadCase {
    const char* name;
    const char* before;
    const char* message;   // a class-1 message shown, or null
    std::vector<Stroke> strokes;
    const char* after;
    int clicks;
    int messages_left;     // class-1 messages still listed
};

// A held CLR deletes one character at its first press, does nothing at presses two to ten and
// empties the scratchpad at the eleventh, all with a single click. The scratchpad takes 24
// characters. The +/- key turns a trailing minus into a plus and otherwise appends a minus. Typing
// over a shown message hides it but leaves it listed, whereas CLR takes it off the list.
TEST_F(CduKeys, ScratchpadEditing) {
    const PadCase cases[] = {
        {"CLR deletes the last character", "KSEA", nullptr, {{kRigClr, 0}, {kRigClr, 1}}, "KSE", 1, 0},
        {"a held CLR empties at its eleventh press", "KSEA", nullptr, repeat(kRigClr, 11), "", 1, 0},
        {"ten held presses delete one character", "KSEA", nullptr, repeat(kRigClr, 10), "KSE", 1, 0},
        {"after a release CLR deletes again", "KSEA", nullptr,
         {{kRigClr, 0}, {kRigClr, 1}, {kRigClr, 0}, {kRigClr, 1}}, "KS", 2, 0},
        {"a character appends", "XYZ", nullptr, taps("A"), "XYZA", 1, 0},
        {"a character over a shown message starts afresh", "XYZ", "INVALID ENTRY", taps("A"), "A", 1, 1},
        {"the 25th character is ignored", "ABCDEFGHIJKLMNOPQRSTUVWX", nullptr, taps("Y"),
         "ABCDEFGHIJKLMNOPQRSTUVWX", 1, 0},
        {"+/- on nothing", "", nullptr, taps("-"), "-", 1, 0},
        {"+/- on a minus", "-", nullptr, taps("-"), "+", 1, 0},
        {"+/- on a trailing minus", "W-", nullptr, taps("-"), "W+", 1, 0},
        {"+/- after a digit", "12", nullptr, taps("-"), "12-", 1, 0},
        {"+/- over a shown message", "12", "INVALID ENTRY", taps("-"), "-", 1, 1},
        {"DEL", "N47W122", nullptr, {{kRigDel, 0}, {kRigDel, 1}}, "DELETE", 1, 0},
        {"CLR on DELETE", "DELETE", nullptr, {{kRigClr, 0}, {kRigClr, 1}}, "", 1, 0},
        {"CLR on a shown message removes it and keeps the text", "KSEA", "INVALID ENTRY",
         {{kRigClr, 0}, {kRigClr, 1}}, "KSEA", 1, 0},
        {"CLR on an empty scratchpad removes the newest message", "", "NOT IN DATA BASE",
         {{kRigClr, 0}, {kRigClr, 1}}, "", 1, 0},
    };
    for (const PadCase& c : cases) {
        // Run again for each row so that the click count starts from zero.
        SetUp();
        std::strcpy(g_scratchpad[0], c.before);
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        g_cdu_msg_shown[0] = 0;
        // The rows with a held CLR end without a release. Unless the key marks and the repeat
        // counter are cleared, the next row would begin in the middle of that hold.
        std::memset(g_cdu_key_down, 0, sizeof g_cdu_key_down);
        g_cdu_clr_repeat[0] = 0;
        if (c.message) scratchpad_message_add(0, 1, c.message);
        for (const Stroke& s : c.strokes) send(0, s.key, s.event);
        EXPECT_STREQ(g_scratchpad[0], c.after) << c.name;
        EXPECT_EQ(clicks(), c.clicks) << c.name;
        EXPECT_EQ(g_cdu_message_counts[0][1], c.messages_left) << c.name;
        if (c.message && c.messages_left) {
            EXPECT_EQ(g_cdu_msg_shown[0], 0) << c.name << ": the message is no longer shown";
        }
    }
}

// Only event 1 releases CLR; its removal of the newest message acts on both CDUs.
TEST_F(CduKeys, ClrEventsAndMessagesOfBothCdus) {
    std::strcpy(g_scratchpad[1], "ABC");
    send(1, kRigClr, 0.0);
    send(1, kRigClr, 2.0);
    EXPECT_STREQ(g_scratchpad[1], "AB") << "value 2 repeats the press";
    // Two presses have been counted, the second without a delete; the release with event 1 sets
    // the counter back to 0.
    EXPECT_EQ(g_cdu_clr_repeat[1], 2);
    send(1, kRigClr, 1.0);
    EXPECT_EQ(g_cdu_clr_repeat[1], 0);
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 1);
    scratchpad_message_add(0, 2, "CHECK FMC FUEL QUANTITY");
    scratchpad_message_add(1, 2, "CHECK FMC FUEL QUANTITY");
    scratchpad_message_add(1, 2, "UNABLE CRZ ALT");
    // CDU 0 has an empty scratchpad, so CLR goes to the messages. CDU 0 drops from one to none and
    // CDU 1 from two to one, while CDU 1's own text is left as it was.
    tap(0, kRigClr);
    EXPECT_EQ(g_cdu_message_counts[0][2], 0);
    EXPECT_EQ(g_cdu_message_counts[1][2], 1) << "each CDU loses its newest";
    EXPECT_STREQ(g_scratchpad[1], "AB");
}

TEST_F(CduKeys, CharacterKeysEndTheLineCopy) {
    g_cdu_copied_line[1] = 3;
    g_cdu_copied_page[1] = 2;
    type(1, "A");
    EXPECT_EQ(g_cdu_copied_line[1], -1);
    EXPECT_EQ(g_cdu_copied_page[1], -1);
}

// A dark CDU, or one whose FMC has failed, still clicks but edits nothing; CDU index 2 gives not even a click.
TEST_F(CduKeys, UnservedCdusOnlyClick) {
    std::strcpy(g_scratchpad[0], "AB");
    // Display unit 4 belongs to CDU 0 and unit 5 to CDU 1.
    g_display_units[4].blank = 1;
    type(0, "C");
    tap(0, kRigClr);
    tap(0, kRigDel);
    EXPECT_STREQ(g_scratchpad[0], "AB");
    EXPECT_EQ(clicks(), 3);
    g_display_units[4].blank = 0;
    g_fmc_failed[0] = 1;
    type(0, "D");
    EXPECT_STREQ(g_scratchpad[0], "AB");
    EXPECT_EQ(clicks(), 4);
    // CDU 0 now depends on FMC 1, so the failure of FMC 0 no longer stops it. Further down the
    // failures are swapped, and the same CDU stops editing again.
    FMC_Switch_Status = 2;   // both CDUs on the right FMC
    type(0, "E");
    EXPECT_STREQ(g_scratchpad[0], "ABE");
    g_fmc_failed[0] = 0;
    g_fmc_failed[1] = 1;
    type(0, "F");
    EXPECT_STREQ(g_scratchpad[0], "ABE");
    FMC_Switch_Status = 1;
    g_fmc_failed[1] = 0;
    // The size of the whole log is compared, not clicks(), so a sound of any name would be
    // noticed.
    size_t requests = g_sound_requests.size();
    cdu_key_a(1, 2, 0, 0);
    cdu_key_clr(1, 2, 0, 0);
    cdu_key_brt_down(1, 2, 0);
    EXPECT_EQ(g_sound_requests.size(), requests);
}

// A press starts the key's timer at 4 and the release cuts it to 2. The key is still down after
// one step and comes up on the second, and that is when the release sound is requested.
TEST_F(CduKeys, KeyTimerReleasesWithItsClick) {
    press(0, kRigA);
    EXPECT_EQ(g_cdu_key_down[0][39], 1);
    EXPECT_EQ(g_cdu_key_timer[0][39], 4);
    release(0, kRigA);
    EXPECT_EQ(g_cdu_key_timer[0][39], 2);
    step();
    EXPECT_EQ(g_cdu_key_down[0][39], 1);
    step();
    EXPECT_EQ(g_cdu_key_down[0][39], 0);
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 1);
}

class CduStyleKeys : public CduKeys {
protected:
    void SetUp() override {
        CduKeys::SetUp();
        g_options.CDUstyle = 1;
        g_fqis_powered = 1;   // a fuel total, so that no VERIFY GW AND FUEL takes the CLR presses
    }
    // The options are globals that outlive the test, so they are put back here for the tests that
    // follow.
    void TearDown() override {
        g_options.CDUstyle = 0;
        g_fqis_powered = 0;
        CduKeys::TearDown();
    }
};

// The wait counts from the newest key. A step follows each of A, B and C, so the text appears 11
// steps after A but 9 after C.
TEST_F(CduStyleKeys, KeysShowTogetherNineStepsAfterTheLast) {
    for (const char* c : {"A", "B", "C"}) {
        type(0, c);
        step();
    }
    EXPECT_STREQ(g_scratchpad[0], "");
    EXPECT_EQ(clicks(), 3) << "each key clicks when pressed";
    step(7);
    EXPECT_STREQ(g_scratchpad[0], "") << "8 steps after C";
    step();
    EXPECT_STREQ(g_scratchpad[0], "ABC");
    EXPECT_EQ(clicks(), 3) << "the drained keys do not click again";
}

TEST_F(CduStyleKeys, AnEleventhQueuedKeyIsLost) {
    type(0, "ABCDEFGHIJK");
    // The queue holds ten keys, so K finds it full and is dropped, while the first ten still
    // appear in order.
    EXPECT_EQ(g_cdu_key_count[0], 10);
    step(9);
    EXPECT_STREQ(g_scratchpad[0], "ABCDEFGHIJ");
}

// Each release resets the repeat counter while the presses wait, so a queued tap remembers that it followed a
// release and acts as the first press of a hold: three taps delete three characters, a hold only one.
TEST_F(CduStyleKeys, QueuedClrTapsDeleteACharacterEach) {
    std::strcpy(g_scratchpad[0], "ABCD");
    for (int i = 0; i < 3; ++i) tap(0, kRigClr);
    step(9);
    EXPECT_STREQ(g_scratchpad[0], "A");
    step();   // past the step after the drain, in which keys act at once
    std::strcpy(g_scratchpad[0], "ABCD");
    // These presses have no release between them, so the second and third count as repeats of one
    // hold and delete nothing.
    for (int i = 0; i < 3; ++i) press(0, kRigClr);
    release(0, kRigClr);
    step(9);
    EXPECT_STREQ(g_scratchpad[0], "ABC");
}

TEST_F(CduStyleKeys, APageChangeBlanksTheScreenForTwelveSteps) {
    // The CDU starts on another group so that RTE is a real page change.
    g_cdu_page_group[0] = kCduGroupInitRef;
    tap(0, kRigRte);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte) << "page keys act at once";
    int dark = 0;
    for (int i = 0; i < 20; ++i) {
        step();
        // The timer idles at -1, so each step with a value of 0 or more adds one. Running 20 steps
        // shows that the blanking also ends.
        dark += g_cdu_blank_timer[0] >= 0;
    }
    EXPECT_EQ(dark, 12) << "the screen is painted black after 12 FMC steps";
    tap(0, kRigRte);
    EXPECT_EQ(g_cdu_blank_timer[0], -1) << "the same page again: no blanking";
}

TEST_F(CduKeys, BrtRocker) {
    tap(0, kRigBrtDown);
    // The detent starts at 20 and one push down makes it 19. The display's brightness is the
    // detent divided by 20, here 0.95.
    EXPECT_EQ(g_cdu_brightness[0], 19);
    EXPECT_DOUBLE_EQ(g_display_units[4].brightness, 0.95);
    EXPECT_EQ(g_cdu_brt_rocker[0], 0);
    EXPECT_EQ(clicks(), 1);
    press(0, kRigBrtDown);
    EXPECT_EQ(clicks(), 1) << "still pushed: no second click";
    EXPECT_EQ(g_cdu_brightness[0], 18);
    // The rocker springs back to its centre by itself within these steps and requests the release
    // sound; after that a push in the same direction clicks again.
    step(14);
    EXPECT_EQ(g_cdu_brt_rocker[0], 1) << "back at the centre";
    EXPECT_EQ(sound_requests("CDUKeyRelease", 1), 1);

    g_cdu_brightness[0] = 0;
    g_display_units[4].brightness = 0.0;
    // One click was counted before this. The push up is the second, the reversal down the third,
    // and after the return to the centre the push at 0 is the fourth, though the detent cannot go
    // lower.
    tap(0, kRigBrtUp);
    tap(0, kRigBrtDown);
    EXPECT_EQ(g_cdu_brightness[0], 0) << "up to 1, down to 0";
    step(14);
    tap(0, kRigBrtDown);
    EXPECT_EQ(g_cdu_brightness[0], 0);
    EXPECT_DOUBLE_EQ(g_display_units[4].brightness, 0.0);
    EXPECT_EQ(clicks(), 4) << "each change of direction clicks, the press at 0 too";
    g_display_units[5].blank = 1;
    tap(1, kRigBrtDown);
    EXPECT_EQ(g_cdu_brightness[1], 20) << "a dark CDU's detent stays";
}

}  // namespace
