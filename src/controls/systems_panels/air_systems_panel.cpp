/*
 * Holds the positions of the air conditioning, bleed, pressurisation and equipment cooling
 * controls and changes them in answer to numbered commands. A command enters at
 * air_systems_panel_command, finds its row in kAirSystemsCommands and runs one ctl_ function,
 * which changes the shared records. Sprung switches and push-buttons are finished later: the press
 * starts them and the three panel step functions bring them back, so those steps must keep
 * running. The pressurisation step also winds down the multiplier that makes fast knob clicks
 * count for more. Knob clicks and altitude set commands need a powered automatic channel, while
 * flt_alt_cruise_set and land_alt_return_set write the altitudes directly.
 */
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/panel_steps.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/power_gate.h"
#include "systems/irs_model.h"
#include "systems/air_control.h"
#include "systems/failures.h"
#include "surveillance/alert_lights.h"
#include "systems/pressurisation_entries.h"

uint8_t Engine_Bleed_Air_Switch_1_Status = 1, Engine_Bleed_Air_Switch_2_Status = 1;
uint8_t APU_Bleed_Air_Switch_Status;
uint8_t Pack_Switch_1_Status = 1, Pack_Switch_2_Status = 1;
uint8_t RecircFan_Switch_1_Status = 1, RecircFan_Switch_2_Status = 1;
uint8_t Temperature_Selector_Status[3] = {4, 4, 4};
uint8_t Isolation_Valve_Switch_Status = 1;
uint8_t Air_Temperature_Source_Selector_Status;
uint8_t Trim_Air_Switch_Status = 1;
uint8_t Pressurization_Mode_Selector_Status;
uint8_t Equipment_COOLING_SUPPLY_Switch_Status, Equipment_COOLING_EXHAUST_Switch_Status;
uint8_t High_Altitude_Landing_Switch_Status;

// Feet. Knob clicks and set commands keep this within -1000 to 42000, but flt_alt_cruise_set
// stores what it is given.
int32_t g_flt_alt = 32000;
int32_t g_land_alt = 0;
// Multipliers on the knob step. Each click that stays within the limits adds 1, and
// pressurisation_panel_step takes 1 off per call until 1 is left.
int32_t g_flt_alt_accel = 1, g_land_alt_accel = 1;
// Knob positions for display, wrapped by 3 for the detent and by 36 for the animation. They turn
// even when the altitude cannot change.
uint8_t g_flt_alt_detent, g_land_alt_detent;
uint8_t g_flt_alt_anim, g_land_alt_anim;

// Starts at the centre, 1, which is also where the spring brings it back.
uint8_t g_outflow_valve_switch = 1;
SpringReturn g_outflow_valve_spring;
PushButton g_air_test_button, g_trip_reset_button, g_alt_horn_cutout;
PushButton g_air_lights[kAirLightCount];

uint8_t g_bleed_light_latch[2];
uint8_t g_bleed_trip_conditions[2][2];
uint8_t g_pack_light_latch[2];

