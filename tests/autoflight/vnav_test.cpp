// VNAV's engage re-checks, its target altitude by flight phase and constraint, the MCP cap and the level-off
// annunciation, one update at a time.
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/vnav.h"
#include "fmc/core/cdu_messages.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "state/options.h"
#include "support/airborne_fixture.h"
#include "support/route_fixture.h"

namespace {

using route_fixture::make_leg;
using route_fixture::route;

// Adds up exact matches over every message class of one CDU. The inner loop stops at the stored
// count or at the array's capacity, whichever is lower, so a count beyond the capacity cannot read
// past the class.
int count_of_message(int cdu, const char* text) {
    int n = 0;
    for (int c = 0; c < kCduMessageClasses; ++c)
        for (int i = 0; i < g_cdu_message_counts[cdu][c] && i < kCduMessagesPerClass; ++i)
            n += std::strcmp(g_cdu_messages[cdu][c][i], text) == 0;
    return n;
}

// An at-or-below or an at takes its altitude from alt1, an at-or-above from alt2, and a window
// uses both, upper first. The side that does not apply is passed as -1000.
FlightPlanLeg* constrained(const char* name, double lon, AltitudeConstraint kind, int32_t alt1, int32_t alt2, LegPhase phase) {
    FlightPlanLeg* l = make_leg(name, 47.0, lon);
    l->alt_kind = kind;
    l->alt1 = alt1;
    l->alt2 = alt2;
    l->flt_phase = phase;
    return l;
}

// The submode is checked beside the altitude because it tells which rule chose the target: 35000
// comes out of five rows, each with its own submode (50, 10, 52, 16 and 20). Phases 2 and 3 are
// given climb legs, phase 4 descent legs.
TEST(VnavTargets, ByPhaseAndConstraint) {
    struct Case {
        int32_t phase;
        AltitudeConstraint kind;
        int32_t alt1, alt2;
        int32_t altitude, submode;
    } cases[] = {
        {2, AltitudeConstraint::kAtOrBelow, 8000, -1000, 8000, 8},      // at or below under the cruise altitude
        {2, AltitudeConstraint::kAtOrBelow, 37000, -1000, 35000, 50},   // at or below above it: the cruise altitude
        {2, AltitudeConstraint::kAtOrAbove, -1000, 5000, 35000, 10},
        {2, AltitudeConstraint::kWindow, 12000, 9000, 12000, 12},
        {2, AltitudeConstraint::kAt, 15000, -1000, 15000, 14},
        {2, AltitudeConstraint::kAt, 36000, -1000, 35000, 52},
        {2, AltitudeConstraint::kNone, -1000, -1000, 35000, 16},
        {3, AltitudeConstraint::kAtOrBelow, 30000, -1000, 30000, 19},
        {3, AltitudeConstraint::kAtOrAbove, -1000, 20000, 35000, 20},
        {4, AltitudeConstraint::kAtOrAbove, -1000, 11000, 11000, 29},
        {4, AltitudeConstraint::kAt, 9000, -1000, 9000, 33},
        {4, AltitudeConstraint::kNone, -1000, -1000, 0, 35},
    };
    for (const Case& c : cases) {
        FlightPlanLeg* a = make_leg("A", 47.0, -121.9);
        // This leg is given a phase but no constraint, so the target has to come from the leg
        // after it.
        a->flt_phase = c.phase > 3 ? LegPhase::kDescent : LegPhase::kClimb;
        FlightPlanLeg* b = constrained("B", -121.8, c.kind, c.alt1, c.alt2, c.phase > 3 ? LegPhase::kDescent : LegPhase::kClimb);
        a->next = b;
        VnavTarget t = vnav_route_target(a, c.phase, 35000);
        EXPECT_EQ(t.altitude, c.altitude) << "phase " << c.phase << " kind " << static_cast<int>(c.kind);
        EXPECT_EQ(t.submode, c.submode) << "phase " << c.phase << " kind " << static_cast<int>(c.kind);
        // The two legs were linked by hand and never became a route, so each is freed on its own.
        std::free(a);
        std::free(b);
    }
}

// The climb's look-ahead: an at-or-below further on, lower than the first, is the target.
TEST(VnavTargets, ClimbLooksAheadToALowerCeiling) {
    FlightPlanLeg* a = constrained("A", -121.9, AltitudeConstraint::kAtOrBelow, 9000, -1000, LegPhase::kClimb);
    FlightPlanLeg* b = constrained("B", -121.8, AltitudeConstraint::kAtOrBelow, 7000, -1000, LegPhase::kClimb);
    a->next = b;
    VnavTarget t = vnav_route_target(a, 2, 35000);
    // The first leg's 9000 alone would be met too late: 7000 further on wins, and submode 9
    // instead of 8 marks a target found by the look-ahead.
    EXPECT_EQ(t.altitude, 7000);
    EXPECT_EQ(t.submode, 9);
    std::free(a);
    std::free(b);
}

// The tests call vnav_engage_and_targets directly instead of running the whole autoflight step, so
// the inputs they depend on are written by hand. SetUp gives values with which VNAV stays engaged;
// a test then changes only what it is about.
class Vnav : public Airborne {
protected:
    void SetUp() override {
        Airborne::SetUp();
        g_afds_pitch_mode = PitchMode::kVnav;
        g_cost_index = 50;
        g_cruise_alt = 35000;
        g_gross_weight = 65000;
        g_phase_speed_lower = 210;
        g_phase_speed_upper = 320;
        g_mcp_alt_knob_timer = -1;
        g_flight_phase = ::FlightPhase::Climb;
        g_fmc_target_speed = 250;
        g_position = LatLon{47.0, -122.0};
        // Message counts are globals that outlive a test, so this class is emptied on both CDUs
        // before messages are counted.
        for (int c = 0; c < 2; ++c) g_cdu_message_counts[c][0] = 0;
    }
    void TearDown() override {
        leg_list_free(0);
        g_active_route = 0;
    }
    void climb_route(int32_t ceiling) {
        route(make_leg("FROM", 47.0, -122.1),
              {constrained("A", -121.0, AltitudeConstraint::kAtOrBelow, ceiling, -1000, LegPhase::kClimb), make_leg("B", 47.0, -120.0)});
    }
};

// The cap depends on where the aircraft is relative to the MCP altitude. With the MCP at 6000,
// 6100 ft is within the 200 ft margin and gives 6000 with submode 36; 6300 ft is outside it, and
// the route's 8000 returns with submode 8.
TEST_F(Vnav, McpAltitudeCapsTheClimbTarget) {
    climb_route(8000);
    g_target_altitude = 20000;
    altitude(5000);
    vnav_engage_and_targets();
    EXPECT_EQ(g_capture_altitude, 8000);
    EXPECT_EQ(g_vnav_submode, 8);
    g_target_altitude = 6000;
    altitude(6100);
    vnav_engage_and_targets();
    EXPECT_EQ(g_capture_altitude, 6000);
    EXPECT_EQ(g_vnav_submode, 36);
    altitude(6300);   // above the MCP altitude + 200: no cap
    vnav_engage_and_targets();
    EXPECT_EQ(g_vnav_submode, 8);
}

// Mirror of the climb cap, with submode 38 in place of 36. At 10700 ft the aircraft is 300 ft
// below the MCP's 11000, so the cap drops out and the unconstrained descent's target of 0 shows
// through.
TEST_F(Vnav, DescentWithoutConstraintsTargetsZeroUnderTheMcpCap) {
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -121.0)});
    g_route_heads[0]->flt_phase = LegPhase::kDescent;
    g_flight_phase = ::FlightPhase::Descent;
    g_target_altitude = 11000;
    altitude(15000);
    vnav_engage_and_targets();
    EXPECT_EQ(g_capture_altitude, 11000);
    EXPECT_EQ(g_vnav_submode, 38);
    altitude(10700);   // more than 200 ft below the MCP altitude: the route's target
    vnav_engage_and_targets();
    EXPECT_EQ(g_capture_altitude, 0);
    EXPECT_EQ(g_vnav_submode, 35);
}

