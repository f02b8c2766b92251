// The Air Systems panel: equipment cooling, zone temperatures and TRIM AIR, the air temperature source and
// indicator, recirculation fans, packs, isolation valve, bleeds, the duct pressure and cabin indicators, the
// pressurisation knobs, outflow valve and mode selector, and the HIGH ALTITUDE LANDING switch.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/pressurisation.h"

namespace {

// Takes at most one click code per update, turns it into a call on the air systems controls, then
// writes the panel's state out to named cockpit channels. act() runs before the writes, so
// whatever a control changes at once shows in the same pass. Most levers go through lever_of(),
// ten units per position, while gauges are scaled and clamped to their pointer's range. The
// channels, the trigger and the name buffer are file-level state kept between calls.
constexpr int32_t kAirCodes = 46;

VcTrigger g_air_trigger;

// Channels in the order they are written.
VcChannel g_ch_cooling[2];
VcChannel g_ch_cabin_alt, g_ch_cabin_diff, g_ch_cabin_rate;
VcChannel g_ch_horn_cutout;
VcChannel g_ch_high_alt, g_ch_high_alt_display;
VcChannel g_ch_temp_background, g_ch_temp_c, g_ch_temp_f;
VcChannel g_ch_temp_source, g_ch_trim_air;
VcChannel g_ch_zone[3];
VcChannel g_ch_recirc[2];
VcChannel g_ch_duct[2];
VcChannel g_ch_test;
VcChannel g_ch_pack[2];
VcChannel g_ch_isolation;
VcChannel g_ch_trip_reset;
VcChannel g_ch_bleed[2], g_ch_apu_bleed;
VcChannel g_ch_flt_alt, g_ch_land_alt;
VcChannel g_ch_outflow_switch, g_ch_outflow_position;
VcChannel g_ch_press_mode;

// Shared by every channel whose name is built from a pattern and an index, and reset at the start
// of each update.
VcNameBuffer g_air_name;

// Maps one click code to one control call; a code without a case does nothing. Where codes are
// grouped, the index or position is worked out from the code, so renumbering a case means changing
// its arithmetic too.
void act(int32_t code) {
    switch (code) {
    case 1: case 2: ctl_equip_cooling_supply_set(1, code - 1); break;
    case 3: case 4: ctl_equip_cooling_exhaust_set(1, code - 3); break;
    // For the push buttons the second argument is 0 for the press and 1 for the release, each with
    // a code of its own.
    case 5: ctl_altitude_horn_cutout_press(1, 0); break;
    case 6: ctl_altitude_horn_cutout_press(1, 1); break;
    case 7: ctl_high_alt_landing_toggle(1); break;
    case 8: ctl_air_temp_source_inc(1); break;
    case 9: ctl_air_temp_source_dec(1); break;
    case 10: case 11: ctl_trim_air_set(1, code - 10); break;
    // Inc and dec codes alternate by zone, so each list steps by two: code 16 gives (16 - 12) / 2
    // = zone 2 up, and code 15 gives (15 - 13) / 2 = zone 1 down.
    case 12: case 14: case 16: ctl_zone_temp_inc(1, (code - 12) / 2); break;
    case 13: case 15: case 17: ctl_zone_temp_dec(1, (code - 13) / 2); break;
    // The control offers only a toggle, so the wanted position (18 off, 19 on) is handed over with
    // the current status.
    case 18: case 19: vc_set_toggle(RecircFan_Switch_1_Status, code == 19, ctl_recirc_fan_l_toggle); break;
    case 20: case 21: vc_set_toggle(RecircFan_Switch_2_Status, code == 21, ctl_recirc_fan_r_toggle); break;
    case 22: ctl_air_test_press(1, 0); break;
    case 23: ctl_air_test_press(1, 1); break;
    // Even codes step a pack down and odd codes step it up: 26 is pack index 1 down, 27 the same
    // pack up.
    case 24: case 26: ctl_pack_dec(1, (code - 24) / 2); break;
    case 25: case 27: ctl_pack_inc(1, (code - 25) / 2); break;
    case 28: ctl_isolation_valve_dec(1); break;
    case 29: ctl_isolation_valve_inc(1); break;
    case 30: ctl_trip_reset_press(1, 0); break;
    case 31: ctl_trip_reset_press(1, 1); break;
    case 32: case 33: ctl_engine_bleed_1_set(1, code - 32); break;
    case 34: case 35: ctl_engine_bleed_2_set(1, code - 34); break;
    case 36: case 37: ctl_apu_bleed_set(1, code - 36); break;
    case 38: ctl_flt_alt_dec(1); break;
    case 39: ctl_flt_alt_inc(1); break;
    case 40: ctl_land_alt_dec(1); break;
    case 41: ctl_land_alt_inc(1); break;
    case 42: ctl_outflow_valve_close_press(1, 0); break;
    case 43: ctl_outflow_valve_open_press(1, 0); break;
    case 44: ctl_press_mode_dec(1); break;
    case 45: ctl_press_mode_inc(1); break;
    case 46: ctl_outflow_valve_close_press(1, 1); break;   // either side releases the spring
    default: break;
    }
}

// The rate dial is not linear: its marks sit at these rates (ft/min), the end segments carried on beyond.
double cabin_rate_pointer(double rate) {
    // Paired by index with kDial. The rates must stay strictly ascending, since the search below
    // relies on their order and the interpolation divides by the gap between neighbours.
    static constexpr double kRate[] = {-4000, -3000, -2000, -1000, -500, 0, 500, 1000, 2000, 3000, 4000};
    static constexpr double kDial[] = {0, 13, 25, 38, 44, 50, 56, 63, 75, 88, 100};
    constexpr int kLast = static_cast<int>(std::size(kRate)) - 1;
    // Finds the segment holding the rate. Stopping at kLast - 1 keeps i + 1 inside both tables,
    // and a rate exactly on a mark stays in the segment below it, which gives the same dial value.
    int i = 0;
    while (i < kLast - 1 && rate > kRate[i + 1]) ++i;
    // Linear between two marks: 1500 ft/min falls in segment 7, so 63 + 500 / 1000 * (75 - 63) =
    // 69.
    const double v = kDial[i] + (rate - kRate[i]) / (kRate[i + 1] - kRate[i]) * (kDial[i + 1] - kDial[i]);
    // Beyond the end marks the line runs past the dial, so 5000 ft/min works out at 112 and is
    // held at 100, and -5000 at -13 and is held at 0.
    return std::clamp(v, 0.0, 100.0);
}

// Position 0 rests at 0, 1 at 10, 2 at 20. The argument becomes a uint8_t, so only small whole
// positions suit it.
double lever_of(uint8_t position) { return position * 10.0; }

}  // namespace

