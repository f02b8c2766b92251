/*
 * Exercises the line select keys of the RTE pages, from origin, destination and runway entry to
 * activation, copy and the switch between routes. In the ident arrays index 0 is RTE 1, index 1
 * its modification and index 2 RTE 2. A destination or runway entered on the active route goes to
 * the modification and leaves index 0 alone, whereas a new origin there ends the active route.
 * Entries on the other route are written directly and leave the flight as it is.
 */
#include "cdu/keys/cdu_selections.h"
#include "entry_rig.h"
#include "fmc/route/route_list.h"

namespace {

class RteActions : public EntryRig {
protected:
    void SetUp() override {
        EntryRig::SetUp();
        show(0, kCduGroupRte, 0);
    }
    // Joins the designators up to the first empty one or the end of the list. A space follows
    // each, so the expected text ends in a space too.
    static std::string designators(const RunwayRecord* list) {
        std::string out;
        for (int i = 0; i < kRouteRunwayListSize && list[i].designator[0]; ++i) out += std::string(list[i].designator) + " ";
        return out;
    }
};

// XYZW has the form of an airport ident and fails only in the lookup, while XYZ and KSEAX fail on
// their length and get the other message.
TEST_F(RteActions, OriginStartsTheRouteWithItsRunwaysAndTransitionAltitude) {
    struct Case {
        const char* entry;
        const char* message;
    } refused[] = {{"KSEAX", "INVALID ENTRY"}, {"XYZW", "NOT IN DATA BASE"}, {"XYZ", "INVALID ENTRY"}};
    for (const Case& c : refused) {
        clear_messages();
        enter(0, c.entry, k1L);
        EXPECT_EQ(message(), c.message) << c.entry;
    }
    // The refused entries must not have touched the default; only the accepted KSEA below replaces
    // it.
    EXPECT_EQ(g_transition_altitude, 10000);
    enter(0, "KSEA", k1L);
    EXPECT_STREQ(g_origin_idents[0], "KSEA");
    EXPECT_EQ(g_transition_altitude, 17000) << "the Supplemental file's value";
    EXPECT_EQ(designators(g_origin_runways[0]), "09T 16C 16L 16R 27 34C 34L 34R ");
    // Index 2 follows from the order checked above: 09T, 16C, 16L. Two records of this runway are
    // merged into one entry with two ILS frequencies.
    const RunwayRecord& l16 = g_origin_runways[0][2];
    EXPECT_STREQ(l16.ils_freq, "110.30");
    EXPECT_STREQ(l16.ils2_freq, "111.70") << "the second record of 16L";
    EXPECT_EQ(l16.ils2_course, 166);
    EXPECT_NEAR(g_origin_runway_data[0].airport_lat, 47.447943, 1e-9);
    // With nothing typed, the key copies the ident down to the scratchpad.
    enter(0, "", k1L);
    EXPECT_EQ(pad(), "KSEA");
}

// The new destination sits in index 1 and lights EXEC, but the transition level already follows
// it, from 10000 to 6000.
TEST_F(RteActions, DestinationOnTheActiveRouteGoesToItsModification) {
    make_route(0, "KSEA", "KPDX", true);
    ASSERT_EQ(g_active_route, 1);
    ASSERT_EQ(g_rte1_mod_pending, 0);
    EXPECT_EQ(g_transition_level, 10000) << "KPDX's files have no valid level";
    enter(0, "KSEA", k1R);
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    EXPECT_STREQ(g_dest_idents[1], "KSEA");
    EXPECT_STREQ(g_dest_idents[0], "KPDX");
    EXPECT_EQ(g_transition_level, 6000);
    // The page is drawn again with the modification pending, so that 6L is pressed as the erase
    // prompt.
    compose(0);
    enter(0, "", k6L);   // <ERASE
    EXPECT_EQ(g_rte1_mod_pending, 0);
    EXPECT_STREQ(g_dest_idents[0], "KPDX");
    enter(0, "", k1R);
    EXPECT_EQ(pad(), "KPDX");
}

// KSEA is entered at both ends of RTE 2 while RTE 1 is flown. Its own values, 17000 and 6000, must
// not appear, since they belong to a route that is not active.
TEST_F(RteActions, TransitionValuesOfTheOtherRouteDoNotReplaceTheFlownOnes) {
    make_route(0, "KPDX", "KPDX", true);
    g_rte_shows_rte1[0] = 0;
    enter(0, "KSEA", k1L);
    enter(0, "KSEA", k1R);
    EXPECT_STREQ(g_origin_idents[2], "KSEA");
    EXPECT_EQ(g_transition_altitude, 10000);
    EXPECT_EQ(g_transition_level, 10000);
}

TEST_F(RteActions, OriginOnTheInactiveRouteKeepsTheFlight) {
    make_route(0, "KSEA", "KPDX", true);
    g_flight_phase = FlightPhase::Cruise;
    g_et_state[0] = EtState::kRunning;
    g_et_elapsed[0] = 500;
    // Both an entry and a DELETE of the origin are made on RTE 2 first; neither may stop the
    // elapsed timer or change the phase.
    g_rte_shows_rte1[0] = 0;
    enter(0, "KPDX", k1L);
    enter(0, "DELETE", k1L);
    EXPECT_EQ(g_active_route, 1);
    EXPECT_EQ(g_flight_phase, FlightPhase::Cruise);
    EXPECT_EQ(g_et_elapsed[0], 500);
    // The same entry on the active RTE 1 starts a new flight: no active route, preflight phase and
    // a reset timer.
    g_rte_shows_rte1[0] = 1;
    enter(0, "KPDX", k1L);
    EXPECT_EQ(g_active_route, 0);
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
    EXPECT_EQ(g_et_elapsed[0], 0);
    EXPECT_EQ(g_et_state[0], EtState::kReset);
}

// The RW prefix is optional on entry, dropped in storage and put back when the key copies the
// runway to the scratchpad. RW37 and RW1 are malformed, whereas RW10 is a proper designator that
// KSEA does not have.
TEST_F(RteActions, RunwayEntries) {
    enter(0, "KSEA", k1L);
    struct Case {
        const char* entry;
        const char* message;
    } refused[] = {{"37", "INVALID ENTRY"}, {"RW37", "INVALID ENTRY"}, {"RW16X", "INVALID ENTRY"},
                   {"RW1", "INVALID ENTRY"}, {"RW10", "NOT IN DATA BASE"}, {"DELETE", "INVALID DELETE"}};
    for (const Case& c : refused) {
        clear_messages();
        enter(0, c.entry, k3L);
        EXPECT_EQ(message(), c.message) << c.entry;
        EXPECT_STREQ(g_dep_runway[0], "") << c.entry;
    }
    enter(0, "RW09T", k3L);
    EXPECT_STREQ(g_dep_runway[0], "09T");
    // Stands for a confirmed V1. Changing the runway from 09T to 16L must drop it and say so,
    // because the speeds were confirmed for the other runway.
    g_v1_set = 1;
    enter(0, "16L", k3L);
    EXPECT_STREQ(g_dep_runway[0], "16L");
    EXPECT_EQ(g_v1_set, 0);
    EXPECT_EQ(message(0, 0), "TAKEOFF SPEEDS DELETED");
    // The runway also becomes the leg the route starts from, with its position and course.
    const FlightPlanLeg* from = g_from_legs[kRte1];
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->is_departure_runway, 1);
    EXPECT_DOUBLE_EQ(from->lat, 47.463799);
    EXPECT_DOUBLE_EQ(from->lon, -122.307999);
    EXPECT_EQ(from->course, 165);
    enter(0, "", k3L);
    EXPECT_EQ(pad(), "RW16L");
}

