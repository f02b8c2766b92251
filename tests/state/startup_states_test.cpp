// The cold-and-dark and engines-running cockpits: their switches, the chocks and cones of a stopped aircraft,
// the engines started in the simulator, the IRS selectors stepped and the parking brake following the simulator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "cdu/keys/cdu_key_queue.h"
#include "controls/display_controls_records.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/ground_items_records.h"
#include "controls/panel_switches.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "displays/display_unit.h"
#include "hud/isfd_state.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "systems/apu.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/ice_rain.h"

namespace startup_states_test {

namespace {

// The tests call the apply functions directly, with no update step between the call and the
// checks, and read the cockpit's globals. SetUp runs once per test and not per case, so each loop
// presets the values it checks.
class StartupStates : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        simconnect_open_link();
        state_sections_startup();
        // Opening the link and starting the sections may already have written to the fake
        // simulator. Clearing here leaves set_data() with what the test itself causes.
        sim.set_data.clear();
    }
    // Pairs of define id and value in the order sent, so that one comparison with an expected list
    // catches a missing, an extra and a reordered write.
    std::vector<std::pair<uint32_t, double>> set_data() const {
        std::vector<std::pair<uint32_t, double>> out;
        for (const fake::SetData& d : sim.set_data) out.emplace_back(d.define_id, d.as_double());
        return out;
    }
};

// The aircraft counts as stopped at 0 knots but not at 0.1. NaN compares false with everything, so
// a check written as "not faster than the limit" would take it for stopped; the third case rules
// that out.
TEST_F(StartupStates, ColdAndDarkPlacesChocksOnlyOnAStoppedAircraftOnTheGround) {
    struct Case {
        double on_ground, knots;
        uint8_t placed;
    } cases[] = {
        {1.0, 0.0, 1},
        {1.0, 0.1, 0},
        {1.0, std::numeric_limits<double>::quiet_NaN(), 0},
        {0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        // The first case places the chocks and cones. Without this reset they would still be there
        // when the second case expects 0.
        for (GroundCover& chock : g_ground_covers) chock.placed = 0;
        for (uint8_t& cone : g_safety_cones) cone = 0;
        set_token(kTokOnGround, c.on_ground);
        set_token(kTokGroundSpeed, c.knots);
        // Both start at 1 so that the 0 expected below proves a write, also in the cases that
        // place no chocks.
        Fuel_L_FWD_Switch_Status = ELEC_1_HYD_Switch_Status = 1;
        apply_cold_dark_state();
        EXPECT_EQ(g_ground_covers[0].placed, c.placed) << c.knots;
        EXPECT_EQ(g_ground_covers[9].placed, c.placed) << c.knots;
        EXPECT_EQ(g_safety_cones[4], c.placed) << c.knots;
        // Every switch is set whether or not the chocks go in.
        EXPECT_EQ(Fuel_L_FWD_Switch_Status, 0) << c.knots;
        EXPECT_EQ(ELEC_1_HYD_Switch_Status, 0) << c.knots;
        EXPECT_EQ(ENG_1_HYD_Switch_Status, 1) << c.knots;
        EXPECT_EQ(Transponder_Mode_Switch_Status, 0) << c.knots;
        EXPECT_EQ(No_Smoking_Switch_Status, 2) << c.knots;
        // Only the side of 3 matters: the engines-running cockpit is checked for a lever at 3 or
        // above.
        EXPECT_EQ(Engine_1_Start_Lever_Status < 3, true) << c.knots;
        EXPECT_EQ(IRS_Mode_Switch_Status[0], 0) << c.knots;
    }
}

TEST_F(StartupStates, EnginesRunningStartsOnlyTheEnginesNotBurning) {
    struct Case {
        double running1, running2;
        std::vector<std::pair<uint32_t, double>> sent;
    } cases[] = {
        {1.0, 0.0, {{30, 1.0}}},
        {0.0, 0.0, {{29, 1.0}, {30, 1.0}}},
        {1.0, 1.0, {}},
    };
    for (const Case& c : cases) {
        set_token(kTokEngine1Running, c.running1);
        set_token(kTokEngine2Running, c.running2);
        // Without this the second case would still hold the first one's write and see 30, 29, 30
        // instead of 29, 30.
        sim.set_data.clear();
        for (int e = 0; e < 2; ++e) {
            // The presets -3.0 and 40 differ from the started values -8.0 and -1, so the checks
            // can tell an engine that was left alone from one that was set.
            g_oil_qty_offset[e] = -3.0;
            g_eec_delay_36[e] = g_eec_delay_54[e] = g_eec_delay_72[e] = g_eng_run_delay[e] = 40;
        }
        apply_engines_running_state();
        // Define 29 belongs to engine 1 and 30 to engine 2. With engine 1 burning only {30, 1.0}
        // goes out; with both burning the list must be empty.
        EXPECT_EQ(set_data(), c.sent) << c.running1 << " " << c.running2;
        // A started engine shows its running indications at once; a burning one is left as it was.
        const double running[2] = {c.running1, c.running2};
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(g_oil_qty_offset[e], running[e] ? -3.0 : -8.0) << e;
            for (int32_t timer : {g_eec_delay_36[e], g_eec_delay_54[e], g_eec_delay_72[e], g_eng_run_delay[e]})
                EXPECT_EQ(timer, running[e] ? 40 : -1) << e;
        }
        // The levers and switches take their positions in each case, even when both engines burn
        // and nothing is sent.
        EXPECT_GE(Engine_1_Start_Lever_Status, 3);
        EXPECT_EQ(Fuel_CENTER_L_Switch_Status, 1);
        EXPECT_EQ(Transponder_Mode_Switch_Status, 3);
    }
}

