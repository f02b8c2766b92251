/*
 * Checks when fmc_messages_update posts its scratchpad messages and when it takes them back. A
 * test sets the globals a message depends on, runs a number of frames and looks the text up; the
 * update is the only FMC step that runs, so fuels and predictions stay where the test put them.
 * Several messages need their condition to hold for a count of frames, and some leave at another
 * value than the one that posts them. Table tests run on from row to row without a new SetUp, so a
 * row that expects nothing may also prove that the message before it was taken back.
 */
#include "advisory_fixture.h"
#include "fmc/core/fmc_fuel_messages.h"
#include "fmc/route/route_rnp.h"
#include "sim/token_ids.h"
#include "surveillance/speed_limits.h"
#include "systems/flaps.h"

namespace {

class FmcMessages : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        g_max_alt = -1000;
        g_transition_altitude = 18000;
        g_transition_level = 18000;
        g_options.UNIT = 0;
        // The position accuracy is well within the required 2.0 and the timer is still counting,
        // so the RNP alert stays out of the other tests.
        g_anp = 0.1;
        g_rnp = 2.0;
        g_rnp_alert_timer = 10;
    }
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) fmc_messages_update();
    }
    // RTE 1 with a leg constrained at or below 10,000 ft, predicted at the given altitude.
    void constrained_route(int32_t predicted) {
        // The constrained leg is second in the route, which is why tests reach it as
        // g_route_heads[0]->next. An at-or-below limit sits in alt1, while the at-or-above limit
        // in the cruise altitude test sits in alt2.
        add(0, "AAA", 47.0, -122.0);
        FlightPlanLeg* c = add(0, "BBB", 47.5, -122.0);
        c->alt_kind = AltitudeConstraint::kAtOrBelow;
        c->alt1 = 10000;
        c->pred_alt = predicted;
    }
};

TEST_F(FmcMessages, UnableNextAltitudeAfter37FramesAndBackWithOneFrameOutOfVnav) {
    constrained_route(11000);
    // 36 frames are one short of the count, so the pair of checks pins the exact frame. The
    // prediction of 11000 misses the limit by 1000 ft.
    run(36);
    EXPECT_FALSE(shown("UNABLE NEXT ALTITUDE", 2));
    run(1);
    EXPECT_TRUE(shown("UNABLE NEXT ALTITUDE", 2));
    g_afds_pitch_mode = PitchMode::kLvlChg;
    run(1);
    EXPECT_FALSE(shown("UNABLE NEXT ALTITUDE", 2)) << "taken back from both CDUs";
    g_afds_pitch_mode = PitchMode::kVnav;
    run(36);
    EXPECT_FALSE(shown("UNABLE NEXT ALTITUDE", 2)) << "the count started again";
    run(1);
    EXPECT_TRUE(shown("UNABLE NEXT ALTITUDE", 2));
}

TEST_F(FmcMessages, ConstraintMissHoldsBetweenItsBounds) {
    constrained_route(10600);
    // 600 ft above the limit is enough to start a miss. Below, 300 ft keeps it and 100 ft ends it
    // at once, with no count on the way out.
    run(37);
    ASSERT_TRUE(shown("UNABLE NEXT ALTITUDE", 2));
    g_route_heads[0]->next->pred_alt = 10300;   // between 200 and 500 above: the miss stands
    run(1);
    EXPECT_TRUE(shown("UNABLE NEXT ALTITUDE", 2));
    g_route_heads[0]->next->pred_alt = 10100;
    run(1);
    EXPECT_FALSE(shown("UNABLE NEXT ALTITUDE", 2));
}

