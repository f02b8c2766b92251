/*
 * Presses line select keys on the navigation data pages of the first CDU and checks what the
 * entries do to the shown record, the pending entry, the nav tables and the radios. A test fills
 * the global tables through the fixture's helpers, shows a page, types into the scratchpad and
 * presses a key; an FMC step then runs and the page is composed again before the globals are read.
 * Those globals outlive a test, so SetUp empties them, and some tests call it again midway to
 * start over.
 */
#include <cstring>
#include <string>

#include "cdu/cdu_lamps.h"
#include "fmc/core/mcp_course_records.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/pages/nav_data_actions.h"
#include "cdu/keys/pending_entry.h"
#include "cdu/pages/page_entries.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/radio_autotune.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "support/cdu_rig.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// Subpage numbers within the INIT REF group, the second index of g_cdu_subpage.
constexpr int32_t kNavStatusPage = 12, kNavOptionsPage = 13;

class NavDataKeys : public CduRig {
protected:
    // Must stay repeatable within one test: loops and two-part tests call it again to drop the
    // records, view and pending entry of the part before.
    void SetUp() override {
        CduRig::SetUp();
        g_on_ground[0] = g_on_ground[1] = 1;
        // Searches measure distance from this position, so it decides which of several namesakes
        // is listed first.
        g_position = {47.0, -122.0};
        g_fix_count = g_navaid_count = g_airport_count = g_runway_count = 0;
        g_supp_fix_count = g_supp_navaid_count = g_supp_airport_count = 0;
        g_nav_data_view[0] = {};
        // -200 lies outside the range of both latitude and longitude, so it can stand for "no
        // position" where 0 could not. A runway begun without coordinates still shows it.
        g_nav_data_view[0].latitude = g_nav_data_view[0].longitude = -200.0;
        cdu_pending_entry_reset(0);
        g_pending_entry_ready[0] = 0;
        // Only message classes 1 and 2 are emptied, the two that last_message is asked for in
        // these tests.
        g_cdu_message_counts[0][1] = g_cdu_message_counts[0][2] = 0;
        g_scratchpad[0][0] = '\0';
    }
    void TearDown() override {
        g_fix_count = g_navaid_count = g_airport_count = g_runway_count = 0;
        g_supp_fix_count = g_supp_navaid_count = g_supp_airport_count = 0;
        CduRig::TearDown();
    }
    // Appends at the end of the table, so insertion order is table order. The slot is zeroed first
    // because lowering the count leaves old contents behind. Only the supplemental source raises
    // the second counter; a pilot's fix does not.
    static void fix(const char* ident, double lat, double lon, uint8_t source = kSourcePermanent) {
        FixRecord& f = g_fixes[g_fix_count++];
        f = {};
        f.source = source;
        std::strcpy(f.ident, ident);
        f.position = {lat, lon};
        if (source == kSourceSupplemental) ++g_supp_fix_count;
    }
    // Adds an airport together with exactly one runway, tied to it by ident and not by index.
    // Calling it three times therefore gives three airports and three runways, which the deletion
    // test counts on.
    static void airport(const char* ident, uint8_t source = kSourcePermanent, const char* runway = "09") {
        AirportRecord& a = g_airports[g_airport_count++];
        a = {};
        a.source = source;
        std::strcpy(a.ident, ident);
        a.position = {47.5, -122.3};
        if (source == kSourceSupplemental) ++g_supp_airport_count;
        RunwayRecord& r = g_runways[g_runway_count++];
        r = {};
        std::strcpy(r.airport_ident, ident);
        std::strcpy(r.designator, runway);
        // A pilot's airport carries this text as its name in the runway record; the other sources
        // get an ordinary one.
        std::strcpy(r.airport_name, source == kSourcePilot ? "SUPP NAV DATA" : "FIELD");
        r.threshold = {47.51, -122.31};
        // The helper writes an elevation only into the runway record, so a test that reads 430 for
        // an airport got it from its runway.
        r.elevation_ft = 430;
        r.length_ft = 9000;
    }
    // The station always gets type VORD and frequency 116.80; a test that needs another type
    // builds its record by hand.
    static void navaid(const char* ident, uint8_t source = kSourcePermanent) {
        NavaidRecord& n = g_navaids[g_navaid_count++];
        n = {};
        n.source = source;
        std::strcpy(n.ident, ident);
        std::strcpy(n.type, "VORD");
        std::strcpy(n.freq, "116.80");
        n.position = {47.4, -122.3};
        if (source == kSourceSupplemental) ++g_supp_navaid_count;
    }
    static void show(int32_t subpage) {
        g_cdu_page_group[0] = kCduGroupInitRef;
        g_cdu_subpage[0][kCduGroupInitRef] = subpage;
        compose(0);
    }
    // The text typed into the scratchpad, the key pressed on the page as last composed.
    static void enter(const char* text, int32_t key) {
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        select_key(key);
    }
    // Composing after the step leaves the resulting page ready for the next key, so calls can
    // follow one another without show(), even when the key led to another page.
    static void select_key(int32_t key) {
        tap(0, key);
        step();
        compose(0);
    }
    static int32_t subpage() { return g_cdu_subpage[0][kCduGroupInitRef]; }
    // Returns the newest message of the class, or an empty string when the count is 0. Loops that
    // expect the same text repeatedly zero the count before each entry, so that a message left by
    // the previous case cannot satisfy the check.
    static std::string last_message(int32_t cls = 1) {
        int32_t n = g_cdu_message_counts[0][cls];
        return n > 0 ? g_cdu_messages[0][cls][n - 1] : "";
    }
};

