// LNAV steering, the leg tracking and sequencing of the active route, and the flight phase, one update at a time.
#include <cmath>
#include "autoflight/mcp_records.h"
#include <cstdlib>
#include <cstring>
#include <random>

#include "autoflight/autoflight.h"
#include "autoflight/autoland_alerts.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "autoflight/vnav.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_rnp.h"
#include "perf/n1_limit_select.h"
#include "state/options.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "support/airborne_fixture.h"
#include "support/route_fixture.h"

namespace {

// Searches every message class of one CDU for an exact text. The index is held to both the class's
// count and kCduMessagesPerClass, so a count larger than the array reads nothing past it, and a
// count of zero hides texts still lying in the slots.
bool has_message(int cdu, const char* text) {
    for (int c = 0; c < kCduMessageClasses; ++c)
        for (int i = 0; i < g_cdu_message_counts[cdu][c] && i < kCduMessagesPerClass; ++i)
            if (std::strcmp(g_cdu_messages[cdu][c][i], text) == 0) return true;
    return false;
}

// Starts each test at 47N 122W, heading and tracking east at 300 kt in the climb, with routes
// built in list 0. TearDown frees that list only once, so a test that builds a route per case
// frees it itself at the end of the case.
class Lnav : public Airborne {
protected:
    void SetUp() override {
        Airborne::SetUp();
        g_position = LatLon{47.0, -122.0};
        g_irs_heading = g_irs_track = 90;
        // The heading history agrees with the current heading, so the start does not look like a
        // turn in progress.
        for (double& h : g_hist_heading) h = 90;
        set_token(kTokGroundSpeed, 300);
        g_flight_phase = ::FlightPhase::Climb;
    }
    void TearDown() override {
        leg_list_free(0);
        g_active_route = 0;
    }

    static FlightPlanLeg* make_leg(const char* name, double lat, double lon) {
        return route_fixture::make_leg(name, lat, lon);
    }
    // The FROM leg lies behind the aircraft and goes to g_from_legs[0]; the first leg of the list
    // becomes g_route_heads[0], the one being flown. Sequencing moves that leg into the FROM slot.
    static void route(FlightPlanLeg* from, std::initializer_list<FlightPlanLeg*> legs) {
        route_fixture::route(from, legs);
    }
};

TEST_F(Lnav, NoRouteRevertsToHeadingSelectOnTheCurrentHeading) {
    // The fraction shows that the heading is rounded, not cut off: 123.7 gives 124 in the MCP
    // window and in the event sent to the simulator.
    g_irs_heading = 123.7;
    g_afds_roll_armed = 0;
    lnav_path_steering(0);
    EXPECT_EQ(g_mcp_heading, 124);
    EXPECT_EQ(last_of(key_event::kApHeadingSet), 124);
    EXPECT_EQ(g_afds_roll_armed, kRollHdgSel);
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kHdgSel);
    // Having no route is not a discontinuity, so the fallback to HDG SEL stays silent here.
    EXPECT_FALSE(has_message(0, "DISCONTINUITY"));
}

TEST_F(Lnav, FirstLegDiscontinuityPostsOnBothCdus) {
    // The gap has no position, while the leg after it has one: it is the gap at the head of the
    // route that stops LNAV, even though a usable leg follows.
    FlightPlanLeg* gap = make_leg("", kUnsetCoord, kUnsetCoord);
    gap->type = LegType::kDiscontinuity;
    route(make_leg("FROM", 47.0, -122.1), {gap, make_leg("NEXT", 47.0, -121.0)});
    lnav_path_steering(0);
    EXPECT_TRUE(has_message(0, "DISCONTINUITY"));
    EXPECT_TRUE(has_message(1, "DISCONTINUITY"));
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kHdgSel);
}

// Turning left onto a course behind the aircraft, the left turn holds even though the right one is shorter,
// until 90 degrees or less remain.
TEST_F(Lnav, ForcedLeftTurnHoldsUntilNinetyDegreesRemain) {
    LatLon a{47.0, -122.0};
    LatLon b = gc_destination(&a, 270, 10);   // the course 270 (true; the variation here is small)
    // The function keeps or clears this flag, so it has to be set before the first call. It is the
    // state that carries the forced direction from one update to the next.
    g_lnav_forced_turn = 1;
    g_irs_track = 80;   // 190 left to go, 170 right
    lnav_turn_direction_hold(&a, &b, kTurnLeft, 25);
    EXPECT_EQ(g_lnav_forced_turn, 1);
    EXPECT_GT(g_fd_roll_command, 0) << "a left bank";
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kLnav);
    g_irs_track = 350;   // 80 left to go
    lnav_turn_direction_hold(&a, &b, kTurnLeft, 25);
    EXPECT_EQ(g_lnav_forced_turn, 0);
}

