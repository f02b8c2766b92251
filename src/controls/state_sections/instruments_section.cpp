// Sections "Flight_Instruments" (the EFIS control panels, the display source, control panel and display
// selectors, the flight recorder), "Fuel" (crossfeed, pumps and the three tanks' fuel), "Hydraulics" (the four
// pumps) and "Landing_Gear" (nose wheel steering and the parking brake).
#include "controls/state_sections/state_sections.h"

#include <cmath>

#include "base/load_values.h"
#include "controls/display_controls.h"
#include "controls/display_controls_records.h"
#include "controls/mcp/efis_panel.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "fmc/core/fmc_steps.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "systems/fuel.h"

namespace {

// ---- Flight_Instruments

// The selectors whose position the displays also read, by side, in EfisSelector's order.
uint8_t* const kSelectorSwitch[5][2] = {
    {&EFIS_1_Baro_Select_Status, &EFIS_2_Baro_Select_Status}, {&EFIS_1_BARO_RADIO_Status, &EFIS_2_BARO_RADIO_Status},
    {&EFIS_1_ND_Mode_Status, &EFIS_2_ND_Mode_Status},         {&EFIS_1_VORADF_L_Status, &EFIS_2_VORADF_L_Status},
    {&EFIS_1_VORADF_R_Status, &EFIS_2_VORADF_R_Status},
};
// index = selector * 2 + side
double selector(int32_t index) { return *kSelectorSwitch[index / 2][index % 2]; }
// The index splits back into selector and side, so 5 is selector 2 on side 1. The value goes
// through efis_selector_restore and is not written to the switch byte here, since the displays
// hold a position of their own.
void restore_selector(int32_t index, double v) {
    efis_selector_restore(index % 2, static_cast<EfisSelector>(index / 2), static_cast<int32_t>(v));
}
// Packs selector and side into the one index that selector() and restore_selector() take apart, so
// both halves must keep the same formula. The initial value is passed twice, once as the starting
// value and once as the value that follows the range's top.
constexpr StateKey selector_key(const char* key, EfisSelector which, int32_t side, int32_t initial, int32_t high) {
    return state_computed(key, selector, restore_selector, static_cast<int32_t>(which) * 2 + side, initial,
                          StateTest::Range, high, initial);
}
// Makes two neighbouring table entries, side 0 for EFIS_1 and side 1 for EFIS_2. The name must be
// a string literal, because it is joined to the prefix by literal concatenation.
#define SELECTOR_PAIR(name, which, initial, high)                                \
    selector_key("EFIS_1_" name, EfisSelector::which, 0, initial, high),         \
        selector_key("EFIS_2_" name, EfisSelector::which, 1, initial, high)
// A button read as "exactly 1": any other number is off, which a 0..1 range falling back to 0 gives.
#define BUTTON_PAIR(name) \
    state_u8("EFIS_1_" #name, &EFIS_1_##name, 0, 1, 0), state_u8("EFIS_2_" #name, &EFIS_2_##name, 0, 1, 0)

// The unused argument is there because computed keys share one callback form that carries an
// index.
double flight_recorder(int32_t) { return Flight_Recorder_Switch_Status; }
void restore_flight_recorder(int32_t, double v) { ctl_flight_recorder_restore(static_cast<int32_t>(v)); }

// Selector pairs are restored through a function because the displays follow them, while the
// buttons, the ND range and the other switches name the byte that holds them.
const StateKey kFlightInstrumentsKeys[] = {
    SELECTOR_PAIR("Baro_Select_Status", kBaroUnits, 0, 1),
    SELECTOR_PAIR("BARO_RADIO_Status", kMins, 0, 1),
    SELECTOR_PAIR("ND_Mode_Status", kNdMode, 2, 3),
    state_u8("EFIS_1_ND_Range", &EFIS_1_ND_Range, 3, 10, 3),
    state_u8("EFIS_2_ND_Range", &EFIS_2_ND_Range, 3, 10, 3),
    state_flag("EFIS_1_TFC", &EFIS_1_TFC, 0),
    state_flag("EFIS_2_TFC", &EFIS_2_TFC, 0),
    SELECTOR_PAIR("VORADF_L_Status", kVorAdfL, 0, 2),
    SELECTOR_PAIR("VORADF_R_Status", kVorAdfR, 0, 2),
    BUTTON_PAIR(FPV),
    BUTTON_PAIR(MTRS),
    BUTTON_PAIR(VSD),
    BUTTON_PAIR(ND_STA),
    BUTTON_PAIR(ND_WPT),
    BUTTON_PAIR(ND_ARPT),
    BUTTON_PAIR(ND_DATA),
    BUTTON_PAIR(ND_POS),
    BUTTON_PAIR(full_compass_rose),
    state_u8("Source_Switch_Status", &Source_Switch_Status, 1, 2, 1),
    state_u8("Control_Panel_Switch_Status", &Control_Panel_Switch_Status, 1, 2, 1),
    state_u8("CAPT_Display_Selector_Switch_Status", &CAPT_Display_Selector_Switch_Status, 1, 2, 1),
    state_u8("FO_Display_Selector_Switch_Status", &FO_Display_Selector_Switch_Status, 1, 2, 1),
    state_u8("CAPT_SELECTOR_Outer_Status", &CAPT_SELECTOR_Outer_Status, 1, 1, 1),
    state_u8("FO_SELECTOR_Outer_Status", &FO_SELECTOR_Outer_Status, 0, 1, 0),
    state_computed("Flight_Recorder_Switch_Status", flight_recorder, restore_flight_recorder, 0, 0, StateTest::Range, 2, 0),
};

#undef BUTTON_PAIR
#undef SELECTOR_PAIR

// ---- Fuel

// The keys' tanks (main 1, main 2, centre) in the mirror's order (centre, left, right), with their capacity
// and the simulator's data definition of their level.
struct TankKey {
    // Slot in g_fuel_weight_kg, also the tank number given to fuel_tank_level_set.
    int mirror;
    // Divides kilograms into the fill level, so it must be the capacity of the tank in the same
    // row.
    double capacity;
    uint32_t definition;
};
// A row is found by the key's tank number, not by the mirror slot: Tank_C_Qty is row 2 here and
// slot 0 in the mirror. Mixing the two up would put one tank's fuel into another.
constexpr TankKey kTankKeys[3] = {{1, kMainTankCapacityKg, kDefFuelLeftMain},
                                  {2, kMainTankCapacityKg, kDefFuelRightMain},
                                  {0, kCenterTankCapacityKg, kDefFuelCenter}};

// The kilograms a read gave each tank this load, -1 for a tank it left alone; the section's end takes them up.
double g_tank_loaded_kg[3] = {-1.0, -1.0, -1.0};

// Adding a half and truncating rounds to whole kilograms, so 2500.6 is given as 2501.
double tank_kg(int32_t t) { return std::trunc(g_fuel_weight_kg[kTankKeys[t].mirror] + 0.5); }
void restore_tank(int32_t t, double kg) {
    // Turns away the -1 that tank_key has as its initial value, and NaN too, because the
    // comparison is negated. Such a tank keeps its fuel and its -1 mark.
    if (!(kg >= 0.0)) return;
    const TankKey& tank = kTankKeys[t];
    // More than the tank holds counts as full, which keeps the level below at 1 or less.
    kg = std::fmin(kg, tank.capacity);
    // Kept for fuel_after_read, which prefers this figure to the mirror's weight when it adds up
    // the total.
    g_tank_loaded_kg[t] = kg;
    const double level = kg / tank.capacity;
    // The level is a fraction of capacity, not kilograms, and goes both to the program's own tank
    // and to the simulator so that the two agree.
    fuel_tank_level_set(tank.mirror, level);
    simconnect_set_data(tank.definition, level);
}
// No range test is asked for, because restore_tank does its own limiting: negative is ignored and
// too much is cut to capacity.
constexpr StateKey tank_key(const char* key, int32_t t) {
    return state_computed(key, tank_kg, restore_tank, t, -1, StateTest::None);
}

// The FMC's count starts again from the loaded fuel, a tank left alone counting what it holds.
void fuel_after_read() {
    // Stays false when no tank was given a quantity, and the FMC's count is then left as it is.
    bool any = false;
    double total = 0.0;
    for (int t = 0; t < 3; ++t) {
        any = any || g_tank_loaded_kg[t] >= 0.0;
        // With 3000 and 2500 kg loaded into the mains and 400 kg standing in an untouched centre
        // tank, the total is 5900.
        total += g_tank_loaded_kg[t] >= 0.0 ? g_tank_loaded_kg[t] : g_fuel_weight_kg[kTankKeys[t].mirror];
        // Clears the mark in the same pass, so that a later load does not count this one's
        // kilograms again.
        g_tank_loaded_kg[t] = -1.0;
    }
    if (any) fmc_fuel_restart(total);
}

const StateKey kFuelKeys[] = {
    state_u8("Fuel_Crossfeed_Selector_Status", &Fuel_Crossfeed_Selector_Status, 0, 1, 0),
    state_u8("Fuel_CENTER_L_Switch_Status", &Fuel_CENTER_L_Switch_Status, 1, 1, 1),
    state_u8("Fuel_CENTER_R_Switch_Status", &Fuel_CENTER_R_Switch_Status, 1, 1, 1),
    state_u8("Fuel_L_AFT_Switch_Status", &Fuel_L_AFT_Switch_Status, 1, 1, 1),
    state_u8("Fuel_L_FWD_Switch_Status", &Fuel_L_FWD_Switch_Status, 1, 1, 1),
    state_u8("Fuel_R_FWD_Switch_Status", &Fuel_R_FWD_Switch_Status, 1, 1, 1),
    state_u8("Fuel_R_AFT_Switch_Status", &Fuel_R_AFT_Switch_Status, 1, 1, 1),
    tank_key("Tank_1_Qty", 0),
    tank_key("Tank_2_Qty", 1),
    tank_key("Tank_C_Qty", 2),
};

// ---- Hydraulics

const StateKey kHydraulicsKeys[] = {
    state_u8("ENG_1_HYD_Switch_Status", &ENG_1_HYD_Switch_Status, 1, 1, 1),
    state_u8("ELEC_2_HYD_Switch_Status", &ELEC_2_HYD_Switch_Status, 1, 1, 1),
    state_u8("ELEC_1_HYD_Switch_Status", &ELEC_1_HYD_Switch_Status, 1, 1, 1),
    state_u8("ENG_2_HYD_Switch_Status", &ENG_2_HYD_Switch_Status, 1, 1, 1),
};

// ---- Landing_Gear

double nose_steering(int32_t) { return Nose_Wheel_Steering_Switch_Status; }
void restore_nose_steering(int32_t, double v) { ctl_nose_steering_restore(static_cast<int32_t>(v)); }
double parking_brake(int32_t) { return Parking_Brake_Lever_Status; }
// The parking brake's key has no range test, unlike the nose steering's, so the number arrives
// here unchecked and is cut to a whole one.
void restore_parking_brake(int32_t, double v) { ctl_parking_brake_restore(static_cast<int32_t>(v)); }

const StateKey kLandingGearKeys[] = {
    state_computed("Nose_Wheel_Steering_Switch_Status", nose_steering, restore_nose_steering, 0, 0, StateTest::Range, 2, 0),
    state_computed("Parking_Brake_Lever_Status", parking_brake, restore_parking_brake, 0, 1, StateTest::None),
};

}  // namespace

const StateSection kFlightInstrumentsSection = {"Flight_Instruments", kFlightInstrumentsKeys,
                                                sizeof kFlightInstrumentsKeys / sizeof kFlightInstrumentsKeys[0], nullptr};
// The one section here with a closing step. It has to follow the tank keys, since the FMC total
// needs the outcome of all three.
const StateSection kFuelSection = {"Fuel", kFuelKeys, sizeof kFuelKeys / sizeof kFuelKeys[0], fuel_after_read};
const StateSection kHydraulicsSection = {"Hydraulics", kHydraulicsKeys, sizeof kHydraulicsKeys / sizeof kHydraulicsKeys[0],
                                         nullptr};
const StateSection kLandingGearSection = {"Landing_Gear", kLandingGearKeys,
                                          sizeof kLandingGearKeys / sizeof kLandingGearKeys[0], nullptr};

LOAD_VALUES(g_tank_loaded_kg)