TEST_F(NavDataKeys, AWaypointFoundTwiceIsChosenAndShownOnThePageThatSearched) {
    struct Case {
        int32_t page;
        uint8_t source;
    } cases[] = {{kSubpageRefNavData, kSourcePermanent}, {kSubpageSuppNavData, kSourceSupplemental}};
    for (const Case& c : cases) {
        SetUp();
        // The farther fix is stored first on purpose: from 47.0 north it is 1.0 degree away and
        // the next one 0.1. Choosing the second candidate must give 48.0, which shows that the
        // list is ordered by distance and not by table position.
        fix("ALPHA", 48.0, -122.0, c.source);
        fix("ALPHA", 47.1, -122.0, c.source);
        // The third namesake has the other source, so counting it would make the search find 3
        // instead of 2.
        fix("ALPHA", 10.0, 10.0, c.source == kSourcePermanent ? kSourceSupplemental : kSourcePermanent);
        show(c.page);
        enter("ALPHA", kRigLsk1L);
        ASSERT_EQ(subpage(), kSubpageSelectDesired) << c.page;
        EXPECT_EQ(g_select_count[0], 2) << "only the page's own source";
        EXPECT_STREQ(g_scratchpad[0], "");
        select_key(kRigLsk1R + 1);   // a right key chooses its row's candidate: the second, farther
        EXPECT_EQ(subpage(), c.page);
        const NavDataView& v = g_nav_data_view[0];
        EXPECT_STREQ(v.wpt_ident, "ALPHA");
        EXPECT_EQ(v.shown_kind, kPendingWaypoint);
        EXPECT_DOUBLE_EQ(v.latitude, 48.0);
    }
}

