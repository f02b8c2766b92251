// The Electrical, EnginesAPU, Fire_Protection and Flight_Controls sections on the real cockpit: what a load
// stores, and what it puts the aircraft into (the breakers' interlock, the ground power cart, combustion, the
// APU, fuel and trim sent to the simulator).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "controls/electrical/electrical_panel.h"
#include "controls/panel_steps.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/token_ids.h"
#include "state/state_files.h"
#include "support/controls_fixture.h"
#include "systems/apu.h"
#include "systems/doors.h"
#include "systems/engines.h"
#include "systems/exterior_items.h"
#include "systems/flight_controls.h"

namespace power_flight_sections_test {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns, which the searches in saved files include. A file that
// cannot be opened gives an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// The temporary stream closes at the end of the statement, so the load that follows finds the
// complete file.
void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Gives a test the fake simulator's cockpit together with an add-on folder of its own, so it can
// write a state file, load it and then look at both the globals and the calls the simulator
// received.
class PanelSections : public ControlsTest {
protected:
    fs::path dir;
    void SetUp() override {
        ControlsTest::SetUp();
        char tmpl[] = "/tmp/jexa_sections_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "Panel");
        // load_state_file gets just a name and a mode; the folder comes from this global, so it
        // must be set before the first load.
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        simconnect_open_link();
        state_sections_startup();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Loads one section's lines from a saved state (mode 0) or a panel file (mode 3), the simulator's log
    // emptied first.
    int32_t load(const char* section, const std::string& lines, int32_t mode = 0) {
        const fs::path p = mode == 3 ? dir / "Panel" / "s.PNL" : dir / "s.Save";
        // The file holds a single section, so keys of the other sections count as missing and take
        // their defaults during the same load.
        write_bytes(p, std::string("[") + section + "]\r\n" + lines);
        // Emptied right before the load, so that the events and data counted afterwards belong to
        // this load and not to the setup or an earlier one.
        sim.key_events.clear();
        sim.set_data.clear();
        return load_state_file("s", mode);
    }
    // Returns copies in the order they were sent; the list stays valid when the next load clears
    // the log.
    std::vector<fake::KeyEvent> events_of(uint32_t id) const {
        std::vector<fake::KeyEvent> out;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == id) out.push_back(e);
        return out;
    }
    // Collects the values written to one data definition. The running test uses 29 for the first
    // engine and 30 for the second.
    std::vector<double> combustion_writes(uint32_t define_id) const {
        std::vector<double> out;
        for (const fake::SetData& d : sim.set_data)
            if (d.define_id == define_id) out.push_back(d.as_double());
        return out;
    }
};

TEST_F(PanelSections, AFileWithoutTheSectionsGivesEveryKeyItsDefault) {
    struct Default {
        uint8_t* record;
        uint8_t want;
    } defaults[] = {
        {&AC_Meters_Selector_Status, 0}, {&DC_Meters_Selector_Status, 0}, {&Battery_Switch_Status, 0},
        {&CAB_UTIL_Switch_Status, 1}, {&IFE_PASS_SEAT_Switch_Status, 1}, {&STANDBY_POWER_Switch_Status, 0},
        {&Bus_Transfer_Switches_Status, 0}, {&Ground_Service_Switch_Status, 0}, {&GCB1_Close, 1}, {&GCB2_Close, 1},
        {&APB_Close, 1}, {&BTB1_Close, 0}, {&BTB2_Close, 0}, {&EPC_Close, 0},
        {&Ignition_Select_Switch_Status, 1}, {&Engine_1_Start_Switch_Status, 1}, {&Engine_2_Start_Switch_Status, 1},
        {&Engine_1_Start_Lever_Status, 3}, {&Engine_2_Start_Lever_Status, 3}, {&EEC_1_Switch_Status, 6},
        {&EEC_2_Switch_Status, 6}, {&APU_Switch_Status, 1},
        {&APU_Fire_Switch_Status, 0}, {&Engine_1_Fire_Switch_Status, 0}, {&Engine_2_Fire_Switch_Status, 0},
        {&OVHT_DET_1_Switch_Status, 1}, {&OVHT_DET_2_Switch_Status, 1}, {&FWD_Cargo_FIRE_Switch_Status, 0},
        {&AFT_Cargo_FIRE_Switch_Status, 0}, {&CARGO_FIRE_Discharge_Switch_Status, 0},
        {&DET_Select_1_Switch_Status, 1}, {&DET_Select_2_Switch_Status, 1},
        {&Flight_Control_A_Switch_Status, 0}, {&Flight_Control_B_Switch_Status, 0}, {&Spoiler_A_Switch_Status, 0},
        {&Spoiler_B_Switch_Status, 0}, {&Altn_Flap_Master_Switch_Status, 0}, {&Yaw_Damper_Switch_Status, 1},
        {&Stab_Trim_Primary_Switch_Status, 0}, {&Stab_Trim_Backup_Switch_Status, 0},
        {&Stabilizer_Trim_Override_Switch_Status, 0}, {&Door_Lock_Selector_Status, 1},
        {&Elevator_Jam_Landing_Assist_Switch_Status, 0},
    };
    // None of the wanted values is 9, so a record that matches afterwards was written by the load.
    for (const Default& d : defaults) *d.record = 9;
    // The one key belongs to another section, so the sections under test are absent altogether and
    // not merely empty.
    ASSERT_EQ(load("General", "Taxi_Light_Switch_Status=1\r\n"), 1);
    for (size_t i = 0; i < sizeof defaults / sizeof defaults[0]; ++i)
        EXPECT_EQ(*defaults[i].record, defaults[i].want) << "row " << i;
    // No combustion and no trim change; both engines get their fuel; the APU runs.
    EXPECT_TRUE(sim.set_data.size() == 4u) << "only the General section's four exits";
    EXPECT_EQ(events_of(key_event::kElevatorTrimSet).size(), 0u);
    EXPECT_EQ(events_of(key_event::kEngine1Fuel).size(), 1u);
    EXPECT_EQ(events_of(key_event::kEngine2Fuel).size(), 1u);
    EXPECT_EQ(g_apu_state, ApuState::kRunning);
    // The EEC switches default to 6, and even a defaulted load starts the guard timer at 18.
    EXPECT_EQ(g_eec_guard[1].timer, 18);
    // The external power breaker defaults to open, so no cart is placed.
    EXPECT_EQ(g_exterior_items[0].in_place, 0);
}

// In these rows a tie breaker loaded as closed stays closed only where the generator breaker of
// its own side is open. With GCB1 closed, GCB2 open and external power on, the first tie opens and
// the second stays; with neither generator on, both stay.
TEST_F(PanelSections, BreakerInterlockLeavesNoTieBusFedTwice) {
    struct Case {
        int gcb1, gcb2, apb, epc, btb1, btb2;
        uint8_t want_btb1, want_btb2;
    } cases[] = {
        {1, 1, 0, 0, 1, 1, 0, 0},   // both generators
        {1, 0, 0, 1, 1, 1, 0, 1},   // external power with generator 1 only
        {0, 1, 1, 0, 1, 1, 1, 0},   // the APU with generator 2 only
        {0, 0, 1, 1, 1, 1, 1, 1},   // no generator: the ties stay
        {1, 1, 1, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        char lines[256];
        // All six breakers are written in each row, so no default takes part in the result.
        std::snprintf(lines, sizeof lines,
                      "GCB1_Close=%d\r\nGCB2_Close=%d\r\nAPB_Close=%d\r\nEPC_Close=%d\r\nBTB1_Close=%d\r\n"
                      "BTB2_Close=%d\r\n",
                      c.gcb1, c.gcb2, c.apb, c.epc, c.btb1, c.btb2);
        ASSERT_EQ(load("Electrical", lines), 1);
        EXPECT_EQ(BTB1_Close, c.want_btb1) << lines;
        EXPECT_EQ(BTB2_Close, c.want_btb2) << lines;
        // The interlock settles a conflict by opening ties; external power stays as the file gave
        // it.
        EXPECT_EQ(EPC_Close, c.epc) << lines;
    }
}

TEST_F(PanelSections, ClosedExternalPowerBringsTheCartConnected) {
    ASSERT_EQ(load("Electrical", "EPC_Close=0\r\n"), 1);
    EXPECT_EQ(g_exterior_items[0].state, 3);   // only the General section's missing cart key, sending it away
    EXPECT_EQ(g_exterior_items[0].in_place, 0);
    EXPECT_EQ(g_service_doors[1].open_request, 0);
    // 5 is stored as 1, and that closed breaker is enough to bring the cart, although no cart key
    // is in the file.
    ASSERT_EQ(load("Electrical", "EPC_Close=5\r\n"), 1);
    EXPECT_EQ(EPC_Close, 1);
    EXPECT_EQ(g_exterior_items[0].present, 1);
    EXPECT_EQ(g_exterior_items[0].state, 1);
    EXPECT_EQ(g_exterior_items[0].in_place, 1);
    EXPECT_EQ(g_service_doors[1].open_request, 1);
    // No update runs between the load and this check, so the load puts the door at its end
    // position directly instead of leaving it to move there.
    EXPECT_EQ(g_service_doors[1].position, 99.0);
    EXPECT_EQ(g_service_doors[1].open, 0);   // the open flag is the ground menu's
}

TEST_F(PanelSections, GuardedPowerSwitchesKeepTheirLeverUnderAClosedGuard) {
    // The record holds what the file says and the cockpit shows, while the lever keeps the switch
    // position apart from it. With the guard closed the record is 0 and the lever takes the
    // guarded position: 2 for the battery and bus transfer, 3 for standby power. An unusable value
    // such as 3 or -1 loads as that closed state.
    struct Case {
        const char* key;
        const char* value;
        const uint8_t* shown;
        const uint8_t* lever;
        uint8_t want_shown, want_lever;
    } cases[] = {
        {"Battery_Switch_Status", "0", &Battery_Switch_Status, &g_battery_switch, 0, 2},
        {"Battery_Switch_Status", "1", &Battery_Switch_Status, &g_battery_switch, 1, 1},
        {"Battery_Switch_Status", "3", &Battery_Switch_Status, &g_battery_switch, 0, 2},
        {"STANDBY_POWER_Switch_Status", "0", &STANDBY_POWER_Switch_Status, &g_standby_power_switch, 0, 3},
        {"STANDBY_POWER_Switch_Status", "2", &STANDBY_POWER_Switch_Status, &g_standby_power_switch, 2, 2},
        {"Bus_Transfer_Switches_Status", "0", &Bus_Transfer_Switches_Status, &g_bus_transfer_switch, 0, 2},
        {"Bus_Transfer_Switches_Status", "-1", &Bus_Transfer_Switches_Status, &g_bus_transfer_switch, 0, 2},
    };
    for (const Case& c : cases) {
        // Set to 1 beforehand, so a wanted 2 or 3 can only come from the load.
        g_battery_switch = g_standby_power_switch = g_bus_transfer_switch = 1;
        ASSERT_EQ(load("Electrical", std::string(c.key) + "=" + c.value + "\r\n"), 1);
        EXPECT_EQ(*c.shown, c.want_shown) << c.key << "=" << c.value;
        EXPECT_EQ(*c.lever, c.want_lever) << c.key << "=" << c.value;
    }
    // Open at ON, the battery's guard falls by itself and without its click.
    g_battery_guard_click = 1;
    // The load has to clear the click flag set just above, or the guard would fall with its sound.
    ASSERT_EQ(load("Electrical", "Battery_Switch_Status=2\r\n"), 1);
    EXPECT_EQ(g_battery_guard_click, 0);
    // Enough updates for the guard to fall: the record goes from 2 to 0 and the lever stays at 2,
    // the same pair that loading 0 gives.
    updates(electrical_panel_timers_step, 30);
    EXPECT_EQ(Battery_Switch_Status, 0);
    EXPECT_EQ(g_battery_switch, 2);
}

// The lever and the running key have to tell the same story. Lever 0 with running 0 writes
// combustion 0, and lever 1 with running 1 writes combustion 1; lever 0 with running 1, or lever 7
// with running 0, writes nothing and leaves the oil offset alone. Running=1.9 counts as 1, while
// -1 is not taken as a state even with the lever at cutoff.
TEST_F(PanelSections, ARunningStateIsTakenOnlyWhereTheStartLeverAgrees) {
    struct Case {
        const char* lines;
        int engine;
        std::vector<double> combustion;
        double offset;   // the oil offset, NaN where the load leaves it
        bool indications_up;
    } cases[] = {
        {"Engine_1_Start_Lever_Status=0\r\nEngine_1_Running=0\r\n", 0, {0.0}, -3.0, false},
        {"Engine_2_Start_Lever_Status=1\r\nEngine_2_Running=1\r\n", 1, {1.0}, -8.0, true},
        {"Engine_1_Start_Lever_Status=0\r\nEngine_1_Running=1\r\n", 0, {}, NAN, false},
        {"Engine_2_Start_Lever_Status=7\r\nEngine_2_Running=0\r\n", 1, {}, NAN, false},
        {"Engine_1_Running=1.9\r\n", 0, {1.0}, -8.0, true},   // the lever's default is IDLE
        {"Engine_1_Start_Lever_Status=0\r\nEngine_1_Running=-1\r\n", 0, {}, NAN, false},
    };
    for (const Case& c : cases) {
        const int e = c.engine;
        // -5 is neither of the offsets a load can set here, -3 and -8, so an unchanged value can
        // be told from a written one. The timer's 40 and the countdowns' 9 serve the same purpose.
        g_oil_qty_offset[e] = -5.0;
        g_engine_start_timer[e] = 40;
        g_eec_delay_36[e] = g_eec_delay_54[e] = g_eec_delay_72[e] = g_eng_run_delay[e] = 9;
        ASSERT_EQ(load("EnginesAPU", c.lines), 1);
        // The engine index picks the definition: 29 + 0 for the first engine, 29 + 1 for the
        // second. The line below uses 30 - e to reach the opposite one.
        EXPECT_EQ(combustion_writes(29u + static_cast<uint32_t>(e)), c.combustion) << c.lines;
        EXPECT_TRUE(combustion_writes(30u - static_cast<uint32_t>(e)).empty()) << c.lines;   // the other engine
        // NaN marks the rows where the offset must stay. It equals nothing, itself included, so it
        // has to be tested for and cannot be compared.
        if (std::isnan(c.offset)) {
            EXPECT_EQ(g_oil_qty_offset[e], -5.0) << c.lines;
        } else {
            EXPECT_EQ(g_oil_qty_offset[e], c.offset) << c.lines;
        }
        // The condition groups as a whole before the question mark: the timer is cancelled with -1
        // only when combustion 0 was written, and otherwise keeps its 40. The emptiness check
        // comes first so that element 0 exists when it is read.
        EXPECT_EQ(g_engine_start_timer[e], !c.combustion.empty() && c.combustion[0] == 0.0 ? -1 : 40) << c.lines;
        // An engine loaded as running has its countdowns ended at once with -1; one loaded as
        // stopped, or not taken, keeps the 9.
        const int32_t countdown = c.indications_up ? -1 : 9;
        EXPECT_EQ(g_eec_delay_36[e], countdown) << c.lines;
        EXPECT_EQ(g_eec_delay_72[e], countdown) << c.lines;
        EXPECT_EQ(g_eng_run_delay[e], countdown) << c.lines;
    }
}

TEST_F(PanelSections, StartLeversBringTheirFuelValvesAlong) {
    // Engine 1 starts with open valves and engine 2 with closed ones, so the first load has to
    // close one pair and the second load has to open the other.
    g_eng_fuel_valve_open[0] = g_spar_valve_open[0] = 1;
    g_eng_fuel_valve_open[1] = g_spar_valve_open[1] = 0;
    ASSERT_EQ(load("EnginesAPU", "Engine_1_Start_Lever_Status=0\r\nEngine_2_Start_Lever_Status=x\r\n"), 1);
    EXPECT_EQ(Engine_1_Start_Lever_Status, 0);
    // Each flag is 0 or 1, so a sum of 0 means both valves are closed, and the 2 further down
    // means both are open.
    EXPECT_EQ(g_eng_fuel_valve_open[0] + g_spar_valve_open[0], 0);
    EXPECT_EQ(Engine_2_Start_Lever_Status, 0);   // "x" reads 0: CUTOFF
    // In a file, 2 loads as 3, the IDLE position, whereas a lever holding 2 in the cockpit is
    // saved as 0.
    ASSERT_EQ(load("EnginesAPU", "Engine_1_Start_Lever_Status=2\r\n"), 1);
    EXPECT_EQ(Engine_1_Start_Lever_Status, 3);
    EXPECT_EQ(Engine_2_Start_Lever_Status, 3);   // missing: IDLE
    EXPECT_EQ(g_eng_fuel_valve_open[1] + g_spar_valve_open[1], 2);

    // Written as IDLE (1) or CUTOFF (0), whatever sub-state the lever holds; the running keys from the simulator.
    Engine_1_Start_Lever_Status = 5;
    Engine_2_Start_Lever_Status = 2;
    // The tokens disagree with nothing in the levers here: 5 saves as 1 beside running 1, and 2
    // saves as 0 beside running 0.
    set_token(kTokEngine1Running, 1.0);
    set_token(kTokEngine2Running, 0.0);
    ASSERT_TRUE(save_state_file("w", 0));
    const std::string text = read_bytes(dir / "w.Save");
    // Searching for the four lines as one string checks their order and that nothing stands
    // between them.
    EXPECT_NE(text.find("\r\nEngine_1_Start_Lever_Status=1\r\nEngine_2_Start_Lever_Status=0\r\n"
                        "Engine_1_Running=1\r\nEngine_2_Running=0\r\n"),
              std::string::npos);
}

// The rows run on one cockpit, so the second OFF row starts from the APU that the row before left
// running, and has to stop it. A switch value of 3 and a missing key both end at 1 with the APU
// running.
TEST_F(PanelSections, TheApuSwitchLoadsTheApuRunningOrStopped) {
    struct Case {
        const char* lines;
        uint8_t position;
        ApuState state;
        double speed, egt;
    } cases[] = {
        {"APU_Switch_Status=0\r\n", 0, ApuState::kOff, 0.0, 15.0},
        {"APU_Switch_Status=2\r\n", 2, ApuState::kRunning, 96.7, 450.0},
        {"APU_Switch_Status=0\r\n", 0, ApuState::kOff, 0.0, 15.0},
        {"APU_Switch_Status=3\r\n", 1, ApuState::kRunning, 96.7, 450.0},   // out of range: ON
        {"Ignition_Select_Switch_Status=2\r\n", 1, ApuState::kRunning, 96.7, 450.0},
    };
    for (const Case& c : cases) {
        // Set partly open before each load: OFF has to close the door to 0, while a running APU
        // leaves it at 30.
        g_apu_door = 30.0;
        ASSERT_EQ(load("EnginesAPU", c.lines), 1);
        EXPECT_EQ(APU_Switch_Status, c.position) << c.lines;
        EXPECT_EQ(g_apu_state, c.state) << c.lines;
        EXPECT_EQ(g_apu_n, c.speed) << c.lines;
        EXPECT_EQ(g_apu_egt, c.egt) << c.lines;
        // The peak is armed again only by a load that leaves the APU off.
        EXPECT_EQ(g_apu_egt_peak_armed, c.position == 0) << c.lines;
        EXPECT_EQ(g_apu_door, c.position == 0 ? 0.0 : 30.0) << c.lines;
    }
}

TEST_F(PanelSections, EecButtonsComeBackWithTheirGuardTimer) {
    // 4 is kept and 12 falls back to 6, yet both guards get the same timer.
    ASSERT_EQ(load("EnginesAPU", "EEC_1_Switch_Status=4\r\nEEC_2_Switch_Status=12\r\n"), 1);
    EXPECT_EQ(EEC_1_Switch_Status, 4);
    EXPECT_EQ(EEC_2_Switch_Status, 6);
    EXPECT_EQ(g_eec_guard[0].timer, 18);
    EXPECT_EQ(g_eec_guard[1].timer, 18);
}

TEST_F(PanelSections, FireHandlesSendTheirEnginesFuelAndCargoDischargeComesBackClosed) {
    // Engine 1 has no key here and takes its default 0, so its event shows that fuel is sent for a
    // stowed handle too. A discharge value of 7 and an APU handle value of 12 both come back as 0.
    ASSERT_EQ(load("Fire_Protection", "Engine_2_Fire_Switch_Status=4\r\nCARGO_FIRE_Discharge_Switch_Status=7\r\n"
                                      "APU_Fire_Switch_Status=12\r\nOVHT_DET_1_Switch_Status=2\r\n"),
              1);
    EXPECT_EQ(Engine_2_Fire_Switch_Status, 4);
    const std::vector<fake::KeyEvent> e1 = events_of(key_event::kEngine1Fuel), e2 = events_of(key_event::kEngine2Fuel);
    ASSERT_EQ(e1.size(), 1u);
    // A stowed handle sends 16384 and a pulled one 0; each load sends one event per engine.
    EXPECT_EQ(e1[0].value, 16384u);
    ASSERT_EQ(e2.size(), 1u);
    EXPECT_EQ(e2[0].value, 0u);
    EXPECT_EQ(CARGO_FIRE_Discharge_Switch_Status, 0);
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    EXPECT_EQ(OVHT_DET_1_Switch_Status, 2);
    EXPECT_EQ(OVHT_DET_2_Switch_Status, 1);
    ASSERT_EQ(load("Fire_Protection", "Engine_1_Fire_Switch_Status=2\r\nEngine_2_Fire_Switch_Status=11\r\n"), 1);
    // Asserted, not expected, because the next line reads the first element.
    ASSERT_EQ(events_of(key_event::kEngine1Fuel).size(), 1u);
    EXPECT_EQ(events_of(key_event::kEngine1Fuel)[0].value, 16384u);   // 2 is still stowed
    EXPECT_EQ(events_of(key_event::kEngine2Fuel)[0].value, 0u);
}

TEST_F(PanelSections, GuardedFlightControlSwitches) {
    // A section without a key: every guard closed over its guarded position.
    for (GuardedSwitch& g : g_flt_guards) g.lever = 0;
    ASSERT_EQ(load("Flight_Controls", "Yaw_Damper_Switch_Status=0\r\nDoor_Lock_Selector_Status=3\r\n"), 1);
    // The guarded lever position for each guard, in the order of g_flt_guards: entries 0 and 1 are
    // FLT CONTROL A and B, 3 is spoiler B, 5 is the primary stabilizer trim. The levers were all 0
    // before, a value not in this table.
    const uint8_t guarded[kFltGuardCount] = {3, 3, 2, 2, 1, 1, 1, 2, 1};
    for (int i = 0; i < kFltGuardCount; ++i) EXPECT_EQ(g_flt_guards[i].lever, guarded[i]) << i;
    // The records are unsigned, so the sum is 0 only if all three are.
    EXPECT_EQ(Flight_Control_A_Switch_Status + Spoiler_B_Switch_Status + Elevator_Jam_Landing_Assist_Switch_Status, 0);
    EXPECT_EQ(Yaw_Damper_Switch_Status, 0);
    // 3 is out of range for the door selector, which falls back to 1, while the yaw damper's 0 is
    // taken as given.
    EXPECT_EQ(Door_Lock_Selector_Status, 1);

    // Open at its guarded position, FLT CONTROL A closes silently 18 updates later; off it, B stays open.
    g_flt_guards[0].guard.play = 1;
    ASSERT_EQ(load("Flight_Controls", "Flight_Control_A_Switch_Status=3\r\nFlight_Control_B_Switch_Status=1\r\n"
                                      "Spoiler_B_Switch_Status=0\r\nStab_Trim_Primary_Switch_Status=2\r\n"),
              1);
    EXPECT_EQ(g_flt_guards[0].guard.play, 0);
    EXPECT_EQ(g_flt_guards[1].lever, 1);
    EXPECT_EQ(g_flt_guards[3].lever, 2);
    EXPECT_EQ(g_flt_guards[5].lever, 2);
    // Stops one update short, so the next step shows that the guard falls on the 18th and not
    // earlier.
    updates(flight_controls_panel_timers_step, 17);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 3);
    updates(flight_controls_panel_timers_step, 1);
    EXPECT_EQ(Flight_Control_A_Switch_Status, 0);
    EXPECT_EQ(g_flt_guards[0].lever, 3);
    // 48 updates have passed by now. B at 1 is off its guarded 3 and the trim switch at 2 is off
    // its guarded 1, so neither guard may fall.
    updates(flight_controls_panel_timers_step, 30);
    EXPECT_EQ(Flight_Control_B_Switch_Status, 1);
    EXPECT_EQ(Stab_Trim_Primary_Switch_Status, 2);
}

// Loaded units are held between -0.45 and 14.0, so 20 is sent as 14.0. From 15999 at 0 units to
// -10826 at 14.0 the event falls by about 1916 a unit; at that slope -0.45 would give about 16861,
// and 16383 is sent. "-100" means no trim while "-100.0" is a value, so the text decides and not
// the number.
TEST_F(PanelSections, TrimReachesTheSimulatorFromASavedStateOnly) {
    struct Case {
        const char* lines;
        int32_t mode;
        bool sent;
        int32_t value;
    } cases[] = {
        {"Trim=20\r\n", 0, true, -10826},       // 14.0 units
        {"Trim=-100.0\r\n", 0, true, 16383},    // -0.45 units lies beyond full nose down
        {"Trim=-100\r\n", 0, false, 0},
        {"Yaw_Damper_Switch_Status=1\r\n", 0, false, 0},
        {"Trim=\r\n", 0, false, 0},
        {"Trim=4.2\r\n", 3, false, 0},          // a panel file holds no trim
        {"Trim=1e400\r\n", 0, true, -10826},
        {"Trim=abc\r\n", 0, true, 15999},       // 0 units
    };
    for (const Case& c : cases) {
        // Cleared for each row, because a flag left by an earlier row would hide a load that sends
        // nothing.
        g_trim_loaded = 0;
        ASSERT_EQ(load("Flight_Controls", c.lines, c.mode), 1);
        const std::vector<fake::KeyEvent> trim = events_of(key_event::kElevatorTrimSet);
        EXPECT_EQ(g_trim_loaded, c.sent) << c.lines;
        ASSERT_EQ(trim.size(), c.sent ? 1u : 0u) << c.lines;
        if (c.sent) {
            // The event carries an unsigned value, so a negative trim has to be cast back before
            // it can be compared.
            EXPECT_EQ(static_cast<int32_t>(trim[0].value), c.value) << c.lines;
        }
    }
}

TEST_F(PanelSections, APanelFileIsTheSavedStateWithoutTheTrim) {
    // Three decimals, to show that the file gets two: 4.567 is written as 4.57.
    g_trim_units = 4.567;
    ASSERT_TRUE(save_state_file("both", 0));
    ASSERT_TRUE(save_state_file("both", 3));
    std::string saved = read_bytes(dir / "both.Save");
    const std::string line = "Trim=4.57\r\n";
    // Searching for the preceding line as well pins the trim to its place directly after it.
    const size_t at = saved.find("\r\nElevator_Jam_Landing_Assist_Switch_Status=0\r\n" + line);
    ASSERT_NE(at, std::string::npos);
    // The search starts at the place already found, so just that trim line is removed; what
    // remains must equal the panel file byte for byte, which holds both modes to the same keys,
    // values and order.
    saved.erase(saved.find(line, at), line.size());
    EXPECT_EQ(saved, read_bytes(dir / "Panel" / "both.PNL"));
}

}  // namespace

}  // namespace power_flight_sections_test