TEST_F(Lnav, BankLimitOnStraightsAndInTurns) {
    FlightPlanLeg* leg = make_leg("ARC", 47.0, -121.8);
    route(make_leg("FROM", 47.0, -122.2), {leg});
    g_afds_roll_mode = kRollLnav;
    g_active_leg = leg;
    // Element 0 is the straight one and is active; the arc filled in below is element 1, the one
    // after it.
    g_active_segment = 0;
    leg->segment_count[0] = 2;
    leg->segments[0][0] = kClearedSegment;
    leg->segments[0][0].lat = 47.0;
    leg->segments[0][0].lon = -122.0;
    EXPECT_EQ(lnav_bank_command(), 25) << "a straight element";
    PathSegment& arc = leg->segments[0][1];
    arc = kClearedSegment;
    LatLon centre{47.05, -121.95};
    arc.centre_lat = centre.lat;
    arc.centre_lon = centre.lon;
    arc.radius = 3;
    arc.course = 0;
    arc.turn_dir = kTurnLeft;
    LatLon end = gc_destination(&centre, 90, 3);
    arc.lat = end.lat;
    arc.lon = end.lon;
    // A fixed seed repeats the same 500 states on every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 500; ++i) {
        // Between 1 and 7 NM from the centre of a 3 NM arc, the aircraft is sometimes inside the
        // turn and sometimes outside it, on any track and up to 2 NM off the path.
        g_position = gc_destination(&centre, u(rng) * 360, 1 + u(rng) * 6);
        g_irs_track = u(rng) * 360;
        g_xtk_error = (u(rng) - 0.5) * 4;
        arc.turn_dir = u(rng) < 0.5 ? kTurnLeft : kTurnRight;
        // The random factor spans -3 to 3 degrees, and 65536 units make a full circle: 3 degrees
        // become 3 x 65536 / 360, about 546 units.
        set_token(kTokTurnRate, (u(rng) - 0.5) * 2 * 3 * 65536.0 / 360);
        set_token(kTokWindSpeed, u(rng) * 60);
        set_token(kTokWindDirection, u(rng) * 360);
        double b = lnav_bank_command();
        // Whatever the wind, position and turn direction, the limit stays within 10 to 32 degrees.
        // ASSERT ends the test at the first state that breaks this instead of reporting hundreds.
        ASSERT_GE(b, 10);
        ASSERT_LE(b, 32);
    }
    // With two elements in the set, index 7 must fall back to the straight-flight limit of 25 and
    // not read an element that was never filled.
    g_active_segment = 7;   // beyond the set's count: no element
    EXPECT_EQ(lnav_bank_command(), 25);
    // TearDown frees the leg, so the global pointer to it must go first or later tests would start
    // with a dangling one.
    g_active_leg = nullptr;
}

TEST_F(Lnav, ReferencePointStaysWithinNineTenthsOfTheSegment) {
    LatLon u{47.0, -122.0};
    // The segment is 0.3 NM long, so nine tenths of it is 0.27 NM. The aircraft is put on the
    // course at the start, at 0.2 NM, and at 0.5 and 3 NM, both past the end, where an unlimited
    // point would run off the segment.
    LatLon v = gc_destination(&u, 90, 0.3);
    for (double beyond : {0.0, 0.2, 0.5, 3.0}) {
        LatLon p = gc_destination(&u, 90, beyond);
        LatLon r = lnav_reference_point(&u, &v, &p);
        EXPECT_LE(gc_distance_nm(&u, &r), 0.27 + 1e-6) << beyond;
    }
}