TEST_F(NavDataKeys, IdentsFoundNowhereBeginAnEntryOnRefNavData) {
    // Starts on SUPP NAV DATA so that the change of page on a new ident can be seen.
    show(kSubpageSuppNavData);
    enter("ABCDEF", kRigLsk1L);
    EXPECT_EQ(subpage(), kSubpageSuppNavData) << "six letters do nothing";
    EXPECT_STREQ(g_scratchpad[0], "ABCDEF");
    enter("AB.C", kRigLsk1L);
    EXPECT_EQ(last_message(), "INVALID ENTRY") << "a new ident takes letters and digits only";
    EXPECT_EQ(g_pending_entry[0].kind, kPendingNone);
    enter("ABCDE", kRigLsk1L);
    EXPECT_EQ(subpage(), kSubpageRefNavData);
    EXPECT_STREQ(g_pending_entry[0].ident, "ABCDE");
    EXPECT_EQ(g_pending_entry[0].kind, kPendingWaypoint);
    EXPECT_EQ(g_nav_data_view[0].shown_kind, kPendingWaypoint);
    // The third row takes latitude on the left and longitude on the right, in degrees and minutes:
    // N4730.0 is 47 + 30.0/60 = 47.5, and W12200.0 is -122.0 because west is negative.
    enter("N4730.0", kRigLsk1L + 2);
    enter("W12200.0", kRigLsk1R + 2);
    EXPECT_EQ(g_pending_entry_ready[0], 1) << "a complete waypoint waits for EXEC";
    EXPECT_DOUBLE_EQ(g_pending_entry[0].latitude, 47.5);
    EXPECT_DOUBLE_EQ(g_pending_entry[0].longitude, -122.0);
    // DELETE on 1L abandons even an entry that is already complete: both the shown record and the
    // pending ident are emptied.
    enter("DELETE", kRigLsk1L);
    EXPECT_EQ(g_nav_data_view[0].shown_kind, kPendingNone);
    EXPECT_EQ(g_pending_entry[0].ident[0], '\0');
}

TEST_F(NavDataKeys, ACompleteEntryKeepsItsExecLampUntilExec) {
    // The second CDU's state is set by hand, so the later check on its lamp does not depend on an
    // earlier test.
    g_cdu_exec_lit[1] = 0;
    show(kSubpageRefNavData);
    enter("ABCDE", kRigLsk1L);
    enter("N4730.0", kRigLsk1L + 2);
    EXPECT_EQ(g_cdu_lamp_exec[0], 0) << "a waypoint without longitude is not complete";
    enter("W12200.0", kRigLsk1R + 2);
    ASSERT_EQ(g_pending_entry_ready[0], 1);
    // Several steps run because the lamp has to survive the FMC's own cycle, not just the step
    // that took the entry.
    step(5);
    EXPECT_EQ(g_cdu_exec_lit[0], 1) << "the FMC steps after the entry keep it lit";
    EXPECT_NE(g_cdu_lamp_exec[0], 0);
    EXPECT_EQ(g_cdu_lamp_exec[1], 0) << "the other CDU has nothing to execute";
    tap(0, kRigExec);
    step(2);
    EXPECT_EQ(g_pending_entry_ready[0], 0);
    EXPECT_EQ(g_cdu_lamp_exec[0], 0) << "EXEC stores the entry and puts the lamp out";
    // The table was empty at SetUp, so a count of 1 can only be the executed waypoint.
    EXPECT_EQ(g_fix_count, 1) << "the waypoint is in the database";
}

TEST_F(NavDataKeys, RunwaysByDesignatorAtTheShownAirportOrBegun) {
    show(kSubpageRefNavData);
    // With no airport shown, a bare designator begins a runway entry. Its kind is kPendingAirport,
    // and its position stays unset.
    enter("27", kRigLsk1L);
    EXPECT_STREQ(g_nav_data_view[0].runway_ident, "27");
    EXPECT_EQ(g_nav_data_view[0].shown_kind, kPendingAirport);
    EXPECT_DOUBLE_EQ(g_nav_data_view[0].latitude, -200.0);
    enter("KNEW", kRigLsk1L + 1);
    EXPECT_EQ(last_message(), "INVALID ENTRY") << "no new airport while a runway is shown";
    SetUp();
    airport("KAAA");
    show(kSubpageRefNavData);
    enter("KAAA", kRigLsk1L + 1);
    EXPECT_STREQ(g_nav_data_view[0].airport_ident, "KAAA");
    EXPECT_EQ(g_nav_data_view[0].elevation, 430);
    // The shown airport has only runway 09, so a designator it lacks is refused rather than begun,
    // and the text stays in the scratchpad for correction.
    enter("RW27", kRigLsk1L);
    EXPECT_EQ(last_message(), "NOT IN DATA BASE");
    EXPECT_STREQ(g_scratchpad[0], "RW27");
    // The RW prefix is dropped and a single digit is padded, so RW9 matches the stored 09. The
    // latitude then changes from the airport's 47.5 to the threshold's 47.51.
    enter("RW9", kRigLsk1L);
    EXPECT_STREQ(g_nav_data_view[0].runway_ident, "09");
    EXPECT_DOUBLE_EQ(g_nav_data_view[0].latitude, 47.51);
    enter("KABC", kRigLsk1L + 1);
    EXPECT_EQ(last_message(), "INVALID ENTRY");
}

