// The MENU group's keys pressed as the pilot presses them: the HGS DATA entries with their limits, CLR HGS and
// HGS TEST, the HGS mode keys and the way back from MENU to the FMC pages.
#include <cstring>
#include <string>

#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/rte_edits.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "support/hgs_state.h"

namespace {

// Sub-page numbers within the MENU group, as g_cdu_subpage holds them.
constexpr int32_t kMenu = 0, kHgsData = 1, kHgsModes = 2;
// Offsets from kRigLsk1L: the left keys are 0 to 5 and the right keys 6 to 11, so k6R is 11. This
// relies on the rig numbering its right keys directly after the left ones.
enum Key : int32_t { k1L = 0, k2L, k3L, k4L, k5L, k6L, k1R, k2R, k3R, k4R, k5R, k6R };

// Presses keys on the three MENU sub-pages of CDU 0 through the real path of compose, tap and
// step, then reads the HGS globals, the scratchpad and the message lists. Tests call enter() for
// each key and clear the messages between table rows, since messages would otherwise pile up from
// one row to the next.
class MenuKeys : public CduRig {
protected:
    // Copied when the fixture object is built, before SetUp changes anything, so TearDown can put
    // back the whole set whatever a test altered.
    Options saved_options_ = g_options;

    void SetUp() override {
        CduRig::SetUp();
        g_options.UNIT = 1;
        g_options.EnableHUD = 1;
        hgs_state_reset();
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        g_scratchpad[0][0] = '\0';
    }
    void TearDown() override {
        g_options = saved_options_;
        hgs_state_reset(0);
        CduRig::TearDown();
    }
    // The entry on key 0..11 of the group-10 sub-page, as the CDU showed it.
    static void enter(int32_t subpage, const char* entry, int32_t key) {
        // The page is forced on every call, so a test can press keys in sequence without regard to
        // where the last one led.
        g_cdu_page_group[0] = kCduGroupMenu;
        g_cdu_subpage[0][kCduGroupMenu] = subpage;
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", entry);
        // The page has to be drawn before the tap because prompts act on the text shown; the step
        // afterwards runs the queued key.
        compose(0);
        tap(0, kRigLsk1L + key);
        step();
    }
    static std::string message(int32_t message_class = 1) {
        // Returns the newest message of the class, or an empty string when there is none. Tests
        // that expect an exact text therefore clear the lists first.
        int32_t n = g_cdu_message_counts[0][message_class];
        return n > 0 ? g_cdu_messages[0][message_class][n - 1] : "";
    }
    // Other FMC messages (the FMC step's own advisories) may wait beside it.
    static bool posted(int32_t message_class, const char* text) {
        for (int32_t i = 0; i < g_cdu_message_counts[0][message_class] && i < kCduMessagesPerClass; ++i)
            if (std::strcmp(g_cdu_messages[0][message_class][i], text) == 0) return true;
        return false;
    }
    static void clear_messages() { std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts); }
};

TEST_F(MenuKeys, RunwayLengthInFeetOrMetres) {
    struct Case {
        uint8_t unit;
        const char* entry;
        int32_t stored;   // -1: refused
    };
    // With UNIT 0 the entry is in metres and is stored in feet: 3000 m is 9842.5 ft and rounds to
    // 9843. The limit applies to the feet, so 30479 m (99997 ft) passes and 30480 m (100000 ft) is
    // refused. Leading zeros do not count against the length of an entry, but a long run of nines
    // must be refused and not wrap round to a number that looks valid.
    const Case cases[] = {
        {0, "3000", 9843}, {1, "3000", 3000}, {1, "99999", 99999}, {0, "30479", 99997}, {0, "30480", -1},
        {1, "0", -1}, {1, "100000", -1}, {1, "2500A", -1}, {1, "-50", -1}, {1, "000000000000000000002500", 2500},
        {1, "999999999999999999999999", -1},
    };
    for (const Case& c : cases) {
        g_options.UNIT = c.unit;
        // A preset that no row stores, with the flag down, tells a refused entry from an accepted
        // one: refusal must leave both as they are.
        g_hgs_runway_length_ft = 7000;
        g_hgs_length_entered = 0;
        clear_messages();
        enter(kHgsData, c.entry, k1L);
        bool taken = c.stored >= 0;
        EXPECT_EQ(g_hgs_runway_length_ft, taken ? c.stored : 7000) << c.entry;
        EXPECT_EQ(g_hgs_length_entered, taken ? 1 : 0) << c.entry;
        EXPECT_EQ(std::string(g_scratchpad[0]), taken ? "" : c.entry);
        EXPECT_EQ(message(), taken ? "" : "*INVALID LENGTH*") << c.entry;
    }
    g_options.UNIT = 0;
    // Pressing the key with an empty scratchpad copies the shown value down: 9843 ft is 3000.1 m,
    // which gives 3000.
    g_hgs_runway_length_ft = 9843;
    enter(kHgsData, "", k1L);
    EXPECT_EQ(std::string(g_scratchpad[0]), "3000") << "the length as shown, in metres";
    enter(kHgsData, "DELETE", k1L);
    EXPECT_EQ(g_hgs_length_entered, 0);
    EXPECT_EQ(std::string(g_scratchpad[0]), "");
}

