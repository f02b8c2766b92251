/*
 * Sets sensor, radio, option and autoflight globals, runs update_pfd_nd_annunciations and checks
 * the sources, scales, flags and alerts it derives for the two pilots' displays. Index 0 is the
 * captain's side and index 1 the first officer's. Much of the result depends on earlier updates,
 * since latches hold between two limits and timers count one per update. Tests therefore walk
 * through ordered cases, and some run an update only to bring a latch or a previous value into a
 * known state.
 */
#include "displays/display_unit.h"
#include "fmc/core/mcp_course_records.h"
#include "step_fixture.h"

#include <cstring>

#include "autoflight/autoflight.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "displays/display_unit_controls.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_values.h"
#include "fmc/path/runway_lookup_records.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_rnp.h"
#include "state/options.h"
#include "systems/efis_clocks.h"
#include "systems/flaps.h"
#include "controls/mcp/efis_panel.h"
#include "sim/sim_mirror.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace pfd_nd_annunciations_test {

namespace {

constexpr LatLon kHere{47.0, -122.0};

class PfdNdTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_position = kHere;
        g_deu_ready[0] = g_deu_ready[1] = 1;
        g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
        // In the air by default, because being on the ground ends alerts such as the one for baro
        // minimums.
        g_on_ground[0] = g_on_ground[1] = 0;
    }
    static void runway_at(RunwayRecord& r, const char* airport, const char* designator, double nm, int32_t elevation) {
        r = RunwayRecord{};
        std::strcpy(r.airport_ident, airport);
        std::strcpy(r.designator, designator);
        // Laid out due east of kHere, where the fixture puts the aircraft, so nm is the distance
        // from the aircraft to the threshold.
        r.threshold = gc_destination(&kHere, 90.0, nm);
        r.elevation_ft = elevation;
    }
};

TEST_F(PfdNdTest, WithBothIrssOffBothMapHeadingsAreInvalid) {
    IRS_Switch_Status = 1;
    // One heading value serves both maps; the state of each side's IRS decides whether that side
    // shows it or gets -1.
    g_irs_heading = 123.0;
    for (int i = 0; i < 2; ++i) {
        g_irs_state[i] = IrsState::kOff;
        g_irs_test_state[i] = IrsTestState::kIdle;
    }
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_map_heading[0], -1.0);
    EXPECT_EQ(g_map_heading[1], -1.0);
    g_irs_state[1] = IrsState::kNavigating;   // the first officer's IRS aligned: only his map gets a heading
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_map_heading[0], -1.0);
    EXPECT_EQ(g_map_heading[1], 123.0);
}

TEST_F(PfdNdTest, TheLandingFieldIsTheOriginUnlessItIsFarOrTheDestinationNearer) {
    g_active_route = 1;
    struct Case {
        double origin_nm, dest_nm;
        double elevation;
    };
    // Origin at 350 NM with the destination at 500: the origin's 430 ft. Origin at 450: too far,
    // so the destination's 20 ft. Origin at 300 and destination at 200: the destination is nearer.
    // A distance of -1 leaves the origin table empty, which also gives the destination.
    for (const Case c : {Case{350, 500, 430}, Case{450, 500, 20}, Case{300, 200, 20}, Case{-1, 500, 20}}) {
        SCOPED_TRACE(c.origin_nm);
        // Route 1 uses index 0. The clearing removes the previous case's origin runways, without
        // which the -1 case would still find an origin.
        std::memset(g_origin_runways[0], 0, sizeof g_origin_runways[0]);
        if (c.origin_nm >= 0) {
            // The two ends differ in elevation, 400 and 430 ft, so a result of 430 proves that the
            // runway was matched by designator and not taken as the first in the table.
            runway_at(g_origin_runways[0][0], "KAAA", "34", c.origin_nm, 400);
            runway_at(g_origin_runways[0][1], "KAAA", "16", c.origin_nm, 430);
        }
        runway_at(g_dest_runways[0][0], "KBBB", "09", c.dest_nm, 20);
        std::strcpy(g_dep_runway[0], "16");   // the selected departure runway's own elevation
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_landing_field_elevation, c.elevation);
    }
    g_active_route = 0;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_landing_field_elevation, -1000.0);
}