// 16L is entered before activation and therefore lands in index 0. Only after ACTIVATE and EXEC is
// the route active, so that 34R opens a modification with a starting leg of its own.
TEST_F(RteActions, RunwayOnTheActiveRouteGoesToItsModification) {
    make_route(0, "KSEA", "KPDX", false);
    enter(0, "RW16L", k3L);
    enter(0, "", k6R);
    tap(0, kRigExec);
    step();
    ASSERT_EQ(g_active_route, 1);
    enter(0, "RW34R", k3L);
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_STREQ(g_dep_runway[1], "34R");
    EXPECT_STREQ(g_dep_runway[0], "16L");
    ASSERT_NE(g_from_legs[kRte1Mod], nullptr);
    EXPECT_DOUBLE_EQ(g_from_legs[kRte1Mod]->lat, 47.431198);
}

// Eleven characters are too many for a flight number, and the refused entry leaves the old one in
// place. Unlike the origin key, this key with an empty scratchpad erases instead of copying.
TEST_F(RteActions, FlightNumberAndCompanyRoute) {
    enter(0, "JX1234", k2R);
    EXPECT_STREQ(g_flt_no[0], "JX1234");
    enter(0, "ABCDEFGHIJK", k2R);
    EXPECT_EQ(message(), "INVALID ENTRY");
    EXPECT_STREQ(g_flt_no[0], "JX1234");
    enter(0, "", k2R);
    EXPECT_STREQ(g_flt_no[0], "") << "an empty scratchpad erases the number";
    enter(0, "JX1", k2R);
    enter(0, "DELETE", k2R);
    EXPECT_STREQ(g_flt_no[0], "");

    // Names with dots or slashes, or of 13 characters, are refused for their form. A well-formed
    // name that has no route gets the data base message instead.
    for (const char* bad : {"../../X", "ABCDEFGHIJKLM", "A.B", "A/B"}) {
        clear_messages();
        enter(0, bad, k2L);
        EXPECT_EQ(message(), "INVALID ENTRY") << bad;
    }
    clear_messages();
    enter(0, "KSEAKPDX", k2L);
    EXPECT_EQ(message(), "NOT IN DATA BASE") << "no such company route";
}

