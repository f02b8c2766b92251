// Runway awareness: what it says on and about the runways of the test airport, word by word.
#include <gtest/gtest.h>

#include "raas_fixture.h"

#include <string>

#include "systems/engines.h"
#include "systems/lever_records.h"
#include "systems/nav_radios.h"

namespace {

using Words = std::vector<std::string>;

TEST(RaasRounding, SpokenHundreds) {
    struct Case {
        bool feet;
        int32_t hundreds, spoken;
    } cases[] = {
        {true, 4, 0}, {true, 5, 5}, {true, 9, 5}, {true, 10, 10}, {true, 16, 10}, {true, 25, 20}, {true, 95, 90},
        {true, 300, 90}, {false, 0, 0}, {false, 1, 1}, {false, 2, 1}, {false, 3, 3}, {false, 8, 6}, {false, 99, 99},
        {false, 150, 99}, {false, -3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(raas_round_distance(c.feet, c.hundreds), c.spoken) << c.feet << " " << c.hundreds;
}

TEST(RaasOnRunway, LinedUpAdvisories) {
    struct Case {
        const char* name;
        double metres_from_west_end;   // heading west, toward it
        double heading;
        Words said;
    } cases[] = {
        {"onto 27L", 2000.0, 270.0, {"OnRunway", "2", "7", "Left"}},
        {"600 m left", 600.0, 270.0, {"OnRunway", "2", "7", "Left", "Blank", "6", "100", "Available"}},
        {"onto 09R", 1000.0, 90.0, {"OnRunway", "0", "9", "Right"}},
        {"across it", 1000.0, 180.0, {}},
    };
    for (const Case& c : cases) {
        RaasRig rig;
        rig.place(c.metres_from_west_end, c.heading, 5.0);
        rig.update(300);
        EXPECT_EQ(RaasRig::words(), c.said) << c.name;
    }
}

TEST(RaasOnRunway, ExtendedHoldingRepeatsWithin45Metres) {
    RaasRig rig;
    const Words once{"OnRunway", "2", "7", "Left"};
    rig.place(2000.0, 270.0, 0.0);
    rig.update(1620);
    EXPECT_EQ(RaasRig::words(), once);
    rig.place(2030.0, 270.0, 0.0);   // 30 m on
    rig.update(200);
    Words twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(RaasRig::words(), twice);
    rig.place(2100.0, 270.0, 0.0);   // moved 70 m from where it was said: no third time
    rig.update(1800);
    EXPECT_EQ(RaasRig::words(), twice);
}

TEST(RaasRejectedTakeoff, DistanceRemainingInFeet) {
    RaasRig rig;
    g_options.RAAS_Unit = 1;
    rig.place(1200.0, 270.0, 30.0);
    rig.update(100);
    size_t start = sound_words().size();
    rig.place(1100.0, 270.0, 100.0);
    rig.update(5);
    rig.place(1000.0, 270.0, 90.0);   // 10 kt below the highest: rejected
    rig.update(5);
    ASSERT_EQ(g_raas_rto_state, 2);
    rig.place(520.0, 270.0, 80.0);    // more than 500 m left: nothing yet
    rig.update(100);
    EXPECT_EQ(RaasRig::words(start), Words{});
    rig.place(488.0, 270.0, 60.0);    // 1600 ft
    rig.update(100);
    EXPECT_EQ(RaasRig::words(start), (Words{"1", "1000", "Feet", "Remaining"}));
    rig.place(420.0, 270.0, 55.0);    // 1378 ft: still a thousand, said once
    rig.update(100);
    rig.place(280.0, 270.0, 50.0);    // 919 ft
    rig.update(100);
    EXPECT_EQ(RaasRig::words(start), (Words{"1", "1000", "Feet", "Remaining", "5", "100", "Remaining"}));
}

TEST(RaasMapChoice, NothingOffTheMapOrWithTheOptionOff) {
    struct Case {
        const char* name;
        void (*set)();
    } cases[] = {
        {"option off", [] { g_options.RAAS = 0; }},
        {"runway inhibit", [] { g_gpws_inhibit[kInhibitRunway].lever = 1; }},
        {"reference far away", [] { g_gpws_ref_position = LatLon{48.0, -122.0}; }},
    };
    for (const Case& c : cases) {
        RaasRig rig;
        c.set();
        rig.place(2000.0, 270.0, 0.0);
        rig.update(200);
        EXPECT_EQ(RaasRig::words(), Words{}) << c.name;
        EXPECT_EQ(g_airport_map_state, 0) << c.name;
        EXPECT_STREQ(g_airport_map.ident, "") << c.name;
    }
}

// `east_m` east of 09R/27L's west end and `north_m` north of its centre line, on `track` (heading the same).
void put(RaasRig& rig, double east_m, double north_m, double track, double knots) {
    rig.place(east_m, track, knots);
    g_sim_position = gc_destination(&g_sim_position, 0.0, north_m / 1852.0);
    g_irs_position[0] = g_sim_position;
}

// In the air `height` ft above the reference runway (400 ft), the radio altimeter reading `ra`.
void in_the_air(double height, double ra) {
    g_tok_on_ground.value.n = 0.0;
    g_indicated_altitude[0].value = 400.0 + height;
    g_radio_altimeter_valid[0] = 1;
    g_radio_altitude[0] = ra;
}

TEST(RaasInFlight, ApproachingAdvisories) {
    struct Case {
        const char* name;
        double east_m, north_m, track, height;
        double short_length;   // the option's length of a short runway, metres
        Words said;
    } cases[] = {
        {"27L from 2 NM", 3000.0 + 3704.0, 0.0, 270.0, 600.0, 1500.0, {"Approaching", "2", "7", "Left"}},
        {"27L, short", 3000.0 + 3704.0, 0.0, 270.0, 600.0, 3500.0,
         {"Approaching", "2", "7", "Left", "Blank", "3", "1000", "Available"}},
        {"in the 450 to 550 ft band", 3000.0 + 3704.0, 0.0, 270.0, 500.0, 1500.0, {}},
        {"below 300 ft", 3000.0 + 3704.0, 0.0, 270.0, 250.0, 1500.0, {}},
        {"above 750 ft", 3000.0 + 3704.0, 0.0, 270.0, 800.0, 1500.0, {}},
        {"beyond 3 NM", 3000.0 + 6000.0, 0.0, 270.0, 600.0, 1500.0, {}},
        {"tracking 25 degrees off", 3000.0 + 3704.0, 0.0, 245.0, 600.0, 1500.0, {}},
        {"300 m abeam", 3000.0 + 3704.0, 300.0, 270.0, 600.0, 1500.0, {}},
        {"09R from the west", -3704.0, 0.0, 90.0, 600.0, 1500.0, {"Approaching", "0", "9", "Right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaasRig rig;
        g_options.RAAS_ApproachingShortRwyLength = c.short_length;
        put(rig, c.east_m, c.north_m, c.track, 140.0);
        in_the_air(c.height, c.height);
        rig.update(200);
        EXPECT_EQ(RaasRig::words(), c.said);
    }
}

// Landing: OVERRUN GO AROUND when the runway left is shorter than a flare and a stop at this speed need; on the
// ground with the levers at idle, MAX BRAKES MAX REVERSE when braking at 7.2 ft/s2 with a margin would not stop.
TEST(RaasOverrun, AlertsByTheRunwayLeft) {
    struct Case {
        const char* name;
        bool airborne;
        double east_m, knots, lever_angle;
        uint8_t flap_lever;
        int overrun, max_brakes;
    } cases[] = {
        {"over the threshold", true, 3000.0, 140.0, 40.0, 7, 0, 0},
        {"1000 m left in the air", true, 1000.0, 140.0, 40.0, 7, 1, 0},
        {"1000 m left, flaps 10", true, 1000.0, 140.0, 40.0, 4, 0, 0},
        {"1000 m left at idle", true, 1000.0, 140.0, 26.0 - 1.0, 7, 0, 0},
        {"800 m left on the ground at 100 kt", false, 800.0, 100.0, 20.0, 7, 0, 1},
        {"2000 m left on the ground at 100 kt", false, 2000.0, 100.0, 20.0, 7, 0, 0},
        {"800 m left with thrust", false, 800.0, 100.0, 30.0, 7, 0, 0},
        {"250 m left: under 1000 ft", false, 250.0, 60.0, 20.0, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaasRig rig;
        g_flap_lever = c.flap_lever;
        g_thrust_lever_angle[0] = g_thrust_lever_angle[1] = c.lever_angle;
        put(rig, c.east_m, 0.0, 270.0, c.knots);
        if (c.airborne) {
            in_the_air(40.0, 40.0);
        } else {
            g_radio_altimeter_valid[0] = 1;
            g_radio_altitude[0] = 0.0;
        }
        rig.update(60);
        EXPECT_EQ(sound_requests("OverrunGoAround", 1) > 0, c.overrun == 1);
        EXPECT_EQ(g_raas_overrun, c.overrun);
        EXPECT_EQ(sound_requests("MaxBrakesMaxReverse", 1), c.max_brakes);
        EXPECT_EQ(g_raas_max_brakes, c.max_brakes);
    }
}

// The overrun alert repeats 18 updates after the first update that finds it ended, while the runway left is still too short.
TEST(RaasOverrun, RepeatsAfterItsAuralEnds) {
    RaasRig rig;
    g_flap_lever = 7;
    g_thrust_lever_angle[0] = g_thrust_lever_angle[1] = 40.0;
    put(rig, 1000.0, 0.0, 270.0, 140.0);
    in_the_air(40.0, 40.0);
    g_sound_positions["OverrunGoAround"] = 1000;
    rig.update(60);
    EXPECT_EQ(sound_requests("OverrunGoAround", 1), 1);
    g_sound_positions.clear();   // ended: the wait of 18 starts with the first silent update
    rig.update(18);
    EXPECT_EQ(sound_requests("OverrunGoAround", 1), 1);
    rig.update(1);
    EXPECT_EQ(sound_requests("OverrunGoAround", 1), 2);
}

TEST(RaasTaxiway, CautionAbove40KnotsOffTheRunways) {
    struct Case {
        const char* name;
        double north_m, knots;
        Words said;
    } cases[] = {
        {"on a taxiway at 45 kt", 150.0, 45.0, {"CautionOnTaxiway"}},
        {"on a taxiway at 30 kt", 150.0, 30.0, {}},
        {"on the runway at 45 kt", 0.0, 45.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaasRig rig;
        put(rig, 1500.0, c.north_m, 270.0, c.knots);
        rig.update(200);
        Words said = RaasRig::words();
        // The runway's own advisories are not this test's: only the caution counts.
        std::erase_if(said, [](const std::string& w) { return w != "CautionOnTaxiway"; });
        EXPECT_EQ(said, c.said);
    }
}

}  // namespace
