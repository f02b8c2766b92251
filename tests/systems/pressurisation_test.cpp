/*
 * Runs the pressurisation and equipment cooling updates a set number of times through the
 * fixture's run helper and checks the cabin, the lamps and the altitude windows. One update is an
 * eighteenth of a second at normal rate, so exact expected values follow from the number of
 * updates. Injected failures are cleared at the end of the test that set them.
 */
#include "systems/pressurisation.h"

#include <cmath>

#include "air_systems_fixture.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "systems/doors.h"
#include "systems/failures.h"
#include "systems/system_steps.h"

namespace {

class Pressurisation : public AirSystems {
protected:
    void SetUp() override {
        AirSystems::SetUp();
        // Aircraft at 5000 ft and cabin at 0 give a known difference of 5000 ft.
        g_tok_altitude.value.n = 5000.0;
        g_cabin_altitude = 0.0;
    }
};

TEST_F(Pressurisation, OpenDoorMovesTheCabinAtFiftyTimesTheDifference) {
    g_doors[0].position = 100.0;
    run(update_pressurisation, 1);
    EXPECT_DOUBLE_EQ(g_cabin_vs, 50.0 * 5000.0);
    // 250000 ft per minute is 4166.7 ft per second, and one update of 1/18 second moves the cabin
    // by 231.5 ft.
    EXPECT_NEAR(g_cabin_altitude, 50.0 * 5000.0 / 60.0 / 18.0, 1e-9);
}

TEST_F(Pressurisation, RateTwoDoublesTheChangePerUpdate) {
    g_doors[0].position = 100.0;
    g_sim_rate = 2.0;
    run(update_pressurisation, 1);
    EXPECT_NEAR(g_cabin_altitude, 2.0 * 50.0 * 5000.0 / 60.0 / 18.0, 1e-9);
}

TEST_F(Pressurisation, AltitudeWindowsTable) {
    struct Case {
        int32_t flt, land;
        uint8_t flt_cells[5], land_cells[5];
    };
    // A cell holds the digit itself, 10 for a minus sign or 11 for a blank. 34760 rounds to 35000
    // and 1276 to 1300. 123456 rounds to 123500 and keeps 23500; -123456 becomes -123450 and keeps
    // the sign and 3450.
    const Case cases[] = {
        {-1000, -1000, {10, 1, 0, 0, 0}, {10, 1, 0, 0, 0}},
        {35000, 1250, {3, 5, 0, 0, 0}, {11, 1, 2, 5, 0}},
        {-10000, -10000, {11, 11, 11, 11, 0}, {11, 11, 11, 11, 0}},
        {34760, 1276, {3, 5, 0, 0, 0}, {11, 1, 3, 0, 0}},      // rounded to 500 and 50
        {123456, -123456, {2, 3, 5, 0, 0}, {10, 3, 4, 5, 0}},  // a value too wide keeps its lowest digits
    };
    for (const Case& c : cases) {
        g_flt_alt = c.flt;
        g_land_alt = c.land;
        format_altitude_windows();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(g_flt_alt_digit[i], c.flt_cells[i]) << c.flt << " cell " << i;
            EXPECT_EQ(g_land_alt_digit[i], c.land_cells[i]) << c.land << " cell " << i;
        }
    }
    // 0 is the lights test position, in which the cells show 8.
    Lights_Test_Status = 0;
    format_altitude_windows();
    EXPECT_EQ(g_flt_alt_digit[0], 8);
    Lights_Test_Status = 1;
}

TEST_F(Pressurisation, CoolingOffLightComesThreeHundredSixtyUpdatesAfterItsFanStops) {
    // Gets the fan running first, so that the failure below stops it and starts the delay.
    run(update_equipment_cooling, 5);
    EXPECT_EQ(g_cooling_fan_on[0], 1);
    EXPECT_EQ(g_lamp_cooling_off[0], 0);
    g_fail_equip_cooling_supply = 1;
    run(update_equipment_cooling, 360);
    EXPECT_EQ(g_lamp_cooling_off[0], 0);
    run(update_equipment_cooling, 1);
    EXPECT_EQ(g_lamp_cooling_off[0], 2);
    EXPECT_EQ(g_lamp_cooling_off[1], 0);
    g_fail_equip_cooling_supply = 0;
}

TEST_F(Pressurisation, AutoFailLightsWithAChannelLost) {
    g_fail_press_auto_ch1 = 1;
    run(update_pressurisation, 1);
    EXPECT_EQ(g_lamp_auto_fail, 2);
    EXPECT_EQ(g_lamp_altn, 2) << "one channel left";
    g_fail_press_auto_ch1 = 0;
}

TEST_F(Pressurisation, ANonFiniteAltitudeLeavesTheCabinAsItWas) {
    run(update_pressurisation, 5);
    const double cabin = g_cabin_altitude;
    g_tok_altitude.value.n = std::nan("");
    run(update_pressurisation, 5);
    EXPECT_DOUBLE_EQ(g_cabin_altitude, cabin);
    g_tok_altitude.value.n = 5000.0;
    // Finite results after recovery show that no NaN was stored in the cabin state, where it would
    // have spread through every later update.
    run(update_pressurisation, 5);
    EXPECT_TRUE(std::isfinite(g_cabin_altitude));
    EXPECT_TRUE(std::isfinite(g_cabin_diff));
}

}  // namespace
