// The exterior model's click codes and the ground items it handles itself: covers, cones, chocks and their brake
// hold, the towing lever, the fuel-service panel, the small external switches and lights, the cabin tables.
#include "animation/exterior/exterior_step.h"
#include "animation/exterior/exterior_records.h"
#include "base/load_values.h"

#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_write.h"
#include "controls/ground_items.h"
#include "controls/systems_panels/fuel_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/panel_switches.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/brakes_step.h"
#include "systems/doors.h"
#include "systems/electrical.h"
#include "systems/lights.h"
#include "systems/refuel.h"

double g_door_straps[kDoorStrapCount];
uint8_t g_tow_lever_request, g_tow_pin_request, g_tow_pin_inserted;
double g_tow_pin;
uint8_t g_ground_vehicle_refresh;

namespace {

// The highest code run_code handles, the last clickable shade on the right; a new click has to
// extend both.
constexpr int32_t kCodeCount = 150;
// Must match kStrapDoors in exterior_cabin.cpp, or a click would test one door while another
// door's closing clears the strap.
constexpr int kStrapDoor[kDoorStrapCount] = {0, 4, 5, 9};
// The ground items may be cleared only once the simulator has settled, so that a loaded state survives.
constexpr int32_t kSettleFrames = 20;
constexpr int32_t kBrakeHeld = 16383;
// The step does not divide the travel evenly, so tow_step clamps at both ends: 48 goes to 50, and
// 2 goes to 0.
constexpr double kTowStep = 8.0, kTowEnd = 50.0;
constexpr double kLeverRate = 2.5, kFirstClassTableRate = 1.5, kTableOpen = 40.0;

VcTrigger g_trigger;
VcChannel g_cover_vars[kGroundEquipmentCount];
VcChannel g_cone_vars[kSafetyConeCount];
VcChannel g_chock_display_vars[kChockCount], g_chock_vars[kChockCount];
VcChannel g_tow_lever_var, g_tow_pin_display_var, g_tow_pin_var;
VcChannel g_fuel_service_var, g_fuel_valve_vars[kRefuelTanks], g_flood_light_var;
VcChannel g_nose_light_switch_var, g_nose_light_var, g_pilot_call_var;
VcChannel g_not_in_use_var, g_connect_var;
VcChannel g_seat_table_vars[kSeatTableCount], g_first_class_table_vars[kFirstClassTableCount];

// Item 2, the TAT probe's cover, has no variable in the model: it is kept and saved, never shown.
const char* const kCoverNames[kGroundEquipmentCount] = {
    "Animation_Probe_L_Pitot_Cover_Dispplay_VAL",      "Animation_Probe_L_AOA_Cover_Dispplay_VAL",
    nullptr,                                           "Animation_Probe_R_Pitot_Cover_Dispplay_VAL",
    "Animation_Probe_R_Altn_Pitot_Cover_Dispplay_VAL", "Animation_Probe_R_AOA_Cover_Dispplay_VAL",
    "Animation_Probe_L_ElevPitot_Cover_Dispplay_VAL",  "Animation_Probe_R_ElevPitot_Cover_Dispplay_VAL",
    "Animation_Engine_1_Cover_Dispplay_VAL",           "Animation_Engine_2_Cover_Dispplay_VAL",
    "Animation_APU_Cover_Dispplay_VAL"};
const char* const kConeNames[kSafetyConeCount] = {
    "Animation_SafetyCone_ENG1_Display_VAL", "Animation_SafetyCone_ENG2_Display_VAL",
    "Animation_SafetyCone_Wing_L_Display_VAL", "Animation_SafetyCone_Wing_R_Display_VAL",
    "Animation_SafetyCone_Tail_Display_VAL"};
// Rows follow the order of g_ground_covers; the first name shows or hides the chock, the second
// carries its position.
const char* const kChockNames[kChockCount][2] = {
    {"Jexa_L_MLG_OTBD_Aft_Chock_Display_VAL", "Jexa_L_MLG_OTBD_Aft_Chock_VAL"},
    {"Jexa_L_MLG_OTBD_Fwd_Chock_Display_VAL", "Jexa_L_MLG_OTBD_Fwd_Chock_VAL"},
    {"Jexa_L_MLG_INBD_Aft_Chock_Display_VAL", "Jexa_L_MLG_INBD_Aft_Chock_VAL"},
    {"Jexa_L_MLG_INBD_Fwd_Chock_Display_VAL", "Jexa_L_MLG_INBD_Fwd_Chock_VAL"},
    {"Jexa_R_MLG_OTBD_Aft_Chock_Display_VAL", "Jexa_R_MLG_OTBD_Aft_Chock_VAL"},
    {"Jexa_R_MLG_OTBD_Fwd_Chock_Display_VAL", "Jexa_R_MLG_OTBD_Fwd_Chock_VAL"},
    {"Jexa_R_MLG_INBD_Aft_Chock_Display_VAL", "Jexa_R_MLG_INBD_Aft_Chock_VAL"},
    {"Jexa_R_MLG_INBD_Fwd_Chock_Display_VAL", "Jexa_R_MLG_INBD_Fwd_Chock_VAL"},
    {"Jexa_NLG_Aft_Chock_Display_VAL", "Jexa_NLG_Aft_Chock_VAL"},
    {"Jexa_NLG_Fwd_Chock_Display_VAL", "Jexa_NLG_Fwd_Chock_VAL"}};
const char* const kFuelValveNames[kRefuelTanks] = {"Animation_Fueling_Valve_Tank_1_SW_VAL",
                                                   "Animation_Fueling_Valve_Tank_2_SW_VAL",
                                                   "Animation_Fueling_Valve_Tank_C_SW_VAL"};

bool on_ground() { return g_tok_on_ground.value.n != 0.0; }
bool settled() { return g_frame_count > kSettleFrames; }

// Refused unless the door's open field is 1. Only the request changes here;
// exterior_door_lights_update moves the strap toward it, and drops it while the door stands below
// 99.
void strap_toggle(int strap) {
    if (g_doors[kStrapDoor[strap]].open != 1) return;
    g_door_straps[strap] = g_door_straps[strap] == 0.0 ? 10.0 : 0.0;
}

// The inserted flag is set at the click, so the pin's display comes on before the pin moves. While
// the pin is being pulled the flag is still 1, and another click only repeats the removal; once
// the pin is out, a click sends the lever out again from wherever it stands.
void tow_lever_click() {
    if (!g_tow_pin_inserted) {
        g_tow_pin = 0.0;
        g_tow_lever_request = g_tow_pin_inserted = g_tow_pin_request = 1;
    } else {
        g_tow_lever_request = g_tow_pin_request = 0;
    }
}

void nose_light_set(uint8_t on) {
    // Turns the toggle into a set, so a repeated code leaves the light as it is.
    if (g_ext_nose_gear_light != on) ext_nose_gear_light_toggle();
}

// Each test relies on the ones before it for its lower bound, so the branches cannot be reordered.
// Expects a code from 1 to 150: the caller holds back zero, and exterior_shade_click refuses a
// shade number past 15.
void run_code(int32_t code) {
    if (code == 1) {
        ground_radome_toggle();
    } else if (code <= 14) {
        toggle_door(code - 2);   // a door needs only the ground; its exit follows
    } else if (code <= 18) {
        strap_toggle(code - 15);
    } else if (code <= 29) {
        ground_toggle_equipment(code - 19);
    } else if (code <= 45) {
        ground_toggle_service_door(code - 30);
    } else if (code <= 55) {
        ground_toggle_cover(code - 46);
    } else if (code <= 58) {
        constexpr int32_t kPin[3] = {0, 2, 1};   // left, right, nose
        ground_toggle_gear_pin(kPin[code - 56]);
    } else if (code <= 60) {
        tow_lever_click();
    } else if (code == 61) {
        ctl_fuel_service_switch_dec(1);
    } else if (code == 62) {
        // A switch left beyond its top by an outside writer is brought back to it, with its click.
        if (g_refuel_mode_switch > 2)
            ctl_fuel_service_switch_set(1, 2);
        else
            ctl_fuel_service_switch_inc(1);
    } else if (code <= 68) {
        // Two codes per tank, the odd one setting 1 and the even one 0: 63 and 64 belong to tank
        // 0, and 67 sets tank 2 to 1.
        ctl_refuel_valve_switch_set(1, (code - 63) / 2, code % 2);
    } else if (code <= 70) {
        nose_light_set(code == 70);
    } else if (code == 71) {
        ext_pilot_call_press(0);
    } else if (code == 72) {
        ext_pilot_call_press(1);   // a held button's timer becomes 2
    } else if (code <= 90) {
        g_seat_tables[code - 73] ^= 1;
    } else if (code <= 102) {
        g_first_class_tables[code - 91] ^= 1;
    } else if (code <= 120) {
        // Second half of the seat tables, placed after the first-class codes: 103 is table 18 and
        // 120 is table 35.
        g_seat_tables[code - 85] ^= 1;
    } else if (code <= 135) {
        exterior_shade_click(0, code - 120);
    } else {
        // Shades count from 1 here: 136 is the right side's shade 1, 150 its shade 15.
        exterior_shade_click(1, code - 135);
    }
}

// Insertion from rest takes 13 calls: the lever goes 8, 16 and on to 50 in the seventh, and the
// pin starts in that same call because the lever is then past 49. Removal draws the pin to 0 in
// seven calls, and the lever starts back in the eighth, since it is handled before the pin. The
// pass only affects the writes, so a refresh moves both as well.
void tow_step(AnimationPass pass) {
    double& lever = g_towing_lever_pos;
    if (g_tow_lever_request)
        lever = lever + kTowStep > kTowEnd ? kTowEnd : lever + kTowStep;
    else if (lever > 0.0 && (g_tow_pin < 1.0 || !g_tow_pin_inserted))
        lever = lever - kTowStep < 0.0 ? 0.0 : lever - kTowStep;
    exterior_write(g_tow_lever_var, lever, "Jexa_Towing_Lever_VAL", pass);
    exterior_write(g_tow_pin_display_var, g_tow_pin_inserted, "Jexa_Towing_Lever_Lock_Pin_Display_VAL", pass);
    if (!g_tow_pin_request) {
        if (g_tow_pin > 0.0) g_tow_pin = g_tow_pin - kTowStep < 0.0 ? 0.0 : g_tow_pin - kTowStep;
        // The flag falls only when the pin is fully out; that frees the lever and lets the next
        // click count as an insertion.
        if (g_tow_pin <= 0.0) g_tow_pin_inserted = 0;
    } else if (g_tow_pin < kTowEnd && lever > kTowEnd - 1.0) {
        g_tow_pin = g_tow_pin + kTowStep > kTowEnd ? kTowEnd : g_tow_pin + kTowStep;
    }
    exterior_write(g_tow_pin_var, g_tow_pin, "Jexa_Towing_Lever_Lock_Pin_VAL", pass);
}

// Steps the channel first and then writes where it stands, not the target, so a switch is seen
// travelling.
void lever_write(VcChannel& channel, double target, double rate, const char* name, AnimationPass pass) {
    vc_channel_step(channel, target, rate);
    exterior_write(channel, channel.current, name, pass);
}

}  // namespace