namespace {

constexpr const char* kBleedClick = "PackBleedSwitch";
constexpr const char* kCoolingClick = "PackEquipCoolingSwitch";
constexpr const char* kTripPush = "PackTripResetButtonPush";
constexpr const char* kTripRelease = "PackTripResetButtonRelease";
// The same sound name as the landing altitude knob's click.
constexpr const char* kOutflowClick = "PressurisationLandingAltKnob_Rotate";
// Splits g_air_lights between two step functions: 0 to 13 belong to the air conditioning step, and
// 14 to 16 (SUPPLY OFF, EXHAUST OFF, EQUIP SMOKE) to the equipment cooling step.
constexpr int kCoolingLightFirst = 14;

// Binds one knob to its global records and limits so that both altitude knobs share the same code.
// The first four members are references, so writing through a const AltitudeKnob still changes the
// globals.
struct AltitudeKnob {
    int32_t& altitude;
    int32_t& accel;
    uint8_t& detent;
    uint8_t& anim;
    int32_t step;
    int32_t low, high;
    const char* click;
};

// Flight altitude: 500 feet a click before the multiplier, limited to -1000 to 42000.
AltitudeKnob flt_alt_knob() {
    return {g_flt_alt, g_flt_alt_accel, g_flt_alt_detent, g_flt_alt_anim,
            500, -1000, 42000, "PressurisationFlightAltKnob_Rotate"};
}
// Landing altitude: 50 feet a click before the multiplier, limited to -1000 to 14000.
AltitudeKnob land_alt_knob() {
    return {g_land_alt, g_land_alt_accel, g_land_alt_detent, g_land_alt_anim,
            50, -1000, 14000, "PressurisationLandingAltKnob_Rotate"};
}

// An automatic channel of the controller takes the knobs; channel 1 may fail, channel 2 has no failure of its own.
bool pressurisation_powered() {
    // With the channel 1 failure set, the knobs depend on channel 2's supply alone.
    return (elec_powered(kBrkPressurisation1, kBusDc1Section763) && !g_fail_press_auto_ch1) ||
           elec_powered(kBrkPressurisation2, kBusDc2Section797);
}

// One click; true when the altitude was changed (the knob's system powered).
bool knob_turn(const AltitudeKnob& k, uint8_t play, int dir) {
    // The click and the knob's rotation come before the power test, so an unpowered knob still
    // turns and sounds but leaves the altitude and the multiplier alone.
    sound_play(k.click, play);
    wrap_step(k.detent, dir, 3);
    wrap_step(k.anim, dir, 36);
    if (!pressurisation_powered()) return false;
    // Worked in 64 bits so that the product and sum cannot overflow before the limits are applied.
    // From 32000 with a multiplier of 1, a click up gives 32500 and a multiplier of 2; a second
    // click before the next panel step gives 33500 and a multiplier of 3.
    int64_t next = int64_t{k.altitude} + int64_t{dir} * k.step * k.accel;
    // A click past a limit stops on it and does not raise the multiplier: 41800 plus 500 becomes
    // 42000.
    if (next > k.high) {
        k.altitude = k.high;
    } else if (next < k.low) {
        k.altitude = k.low;
    } else {
        k.altitude = static_cast<int32_t>(next);
        ++k.accel;
    }
    // A powered click against a limit also returns true although the altitude stays the same, so
    // callers that care must compare the values themselves.
    return true;
}

// Adds the pressurisation system's part to a flight altitude click. The altitude is kept from
// before the click because knob_turn returns true even at the upper limit, where nothing was
// raised. The resulting altitude is passed on after each powered click, up or down.
void flt_alt_turn(uint8_t play, int dir) {
    int32_t before = g_flt_alt;
    if (!knob_turn(flt_alt_knob(), play, dir)) return;
    if (dir > 0 && g_flt_alt > before) pressurisation_flt_alt_raised();
    pressurisation_return_flt_alt(g_flt_alt);
}

}  // namespace

// Stores a cruise altitude without the power or range test that the panel's set command makes. The
// comparison must come before the write, and the raise is reported after it, when g_flt_alt
// already holds the new value. An equal or lower altitude reports nothing.
void flt_alt_cruise_set(int32_t feet) {
    bool raised = feet > g_flt_alt;
    g_flt_alt = feet;
    if (raised) pressurisation_flt_alt_raised();
}

// Stores the value without a power or range test, so it can lie outside the knob's limits.
// land_alt_turn deals with values below -9999 at the next click.
void land_alt_return_set(int32_t feet) { g_land_alt = feet; }