// Pins the limits of both fields. Frequencies run from 108.00 to 117.95 and are stored with two
// decimals, so 117 becomes 117.00. Elevations run from -999 to 17500, and a plus sign or a lone
// minus is refused.
TEST_F(NavDataKeys, FrequencyAndElevationForms) {
    struct Case {
        const char* entry;
        const char* stored;   // null: refused
    } freqs[] = {{"117", "117.00"}, {"113.4", "113.40"}, {"108.00", "108.00"}, {"117.95", "117.95"},
                 {"107.9", nullptr}, {"1130", nullptr},   {"118.00", nullptr}, {"11A", nullptr}};
    show(kSubpageRefNavData);
    enter("NEWVR", kRigLsk1R);
    ASSERT_EQ(g_pending_entry[0].kind, kPendingNavaid);
    for (const Case& c : freqs) {
        // Emptied for each case, so a refused entry must leave it empty and cannot pass on the
        // value stored before.
        g_pending_entry[0].frequency[0] = '\0';
        g_cdu_message_counts[0][1] = 0;
        enter(c.entry, kRigLsk1L + 3);
        if (c.stored) {
            EXPECT_STREQ(g_pending_entry[0].frequency, c.stored) << c.entry;
        } else {
            EXPECT_EQ(last_message(), "INVALID ENTRY") << c.entry;
            EXPECT_STREQ(g_pending_entry[0].frequency, "") << c.entry;
        }
    }
    struct Elevation {
        const char* entry;
        int32_t stored;   // -1000: refused
    } elevations[] = {{"-999", -999}, {"17500", 17500}, {"0", 0}, {"17501", -1000}, {"-", -1000},
                      {"-1000", -1000}, {"123456", -1000}, {"+12", -1000}};
    // Drops the navaid entry, so that the new airport ident begins an entry of its own kind.
    SetUp();
    show(kSubpageRefNavData);
    enter("KNEW", kRigLsk1L + 1);
    ASSERT_EQ(g_pending_entry[0].kind, kPendingAirport);
    for (const Elevation& c : elevations) {
        // -1000 lies just below the lowest accepted elevation and marks the field as unset. Since
        // "-1000" is also one of the entries, the message check is what proves the refusal.
        g_pending_entry[0].elevation = -1000;
        g_cdu_message_counts[0][1] = 0;
        enter(c.entry, kRigLsk1R + 3);
        EXPECT_EQ(g_pending_entry[0].elevation, c.stored) << c.entry;
        if (c.stored == -1000) {
            EXPECT_EQ(last_message(), "INVALID ENTRY") << c.entry;
        }
    }
}