// Chocks can stand in for the parking brake, but nothing stands in for being on the ground at a
// ground speed below 1.
bool ground_service_allowed() {
    return on_ground() && g_tok_ground_speed.value.n < 1.0 && (Parking_Brake_Lever_Status == 1 || g_chocks_set);
}

void exterior_trigger_step() {
    // At most one code is handled per call; zero means there is nothing to do.
    const int32_t code = vc_take_trigger("Animation_trigger_VAL", g_trigger, kCodeCount);
    if (code != 0) run_code(code);
}

void exterior_covers_write(AnimationPass pass) {
    ground_covers_follow();
    for (int i = 0; i < kGroundEquipmentCount; ++i)
        if (kCoverNames[i]) exterior_write(g_cover_vars[i], g_ground_equipment[i] != 0, kCoverNames[i], pass);
}

void exterior_chocks_step(AnimationPass pass) {
    ground_cones_follow(settled());
    for (int i = 0; i < kSafetyConeCount; ++i) exterior_write(g_cone_vars[i], g_safety_cones[i] != 0, kConeNames[i], pass);
    // Each chock's display before its position, as the model has them.
    const bool holding = ground_chocks_follow(settled());
    for (int i = 0; i < kChockCount; ++i) {
        exterior_write(g_chock_display_vars[i], g_ground_covers[i].placed != 0, kChockNames[i][0], pass);
        exterior_write(g_chock_vars[i], g_ground_covers[i].timer, kChockNames[i][1], pass);
    }
    // Through frame 20 the chocks are shown, but the brake hold stays as it was.
    if (!settled()) return;
    // Acts only on a change: g_chocks_set remembers the hold, so brakes_hold_by_chocks gets 16383
    // once when the chocks start holding and -16383 once when they stop. Without that memory it
    // would be called again in each pass.
    if (holding && !g_chocks_set) {
        brakes_hold_by_chocks(kBrakeHeld);
        g_chocks_set = 1;
    } else if (!holding && g_chocks_set == 1) {
        brakes_hold_by_chocks(-kBrakeHeld);
        g_chocks_set = 0;
    }
}

