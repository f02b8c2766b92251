// The systems' fault lamps through their own steps into the alert entries: a fault raises its entry and the
// master caution, the lamp's press-to-test or the lights test lights the lamp and raises nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/warning_panel.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_table.h"
#include "surveillance/surveillance.h"
#include "systems/failures.h"
#include "systems/fire_protection.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/ice_rain.h"
#include "systems/irs.h"
#include "systems/irs_model.h"
#include "systems/lights.h"
#include "systems/nav_radios.h"
#include "systems/oxygen.h"
#include "systems/step_fixture.h"
#include "systems/system_steps.h"

namespace system_faults_test {

namespace {

// A press-to-test held for the next update only.
void press(PushButton& b, bool on) { b.timer = on ? 2 : 0; }
// The switch reads 0 in its test position and 1 out of it, so the flag is turned round here. The
// two cases without a button of their own share this one, and switching it off puts the status
// back to 1 for the fault half of the test.
void lights_test(bool on) { Lights_Test_Status = on ? 0 : 1; }

// One lamp's whole scenario. The lambdas capture nothing, so they convert to plain function
// pointers and a row needs no state of its own. Each pointer acts on the systems' global records,
// and `lamp` points into those records, so it reads the current value after every update.
struct FaultCase {
    const char* name;
    void (*step)();
    void (*healthy)();          // what the lamp needs to stay dark without its fault, or null
    // Called with true to bring the fault in and with false to take it out again. Both directions
    // must be written, since the test also checks that lamp and entry go dark.
    void (*fault)(bool on);
    void (*test)(bool on);      // the lamp's press-to-test, or the lights test where it has no button
    const uint8_t* lamp;
    // Indexes into g_alert_groups and that group's entries. They must follow the alert table's
    // order: a row moved there makes the case watch another entry.
    int group, entry;
};

// A fault need not be a failure flag: some rows move a switch out of its normal position, as the
// assist switch from 1 to 2. The ILS row fails both receivers at once. The two rows with a healthy
// step set up a valid computer or switched-on probe heat first, because the lamp would otherwise
// be lit before the fault.
const FaultCase kCases[] = {
    {"AssistOn", update_flight_controls, nullptr,
     [](bool on) { Elevator_Jam_Landing_Assist_Switch_Status = on ? 2 : 1; },
     [](bool on) { press(g_flt_lights[14], on); }, &g_flt_control_lamps[kLampAssistOn], 0, 11},
    {"AutoSlatFail", update_flaps, [] { g_yd_computer_valid[0] = 1; },
     [](bool on) { g_yd_computer_valid[0] = !on; }, [](bool on) { press(g_flt_lights[7], on); },
     &g_auto_slat_fail_lamp, 0, 7},
    {"IlsBothReceivers", irs_update, nullptr, [](bool on) { g_ils_fault[0] = g_ils_fault[1] = on; },
     [](bool on) { press(g_nav_source_lights[1], on); }, &g_ils_light, 2, 7},
    {"WindowOverheatLeftForward", update_ice_rain, nullptr, [](bool on) { g_fail_window_heat_l_fwd = on; },
     lights_test, &g_window_ovht_light[1], 6, 3},
    {"CaptainPitotUnheated", update_ice_rain,
     [] { Probe_Heat_Switch_1_Status = Probe_Heat_Switch_2_Status = 1; },
     [](bool on) { g_fail_capt_pitot_heat = on; }, lights_test, &g_probe_light[0], 6, 6},
    {"WheelWellOnTheFireTest", update_fire_panel, nullptr, [](bool on) { g_fire_test_switch = on ? 2 : 1; },
     [](bool on) { press(g_fire_lights[0], on); }, &g_fire_lamps[0], 12, 5},
    {"EmergencyExitNotArmed", update_lights, nullptr, [](bool on) { g_emergency_light_position = on ? 1 : 2; },
     [](bool on) { press(g_not_armed_light, on); }, &g_emer_exit_not_armed_lamp, 9, 2},
    {"PassengerOxygen", update_oxygen, nullptr, [](bool on) { g_passenger_oxygen_deployed = on; },
     [](bool on) { press(g_pass_oxy_light, on); }, &g_lamp_pass_oxy, 9, 4},
    {"EltOn", update_passenger_signs, nullptr, [](bool on) { ELT_Switch_Status = on ? 2 : 0; },
     [](bool on) { press(g_elt_light, on); }, &g_elt_lamp, 9, 7},
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SystemFaults : public StepTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Steps only the system under test and then the alerts. The order matters: the step writes the
    // lamp and fault state first, so a fault set just before the call shows in the entry after a
    // single update.
    void update() const {
        ++g_frame_count;
        GetParam().step();
        alerts_update();
    }
    const AlertEntry& entry() const { return g_alert_groups[GetParam().group].entries[GetParam().entry]; }
};

}  // namespace

// Runs in three stages on the same state: test alone, fault, fault removed. The lamp is lit in the
// first two, so only the entry tells a lamp test from a fault.
TEST_P(SystemFaults, RaiseTheirEntryAndTheMasterCautionButNotOnTheLampTest) {
    const FaultCase& c = GetParam();
    if (c.healthy) c.healthy();
    c.test(true);
    update();
    EXPECT_NE(*c.lamp, 0) << "the test lights the lamp";
    EXPECT_EQ(entry().active, 0) << "the test alone";
    c.test(false);
    ctl_master_caution_press(0, 0, 0);   // whatever else the step's default state shows
    update();
    // Assertions rather than expectations: if the caution or the entry were already up, the ones
    // checked below would prove nothing about the fault.
    ASSERT_EQ(g_master_caution_flag, 0);
    ASSERT_EQ(entry().active, 0);

    c.fault(true);
    update();
    EXPECT_NE(*c.lamp, 0);
    EXPECT_EQ(entry().active, 1);
    EXPECT_EQ(g_alert_groups[c.group].flag, 1);
    EXPECT_EQ(g_master_caution_flag, 1);

    // Lamp and entry must follow the fault down within one update. The master caution is not
    // checked here.
    c.fault(false);
    update();
    EXPECT_EQ(*c.lamp, 0);
    EXPECT_EQ(entry().active, 0);
}

// The row's name becomes the test's suffix, as in Lamps/SystemFaults.<test>/AssistOn. GoogleTest
// needs these to be unique and made of letters and digits, so a new row's name may hold no spaces
// or dashes.
INSTANTIATE_TEST_SUITE_P(Lamps, SystemFaults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

}  // namespace system_faults_test