// The last fix of the route, passed abeam: within 0.5 NM at once, within 1 NM once the distance grows.
TEST_F(Lnav, LastFixSequencesAbeam) {
    // The offset from the fix is across the course, so the distance never falls below it. At 0.8
    // NM the first update measures about 0.802 and the second about 0.854: inside 1 NM and
    // growing, so only the second sequences. At 1.2 NM neither is close enough.
    struct {
        double abeam;
        bool first_update, second_update;
    } cases[] = {{0.4, true, true}, {0.8, false, true}, {1.2, false, false}};
    for (const auto& c : cases) {
        LatLon fix{47.0, -121.9};
        FlightPlanLeg* last = make_leg("LAST", fix.lat, fix.lon);
        route(make_leg("FROM", 47.0, -122.2), {last});
        // Starts from a distance larger than any real one, so the first update cannot count as
        // moving away. A value left by the previous case could make it do so.
        g_fix_distance = 100000;
        LatLon abeam = gc_destination(&fix, 0, c.abeam);
        g_position = gc_destination(&abeam, 270, 0.05);
        lnav_track_leg();
        EXPECT_EQ(g_route_heads[0] == nullptr, c.first_update) << c.abeam;
        // Now 0.3 NM past the abeam point. In the 0.4 NM case the route is already empty here, and
        // the extra update has to leave it empty.
        g_position = gc_destination(&abeam, 90, 0.3);
        lnav_track_leg();
        EXPECT_EQ(g_route_heads[0] == nullptr, c.second_update) << c.abeam;
        leg_list_free(0);
    }
}

// A climb to 3000 ft ends 10 ft short, or 100 ft short while climbing under 2000 ft/min.
TEST_F(Lnav, AltitudeLegSequencesNearItsAltitude) {
    // The third and fourth cases share 2901 ft, 99 ft short, and differ only in climb rate: 1500
    // ft/min is done, 2500 is not. The second is 15 ft short at 3000 ft/min, outside the 10 ft
    // margin, and the last is already above the altitude.
    struct {
        double altitude, vs;
        bool done;
    } cases[] = {{2991, 3000, true}, {2985, 3000, false}, {2901, 1500, true}, {2901, 2500, false}, {3050, 3000, true}};
    for (const auto& c : cases) {
        // The leg's position is about 20 NM ahead of the aircraft, so only the altitude condition
        // can end it, not the passing of a fix.
        FlightPlanLeg* ca = make_leg("(3000)", 47.0, -121.5);
        ca->condition_point = 1;
        ca->condition = LabelKind::kAltitude;
        ca->condition_alt = 3000;
        ca->course = 90;
        route(make_leg("FROM", 47.0, -122.5), {ca, make_leg("NEXT", 47.0, -121.0)});
        g_indicated_altitude[0].value = c.altitude;
        vertical_speed(c.vs);
        lnav_track_leg();
        EXPECT_EQ(g_route_heads[0] != ca, c.done) << c.altitude << " ft at " << c.vs;
        leg_list_free(0);
    }
}

TEST_F(Lnav, DepartureRunwayRebuildsTheCruiseAltitude) {
    FlightPlanLeg* rwy = make_leg("RW16L", 47.0, -122.0);
    rwy->type = LegType::kRunway;
    FlightPlanLeg* a = make_leg("A", 47.0, -121.8);
    a->alt_kind = AltitudeConstraint::kAtOrAbove;
    a->alt2 = 5000;
    FlightPlanLeg* b = make_leg("B", 47.0, -121.6);
    b->alt_kind = AltitudeConstraint::kAtOrAbove;
    b->alt2 = 9000;
    FlightPlanLeg* low = make_leg("C", 47.0, -121.4);
    low->alt_kind = AltitudeConstraint::kAtOrBelow;
    // The aircraft is at 1000 ft, so a limit of 500 ft can no longer be met; the sequencing
    // removes it.
    low->alt1 = 500;   // at or below, already below the aircraft
    route(make_leg("FROM", 47.0, -122.1), {rwy, a, b, low});
    g_indicated_altitude[0].value = 1000;
    g_mcp_altitude = 7000;
    g_cruise_alt = 35000;
    lnav_sequence_leg();
    EXPECT_EQ(g_from_legs[0], rwy);
    EXPECT_EQ(g_route_heads[0], a);
    // The old 35000 is dropped. The new value is the highest at-or-above constraint, B's 9000,
    // which also lies above A's 5000 and the MCP's 7000.
    EXPECT_EQ(g_cruise_alt, 9000);
    EXPECT_EQ(low->alt_kind, AltitudeConstraint::kNone);
    EXPECT_EQ(g_departure_flag, 1);
    // The fixture started in the climb, so it is the runway's passage that put the phase back to
    // Preflight.
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Preflight);
    EXPECT_EQ(g_phase_reset_timer, 18) << "the FMC core's phase reset";
}

