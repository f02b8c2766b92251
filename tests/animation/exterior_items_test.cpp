// The exterior model's trigger, its ground items and the brake hold of the chocks.
#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_records.h"
#include "animation/exterior/exterior_step.h"
#include "controls/ground_items_records.h"
#include "controls/systems_panels/fuel_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "exterior_fixture.h"
#include "sim/key_event_ids.h"
#include "systems/brakes.h"
#include "systems/doors.h"
#include "systems/refuel.h"

namespace {

using Exterior = ExteriorTest;

TEST_F(Exterior, TriggerValuesOutsideTheCodesAreResetAndFractionsLeft) {
    struct Case {
        double value, left;
    } cases[] = {
        {0.7, 0.7},
        {-0.7, -0.7},
        {151.0, 0.0},
        {-3.0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {std::numeric_limits<double>::infinity(), 0.0},
        {4294967297.0, 0.0},   // 1 past 32 bits: not code 1
    };
    for (const Case& c : cases) {
        g_radome_open = 0;
        click(c.value);
        exterior();
        EXPECT_EQ(trigger(), c.left) << c.value;
        EXPECT_EQ(g_radome_open, 0) << c.value;
    }
    click_step(1);
    EXPECT_EQ(trigger(), 0.0);
    EXPECT_EQ(g_radome_open, 1);
}

TEST_F(Exterior, TheRadomeTogglesOnlyWhileTheAircraftMayBeServiced) {
    struct Case {
        const char* what;
        double on_ground, speed;
        uint8_t brake, chocks, after;
    } cases[] = {
        {"parked", 1, 0, 1, 0, 0},     // open before the click: closes
        {"chocked", 1, 0, 0, 1, 0},
        {"brake released", 1, 0, 0, 0, 0},
        {"rolling", 1, 1.0, 1, 0, 0},
        {"airborne", 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        g_tok_on_ground.value.n = c.on_ground;
        g_tok_ground_speed.value.n = c.speed;
        Parking_Brake_Lever_Status = c.brake;
        g_chocks_set = c.chocks;
        g_radome_open = 1;
        click(1);
        exterior_trigger_step();
        EXPECT_EQ(g_radome_open, c.after) << c.what;
        g_radome_open = 0;
        click(1);
        exterior_trigger_step();
        const bool opens = (c.brake || c.chocks) && c.on_ground != 0.0 && c.speed < 1.0;
        EXPECT_EQ(g_radome_open, opens ? 1 : 0) << c.what;
    }
}

TEST_F(Exterior, CargoDoorCodesSendTheirExitAndStrapsNeedAnOpenDoor) {
    click_step(12);   // forward cargo door, the simulator's exit 2
    EXPECT_EQ(g_doors[10].open, 1);
    ASSERT_EQ(sim.set_data.size(), 1u);
    EXPECT_EQ(sim.set_data[0].define_id, 27u);
    EXPECT_EQ(sim.set_data[0].as_double(), 1.0);

    g_tok_on_ground.value.n = 0.0;   // in flight the door is shut, and its exit told so
    click_step(12);
    EXPECT_EQ(g_doors[10].open, 0);
    ASSERT_EQ(sim.set_data.size(), 2u);
    EXPECT_EQ(sim.set_data[1].define_id, 27u);
    EXPECT_EQ(sim.set_data[1].as_double(), 0.0);

    g_tok_on_ground.value.n = 1.0;
    click_step(16);   // the aft entry door's strap, with the door closed
    EXPECT_EQ(g_door_straps[1], 0.0);
    g_doors[4].open = 1;
    g_doors[4].position = 100.0;   // a strap goes across a door only once it stands fully open
    click_step(16);
    EXPECT_EQ(g_door_straps[1], 10.0);
    click_step(16);
    EXPECT_EQ(g_door_straps[1], 0.0);
}

TEST_F(Exterior, TheFuelServicePanelKeepsItsEndsAndClicksOnlyOnAChange) {
    g_refuel_mode_switch = 0;
    g_refuel_mode_timer = -1;
    click_step(61);
    EXPECT_EQ(g_refuel_mode_switch, 0);
    EXPECT_EQ(g_refuel_mode_timer, 18);
    g_refuel_mode_switch = 2;
    g_refuel_mode_timer = 3;
    click_step(62);
    EXPECT_EQ(g_refuel_mode_switch, 2);
    EXPECT_EQ(g_refuel_mode_timer, 18);
    g_refuel_mode_switch = 1;
    click_step(61);
    EXPECT_EQ(g_refuel_mode_switch, 0);
    EXPECT_EQ(plays("Selector"), 1);
    g_refuel_mode_switch = 3;   // beyond its top, as an outside writer may leave it
    g_refuel_mode_timer = -1;
    click_step(62);
    EXPECT_EQ(g_refuel_mode_switch, 2);
    EXPECT_EQ(g_refuel_mode_timer, 18);
    EXPECT_EQ(plays("Selector"), 2);

    clear();
    g_refuel_valve_switch[0] = 1;
    g_refuel_switch_timer[0] = -1;
    click_step(63);   // already open: no click, no timer
    EXPECT_EQ(g_refuel_valve_switch[0], 1);
    EXPECT_EQ(g_refuel_switch_timer[0], -1);
    EXPECT_EQ(plays("FuelPumpSwitch"), 0);
    click_step(68);   // the centre valve closed already: nothing; opened: a click
    EXPECT_EQ(plays("FuelPumpSwitch"), 0);
    click_step(67);
    EXPECT_EQ(g_refuel_valve_switch[2], 1);
    EXPECT_EQ(g_refuel_switch_timer[2], 12);
    EXPECT_EQ(plays("FuelPumpSwitch"), 1);
}

TEST_F(Exterior, TheWheelWellLightCodesSetAPositionAndPilotCallReleases) {
    for (int code : {70, 70, 69, 69}) {
        const uint8_t want = code == 70;
        click_step(code);
        EXPECT_EQ(g_ext_nose_gear_light, want) << code;
    }
    click_step(71);
    EXPECT_GT(g_ext_pilot_call.timer, 2);
    click_step(72);
    EXPECT_EQ(g_ext_pilot_call.timer, 2);
}

TEST_F(Exterior, CoversShowTheirFlagUnlessTheEngineOrApuRunsAndTheTatCoverIsNeverShown) {
    for (int code = 19; code <= 29; ++code) click_step(code);
    for (int c = 0; c < kGroundEquipmentCount; ++c) EXPECT_EQ(g_ground_equipment[c], 1) << c;
    EXPECT_EQ(written("Animation_Engine_1_Cover_Dispplay_VAL").back(), 1.0);
    // The left AOA cover's variable shows the left AOA cover alone.
    clear();
    click_step(21);
    EXPECT_EQ(g_ground_equipment[2], 0);
    EXPECT_TRUE(written("Animation_Probe_L_AOA_Cover_Dispplay_VAL").empty());

    clear();
    token_record(131)->value.n = 1.0;   // engine 1 burns fuel
    exterior();
    EXPECT_EQ(g_ground_equipment[8], 0);
    EXPECT_EQ(written("Animation_Engine_1_Cover_Dispplay_VAL"), std::vector<double>{0.0});
    EXPECT_EQ(g_ground_equipment[9], 1);

    Parking_Brake_Lever_Status = 0;   // released without chocks: every cover comes off
    exterior();
    for (int c = 0; c < kGroundEquipmentCount; ++c) EXPECT_EQ(g_ground_equipment[c], 0) << c;
}

TEST_F(Exterior, OneChockHoldsTheBrakesOnceAndTheLastRemovedReleasesThem) {
    using namespace key_event;
    g_frame_count = 15;
    click_step(54);   // the nose chock, before the simulator has settled
    EXPECT_EQ(g_ground_covers[8].placed, 1);
    for (; g_frame_count <= 20; ++g_frame_count) exterior();
    EXPECT_TRUE(sim.key_events.empty());
    EXPECT_EQ(g_chocks_set, 0);
    exterior(3);
    EXPECT_EQ(keys(kLeftBrakeAxis, 16383), 1u);
    EXPECT_EQ(keys(kRightBrakeAxis, 16383), 1u);
    EXPECT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(g_chocks_set, 1);
    EXPECT_EQ(g_brake_cmd, 16383);
    EXPECT_EQ(written("Jexa_NLG_Aft_Chock_VAL").back(), 60.0);

    Parking_Brake_Lever_Status = 0;   // the chocks alone keep the ground items usable
    click_step(46);
    click_step(54);   // the nose chock off, one left
    exterior(2);
    EXPECT_EQ(sim.key_events.size(), 2u);
    click_step(46);   // the last one off
    exterior(2);
    EXPECT_EQ(keys(kLeftBrakeAxis, -16383), 1u);
    EXPECT_EQ(keys(kRightBrakeAxis, -16383), 1u);
    EXPECT_EQ(sim.key_events.size(), 4u);
    EXPECT_EQ(g_chocks_set, 0);
    EXPECT_EQ(g_brake_cmd, -16383);
    EXPECT_EQ(g_brake_echo_left, 1);
    EXPECT_EQ(g_brake_echo_right, 1);
}

TEST_F(Exterior, ConesAndChocksClearOnceSettledWhenTheAircraftMoves) {
    struct Case {
        double speed;
        int frame;
        uint8_t cone, chock;
    } cases[] = {
        {0.0, 100, 1, 1},
        {0.05, 100, 1, 1},
        {0.1, 100, 1, 0},   // chocks go at 0.1 kt, cones at 1
        {1.0, 100, 0, 0},
        {5.0, 20, 1, 1},    // nothing cleared before frame 21
    };
    for (const Case& c : cases) {
        g_safety_cones[4] = 1;
        g_ground_covers[3].placed = 1;
        g_tok_ground_speed.value.n = c.speed;
        g_frame_count = c.frame;
        exterior();
        EXPECT_EQ(g_safety_cones[4], c.cone) << c.speed;
        EXPECT_EQ(g_ground_covers[3].placed, c.chock) << c.speed;
    }
}

TEST_F(Exterior, TowingCodesAlikeMoveTheLeverThenThePinAndTakeThemBack) {
    for (int code : {59, 60}) {
        click_step(code);
        EXPECT_EQ(g_tow_pin_inserted, 1) << code;
        exterior(6);
        EXPECT_EQ(g_towing_lever_pos, 50.0) << code;
        EXPECT_EQ(g_tow_pin, 8.0) << code;   // the pin follows once the lever is out
        exterior(6);
        EXPECT_EQ(g_tow_pin, 50.0) << code;
        click_step(code);   // removed: the pin first, then the lever
        exterior(6);
        EXPECT_EQ(g_tow_pin, 0.0) << code;
        EXPECT_EQ(g_tow_pin_inserted, 0) << code;
        EXPECT_EQ(g_towing_lever_pos, 50.0) << code;
        exterior(7);
        EXPECT_EQ(g_towing_lever_pos, 0.0) << code;
    }
    // Clicked again before the pin is in: both requests cleared and the lever comes back.
    click_step(59);
    exterior(3);
    click_step(59);
    EXPECT_EQ(g_tow_lever_request, 0);
    EXPECT_EQ(g_tow_pin_request, 0);
    exterior(8);
    EXPECT_EQ(g_tow_pin_inserted, 0);
    EXPECT_EQ(g_towing_lever_pos, 0.0);
    const std::vector<double> lever = written("Jexa_Towing_Lever_VAL");
    EXPECT_EQ(std::count(lever.begin(), lever.end(), 50.0), 2);
}

TEST_F(Exterior, WritesGoByChangeUnlessForcedAndCabinTablesOpenAtTheirRates) {
    exterior();
    clear();
    exterior();
    EXPECT_TRUE(written("Jexa_Towing_Lever_VAL").empty());
    EXPECT_EQ(written("Animation_TAT_Display_VAL"), std::vector<double>{1.0});   // every call
    exterior(1, AnimationPass::kRefresh);
    EXPECT_EQ(written("Jexa_Towing_Lever_VAL"), std::vector<double>{0.0});
    EXPECT_EQ(written("Animation_CabinSeatTable_36_VAL"), std::vector<double>{0.0});

    clear();
    click_step(120);   // seat table 36
    click_step(91);    // first-class table 1
    exterior(16);
    EXPECT_EQ(g_seat_tables[35], 1);
    EXPECT_EQ(written("Animation_CabinSeatTable_36_VAL"), run_of(2.5, 40.0, 2.5));
    const std::vector<double> first = written("Animation_CabinFirstClassSeatTable_01_VAL");
    ASSERT_EQ(first.size(), 17u);
    EXPECT_DOUBLE_EQ(first.back(), 25.5);
}

// The names looked up, as a model that declares every name but the towing lever answers them.
std::vector<std::string> g_lookups;

TEST_F(Exterior, AVariableTheModelDoesNotDeclareIsLookedUpAndWrittenEveryCall) {
    g_lookups.clear();
    sim.api.check_named_variable = [](const char* name) {
        g_lookups.emplace_back(name);
        if (std::string(name) == "Jexa_Towing_Lever_VAL") return -1;
        return fake::Sim::current()->api.register_named_variable(name);
    };
    exterior(3);
    const auto lookups = [](const char* name) { return std::count(g_lookups.begin(), g_lookups.end(), name); };
    EXPECT_EQ(lookups("Jexa_Towing_Lever_VAL"), 3);
    EXPECT_EQ(lookups("Jexa_Towing_Lever_Lock_Pin_VAL"), 1);   // declared: written once, by change after
    EXPECT_EQ(lookups("Animation_GND_ELEC_VEHICLE_LINE_VAL"), 1);
}

}  // namespace

// The last thirty codes are the cabin's window shades, fifteen a side, clicked as the cabin takes them.
TEST_F(Exterior, ShadeCodesClickTheirSidesShades) {
    for (const auto& [code, side, shade] : {std::tuple{121, 0, 0}, {135, 0, 14}, {136, 1, 0}, {150, 1, 14}}) {
        click(code);
        exterior_trigger_step();
        EXPECT_EQ(g_shade_clicks[side][shade], 2) << code << ": a shade still open is asked closed";
    }
    EXPECT_EQ(g_shade_clicks[0][1], 0);
    g_shades_locked = 1;
    click(122);
    exterior_trigger_step();
    EXPECT_EQ(g_shade_clicks[0][1], 0) << "held open for the takeoff";
}