namespace {

// Starts again from 0 when the stored altitude is below -9999, even without power. From -10000, a
// powered click up with a multiplier of 1 therefore gives 50, where the limits alone would have
// given -1000.
void land_alt_turn(uint8_t play, int dir) {
    if (g_land_alt < -9999) g_land_alt = 0;
    knob_turn(land_alt_knob(), play, dir);
}

// Common part of the CLOSE and OPEN presses. A value of 0 is the press and any other value the
// release, which only passes the spring timer to momentary_release. `position` is where the switch
// goes, 0 or 2, and `delta` is the valve movement asked for.
void outflow_press(uint8_t play, int32_t value, uint8_t position, double delta) {
    if (value != 0) {
        momentary_release(g_outflow_valve_spring.timer);
        return;
    }
    // Compared before the position is stored, so a repeated press in the same direction makes no
    // second click.
    if (g_outflow_valve_switch != position) sound_play(kOutflowClick, play);
    g_outflow_valve_switch = position;
    spring_start(g_outflow_valve_spring, play);
    // The switch moves and its spring starts whatever the power. The valve is moved only with the
    // manual breaker powered and the mode selector at 2, MAN, and then once for each press call.
    if (!elec_powered(kBrkManualOutflowValve, kBusBatterySection885) || Pressurization_Mode_Selector_Status != 2) return;
    outflow_valve_manual_move(delta);
}

// Clears the trip lights' latches, except that a side or pack whose trip failure is still active
// keeps its latch. With g_fail_bleed_trip_1 set, for example, only the second bleed latch goes to
// 0.
void clear_trip_latches() {
    air_trips_reset();
    const uint8_t bleed_failed[2] = {g_fail_bleed_trip_1, g_fail_bleed_trip_2};
    const uint8_t pack_failed[2] = {g_fail_pack_trip_1, g_fail_pack_trip_2};
    for (int s = 0; s < 2; ++s)
        if (!bleed_failed[s]) g_bleed_light_latch[s] = 0;
    for (int p = 0; p < 2; ++p)
        if (!pack_failed[p]) g_pack_light_latch[p] = 0;
}

// Gives null for a pack other than 0 or 1; the pack controls test the pointer and then do nothing,
// not even a click.
uint8_t* pack_switch(int32_t pack) {
    switch (pack) {
        case 0: return &Pack_Switch_1_Status;
        case 1: return &Pack_Switch_2_Status;
        default: return nullptr;
    }
}

// The unsigned cast lets one comparison reject negative zones too: -1 becomes 4294967295.
bool valid_zone(int32_t zone) { return static_cast<uint32_t>(zone) < 3; }

// Refuses an altitude outside the limits where a knob click would stop on them: 42500 leaves the
// flight altitude unchanged. It does not round to the knob's step, so 32100 is accepted, and it
// leaves the multiplier as it was.
bool altitude_set(const AltitudeKnob& k, int32_t feet) {
    if (!pressurisation_powered() || feet < k.low || feet > k.high) return false;
    k.altitude = feet;
    return true;
}

}  // namespace

// toggle_switch takes two click names. The bleed switches sound the same both ways, so the name is
// given twice.
void ctl_engine_bleed_1_toggle(uint8_t play) {
    toggle_switch(Engine_Bleed_Air_Switch_1_Status, play, kBleedClick, kBleedClick);
}
void ctl_engine_bleed_1_set(uint8_t play, int32_t value) {
    toggle_set(Engine_Bleed_Air_Switch_1_Status, value, play, kBleedClick, kBleedClick);
}
void ctl_engine_bleed_2_toggle(uint8_t play) {
    toggle_switch(Engine_Bleed_Air_Switch_2_Status, play, kBleedClick, kBleedClick);
}
void ctl_engine_bleed_2_set(uint8_t play, int32_t value) {
    toggle_set(Engine_Bleed_Air_Switch_2_Status, value, play, kBleedClick, kBleedClick);
}
void ctl_apu_bleed_toggle(uint8_t play) {
    toggle_switch(APU_Bleed_Air_Switch_Status, play, "PackBleedSwitchAPU", "PackBleedSwitchAPU");
}
void ctl_apu_bleed_set(uint8_t play, int32_t value) {
    toggle_set(APU_Bleed_Air_Switch_Status, value, play, "PackBleedSwitchAPU", "PackBleedSwitchAPU");
}