TEST_F(Vnav, OverspeedDisconnectPostedOnceAndRevertsToAltHold) {
    climb_route(8000);
    for (AdiruAirData& a : g_adiru) a.ias = 340;
    for (int i = 0; i < 3; ++i) {
        // Each call reverts the mode to ALT HOLD, so VNAV must be selected again for the next pass
        // to reach the overspeed check.
        g_afds_pitch_mode = PitchMode::kVnav;
        vnav_engage_and_targets();
        EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
        EXPECT_EQ(g_at_mode, AtMode::kSpeed);
    }
    EXPECT_EQ(count_of_message(0, "OVERSPEED DISCONNECT"), 1);
    EXPECT_EQ(count_of_message(1, "OVERSPEED DISCONNECT"), 1);
    // While this flag stays set, further disconnects still revert the mode but post nothing.
    // Clearing it allows one new message; CDU 0's count is emptied as well, so the 1 expected
    // below is the new post.
    g_overspeed_reported = 0;   // the FMC clears it
    g_afds_pitch_mode = PitchMode::kVnav;
    g_cdu_message_counts[0][0] = 0;
    vnav_engage_and_targets();
    EXPECT_EQ(count_of_message(0, "OVERSPEED DISCONNECT"), 1);
}

// Every pass builds a good route and cost index before spoiling one condition, so the message can
// only come from that condition. The three texts differ, which is why the counts need no clearing
// between passes.
TEST_F(Vnav, EngageChecksRevertWithTheirMessages) {
    struct {
        void (*spoil)();
        const char* message;
    } cases[] = {
        {[] { g_cost_index = -1; }, "PERF/VNAV UNAVAILABLE"},
        {[] { g_active_route = 0; }, "NO ACTIVE ROUTE"},
        {[] { g_route_heads[0]->lat = kUnsetCoord; }, "DISCONTINUITY"},
    };
    for (const auto& c : cases) {
        climb_route(8000);
        g_cost_index = 50;
        g_afds_pitch_mode = PitchMode::kVnav;
        c.spoil();
        vnav_engage_and_targets();
        EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold) << c.message;
        EXPECT_EQ(count_of_message(0, c.message), 1) << c.message;
        EXPECT_EQ(count_of_message(1, c.message), 1) << c.message;
        // Undoes the case that cleared the active route.
        g_active_route = 1;
        leg_list_free(0);
    }
}

