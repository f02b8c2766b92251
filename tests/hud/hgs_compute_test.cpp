// The HGS data step on exact inputs: each case starts from an aircraft in the air with both IRSs navigating,
// the HGS powered and every other input idle, and changes only what the case is about.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"
#include "perf/vref.h"

namespace hgs_compute_test {

// Bad input values. NaN fails every ordered comparison, so a range check written the wrong way
// round would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// SetUp() fills only the inputs. g_hgs and the other globals keep what the last run() left, so a
// case with several steps builds on its earlier ones and sets the globals it starts from.
class HgsCompute : public ::testing::Test {
protected:
    // Value-initialised: an input that SetUp() does not name is zero.
    HgsInputs in{};

    void SetUp() override {
        in.now_ms = 100000;
        in.powered = 1;
        in.irs_transfer = 1;
        in.vhf_nav_switch = 1;
        in.control_panel_switch = 1;
        in.source_switch = 1;
        in.lights_test = 1;
        for (int s = 0; s < 2; ++s) {
            in.irs_state[s] = 6;
            in.irs_nav[s] = 1;
            in.alt_valid[s] = 1;
            // The two sides differ by one in airspeed, vertical speed and bank, enough to tell
            // which side a result came from yet too little to trip a comparator.
            in.airspeed[s] = 150 + s;
            in.irs_vs[s] = -700 - s;
            in.irs_bank[s] = 2 + s;
            in.efis_valid[s] = 1;
            in.radio_side_valid[s] = 1;
            in.fcc_operational[s] = in.fcc_valid[s] = 1;
            in.ra_valid[s] = 1;
            in.radio_altitude[s] = 1000;
            // -1 means that no receiver test is running; the live values are then used.
            in.adf_test_countdown[s] = -1;
            in.nav[s].vor_test_countdown = in.nav[s].ils_test_countdown = -1;
            // The side index s pairs the captain with NAV 1 and the first officer with NAV 2.
            in.apch[s] = HgsApproachSide{1, 1, 1, 1, s, 0, 0};
        }
        in.vs_valid = 1;
        in.baro_alt = 3000;
        in.irs_heading = 100;
        in.irs_track = 102;
        in.pitch = 2.5;
        // -1 stands for a speed that is not set; the VREF bugs then read 0.
        in.vref = -1;
        in.variant = 1;
        in.v1 = in.vr = in.v2 = -1;
        in.vmax = in.vmax_manoeuvre = in.min_manoeuvre = in.stick_shaker = -1;
        in.gross_weight_fmc = in.gross_weight_kg = 60000;
        // Left at zero these would be 0 N 0 E, a real place, so they are marked unset explicitly.
        in.position = in.first_leg = in.fmc_threshold = kUnsetPosition;
        in.origin_threshold = in.dest_threshold = kUnsetPosition;
        in.aiii_capable = 1;
        in.gpws_alert_code = -1;
        in.tcas_test_countdown = -1;
        in.ra_climb_vs = in.ra_descend_vs = -10000;
    }
    // Repeats the step on the same inputs. Time stands still unless the case moves in.now_ms
    // itself.
    void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) hgs_compute(in);
    }
};

TEST_F(HgsCompute, IrsTransferTakesTheFirstOfficersDataButTheCaptainsAltitude) {
    struct Case {
        int32_t transfer;
        float ias, vs, roll;
    } cases[] = {{1, 150, -700, 2}, {2, 151, -701, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transfer);
        in.irs_transfer = c.transfer;
        in.baro_alt = 3000;
        run();
        EXPECT_EQ(g_hgs.ias_kt, c.ias);
        EXPECT_EQ(g_hgs.vertical_speed_fpm, c.vs);
        EXPECT_EQ(g_hgs.roll_deg, c.roll);
        EXPECT_EQ(g_hgs.baro_alt_ft, 3000.0f);
        EXPECT_EQ(g_hgs.irs_transfer, c.transfer);
    }
    // On the first officer's side both airspeeds are his: they never disagree however long it lasts.
    in.airspeed[0] = 250;
    // Runs at 0 to 9000 ms, longer than the 5000 ms hold, so comparing the raw 250 and 151 kt
    // would have tripped by the end.
    for (int i = 0; i < 10; ++i, in.now_ms += 1000) run();
    EXPECT_EQ(g_hgs_other_ias, g_hgs.ias_kt);
    EXPECT_EQ(g_hgs.ias_disagree, 0);
    // The clock is now at 10000 ms, only 1000 ms after the last agreeing update, so going back to
    // the captain's side does not trip at once.
    in.irs_transfer = 1;
    run();
    EXPECT_EQ(g_hgs.ias_disagree, 0);
    in.now_ms += 5001;
    run();
    EXPECT_EQ(g_hgs.ias_disagree, 1) << "the captain's 250 against 151 for 5001 ms";
}