// Pack positions run 0 to 2, and the 2 passed here and in the two functions below is that upper
// limit.
void ctl_pack_dec(uint8_t play, int32_t pack) {
    if (uint8_t* p = pack_switch(pack)) position_step(*p, -1, 2, play, "PackSwitch");
}
void ctl_pack_inc(uint8_t play, int32_t pack) {
    if (uint8_t* p = pack_switch(pack)) position_step(*p, +1, 2, play, "PackSwitch");
}
void ctl_pack_set(uint8_t play, int32_t pack, int32_t value) {
    if (uint8_t* p = pack_switch(pack)) position_set(*p, value, 2, play, "PackSwitch");
}

void ctl_recirc_fan_l_toggle(uint8_t play) {
    toggle_switch(RecircFan_Switch_1_Status, play, "PackRecircFanSwitch", "PackRecircFanSwitch");
}
void ctl_recirc_fan_r_toggle(uint8_t play) {
    toggle_switch(RecircFan_Switch_2_Status, play, "PackRecircFanSwitch", "PackRecircFanSwitch");
}

// Only the push is handled here; air_conditioning_panel_step steps the button afterwards and
// supplies its release sound.
void ctl_air_test_press(uint8_t play, int32_t value) { latched_press(g_air_test_button, play, value, kTripPush); }

// Zone selectors have eight positions, 0 to 7. The zone must be tested first because it indexes
// the array directly.
void ctl_zone_temp_dec(uint8_t play, int32_t zone) {
    if (valid_zone(zone)) position_step(Temperature_Selector_Status[zone], -1, 7, play, "Selector");
}
void ctl_zone_temp_inc(uint8_t play, int32_t zone) {
    if (valid_zone(zone)) position_step(Temperature_Selector_Status[zone], +1, 7, play, "Selector");
}
void ctl_zone_temp_set(uint8_t play, int32_t zone, int32_t value) {
    if (valid_zone(zone)) position_set(Temperature_Selector_Status[zone], value, 7, play, "Selector");
}

void ctl_isolation_valve_dec(uint8_t play) { position_step(Isolation_Valve_Switch_Status, -1, 2, play, "PackIsolationValve"); }
void ctl_isolation_valve_inc(uint8_t play) { position_step(Isolation_Valve_Switch_Status, +1, 2, play, "PackIsolationValve"); }
void ctl_isolation_valve_set(uint8_t play, int32_t value) {
    position_set(Isolation_Valve_Switch_Status, value, 2, play, "PackIsolationValve");
}

// The latches are cleared only when latched_press returns true, so a call it turns down leaves the
// lights latched.
void ctl_trip_reset_press(uint8_t play, int32_t value) {
    if (latched_press(g_trip_reset_button, play, value, kTripPush)) clear_trip_latches();
}

void ctl_air_temp_source_dec(uint8_t play) { position_step(Air_Temperature_Source_Selector_Status, -1, 6, play, "Selector"); }
void ctl_air_temp_source_inc(uint8_t play) { position_step(Air_Temperature_Source_Selector_Status, +1, 6, play, "Selector"); }
void ctl_air_temp_source_set(uint8_t play, int32_t value) {
    position_set(Air_Temperature_Source_Selector_Status, value, 6, play, "Selector");
}

void ctl_trim_air_toggle(uint8_t play) { toggle_switch(Trim_Air_Switch_Status, play, "Switch", "Switch"); }
void ctl_trim_air_set(uint8_t play, int32_t value) { toggle_set(Trim_Air_Switch_Status, value, play, "Switch", "Switch"); }