TEST_F(FmcMessages, CruiseAltitudeRaisedOnlyWithLegsAfterTheRunway) {
    g_flight_phase = FlightPhase::Climb;
    add(0, "AAA", 47.0, -122.0);
    FlightPlanLeg* c = add(0, "BBB", 47.5, -122.0);
    // The constraint asks for 35000, above the cruise altitude of 30000, but it raises that
    // altitude only once another leg follows the runway.
    c->alt_kind = AltitudeConstraint::kAtOrAbove;
    c->alt2 = 35000;
    add(0, "RW16", 47.6, -122.0, LegType::kRunway);
    run(1);
    EXPECT_EQ(g_cruise_alt, 30000) << "the route ends at its runway";
    FlightPlanLeg* missed = add(0, "MISSD", 47.7, -122.0, LegType::kMissedApproach);
    missed->flt_phase = LegPhase::kDescent;
    run(1);
    EXPECT_EQ(g_cruise_alt, 35000);
    EXPECT_TRUE(shown("CRZ ALT CHANGED TO FL350", 0));
    c->alt2 = 20000;   // no longer above the cruise altitude less 1000 ft
    run(1);
    EXPECT_FALSE(shown("CRZ ALT CHANGED TO FL350", 0));
}

TEST_F(FmcMessages, InsufficientFuelAfter90FramesBelow900Kilograms) {
    add(0, "AAA", 47.0, -122.0);
    g_dest_threshold = LatLon{47.5, -122.0};
    g_fuel_reserves = 500.0;
    // Both fuels are above the reserves of 500, so it is the 900 kg bound that decides between
    // them.
    struct Case {
        double fuel;
        bool posted;
    } cases[] = {{950.0, false}, {850.0, true}};
    for (const Case& c : cases) {
        // A fresh state drops the frames counted for the row before; otherwise the second row
        // would not need its own 90.
        g_fmc_msg = FmcMessageState{};
        g_dest_marker.fuel = c.fuel;
        run(89);
        EXPECT_FALSE(shown("INSUFFICIENT FUEL", 0)) << c.fuel;
        run(1);
        EXPECT_EQ(shown("INSUFFICIENT FUEL", 0), c.posted) << c.fuel;
        EXPECT_EQ(g_fmc_insufficient_fuel, c.posted ? 1 : 0);
    }
}

TEST_F(FmcMessages, FuelDisagreeAfter19FramesAndBackOnlyBelow300) {
    // The fuels start 450 apart. At 400 the message stays, and at 299 it leaves on the first
    // frame, with no count as there was for posting.
    g_calc_fuel = 8000.0;
    g_totalizer_fuel = 8450.0;
    run(18);
    EXPECT_FALSE(shown("FUEL DISAGREE", 0));
    run(1);
    EXPECT_TRUE(shown("FUEL DISAGREE", 0));
    g_totalizer_fuel = 8400.0;
    run(5);
    EXPECT_TRUE(shown("FUEL DISAGREE", 0)) << "400 apart keeps it";
    g_totalizer_fuel = 8299.0;
    run(1);
    EXPECT_FALSE(shown("FUEL DISAGREE", 0));
    EXPECT_EQ(g_fmc_fuel_disagree, 0);
}

// The maximum altitude is compared as the page shows it: 30,950 ft shows as FL310.
TEST_F(FmcMessages, MaxAltitudeAsShownAndItsOwnTextTakenBack) {
    g_max_alt = 30950;
    g_cruise_alt = 31000;
    run(1);
    EXPECT_TRUE(messages(0, 2).empty()) << "FL310 is not exceeded";
    // 31010 is only 10 ft over the shown 31000, though 60 ft over the real maximum; the 31000
    // tried before is over the real maximum too and posts nothing.
    g_cruise_alt = 31010;
    run(1);
    EXPECT_TRUE(shown("MAX ALT FL310", 2));
    g_max_alt = 32000;   // the text changes while the message stands
    // Text built from the new maximum would read FL320, so the message has to be taken back by the
    // text it was posted with.
    g_cruise_alt = 31000;
    run(1);
    EXPECT_FALSE(shown("MAX ALT FL310", 2));
    EXPECT_TRUE(messages(0, 2).empty());
}