void exterior_options_write() {
    exterior_write_always("Animation_WIFI_Antenna_Dispplay_VAL", g_options.WIFI != 0);
    // Style 1 hides the TAT display; every other value shows it.
    exterior_write_always("Animation_TAT_Display_VAL", g_options.OATstyle == 1 ? 0.0 : 1.0);
}

void exterior_service_items_step(AnimationPass pass) {
    tow_step(pass);
    // Ten units per switch position, so mode 2 aims at 20.
    lever_write(g_fuel_service_var, g_refuel_mode_switch * 10.0, kLeverRate, "Animation_Fueling_Test_SW_VAL", pass);
    for (int t = 0; t < kRefuelTanks; ++t)
        lever_write(g_fuel_valve_vars[t], g_refuel_valve_switch[t] * 10.0, kLeverRate, kFuelValveNames[t], pass);
    exterior_write(g_flood_light_var, g_refuel_power != 0, "Animation_Fueling_Flood_light_Display_VAL", pass);
    lever_write(g_nose_light_switch_var, g_ext_nose_gear_light * 10.0, kLeverRate,
                "Animation_Wheel_Well_Nose_Light_SW_VAL", pass);
    exterior_write(g_nose_light_var, g_nose_gear_light_on != 0, "Animation_Wheel_Well_Nose_Light_Display_VAL", pass);
    lever_write(g_pilot_call_var, g_ext_pilot_call.pressed * 10.0, kLeverRate, "Animation_Pilot_Call_SW_VAL", pass);
    // The ground power plugged in but not on the buses lights NOT IN USE; on the buses, CONNECT.
    const bool plugged = g_exterior_items[0].in_place != 0;
    exterior_write(g_not_in_use_var, plugged && !g_ext_power_online, "Animation_External_Not_In_Use_Light_VAL", pass);
    // Follows the buses alone, without asking whether the ground power is in place.
    exterior_write(g_connect_var, g_ext_power_online != 0, "Animation_External_Connect_Light_VAL", pass);
    ExteriorNames names;
    for (int t = 0; t < kSeatTableCount; ++t) {
        VcChannel& table = g_seat_table_vars[t];
        vc_channel_step(table, g_seat_tables[t] ? kTableOpen : 0.0, kLeverRate);
        exterior_write(table, table.current, names.format("Animation_CabinSeatTable_%02d_VAL", t), pass);
    }
    for (int t = 0; t < kFirstClassTableCount; ++t) {
        VcChannel& table = g_first_class_table_vars[t];
        vc_channel_step(table, g_first_class_tables[t] ? kTableOpen : 0.0, kFirstClassTableRate);
        exterior_write(table, table.current, names.format("Animation_CabinFirstClassSeatTable_%02d_VAL", t), pass);
    }
}