TEST_F(MenuKeys, RunwayElevationTakesASignedWholeNumber) {
    struct Case {
        const char* entry;
        bool taken;
        int32_t stored;
    };
    // One leading sign is allowed, and the accepted range ends at -9999 and 99999. A sign alone, a
    // sign between digits or a decimal point is refused, and so are numbers too long for 32 bits
    // in either direction.
    const Case cases[] = {
        {"-50", true, -50}, {"+120", true, 120}, {"-9999", true, -9999}, {"99999", true, 99999},
        {"1-2", false, 0}, {"-10000", false, 0}, {"100000", false, 0}, {"-", false, 0}, {"+", false, 0},
        {"12.5", false, 0}, {"999999999999999999999999", false, 0}, {"-99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        g_hgs_runway_elevation_ft = 433;
        g_hgs_elevation_entered = 0;
        clear_messages();
        enter(kHgsData, c.entry, k2L);
        EXPECT_EQ(g_hgs_runway_elevation_ft, c.taken ? c.stored : 433) << c.entry;
        EXPECT_EQ(g_hgs_elevation_entered, c.taken ? 1 : 0) << c.entry;
        EXPECT_EQ(message(), c.taken ? "" : "*INVALID ELEVATION*") << c.entry;
    }
    // The last row was refused, so the elevation is still the 433 preset, and that is what the key
    // copies down.
    enter(kHgsData, "", k2L);
    EXPECT_EQ(std::string(g_scratchpad[0]), "433");
}

TEST_F(MenuKeys, GlideslopeAngleForms) {
    struct Case {
        const char* entry;
        float stored;   // 0: refused
    };
    // The sign is accepted but dropped, so -3.00 is stored as 3.0. At most one digit may stand
    // before the point and one or two must follow it, which refuses 10, 3.123 and "3."; zero is
    // refused in any form. That is also why 0 can mark a refused row in this table.
    const Case cases[] = {
        {"3", 3.0f}, {"3.1", 3.1f}, {".5", 0.5f}, {"-3.00", 3.0f}, {"+2.75", 2.75f}, {"9.99", 9.99f},
        {".25", 0.25f}, {"10", 0}, {"3.123", 0}, {"0", 0}, {"-.0", 0}, {"-", 0}, {"3.", 0}, {".", 0},
        {"3..1", 0}, {"--3", 0}, {"A", 0},
    };
    for (const Case& c : cases) {
        g_hgs_gs_angle_deg = 2.5f;
        g_hgs_gs_angle_entered = 0;
        clear_messages();
        enter(kHgsData, c.entry, k3L);
        bool taken = c.stored > 0;
        EXPECT_FLOAT_EQ(g_hgs_gs_angle_deg, taken ? c.stored : 2.5f) << c.entry;
        EXPECT_EQ(g_hgs_gs_angle_entered, taken ? 1 : 0) << c.entry;
        EXPECT_EQ(message(), taken ? "" : "*INVALID G/S*") << c.entry;
    }
    g_hgs_gs_angle_deg = 3.0f;
    enter(kHgsData, "", k3L);
    EXPECT_EQ(std::string(g_scratchpad[0]), "-3.00") << "the angle as the page shows it";
    // Raised by hand so that the 0 checked next can only come from DELETE.
    g_hgs_gs_angle_entered = 1;
    enter(kHgsData, "DELETE", k3L);
    EXPECT_EQ(g_hgs_gs_angle_entered, 0);
}

TEST_F(MenuKeys, WithoutValidHgsDataTheEntriesAndModeKeysDoNothing) {
    g_hgs_available = 0;
    // With HGS data valid, 4L in this state would post AIII NOT AVAILABLE. That the message is
    // missing below shows the key stops before it reaches the AIII checks.
    g_aiii_ils_ok = 0;
    for (int32_t key : {k1L, k2L, k3L}) {
        enter(kHgsData, "3", key);
        // An accepted entry empties the scratchpad, so the text still being there shows that the
        // key ignored it.
        EXPECT_EQ(std::string(g_scratchpad[0]), "3") << key;
    }
    enter(kHgsData, "", k5L);
    enter(kHgsData, "", k6R);
    enter(kHgsModes, "", k2L);
    enter(kHgsModes, "", k4L);
    EXPECT_EQ(g_hgs_runway_length_ft, 9843);
    EXPECT_EQ(g_hgs.clr_selected + g_hgs.test_active, 0);
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kPri);
    EXPECT_FALSE(posted(0, "AIII NOT AVAILABLE"));
    EXPECT_EQ(message(1), "");
    enter(kHgsData, "", k6L);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupMenu], kHgsModes) << "the prompts still lead between the pages";
    enter(kHgsModes, "", k6L);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupMenu], kHgsData);
}

