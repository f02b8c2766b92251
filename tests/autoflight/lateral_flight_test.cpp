// The lateral modes flying the host's flight model closed loop: a VOR radial captured and tracked, and LNAV
// along a route of three legs.
#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "fmc/core/mcp_course_records.h"
#include "autoflight/lnav.h"
#include "displays/render_thread.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "base/geodesy.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "sim/sim_position.h"
#include "support/ready_aircraft.h"
#include "support/route_fixture.h"

#include <string>
#include <vector>

namespace {

class LateralFlight : public ReadyAircraft {
protected:
    LatLon station{47.75, -122.31};

    // The NAV 1 receiver on the VOR, as a receiver reports it: the course deviation on the OBS (full scale
    // 10 degrees, right of the aircraft positive), the signal and the station.
    void receive_vor(double obs) {
        const fm::State& s = model.state();
        LatLon here{s.lat_deg, s.lon_deg};
        double radial = std::fmod(gc_initial_course(&station, &here) + 360.0, 360.0);
        double off = std::remainder(radial - obs, 360.0);
        bool from = std::fabs(off) <= 90;
        double deg = from ? -off : std::remainder(radial - obs - 180.0, 360.0);
        sim.tokens[40] = std::clamp(deg / 10.0 * 127.0, -127.0, 127.0);
        sim.tokens[49] = 256;
        sim.tokens[46] = 0;
        nav_station[0] = SimLatLonAlt{station.lat, station.lon, 0};
    }

    double cross_track_nm(double course) const {
        const fm::State& s = model.state();
        LatLon here{s.lat_deg, s.lon_deg};
        LatLon far = gc_destination(&station, course + 180, 50);
        double d = gc_distance_nm(&far, &here) / 3440.065;
        double t = (gc_initial_course(&far, &here) - course) * kDeg;
        return std::asin(std::sin(d) * std::sin(t)) * 3440.065;
    }
};

// Inbound on the 180 radial (course 000) 20 NM out, east of it on a 30-degree intercept at 250 kt: inside the
// capture window (1.7 NM here) VOR/LOC engages at once, outside it HDG SEL flies on until the capture; the
// radial is then held within 0.2 NM.
class VorCapture : public LateralFlight, public ::testing::WithParamInterface<double> {};

TEST_P(VorCapture, RadialCapturedAndTracked) {
    LatLon start = gc_destination(&station, 180, 20);
    start = gc_destination(&start, 90, GetParam());
    model.set_weight(65000);
    start_airborne(10000, 250, 330);
    model.place(start.lat, start.lon, 10000, 330, 250, false);
    altitude_ref_m = 10000 * kFt;
    model.key_event(65708, 0x1380);   // NAV 1 on 113.80
    ctl_mcp_cmd_a_press(0, 0);
    ASSERT_EQ(g_ap_cmd_a, 1);
    g_mcp_course_1 = 0;
    Bank_Limit_Selector_Status = 3;
    lateral_law = [this] { receive_vor(0); };
    receive_vor(0);
    frame();
    g_afds_roll_mode = kRollHdgSel;   // on the intercept heading, VOR/LOC armed
    ctl_mcp_heading_set(330);
    g_afds_roll_armed = kRollVorLoc;
    double worst_after = 0, most_bank = 0;
    bool captured = false;
    int engaged_at = -1;
    for (int i = 0; i < 18 * 300; ++i) {
        frame();
        if (g_afds_roll_mode == kRollVorLoc && engaged_at < 0) engaged_at = i;
        if (engaged_at >= 0) {
            ASSERT_EQ(g_afds_roll_mode, kRollVorLoc) << "frame " << i;
        }
        double x = cross_track_nm(0);
        most_bank = std::max(most_bank, std::fabs(bank_deg()));
        if (!captured && std::fabs(x) < 0.1) captured = true;
        if (captured && i > engaged_at + 18 * 60) worst_after = std::max(worst_after, std::fabs(x));
        const fm::State& s = model.state();
        LatLon here{s.lat_deg, s.lon_deg};
        if (gc_distance_nm(&here, &station) < 5) break;
    }
    ASSERT_GE(engaged_at, 0) << "VOR/LOC never engaged";
    EXPECT_TRUE(captured);
    EXPECT_LT(worst_after, 0.2);
    EXPECT_LE(most_bank, 26.0);
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kVorLoc);
    if (GetParam() > 2) {
        EXPECT_GT(engaged_at, 18 * 10) << "armed first, outside the window";
    }
}