TEST_F(PfdNdTest, ABaroMinimumsAlertRestartsOnlyAfterClimbingSeventyFiveFeetAbove) {
    g_efis_baro_mins_shown[0] = 1;
    g_efis_baro_mins[0] = 1000;
    g_adr_altitude_valid[0] = 1;
    int starts = 0;
    // Down through, up 50 ft and down again: one alert; up 80 ft: it ends; down again: a new one.
    for (double alt : {1100.0, 990.0, 1050.0, 995.0, 1080.0, 1020.0, 990.0}) {
        g_adiru[0].altitude = alt;
        update_pfd_nd_annunciations();
        // The timer reads 53 only in the update that starts an alert, so this counts starts and
        // not updates with the alert on.
        starts += g_baro_mins_alert_timer[0][0] == 53;
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(g_baro_mins_alert[0][0], 1);
    g_on_ground[0] = 1;   // touchdown ends it
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_baro_mins_alert[0][0], 0);
    EXPECT_EQ(g_baro_mins_alert_timer[0][0], -1);

    g_efis_panel_ok[0] = 0;   // a panel that is not ok deselects its minimums
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_baro_mins_shown[0], 0);
}

TEST_F(PfdNdTest, TheNavTestDeflectsTheApproachNeedleThenFlagsIt) {
    NAV_1_Actice_Freq_Type = kNavIls;
    VHF_NAV_Switch_Status = 1;
    Source_Switch_Status = 1;
    set_token(kTokNav1Frequency, 0x0930);
    set_token(kTokNav1Signal, 1);
    set_token(kTokNav1Needle, 7.0);
    // The glideslope source checked in the loop depends on this default, so the test stops here if
    // it does not hold.
    ASSERT_EQ(g_approach_gs[0], 1);   // G/S ON until the pilot turns it off
    struct Case {
        int32_t timer;
        bool exists;
        double value;
        uint8_t flag;
    };
    // Timer 600 replaces the needle's 7 with -60 and timer 500 with +60. At 610 the deviation is
    // flagged and has no value. With the timer idle at -1 the real needle comes through again.
    for (const Case c : {Case{600, true, -60.0, 0}, Case{500, true, 60.0, 0}, Case{610, false, 0.0, 1},
                         Case{-1, true, 7.0, 0}}) {
        SCOPED_TRACE(c.timer);
        g_mmr_test_timer[0] = c.timer;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_loc_source[0], 1);
        EXPECT_EQ(g_gs_source[0], 1);
        EXPECT_EQ(g_loc_flag[0], c.flag);
        EXPECT_EQ(g_gs_flag[0], c.flag);
        EXPECT_EQ(g_loc_alert_deviation_exists[0], c.exists);
        // While flagged there is no deviation, so the value is compared only when one exists.
        if (c.exists) {
            EXPECT_EQ(g_loc_alert_deviation[0], c.value);
        }
    }
    g_approach_gs[0] = 0;   // G/S OFF: no radio glideslope source
    NAV_1_Actice_Freq_Type = kNavGls;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_gs_source[0], 0);
    // Source 3 is the GLS localizer, where the ILS above gave 1. It stays when the glideslope is
    // switched off; only the glideslope source drops to 0.
    EXPECT_EQ(g_loc_source[0], 3);
    EXPECT_EQ(g_approach_receiver[0], 0);
    NAV_1_Actice_Freq_Type = kNavVor;
}

TEST_F(PfdNdTest, LatchesWithHysteresis) {
    struct Case {
        double wind;
        uint8_t shown;
    };
    // 6 sets the latch, 4 still holds it and 3.9 clears it. The same 5.0 therefore gives 0 on the
    // way up and 1 after the latch has set.
    for (const Case c : {Case{5.0, 0}, Case{6.0, 1}, Case{5.0, 1}, Case{4.0, 1}, Case{3.9, 0}}) {
        set_token(kTokWindSpeed, c.wind);
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_wind_shown, c.shown) << c.wind;
    }
    // The ten-second speed change: 4 kt keeps the latch, 5 kt sets it, 3 kt clears it.
    const double per_kt = 1.0 / (0.3048 * 3.6 / 1.852 * 10.0);
    struct Trend {
        double kt;
        uint8_t shown;
    };
    // The size counts and not the sign: -4 holds the latch just as +4 would, where a signed
    // comparison would have dropped it.
    for (const Trend t : {Trend{4.0, 0}, Trend{5.0, 1}, Trend{-4.0, 1}, Trend{3.0, 0}}) {
        g_accel_long = t.kt * per_kt;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_speed_trend_shown, t.shown) << t.kt;
    }
    g_adiru[0].altitude = 10000.0;
    g_adiru[1].altitude = 10200.0;
    // A difference of 200 ft has to last 90 updates: 89 leave the flag clear and the next one sets
    // it.
    for (int i = 0; i < 89; ++i) update_pfd_nd_annunciations();
    EXPECT_EQ(g_alt_disagree, 0);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_alt_disagree, 1);
}

