// LNAV in a hold: the entry by the bearing from the fix, the racetrack's sides, the offset racetrack.
#include <cmath>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "autoflight/lnav.h"
#include "autoflight/roll_laws.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "support/airborne_fixture.h"
#include "support/route_fixture.h"

namespace {

TEST(HoldEntry, ByBearingFromTheFix) {
    struct {
        bool right, toward;
        double bearing;
        int32_t kind;
        LnavHoldPhase phase;
    } cases[] = {
        {true, true, 50, 1, LnavHoldPhase::kOutboundSide},    // parallel
        {true, true, 300, 2, LnavHoldPhase::kOutboundSide},   // teardrop
        {true, true, 180, 0, LnavHoldPhase::kInboundSide},    // direct, onto the inbound side
        {true, false, 90, 0, LnavHoldPhase::kOutboundSide},   // away from the fix, outside both sectors
        {false, true, 310, 1, LnavHoldPhase::kOutboundSide},  // a left-hand hold mirrors the parallel sector
        {false, true, 30, 2, LnavHoldPhase::kOutboundSide},
    };
    for (const auto& c : cases) {
        g_lnav_hold_phase = static_cast<LnavHoldPhase>(-1);
        g_lnav_hold_flag_a = g_lnav_hold_flag_b = g_lnav_hold_flag_c = -1;
        lnav_hold_classify_entry(360, c.right, c.toward, c.bearing);
        EXPECT_EQ(g_lnav_hold_flag_b, c.kind) << c.bearing << (c.right ? " R" : " L");
        EXPECT_EQ(g_lnav_hold_phase, c.phase) << c.bearing;
        EXPECT_EQ(g_lnav_hold_flag_a, c.kind == 1 ? 1 : 0);
        EXPECT_EQ(g_lnav_hold_flag_c, c.kind == 2 ? 1 : 0);
    }
}

class Hold : public Airborne {
protected:
    static constexpr double kRadius = 1.5;
    LatLon fix{47.0, -122.0};
    FlightPlanLeg* hold = nullptr;

    void SetUp() override {
        Airborne::SetUp();
        set_token(kTokGroundSpeed, 220);
        for (double& h : g_hist_heading) h = 0;
        g_flight_phase = FlightPhase::Cruise;
        hold = route_fixture::make_leg("HOLD", fix.lat, fix.lon);
        hold->type = LegType::kHold;
        hold->offset_lat = fix.lat;
        hold->offset_lon = fix.lon;
        hold->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
        hold->hold->inbound_crs = 360;
        hold->hold->dir[0] = 'R';
        route_fixture::route(route_fixture::make_leg("FROM", 46.9, -122.0), {hold, route_fixture::make_leg("NEXT", 47.2, -122.0)});
    }
    void TearDown() override {
        leg_list_free(0);
        g_active_route = 0;
        g_route_offset[0] = 0;
    }

    static void element(PathSegment& e, LatLon end, int32_t state, const LatLon* centre) {
        e = kClearedSegment;
        e.lat = end.lat;
        e.lon = end.lon;
        e.state = state;
        if (centre) {
            e.centre_lat = centre->lat;
            e.centre_lon = centre->lon;
            e.radius = kRadius;
            e.turn_dir = kTurnRight;
        }
    }
    // A right-hand racetrack, inbound 360 to the fix, 4 NM sides, in the element set.
    void racetrack(int32_t set) {
        LatLon c1 = gc_destination(&fix, 90, kRadius), p1 = gc_destination(&fix, 90, 2 * kRadius);
        LatLon p2 = gc_destination(&p1, 180, 4), c2 = gc_destination(&p2, 270, kRadius);
        LatLon p3 = gc_destination(&p2, 270, 2 * kRadius);
        PathSegment* e = hold->segments[set];
        element(e[0], fix, 17, nullptr);
        element(e[1], p1, 18, &c1);
        element(e[2], p2, 19, nullptr);
        element(e[3], p3, 20, &c2);
        element(e[4], fix, 21, nullptr);
        hold->segment_count[set] = 5;
    }
    double heading_law_command(double heading) {
        roll_cmd_heading_select(heading, g_lnav_bank_filtered);
        return g_fd_roll_command;
    }
};

// On the outbound side (phase 1) pointing away from it, a right-hand hold turns on track + 90 until it points
// along the side; then it intercepts it.
TEST_F(Hold, OutboundSidePointingAwayTurnsBack) {
    racetrack(0);
    LatLon p1 = gc_destination(&fix, 90, 2 * kRadius);
    g_position = gc_destination(&p1, 180, 1);
    g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
    g_lnav_hold_flag_b = 0;
    g_irs_heading = g_irs_track = 0;   // north: away from the outbound course 180
    lnav_leg_transition_steer(hold, 0, 10000, 220, 1);
    double away = g_fd_roll_command;
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kLnav);
    double right = heading_law_command(90), left = heading_law_command(270);
    ASSERT_LT(right * left, 0);
    EXPECT_DOUBLE_EQ(away, right) << "track + 90: a right turn";
    hold->hold->dir[0] = 'L';
    lnav_leg_transition_steer(hold, 0, 10000, 220, 1);
    EXPECT_DOUBLE_EQ(g_fd_roll_command, left) << "a left-hand hold: track - 90";
}

// The evaluation moves round the racetrack: the outbound side's end starts the inbound side, the fix the
// outbound again.
TEST_F(Hold, PhasesFollowTheRacetrack) {
    racetrack(0);
    g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
    g_lnav_hold_flag_b = 0;
    LatLon p1 = gc_destination(&fix, 90, 2 * kRadius);
    g_position = gc_destination(&p1, 180, 2);
    g_irs_track = 180;
    lnav_leg_transition_steer(hold, 0, 10000, 220, 0);
    EXPECT_EQ(g_lnav_hold_phase, LnavHoldPhase::kOutboundSide);
    g_position = gc_destination(&p1, 180, 3.99);
    lnav_leg_transition_steer(hold, 0, 10000, 220, 0);
    EXPECT_EQ(g_lnav_hold_phase, LnavHoldPhase::kInboundSide);
    g_position = gc_destination(&fix, 180, 0.05);
    g_irs_track = 0;
    lnav_leg_transition_steer(hold, 0, 10000, 220, 0);
    EXPECT_EQ(g_lnav_hold_phase, LnavHoldPhase::kOutboundSide);
    EXPECT_EQ(g_route_heads[0], hold) << "no exit requested";
}

// With a lateral offset the offset racetrack is flown; without one that set is not looked at.
TEST_F(Hold, OffsetRacetrack) {
    racetrack(1);
    g_position = gc_destination(&fix, 180, 3);
    g_irs_heading = g_irs_track = 0;
    g_lnav_hold_phase = LnavHoldPhase::kInboundSide;
    g_lnav_hold_flag_b = 0;
    g_route_offset[0] = 1.0;
    lnav_leg_transition_steer(hold, 0, 10000, 220, 1);
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kLnav);
    g_route_offset[0] = 0;
    lnav_leg_transition_steer(hold, 0, 10000, 220, 1);
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kHdgSel) << "no nominal racetrack: HDG SEL";
}

// An element count beyond the six of a set reads no element past them.
TEST_F(Hold, ElementCountBeyondTheSetIsBounded) {
    racetrack(0);
    hold->segment_count[0] = 1000;
    g_lnav_hold_phase = LnavHoldPhase::kInboundSide;
    lnav_leg_transition_steer(hold, 0, 10000, 220, 1);
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kLnav);
    hold->segment_count[0] = 5;
}

}  // namespace
