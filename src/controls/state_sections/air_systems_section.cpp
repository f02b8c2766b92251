// Sections "Air_Systems" (air conditioning, bleed, pressurisation and equipment cooling), "Autopilot" (the
// bank limit and the MCP's speed, altitude and heading windows) and "Anti_Ice" (window and probe heat, wing and
// engine anti-ice, wipers).
#include "controls/state_sections/state_sections.h"

#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel.h"

namespace {

// The three numbers of a row are the default, the highest value accepted and the value taken when
// the stored one is out of range. A temperature selector thus starts at 4, accepts 7 and turns an
// 8 back into 4. In this table the first and last numbers agree in every row, so a bad value ends
// up as the default.
const StateKey kAirSystemsKeys[] = {
    state_u8("Air_Temperature_Source_Selector_Status", &Air_Temperature_Source_Selector_Status, 0, 6, 0),
    state_u8("Trim_Air_Switch_Status", &Trim_Air_Switch_Status, 1, 1, 1),
    state_u8("Temperature_Selector_1_Status", &Temperature_Selector_Status[0], 4, 7, 4),
    state_u8("Temperature_Selector_2_Status", &Temperature_Selector_Status[1], 4, 7, 4),
    state_u8("Temperature_Selector_3_Status", &Temperature_Selector_Status[2], 4, 7, 4),
    state_u8("RecircFan_Switch_1_Status", &RecircFan_Switch_1_Status, 1, 1, 1),
    state_u8("RecircFan_Switch_2_Status", &RecircFan_Switch_2_Status, 1, 1, 1),
    state_u8("Pack_Switch_1_Status", &Pack_Switch_1_Status, 1, 2, 1),
    state_u8("Pack_Switch_2_Status", &Pack_Switch_2_Status, 1, 2, 1),
    state_u8("Engine_Bleed_Air_Switch_1_Status", &Engine_Bleed_Air_Switch_1_Status, 1, 1, 1),
    state_u8("Engine_Bleed_Air_Switch_2_Status", &Engine_Bleed_Air_Switch_2_Status, 1, 1, 1),
    state_u8("APU_Bleed_Air_Switch_Status", &APU_Bleed_Air_Switch_Status, 0, 1, 0),
    state_u8("Isolation_Valve_Switch_Status", &Isolation_Valve_Switch_Status, 1, 2, 1),
    state_u8("Pressurization_Mode_Selector_Status", &Pressurization_Mode_Selector_Status, 0, 2, 0),
    state_u8("Equipment_COOLING_SUPPLY_Switch_Status", &Equipment_COOLING_SUPPLY_Switch_Status, 0, 1, 0),
    state_u8("Equipment_COOLING_EXHAUST_Switch_Status", &Equipment_COOLING_EXHAUST_Switch_Status, 0, 1, 0),
    state_u8("High_Altitude_Landing_Switch_Status", &High_Altitude_Landing_Switch_Status, 0, 5, 0),
};

// Each window is read straight from its record but restored through a ctl_ function, so these rows
// cannot be plain state_u8 entries that name a variable. The unused int32_t is the row's index,
// which matters only where one pair of functions serves several rows.
double ias_mach(int32_t) { return g_mcp_ias_mach; }
void restore_ias_mach(int32_t, double v) { ctl_mcp_ias_mach_restore(static_cast<uint8_t>(v)); }
double speed_window(int32_t) { return g_mcp_speed; }
// Values travel as double, and the cast drops any fraction, so 250.9 is restored as 250. The cast
// is defined only for values that fit an int32_t, which is why the row's range test has to come
// before it.
void restore_speed_window(int32_t, double v) { ctl_mcp_speed_restore(static_cast<int32_t>(v)); }
double altitude_window(int32_t) { return g_mcp_altitude; }
void restore_altitude_window(int32_t, double v) { ctl_mcp_altitude_restore(static_cast<int32_t>(v)); }
double heading_window(int32_t) { return g_mcp_heading; }
void restore_heading_window(int32_t, double v) { ctl_mcp_heading_restore(static_cast<int32_t>(v)); }

// The largest int32_t, used as the top of the speed row. It sets no practical limit on the speed,
// yet keeps the upper end within what the cast in restore_speed_window can hold; a double
// represents this number exactly.
constexpr int32_t kI32Top = 2147483647;

// Read in this order, which is the order of their key events: speed, altitude, heading. The flag comes first
// so that the window's value is taken in its unit. Out of range the bank limit, altitude and heading take a
// value that is not their default.
const StateKey kAutopilotKeys[] = {
    state_u8("Bank_Limit_Selector_Status", &Bank_Limit_Selector_Status, 0, 4, 3),
    state_computed("IAS_MACH", ias_mach, restore_ias_mach, 0, 1, StateTest::Flag),
    state_computed("IASMACH_Window", speed_window, restore_speed_window, 0, 100, StateTest::Range, kI32Top, 100),
    state_computed("Altitude_Window_Display", altitude_window, restore_altitude_window, 0, 10000, StateTest::Range,
                   50000, 100),
    state_computed("Heading_Window", heading_window, restore_heading_window, 0, 0, StateTest::Range, 360, 100),
};

// The anti-ice and wiper switches follow the same pattern as the MCP windows: read from the
// record, restored through their ctl_ function.
double wing_anti_ice(int32_t) { return Wing_AntiIce_Switch_Status; }
void restore_wing_anti_ice(int32_t, double v) { ctl_wing_anti_ice_restore(static_cast<uint8_t>(v)); }
// The index counts from zero, so 0 is engine 1 and anything else reads engine 2. The restore
// function hands the same index on, so both directions must agree on this numbering.
double eng_anti_ice(int32_t e) { return e == 0 ? Eng_1_AntiIce_Switch_Status : Eng_2_AntiIce_Switch_Status; }
void restore_eng_anti_ice(int32_t e, double v) { ctl_eng_anti_ice_restore(e, static_cast<uint8_t>(v)); }
// Side 0 is the left wiper and any other value the right one.
double wiper(int32_t side) { return side == 0 ? Wiper_L_Switch_Status : Wiper_R_Switch_Status; }
void restore_wiper(int32_t side, double v) { ctl_wiper_restore(side, static_cast<uint8_t>(v)); }

// In the computed rows the number after the functions is the index, then comes the default, and
// after the test the top and the out-of-range value. The second engine's row therefore reads index
// 1, default 0, top 1, and a stored 2 becomes 0, while a wiper accepts up to 3.
const StateKey kAntiIceKeys[] = {
    state_u8("Window_Heat_Switch_1_Status", &Window_Heat_Switch_Status[0], 0, 1, 0),
    state_u8("Window_Heat_Switch_2_Status", &Window_Heat_Switch_Status[1], 0, 1, 0),
    state_u8("Window_Heat_Switch_3_Status", &Window_Heat_Switch_Status[2], 0, 1, 0),
    state_u8("Window_Heat_Switch_4_Status", &Window_Heat_Switch_Status[3], 0, 1, 0),
    state_u8("Probe_Heat_Switch_1_Status", &Probe_Heat_Switch_1_Status, 1, 1, 1),
    state_u8("Probe_Heat_Switch_2_Status", &Probe_Heat_Switch_2_Status, 1, 1, 1),
    state_computed("Wing_AntiIce_Switch_Status", wing_anti_ice, restore_wing_anti_ice, 0, 0, StateTest::Range, 1, 0),
    state_computed("Eng_1_AntiIce_Switch_Status", eng_anti_ice, restore_eng_anti_ice, 0, 0, StateTest::Range, 1, 0),
    state_computed("Eng_2_AntiIce_Switch_Status", eng_anti_ice, restore_eng_anti_ice, 1, 0, StateTest::Range, 1, 0),
    state_computed("Wiper_L_Switch_Status", wiper, restore_wiper, 0, 0, StateTest::Range, 3, 0),
    state_computed("Wiper_R_Switch_Status", wiper, restore_wiper, 1, 0, StateTest::Range, 3, 0),
};

// N is deduced from the array, so the row count always matches the table. It needs the array
// itself, since a pointer would not bind to this parameter.
template <size_t N>
constexpr StateSection section(const char* name, const StateKey (&keys)[N]) {
    // Only the address of the table is kept, so the keys must outlive the section, as arrays at
    // namespace scope do.
    return {name, keys, N, nullptr};
}

}  // namespace

// A row added to one of the tables above enters its section here without any further change.
const StateSection kAirSystemsSection = section("Air_Systems", kAirSystemsKeys);
const StateSection kAutopilotSection = section("Autopilot", kAutopilotKeys);
const StateSection kAntiIceSection = section("Anti_Ice", kAntiIceKeys);