TEST_F(NavDataKeys, DeleteAllRemovesTheSupplementalEntriesAndOnlyTheirRunways) {
    airport("KPER");
    airport("KSUP", kSourceSupplemental, "16");
    airport("KPIL", kSourcePilot, "00");
    ++g_supp_airport_count;   // the pilot's stored airport counts there too
    navaid("SUP", kSourceSupplemental);
    navaid("PER");
    fix("SUPFX", 47.0, -121.0, kSourceSupplemental);
    fix("PILOT", 47.0, -121.0, kSourcePilot);
    nav_data_delete_supplemental(0);
    EXPECT_EQ(g_airport_count, 2);
    EXPECT_STREQ(g_airports[0].ident, "KPER");
    // The table is closed up in order: KPIL moves from index 2 to index 1 once KSUP is gone.
    EXPECT_STREQ(g_airports[1].ident, "KPIL");
    ASSERT_EQ(g_runway_count, 2);
    EXPECT_STREQ(g_runways[1].airport_ident, "KPIL") << "the pilot's runway 00 stays";
    EXPECT_EQ(g_navaid_count, 1);
    EXPECT_EQ(g_fix_count, 1);
    EXPECT_EQ(g_supp_navaid_count, 0);
    // The counter stood at 2, one for KSUP and one for the pilot's airport, and only KSUP is taken
    // off.
    EXPECT_EQ(g_supp_airport_count, 1);
    EXPECT_EQ(last_message(2), "SUPP NAV DELETED");
    g_cdu_message_counts[0][2] = 0;
    nav_data_delete_supplemental(0);
    EXPECT_EQ(g_cdu_message_counts[0][2], 0) << "nothing left to delete says nothing";
    EXPECT_EQ(g_airport_count, 2);
}

TEST_F(NavDataKeys, SummaryAndOptionsPrompts) {
    fix("SUPFX", 47.0, -121.0, kSourceSupplemental);
    g_supp_data_present = 1;
    show(kSubpageSuppNavData);
    select_key(kRigLsk1R + 1);
    EXPECT_EQ(subpage(), 16);
    EXPECT_EQ(g_nav_summary_half[0], 2);
    select_key(kRigLsk1L + 5);
    EXPECT_EQ(subpage(), kSubpageSuppNavData) << "back to the page that opened it";
    g_fix_count = g_supp_fix_count = 0;
    g_supp_data_present = 0;
    show(kSubpageRefNavData);
    select_key(kRigLsk1R + 5);
    EXPECT_EQ(subpage(), 13);
    // The flags are compared with their values before the keys, so the test holds whichever way
    // they start.
    uint8_t dme = g_dme_update_flag, vor = g_vor_update_flag, gps = g_gps_update;
    select_key(kRigLsk1L + 2);
    select_key(kRigLsk1L + 3);
    select_key(kRigLsk1R + 2);
    EXPECT_NE(g_dme_update_flag, dme);
    EXPECT_NE(g_vor_update_flag, vor);
    EXPECT_NE(g_gps_update, gps);
    select_key(kRigLsk1L + 5);
    EXPECT_EQ(subpage(), 0);
}

