/*
 * Sets up pending work in the CDU's shared globals, presses EXEC and checks what was stored,
 * cleared or switched. A typed-in airport, navaid or waypoint goes into the pending entry of one
 * CDU, validation marks it ready and lights EXEC, and the key followed by an FMC step moves it
 * into the navigation tables. The later tests put modification groups, uplinks and a route
 * activation in the same position. Order matters there, because a cruise-altitude entry and DES
 * NOW both set the flight phase and the later one wins. Where a following step would disturb the
 * result, the EXEC action is called directly.
 */
#include <cstring>

#include "autoflight/autoflight.h"
#include "cdu/keys/cdu_keys.h"
#include "cdu/keys/cdu_page_state.h"
#include "fmc/route/legs_edits.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/pending_entry.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "support/cdu_rig.h"
#include "support/sound_recorder/sound_recorder.h"

namespace {

class Exec : public CduRig {
protected:
    // Writes the pending entry straight into the globals without the page's keys, and without
    // validating it, so a test calls cdu_pending_entry_validate itself before EXEC has something
    // to store. The texts are copied with no length check and have to fit their fields.
    static void entry(int32_t cdu, uint8_t kind, const char* ident, double lat, double lon, int32_t elevation,
                      const char* frequency = "") {
        PendingNavEntry& e = g_pending_entry[cdu];
        std::strcpy(e.ident, ident);
        e.kind = kind;
        e.latitude = lat;
        e.longitude = lon;
        e.elevation = elevation;
        std::strcpy(e.frequency, frequency);
    }
    // The tap alone stores nothing; the step after it drains the key, so results may be read once
    // this returns.
    static void exec(int32_t cdu) {
        tap(cdu, kRigExec);
        step();
    }
};

// The limits are inclusive: latitude 90.0 and longitude -180.0 pass, 90.0001 and 180.5 do not. An
// elevation of -1000 means none was entered, which matters for an airport but not for a waypoint
// or navaid. Elevation 0 is a real value and must count as entered.
TEST_F(Exec, PendingEntryCompleteness) {
    struct Case {
        const char* name;
        uint8_t kind;
        const char* ident;
        double lat, lon;
        int32_t elevation;
        const char* frequency;
        bool complete;
    } cases[] = {
        {"airport at elevation 0", kPendingAirport, "KXYZ", 47.0, -122.0, 0, "", true},
        {"airport without elevation", kPendingAirport, "KXYZ", 47.0, -122.0, -1000, "", false},
        {"airport without latitude", kPendingAirport, "KXYZ", -200.0, -122.0, 100, "", false},
        {"position at the bounds", kPendingWaypoint, "WPT01", 90.0, -180.0, -1000, "", true},
        {"latitude past 90", kPendingWaypoint, "WPT01", 90.0001, 0.0, -1000, "", false},
        {"longitude past 180", kPendingWaypoint, "WPT01", 0.0, 180.5, -1000, "", false},
        {"waypoint without ident", kPendingWaypoint, "", 10.0, 10.0, -1000, "", false},
        {"navaid with frequency", kPendingNavaid, "ABC", 10.0, 10.0, -1000, "113.45", true},
        {"navaid without frequency", kPendingNavaid, "ABC", 10.0, 10.0, -1000, "", false},
        {"no kind", kPendingNone, "ABC", 10.0, 10.0, 0, "1", false},
    };
    for (const Case& c : cases) {
        // Validation raises these two flags but does not lower them, so they start down for each
        // case. Otherwise a complete case would make the incomplete one after it look accepted.
        g_pending_entry_ready[0] = 0;
        g_cdu_exec_lit[0] = 0;
        entry(0, c.kind, c.ident, c.lat, c.lon, c.elevation, c.frequency);
        cdu_pending_entry_validate(0);
        EXPECT_EQ(g_pending_entry_ready[0], c.complete ? 1 : 0) << c.name;
        EXPECT_EQ(g_cdu_exec_lit[0], c.complete ? 1 : 0) << c.name;
    }
    g_pending_entry_ready[0] = 1;
    entry(0, kPendingNone, "", 0.0, 0.0, 0);
    cdu_pending_entry_validate(0);
    EXPECT_EQ(g_pending_entry_ready[0], 1) << "an incomplete entry clears nothing";
}

TEST_F(Exec, StoresAnAirportWithItsRunwayAndShowsIt) {
    // A uniform non-zero variation over the whole grid makes the magvar checks below meaningful:
    // with a grid of zeros, a view that was never filled in could pass.
    for (auto& column : g_magvar_grid)
        for (float& v : column) v = -15.5f;
    int32_t airports = g_airport_count, runways = g_runway_count;
    // Six characters go in on purpose: KXYZAB is stored as KXYZA in the airport, its runway and
    // the page's view.
    entry(1, kPendingAirport, "KXYZAB", 47.25, -122.5, 433);
    cdu_pending_entry_validate(1);
    tap(1, kRigExec);
    EXPECT_EQ(g_airport_count, airports) << "EXEC waits for the FMC step";
    step();
    ASSERT_EQ(g_airport_count, airports + 1);
    ASSERT_EQ(g_runway_count, runways + 1);
    EXPECT_EQ(g_supp_airport_count, 1);
    // The airport is looked up by ident, so its place in the table is left open. The runway, in
    // contrast, is expected at the old end of its table, index runways.
    const AirportRecord* found = nullptr;
    for (int32_t i = 0; i < g_airport_count; ++i)
        if (std::strcmp(g_airports[i].ident, "KXYZA") == 0) found = &g_airports[i];
    ASSERT_NE(found, nullptr) << "the ident keeps five characters";
    EXPECT_EQ(found->source, kSourcePilot);
    EXPECT_DOUBLE_EQ(found->position.lat, 47.25);
    const RunwayRecord& r = g_runways[runways];
    EXPECT_STREQ(r.airport_ident, "KXYZA");
    EXPECT_STREQ(r.designator, "00");
    EXPECT_STREQ(r.airport_name, "SUPP NAV DATA");
    EXPECT_EQ(r.length_ft, 3000);
    EXPECT_EQ(r.elevation_ft, 433);
    const NavDataView& v = g_nav_data_view[1];
    EXPECT_STREQ(v.airport_ident, "KXYZA");
    LatLon p{47.25, -122.5};
    EXPECT_DOUBLE_EQ(v.magvar, magvar_at(&p));
    EXPECT_NE(v.magvar, 0.0);
    EXPECT_EQ(v.elevation, 433);
    // Storing returns the entry to its empty state. Latitude -200.0 lies outside the valid range
    // and so reads as not entered, where 0.0 would be a valid position on the equator.
    EXPECT_EQ(g_pending_entry_ready[1], 0);
    EXPECT_EQ(g_pending_entry[1].kind, kPendingNone);
    EXPECT_EQ(g_pending_entry[1].latitude, -200.0);
    EXPECT_EQ(g_cdu_exec_lit[1], 0);
}

TEST_F(Exec, StoresANavaidAndAWaypoint) {
    // The frequency is one character too long: 113.450X is stored as 113.450, while the navaid's
    // name is taken from its ident.
    entry(0, kPendingNavaid, "ABC", 10.0, 20.0, -1000, "113.450X");
    cdu_pending_entry_validate(0);
    exec(0);
    const NavaidRecord& n = g_navaids[g_navaid_count - 1];
    EXPECT_STREQ(n.ident, "ABC");
    EXPECT_STREQ(n.name, "ABC");
    EXPECT_STREQ(n.type, "VORD");
    EXPECT_STREQ(n.freq, "113.450");
    EXPECT_STREQ(n.class_letter, "H");
    EXPECT_STREQ(g_nav_data_view[0].navaid_ident, "ABC");
    entry(0, kPendingWaypoint, "WPT01", -33.0, 151.0, -1000);
    cdu_pending_entry_validate(0);
    exec(0);
    EXPECT_STREQ(g_fixes[g_fix_count - 1].ident, "WPT01");
    EXPECT_EQ(g_supp_navaid_count, 1);
    EXPECT_EQ(g_supp_fix_count, 1);
}

// An airport needs room in both tables: with either full nothing is stored and the entry is refused.
TEST_F(Exec, AFullTableStoresNothing) {
    for (int full : {0, 1}) {
        int32_t airports = g_airport_count, runways = g_runway_count;
        // Raising the count is enough to make a table look full; no records are written. One table
        // is full in each round, which shows that room in the other does not let half an airport
        // through.
        if (full == 0) g_airport_count = kAirportCapacity;
        else g_runway_count = kRunwayCapacity;
        // Taken after the count was raised, so the comparison is with the full table and not with
        // the real number of records.
        int32_t before_airports = g_airport_count, before_runways = g_runway_count;
        entry(0, kPendingAirport, "KXYZ", 1.0, 1.0, 0);
        cdu_pending_entry_validate(0);
        exec(0);
        EXPECT_EQ(g_airport_count, before_airports) << full;
        EXPECT_EQ(g_runway_count, before_runways) << full;
        EXPECT_EQ(g_supp_airport_count, 0) << full;
        EXPECT_EQ(g_pending_entry_ready[0], 0) << full;
        EXPECT_STREQ(g_cdu_messages[0][1][g_cdu_message_counts[0][1] - 1], "INVALID ENTRY");
        // The real counts come back before the next round; otherwise the runway case would run
        // with the airport table still full, and later users of the tables would read slots that
        // were never filled.
        g_airport_count = airports;
        g_runway_count = runways;
    }
}

// Above the transition altitude the text is a flight level in hundreds, so 18040 gives FL180. At
// or below it the text is in feet rounded to the nearest ten, halves upward: 8004 gives 8000 and
// 8005 gives 8010. Exactly 18000 is still in feet.
TEST_F(Exec, CruiseWindUplinkText) {
    struct Case {
        int32_t altitude;
        const char* text;
    } cases[] = {{35000, "CRZ WIND FL350 UPLINK"}, {18040, "CRZ WIND FL180 UPLINK"}, {8004, "CRZ WIND 8000 UPLINK"},
                 {8005, "CRZ WIND 8010 UPLINK"}, {18000, "CRZ WIND 18000 UPLINK"}};
    g_transition_altitude = 18000;
    for (const Case& c : cases) {
        char text[32];
        cruise_wind_uplink_message(text, sizeof text, c.altitude);
        EXPECT_STREQ(text, c.text) << c.altitude;
    }
    // With the transition altitude still 18000, this cruise altitude corresponds to the FL350 in
    // the messages added below.
    g_cruise_alt = 35000;
    scratchpad_message_add(0, 0, "CRZ WIND FL350 UPLINK");
    scratchpad_message_add(1, 0, "CRZ WIND FL350 UPLINK");
    scratchpad_message_add(1, 0, "CRZ WIND UPLINK READY");
    g_crz_wind_status[1] = 6;
    g_des_fcst_status[0] = 5;
    exec(0);
    EXPECT_EQ(g_cdu_message_counts[0][0], 0);
    EXPECT_EQ(g_cdu_message_counts[1][0], 0) << "the other CDU's uplink, loaded, is executed too";
    EXPECT_EQ(g_crz_wind_status[1], 0);
    EXPECT_EQ(g_des_fcst_status[0], 5) << "not loaded yet";
}

// The descent group ends before its DES NOW, and the performance group after it: a cruise-altitude entry in
// PERF INIT takes the descent back to cruise.
TEST_F(Exec, GroupsEndInTheirOrder) {
    g_flight_phase = FlightPhase::Cruise;
    g_cdu_page_group[1] = kCduGroupVnav;
    g_cdu_subpage[1][kCduGroupVnav] = 1;
    mod_begin_group4(0);
    g_des_now_pending[1] = 1;
    // Called directly with no FMC step after it, so the timer and the descent request are read
    // just as the action leaves them.
    cdu_key_exec(1, 0, 0);
    EXPECT_EQ(g_flight_phase, FlightPhase::Descent);
    EXPECT_EQ(g_vnav_restriction_timer, 270);
    EXPECT_EQ(g_descend_now_request, 1);
    EXPECT_EQ(g_cdu_subpage[1][kCduGroupVnav], 4) << "the other CDU's VNAV page shows DES";
    EXPECT_EQ(g_des_now_pending[0], 0);
    EXPECT_EQ(g_mod_group4_pending, 0);
}

// The climb and cruise groups end before the descent group's DES NOW: the cruise-altitude entry they carry
// is spent while still in cruise, so the descent begins.
TEST_F(Exec, ClimbAndCruiseGroupsBeforeDesNow) {
    for (int group : {2, 3}) {
        // The first round ends in descent with the request raised, so both are put back before the
        // second group is tried.
        g_flight_phase = FlightPhase::Cruise;
        g_descend_now_request = 0;
        if (group == 2) mod_begin_group2(0);
        else mod_begin_group3(0);
        mod_begin_group4(0);
        g_des_now_pending[1] = 1;
        // This flag asks for a return to cruise. Spent before DES NOW it changes nothing, as the
        // phase is cruise already; spent afterwards it would undo the descent and fail the phase
        // check.
        g_phase_to_cruise = 1;
        cdu_key_exec(1, 0, 0);
        EXPECT_EQ(g_flight_phase, FlightPhase::Descent) << "group " << group;
        EXPECT_EQ(g_phase_to_cruise, 0) << "group " << group;
    }
}

TEST_F(Exec, PerformanceGroupAfterDesNow) {
    g_flight_phase = FlightPhase::Cruise;
    mod_begin_group4(0);
    g_des_now_pending[1] = 1;
    // The same cruise request as in the test above, but carried by group 1, which ends after DES
    // NOW. The phase therefore goes to descent and back to cruise, and the restriction timer ends
    // at -1 instead of 270.
    mod_begin_group1(0);
    g_phase_to_cruise = 1;
    exec(0);
    EXPECT_EQ(g_flight_phase, FlightPhase::Cruise) << "DES NOW, then the cruise-altitude entry";
    EXPECT_EQ(g_vnav_restriction_timer, -1);
    EXPECT_EQ(g_mod_pending, 0);
}

TEST_F(Exec, ExecWithNothingPendingStillTidiesUp) {
    // A copied line of -1 means none, so 4 stands for a copy left over from earlier that EXEC has
    // to drop even with no modification pending.
    g_cdu_copied_line[0] = 4;
    g_cdu_exec_lit[0] = 1;
    exec(0);
    EXPECT_EQ(g_cdu_copied_line[0], -1);
    EXPECT_EQ(g_cdu_exec_lit[0], 0);
    // The FMC step's prediction schedule takes the request within the same update; the action raises it.
    g_pred_request = 0;
    cdu_key_exec(0, 0, 1);
    EXPECT_EQ(g_pred_request, 1);
}

TEST_F(Exec, ActivationReturnsThePhaseToPreflight) {
    // Starting from climb makes the return to preflight visible. The pending flag is not kept per
    // CDU, so EXEC on CDU 1 serves it.
    g_flight_phase = FlightPhase::Climb;
    g_activate_exec_pending = 1;
    exec(1);
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
    EXPECT_EQ(g_activate_exec_pending, 0);
}

}  // namespace
