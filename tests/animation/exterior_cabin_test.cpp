// The exterior's cabin: the window shades with the sun and the takeoff lock, the cabin light's phases and
// levels, the safety straps, and the sun's place.
#include <cmath>
#include <vector>

#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_records.h"
#include "controls/electrical/electrical_panel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "state/options.h"
#include "systems/doors.h"
#include "vc_fixture.h"

namespace {

// Starts with the cabin powered, the light on automatic, shade mode 0 and both engines running.
// The refresh pass comes last in the setup so that it sees those settings.
class ExteriorCabinTest : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        CAB_UTIL_Switch_Status = 1;
        g_options.CabinLightAutoMode = 1;
        g_options.CabinWindowMode = 0;
        token_record(kTokEngine1Running)->value.n = 1.0;
        token_record(kTokEngine2Running)->value.n = 1.0;
        exterior_animation_update(AnimationPass::kRefresh);
    }
    void ext(int calls = 1) {
        for (int i = 0; i < calls; ++i) exterior_animation_update(AnimationPass::kStep);
    }
    // Puts the aircraft in the air without touching ground speed or cruise altitude, which a test
    // must set itself if they matter.
    static void fly(double altitude, double radio, double flaps) {
        g_tok_on_ground.value.n = 0.0;
        g_tok_altitude.value.n = altitude;
        g_tok_radio_altitude.value.n = radio;
        token_record(kTokFlapHandle)->value.n = flaps;
    }
    static void roll(double ground_speed, double flaps) {
        g_tok_on_ground.value.n = 1.0;
        g_tok_ground_speed.value.n = ground_speed;
        token_record(kTokFlapHandle)->value.n = flaps;
    }
};

TEST_F(ExteriorCabinTest, TakeoffHoldsTheShadesOpenUntilTheClimb) {
    ASSERT_EQ(g_cabin_light_phase, 1);
    roll(20, 1000);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 2);
    g_cabin_shades[0][3].current = g_cabin_shades[0][3].target = 100.0;
    clear();
    ext(3);
    EXPECT_EQ(g_shades_locked, 1);
    // A shade moves 12.5 an update, so the full travel from closed (100) to open (0) takes eight.
    EXPECT_EQ(written("Animation_CabinWindow_L_04_VAL"), (std::vector<double>{87.5, 75, 62.5}));
    // Clicks count windows from 1 and the records from 0, so window 4 is entry 3.
    exterior_shade_click(0, 4);
    EXPECT_EQ(g_shade_clicks[0][3], 0) << "refused while held";
    ext(10);
    for (const auto& side : g_cabin_shades)
        for (const CabinShade& s : side) ASSERT_EQ(s.target, 0.0);

    fly(1500, 1500, 1000);
    std::vector<int> sun_steps;
    for (int u = 0; u < 1200; ++u) {
        ext();
        // Collects the updates that end with the timer at -1, taken here as the sun steps. With a
        // spacing of 542 they fall at 1, 543 and 1085; the next, 1627, lies beyond the 1200
        // updates run.
        if (g_shade_timer == -1) sun_steps.push_back(u);
    }
    EXPECT_EQ(g_cabin_light_phase, 3);
    EXPECT_EQ(g_shades_locked, 0);
    ASSERT_EQ(sun_steps.size(), 3u);
    EXPECT_EQ(sun_steps[0], 1) << "the shades see the climb an update late, and the release runs it at once";
    EXPECT_EQ(sun_steps[1] - sun_steps[0], 542);
    EXPECT_EQ(sun_steps[2] - sun_steps[1], 542);
}

TEST_F(ExteriorCabinTest, ModesSetEveryShadeAndClicksOverrideThem) {
    g_options.CabinWindowMode = 2;
    // Eight updates cover the full travel, and the ninth leaves one to spare for the mode to take
    // effect.
    ext(9);
    EXPECT_EQ(g_cabin_shades[1][49].current, 100.0);
    exterior_shade_click(1, 3);
    ext(8);
    EXPECT_EQ(g_cabin_shades[1][2].current, 0.0) << "a closed shade clicked opens";
    EXPECT_EQ(g_cabin_shades[1][3].current, 100.0);
    exterior_shade_click(1, 16);
    exterior_shade_click(2, 1);
    // The clicks on window 16 and on side 2 must leave the click already recorded for window 3 as
    // it was.
    EXPECT_EQ(g_shade_clicks[1][2], 1);

    g_options.CabinWindowMode = 1;
    ext(9);
    // A shade at 5 is not fully open but still counts as open, so the click records 2 (close)
    // where a closed shade recorded 1 (open). From 5, eight updates of 12.5 would reach 105 and
    // stop at 100.
    g_cabin_shades[0][0].current = 5.0;
    exterior_shade_click(0, 1);
    EXPECT_EQ(g_shade_clicks[0][0], 2);
    ext(8);
    EXPECT_EQ(g_cabin_shades[0][0].current, 100.0) << "an open shade clicked closes";
    EXPECT_EQ(g_cabin_shades[0][1].current, 0.0);
    exterior_shade_click(0, 1);
    ext(8);
    EXPECT_EQ(g_cabin_shades[0][0].current, 0.0) << "clicked again, it opens";
}