// The selectors reach 2 from either side: 3 comes down, 0 and 1 go up, and 2 stays.
TEST_F(StartupStates, EnginesRunningStepsTheIrsToNavAndFollowsTheSimulatorsBrake) {
    struct Case {
        uint8_t irs1, irs2;
        double sim_brake;
        uint8_t lever;
    } cases[] = {
        {3, 0, 1.0, 1},
        {2, 1, 0.0, 0},
    };
    for (const Case& c : cases) {
        IRS_Mode_Switch_Status[0] = c.irs1;
        IRS_Mode_Switch_Status[1] = c.irs2;
        set_token(kTokParkingBrake, c.sim_brake);
        // 7 is neither brake position, so lever and valve must both be written from the
        // simulator's value, also when that value is 0.
        Parking_Brake_Lever_Status = g_parking_brake_valve = 7;
        sim.key_events.clear();
        apply_engines_running_state();
        EXPECT_EQ(IRS_Mode_Switch_Status[0], 2);
        EXPECT_EQ(IRS_Mode_Switch_Status[1], 2);
        EXPECT_EQ(Parking_Brake_Lever_Status, c.lever);
        EXPECT_EQ(g_parking_brake_valve, c.lever);
        for (const fake::KeyEvent& e : sim.key_events) EXPECT_NE(e.id, 65752u) << "nothing is sent";
    }
}

// The guarded switches close their guards over the lever positions each cockpit gives them.
TEST_F(StartupStates, GuardedSwitchesAndTheApuTakeEachCockpitsPositions) {
    // The shown status and the lever behind it number their positions differently, so both are
    // checked. In the cold cockpit the battery shows 1 with its lever at 1; with engines running
    // it shows 0 with its lever at 2.
    struct Case {
        void (*apply)();
        uint8_t battery_shown, battery_lever;
        ApuState apu;
        double apu_egt;
    } cases[] = {
        {apply_cold_dark_state, 1, 1, ApuState::kOff, 15.0},
        {apply_engines_running_state, 0, 2, ApuState::kRunning, 450.0},
    };
    for (const Case& c : cases) {
        // Each preset differs from the value expected after the call, so a switch that was skipped
        // fails. The same holds for the APU, whose cooling-down state is neither cockpit's.
        STANDBY_POWER_Switch_Status = Bus_Transfer_Switches_Status = 1;
        g_standby_power_switch = g_bus_transfer_switch = 1;
        Elevator_Jam_Landing_Assist_Switch_Status = 2;
        g_flt_guards[8].lever = 2;
        g_apu_state = ApuState::kCoolingDown;
        c.apply();
        EXPECT_EQ(Battery_Switch_Status, c.battery_shown);
        EXPECT_EQ(g_battery_switch, c.battery_lever);
        EXPECT_EQ(STANDBY_POWER_Switch_Status, 0);
        // A shown 0 goes with a different lever value on each switch: 3 for standby power, 2 for
        // bus transfer and 1 for the elevator jam switch.
        EXPECT_EQ(g_standby_power_switch, 3);
        EXPECT_EQ(Bus_Transfer_Switches_Status, 0);
        EXPECT_EQ(g_bus_transfer_switch, 2);
        EXPECT_EQ(Elevator_Jam_Landing_Assist_Switch_Status, 0);
        EXPECT_EQ(g_flt_guards[8].lever, 1);
        EXPECT_EQ(g_apu_state, c.apu);
        // The temperature is set outright rather than left to develop, so it can be compared
        // exactly.
        EXPECT_EQ(g_apu_egt, c.apu_egt);
    }
}

