// The pitch modes and the autothrottle flying the host's flight model closed loop on a ready aircraft.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/roll_laws.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "support/ready_aircraft.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "systems/nav_radios.h"

namespace {

class PitchFlight : public ReadyAircraft {
protected:
    double altitude_ft() const { return model.state().alt_m / kFt; }
    double ias() const { return model.ias_kt(); }

    // CMD A with the A/T armed at the MCP speed, wings level on the heading.
    void engage(double speed, int altitude, double heading) {
        frame(60);   // the engines past their start, where the A/T switch would trip
        hold_altitude = false;
        ctl_mcp_at_arm_set(0, 1);
        ctl_mcp_speed_set(1, speed);
        ctl_mcp_altitude_set(altitude);
        ctl_mcp_cmd_a_press(0, 0);
        ASSERT_EQ(g_ap_cmd_a, 1);
        lateral_law = [heading] { roll_cmd_heading_select(heading, 25); };
        frame();
    }
};

}  // namespace

// From 5000 ft at 250 KIAS, V/S +1500 to 10,000 ft with the A/T in SPEED: ALT ACQ, then ALT HOLD with less
// than 100 ft of overshoot, then within 50 ft and 5 kt for a minute.
TEST_F(PitchFlight, VerticalSpeedClimbCapturesAndHolds) {
    start_airborne(5000, 250, 90);
    engage(250, 10000, 90);
    ctl_mcp_vs_press(0, 0);
    frame();
    ctl_mcp_vs_step(1500);
    ASSERT_EQ(g_mcp_vs, 1500);
    double vs_low = 1e9, vs_high = -1e9;
    int acq = -1, hold = -1;
    double highest = 0;
    for (int i = 0; i < 18 * 300 && hold < 0; ++i) {
        frame();
        if (i > 18 * 30 && g_afds_pitch_mode == PitchMode::kVs) {
            vs_low = std::min(vs_low, model.vs_fpm());
            vs_high = std::max(vs_high, model.vs_fpm());
        }
        if (acq < 0 && g_fma_pitch_mode == PitchFma::kAltAcq) acq = i;
        if (hold < 0 && g_fma_pitch_mode == PitchFma::kAltHold) hold = i;
        highest = std::max(highest, altitude_ft());
    }
    EXPECT_GT(vs_low, 1400);
    EXPECT_LT(vs_high, 1600);
    ASSERT_GT(acq, 0);
    ASSERT_GT(hold, acq);
    EXPECT_EQ(g_at_mode, AtMode::kSpeed);
    EXPECT_EQ(g_fma_at_mode, FmaAt::kMcpSpd) << "MCP SPD";
    double lo_alt = 1e9, hi_speed = 0, lo_speed = 1e9;
    for (int i = 0; i < 18 * 60; ++i) {
        frame();
        highest = std::max(highest, altitude_ft());
        lo_alt = std::min(lo_alt, altitude_ft());
        hi_speed = std::max(hi_speed, ias());
        lo_speed = std::min(lo_speed, ias());
    }
    EXPECT_LT(highest, 10100);
    EXPECT_GT(lo_alt, 9950);
    EXPECT_LT(highest - 10000, 100);
    EXPECT_LT(hi_speed, 255);
    EXPECT_GT(lo_speed, 245);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    EXPECT_EQ(g_fma_pitch_mode, PitchFma::kAltHold);
}

// LVL CHG climbs at the MCP speed on the N1 limit and levels at the MCP altitude.
TEST_F(PitchFlight, LevelChangeClimbsAtSpeedOnN1) {
    start_airborne(5000, 250, 90);
    engage(250, 9000, 90);
    ctl_mcp_lvl_chg_press(0, 0);
    frame();
    ASSERT_EQ(g_afds_pitch_mode, PitchMode::kLvlChg);
    ASSERT_EQ(g_at_mode, AtMode::kLvlChg);
    double lo = 1e9, hi = 0, climb = 0;
    int captured = -1;
    for (int i = 0; i < 18 * 400 && captured < 0; ++i) {
        frame();
        if (i > 18 * 40 && g_afds_pitch_mode == PitchMode::kLvlChg) {
            lo = std::min(lo, ias());
            hi = std::max(hi, ias());
            climb = std::max(climb, model.vs_fpm());
            EXPECT_EQ(g_fma_at_mode, FmaAt::kN1) << "N1";
            EXPECT_EQ(g_fma_pitch_mode, PitchFma::kMcpSpd);
        }
        if (g_afds_pitch_mode == PitchMode::kAltHold) captured = i;
    }
    ASSERT_GT(captured, 0);
    EXPECT_GT(lo, 245);
    EXPECT_LT(hi, 255);
    EXPECT_GT(climb, 2000) << "climb thrust";
    frame(18 * 60);
    EXPECT_NEAR(altitude_ft(), 9000, 50);
    EXPECT_NEAR(ias(), 250, 5);
}

