/*
 * Calls the handlers for lights, signs, guarded switches, call buttons and crew items directly,
 * then reads the global switch states and timers. Guards and buttons are released by the system
 * steps, so tests run update_lights, update_oxygen, update_doors or update_passenger_signs a
 * counted number of times. Several checks rely on the starting values the fixture leaves, such as
 * a position light at 1 or a closed guard at 0.
 */
#include "controls/systems_panels/lights_panel.h"
#include "support/controls_fixture.h"
#include "sim/module_context.h"
#include "state/options.h"
#include "systems/system_steps.h"

namespace {

class LightsPanel : public ControlsTest {};

// Without the option, position 1 does not exist: a set to 1 is ignored and a step goes from 0 to 2
// and back. With it, light 2 steps through 1, and a set to 3 leaves the switch at 2.
TEST_F(LightsPanel, LandingLightsTwoOrThreePositions) {
    g_options.LandingLlightAlternateFlash = 0;
    ctl_landing_light_1_set(1, 1);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 0);
    ctl_landing_light_1_inc(1);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 2);
    ctl_landing_light_1_dec(1);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 0);

    g_options.LandingLlightAlternateFlash = 1;
    ctl_landing_light_2_inc(1);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 1);
    ctl_landing_light_2_set(1, 2);
    ctl_landing_light_2_set(1, 3);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 2);
    ctl_landing_light_2_dec(1);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 1);
}

// The middle position is 1. Steps stop at 0 and 2, and the dome light ignores both 3 and -1.
TEST_F(LightsPanel, PositionAndDomeLightsAreOffInTheMiddle) {
    EXPECT_EQ(Position_Light_Switch_Status, 1);
    ctl_position_light_dec(1);
    ctl_position_light_dec(1);
    EXPECT_EQ(Position_Light_Switch_Status, 0);
    ctl_position_light_set(1, 2);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    ctl_position_light_inc(1);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    ctl_dome_light_set(1, 3);
    ctl_dome_light_set(1, -1);
    EXPECT_EQ(Dome_Light_Switch_Status, 1);
}

// Status 0 is the closed guard, 2 the open guard with the switch armed and 3 is ON. The first step
// only opens the guard, the second moves the switch. ON holds the guard open for 100 updates; back
// at 2 it closes on the 18th.
TEST_F(LightsPanel, EmergencyLightGuardOpensMovesAndClosesOnlyArmed) {
    g_frame_count = 10;   // the lights step runs from the fifth counted frame
    ctl_emergency_light_inc(1, 1);
    EXPECT_EQ(Emergency_Light_Switch_Status, 2);
    ctl_emergency_light_inc(1, 1);
    EXPECT_EQ(Emergency_Light_Switch_Status, 3);
    updates(update_lights, 100);
    EXPECT_EQ(Emergency_Light_Switch_Status, 3);
    ctl_emergency_light_dec(1, 1);
    EXPECT_EQ(Emergency_Light_Switch_Status, 2);
    updates(update_lights, 17);
    EXPECT_EQ(Emergency_Light_Switch_Status, 2);
    update_lights();
    EXPECT_EQ(Emergency_Light_Switch_Status, 0);
    // The status drops to 0 with the guard, while the switch position itself stays at 2. One more
    // update takes the timer to its idle value of -1.
    EXPECT_EQ(g_emergency_light_position, 2);
    update_lights();
    EXPECT_EQ(g_emergency_light_guard.timer, -1);

    ctl_emergency_light_set(1, 0, 0);  // out of range: only the guard time
    EXPECT_EQ(Emergency_Light_Switch_Status, 0);
    EXPECT_EQ(g_emergency_light_guard.timer, 18);
    // A last argument of 1 takes the switch from the closed guard to 1 in a single call, where the
    // steps above needed one call just to open it.
    ctl_emergency_light_set(1, 1, 1);
    EXPECT_EQ(Emergency_Light_Switch_Status, 1);
    EXPECT_EQ(g_emergency_light_position, 1);
}

// The oxygen guard stays open while the switch is at 2, here for 40 updates. Once toggled back to
// 1 it lasts 17 updates and closes on the 18th.
TEST_F(LightsPanel, OxygenAndEltGuards) {
    ctl_oxygen_switch_set(1, 2, 0);  // closed: opens only
    EXPECT_EQ(Oxygen_Switch_Status, 1);
    ctl_oxygen_switch_set(1, 2, 0);
    EXPECT_EQ(Oxygen_Switch_Status, 2);
    updates(update_oxygen, 40);
    EXPECT_EQ(Oxygen_Switch_Status, 2);
    ctl_oxygen_switch_toggle(1, 1);
    EXPECT_EQ(Oxygen_Switch_Status, 1);
    updates(update_oxygen, 17);
    EXPECT_EQ(Oxygen_Switch_Status, 1);
    update_oxygen();
    EXPECT_EQ(Oxygen_Switch_Status, 0);

    ctl_elt_switch_toggle(1, 0);  // value 0 on a closed guard moves the switch
    EXPECT_EQ(ELT_Switch_Status, 1);
    // The value 5 is no switch position, yet it still starts the full guard time of 18.
    ctl_elt_switch_set(1, 5, 1);
    EXPECT_EQ(g_elt_guard.timer, 18);
    updates(update_passenger_signs, 18);
    EXPECT_EQ(ELT_Switch_Status, 0);
}