// At the MCP altitude VNAV shows VNAV ALT, or with the option clear the capture's own ALT ACQ / ALT HOLD.
TEST_F(Vnav, LevelOffAtTheMcpAltitude) {
    // At 9950 ft, 50 ft under the MCP altitude and far below the route's 20000 ceiling, the MCP
    // cap is the target. The option changes only the annunciation: the submode and the level flag
    // are the same in both passes.
    for (uint8_t option : {1, 0}) {
        climb_route(20000);
        g_afds_pitch_mode = PitchMode::kVnav;
        g_options.WithVnavAlt = option;
        g_target_altitude = 10000;
        altitude(9950);
        g_flight_path_angle = 0.1;
        vnav_engage_and_targets();
        EXPECT_EQ(g_vnav_submode, 36);
        EXPECT_EQ(g_fma_pitch_mode, option ? PitchFma::kVnavAlt : PitchFma::kAltHold) << int(option);
        EXPECT_EQ(g_vnav_level, 1);
        leg_list_free(0);
    }
    // The options are shared with other tests, and the last pass left this one clear.
    g_options.WithVnavAlt = 1;
}

// Within 2 NM of a climb constraint the capture waits while the altitude predicted at the fix, with the
// vertical speed in ft/min, lies within 150 ft of it.
TEST_F(Vnav, CaptureHeldOffNearTheConstraintFix) {
    // Only the distance separates the two passes. At 3 NM the flight takes 0.72 min and predicts
    // 7810 + 288 = 8098 ft, also within 150 ft of 8000, yet the capture goes ahead because the fix
    // is beyond 2 NM.
    for (double fix_nm : {1.0, 3.0}) {
        FlightPlanLeg* a = constrained("A", -122.0, AltitudeConstraint::kAtOrBelow, 8000, -1000, LegPhase::kClimb);
        LatLon here{47.0, -122.0};
        LatLon fix = gc_destination(&here, 90, fix_nm);
        a->lat = fix.lat;
        a->lon = fix.lon;
        route(make_leg("FROM", 47.0, -122.1), {a, make_leg("B", 47.0, -120.0)});
        g_afds_pitch_mode = PitchMode::kVnav;
        g_target_altitude = 20000;
        altitude(7810);
        vertical_speed(400);   // 1 NM at 250 kt is 0.24 min: 7906 ft at the fix, within 150 ft
        // Cleared so that the annunciation read below comes from this update and not from the
        // previous pass.
        g_fma_pitch_mode = PitchFma::kNone;
        vnav_engage_and_targets();
        if (fix_nm < 2)
            EXPECT_EQ(g_fma_pitch_mode, PitchFma::kVnavSpd) << "held off within 2 NM of the fix";
        else
            EXPECT_EQ(g_fma_pitch_mode, PitchFma::kVnavPth) << "captured farther out";
        leg_list_free(0);
    }
}

}  // namespace