TEST_F(RteActions, CompanyRouteRefusedInTheAirOnTheActiveRoute) {
    make_route(0, "KSEA", "KPDX", true);
    // Both the simulator token and the FMC's own flags are cleared, so that the two agree on being
    // in the air.
    token_record(kTokOnGround)->value.n = 0.0;
    g_on_ground[0] = g_on_ground[1] = 0;
    clear_messages();
    enter(0, "KSEAKPDX", k2L);
    EXPECT_EQ(message(), "INVALID ENTRY");
    // The different message shows that the entry got past the check for flight and as far as the
    // lookup.
    g_rte_shows_rte1[0] = 0;
    clear_messages();
    enter(0, "KSEAKPDX", k2L);
    EXPECT_EQ(message(), "NOT IN DATA BASE") << "the inactive route may load it";
}

// A modification opened before the checks would stay pending after a refusal and offer EXEC for a
// route that has not changed.
TEST_F(RteActions, RefusedRowEditsLeaveNoModification) {
    make_route(0, "KSEA", "KPDX", true);
    show(0, kCduGroupRte, 1);
    g_rte_page[0] = 2;
    enter(0, "ABCDEFG", k1L);
    EXPECT_EQ(message(), "INVALID ENTRY");
    EXPECT_EQ(g_rte1_mod_pending, 0) << "refused before the route edit";
    clear_messages();
    enter(0, "XQZW", k1R);
    EXPECT_EQ(message(), "NOT IN DATA BASE");
    EXPECT_EQ(g_rte1_mod_pending, 0);
    clear_messages();
    enter(0, "DELETE", k1R);
    EXPECT_EQ(message(), "INVALID DELETE");
    EXPECT_EQ(g_rte1_mod_pending, 0);
}

TEST_F(RteActions, ActivateCopyAndTheRouteSwitch) {
    make_route(0, "KSEA", "KPDX", false);
    compose(0);
    // The prompt has nine characters and ends the row of 24, so it starts at column 15.
    ASSERT_EQ(row(0, 12).substr(15), "ACTIVATE>");
    // The route counts as active at once, but the activation stays pending until EXEC clears it.
    enter(0, "", k6R);
    EXPECT_EQ(g_active_route, 1);
    EXPECT_EQ(g_rte_activate_pending[0], 1);
    EXPECT_EQ(g_activate_exec_pending, 1);
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    tap(0, kRigExec);
    step();
    EXPECT_EQ(g_rte_activate_pending[0], 0);
    enter(0, "", k5R);   // RTE COPY>
    EXPECT_EQ(g_rte_copy_done[0], 1);
    EXPECT_STREQ(g_origin_idents[2], "KSEA");
    EXPECT_STREQ(g_dest_idents[2], "KPDX");
    // Nothing is being modified after EXEC, so 6L is the route switch here and not the erase
    // prompt.
    enter(0, "", k6L);   // <RTE 2
    EXPECT_EQ(g_rte_shows_rte1[0], 0);
    compose(0);
    enter(0, "", k6R);
    EXPECT_EQ(g_active_route, 2);
}

}  // namespace