TEST_F(Lnav, EndOfRouteOnlyAboveOneHundredFeet) {
    for (double ra : {90.0, 150.0}) {
        // Zeroing the counts hides a message posted by an earlier pass or test, which would
        // otherwise be found again by has_message.
        for (int c = 0; c < 2; ++c) g_cdu_message_counts[c][0] = 0;
        g_radio_altitude[0] = g_radio_altitude[1] = ra;
        route(make_leg("FROM", 47.0, -122.1), {make_leg("LAST", 47.0, -122.0)});
        lnav_sequence_leg();
        // The last leg is sequenced at both heights and leaves the route empty; the height decides
        // only whether the message is posted.
        EXPECT_EQ(g_route_heads[0], nullptr);
        EXPECT_EQ(has_message(0, "END OF ROUTE"), ra > 100) << ra;
        EXPECT_EQ(has_message(1, "END OF ROUTE"), ra > 100) << ra;
        leg_list_free(0);
    }
}

TEST_F(Lnav, HoldIsLeftOnlyOnItsExitRequest) {
    FlightPlanLeg* hold = make_leg("HOLD", 47.0, -122.0);
    hold->type = LegType::kHold;
    hold->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    route(make_leg("FROM", 47.0, -122.1), {hold, make_leg("NEXT", 47.0, -121.0)});
    g_position = LatLon{47.0, -122.0};
    // The aircraft is exactly over the fix, and the sequencing is then asked for directly as well.
    // Neither moves a hold on, because going round it passes the fix again and again.
    lnav_track_leg();
    lnav_sequence_leg();
    EXPECT_EQ(g_route_heads[0], hold);
    // The request is consumed by the exit: it is back to 0 afterwards, so it cannot also release a
    // later hold in the same route.
    g_hold_exit_armed[0] = 1;
    lnav_sequence_leg();
    EXPECT_EQ(g_from_legs[0], hold);
    EXPECT_EQ(g_hold_exit_armed[0], 0);
}

// Sequencing frees the old FROM leg: a pointer kept into it is cleared, never left dangling.
TEST_F(Lnav, SequencingClearsPointersIntoTheFreedLeg) {
    FlightPlanLeg* from = make_leg("FROM", 47.0, -122.1);
    FlightPlanLeg* first = make_leg("A", 47.0, -122.0);
    route(from, {first, make_leg("B", 47.0, -121.0)});
    FlightPlanLeg* kept = from;
    // What is registered is the address of the pointer, not the leg; that is how the freeing of
    // the leg can set the variable itself to null.
    route_leg_pointer_register(&kept);
    lnav_sequence_leg();
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(g_from_legs[0], first);
    // The variable is local, so its address must leave the register before the test returns;
    // otherwise a later freeing could write into a dead stack frame.
    route_leg_pointer_unregister(&kept);
}

// With a modification pending, the copy follows the route: its new FROM leg records the passage as the
// route's does, for the MOD pages and for the route EXEC makes of it.
TEST_F(Lnav, SequencingRecordsThePassageInTheModCopyToo) {
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -122.0), make_leg("B", 47.0, -121.0)});
    // Copies the active route, list 0, into the modification's list 2; from here a sequencing has
    // to advance both.
    route_mod_begin(0, 1);
    ASSERT_NE(g_route_heads[2], nullptr);
    ASSERT_EQ(g_rte1_mod_pending, 1);
    set_token(kTokZuluHour, 14);
    set_token(kTokZuluMinute, 25);
    set_token(kTokZuluSecond, 30);
    g_indicated_altitude[0].value = 12345.6;
    g_fmc_fuel = 8000.0;
    lnav_sequence_leg();
    for (int32_t list : {0, 2}) {
        const FlightPlanLeg* from = g_from_legs[list];
        ASSERT_NE(from, nullptr) << list;
        EXPECT_STREQ(from->name1, "A") << list;
        // The passage time is kept as seconds of the day: 14:25:30 is 50400 + 1500 + 30 = 51930.
        EXPECT_EQ(from->pred_clock, 14 * 3600 + 25 * 60 + 30) << list;
        // The altitude loses its fraction without rounding: 12345.6 is recorded as 12345.
        EXPECT_EQ(from->alt1, 12345) << list;
        EXPECT_EQ(from->pred_fuel, 8000.0) << list;
        ASSERT_NE(g_route_heads[list], nullptr) << list;
        EXPECT_STREQ(g_route_heads[list]->name1, "B") << list;
    }
    // TearDown frees list 0 only, so the pending modification is executed here and does not reach
    // the next test.
    route_execute_mod(1, 0);
}