// The ADIRU test replaces attitude and vertical speed, and flags pitch invalid while the attitude
// as a whole stays valid. The air data test replaces airspeed and altitude only.
TEST_F(HgsCompute, SelfTestsGiveTheirTestValues) {
    in.adiru_test[0] = 1;
    run();
    EXPECT_EQ(g_hgs.pitch_deg, 5.0f);
    EXPECT_EQ(g_hgs.pitch_invalid, 1);
    EXPECT_EQ(g_hgs.roll_deg, -45.0f);
    EXPECT_EQ(g_hgs.vertical_speed_fpm, -600.0f);
    EXPECT_NEAR(g_hgs.slip_pct, -90.55f, 0.005f);
    EXPECT_EQ(g_hgs.attitude_invalid, 0);

    in.adiru_test[0] = 0;
    in.adc_test[0] = 1;
    run();
    EXPECT_EQ(g_hgs.ias_kt, 137.0f);
    EXPECT_EQ(g_hgs.baro_alt_ft, 10000.0f);
    // Pitch is live again as soon as the ADIRU test ends, though the air data test is still on.
    EXPECT_EQ(g_hgs.pitch_deg, 2.5f);
}

// The second VREF bug depends on the variant: 130 + 20 = 150 for variant 1, 130 + 15 = 145 for
// variant 0.
TEST_F(HgsCompute, VrefBugsAndFlapBugsHiddenNearVref) {
    struct Case {
        int32_t variant;
        float plus20;
    } cases[] = {{1, 150}, {0, 145}};
    for (const Case& c : cases) {
        in.vref = 130;
        in.variant = c.variant;
        run();
        EXPECT_EQ(g_hgs.vref_kt, 130.0f);
        EXPECT_EQ(g_hgs.vref_plus20_kt, c.plus20) << c.variant;
    }
    in.vref = -1;
    run();
    EXPECT_EQ(g_hgs.vref_kt, 0.0f);
    EXPECT_EQ(g_hgs.vref_plus20_kt, 0.0f);

    // Flaps 1: the flaps-1 bug at B + 50, shown only when more than 4 kt above VREF.
    in.flap_detent = 1;
    // Uses the same lookup as the flap bugs, so the case holds whatever the table gives. The 60000
    // and 3000 must match the weight and baro altitude from SetUp().
    const double bug = vref_lookup(60000, 30, 3000) + 50;
    struct Bug {
        int32_t vref;
        bool shown;
    } bugs[] = {{static_cast<int32_t>(bug) - 3, false}, {static_cast<int32_t>(bug) - 5, true}, {-1, true}};
    // The cast drops the fraction, so the margin over VREF is 3 to just under 4 kt in the first
    // case (hidden) and 5 to just under 6 kt in the second (shown). With VREF unset there is
    // nothing to be near, so the bug shows.
    for (const Bug& b : bugs) {
        in.vref = b.vref;
        run();
        if (b.shown) EXPECT_FLOAT_EQ(g_hgs.flap_speed_kt[0], static_cast<float>(bug)) << b.vref;
        else EXPECT_EQ(g_hgs.flap_speed_kt[0], -1.0f) << b.vref;
        // At flaps 1 the other five bugs stay hidden at -1.
        for (int i = 1; i < 6; ++i) EXPECT_EQ(g_hgs.flap_speed_kt[i], -1.0f) << i;
    }
}