TEST_F(FmcMessages, RnpAlertOnceTheTimerHasRunOutAirborne) {
    // The first row posts; each later row changes one of its three conditions and must show
    // nothing.
    struct Case {
        double anp;
        int32_t timer;
        uint8_t ground;
        bool posted;
    } cases[] = {
        {2.5, -1, 0, true},
        {2.5, 3, 0, false},    // still counting
        {1.5, -1, 0, false},   // within the RNP again
        {2.5, -1, 1, false},   // on the ground
    };
    for (const Case& c : cases) {
        g_anp = c.anp;
        g_rnp_alert_timer = c.timer;
        g_on_ground[0] = g_on_ground[1] = c.ground;
        run(1);
        EXPECT_EQ(shown("UNABLE REQD NAV PREF-RNP", 0), c.posted) << c.anp << " " << c.timer;
    }
}

TEST_F(FmcMessages, AutoflightMessagesLeaveWhenTheirCauseEnds) {
    add(0, "AAA", 47.0, -122.0);
    // The messages are put in by hand on both CDUs, because the test is only about their removal.
    // One list is then checked on each CDU.
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        scratchpad_message_add(cdu, 0, "NO ACTIVE ROUTE");
        scratchpad_message_add(cdu, 0, "DISCONTINUITY");
        scratchpad_message_add(cdu, 2, "NOT ON INTERCEPT HEADING");
    }
    run(1);
    EXPECT_TRUE(messages(0, 0).empty());
    EXPECT_TRUE(messages(1, 2).empty());
}

TEST_F(FmcMessages, IrsPromptsFollowEitherIrs) {
    // Each prompt is raised by a different IRS, so an update that looked at only one of them would
    // miss a message.
    g_irs_enter_ppos_shown[1] = 1;
    g_irs_excessive_motion_shown[0] = 1;
    run(1);
    EXPECT_TRUE(shown("ENTER IRS POSITION", 0));
    EXPECT_TRUE(shown("IRS MOTION", 0));
    g_irs_enter_ppos_shown[1] = 0;
    g_irs_excessive_motion_shown[0] = 0;
    run(1);
    EXPECT_TRUE(messages(0, 0).empty());
    EXPECT_TRUE(messages(1, 0).empty());
}

TEST_F(FmcMessages, BuffetAlertAtTheMarginWithACleanWingInFlight) {
    struct Case {
        double cas, margin, min_speed, slat, on_ground;
        bool posted;
    } cases[] = {
        {240.0, 240.0, 210.0, 0.0, 0.0, true},    // at the margin; the next case takes it back
        {241.0, 240.0, 210.0, 0.0, 0.0, false},
        {230.0, 0.0, 210.0, 0.0, 0.0, false},     // no margin speed
        {230.0, 240.0, -1.0, 0.0, 0.0, false},    // no minimum-speed reference
        {230.0, 240.0, 210.0, 50.0, 0.0, false},  // a slat out
        {230.0, 240.0, 210.0, 0.0, 1.0, false},   // the simulator on the ground
    };
    // Every surface but the right slat is retracted here; that one comes from the table, so a
    // single slat must be enough to hold the alert back.
    g_te_flap_left = g_te_flap_right = g_le_flap_left = g_le_flap_right = g_le_slat_left = 0.0;
    for (const Case& c : cases) {
        g_tok_cas.value.n = c.cas;
        g_buffet_margin_speed = c.margin;
        g_min_manoeuvre_speed = c.min_speed;
        g_le_slat_right = c.slat;
        // This is the simulator's own ground token, not the g_on_ground flags that the RNP test
        // sets.
        set_token(kTokOnGround, c.on_ground);
        run(1);
        EXPECT_EQ(shown("BUFFET ALERT", 2), c.posted) << c.cas << " " << c.margin << " " << c.min_speed;
    }
    // Put back by hand, as these globals would otherwise carry the last row's values into later
    // tests.
    g_buffet_margin_speed = 0.0;
    g_min_manoeuvre_speed = -1.0;
    g_le_slat_right = 0.0;
}

}  // namespace