// The speed in force at the new first leg becomes its own constraint when it is sequenced to: knots or Mach,
// never over the leg's own constraint, never on a takeoff leg.
TEST_F(Lnav, SequencingAppliesTheDeferredSpeedToTheNewFirstLeg) {
    // The last four columns are what the new first leg must hold afterwards. Only one of knots and
    // Mach is filled, and -1 marks the other as unset: 250 goes to knots, 0.78 to Mach.
    struct {
        const char* what;
        double in_force;
        SpeedConstraint kind;
        LegPhase phase;
        int32_t own_kt;   // the leg's own constraint in knots; 0 none
        uint8_t constraint, in_knots;
        int32_t kt;
        double mach;
    } cases[] = {
        {"knots", 250.0, SpeedConstraint::kAtOrBelow, LegPhase::kDescent, 0, 1, 1, 250, -1},
        {"Mach", 0.78, SpeedConstraint::kAt, LegPhase::kCruise, 0, 1, 0, -1, 0.78},
        {"takeoff leg", 250.0, SpeedConstraint::kAtOrBelow, LegPhase::kClimb, 0, 0, 1, -1, -1},
        {"none in force", 0.0, SpeedConstraint::kNone, LegPhase::kDescent, 0, 0, 1, -1, -1},
        {"own constraint", 250.0, SpeedConstraint::kAtOrBelow, LegPhase::kDescent, 230, 1, 1, 230, -1},
    };
    for (const auto& c : cases) {
        // This is the second leg of the route; sequencing past A makes it the first, which is the
        // moment the deferred speed is applied.
        FlightPlanLeg* next = make_leg("B", 47.0, -121.0);
        next->speed_in_force = c.in_force;
        next->speed_in_force_kind = c.kind;
        next->flt_phase = c.phase;
        if (c.own_kt) {
            next->speed_constraint = 1;
            next->speed_kt = c.own_kt;
            next->speed_kind = SpeedConstraint::kAt;
        }
        route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -122.0), next});
        // Set to values other than the expected ones, so the 1620 and the flag seen below must
        // have been written by the sequencing.
        g_vnav_dev_settle = g_fmc_settle_countdown = -1;
        g_path_capture_flag = 0;
        lnav_sequence_leg();
        ASSERT_EQ(g_route_heads[0], next) << c.what;
        EXPECT_EQ(g_path_capture_flag, 1) << c.what;
        EXPECT_EQ(g_fmc_settle_countdown, 1620) << c.what << ": the path capture settles afresh";
        EXPECT_EQ(g_vnav_dev_settle, 1620) << c.what << ": the deviation display settles slowly";
        EXPECT_EQ(next->speed_constraint, c.constraint) << c.what;
        EXPECT_EQ(next->speed_in_knots, c.in_knots) << c.what;
        EXPECT_EQ(next->speed_kt, c.kt) << c.what;
        EXPECT_DOUBLE_EQ(next->speed_mach, c.mach) << c.what;
        // The kind in force is carried over only together with the speed in force. A leg with its
        // own constraint keeps both its speed and its kind.
        if (c.constraint && !c.own_kt) {
            EXPECT_EQ(next->speed_kind, c.kind) << c.what;
        }
        leg_list_free(0);
    }
}