// Asks for insertion from any state. With no pin in, the lever starts again from 0; during a
// removal with the pin still partly in, the pin turns round where it is; with everything in place
// nothing changes.
void tow_lever_install() {
    if (!g_tow_pin_inserted) g_towing_lever_pos = 0.0;
    g_tow_lever_request = g_tow_pin_inserted = g_tow_pin_request = 1;
}

// Only drops the requests, as a removing click does, and leaves the movement to tow_step. With no
// pin inserted it does nothing, so a lever on its way back is not disturbed.
void tow_lever_release() {
    if (g_tow_pin_inserted == 1) g_tow_lever_request = g_tow_pin_request = 0;
}

LOAD_VALUES(g_door_straps, g_tow_lever_request, g_tow_pin_request, g_tow_pin_inserted, g_tow_pin,
            g_ground_vehicle_refresh, g_trigger, g_cover_vars, g_cone_vars, g_chock_display_vars, g_chock_vars,
            g_tow_lever_var, g_tow_pin_display_var, g_tow_pin_var, g_fuel_service_var, g_fuel_valve_vars,
            g_flood_light_var, g_nose_light_switch_var, g_nose_light_var, g_pilot_call_var, g_not_in_use_var,
            g_connect_var, g_seat_table_vars, g_first_class_table_vars)