TEST_F(MenuKeys, ClrHgsAndHgsTest) {
    // 5L is a toggle: the first press selects CLR and the second takes it off again.
    enter(kHgsData, "", k5L);
    EXPECT_EQ(g_hgs.clr_selected, 1);
    enter(kHgsData, "", k5L);
    EXPECT_EQ(g_hgs.clr_selected, 0);

    struct Case {
        uint8_t on_ground;
        float ias;
        HgsTestState test_state;
        uint8_t active_before, active_after, clr_after, display_test_after;
    };
    // On the ground below 80 kt, 6R toggles the test and drops CLR, but while the test state is
    // kKeyHeld it does not start the test again. At 80.0 kt or in the air the test and the display
    // test are both switched off and CLR stays selected.
    const Case cases[] = {
        {1, 79.9f, HgsTestState::kIdle, 0, 1, 0, 1}, {1, 0, HgsTestState::kIdle, 1, 0, 0, 1}, {1, 0, HgsTestState::kKeyHeld, 0, 0, 0, 1},
        {1, 80.0f, HgsTestState::kIdle, 1, 0, 1, 0}, {0, 0, HgsTestState::kIdle, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        g_hgs.on_ground = c.on_ground;
        g_hgs.ias_kt = c.ias;
        g_hgs_test_state = c.test_state;
        g_hgs.test_active = c.active_before;
        g_hgs.clr_selected = 1;
        // Raised before each key, as is CLR, so that every row shows whether the key clears it or
        // leaves it alone.
        g_hgs_display_test = 1;
        enter(kHgsData, "", k6R);
        EXPECT_EQ(g_hgs.test_active, c.active_after) << int(c.on_ground) << " " << c.ias << " " << static_cast<int32_t>(c.test_state);
        EXPECT_EQ(g_hgs.clr_selected, c.clr_after) << int(c.on_ground) << " " << c.ias;
        EXPECT_EQ(g_hgs_display_test, c.display_test_after) << int(c.on_ground) << " " << c.ias;
    }
}

TEST_F(MenuKeys, ModeKeysSetTheRequestAndClearClr) {
    struct Case {
        int32_t key;
        HgsMode mode;
    };
    for (const Case& c : {Case{k2L, HgsMode::kImc}, Case{k3L, HgsMode::kVmc}, Case{k1L, HgsMode::kPri}}) {
        // kAiii is none of the modes the three keys select, so each row has to show a real change.
        g_hgs_selected_mode = HgsMode::kAiii;
        g_hgs.clr_selected = 1;
        enter(kHgsModes, "", c.key);
        EXPECT_EQ(g_hgs_selected_mode, c.mode) << c.key;
        EXPECT_EQ(g_hgs.clr_selected, 0) << c.key;
    }
}

TEST_F(MenuKeys, AiiiKeyByTheAiiiChecks) {
    struct Case {
        uint8_t ils_ok, approach_ok;
        HgsMode selected;
        uint8_t armed_before;
        bool not_available;
        int32_t countdown;
        uint8_t armed_after;
        HgsMode armed_mode;
    };
    // The checks run in order. Without the ILS the key only posts the message. With the approach
    // checks also met it starts the countdown at 90 and does not arm. Otherwise it toggles arming,
    // except when AIII is already the selected mode, where it does nothing.
    const Case cases[] = {
        {0, 1, HgsMode::kPri, 0, true, -1, 0, HgsMode::kVmc},   // not available: nothing changes
        {1, 1, HgsMode::kPri, 0, false, 90, 0, HgsMode::kVmc},
        {1, 0, HgsMode::kAiii, 0, false, -1, 0, HgsMode::kVmc},  // AIII already asked for
        {1, 0, HgsMode::kPri, 0, false, -1, 1, HgsMode::kAiii},
        {1, 0, HgsMode::kImc, 1, false, -1, 0, HgsMode::kVmc},
    };
    for (const Case& c : cases) {
        g_aiii_ils_ok = c.ils_ok;
        g_aiii_approach_ok = c.approach_ok;
        g_hgs_selected_mode = c.selected;
        g_aiii_armed = c.armed_before;
        // kVmc differs from the kAiii that arming writes, so a row that ends with kVmc shows the
        // armed mode was not set to AIII.
        g_hgs_armed_mode = HgsMode::kVmc;
        g_aiii_engage_countdown = -1;
        clear_messages();
        enter(kHgsModes, "", k4L);
        EXPECT_EQ(posted(0, "AIII NOT AVAILABLE"), c.not_available) << int(c.ils_ok) << int(c.approach_ok);
        EXPECT_EQ(g_aiii_engage_countdown, c.countdown) << int(c.ils_ok) << int(c.approach_ok);
        EXPECT_EQ(g_aiii_armed, c.armed_after) << static_cast<int32_t>(c.selected) << int(c.armed_before);
        EXPECT_EQ(g_hgs_armed_mode, c.armed_mode) << static_cast<int32_t>(c.selected) << int(c.armed_before);
        // In all five rows the selected mode stays as it was: the key starts a countdown or arms,
        // but does not switch the mode itself.
        EXPECT_EQ(g_hgs_selected_mode, c.selected);
    }
}

TEST_F(MenuKeys, MenuLeadsBackToTheFmcPageItLeftAndToHgsData) {
    g_rte_shows_rte1[0] = 1;
    g_cdu_page_group[0] = kCduGroupLegs;
    g_cdu_subpage[0][kCduGroupLegs] = 0;
    // Page 2 is used because a return that merely opened LEGS at its first page would otherwise
    // pass.
    g_legs_page[0] = 2;
    step();
    tap(0, kRigMenu);
    step();
    ASSERT_EQ(g_cdu_page_group[0], kCduGroupMenu);
    enter(kMenu, "", k1L);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupLegs);
    EXPECT_EQ(g_legs_page[0], 2);
    compose(0);
    EXPECT_EQ(row(0, 0).substr(0, 22), "      RTE 1 LEGS    2/");

    // The last key left the CDU on LEGS, but enter() selects and draws MENU itself, now without
    // the HGS prompt.
    g_options.EnableHUD = 0;
    enter(kMenu, "", k6L);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupMenu);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupMenu], kMenu) << "no simulator menu prompt is shown";
    enter(kMenu, "", k5L);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupMenu], kHgsData) << "5L leads on without the HGS prompt";
}

}  // namespace