// The FMC core runs the departure countdown down and drops the departure flag once the route has no first leg
// left.
TEST_F(Lnav, FmcDepartureCountdownAndFlag) {
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -122.0)});
    g_active_route = 1;
    g_departure_flag = 1;
    g_departure_countdown = 2;
    fmc_departure_countdown();
    EXPECT_EQ(g_departure_countdown, 1);
    EXPECT_EQ(g_departure_flag, 1) << "a first leg is left";
    // Empties the route with the countdown at 1. The next two updates take it to 0 and then to -1,
    // and the flag goes with the first leg missing.
    leg_list_free(0);
    fmc_departure_countdown();
    fmc_departure_countdown();
    EXPECT_EQ(g_departure_countdown, -1);
    EXPECT_EQ(g_departure_flag, 0);
}

// Adds the CDU pages to the LNAV fixture, since a change of phase also turns pages. Inside this
// namespace the class hides the enum of the same name, so the tests below must write the enum as
// ::FlightPhase.
class FlightPhase : public Lnav {
protected:
    void TearDown() override {
        for (int c = 0; c < 2; ++c) g_cdu_page_group[c] = 0;
        Lnav::TearDown();
    }
    // Sets the VNAV sub-page even when the CDU shows another group, so a test can see that the
    // remembered sub-page of a CDU showing something else is left alone.
    static void show_vnav_page(int32_t cdu, int32_t group, int32_t sub) {
        g_cdu_page_group[cdu] = group;
        g_cdu_subpage[cdu][kCduGroupVnav] = sub;
    }
};

// Reaching the cruise altitude selects the cruise N1 limit and turns a shown CLB page into CRZ.
TEST_F(FlightPhase, CruiseSelectsTheCruiseLimitAndPage) {
    g_flight_phase = ::FlightPhase::Climb;
    g_cruise_alt = 12000;
    g_capture_altitude = 12000;
    // 50 ft below the cruise altitude already counts as reaching it.
    g_indicated_altitude[0].value = 11950;
    g_n1_limit_sel = 3;
    g_clb_speed_mode[0] = SpeedMode::EngineOutCas;
    // With no top of descent marked, the step from climb to cruise is the only phase change to
    // expect.
    g_td_marker.position = kUnsetPosition;
    hold_token(kTokOnGround, 0);
    show_vnav_page(0, kCduGroupVnav, 0);
    show_vnav_page(1, kCduGroupRte, 0);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Cruise);
    EXPECT_EQ(g_n1_limit_sel, 4);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupVnav], 1);
    EXPECT_EQ(g_cdu_subpage[1][kCduGroupVnav], 0) << "a CDU on another page keeps its CLB sub-page";
    EXPECT_EQ(g_crz_speed_mode[0], SpeedMode::EngineOutCas) << "the engine-out climb carries into the cruise";
    // These globals outlast the fixture, so the engine-out modes are put back for the tests that
    // follow.
    g_clb_speed_mode[0] = g_crz_speed_mode[0] = SpeedMode::Econ;
}

// The top of descent turns a shown CLB, CRZ or lower page into DES; a page past DES stays.
TEST_F(FlightPhase, DescentTurnsTheShownPageIntoDes) {
    struct {
        // Sub-page 4 is DES: 1 and 3 lie before it and are turned to it, 5 lies past it and stays,
        // and the RTE group's case keeps its 1.
        int32_t group, sub, expected;
    } cases[] = {{kCduGroupVnav, 1, 4}, {kCduGroupVnav, 3, 4}, {kCduGroupVnav, 5, 5}, {kCduGroupRte, 1, 1}};
    g_departure_flag = 0;
    g_cruise_alt = 35000;
    g_indicated_altitude[0].value = 35000;
    hold_token(kTokOnGround, 0);
    g_position = LatLon{47.0, -122.0};
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -121.0)});
    g_td_marker.position = gc_destination(&g_position, 90, 0.05);
    for (const auto& c : cases) {
        // Every update ends in the descent, so each case has to be put back into the cruise to see
        // the change again.
        g_flight_phase = ::FlightPhase::Cruise;
        show_vnav_page(0, c.group, c.sub);
        flight_phase_update();
        EXPECT_EQ(g_flight_phase, ::FlightPhase::Descent);
        EXPECT_EQ(g_cdu_subpage[0][kCduGroupVnav], c.expected) << c.group << "/" << c.sub;
    }
    g_td_marker.position = kUnsetPosition;
}

