/*
 * Types fixes, radials and distances on the FIX INFO page and checks the record they produce, the
 * messages raised and the text drawn. An entry goes from the scratchpad through a line-select key
 * and an FMC step into the first record; the fix itself goes in on 1L and its crossing lines on
 * the keys below. An ident that matches several places detours through SELECT DESIRED before the
 * record is filled. The route, the navigation tables and the STDfix option are globals, which the
 * fixture sets up before each test.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/fix_info_entry.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class FixInfoKeys : public CduRig {
protected:
    // Three legs run north along 122W, half a degree or 30 NM apart. That spacing decides the
    // along-track entries: BRAVO/10 falls before CHARL, while BRAVO/40 would pass it and is
    // refused.
    void SetUp() override {
        CduRig::SetUp();
        g_on_ground[0] = 1;
        g_position = {47.0, -122.5};
        g_active_route = 0;
        g_rte_shows_rte1[0] = 1;
        // With the tables emptied, an ident is found only if the test put it there, so the
        // expected matches and misses do not depend on loaded data.
        g_fix_count = g_navaid_count = g_airport_count = g_runway_count = 0;
        for (int i = 0; i < kFixInfoRecords; ++i) {
            fix_info_record_reset(&g_fix_info[i]);
            g_fix_abeam_shown[i] = 0;
        }
        // Page 1 shows record 0, the one record() reads.
        g_fix_page[0] = 1;
        g_options.STDfix = 0;
        g_cdu_message_counts[0][1] = 0;
        place(append_leg(kRte1, "ALPHA"), 47.0, -122.0);
        place(append_leg(kRte1, "BRAVO"), 47.5, -122.0);
        place(append_leg(kRte1, "CHARL"), 48.0, -122.0);
        navaid("SEA", 47.43, -122.3, "VORD");
    }
    // The tables and the option outlive the fixture, so they are put back for whichever test runs
    // next.
    void TearDown() override {
        g_fix_count = g_navaid_count = 0;
        g_options.STDfix = 0;
        CduRig::TearDown();
    }
    static void place(FlightPlanLeg* leg, double lat, double lon) {
        leg->lat = lat;
        leg->lon = lon;
    }
    static void navaid(const char* ident, double lat, double lon, const char* type) {
        NavaidRecord& n = g_navaids[g_navaid_count++];
        // The slot may still hold a record from an earlier test, since emptying a table resets
        // just its count.
        n = {};
        std::strcpy(n.ident, ident);
        std::strcpy(n.type, type);
        n.position = {lat, lon};
    }
    static void fix(const char* ident, double lat, double lon) {
        FixRecord& f = g_fixes[g_fix_count++];
        f = {};
        std::strcpy(f.ident, ident);
        f.position = {lat, lon};
    }
    // Selects the FIX INFO page on each call, because an earlier entry may have left the CDU on
    // SELECT DESIRED. The key is a rig key number, and the step runs it.
    static void enter(const char* text, int32_t key) {
        g_cdu_page_group[0] = kCduGroupFixInfo;
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        tap(0, key);
        step();
    }
    // Joins the entry messages from oldest to newest with a semicolon after each, so one string
    // comparison checks their text, number and order.
    static std::string messages() {
        std::string out;
        for (int32_t i = 0; i < g_cdu_message_counts[0][1]; ++i) out += std::string(g_cdu_messages[0][1][i]) + ";";
        return out;
    }
    static const FixInfoRecord& record() { return g_fix_info[0]; }
};

TEST_F(FixInfoKeys, FixEntryForms) {
    LatLon sea{47.43, -122.3};
    // The radial in SEA090/10 is magnetic, so the variation is taken off to get the true bearing
    // from which the expected point is computed.
    LatLon sea_090_10 = gc_destination(&sea, 90.0 - magvar_at(&sea), 10.0);
    struct Case {
        const char* entry;
        // Among the accepted forms, 5 is a route leg, 3 a navaid, 6 a place with radial and
        // distance, and 8 a typed position. Positions are degrees and minutes: N4730.0W12215.0 is
        // 47 + 30/60 = 47.5 and -(122 + 15/60) = -122.25, and 75 minutes is refused.
        int32_t kind;   // -1 refused
        double lat, lon;
        const char* messages;
    } cases[] = {
        {"BRAVO", 5, 47.5, -122.0, ""},
        {"BRAVO/-10", 5, 47.5 - 10.0 / 60.0, -122.0, ""},
        {"BRAVO/10", 5, 47.5 + 10.0 / 60.0, -122.0, ""},
        {"BRAVO/40", -1, 0, 0, "INVALID ENTRY;"},   // beyond the next leg
        {"SEA", 3, 47.43, -122.3, ""},
        {"XYZAB", -1, 0, 0, "INVALID ENTRY;"},
        {"ABCDEF", -1, 0, 0, "INVALID ENTRY;"},
        {"N47W122", 8, 47.0, -122.0, ""},
        {"N4730.0W12215.0", 8, 47.5, -122.25, ""},
        {"N95W200", -1, 0, 0, "INVALID ENTRY;"},
        {"N4775.0W12200.0", -1, 0, 0, "INVALID ENTRY;"},
        {"SEA090/10", 6, sea_090_10.lat, sea_090_10.lon, ""},
        {"SEA400/OLM090", -1, 0, 0, "INVALID ENTRY;"},
        {"ZZZ090/10", -1, 0, 0, "NOT IN DATA BASE;INVALID ENTRY;"},
    };
    for (const Case& c : cases) {
        // Record and messages are cleared for each case; otherwise a refused entry would seem to
        // have filled the record with the previous fix.
        fix_info_record_reset(&g_fix_info[0]);
        g_cdu_message_counts[0][1] = 0;
        enter(c.entry, kRigLsk1L);
        EXPECT_EQ(messages(), c.messages) << c.entry;
        if (c.kind < 0) {
            EXPECT_EQ(record().ident[0], '\0') << c.entry;
            EXPECT_STREQ(g_scratchpad[0], c.entry) << "a refused entry stays";
            continue;
        }
        EXPECT_EQ(record().kind, c.kind) << c.entry;
        // A thousandth of a degree is about 0.06 NM of latitude, tight enough to tell the 10 NM
        // offsets from BRAVO itself.
        EXPECT_NEAR(record().position.lat, c.lat, 1e-3) << c.entry;
        EXPECT_NEAR(record().position.lon, c.lon, 1e-3) << c.entry;
        EXPECT_STREQ(g_scratchpad[0], "") << c.entry;
        // The name is held to nine characters even when the entry is longer, as with the 15
        // characters of N4730.0W12215.0.
        EXPECT_LE(std::strlen(record().name), 9u) << c.entry;
    }
    g_options.STDfix = 1;
    enter("N47W122", kRigLsk1L);
    EXPECT_EQ(messages().substr(messages().size() - 14), "INVALID ENTRY;") << "STDfix takes no long forms";
}

TEST_F(FixInfoKeys, ARoutePointWinsOverADatabaseIdentAndDeleteEmptiesTheRecord) {
    // This leg shares its ident with the navaid at 47.43 north but lies at 46.0, so the latitude
    // shows which of the two was taken.
    place(append_leg(kRte1, "SEA"), 46.0, -121.0);
    enter("SEA", kRigLsk1L);
    EXPECT_EQ(record().kind, 5);
    EXPECT_DOUBLE_EQ(record().position.lat, 46.0);
    enter("DELETE", kRigLsk1L);
    EXPECT_EQ(record().ident[0], '\0');
    EXPECT_STREQ(g_scratchpad[0], "");
}

TEST_F(FixInfoKeys, RadialAndDistanceLines) {
    // The crossing lines belong to a fix, so one is entered first.
    enter("BRAVO", kRigLsk1L);
    // A value of -1 means not entered, and 360 is stored as 0. The two halves are judged
    // separately: in 400/10 the radial is refused with a message, yet the distance 10 is kept and
    // the scratchpad cleared. When nothing is usable, as with 400 or 9, the text stays.
    struct Case {
        const char* entry;
        double radial, distance;
        const char* pad_after;
        bool refused;
    } cases[] = {
        {"360", 0.0, -1.0, "", false},   {"090/10", 90.0, 10.0, "", false}, {"/5", -1.0, 5.0, "", false},
        {"400", -1.0, -1.0, "400", true}, {"400/10", -1.0, 10.0, "", true},  {"9", -1.0, -1.0, "9", true},
    };
    for (const Case& c : cases) {
        fix_crossing_reset(&g_fix_info[0].entries[0]);
        g_cdu_message_counts[0][1] = 0;
        enter(c.entry, kRigLsk1L + 1);
        const FixCrossing& line = record().entries[0];
        EXPECT_DOUBLE_EQ(line.radial, c.radial) << c.entry;
        EXPECT_DOUBLE_EQ(line.distance, c.distance) << c.entry;
        EXPECT_STREQ(g_scratchpad[0], c.pad_after) << c.entry;
        EXPECT_EQ(messages(), c.refused ? "INVALID ENTRY;" : "") << c.entry;
    }
    g_options.STDfix = 1;
    g_cdu_message_counts[0][1] = 0;
    // Key 2L fills entries[0], so 3L fills entries[1] and 4L entries[2]. With STDfix on, 511 is
    // the largest distance taken.
    enter("/512", kRigLsk1L + 2);
    EXPECT_EQ(messages(), "INVALID ENTRY;");
    enter("/511", kRigLsk1L + 2);
    EXPECT_DOUBLE_EQ(record().entries[1].distance, 511.0);
    // An empty scratchpad takes the line's point as the 15-character position entry.
    enter("090/60", kRigLsk1L + 3);
    enter("", kRigLsk1L + 3);
    // The form is that of N4730.0W12215.0: seven characters of latitude, then the W at index 7 and
    // seven more for the longitude.
    EXPECT_EQ(std::strlen(g_scratchpad[0]), 15u);
    EXPECT_EQ(g_scratchpad[0][0], 'N');
    EXPECT_EQ(g_scratchpad[0][7], 'W');
    enter("DELETE", kRigLsk1L + 3);
    EXPECT_DOUBLE_EQ(record().entries[2].radial, -1.0);
}

TEST_F(FixInfoKeys, AnAmbiguousIdentOrCrossingPlaceIsChosenOnSelectDesired) {
    fix("OLM", 47.0, -122.9);
    fix("OLM", 10.0, 10.0);
    enter("OLM", kRigLsk1L);
    // Asserted because the key pressed next would mean something else on another page.
    ASSERT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kSubpageSelectDesired);
    compose(0);
    // The choices are ordered by distance from the aircraft at 47.0, -122.5, so the OLM at 10.0,
    // 10.0 comes second.
    tap(0, kRigLsk1R + 1);   // the farther one
    step();
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupFixInfo);
    EXPECT_STREQ(record().ident, "OLM");
    EXPECT_DOUBLE_EQ(record().position.lat, 10.0);
    EXPECT_EQ(record().kind, 5);
    fix_info_record_reset(&g_fix_info[0]);
    enter("OLM090/SEA180", kRigLsk1L);
    ASSERT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kSubpageSelectDesired);
    EXPECT_STREQ(g_scratchpad[0], "OLM090/SEA180") << "the crossing keeps its text while choosing";
    compose(0);
    tap(0, kRigLsk1L);   // the nearer OLM, west of SEA
    step();
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupFixInfo);
    EXPECT_EQ(record().kind, 7);
    EXPECT_STREQ(record().ident, "OLM090/SEA180");
    // The nearer OLM lies at latitude 47.0, south of SEA at 47.43, so an eastbound line from it
    // meets the southbound line from SEA near SEA's longitude.
    EXPECT_NEAR(record().position.lon, -122.3, 0.05) << "due east of OLM, due south of SEA";
    EXPECT_LT(record().position.lat, 47.43);
}

TEST_F(FixInfoKeys, PageShowsTheRecordAndItsTimes) {
    g_cdu_page_group[0] = kCduGroupFixInfo;
    compose(0);
    EXPECT_EQ(row(0, 0).substr(6, 8), "FIX INFO");
    EXPECT_EQ(row(0, 0).substr(20, 3), "1/6");
    for (int r = 4; r <= 10; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << "row " << r;
    enter("BRAVO", kRigLsk1L);
    FixCrossing& line = g_fix_info[0].entries[0];
    line.radial = 90.0;
    line.radial_entered = 1;
    line.distance = 12.0;
    // The ETA is in seconds from now: 23:45 plus 1800 s passes midnight and shows as 0015.0.
    line.eta = 1800;
    line.dist_to_go = 100.0;
    set_token(kTokZuluHour, 23);
    set_token(kTokZuluMinute, 45);
    set_token(kTokZuluSecond, 0);
    compose(0);
    EXPECT_EQ(row(0, 2).substr(0, 5), "BRAVO");
    EXPECT_EQ(row(0, 4).substr(0, 14), "090/12  0015.0");
    EXPECT_EQ(g_cdu_size[0][4][0], 0) << "an entered radial is large";
    EXPECT_EQ(g_cdu_size[0][4][4], 1) << "a computed distance is small";
    // At 1000 NM to go the time loses its tenths of a minute, which it still had at 100.
    line.dist_to_go = 1000.0;
    compose(0);
    EXPECT_EQ(row(0, 4).substr(8, 5), "0015 ");
    // Rounding has to carry into the hour: 57 s is 0.95 min, which rounds to 1.0, so 10:59:57
    // shows as 1100.0 and not as 1059 with ten tenths.
    set_token(kTokZuluHour, 10);
    set_token(kTokZuluMinute, 59);
    set_token(kTokZuluSecond, 57);
    line.eta = 0;
    line.dist_to_go = 5.0;
    compose(0);
    EXPECT_EQ(row(0, 4).substr(8, 6), "1100.0");
    EXPECT_EQ(row(0, 10).substr(0, 4), "<ABM");
    g_options.STDfix = 1;
    compose(0);
    EXPECT_EQ(row(0, 0).substr(20, 3), "1/2");
}

}  // namespace