TEST_F(PfdNdTest, AMapThatMovesToThePfdHasItsTerrainSwitchedOffAndBackOnAfterSixUpdates) {
    g_efis_terr[0] = 1;
    g_efis_wxr[0] = 0;
    // This update records the map as still on its own unit, so the next one sees the move as a
    // change.
    update_pfd_nd_annunciations();
    g_map_in_pfd[0] = 1;   // the captain's inboard unit no longer shows an ND
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 0);
    EXPECT_EQ(g_terr_retoggle_timer[0], 5);   // set to 6 and counted in the same update
    // The timer goes from 5 to 1 here with the terrain still off; the fifth update brings it to 0
    // and switches the terrain back on.
    for (int i = 0; i < 4; ++i) update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 0);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 1);
    EXPECT_TRUE(du_layer_refresh_requested(&g_display_units[1]));   // on the unit that shows it now
    g_map_in_pfd[0] = 0;
}

}  // namespace

TEST_F(PfdNdTest, TheTakeoffLatchesHoldFromTheGateUntilTheFlapsFirstRetract) {
    // No approach VREF is chosen yet; a chosen one would end the first latch, as the end of the
    // test shows.
    g_approach_vref = -1;
    struct Step {
        const char* what;
        bool ground;
        double speed, handle, flaps;
        uint8_t a, b, flaps_up;
    };
    // One flight in order, each step starting from the latches the last one left. Both hold
    // through lift-off and climb and drop at the first retraction, before the flaps are fully up.
    // After landing with the flaps up only the first sets again, and the flaps-up flag goes out
    // because it needs the aircraft airborne.
    const Step steps[] = {
        {"at the gate, flaps 5", true, 0, 5, 60, 1, 1, 0},
        {"the takeoff roll", true, 120, 5, 60, 1, 1, 0},
        {"lift-off", false, 160, 5, 60, 1, 1, 0},
        {"climbing, flaps 5", false, 180, 5, 60, 1, 1, 0},
        {"flaps retracting", false, 190, 1, 20, 0, 0, 0},
        {"flaps up", false, 210, 0, 0, 0, 0, 1},
        {"landed and slowed", true, 50, 0, 0, 1, 0, 0},
    };
    for (const Step& t : steps) {
        SCOPED_TRACE(t.what);
        // The ground state is held in two places, the per-side flags and the simulator's token.
        // They are moved together so that the update gets no contradictory picture.
        g_on_ground[0] = g_on_ground[1] = t.ground;
        set_token(kTokOnGround, t.ground);
        set_token(kTokGroundSpeed, t.speed);
        set_token(kTokAirspeed, t.speed);
        set_token(kTokFlapHandle, t.handle);
        g_te_flap_left = t.flaps;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_ground_latch_a, t.a);
        EXPECT_EQ(g_ground_latch_b, t.b);
        EXPECT_EQ(g_flaps_up_airborne, t.flaps_up);
    }
    // Airborne with the flaps still out, a chosen VREF ends the takeoff latch.
    g_on_ground[0] = g_on_ground[1] = 0;
    set_token(kTokOnGround, 0);
    set_token(kTokFlapHandle, 15);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_ground_latch_a, 1);   // set on the ground, kept in the air
    // Any chosen speed would do: the change from -1 to a real VREF ends the latch although the
    // flap handle stays at 15.
    g_approach_vref = 140;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_ground_latch_a, 0);
}

TEST_F(PfdNdTest, OffTheApproachModesTheScalesShowNavigationPerformance) {
    g_options.NPS = 1;
    g_options.WithIAN = 1;
    g_ian_available = 1;
    g_rnp = 1.0;
    struct Case {
        double xtk;
        PitchMode pitch;
        int32_t roll;
        uint8_t active, scale;
    };
    // With a required performance of 1.0, an error of 0.1 is active and gives scale 2. In the
    // approach modes it stays active but the scale goes back to 1. Errors of 1.5 and -100000 are
    // both outside: the magnitude counts, otherwise the negative one would pass as small.
    for (const Case c : {Case{0.1, PitchMode::kNone, kRollHdgSel, 1, 2}, Case{0.1, PitchMode::kVnav, kRollVorLoc, 1, 2},
                         Case{0.1, PitchMode::kApp, kRollAppLoc, 1, 1}, Case{1.5, PitchMode::kNone, kRollLnav, 0, 1},
                         Case{-100000.0, PitchMode::kNone, kRollLnav, 0, 1}}) {
        SCOPED_TRACE(c.xtk);
        g_xtk_error = c.xtk;
        g_afds_pitch_mode = c.pitch;
        g_afds_roll_mode = c.roll;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_nps_active, c.active);
        // One side is read for the localizer scale and the other for the glideslope scale, so the
        // pair of checks touches both pilots' displays.
        EXPECT_EQ(g_loc_scale[0], c.scale);
        EXPECT_EQ(g_gs_scale[1], c.scale);
        EXPECT_EQ(g_loc_source[0], 2);   // the FMC's computed approach
    }
}

