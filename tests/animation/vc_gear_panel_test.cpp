// The Fuel, Hydraulics and Gear panels: their codes on their switches' own state, the gear lever's and the
// autobrake's travel, and the needles' scales.
#include <cmath>
#include <limits>

#include "animation/vc/vc_panels.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/brakes.h"
#include "systems/fuel.h"
#include "systems/lever_records.h"
#include "vc_fixture.h"

namespace {

using VcGear = VcTest;

// Feeds codes and gauge values to three panels and checks the switch states, the sounds and the
// exact travel of the moving parts. A code that names a position acts only when the switch is
// elsewhere, while the crossfeed code toggles. Two parts move in stages: the autobrake knob waits
// for its detent, and the steering switch needs its guard opened by an earlier touch. Needles have
// no such travel and show their scaled value after one update.
constexpr const char* kGearTrigger = "VC_Gear_trigger_VAL";
constexpr const char* kFuelTrigger = "VC_Fuel_trigger_VAL";
constexpr const char* kHydTrigger = "VC_Hydraulics_trigger_VAL";

TEST_F(VcGear, TheTriggerTruncatesItsCodeAndResetsOneBeyondItsRange) {
    g_gear_lever = 0;
    step();
    set_named(kGearTrigger, 0.5);
    step();
    EXPECT_EQ(sim.named_vars[kGearTrigger], 0.5);
    EXPECT_EQ(g_gear_lever, 0);
    set_named(kGearTrigger, 15);
    step();
    EXPECT_EQ(sim.named_vars[kGearTrigger], 0.0);
    EXPECT_EQ(g_gear_lever, 0);
    // 2.9 is cut to 2, not rounded to 3, and code 2 puts the lever down. The earlier 0.5 stayed in
    // the variable because it never made a whole code, while 15 was cleared without moving
    // anything.
    set_named(kGearTrigger, 2.9);
    step();
    EXPECT_EQ(g_gear_lever, 1);
    EXPECT_EQ(sim.named_vars[kGearTrigger], 0.0);
}

TEST_F(VcGear, TheGearLeverTravelsAtItsOwnRateAndASecondDownCodeIsSilent) {
    g_gear_lever = 0;
    step();
    clear();
    set_named(kGearTrigger, 2);
    step(25);
    // 22 steps of 4.5 reach 99, and the 23rd is cut to 1 so that the lever ends on 100. The last
    // two of the 25 updates write nothing.
    std::vector<double> travel = run_of(4.5, 99.0, 4.5);
    travel.push_back(100.0);
    EXPECT_EQ(written("VC_Gear_Lever_VAL"), travel);
    EXPECT_EQ(travel.size(), 23u);
    EXPECT_EQ(plays("GearLever"), 1);
    set_named(kGearTrigger, 2);
    step();
    EXPECT_EQ(plays("GearLever"), 1);
    EXPECT_EQ(g_gear_lever, 1);
}

TEST_F(VcGear, TheAutobrakeKnobWaitsAtFortyForTheMaxDetent) {
    g_autobrake_selector = 4;
    // Brings the knob to rest at 40 first. At 2.5 an update that takes 16 updates from 0, and an
    // unfinished move would mix with the sequence checked below.
    step(20);
    clear();
    set_named(kGearTrigger, 10);
    std::vector<std::pair<double, double>> seen;
    for (int i = 0; i < 12; ++i) {
        step();
        seen.emplace_back(sim.named_vars["VC_Autobrake_SW_VAL"], sim.named_vars["VC_Autobrake_Detent_SW_VAL"]);
    }
    // Each pair is the knob and its detent after one update. The detent rises by 2.25 and is cut
    // to 10 on the fifth update, the knob sets off on the sixth, and on the ninth it reaches 50
    // while the detent already starts down by 3.75. A change in the order of knob and detent would
    // move one column against the other.
    const std::vector<std::pair<double, double>> expected = {
        {40, 2.25}, {40, 4.5}, {40, 6.75}, {40, 9},     {40, 10},  {42.5, 10},
        {45, 10},   {47.5, 10}, {50, 6.25}, {50, 2.5},  {50, 0},   {50, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(g_autobrake_selector, 5);
    // Going back down never lifts the detent.
    clear();
    set_named(kGearTrigger, 9);
    step(6);
    // Four steps of 2.5 bring the knob back to 40. The detent has no write at all, so it stays at
    // 0 throughout.
    EXPECT_EQ(written("VC_Autobrake_SW_VAL"), run_of(47.5, 40.0, -2.5));
    EXPECT_TRUE(written("VC_Autobrake_Detent_SW_VAL").empty());
}

TEST_F(VcGear, NeedlesFollowTheirScalesAndKeepTheirPlaceOnANonNumber) {
    struct Case {
        const char* what;
        double* source;
        double value;
        const char* name;
        double shown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fuel shows its temperature plus 56, so 70 gives 126 with no stop at the scale's end. Brake
    // pressure is divided by 40, and the tiller shows (angle + 78) / 156 x 100. The NaN and
    // infinity rows expect the value left by the row before them, so the order of these rows
    // matters.
    const Case cases[] = {
        {"fuel at -56 C", &g_fuel_temp_display, -56.0, "VC_Fuel_Temp_Needle_VAL", 0.0},
        {"fuel at +56 C", &g_fuel_temp_display, 56.0, "VC_Fuel_Temp_Needle_VAL", 112.0},
        {"fuel beyond the scale", &g_fuel_temp_display, 70.0, "VC_Fuel_Temp_Needle_VAL", 126.0},
        {"fuel temperature no number", &g_fuel_temp_display, nan, "VC_Fuel_Temp_Needle_VAL", 126.0},
        {"3000 psi", &g_brake_pressure_gauge, 3000.0, "VC_Brake_Pressure_needle_VAL", 75.0},
        {"tiller full left", &g_tiller_angle, -78.0, "VC_Nose_Wheel_Steering_Wheel_VAL", 0.0},
        {"tiller centred", &g_tiller_angle, 0.0, "VC_Nose_Wheel_Steering_Wheel_VAL", 50.0},
        {"tiller full right", &g_tiller_angle, 78.0, "VC_Nose_Wheel_Steering_Wheel_VAL", 100.0},
        {"tiller infinite", &g_tiller_angle, std::numeric_limits<double>::infinity(),
         "VC_Nose_Wheel_Steering_Wheel_VAL", 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.source = c.value;
        step();
        EXPECT_DOUBLE_EQ(sim.named_vars[c.name], c.shown);
    }
}

TEST_F(VcGear, PositionCodesActOnlyWhereTheSwitchIsNot) {
    // Each row sets up a switch, sends a code, tests the state and ends with 1 where the switch
    // moves or 0 where it is already there. In the second kind the state looks the same with or
    // without an action, so that last number is what tells them apart. The two right-hand pump
    // rows also test the neighbouring pump, which would catch codes that are swapped.
    const CodeCase cases[] = {
        {"centre left pump off", kFuelTrigger, [] { Fuel_CENTER_L_Switch_Status = 1; }, 3,
         [] { return Fuel_CENTER_L_Switch_Status == 0; }, 1},
        {"centre left pump off when off", kFuelTrigger, [] { Fuel_CENTER_L_Switch_Status = 0; }, 3,
         [] { return Fuel_CENTER_L_Switch_Status == 0; }, 0},
        {"right forward pump on", kFuelTrigger, [] { Fuel_R_FWD_Switch_Status = 0; }, 10,
         [] { return Fuel_R_FWD_Switch_Status == 1 && Fuel_R_AFT_Switch_Status == 1; }, 1},
        {"right aft pump off", kFuelTrigger, [] { Fuel_R_AFT_Switch_Status = 1; }, 13,
         [] { return Fuel_R_AFT_Switch_Status == 0 && Fuel_R_FWD_Switch_Status == 1; }, 1},
        {"engine 2 pump on when on", kHydTrigger, [] { ENG_2_HYD_Switch_Status = 1; }, 3,
         [] { return ENG_2_HYD_Switch_Status == 1; }, 0},
        {"electric 1 pump on", kHydTrigger, [] { ELEC_1_HYD_Switch_Status = 0; }, 5,
         [] { return ELEC_1_HYD_Switch_Status == 1; }, 1},
        {"electric 2 pump off when off", kHydTrigger, [] { ELEC_2_HYD_Switch_Status = 0; }, 8,
         [] { return ELEC_2_HYD_Switch_Status == 0; }, 0},
        {"parking brake set when set", kGearTrigger, [] { Parking_Brake_Lever_Status = 1; }, 8,
         [] { return Parking_Brake_Lever_Status == 1; }, 0},
        {"parking brake released", kGearTrigger, [] { Parking_Brake_Lever_Status = 1; }, 7,
         [] { return Parking_Brake_Lever_Status == 0; }, 1},
        {"autobrake below RTO", kGearTrigger, [] { g_autobrake_selector = 0; }, 9,
         [] { return g_autobrake_selector == 0; }, 0},
    };
    run_code_cases(cases);
}

TEST_F(VcGear, TheCrossfeedCodeTogglesEveryTime) {
    // The starting position is read, not assumed, so the test holds from either side. The second
    // press has to bring back exactly this value.
    const uint8_t before = Fuel_Crossfeed_Selector_Status;
    set_named(kFuelTrigger, 1);
    step();
    EXPECT_NE(Fuel_Crossfeed_Selector_Status, before);
    set_named(kFuelTrigger, 1);
    step();
    EXPECT_EQ(Fuel_Crossfeed_Selector_Status, before);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(VcGear, TheSteeringGuardOpensFirstAndItsLeverFollowsTheSecondTouch) {
    step(8);
    clear();
    set_named(kGearTrigger, 5);
    step(6);
    // The first touch moves just the cover, in four of the six updates. The second touch carries
    // the same code, but now finds the guard open and moves the switch from 10 down to 0.
    EXPECT_EQ(written("VC_Gear_Steering_SW_Cover_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_TRUE(written("VC_Gear_Steering_SW_VAL").empty());
    set_named(kGearTrigger, 5);
    step(6);
    EXPECT_EQ(written("VC_Gear_Steering_SW_VAL"), run_of(7.5, 0.0, -2.5));
}

}  // namespace