// On the ground, slowing through 20 kt gives the takeoff limit back after a go-around limit.
TEST_F(FlightPhase, GoAroundLimitReturnsToTakeoffAtTaxiSpeed) {
    struct {
        double on_ground, before, now;
        // The limit changes only on the update that crosses 20 kt: 20 to 19.9 counts, 25 to 20
        // does not get below it, and 15 to 10 was below it already. A climb limit, or the same
        // slowing while airborne, changes nothing.
        ThrustLimitMode mode, expected;
    } cases[] = {{1, 25, 15, ThrustLimitMode::kGoAround, ThrustLimitMode::kTakeoff},
                 {1, 20, 19.9, ThrustLimitMode::kGoAround, ThrustLimitMode::kTakeoff},
                 {1, 15, 10, ThrustLimitMode::kGoAround, ThrustLimitMode::kGoAround},
                 {1, 25, 20, ThrustLimitMode::kGoAround, ThrustLimitMode::kGoAround},
                 {1, 25, 15, ThrustLimitMode::kClimb, ThrustLimitMode::kClimb},
                 {0, 25, 15, ThrustLimitMode::kGoAround, ThrustLimitMode::kGoAround}};
    // With the flight flag set, slowing down on the ground would also run the end-of-flight reset,
    // and the thrust limit would no longer be tested by itself.
    g_flight_flag = 0;
    for (const auto& c : cases) {
        g_flight_phase = ::FlightPhase::Preflight;
        hold_token(kTokOnGround, c.on_ground);
        // Two settings in a row give the token a previous and a current speed; the crossing is
        // judged between them.
        set_token(kTokGroundSpeed, c.before);
        set_token(kTokGroundSpeed, c.now);
        g_n1_limit_mode = c.mode;
        flight_phase_update();
        EXPECT_EQ(g_n1_limit_mode, c.expected) << c.on_ground << ": " << c.before << " -> " << c.now;
    }
    g_n1_limit_mode = ThrustLimitMode::kNone;
}

// The end of a flight returns the FMC's pages to a new flight's defaults; the PERF entries only with ResetPERF.
TEST_F(FlightPhase, EndOfFlightRestoresTheFmcDefaults) {
    // Saved and put back at the end, because the reset writes its default into this global.
    const double eo_start = ACCEL_HT_EO;
    for (uint8_t reset_perf : {0, 1}) {
        // Everything is set again to non-default values on each pass, so the second pass does not
        // succeed on what the first one restored.
        g_options.ResetPERF = reset_perf;
        THR_REDUCTION = 800;
        g_accel_ht = 1000;
        ACCEL_HT_EO = 900;
        for (uint8_t& e : g_takeoff_heights_entered) e = 1;
        RESTORE_ALT = 2000;
        g_rnp_manual = 1;
        g_rnp = 0.3;
        g_n1_limit_sel = 4;
        g_clb_speed_mode[0] = g_crz_speed_mode[0] = SpeedMode::EngineOutCas;
        std::strcpy(g_ref_airport, "KSEA");
        std::strcpy(g_gate, "A1");
        std::strcpy(g_offset_start[0], "ABC");
        g_nav_autotune_state[0] = g_nav_autotune_state[1] = NavTuneMode::kManual;
        g_descend_now_request = 1;
        g_vnav_restriction_timer = 100;
        g_descent_floor_alt = 5000;
        g_takeoff_phase = TakeoffPhase::kSpeed;
        g_toga_thrust_state = TogaThrust::kArm;
        g_dual_approach_ok = 1;
        g_cruise_alt = 35000;
        g_flight_flag = 1;
        // Both tokens are held steady, so the reset follows from being slow on the ground with the
        // flight flag set, and needs no crossing of a speed.
        hold_token(kTokOnGround, 1);
        hold_token(kTokGroundSpeed, 10);
        flight_phase_update();
        EXPECT_EQ(g_flight_flag, 0);
        EXPECT_EQ(THR_REDUCTION, 1500);
        EXPECT_EQ(g_accel_ht, 1500);
        EXPECT_EQ(ACCEL_HT_EO, 1500);
        for (uint8_t e : g_takeoff_heights_entered) EXPECT_EQ(e, 0);
        EXPECT_EQ(RESTORE_ALT, 3000);
        EXPECT_EQ(g_rnp_manual, 0);
        EXPECT_EQ(g_rnp, 2.0);
        EXPECT_EQ(g_n1_limit_sel, 3);
        EXPECT_EQ(g_clb_speed_mode[0], SpeedMode::Econ);
        EXPECT_EQ(g_crz_speed_mode[0], SpeedMode::Econ);
        EXPECT_STREQ(g_ref_airport, "");
        EXPECT_STREQ(g_gate, "");
        EXPECT_STREQ(g_offset_start[0], "");
        EXPECT_EQ(g_nav_autotune_state[0], NavTuneMode::kAuto);
        EXPECT_EQ(g_nav_autotune_state[1], NavTuneMode::kAuto);
        EXPECT_EQ(g_descend_now_request, 0);
        EXPECT_EQ(g_vnav_restriction_timer, -1);
        EXPECT_EQ(g_descent_floor_alt, 0);
        EXPECT_EQ(g_takeoff_phase, TakeoffPhase::kStart);
        EXPECT_EQ(g_toga_thrust_state, TogaThrust::kNone);
        EXPECT_EQ(g_dual_approach_ok, 0);
        // The cruise altitude stands for the PERF entries: it survives as 35000 without the option
        // and becomes -1000, no entry, with it. All the checks above hold either way.
        EXPECT_EQ(g_cruise_alt, reset_perf ? -1000 : 35000) << "ResetPERF " << int(reset_perf);
    }
    g_options.ResetPERF = 0;
    ACCEL_HT_EO = eo_start;
}