TEST_F(PfdNdTest, ThePerformanceDeviationTimerRunsOutOnlyBeyondWhatTheActualPerformanceLeaves) {
    g_options.NPS = 1;
    g_rnp = 1.0;
    // The actual performance takes its share of the 50: 0.2 / 1.0 * 50 = 10.
    g_anp = 0.2;   // the scale's limit: 50 - 10 = 40
    g_afds_roll_mode = kRollLnav;
    g_xtk_error = 0.5;   // 28.5 of the scale
    update_pfd_nd_annunciations();
    // 28.5 is within 40, so the timer stays at its full 360.
    EXPECT_EQ(g_nps_lateral_timer, 360);
    g_xtk_error = 0.8;   // 45.6: beyond, the timer runs
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_nps_lateral_timer, 359);
    g_xtk_error = 0.5;
    // The limit becomes 50 - 75 = -25. The same error that kept the timer full above now lets it
    // run on from 359 to 358.
    g_anp = 1.5;         // the actual performance above the required one: no limit to divide by
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_nps_lateral_timer, 358);
}

// Starts from a state in which the approach alerts are able to set: a tuned localizer with a
// signal, aligned IRSs, valid radio altimeters, no NAV TEST and the track on the course of 163. A
// test then spoils one condition at a time.
class ApproachAlertTest : public PfdNdTest {
protected:
    void SetUp() override {
        PfdNdTest::SetUp();
        NAV_1_Actice_Freq_Type = kNavIls;
        VHF_NAV_Switch_Status = 1;
        Source_Switch_Status = 1;
        IRS_Switch_Status = 1;
        set_token(kTokNav1Frequency, 0x0930);
        set_token(kTokNav1Signal, 1);
        set_token(kTokNav1GsFlag, 1);
        set_token(kTokGroundSpeed, 140);
        g_mmr_test_timer[0] = g_mmr_test_timer[1] = -1;
        for (int i = 0; i < 2; ++i) {
            g_irs_nav[i] = 1;
            g_irs_test_state[i] = IrsTestState::kIdle;
            g_radio_altimeter_valid[i] = 1;
        }
        g_irs_track = 163.0;
        g_mcp_course_1 = 163;
    }
    static void height(double ft) {
        // Both radio altimeters and the simulator's height move together, so no reading disagrees
        // with the others.
        g_radio_altitude[0] = g_radio_altitude[1] = ft;
        set_token(kTokRadioHeight, ft);
    }
};

TEST_F(ApproachAlertTest, TheCourseAlertNeedsTheLocalizerCentredAndTheTrackOnTheCourse) {
    struct Case {
        const char* what;
        double needle, track;
        int32_t test_timer;
        uint8_t alert;
    };
    // Against a course of 163, a track of 165 is 2 degrees off and 167 is 4 off, both accepted,
    // while 169.5 is 6.5 off and refused. In the last case the needle itself is nearly centred,
    // but test timer 500 replaces it with a deflection of 60.
    for (const Case c : {Case{"aligned", 10, 165, -1, 1}, Case{"off the localizer", 40, 165, -1, 0},
                         Case{"6.5 degrees off the course", 10, 169.5, -1, 0},
                         Case{"4 degrees off", 10, 167, -1, 1}, Case{"the NAV TEST deflection", 10, 165, 500, 0}}) {
        SCOPED_TRACE(c.what);
        // The alert latches, so each case first climbs to clear it; otherwise one that set it
        // would carry over into the next.
        height(1500);   // above 200 ft the alert is cleared
        set_token(kTokNav1Needle, 10);
        g_irs_track = 165;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_course_alert[0], 0);
        height(150);
        set_token(kTokNav1Needle, c.needle);
        g_irs_track = c.track;
        g_mmr_test_timer[0] = c.test_timer;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_course_alert[0], c.alert);
        g_mmr_test_timer[0] = -1;
    }
    // Set, it holds off the localizer and goes with the deviation value.
    set_token(kTokNav1Needle, 10);
    g_irs_track = 165;
    update_pfd_nd_annunciations();
    set_token(kTokNav1Needle, 60);
    // A needle at 60 could not have set the alert, since 40 already prevents it, but it does not
    // clear one that is set.
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_course_alert[0], 1);
    g_mmr_test_timer[0] = 610;   // flagged: no value
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_course_alert[0], 0);
    // With the expanded localizer option, only the VOR/LOC and approach roll modes set it.
    g_mmr_test_timer[0] = -1;
    set_token(kTokNav1Needle, 10);
    // The alert was cleared by the flagged deviation above, so this part tests whether it can set
    // again: heading select prevents it and the approach mode allows it.
    g_options.ExpandedLocalizerLOC = 1;
    g_afds_roll_mode = kRollHdgSel;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_course_alert[0], 0);
    g_afds_roll_mode = kRollAppLoc;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_course_alert[0], 1);
}