TEST_F(NavDataKeys, NavStatusTunesByFrequencyCourseOrIdent) {
    navaid("SEA");                       // VORD 116.80
    // Built by hand because the type matters: the ident DMX is in the table, yet a plain DME
    // station is refused as if it were not.
    NavaidRecord& dme = g_navaids[g_navaid_count++];
    dme = {};
    std::strcpy(dme.ident, "DMX");
    std::strcpy(dme.type, "DME");
    std::strcpy(dme.freq, "113.00");
    dme.position = {47.4, -122.3};
    struct Case {
        const char* entry;
        int32_t key;
        // The tuning value drops the leading 1 of the frequency and holds the other four digits
        // one per hex nibble: 113.45 gives 0x1345, and 109.1 is filled up to 109.10 and gives
        // 0x0910. The type is wider than the event's value so that -1 stays distinct.
        int64_t bcd;          // -1: refused
        const char* message;
    } cases[] = {
        {"113.45", kRigLsk1L, 0x1345, ""},         {"113", kRigLsk1L, 0x1300, ""},
        {"109.1", kRigLsk1L, 0x0910, ""},          {"117.95", kRigLsk1R, 0x1795, ""},
        {"SEA", kRigLsk1R, 0x1680, ""},            {"118.00", kRigLsk1L, -1, "INVALID ENTRY"},
        {"107.95", kRigLsk1L, -1, "INVALID ENTRY"}, {"113.45/361", kRigLsk1L, -1, "INVALID ENTRY"},
        {"DMX", kRigLsk1L, -1, "NOT IN DATA BASE"}, {"SEATT", kRigLsk1L, -1, "NOT IN DATA BASE"},
    };
    for (const Case& c : cases) {
        show(kNavStatusPage);
        sim.key_events.clear();
        g_cdu_message_counts[0][1] = 0;
        g_nav_tuning_echo[0] = g_nav_tuning_echo[1] = 0;
        enter(c.entry, c.key);
        int32_t side = c.key == kRigLsk1L ? 0 : 1;
        if (c.bcd < 0) {
            EXPECT_EQ(last_message(), c.message) << c.entry;
            EXPECT_TRUE(sim.key_events.empty()) << c.entry;
            continue;
        }
        ASSERT_EQ(sim.key_events.size(), 1u) << c.entry;
        EXPECT_EQ(sim.key_events[0].id, side == 0 ? 65708u : 65709u) << c.entry;
        EXPECT_EQ(sim.key_events[0].value, static_cast<uint32_t>(c.bcd)) << c.entry;
        EXPECT_EQ(g_nav_tuning_echo[side], 1) << "the module's own tuning is no pilot tuning";
        EXPECT_EQ(g_nav_autotune_state[side], NavTuneMode::kManual) << c.entry;
    }
    // A course may follow the frequency after a slash. 360 is accepted, while the table above has
    // 361 refused as a whole, with nothing tuned.
    enter("113.45/360", kRigLsk1L);
    EXPECT_EQ(g_mcp_course_1, 360);
    // Both receivers start as manual, so the one that DELETE leaves alone can be told from the one
    // it frees.
    g_nav_autotune_state[0] = g_nav_autotune_state[1] = NavTuneMode::kManual;
    enter("DELETE", kRigLsk1R);
    EXPECT_EQ(g_nav_autotune_state[1], NavTuneMode::kAuto);
    EXPECT_EQ(g_nav_retune_request[1], 1);
    EXPECT_EQ(g_nav_autotune_state[0], NavTuneMode::kManual) << "DELETE on 1R frees only the right receiver";
}

TEST_F(NavDataKeys, NavOptionsInhibitAStationChosenAmongItsNamesakes) {
    navaid("SEA");
    navaid("SEA");
    // The second SEA is moved far away, so it is listed after the first and its latitude of 10.0
    // identifies the choice.
    g_navaids[1].position = {10.0, 10.0};
    g_nav_autotune_state[0] = NavTuneMode::kAuto;
    g_nav_autotune_state[1] = NavTuneMode::kManual;
    // Any value but 0 would do; the timers must be running for the reset of one of them to show.
    g_nav_retune_timer[0] = g_nav_retune_timer[1] = 500;
    show(kNavOptionsPage);
    enter("SEA", kRigLsk1L + 1);   // VOR INHIBIT left
    ASSERT_EQ(subpage(), kSubpageSelectDesired);
    select_key(kRigLsk1L + 1);      // the farther one
    EXPECT_EQ(subpage(), kNavOptionsPage);
    // Slot 2 belongs to the left VOR INHIBIT field, and ident and position share that index. The
    // position is what tells the inhibited station from its namesake.
    EXPECT_STREQ(g_nav_inhibit_idents[2], "SEA");
    EXPECT_DOUBLE_EQ(g_nav_inhibit_position[2].lat, 10.0);
    EXPECT_EQ(g_nav_retune_timer[0], 0) << "the receiver tuning itself looks again";
    EXPECT_EQ(g_nav_retune_timer[1], 500);
    enter("DELETE", kRigLsk1L + 1);
    EXPECT_STREQ(g_nav_inhibit_idents[2], "");
    enter("XYZ", kRigLsk1L);
    EXPECT_EQ(last_message(), "NOT IN DATA BASE");
}

}  // namespace