TEST_F(FlightPhase, ClimbAtTheThrustReductionHeight) {
    THR_REDUCTION = 1500;
    g_flight_phase = ::FlightPhase::Preflight;
    hold_token(kTokOnGround, 0);
    // 100 ft below the reduction height nothing happens; 1 ft above it the climb begins.
    set_token(kTokRadioHeight, 1400);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Preflight);
    set_token(kTokRadioHeight, 1501);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Climb);
}

TEST_F(FlightPhase, DescentNearTheTopOfDescent) {
    g_flight_phase = ::FlightPhase::Cruise;
    g_departure_flag = 0;
    g_cruise_alt = 35000;
    g_indicated_altitude[0].value = 35000;
    hold_token(kTokOnGround, 0);
    g_position = LatLon{47.0, -122.0};
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -121.0)});
    // The two distances lie either side of 0.15 NM. The farther one comes first, because once the
    // descent has begun the phase would no longer show whether 0.2 NM had been enough.
    for (double d : {0.2, 0.14}) {
        g_td_marker.position = gc_destination(&g_position, 90, d);
        flight_phase_update();
        EXPECT_EQ(g_flight_phase, d < 0.15 ? ::FlightPhase::Descent : ::FlightPhase::Cruise) << d;
    }
}

TEST_F(FlightPhase, TouchAndGoAndTheEndOfFlightReset) {
    g_flight_phase = ::FlightPhase::Descent;
    // Held on the ground with no change, the descent phase stays: it takes the step from ground to
    // air below to restart the flight.
    hold_token(kTokOnGround, 1);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Descent);
    set_token(kTokOnGround, 0);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Preflight) << "lift-off after the touchdown";

    g_flight_phase = ::FlightPhase::Descent;
    // The second half lands for good. At 40 kt the rollout is still too fast for the reset and the
    // route stays active; at 15 kt the reset runs.
    g_flight_flag = 1;
    g_active_route = 1;
    g_lnav_forced_turn = 1;
    hold_token(kTokOnGround, 1);
    set_token(kTokGroundSpeed, 40);
    flight_phase_update();
    EXPECT_EQ(g_active_route, 1);
    // Cleared so that the 18 checked below comes from this update and not from the lift-off before
    // it.
    g_phase_reset_timer = -1;
    set_token(kTokGroundSpeed, 15);
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Preflight);
    EXPECT_EQ(g_phase_reset_timer, 18) << "the FMC core's phase reset";
    EXPECT_EQ(g_active_route, 0);
    EXPECT_EQ(g_flight_flag, 0);
    EXPECT_EQ(g_lnav_forced_turn, 0);
    // The flight flag is 0 by now, so this return to Preflight does not come from a second
    // end-of-flight reset.
    g_flight_phase = ::FlightPhase::Cruise;
    flight_phase_update();
    EXPECT_EQ(g_flight_phase, ::FlightPhase::Preflight) << "on the ground the phase is the takeoff's";
}

}  // namespace