// Both outflow presses use the same size of movement, 0.01, negative towards closed and positive
// towards open.
void ctl_outflow_valve_close_press(uint8_t play, int32_t value) { outflow_press(play, value, 0, -0.01); }
void ctl_outflow_valve_open_press(uint8_t play, int32_t value) { outflow_press(play, value, 2, +0.01); }

void ctl_flt_alt_dec(uint8_t play) { flt_alt_turn(play, -1); }
void ctl_flt_alt_inc(uint8_t play) { flt_alt_turn(play, +1); }
// Reports a raise as the knob does, but plays no click and does not call
// pressurisation_return_flt_alt.
void ctl_flt_alt_set(int32_t feet) {
    int32_t before = g_flt_alt;
    if (altitude_set(flt_alt_knob(), feet) && feet > before) pressurisation_flt_alt_raised();
}
void ctl_land_alt_dec(uint8_t play) { land_alt_turn(play, -1); }
void ctl_land_alt_inc(uint8_t play) { land_alt_turn(play, +1); }
void ctl_land_alt_set(int32_t feet) { altitude_set(land_alt_knob(), feet); }

void ctl_press_mode_dec(uint8_t play) {
    position_step(Pressurization_Mode_Selector_Status, -1, 2, play, "PressurizationModeSwitch");
}
void ctl_press_mode_inc(uint8_t play) {
    position_step(Pressurization_Mode_Selector_Status, +1, 2, play, "PressurizationModeSwitch");
}
// Stores the position itself instead of using position_set, so the click is played even when the
// selector already stands at `value`.
void ctl_press_mode_set(uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 2) return;
    Pressurization_Mode_Selector_Status = static_cast<uint8_t>(value);
    sound_play("PressurizationModeSwitch", play);
}

// The button's earlier state is read before latched_press, which may change it. The horn sound is
// stopped only when the button was not already down and the cabin altitude horn is on, so a
// repeated call during one push does not stop it again.
void ctl_altitude_horn_cutout_press(uint8_t play, int32_t value) {
    bool was_pressed = g_alt_horn_cutout.pressed;
    if (!latched_press(g_alt_horn_cutout, play, value, kTripPush) || was_pressed || !g_cabin_altitude_horn) return;
    sound_stop("TakeOffConfig");
}

// Pushes the switch in by adding 3 and out by subtracting 3, so a value above 2 means in: 0
// becomes 3, and 3 becomes 0. Without the option the call does nothing and makes no sound.
void ctl_high_alt_landing_toggle(uint8_t play) {
    if (!g_options.HighAltitudeLandingSwitch) return;
    sound_play("Button", play);
    uint8_t& s = High_Altitude_Landing_Switch_Status;
    s = static_cast<uint8_t>(s <= 2 ? s + 3 : s - 3);
}
// Toggles only when the wanted state differs from the present one. With the switch at 3, a value
// of 1 does nothing and a value of 0 brings it out.
void ctl_high_alt_landing_set(uint8_t play, int32_t value) {
    bool in = High_Altitude_Landing_Switch_Status > 2;
    if ((value == 1 && !in) || (value == 0 && in)) ctl_high_alt_landing_toggle(play);
}

void ctl_equip_cooling_supply_toggle(uint8_t play) {
    toggle_switch(Equipment_COOLING_SUPPLY_Switch_Status, play, kCoolingClick, kCoolingClick);
}
void ctl_equip_cooling_supply_set(uint8_t play, int32_t value) {
    toggle_set(Equipment_COOLING_SUPPLY_Switch_Status, value, play, kCoolingClick, kCoolingClick);
}
void ctl_equip_cooling_exhaust_toggle(uint8_t play) {
    toggle_switch(Equipment_COOLING_EXHAUST_Switch_Status, play, kCoolingClick, kCoolingClick);
}
void ctl_equip_cooling_exhaust_set(uint8_t play, int32_t value) {
    toggle_set(Equipment_COOLING_EXHAUST_Switch_Status, value, play, kCoolingClick, kCoolingClick);
}