void vc_panel_air_update(AnimationPass p) {
    g_air_name = VcNameBuffer{};
    // Must come before the writes below, or a click would show one pass late.
    act(vc_take_trigger("VC_Air_Systems_trigger_VAL", g_air_trigger, kAirCodes));

    vc_lever(g_ch_cooling[0], lever_of(Equipment_COOLING_SUPPLY_Switch_Status), g_air_name, "VC_Equipment_Cooling_%d_SW_VAL", 0, p);
    vc_lever(g_ch_cooling[1], lever_of(Equipment_COOLING_EXHAUST_Switch_Status), g_air_name, "VC_Equipment_Cooling_%d_SW_VAL", 1, p);
    // Full scale is 50000, so a cabin altitude of 10000 puts the pointer at 20; a negative
    // altitude rests at 0.
    vc_lever(g_ch_cabin_alt, std::clamp(g_cabin_altitude / 50000.0 * 100.0, 0.0, 100.0), "VC_CABIN_Alt_Indicator_Pointer_VAL", p);
    vc_lever(g_ch_cabin_diff, std::clamp(g_cabin_diff / 10.0 * 100.0, 0.0, 100.0), "VC_CABIN_Diff_Indicator_Pointer_VAL", p);
    vc_lever(g_ch_cabin_rate, cabin_rate_pointer(g_cabin_vs), "VC_CABIN_Rate_Indicator_Pointer_VAL", p);
    vc_lever(g_ch_horn_cutout, lever_of(g_alt_horn_cutout.pressed), "VC_Altitude_HORN_Cutout_SW_VAL", p);
    // The status is not a plain on/off value: 3 and above shows the switch on, anything lower off.
    vc_lever(g_ch_high_alt, High_Altitude_Landing_Switch_Status >= 3 ? 10.0 : 0.0, "VC_High_Altitude_Landing_SW_VAL", p);
    vc_channel_set(g_ch_high_alt_display, g_options.HighAltitudeLandingSwitch, "VC_High_Altitude_Landing_SW_Display_VAL", p);
    vc_channel_set(g_ch_temp_background, g_options.UNIT, "VC_Air_Temperature_Background_Display_VAL", p);
    // Both temperature pointers are written whatever the unit option says; the option only goes to
    // the background channel.
    vc_lever(g_ch_temp_c, std::clamp(g_air_temp_indicator, 0.0, 100.0), "VC_Air_Temperature_Indicator_C_VAL", p);
    // Converted before clamping, so 20 C gives 68 and this pointer still moves below freezing,
    // where the Celsius one already rests at 0.
    vc_lever(g_ch_temp_f, std::clamp(g_air_temp_indicator * 1.8 + 32.0, 0.0, 200.0), "VC_Air_Temperature_Indicator_F_VAL", p);
    vc_lever(g_ch_temp_source, lever_of(Air_Temperature_Source_Selector_Status), "VC_AIR_TEMP_Source_SW_VAL", p);
    vc_lever(g_ch_trim_air, lever_of(Trim_Air_Switch_Status), "VC_TRIM_AIR_SW_VAL", p);
    for (int z = 0; z < 3; ++z)
        vc_lever(g_ch_zone[z], lever_of(Temperature_Selector_Status[z]), g_air_name, "VC_Temperature_Selector_%d_SW_VAL", z, p);
    vc_lever(g_ch_recirc[0], lever_of(RecircFan_Switch_1_Status), "VC_RecircFan_L_SW_VAL", p);
    vc_lever(g_ch_recirc[1], lever_of(RecircFan_Switch_2_Status), "VC_RecircFan_R_SW_VAL", p);
    // Passed on without scaling or clamping, so the needle values must already be in the pointer's
    // units.
    vc_lever(g_ch_duct[0], g_duct_pressure_needle[0], "VC_Duct_Pressure_L_Pointer_VAL", p);
    vc_lever(g_ch_duct[1], g_duct_pressure_needle[1], "VC_Duct_Pressure_R_Pointer_VAL", p);
    vc_lever(g_ch_test, lever_of(g_air_test_button.pressed), "VC_Air_Systems_Test_SW_VAL", p);
    vc_lever(g_ch_pack[0], lever_of(Pack_Switch_1_Status), "VC_Pack_1_SW_VAL", p);
    vc_lever(g_ch_pack[1], lever_of(Pack_Switch_2_Status), "VC_Pack_2_SW_VAL", p);
    vc_lever(g_ch_isolation, lever_of(Isolation_Valve_Switch_Status), "VC_Isolation_Valve_SW_VAL", p);
    vc_lever(g_ch_trip_reset, lever_of(g_trip_reset_button.pressed), "VC_TRIP_Reset_SW_VAL", p);
    vc_lever(g_ch_bleed[0], lever_of(Engine_Bleed_Air_Switch_1_Status), g_air_name, "VC_Engine_%d_Bleed_Air_SW_VAL", 0, p);
    vc_lever(g_ch_bleed[1], lever_of(Engine_Bleed_Air_Switch_2_Status), g_air_name, "VC_Engine_%d_Bleed_Air_SW_VAL", 1, p);
    vc_lever(g_ch_apu_bleed, lever_of(APU_Bleed_Air_Switch_Status), "VC_APU_Bleed_Air_SW_VAL", p);
    // The two altitude knobs use vc_channel_set rather than vc_lever, though still at ten units
    // per step.
    vc_channel_set(g_ch_flt_alt, lever_of(g_flt_alt_anim), "VC_Flight_Altitude_SW_VAL", p);
    vc_channel_set(g_ch_land_alt, lever_of(g_land_alt_anim), "VC_Landing_Altitude_SW_VAL", p);
    vc_lever(g_ch_outflow_switch, lever_of(g_outflow_valve_switch), "VC_Outflow_Valve_SW_VAL", p);
    vc_channel_set(g_ch_outflow_position, g_outflow_indicator, "VC_Outflow_VALVE_Position_Indicator_VAL", p);
    vc_lever(g_ch_press_mode, lever_of(Pressurization_Mode_Selector_Status), "VC_Pressurization_Mode_SW_VAL", p);
}

// Names every mutable file-level variable above, the trigger and name buffer included; a new
// channel belongs here as well.
LOAD_VALUES(g_air_name, g_air_trigger, g_ch_apu_bleed, g_ch_bleed, g_ch_cabin_alt, g_ch_cabin_diff, g_ch_cabin_rate,
            g_ch_cooling, g_ch_duct, g_ch_flt_alt, g_ch_high_alt, g_ch_high_alt_display, g_ch_horn_cutout,
            g_ch_isolation, g_ch_land_alt, g_ch_outflow_position, g_ch_outflow_switch, g_ch_pack, g_ch_press_mode,
            g_ch_recirc, g_ch_temp_background, g_ch_temp_c, g_ch_temp_f, g_ch_temp_source, g_ch_test,
            g_ch_trim_air, g_ch_trip_reset, g_ch_zone)