TEST_F(ExteriorCabinTest, CruiseEndsAtTheDescentBySeveralSigns) {
    struct Case {
        const char* what;
        FlightPhase fmc;
        int32_t td_route;
        double td_distance, altitude;
        int32_t phase;
    };
    // The distance cases, 11 and 9, lie on either side of the limit for the top of descent. The
    // altitude cases are measured from 34,500 ft, where the cruise phase begins below, and not
    // from the cruise altitude of 35,000: 31,600 is 2,900 ft down and stays in cruise, 31,400 is
    // 3,100 ft down and ends it.
    const Case cases[] = {
        {"level", FlightPhase::Cruise, -1, 50, 35000, 4},
        {"T/D far", FlightPhase::Cruise, 0, 11, 35000, 4},
        {"descent entered", FlightPhase::Descent, -1, 50, 35000, 5},
        {"T/D near", FlightPhase::Cruise, 0, 9, 35000, 5},
        {"less than 3000 ft below", FlightPhase::Cruise, -1, 50, 31600, 4},
        {"3000 ft below", FlightPhase::Cruise, -1, 50, 31400, 5},
    };
    for (const Case& c : cases) {
        // Each case climbs into cruise afresh, because the phase and the height it began at would
        // otherwise carry over from the case before.
        g_cabin_light_phase = 3;
        g_cruise_alt = 35000;
        g_flight_phase = FlightPhase::Cruise;
        g_td_marker.route = -1;
        fly(34500, 2500, 0);
        ext();
        ASSERT_EQ(g_cabin_light_phase, 4) << c.what;
        g_flight_phase = c.fmc;
        g_td_marker.route = c.td_route;
        g_td_marker.distance_from_aircraft = c.td_distance;
        g_tok_altitude.value.n = c.altitude;
        ext();
        EXPECT_EQ(g_cabin_light_phase, c.phase) << c.what;
    }
    // The last case ends in phase 5, where the light must rise to full.
    g_cabin_light = 0.3;
    ext(20);
    EXPECT_DOUBLE_EQ(g_cabin_light, 1.0);
}

TEST_F(ExteriorCabinTest, ApproachLandingAndGoAround) {
    g_cabin_light_phase = 5;
    fly(3000, 2600, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 5) << "above 2500 ft";
    fly(2400, 2400, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 6);
    g_cabin_light = 0.12;
    ext(2);
    // The approach dims the light by 0.05 an update: 0.12, 0.07, 0.02.
    EXPECT_NEAR(g_cabin_light, 0.02, 1e-12);

    // Go-around: the reference follows the aircraft down, and 2500 ft above its lowest the takeoff phase.
    fly(800, 800, 12288);
    ext();
    // The lowest point was 800 ft, so 3,300 is exactly 2,500 above it and not yet a go-around; one
    // foot more is.
    fly(3300, 3300, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 6);
    fly(3301, 3301, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 2);
    // The aircraft is already climbing clear, so the takeoff phase lasts a single update.
    ext();
    EXPECT_EQ(g_cabin_light_phase, 3);

    g_cabin_light_phase = 6;
    roll(40, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 6);
    roll(29, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 7);
    roll(0.5, 12288);
    ext();
    EXPECT_EQ(g_cabin_light_phase, 7) << "both engines running";
    // One engine stopped is enough to end the taxi-in phase once the aircraft stands nearly still.
    token_record(kTokEngine2Running)->value.n = 0.0;
    ext();
    EXPECT_EQ(g_cabin_light_phase, 1);
}

TEST_F(ExteriorCabinTest, ManualLevelAndNoPower) {
    g_options.CabinLightAutoMode = 0;
    g_options.CabinLightManualSet = 40;
    clear();
    ext(3);
    // The manual setting is in percent, 40 for a level of 0.4; once there, the level is still
    // written on each update.
    EXPECT_EQ(written("Animation_Cabin_Light_VAL"), (std::vector<double>{0.3, 0.4, 0.4}));
    CAB_UTIL_Switch_Status = 0;
    clear();
    ext(2);
    EXPECT_EQ(g_cabin_light_phase, 0);
    const std::vector<double> fade = written("Animation_Cabin_Light_VAL");
    ASSERT_EQ(fade.size(), 2u);
    // Without power the light fades by 0.05 an update from 0.4 instead of going out at once.
    EXPECT_NEAR(fade[0], 0.35, 1e-12);
    EXPECT_NEAR(fade[1], 0.30, 1e-12);
}

TEST_F(ExteriorCabinTest, AStrapIsForcedDownWhileItsDoorIsNotOpen) {
    g_doors[0].position = 100.0;
    g_door_straps[0] = 10.0;
    clear();
    ext(3);
    // Three updates give two writes: the strap moves 5 at a time, and once in place it is not
    // written again.
    EXPECT_EQ(written("Animation_FWD_Entry_Safety_Strap_VAL"), (std::vector<double>{5, 10}));
    // A door at 98 no longer counts as open, so the strap goes down and its record is set to 0 as
    // well.
    g_doors[0].position = 98.0;
    clear();
    ext(3);
    EXPECT_EQ(written("Animation_FWD_Entry_Safety_Strap_VAL"), (std::vector<double>{5, 0}));
    EXPECT_EQ(g_door_straps[0], 0.0);
}

}  // namespace