// The momentary buttons pressed here are stepped by two functions, split at kCoolingLightFirst.
void ctl_air_light_press(uint8_t play, int32_t light, int32_t value) {
    if (static_cast<uint32_t>(light) < kAirLightCount) momentary_press(g_air_lights[light], play, value, "Button");
}

void air_conditioning_panel_step() {
    latched_step(g_air_test_button, kTripRelease);
    latched_step(g_trip_reset_button, kTripRelease);
    // When the countdown reports its end, the outflow switch goes back to 1, the centre, with its
    // click.
    if (countdown_step(g_outflow_valve_spring.timer))
        spring_return(g_outflow_valve_switch, 1, g_outflow_valve_spring, kOutflowClick);
    for (int i = 0; i < kCoolingLightFirst; ++i) momentary_step(g_air_lights[i], "Button");
}

// Ends the horn cutout press without a release sound, winds down the knob multipliers and tidies
// the landing switch.
void pressurisation_panel_step() {
    latched_step(g_alt_horn_cutout, nullptr);
    // One off per call, so a multiplier of 4 needs three calls without clicks to return to 1.
    if (g_flt_alt_accel > 1) --g_flt_alt_accel;
    if (g_land_alt_accel > 1) --g_land_alt_accel;
    uint8_t& s = High_Altitude_Landing_Switch_Status;
    // Brings the switch to 0 or 3, so a stored 4 becomes 3 and a stored 2 becomes 0. With the
    // option off it is then forced out.
    s = s > 2 ? 3 : 0;
    if (!g_options.HighAltitudeLandingSwitch) s = 0;
}

void equipment_cooling_panel_step() {
    for (int i = kCoolingLightFirst; i < kAirLightCount; ++i) momentary_step(g_air_lights[i], "Button");
}