// ALT HOLD through 90-degree HDG SEL turns, right and then left, at the 25-degree bank limit: the turn's body
// pitch rate is no pitch change, so the altitude stays within 100 ft.
TEST_F(PitchFlight, AltitudeHoldThroughTurnsAtTwentyFiveDegreesOfBank) {
    start_airborne(10000, 250, 90);
    engage(250, 10000, 90);
    ctl_mcp_alt_hld_press(0, 0);
    frame(18 * 30);
    ASSERT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    for (double to : {180.0, 90.0}) {
        lateral_law = [to] { roll_cmd_heading_select(to, 25); };
        double lo = 1e9, hi = -1e9, bank = 0;
        for (int i = 0; i < 18 * 90; ++i) {
            frame();
            lo = std::min(lo, altitude_ft());
            hi = std::max(hi, altitude_ft());
            bank = std::max(bank, std::fabs(bank_deg()));
        }
        EXPECT_GT(bank, 20) << to;
        EXPECT_GT(lo, 9900) << to;
        EXPECT_LT(hi, 10100) << to;
    }
}

namespace {

// The glide slope of a station 7 NM ahead on the course, at sea level like the fixture's ground, as the
// simulator's receiver reports it; the approach guidance step's kind and validity stand for the tuned ILS.
class GlideSlope : public PitchFlight {
protected:
    static constexpr double kAntennaLat = 47.45 - 7.0 / 60.0, kAntennaLon = -122.31;

    double deviation_deg() const {
        double d_ft = (model.state().lat_deg - kAntennaLat) * 60 * 6076.11568;
        return std::atan2(altitude_ft(), std::max(d_ft, 1.0)) * 57.29577951308232 - 3.0;
    }

    void receiver() {
        for (int s = 0; s < 2; ++s) {
            g_app_guidance_kind[s] = 1;
            g_app_guidance_valid[s] = 1;
        }
        sim.tokens[kTokNav1Frequency] = 0x1030;   // 110.30
        sim.tokens[kTokNav1Signal] = 1;
        sim.tokens[kTokNav1GsFlag] = 1;
        sim.tokens[kTokNav1Code] = 0x80;          // a localizer
        sim.tokens[kTokNav1Course] = 180;
        sim.tokens[kTokNav1Needle] = 0;
        sim.tokens[kTokNav1GsNeedle] = std::clamp(-deviation_deg() / 0.7 * 119, -119.0, 119.0);
    }

    void approach_frame() {
        sim.fly_frame();
        receiver();
        SimConnectAircraftData d{};
        body_rates_into(d);
        d.gs1 = SimLatLonAlt{kAntennaLat, kAntennaLon, 0};
        d.vor[0] = SimLatLonAlt{kAntennaLat - 1.5 / 60, kAntennaLon, 0};
        d.raw_glide_slope1 = 3.0;   // the simulator's sign: the module turns it into the descending -3
        d.localizer1 = 180;
        std::strncpy(d.title, "Jexa 737-8", sizeof d.title - 1);
        sim.deliver_object_data(0, &d, sizeof d);
        report_sensors();
        system.gauge_callback(&system, plat::kServicePreUpdate, 0);
        if (lateral_law) lateral_law();
    }
};

}  // namespace

// From below the glide slope at 1500 ft: G/S captures, tracks, flares, retards below 27 ft and touches down.
TEST_F(GlideSlope, CapturesFromBelowFlaresRetardsAndTouchesDown) {
    start_airborne(1500, 150, 180, 6);
    g_gear_lever = 1;
    model.key_event(key_event::kGearDown, 0);
    engage(150, 1500, 180);
    ctl_mcp_alt_hld_press(0, 0);
    approach_frame();
    receiver();
    ctl_mcp_app_press(0, 0);
    ASSERT_EQ(g_afds_pitch_armed, PitchMode::kApp);
    int capture = -1, flare = -1, retard = -1, ground = -1;
    double track_worst = 0;
    for (int i = 0; i < 18 * 240 && ground < 0; ++i) {
        approach_frame();
        if (capture < 0 && g_afds_pitch_mode == PitchMode::kApp) capture = i;
        if (capture >= 0 && g_approach_state == GlidePath::kTracking && g_radio_altitude[0] < 1000 && g_radio_altitude[0] > 300)
            track_worst = std::max(track_worst, std::fabs(deviation_deg()));
        if (flare < 0 && g_approach_state == GlidePath::kFlare) flare = i;
        if (retard < 0 && g_fma_at_mode == FmaAt::kRetard) {
            retard = i;
            EXPECT_LT(g_radio_altitude[0], 27);
        }
        if (model.state().on_ground) ground = i;
    }
    ASSERT_GT(capture, 0) << "G/S captured";
    EXPECT_LT(track_worst, 0.35) << "within a dot of the glide slope";
    ASSERT_GT(flare, capture);
    ASSERT_GT(retard, flare);
    ASSERT_GT(ground, retard);
    for (int i = 0; i < 36 && g_approach_state != GlidePath::kOnGround; ++i) approach_frame();
    EXPECT_EQ(g_approach_state, GlidePath::kOnGround) << "on the ground within 2 s of the touchdown";
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kApp);
}