INSTANTIATE_TEST_SUITE_P(Offset, VorCapture, ::testing::Values(1.5, 3.0));

// LNAV from the start of a three-leg route (090, 120, 100) at 250 kt and 10,000 ft: the legs sequence in order, the
// aircraft keeps within 0.3 NM of the path once on it, and the hold at the last fix is flown round and round.
TEST_F(LateralFlight, LnavSequencesThreeLegsAndFliesTheHold) {
    start_airborne(10000, 250, 90);
    const fm::State& s0 = model.state();
    LatLon here{s0.lat_deg, s0.lon_deg};
    LatLon a = gc_destination(&here, 90, 12), b = gc_destination(&a, 120, 10), c = gc_destination(&b, 100, 10);
    FlightPlanLeg* from = route_fixture::make_leg("PPOS", here.lat, here.lon);
    from->course = from->true_course = 90;   // the FROM leg laid along the aircraft's heading
    FlightPlanLeg* hold = route_fixture::make_leg("CCC", c.lat, c.lon);
    hold->type = LegType::kHold;
    hold->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    hold->hold->inbound_crs = 100;
    hold->hold->dir[0] = 'R';
    hold->hold->leg_time = 1;
    hold->hold->leg_dist = 4;
    std::snprintf(hold->name, sizeof hold->name, "HOLD");
    route_fixture::route(from, {route_fixture::make_leg("AAA", a.lat, a.lon), route_fixture::make_leg("BBB", b.lat, b.lon),
                                route_fixture::make_leg("CCC", c.lat, c.lon), hold});
    g_cruise_alt = 10000;
    g_flight_phase = FlightPhase::Cruise;
    lateral_law = [] { display_path_rebuild_step(); };
    frame(5);
    ctl_mcp_cmd_a_press(0, 0);
    ASSERT_EQ(g_ap_cmd_a, 1);
    Bank_Limit_Selector_Status = 3;
    ctl_mcp_heading_set(90);
    g_afds_roll_mode = kRollHdgSel;
    g_afds_roll_armed = kRollLnav;
    std::vector<std::string> order;
    double worst = 0;
    bool lnav = false, outbound = false, inbound_again = false;
    for (int i = 0; i < 18 * 60 * 12 && !inbound_again; ++i) {
        frame();
        if (g_afds_roll_mode == kRollLnav) lnav = true;
        const FlightPlanLeg* first = g_route_heads[0];
        std::string name = first ? first->name : "";
        if (order.empty() || order.back() != name) order.push_back(name);
        if (lnav && first && first->type != LegType::kHold && g_xtk_error > -1000 && i > 18 * 20)
            worst = std::max(worst, std::fabs(g_xtk_error));
        if (first == hold) {
            if (g_lnav_hold_phase == LnavHoldPhase::kOutboundSide) outbound = true;
            if (outbound && g_lnav_hold_phase == LnavHoldPhase::kInboundSide) inbound_again = true;
            const fm::State& s = model.state();
            LatLon p{s.lat_deg, s.lon_deg};
            ASSERT_LT(gc_distance_nm(&p, &c), 12.0) << "frame " << i;
        }
    }
    EXPECT_TRUE(lnav);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "AAA");
    EXPECT_EQ(order[1], "BBB");
    EXPECT_EQ(order[2], "CCC");
    EXPECT_EQ(order[3], "HOLD");
    EXPECT_EQ(g_route_heads[0], hold) << "never left without its exit request";
    EXPECT_LT(worst, 0.3);
    EXPECT_TRUE(outbound);
    EXPECT_TRUE(inbound_again) << "round the racetrack and back to its inbound side";
}

}  // namespace