TEST_F(LightsPanel, SignsStepWithinRange) {
    ctl_no_smoking_inc(1);
    ctl_no_smoking_inc(1);
    EXPECT_EQ(No_Smoking_Switch_Status, 2);
    ctl_fasten_belts_set(1, 0);
    ctl_fasten_belts_set(1, 3);
    EXPECT_EQ(Fasten_Belts_Switch_Status, 0);
    ctl_fasten_belts_dec(1);
    EXPECT_EQ(Fasten_Belts_Switch_Status, 0);
}

// Light 13 answers only with the airstair option; until then its timer stays at the idle -1. A
// press starts 12 and the release shortens this, so two updates are enough to reach 0.
TEST_F(LightsPanel, PressToTestLightsAndTheAirstairOption) {
    ctl_door_light_press(1, 13, 0);
    EXPECT_EQ(g_door_lights[13].timer, -1);
    g_options.AirStair = 1;
    ctl_door_light_press(1, 13, 0);
    EXPECT_EQ(g_door_lights[13].timer, 12);
    ctl_door_light_press(1, 14, 0);
    ctl_door_light_press(1, 13, 1);
    updates(update_doors, 2);
    EXPECT_EQ(g_door_lights[13].timer, 0);
    ctl_not_armed_light_press(1, 0);
    g_frame_count = 10;
    // Twelve updates bring the timer to 0 and the thirteenth to -1.
    updates(update_lights, 13);
    EXPECT_EQ(g_not_armed_light.timer, -1);
}

// The release does not lift the button; it leaves a timer of 2, and the second update clears the
// pressed state.
TEST_F(LightsPanel, CallButtonsStayPressedUntilTheirTimerEnds) {
    ctl_attend_call_press(1, 0);
    ctl_attend_call_press(1, 1);
    EXPECT_EQ(g_attend_call.timer, 2);
    update_passenger_signs();
    EXPECT_EQ(g_attend_call.pressed, 1);
    update_passenger_signs();
    EXPECT_EQ(g_attend_call.pressed, 0);
    ext_pilot_call_press(0);
    EXPECT_EQ(g_ext_pilot_call.play, 1);
    EXPECT_EQ(g_ext_pilot_call.timer, 12);
}

// Index 5 is the aft electronics knob, which stops at 20 after 25 steps. The value 21, knob 6, map
// light 2 and crew station 4 are all beyond the end, and the neighbouring values checked
// afterwards must not have changed.
TEST_F(LightsPanel, KnobsAndCrewItemsStopAtTheirBounds) {
    for (int i = 0; i < 25; ++i) ctl_panel_light_knob_inc(1, 5);
    EXPECT_EQ(Aft_Electronics_Panel_Light_Switch_Status, 20);
    ctl_panel_light_knob_set(1, 0, 21);
    ctl_panel_light_knob_set(1, 6, 3);
    EXPECT_EQ(CAPT_Main_Panel_Light_Switch_Status, 0);
    g_map_light[1] = 20;
    ctl_map_light_inc(1);
    ctl_map_light_inc(2);
    EXPECT_EQ(g_map_light[1], 20);
    g_crew_checklist_pos[0] = 25.0;
    ctl_crew_item_pos_inc(0);
    EXPECT_EQ(g_crew_checklist_pos[0], 25.0);
    ctl_crew_station_toggle(3);
    EXPECT_EQ(g_sun_visor[3], 100);
    ctl_crew_station_toggle(3);
    ctl_crew_station_toggle(4);
    EXPECT_EQ(g_sun_visor[3], 0);
}

// The test button outlasts its timer by one update: it is still pressed after 23 and released on
// the 24th. In ctl_crew_station_switch the last argument picks the action: 0 and 1 press and
// release, 3 moves the emergency selector.
TEST_F(LightsPanel, CrewMaskTestAndEmergencyPush) {
    ctl_crew_station_press(1, 2);
    EXPECT_EQ(g_crew_masks[2].test.timer, 23);
    updates(update_oxygen, 23);
    EXPECT_EQ(g_crew_masks[2].test_pressed, 1);
    update_oxygen();
    EXPECT_EQ(g_crew_masks[2].test_pressed, 0);

    ctl_crew_station_switch(1, 0, 0);
    ctl_crew_station_switch(1, 0, 1);
    EXPECT_EQ(g_crew_masks[0].emergency.timer, 2);
    updates(update_oxygen, 3);
    EXPECT_EQ(g_crew_masks[0].emergency_pressed, 0);
    ctl_crew_station_switch(1, 0, 3);
    EXPECT_EQ(g_crew_masks[0].emergency_selector, 1);
    ctl_crew_station_flip(1, 0);
    EXPECT_EQ(g_crew_masks[0].normal_100, 1);
}

}  // namespace
