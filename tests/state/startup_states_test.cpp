// The cold-and-dark and engines-running cockpits: their switches, the chocks and cones of a stopped aircraft,
// the engines started in the simulator, the IRS selectors stepped and the parking brake following the simulator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "controls/ground_items_records.h"
#include "controls/panel_switches.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "systems/brakes.h"

namespace startup_states_test {

namespace {

class StartupStates : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        simconnect_open_link();
        state_sections_startup();
        sim.set_data.clear();
    }
    std::vector<std::pair<uint32_t, double>> set_data() const {
        std::vector<std::pair<uint32_t, double>> out;
        for (const fake::SetData& d : sim.set_data) out.emplace_back(d.define_id, d.as_double());
        return out;
    }
};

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
        for (GroundCover& chock : g_ground_covers) chock.placed = 0;
        for (uint8_t& cone : g_safety_cones) cone = 0;
        set_token(kTokOnGround, c.on_ground);
        set_token(kTokGroundSpeed, c.knots);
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
        sim.set_data.clear();
        apply_engines_running_state();
        EXPECT_EQ(set_data(), c.sent) << c.running1 << " " << c.running2;
        EXPECT_GE(Engine_1_Start_Lever_Status, 3);
        EXPECT_EQ(Fuel_CENTER_L_Switch_Status, 1);
        EXPECT_EQ(Transponder_Mode_Switch_Status, 3);
    }
}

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

}  // namespace

}  // namespace startup_states_test
