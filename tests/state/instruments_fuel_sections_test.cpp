// The Flight_Instruments, Fuel, Hydraulics and Landing_Gear sections on the real cockpit: ranges, the display
// settings a selector also sets, the tanks' fuel sent to the simulator with the FMC's count restarted, the
// guarded switches and the parking brake brought into line with the simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/display_controls_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "fmc/core/fmc_fuel.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "systems/brakes.h"

namespace instruments_fuel_sections_test {

namespace {

namespace fs = std::filesystem;

// Gives each test its own add-on directory, and through load the cycle of writing a state file,
// clearing the fake simulator's records and loading the file by its bare name.
class InstrumentSections : public ControlsTest {
protected:
    fs::path dir;
    void SetUp() override {
        ControlsTest::SetUp();
        char tmpl[] = "/tmp/jexa_sections_XXXXXX";
        // mkdtemp fills in the X's in place, which is why tmpl is a writable array and not a
        // pointer to a literal.
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "Panel");
        // State files are named without a path in these tests, so g_addon_dir has to point here
        // before the first load or save.
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        simconnect_open_link();
        state_sections_startup();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Mode 3 is read from Panel/s.PNL, the other modes used here from s.Save. The stream is a
    // temporary, closed at the end of its statement, so the bytes are on disk before
    // load_state_file opens the file.
    int32_t load(const std::string& text, int32_t mode = 0) {
        std::ofstream(mode == 3 ? dir / "Panel" / "s.PNL" : dir / "s.Save", std::ios::binary) << text;
        // Start-up and earlier table rows may have sent events and data too; clearing both lists
        // leaves only what this load sends.
        sim.key_events.clear();
        sim.set_data.clear();
        return load_state_file("s", mode);
    }
    // Keeps the sending order and repeats, so comparing with a one-element vector also fails when
    // a level is sent twice, and an empty vector means nothing was sent.
    std::vector<double> set_data_of(uint32_t define_id) const {
        std::vector<double> out;
        for (const fake::SetData& d : sim.set_data)
            if (d.define_id == define_id) out.push_back(d.as_double());
        return out;
    }
    std::vector<uint32_t> parking_brake_events() const {
        std::vector<uint32_t> out;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == key_event::kParkingBrake) out.push_back(e.value);
        return out;
    }
};

// A value out of range is not clamped to the nearest limit but replaced by the switch's own
// default: range 11 becomes 3 while 10 is kept, and the same 2 gives 0 on the first officer's
// outer selector but 1 on the captain's.
TEST_F(InstrumentSections, SwitchRangesAndTheDisplaysSetting) {
    struct Case {
        const char* line;
        uint8_t* record;
        uint8_t expected;
    } cases[] = {
        {"EFIS_1_FPV=2", &EFIS_1_FPV, 0},            // exactly 1 is on
        {"EFIS_1_FPV=1", &EFIS_1_FPV, 1},
        {"EFIS_1_TFC=2", &EFIS_1_TFC, 1},            // any non-zero is on
        {"EFIS_2_ND_Range=11", &EFIS_2_ND_Range, 3},
        {"EFIS_2_ND_Range=10", &EFIS_2_ND_Range, 10},
        {"EFIS_2_ND_Mode_Status=4", &EFIS_2_ND_Mode_Status, 2},
        {"EFIS_1_VORADF_R_Status=-1", &EFIS_1_VORADF_R_Status, 0},
        {"FO_SELECTOR_Outer_Status=2", &FO_SELECTOR_Outer_Status, 0},
        {"CAPT_SELECTOR_Outer_Status=2", &CAPT_SELECTOR_Outer_Status, 1},
        {"Source_Switch_Status=3", &Source_Switch_Status, 1},
        {"EFIS_2_full_compass_rose=1", &EFIS_2_full_compass_rose, 1},
    };
    // 77 is a value no row expects, so a record the load leaves alone fails its row.
    for (const Case& c : cases) {
        *c.record = 77;
        ASSERT_EQ(load(std::string("[Flight_Instruments]\r\n") + c.line + "\r\n"), 1) << c.line;
        EXPECT_EQ(*c.record, c.expected) << c.line;
    }
    // Unpowered panels: a loaded selector still sets what the displays read.
    ASSERT_EQ(load("[Flight_Instruments]\r\nEFIS_1_Baro_Select_Status=1\r\nEFIS_2_BARO_RADIO_Status=1\r\n"
                   "EFIS_1_ND_Mode_Status=3\r\nEFIS_2_VORADF_L_Status=2\r\nEFIS_1_VORADF_R_Status=1\r\n"),
              1);
    // Index 0 holds the EFIS_1 side and index 1 the EFIS_2 side, so each check below also shows
    // that a key reached its own side only.
    EXPECT_EQ(g_efis_baro_units[0], 1);
    EXPECT_EQ(g_efis_mins_mode[1], MinsMode::kBaro);
    EXPECT_EQ(g_nd_mode[0], NdMode::kPlan);
    EXPECT_EQ(g_nd_mode[1], NdMode::kMap);   // missing: the default MAP
    EXPECT_EQ(g_efis_vor_adf_l[1], 2);
    EXPECT_EQ(g_efis_vor_adf_r[0], 1);
}

// Each switch has a record and a separate lever position with its own numbering: recorder 0 goes
// with lever 1, steering 0 with lever 2. An out-of-range 3 or 7 ends like a missing key, with both
// at the guarded position.
TEST_F(InstrumentSections, GuardedSwitchesKeepTheirLever) {
    struct Case {
        const char* lines;
        uint8_t recorder, recorder_lever, steering, steering_lever;
    } cases[] = {
        {"", 0, 1, 0, 2},   // no keys: both guards closed at their guarded positions
        {"[Flight_Instruments]\r\nFlight_Recorder_Switch_Status=2\r\n[Landing_Gear]\r\nNose_Wheel_Steering_Switch_Status=1\r\n",
         2, 2, 1, 1},
        {"[Flight_Instruments]\r\nFlight_Recorder_Switch_Status=3\r\n[Landing_Gear]\r\nNose_Wheel_Steering_Switch_Status=7\r\n",
         0, 1, 0, 2},
    };
    for (const Case& c : cases) {
        // 9 is expected nowhere, so both records must be written by the load.
        Flight_Recorder_Switch_Status = Nose_Wheel_Steering_Switch_Status = 9;
        // The levers start away from their guarded positions, 1 for the recorder and 2 for
        // steering, so the first and third rows pass only if the load moves them.
        g_flight_recorder_position = 2;
        g_nose_steering.lever = 1;
        // The Hydraulics line puts a key in the file even when the row adds none; the sections
        // left out altogether must still set their switches.
        ASSERT_EQ(load(std::string("[Hydraulics]\r\nENG_1_HYD_Switch_Status=1\r\n") + c.lines), 1) << c.lines;
        EXPECT_EQ(Flight_Recorder_Switch_Status, c.recorder) << c.lines;
        EXPECT_EQ(g_flight_recorder_position, c.recorder_lever) << c.lines;
        EXPECT_EQ(Nose_Wheel_Steering_Switch_Status, c.steering) << c.lines;
        EXPECT_EQ(g_nose_steering.lever, c.steering_lever) << c.lines;
    }
}

// A quantity is sent as a fraction of the tank's capacity, limited to full: 15000 in the centre
// gives 1.0 and counts as 12990 kg, and 2000 in the left gives 2000/3869, about 0.517. The FMC
// total adds the mirror's weights for tanks not named, so that second row comes to 2000 + 1100 +
// 5000 = 8100. A negative or empty quantity sends nothing.
TEST_F(InstrumentSections, TankQuantitiesReachTheSimulatorAndRestartTheFmcCount) {
    struct Case {
        const char* lines;
        std::vector<double> center, left, right;   // the levels sent by definitions 1, 2, 3
        double fmc_total;                          // -1: the count untouched
    } cases[] = {
        {"Tank_C_Qty=15000\r\n", {1.0}, {}, {}, 12990.0 + 1000.0 + 1100.0},
        {"Tank_1_Qty=2000\r\n", {}, {2000.0 / 3869.0}, {}, 2000.0 + 1100.0 + 5000.0},
        {"Tank_1_Qty=0\r\nTank_2_Qty=3869\r\n", {}, {0.0}, {1.0}, 0.0 + 3869.0 + 5000.0},
        {"Tank_1_Qty=-5\r\nTank_2_Qty=\r\n", {}, {}, {}, -1.0},
        {"Fuel_Crossfeed_Selector_Status=1\r\n", {}, {}, {}, -1.0},
    };
    for (const Case& c : cases) {
        g_fuel_weight_kg[0] = 5000.0;   // centre, left, right as the mirror last read them
        g_fuel_weight_kg[1] = 1000.0;
        g_fuel_weight_kg[2] = 1100.0;
        // 777 and 5 match no computed result, so they show whether the load restarted the count or
        // left it alone.
        g_fuel_at_start = g_calc_fuel = 777.0;
        g_fmc_fuel_used[0] = g_fmc_fuel_used[1] = 5.0;
        ASSERT_EQ(load(std::string("[Fuel]\r\n") + c.lines), 1) << c.lines;
        EXPECT_EQ(set_data_of(kDefFuelCenter), c.center) << c.lines;
        EXPECT_EQ(set_data_of(kDefFuelLeftMain), c.left) << c.lines;
        EXPECT_EQ(set_data_of(kDefFuelRightMain), c.right) << c.lines;
        // The local level must equal the one sent, without waiting for the simulator to report it
        // back.
        if (!c.center.empty()) {
            EXPECT_EQ(g_fuel_tank_levels[0], c.center[0]) << c.lines;
        }
        if (!c.left.empty()) {
            EXPECT_EQ(g_fuel_tank_levels[1], c.left[0]) << c.lines;
        }
        // Rows without a usable quantity must leave both the total and the fuel used as they were.
        if (c.fmc_total < 0.0) {
            EXPECT_EQ(g_fuel_at_start, 777.0) << c.lines;
            EXPECT_EQ(g_fmc_fuel_used[0], 5.0) << c.lines;
            continue;
        }
        EXPECT_DOUBLE_EQ(g_fuel_at_start, c.fmc_total) << c.lines;
        EXPECT_DOUBLE_EQ(g_calc_fuel, c.fmc_total) << c.lines;
        // A restart puts -1, not 0, in the used figure of both engines.
        EXPECT_EQ(g_fmc_fuel_used[0], -1.0) << c.lines;
        EXPECT_EQ(g_fmc_fuel_used[1], -1.0) << c.lines;
    }
    // The writer's kilograms are the mirror's, rounded.
    g_fuel_weight_kg[1] = 1234.5;
    // Index 1 is the left tank, saved as Tank_1_Qty; 1234.5 rounds up to 1235.
    ASSERT_TRUE(save_state_file("w", 0));
    std::ifstream in(dir / "w.Save", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Tank_1_Qty=1235\r\n"), std::string::npos);
}

// The simulator's brake is changed by a toggle event, so one may go out only when lever and
// simulator differ; an extra one would reverse the brake. A missing key sets the lever to 1, but
// an invalid 5 takes the simulator's state, so it never needs a toggle.
TEST_F(InstrumentSections, ParkingBrakeFollowsTheLoadedLeverOrTheSimulator) {
    struct Case {
        const char* line;
        double sim_brake;
        uint8_t lever;
        size_t toggles;
    } cases[] = {
        {"Parking_Brake_Lever_Status=0", 1.0, 0, 1},
        {"Parking_Brake_Lever_Status=0", 0.0, 0, 0},
        {"Parking_Brake_Lever_Status=1", 0.0, 1, 1},
        {"Nose_Wheel_Steering_Switch_Status=0", 0.0, 1, 1},   // missing: set, the simulator's released brake toggled
        {"Parking_Brake_Lever_Status=5", 1.0, 1, 0},
        {"Parking_Brake_Lever_Status=5", 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        set_token(kTokParkingBrake, c.sim_brake);
        // The lever record and the valve both start at 7, so each has to be written by the load.
        Parking_Brake_Lever_Status = g_parking_brake_valve = 7;
        ASSERT_EQ(load(std::string("[Landing_Gear]\r\n") + c.line + "\r\n", 3), 1) << c.line;
        EXPECT_EQ(Parking_Brake_Lever_Status, c.lever) << c.line << " sim " << c.sim_brake;
        EXPECT_EQ(g_parking_brake_valve, c.lever) << c.line << " sim " << c.sim_brake;
        const std::vector<uint32_t> toggles = parking_brake_events();
        // Checks the number of events and their values together: one toggle must be exactly {0},
        // none an empty list.
        EXPECT_EQ(toggles, std::vector<uint32_t>(c.toggles, 0u)) << c.line << " sim " << c.sim_brake;
    }
}

}  // namespace

}  // namespace instruments_fuel_sections_test