TEST_F(StartupStates, SwitchesAcrossThePanelsTakeEachCockpitsPositions) {
    struct Case {
        const char* name;
        uint8_t* record;
        uint8_t cold, running;   // running 9: left as it was
    } cases[] = {
        {"CB light dimmer", &CB_Light_Control_Status, 0, 9},
        {"AFDS flood", &AFDS_Flood_Panel_Light_Switch_Status, 0, 9},
        {"map light push-pull", &FO_Map_Light_PushPull_Switch_Status, 0, 9},
        {"FO inboard radar brightness", &FO_INBD_RADAR_Brightness_Switch_Status, 20, 9},
        {"isolation valve", &Isolation_Valve_Switch_Status, 2, 1},
        {"temperature selector 3", &Temperature_Selector_Status[2], 4, 4},
        {"APU bleed", &APU_Bleed_Air_Switch_Status, 0, 0},
        {"ACP 2 filter", &ACP_Filter_Switch_Status[1], 1, 1},
        {"DC meters", &DC_Meters_Selector_Status, 0, 0},
        {"APU generator switch 2", &g_apu_gen_switch[1], 1, 1},
        {"generator drive 1 guard", &g_drive_disc_guard[0], 0, 0},
        {"fuel flow switch", &g_fuel_flow_switch, 1, 1},
        {"overheat detector 2", &OVHT_DET_2_Switch_Status, 1, 1},
        {"cargo fire discharge", &CARGO_FIRE_Discharge_Switch_Status, 0, 0},
        {"spoiler B", &Spoiler_B_Switch_Status, 0, 0},
    };
    // 9 is a marker that no cold value in the table uses. The dimmer, for example, goes from 9 to
    // 0 in the cold cockpit, then from 9 to 9 with engines running, which shows that the second
    // call does not touch it.
    for (const Case& c : cases) {
        *c.record = 9;
        apply_cold_dark_state();
        EXPECT_EQ(*c.record, c.cold) << c.name;
        *c.record = 9;
        // The marker is put back before this call. Temperature selector 3 is 4 in both cockpits,
        // so the cold call's leftover would otherwise pass for a write.
        apply_engines_running_state();
        EXPECT_EQ(*c.record, c.running) << c.name;
    }
    // The map and chart lights, the standby instrument's and the CDUs' brightness go dark and bright.
    g_map_light[1] = g_chart_light[0] = 7;
    g_isfd.brightness_step = 3;
    g_cdu_brightness[1] = 4;
    apply_cold_dark_state();
    EXPECT_EQ(g_map_light[1], 0);
    EXPECT_EQ(g_chart_light[0], 0);
    EXPECT_EQ(g_isfd.brightness_step, 20);
    EXPECT_EQ(g_cdu_brightness[1], 20);
}

TEST_F(StartupStates, ColdAndDarkBrightensEachDisplayRebuildingOnlyThePalettesThatChange) {
    // The marker in the first palette entry reveals a rebuild, which overwrites it; a palette left
    // alone keeps it.
    const Rgb marker{1, 2, 3};
    for (DisplayUnit& du : g_display_units) {
        du.brightness = du.radar_brightness = 0.5;
        du.palette[0] = marker;
    }
    // Units 2 and 6 already have full brightness, so their palettes must survive. Unit 6 keeps its
    // radar brightness of 0.5, which must not cause a rebuild either.
    g_display_units[2].brightness = g_display_units[2].radar_brightness = 1.0;
    g_display_units[6].brightness = 1.0;
    apply_cold_dark_state();
    for (int u = 0; u < 7; ++u) {
        EXPECT_EQ(g_display_units[u].brightness, 1.0) << u;
        const bool rebuilt = g_display_units[u].palette[0].r != 1 || g_display_units[u].palette[0].b != 3;
        EXPECT_EQ(rebuilt, u != 2 && u != 6) << u;
    }
    // Radar brightness is checked on units 0 to 3 only.
    for (int u = 0; u < 4; ++u) EXPECT_EQ(g_display_units[u].radar_brightness, 1.0) << u;
}

// The cold cockpit clears only the receiver whose index matches its panel's: [1][1] goes to 0
// while [1][0] keeps its 4. The engines-running cockpit clears them all.
TEST_F(StartupStates, IceProtectionAndReceiversGoOff) {
    struct Case {
        void (*apply)();
        bool others_kept;
    } cases[] = {{apply_cold_dark_state, true}, {apply_engines_running_state, false}};
    for (const Case& c : cases) {
        // Refilled for each case, since the first one leaves zeros behind that the second is
        // expected to write itself.
        for (auto& receiver : ACP_RVC_Switch_Status)
            for (uint8_t& acp : receiver) acp = 4;
        // The valves start fully away from 0 and no update follows, so the call itself must put
        // their positions to 0 along with the switches.
        g_wing_ai_valve_pos[0] = g_wing_ai_valve_pos[1] = g_eng_anti_ice_valve_pos[1] = 100;
        Wing_AntiIce_Switch_Status = Eng_2_AntiIce_Switch_Status = 1;
        c.apply();
        for (int r = 0; r < kReceiverCount; ++r)
            for (int acp = 0; acp < kAcpCount; ++acp)
                EXPECT_EQ(ACP_RVC_Switch_Status[r][acp], c.others_kept && r != acp ? 4 : 0) << r << " " << acp;
        EXPECT_EQ(Wing_AntiIce_Switch_Status, 0);
        EXPECT_EQ(Eng_2_AntiIce_Switch_Status, 0);
        EXPECT_EQ(g_wing_ai_valve_pos[1], 0);
        EXPECT_EQ(g_eng_anti_ice_valve_pos[1], 0);
    }
}

}  // namespace

}  // namespace startup_states_test