// The live bearing is the reference 100 plus the relative 30, so 130. With the mode switch at 0
// the test hides the bearing at 700 and gives 135 at 600; with it at 1, 700 is still live and 730
// is hidden. A received signal keeps 130 at 600, but without power the result is -1 even then.
TEST_F(HgsCompute, AdfBearingThroughItsTest) {
    in.adf_powered[0] = 1;
    in.adf_rel_bearing[0] = 30;
    in.bearing_ref[2] = 100;
    struct Case {
        int32_t countdown, mode_switch;
        uint8_t signal, powered;
        float bearing;
    } cases[] = {
        {700, 0, 0, 1, -1}, {600, 0, 0, 1, 135}, {700, 1, 0, 1, 130}, {730, 1, 0, 1, -1},
        {0, 0, 0, 1, 130},  {600, 0, 1, 1, 130}, {600, 0, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        in.adf_test_countdown[0] = c.countdown;
        in.adf_mode_switch[0] = c.mode_switch;
        in.adf_signal[0] = c.signal;
        in.adf_powered[0] = c.powered;
        run();
        EXPECT_EQ(g_hgs.adf1_bearing_deg, c.bearing);
    }
}

// Both receivers get the same inputs, so each countdown must give the same pair on both sides. At
// -1 the raw 20 and -10 pass through; at 650 the values are the no-data codes -129 and -121.
TEST_F(HgsCompute, NavTestDeviationsAndNeedles) {
    for (int r = 0; r < 2; ++r) {
        in.nav[r].frequency_bcd = 0x1030;   // 110.30, a localizer
        in.nav[r].signal = 1;
        in.nav[r].code_bits = 0x80;
        in.nav[r].gs_valid = 1;
        in.nav[r].cdi = 20;
        in.nav[r].gsi = -10;
    }
    struct Case {
        int32_t countdown;
        float loc, gs;
    } cases[] = {{520, 60, 60}, {560, -60, -60}, {650, -129, -121}, {-1, 20, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        in.nav[0].ils_test_countdown = in.nav[1].ils_test_countdown = c.countdown;
        run();
        EXPECT_EQ(g_hgs.loc_dev, c.loc);
        EXPECT_EQ(g_hgs.loc_dev_2, c.loc);
        EXPECT_EQ(g_hgs.gs_dev, c.gs);
        EXPECT_EQ(g_hgs.gs_dev_2, c.gs);
    }
    // The first officer's side on NAV 1 follows NAV 1's test, whatever NAV 2 does.
    in.apch[1].receiver = 0;
    in.nav[0].ils_test_countdown = 520;
    in.nav[1].ils_test_countdown = -1;
    // NAV 2 is given a different test state, so a first officer's side still reading it would not
    // show 60.
    in.nav[1].lat_test = 1;
    run();
    EXPECT_EQ(g_hgs.loc_dev_2, 60.0f);
    EXPECT_EQ(g_hgs.gs_dev_2, 60.0f);
    // A back course turns the needle; a receiver without the localizer bit has no lateral value.
    in.nav[0].ils_test_countdown = -1;
    in.nav[0].flag_bits = 0x4;
    run();
    EXPECT_EQ(g_hgs.loc_dev, -20.0f);
    in.nav[0].code_bits = 0;
    run();
    // -128 means no localizer, distinct from the -129 given during the test.
    EXPECT_EQ(g_hgs.loc_dev, -128.0f);
}

// The order matters: 3 is shown first, then 7, NaN and -1 must each leave it, and 0 must clear it.
// Converting NaN to an integer is undefined in C++, so the value has to be checked before it is
// converted.
TEST_F(HgsCompute, MarkerOutsideItsCodesKeepsTheLast) {
    const double markers[] = {3, 7, kNaN, -1, 0};
    const int32_t shown[] = {3, 3, 3, 3, 0};
    for (int i = 0; i < 5; ++i) {
        in.marker = markers[i];
        run();
        EXPECT_EQ(g_hgs.marker_beacon, shown[i]) << i;
    }
}

TEST_F(HgsCompute, DistanceFromTheChosenReceiverOnly) {
    // NAV 1 hidden and failed throughout: with the switch on NAV 2 only NAV 2's state and distance count.
    in.nav[0].display_state = 1;
    in.nav[0].receiver_down = 1;
    // 3 nm against 12.5 nm, so a distance taken from the wrong receiver would show.
    in.nav[0].dme_nm = 3;
    in.nav[1].dme_nm = 12.5;
    // A hidden or failed receiver gives -2; display state 2 or a missing code bit gives -1. The
    // last case selects NAV 1 and gets -2 from its own state, although NAV 2 is good.
    struct Case {
        int32_t nav_switch, display_state;
        uint8_t down;
        uint32_t code_bits;
        float dme;
    } cases[] = {
        {2, 0, 0, 1, 12.5f}, {2, 1, 0, 1, -2}, {2, 0, 1, 1, -2},
        {2, 2, 0, 1, -1},    {2, 0, 0, 0, -1}, {1, 0, 0, 1, -2},
    };
    for (const Case& c : cases) {
        // Packs switch, state and failure into one number for the failure message: 2, 0, 1 reads
        // 201.
        SCOPED_TRACE(c.nav_switch * 100 + c.display_state * 10 + c.down);
        in.vhf_nav_switch = c.nav_switch;
        in.nav[1].display_state = c.display_state;
        in.nav[1].receiver_down = c.down;
        in.nav[0].code_bits = in.nav[1].code_bits = c.code_bits;
        run();
        EXPECT_EQ(g_hgs.dme_nm, c.dme);
    }
}

// An invalid radio altimeter gives -4097 even with 100 ft on its input. A valid one gives -4096
// from 2500 ft up, the limit included, and for NaN; 2499 is still shown.
TEST_F(HgsCompute, RadioAltitudeSentinels) {
    struct Case {
        uint8_t valid;
        double ra;
        float shown;
    } cases[] = {{0, 100, -4097}, {1, 2500, -4096}, {1, 2499, 2499}, {1, kNaN, -4096}};
    for (const Case& c : cases) {
        in.ra_valid[0] = c.valid;
        in.radio_altitude[0] = c.ra;
        run();
        EXPECT_EQ(g_hgs.radio_alt_ft, c.shown) << c.ra;
    }
}

TEST_F(HgsCompute, NonFiniteTokensGiveTheInvalidSentinels) {
    for (double bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        in.pitch = in.mach = in.slip = in.aoa_rad = in.wind_speed = in.wind_dir = bad;
        in.airspeed[0] = in.irs_bank[0] = in.ground_speed = bad;
        // With the code bit set, the -1 expected for the distance comes from the bad number and
        // not from a missing DME.
        in.nav[0].code_bits = 1;
        in.nav[0].dme_nm = bad;
        run();
        EXPECT_EQ(g_hgs.pitch_deg, -180.0f);
        EXPECT_EQ(g_hgs.pitch_invalid, 1);
        EXPECT_EQ(g_hgs.roll_deg, -180.0f);
        EXPECT_EQ(g_hgs.attitude_invalid, 1);
        EXPECT_EQ(g_hgs.ias_kt, -1.0f);
        EXPECT_EQ(g_hgs.ground_speed_kt, -1.0f);
        EXPECT_EQ(g_hgs.aoa_deg, -180.0f);
        EXPECT_EQ(g_hgs.dme_nm, -1.0f);
        const float fields[] = {g_hgs.mach, g_hgs.slip_pct, g_hgs.wind_speed_kt, g_hgs.wind_dir_deg,
                                g_hgs.fpv_pitch, g_hgs.guidance_pitch, g_hgs.toga_pitch_cue};
        // These have no sentinel checked here; they only have to stay finite, since a NaN would
        // spread through later arithmetic.
        for (float f : fields) EXPECT_TRUE(std::isfinite(f));
    }
}

TEST_F(HgsCompute, ComparatorsHoldByTheTicksDifference) {
    // Agreeing pairs from the start: no disagreement; the airspeeds 10 kt apart trip only after 5001 ms.
    in.now_ms = 0xFFFFF000u;   // the tick wraps during the case
    in.airspeed[1] = 150;
    run();
    EXPECT_EQ(g_hgs.ias_disagree, 0);
    in.airspeed[1] = 160;
    // The hold counts from this last agreeing update; the disagreeing run at 5000 ms must not
    // restart it. 5000 does not trip, 5001 does.
    const uint32_t agreed = in.now_ms;
    struct Step {
        uint32_t after_ms;
        uint8_t disagree;
    } steps[] = {{5000, 0}, {5001, 1}};
    for (const Step& s : steps) {
        in.now_ms = agreed + s.after_ms;
        run();
        EXPECT_EQ(g_hgs.ias_disagree, s.disagree) << s.after_ms;
    }
}

// Without an earlier agreement there is no hold to wait out, so the first update trips the roll
// comparator and loads the flash count with 180.
TEST_F(HgsCompute, AttitudeComparatorFlashesOnceWhenItTrips) {
    in.opt_cmp_flashing = 1;
    in.irs_bank[1] = 20;   // 17 degrees from the captain's roll, and never agreeing since the start
    run();
    EXPECT_EQ(g_hgs.roll_disagree, 1);
    EXPECT_EQ(g_hgs.pitch_disagree, 0);
    EXPECT_EQ(g_roll_cmp_flash, 180);
    // Any value other than 180 would do: while the disagreement lasts, the step must neither
    // reload the count nor run it down.
    g_roll_cmp_flash = 12;
    run();
    EXPECT_EQ(g_roll_cmp_flash, 12) << "set only as it trips";
    in.irs_state[1] = 0;
    run();
    EXPECT_EQ(g_hgs.roll_disagree, 0) << "the other side's roll is invalid";
}

// TO/GA swaps the two modes, IMC from selected to armed and PRI the other way, and cancels CLR.
TEST_F(HgsCompute, TogaInImcSelectsPrimaryAndArmsImc) {
    g_hgs_selected_mode = HgsMode::kImc;
    g_hgs_armed_mode = HgsMode::kPri;
    // The mode shown comes from this input, while the swap writes the globals, so g_hgs.mode stays
    // 4 for this update.
    in.selected_mode = 4;
    in.fd_valid = 1;
    in.fma_pitch = 1;
    g_hgs.clr_selected = 1;
    run();
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kPri);
    EXPECT_EQ(g_hgs_armed_mode, HgsMode::kImc);
    EXPECT_EQ(g_hgs.clr_selected, 0);
    EXPECT_EQ(g_hgs.fma_pitch, 1);
    EXPECT_EQ(g_hgs.mode, 4) << "this update still shows the mode it began with";
    // fma_pitch is still 1 here, so there is no change for the step to act on and VMC must
    // survive.
    g_hgs_selected_mode = HgsMode::kVmc;
    run();
    EXPECT_EQ(g_hgs_selected_mode, HgsMode::kVmc) << "only the change to TO/GA acts";
}

// Available means powered and not failed, whereas g_hgs_powered follows power alone and stays 1 in
// the failed case.
TEST_F(HgsCompute, PowerAndFailureClearTheTests) {
    struct Case {
        uint8_t powered, failed, available;
    } cases[] = {{1, 0, 1}, {0, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        // Set again for each case, because an unavailable HGS clears them.
        g_hgs.clr_selected = 1;
        g_hgs.test_active = 1;
        g_hgs_display_test = 1;
        in.powered = c.powered;
        in.failed = c.failed;
        run();
        EXPECT_EQ(g_hgs_available, c.available);
        EXPECT_EQ(g_hgs_powered, c.powered);
        // Zero in all three cases for different reasons: CLR in the first, no power in the second,
        // the failure in the third.
        EXPECT_EQ(g_hgs_operational, 0) << "CLR selected, or not available";
        EXPECT_EQ(g_hgs.clr_selected, c.available);
        EXPECT_EQ(g_hgs_display_test, c.available);
        EXPECT_EQ(g_hgs.display_state, HgsDisplay::kHidden);
    }
}

// The length and glide slope angle come from the route, but the entered elevation of 500 wins over
// the route's 433. 11900 ft is 3627.1 m, shown as 3627.
TEST_F(HgsCompute, RunwayDataFollowsTheRouteUnlessEntered) {
    in.active_route = 1;
    in.dest_length_ft = 11900;
    in.dest_elevation_ft = 433;
    in.route_gs_angle = 3.0;
    g_hgs_elevation_entered = 1;
    g_hgs_runway_elevation_ft = 500;
    run();
    EXPECT_EQ(g_hgs_runway_length_ft, 11900);
    EXPECT_EQ(g_hgs_runway_elevation_ft, 500);
    EXPECT_EQ(g_hgs_gs_angle_deg, 3.0f);
    EXPECT_EQ(g_hgs.runway_length_m, 3627);
    EXPECT_EQ(g_hgs.hgs_runway_elevation_ft, 500);
    in.active_route = 0;
    // A new length without an active route must be ignored, so the earlier 11900 stays.
    in.dest_length_ft = 5000;
    run();
    EXPECT_EQ(g_hgs_runway_length_ft, 11900) << "no route: kept";
}

}  // namespace hgs_compute_test