TEST_F(ApproachAlertTest, ExcessiveDeviationAlertsOnlyLowWithTheAutopilotAndDuringTheTest) {
    g_afds_pitch_mode = PitchMode::kApp;
    g_afds_roll_mode = kRollAppLoc;
    struct Case {
        const char* what;
        double ra, gs_needle, loc_needle;
        bool engaged;
        uint8_t gs, loc;
    };
    // Needles of 110 alert and 90 do not. The height must lie in a band: 150 ft is inside, 250 and
    // 40 are outside. The last case shows that the two alerts are judged separately and that -120
    // counts by its size.
    for (const Case c : {Case{"low and far off", 150, 110, 110, true, 1, 1},
                         Case{"within", 150, 90, 90, true, 0, 0},
                         Case{"not engaged", 150, 110, 110, false, 0, 0},
                         Case{"too high", 250, 110, 110, true, 0, 0},
                         Case{"too low", 40, 110, 110, true, 0, 0},
                         Case{"only the localizer", 150, 20, -120, true, 0, 1}}) {
        SCOPED_TRACE(c.what);
        height(c.ra);
        set_token(kTokNav1GsNeedle, c.gs_needle);
        set_token(kTokNav1Needle, c.loc_needle);
        g_ap_cmd_a = c.engaged;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_gs_excess[0], c.gs);
        EXPECT_EQ(g_loc_excess[0], c.loc);
    }
    // Passing 1500 ft down in the approach both alerts light for the 36-update test, then go out.
    set_token(kTokNav1GsNeedle, 0);
    set_token(kTokNav1Needle, 0);
    g_ap_cmd_a = 1;
    // An update above 1500 ft has to come first, because the test starts on passing that height
    // downwards and not on being below it.
    height(1600);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_excess_test_timer, -1);   // idle until the pass
    height(1490);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_excess_test_timer, 36);
    EXPECT_EQ(g_gs_excess[0], 1);
    EXPECT_EQ(g_loc_excess[1], 1);
    // 36 updates bring the timer to 0 and one more to its idle -1, with the alerts out.
    for (int i = 0; i < 37; ++i) update_pfd_nd_annunciations();
    EXPECT_EQ(g_excess_test_timer, -1);
    EXPECT_EQ(g_gs_excess[0], 0);
}

TEST_F(PfdNdTest, TheTransitionReminderAsksForTheSettingThatTheAltitudeNeeds) {
    g_transition_altitude = 18000;
    g_transition_level = 18000;
    IRS_Switch_Status = 1;
    g_adr_altitude_valid[0] = 1;
    struct Case {
        bool std_set;
        int32_t phase;
        double altitude;
        int32_t mcp;
        uint8_t due;
    };
    // The altitude must be more than 200 ft past 18000: 18300 and 17700 are due, 18200 and 17800
    // are not. The selected altitude can hold the reminder back. In phase 2 leaving STD at 17700
    // is due with 10000 selected but not with 20000; in phase 4 it is due even with 20000, and
    // there setting STD at 18300 is due with 20000 but not with 15000.
    for (const Case c : {Case{false, 2, 18300, 35000, 1}, Case{false, 2, 18200, 35000, 0},
                         Case{true, 2, 17700, 10000, 1}, Case{true, 2, 17700, 20000, 0},
                         Case{true, 2, 17800, 10000, 0}, Case{true, 4, 17700, 20000, 1},
                         Case{false, 4, 18300, 20000, 1}, Case{false, 4, 18300, 15000, 0}}) {
        SCOPED_TRACE(c.altitude);
        g_efis_baro_std[0] = c.std_set;
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        g_adiru[0].altitude = c.altitude;
        g_mcp_altitude = c.mcp;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_transition_reminder[0], c.due);
    }
    g_adr_altitude_valid[0] = 0;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_transition_reminder[0], 0);
}

}  // namespace pfd_nd_annunciations_test
