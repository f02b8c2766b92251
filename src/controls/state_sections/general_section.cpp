// Section "General": lights, signs, panel light dimmers, display brightness, the radome, doors and the ground
// items.
#include "controls/state_sections/state_sections.h"

#include "cdu/keys/cdu_key_queue.h"
#include "controls/display_controls_records.h"
#include "controls/ground_item_entries.h"
#include "controls/ground_items.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "displays/display_unit.h"
#include "displays/display_unit_controls.h"
#include "hud/isfd_entries.h"
#include "hud/isfd_state.h"
#include "systems/doors.h"
#include "systems/exterior_item_requests.h"
#include "systems/exterior_items.h"

namespace {

// The knobs' highest position, inclusive. The panel lights start from 0, whereas the display
// brightness knobs use this value as their initial value and their fallback too, so a file without
// them gives full brightness.
constexpr int32_t kKnobTop = 20;

double emergency_light(int32_t) { return Emergency_Light_Switch_Status; }
// Takes the position after the key's Range test, so what arrives is 0 to 3, with 1 in place of a
// number outside that.
void restore_emergency_light(int32_t, double v) { ctl_emergency_light_restore(static_cast<int32_t>(v)); }

double isfd_knob(int32_t) { return g_isfd.brightness_step; }
// The ISFD's step lives in its own state and not in a switch record, so it is set through the
// instrument's function. The display unit itself gets it in display_brightness_from_knobs.
void restore_isfd_knob(int32_t, double v) { isfd_brightness_set(static_cast<int32_t>(v)); }

double cdu_knob(int32_t cdu) { return g_cdu_brightness[cdu]; }
// The index is the CDU, 0 for the captain's and 1 for the first officer's, the same as in
// g_cdu_brightness.
void restore_cdu_knob(int32_t cdu, double v) { cdu_brightness_restore(cdu, static_cast<int32_t>(v)); }

double radome(int32_t) { return g_radome_open; }
// The flag and the position are set together, so the radome stands at once at the end that fits
// the flag: 99 for open, 1 for closed.
void restore_radome(int32_t, double v) {
    g_radome_open = v != 0.0;
    g_radome_position = g_radome_open ? 99.0 : 1.0;
}

double door(int32_t d) { return g_doors[d].open; }
// An adapter: the key hands over a number, while restore_door wants open or not. The index is the
// door's place in g_doors.
void restore_door_key(int32_t d, double v) { restore_door(d, v != 0.0); }

// Any non-zero presence is saved as 1, so the file tells only whether the item is there.
double cart(int32_t item) { return g_exterior_items[item].present != 0; }
// Restoring files a request and leaves the item's record alone: 2 for an item that was present, 3
// for one that was not.
void restore_cart(int32_t item, double v) { exterior_item_request(item, v != 0.0 ? 2 : 3); }

// The chocks of a gear: the nose gear's records 8 and 9, the left main gear's 0..3, the right main gear's 4..7.
struct ChockGroup {
    // The group covers the records from first up to, but not including, first + count.
    int first, count;
};
// The position in this list is the index the CHOCK_ keys pass: 0 nose, 1 left, 2 right. It does
// not follow the order of the records.
constexpr ChockGroup kChockGroups[] = {{8, 2}, {0, 4}, {4, 4}};
// A gear saves as 1 only if all of its chocks are placed. With three of four in place the key is
// 0, and reading that back asks for all four to be removed, so a partial set does not survive a
// save and load.
double chocks(int32_t group) {
    const ChockGroup g = kChockGroups[group];
    for (int k = g.first; k < g.first + g.count; ++k)
        if (g_ground_covers[k].placed != 1) return 0.0;
    return 1.0;
}
// One flag drives the whole group over the same records that the getter looked at, so both must go
// by kChockGroups.
void restore_chocks(int32_t group, double v) {
    const ChockGroup g = kChockGroups[group];
    for (int k = g.first; k < g.first + g.count; ++k) ground_cover_set(k, v != 0.0, 0);
}

double pin(int32_t p) { return g_gear_pins[p].shown != 0; }
// The pin is fitted or removed through its function, while the cones and covers below are written
// straight into their arrays.
void restore_pin(int32_t p, double v) { gear_pin_fit(p, v != 0.0); }

double cone(int32_t c) { return g_safety_cones[c] != 0; }
// The comparison stores exactly 0 or 1, whatever non-zero number the file held.
void restore_cone(int32_t c, double v) { g_safety_cones[c] = v != 0.0; }

// Mind the names: the COVER_ keys live in g_ground_equipment, while g_ground_covers holds the
// chocks.
double cover(int32_t c) { return g_ground_equipment[c] != 0; }
void restore_cover(int32_t c, double v) { g_ground_equipment[c] = v != 0.0; }

// Fits the on/off items, all with an initial value of 0, so an item whose key the file lacks is
// read as closed or absent.
constexpr StateKey flag(const char* key, double (*get)(int32_t), void (*apply)(int32_t, double), int32_t index) {
    return state_computed(key, get, apply, index, 0, StateTest::Flag);
}

// The rows with state_u8 or state_i32 work directly on a record; the others go through a getter
// and a restore function. The index in a flag row must match the item's place in its array, so
// moving a row is harmless but renumbering it is not.
const StateKey kGeneralKeys[] = {
    state_u8("Lights_Test_Status", &Lights_Test_Status, 1, 2, 1),
    state_u8("Landing_Light_1_Switch_Status", &Landing_Light_1_Switch_Status, 0, 2, 0),
    state_u8("Landing_Light_2_Switch_Status", &Landing_Light_2_Switch_Status, 0, 2, 0),
    state_u8("Runway_Turnoff_Light_1_Switch_Status", &Runway_Turnoff_Light_1_Switch_Status, 0, 1, 0),
    state_u8("Runway_Turnoff_Light_2_Switch_Status", &Runway_Turnoff_Light_2_Switch_Status, 0, 1, 0),
    state_u8("Taxi_Light_Switch_Status", &Taxi_Light_Switch_Status, 0, 1, 0),
    state_u8("Logo_Light_Switch_Status", &Logo_Light_Switch_Status, 0, 1, 0),
    state_u8("Position_Light_Switch_Status", &Position_Light_Switch_Status, 1, 2, 1),
    state_u8("Anti_Collision_Light_Switch_Status", &Anti_Collision_Light_Switch_Status, 0, 1, 0),
    state_u8("Wing_Light_Switch_Status", &Wing_Light_Switch_Status, 0, 1, 0),
    state_u8("Wheel_Well_Light_Switch_Status", &Wheel_Well_Light_Switch_Status, 0, 1, 0),
    state_u8("Dome_Light_Switch_Status", &Dome_Light_Switch_Status, 1, 2, 1),
    // Out of range gives OFF with the guard open, not the closed guard of the default.
    state_computed("Emergency_Light_Switch_Status", emergency_light, restore_emergency_light, 0, 0, StateTest::Range, 3, 1),
    state_u8("No_Smoking_Switch_Status", &No_Smoking_Switch_Status, 1, 2, 1),
    state_u8("Fasten_Belts_Switch_Status", &Fasten_Belts_Switch_Status, 1, 2, 1),
    state_u8("Oxygen_Switch_Status", &Oxygen_Switch_Status, 0, 2, 0),
    state_u8("ELT_Switch_Status", &ELT_Switch_Status, 0, 2, 0),
    state_u8("Compass_Light_Switch_Status", &Compass_Light_Switch_Status, 1, 2, 1),
    state_u8("CB_Light_Control_Status", &CB_Light_Control_Status, 0, kKnobTop, 0),
    state_u8("OVHT_Panel_Light_Control_Status", &OVHT_Panel_Light_Control_Status, 0, kKnobTop, 0),
    state_u8("Aft_Electronics_Flood_Light_Switch_Status", &Aft_Electronics_Flood_Light_Switch_Status, 0, kKnobTop, 0),
    state_u8("Aft_Electronics_Panel_Light_Switch_Status", &Aft_Electronics_Panel_Light_Switch_Status, 0, kKnobTop, 0),
    state_u8("CAPT_Main_Panel_Light_Switch_Status", &CAPT_Main_Panel_Light_Switch_Status, 0, kKnobTop, 0),
    state_u8("FO_Main_Panel_Light_Switch_Status", &FO_Main_Panel_Light_Switch_Status, 0, kKnobTop, 0),
    state_u8("Main_Background_Panel_Light_Switch_Status", &Main_Background_Panel_Light_Switch_Status, 0, kKnobTop, 0),
    state_u8("AFDS_Flood_Panel_Light_Switch_Status", &AFDS_Flood_Panel_Light_Switch_Status, 0, kKnobTop, 0),
    state_i32("CAPT_Map_Light_Switch_Status", &g_map_light[0], 0, kKnobTop, 0),
    state_u8("CAPT_Map_Light_PushPull_Switch_Status", &CAPT_Map_Light_PushPull_Switch_Status, 0, 1, 0),
    state_i32("FO_Map_Light_Switch_Status", &g_map_light[1], 0, kKnobTop, 0),
    state_u8("FO_Map_Light_PushPull_Switch_Status", &FO_Map_Light_PushPull_Switch_Status, 0, 1, 0),
    state_i32("CAPT_Chart_Light_Switch_Status", &g_chart_light[0], 0, kKnobTop, 0),
    state_u8("CAPT_Chart_Light_PushPull_Switch_Status", &CAPT_Chart_Light_PushPull_Switch_Status, 0, 1, 0),
    state_i32("FO_Chart_Light_Switch_Status", &g_chart_light[1], 0, kKnobTop, 0),
    state_u8("FO_Chart_Light_PushPull_Switch_Status", &FO_Chart_Light_PushPull_Switch_Status, 0, 1, 0),
    state_computed("ISFD_Brightness_Switch_Status", isfd_knob, restore_isfd_knob, 0, kKnobTop, StateTest::Range, kKnobTop, kKnobTop),
    state_u8("CAPT_OUTBD_Brightness_Switch_Status", &CAPT_OUTBD_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("CAPT_OUTBD_RADAR_Brightness_Switch_Status", &CAPT_OUTBD_RADAR_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("CAPT_INBD_Brightness_Switch_Status", &CAPT_INBD_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("CAPT_INBD_RADAR_Brightness_Switch_Status", &CAPT_INBD_RADAR_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("FO_OUTBD_Brightness_Switch_Status", &FO_OUTBD_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("FO_OUTBD_RADAR_Brightness_Switch_Status", &FO_OUTBD_RADAR_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("FO_INBD_Brightness_Switch_Status", &FO_INBD_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_u8("FO_INBD_RADAR_Brightness_Switch_Status", &FO_INBD_RADAR_Brightness_Switch_Status, kKnobTop, kKnobTop, kKnobTop),
    state_computed("CAPT_CDU_Brightness_Status", cdu_knob, restore_cdu_knob, 0, kKnobTop, StateTest::Range, kKnobTop, kKnobTop),
    state_computed("FO_CDU_Brightness_Status", cdu_knob, restore_cdu_knob, 1, kKnobTop, StateTest::Range, kKnobTop, kKnobTop),
    flag("Radome", radome, restore_radome, 0),
    flag("DOOR_L_FWD", door, restore_door_key, 0),
    flag("DOOR_L_FWD_OVERWING", door, restore_door_key, 1),
    flag("DOOR_L_AFT_OVERWING", door, restore_door_key, 2),
    flag("DOOR_L_MID", door, restore_door_key, 3),
    flag("DOOR_L_AFT", door, restore_door_key, 4),
    flag("DOOR_R_FWD", door, restore_door_key, 5),
    flag("DOOR_R_FWD_OVERWING", door, restore_door_key, 6),
    flag("DOOR_R_AFT_OVERWING", door, restore_door_key, 7),
    flag("DOOR_R_MID", door, restore_door_key, 8),
    flag("DOOR_R_AFT", door, restore_door_key, 9),
    flag("DOOR_CARGO_FWD", door, restore_door_key, 10),
    flag("DOOR_CARGO_AFT", door, restore_door_key, 11),
    flag("DOOR_AIRSTAIR", door, restore_door_key, 12),
    flag("GND_CART_ELEC", cart, restore_cart, 0),
    flag("GND_CART_AIR", cart, restore_cart, 1),
    flag("GND_CART_AC", cart, restore_cart, 2),
    flag("GND_CART_FUEL", cart, restore_cart, 3),
    flag("GND_CART_WASTE_WATER", cart, restore_cart, 4),
    flag("GND_CART_WATER", cart, restore_cart, 5),
    flag("GND_CART_TUG", cart, restore_cart, 6),
    flag("GND_CART_AIRSTAIR_FWD", cart, restore_cart, 7),
    flag("GND_CART_AIRSTAIR_AFT", cart, restore_cart, 8),
    flag("GND_CART_GALLEY_FWD", cart, restore_cart, 9),
    flag("GND_CART_GALLEY_AFT", cart, restore_cart, 10),
    flag("GND_CART_BAGGAGE_FWD", cart, restore_cart, 11),
    flag("GND_CART_BAGGAGE_AFT", cart, restore_cart, 12),
    flag("CHOCK_NLG", chocks, restore_chocks, 0),
    flag("CHOCK_L_MLG", chocks, restore_chocks, 1),
    flag("CHOCK_R_MLG", chocks, restore_chocks, 2),
    flag("PIN_GEAR_L", pin, restore_pin, 0),
    flag("PIN_GEAR_C", pin, restore_pin, 1),
    flag("PIN_GEAR_R", pin, restore_pin, 2),
    flag("CONE_ENG1", cone, restore_cone, 0),
    flag("CONE_ENG2", cone, restore_cone, 1),
    flag("CONE_WING1", cone, restore_cone, 2),
    flag("CONE_WING2", cone, restore_cone, 3),
    flag("CONE_APU", cone, restore_cone, 4),
    flag("COVER_L_PITOT", cover, restore_cover, 0),
    flag("COVER_L_AOA", cover, restore_cover, 1),
    flag("COVER_TAT", cover, restore_cover, 2),
    flag("COVER_R_PITOT", cover, restore_cover, 3),
    flag("COVER_R_ALTN_PITOT", cover, restore_cover, 4),
    flag("COVER_R_AOA", cover, restore_cover, 5),
    flag("COVER_L_ELEV_PITOT", cover, restore_cover, 6),
    flag("COVER_R_ELEV_PITOT", cover, restore_cover, 7),
    flag("COVER_ENG1", cover, restore_cover, 8),
    flag("COVER_ENG2", cover, restore_cover, 9),
    flag("COVER_APU", cover, restore_cover, 10),
};

}  // namespace

// Copies the knob positions to the display units. Most brightness keys write only their record
// during the read, so without this step the units would not learn the loaded values. It stands
// outside the unnamed namespace, so other code can call it too, and it only reads the knobs, so
// repeating it is harmless.
void display_brightness_from_knobs() {
    DisplayUnit* du = g_display_units;
    // The ISFD is unit 6 and, like the CDUs, has only the one brightness; the four main units
    // below also have a separate one for the radar picture.
    du_set_brightness_detent(&du[6], g_isfd.brightness_step);
    // The numbering is easy to mix up: on the captain's side the outboard unit is 1 and the
    // inboard unit 0, and on the first officer's side they are 3 and 2.
    du_set_brightness_detent(&du[1], CAPT_OUTBD_Brightness_Switch_Status);
    // The radar brightness goes to the same unit as the line before it; the two knobs are
    // independent, and neither is worked out from the other.
    du_set_radar_brightness_detent(&du[1], CAPT_OUTBD_RADAR_Brightness_Switch_Status);
    du_set_brightness_detent(&du[0], CAPT_INBD_Brightness_Switch_Status);
    du_set_radar_brightness_detent(&du[0], CAPT_INBD_RADAR_Brightness_Switch_Status);
    du_set_brightness_detent(&du[3], FO_OUTBD_Brightness_Switch_Status);
    du_set_radar_brightness_detent(&du[3], FO_OUTBD_RADAR_Brightness_Switch_Status);
    du_set_brightness_detent(&du[2], FO_INBD_Brightness_Switch_Status);
    du_set_radar_brightness_detent(&du[2], FO_INBD_RADAR_Brightness_Switch_Status);
    // CDU 0 is display unit 4 and CDU 1 is unit 5, an offset of four between the two arrays.
    du_set_brightness_detent(&du[4], g_cdu_brightness[0]);
    du_set_brightness_detent(&du[5], g_cdu_brightness[1]);
}

// The knobs' brightness reaches the units after the section's last key.
const StateSection kGeneralSection = {"General", kGeneralKeys, sizeof kGeneralKeys / sizeof kGeneralKeys[0],
                                      display_brightness_from_knobs};