namespace {

using namespace cmd;

// The number after a handler is the pack or zone index that Arg passes on: rows 93 to 95 carry 1
// for the second pack. Watch the order of the ids, since the altitude knobs put the increase first
// (121, 124) while the packs, zones and selectors put the decrease first. The recirculation fans
// have no set function, so 97 and 99 reach a wanted state through the toggle. Ids 137 to 153 are
// 17 in number, matching kAirLightCount.
constexpr CommandRow kAirSystemsCommands[] = {
    {84, pass<ctl_engine_bleed_1_toggle, Play>},
    {85, pass<ctl_engine_bleed_1_set, Play, Int>},
    {86, pass<ctl_engine_bleed_2_toggle, Play>},
    {87, pass<ctl_engine_bleed_2_set, Play, Int>},
    {88, pass<ctl_apu_bleed_toggle, Play>},
    {89, pass<ctl_apu_bleed_set, Play, Int>},
    {90, pass<ctl_pack_dec, Play, Arg>},
    {91, pass<ctl_pack_inc, Play, Arg>},
    {92, pass<ctl_pack_set, Play, Arg, Int>},
    {93, pass<ctl_pack_dec, Play, Arg>, 1},
    {94, pass<ctl_pack_inc, Play, Arg>, 1},
    {95, pass<ctl_pack_set, Play, Arg, Int>, 1},
    {96, pass<ctl_recirc_fan_l_toggle, Play>},
    {97, set_by_toggle<RecircFan_Switch_1_Status, ctl_recirc_fan_l_toggle, Play>},
    {98, pass<ctl_recirc_fan_r_toggle, Play>},
    {99, set_by_toggle<RecircFan_Switch_2_Status, ctl_recirc_fan_r_toggle, Play>},
    {100, pass<ctl_air_test_press, Play, Int>},
    {101, pass<ctl_zone_temp_dec, Play, Arg>},
    {102, pass<ctl_zone_temp_inc, Play, Arg>},
    {103, pass<ctl_zone_temp_set, Play, Arg, Int>},
    {104, pass<ctl_zone_temp_dec, Play, Arg>, 1},
    {105, pass<ctl_zone_temp_inc, Play, Arg>, 1},
    {106, pass<ctl_zone_temp_set, Play, Arg, Int>, 1},
    {107, pass<ctl_zone_temp_dec, Play, Arg>, 2},
    {108, pass<ctl_zone_temp_inc, Play, Arg>, 2},
    {109, pass<ctl_zone_temp_set, Play, Arg, Int>, 2},
    {110, pass<ctl_isolation_valve_dec, Play>},
    {111, pass<ctl_isolation_valve_inc, Play>},
    {112, pass<ctl_isolation_valve_set, Play, Int>},
    {113, pass<ctl_trip_reset_press, Play, Int>},
    {114, pass<ctl_air_temp_source_dec, Play>},
    {115, pass<ctl_air_temp_source_inc, Play>},
    {116, pass<ctl_air_temp_source_set, Play, Int>},
    {117, pass<ctl_trim_air_toggle, Play>},
    {118, pass<ctl_trim_air_set, Play, Int>},
    {119, pass<ctl_outflow_valve_close_press, Play, Int>},
    {120, pass<ctl_outflow_valve_open_press, Play, Int>},
    {121, pass<ctl_flt_alt_inc, Play>},
    {122, pass<ctl_flt_alt_dec, Play>},
    {123, pass<ctl_flt_alt_set, Int>},
    {124, pass<ctl_land_alt_inc, Play>},
    {125, pass<ctl_land_alt_dec, Play>},
    {126, pass<ctl_land_alt_set, Int>},
    {127, pass<ctl_press_mode_dec, Play>},
    {128, pass<ctl_press_mode_inc, Play>},
    {129, pass<ctl_press_mode_set, Play, Int>},
    {130, pass<ctl_altitude_horn_cutout_press, Play, Int>},
    {131, pass<ctl_high_alt_landing_toggle, Play>},
    {132, pass<ctl_high_alt_landing_set, Play, Int>},
    {133, pass<ctl_equip_cooling_supply_toggle, Play>},
    {134, pass<ctl_equip_cooling_supply_set, Play, Int>},
    {135, pass<ctl_equip_cooling_exhaust_toggle, Play>},
    {136, pass<ctl_equip_cooling_exhaust_set, Play, Int>},
    {137, 153, pass<ctl_air_light_press, Play, Index, Int>},
};
// A row added out of id order stops the build.
static_assert(rows_in_order(kAirSystemsCommands));

}  // namespace

void air_systems_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kAirSystemsCommands, id, play, value, value2);
}

// Names each changeable global defined at the top, arrays and button records included. A new one
// has to be added here as well to be covered.
LOAD_VALUES(APU_Bleed_Air_Switch_Status, Air_Temperature_Source_Selector_Status, Engine_Bleed_Air_Switch_1_Status,
            Engine_Bleed_Air_Switch_2_Status, Equipment_COOLING_EXHAUST_Switch_Status,
            Equipment_COOLING_SUPPLY_Switch_Status, High_Altitude_Landing_Switch_Status,
            Isolation_Valve_Switch_Status, Pack_Switch_1_Status, Pack_Switch_2_Status,
            Pressurization_Mode_Selector_Status, RecircFan_Switch_1_Status, RecircFan_Switch_2_Status,
            Temperature_Selector_Status, Trim_Air_Switch_Status, g_air_lights, g_air_test_button, g_alt_horn_cutout,
            g_bleed_light_latch, g_bleed_trip_conditions, g_flt_alt, g_flt_alt_accel,
            g_flt_alt_anim, g_flt_alt_detent, g_land_alt, g_land_alt_accel, g_land_alt_anim, g_land_alt_detent,
            g_outflow_valve_spring, g_outflow_valve_switch, g_pack_light_latch,
            g_trip_reset_button)
