// Runway awareness: what it says on and about the runways of the test airport, word by word.
#include <gtest/gtest.h>

#include "raas_fixture.h"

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

}  // namespace
