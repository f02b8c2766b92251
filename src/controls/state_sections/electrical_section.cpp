// Section "Electrical": the meter selectors, the power switches and the six breakers and contactors.
#include "controls/state_sections/state_sections.h"

#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"

namespace {

using Restore = void (*)(int32_t);
// Pairs a switch's record, which is only read through this pointer, with the function that has to
// be used to set it.
struct Guard {
    const uint8_t* shown;
    Restore restore;
};
// The position in this table is the index the key rows pass: 0 battery, 1 standby power, 2 bus
// transfer. Reordering it means changing those rows too.
const Guard kGuards[] = {
    {&Battery_Switch_Status, ctl_battery_restore},
    {&STANDBY_POWER_Switch_Status, ctl_standby_power_restore},
    {&Bus_Transfer_Switches_Status, ctl_bus_transfer_restore},
};
// The index is not checked here or in restore_guarded, so a row must pass 0 to 2.
double guarded(int32_t g) { return *kGuards[g].shown; }
void restore_guarded(int32_t g, double v) { kGuards[g].restore(static_cast<int32_t>(v)); }

double external_power(int32_t) { return EPC_Close; }
// Any value other than zero counts as closed.
void restore_external_power(int32_t, double v) { ctl_external_power_restore(v != 0.0); }

// In the guarded rows the first number picks the kGuards entry. Standby power thus has index 1,
// default 0 and top 3, and a stored 4 is restored as 0.
const StateKey kElectricalKeys[] = {
    state_u8("AC_Meters_Selector_Status", &AC_Meters_Selector_Status, 0, kAcMetersTest, 0),
    state_u8("DC_Meters_Selector_Status", &DC_Meters_Selector_Status, 0, kDcMetersTest, 0),
    state_computed("Battery_Switch_Status", guarded, restore_guarded, 0, 0, StateTest::Range, 2, 0),
    state_u8("CAB_UTIL_Switch_Status", &CAB_UTIL_Switch_Status, 1, 1, 1),
    state_u8("IFE_PASS_SEAT_Switch_Status", &IFE_PASS_SEAT_Switch_Status, 1, 1, 1),
    state_computed("STANDBY_POWER_Switch_Status", guarded, restore_guarded, 1, 0, StateTest::Range, 3, 0),
    state_computed("Bus_Transfer_Switches_Status", guarded, restore_guarded, 2, 0, StateTest::Range, 2, 0),
    state_u8("Ground_Service_Switch_Status", &Ground_Service_Switch_Status, 0, 1, 0),
    state_flag("GCB1_Close", &GCB1_Close, 1),
    state_flag("GCB2_Close", &GCB2_Close, 1),
    state_flag("APB_Close", &APB_Close, 1),
    state_flag("BTB1_Close", &BTB1_Close, 0),
    state_flag("BTB2_Close", &BTB2_Close, 0),
    // Last, so that its interlock sees every other breaker as loaded.
    state_computed("EPC_Close", external_power, restore_external_power, 0, 0, StateTest::Flag),
};

}  // namespace

// The count is worked out from the array's size, so it follows the table as rows come and go.
const StateSection kElectricalSection = {"Electrical", kElectricalKeys,
                                         sizeof kElectricalKeys / sizeof kElectricalKeys[0], nullptr};
