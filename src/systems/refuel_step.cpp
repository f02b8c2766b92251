// The refuelling station's step.
#include "systems/refuel.h"

#include <cmath>

#include "animation/animation.h"
#include "controls/ground_items_records.h"
#include "systems/doors.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/fuel.h"
#include "systems/system_steps.h"

namespace {

constexpr int kRefuelDoor = 3;      // the service door of the station
constexpr int kRefuelVehicle = 3;   // the ground-service item
constexpr double kStationFlowKg = 0.8333333333333334;   // per update, shared by the open valves
constexpr double kFullLevelToken = 8388000.0;

struct TankLink {
    int mirror;          // index in g_fuel_weight_kg and g_fuel_tank_levels (centre, left, right)
    int32_t level_token;
    uint32_t definition;
    double capacity;
};
// Rows follow the station's tank numbers, and mirror translates them to the other order: tank 2,
// the centre, reads mirror entry 0.
constexpr TankLink kTanks[kRefuelTanks] = {
    {1, kTokFuelLevelLeft, kDefFuelLeftMain, kMainTankCapacityKg},
    {2, kTokFuelLevelRight, kDefFuelRightMain, kMainTankCapacityKg},
    {0, kTokFuelLevelCenter, kDefFuelCenter, kCenterTankCapacityKg},
};

bool station_powered() { return g_circuit_breakers[kBrkRefuelStation] && g_bus_powered[kBusSwitchedHotBattery]; }

void station_power() {
    g_refuel_door_open = g_refuel_display_on = 0;
    if (station_powered()) {
        // A door past 95 enables the station and its display. With the door closed, mode 2 still
        // lights the display, but the valves get no power because g_refuel_power needs the door
        // flag.
        if (g_service_doors[kRefuelDoor].position > 95.0)
            g_refuel_door_open = g_refuel_display_on = 1;
        else
            g_refuel_display_on = g_refuel_mode_switch == 2;
    }
    const bool supply = g_exterior_items[0].in_place ||
                        (g_circuit_breakers[kBrkEpcBattery] && g_bus_powered[kBusBatterySwitchB]) ||
                        (g_circuit_breakers[kBrkEpcDc1] && g_bus_powered[kBusDc1]);
    g_refuel_power = g_refuel_door_open && supply && (g_refuel_mode_switch == 1 || g_refuel_mode_switch == 2);
}

// 2 refuelling not allowed, 1 the preselected quantity reached, 0 go on.
int stop_check(int i) {
    const bool held = Parking_Brake_Lever_Status == 1 || g_chocks_set;
    // A full tank shares result 2 with an airplane that is airborne, moving or not held, so
    // valve() treats these cases alike.
    if (g_tok_on_ground.value.n == 0.0 || g_tok_ground_speed.value.n >= 1.0 || !held ||
        tok(kTanks[i].level_token) >= kFullLevelToken)
        return 2;
    // The comparison is strict: with a preselection of 5000, a quantity of 5000.0 still goes on
    // and 5000.1 stops.
    return g_refuel_tanks[i].quantity_kg > g_refuel_tanks[i].preselect_kg ? 1 : 0;
}

// Returns the stop check's result, -1 when it did not run.
int valve(int i) {
    RefuelTank& t = g_refuel_tanks[i];
    int result = -1;
    // A tank with its switch closed and no automatic order is not checked, which keeps -1 distinct
    // from "go on".
    if (g_refuel_valve_switch[i] != 0 || t.auto_state != RefuelAuto::Manual) {
        result = stop_check(i);
        // Either stop ends the automatic fill by falling back to Manual, so further down the valve
        // already follows valve_command in this same update.
        if (result != 0 && t.auto_state == RefuelAuto::Filling) t.auto_state = RefuelAuto::Manual;
    }
    // Result 2 alone closes the switch, and only once its timer is below 0; reaching the
    // preselected quantity leaves it where it is.
    if (g_refuel_switch_timer[i] < 0 && result == 2) g_refuel_valve_switch[i] = 0;
    if (!g_exterior_items[kRefuelVehicle].in_place) {
        t.valve_open = 0;
    } else if (t.auto_state == RefuelAuto::Manual) {
        t.valve_open = t.valve_command;
    } else if (t.auto_state == RefuelAuto::Filling) {
        t.valve_open = 1;
    } else {
        // Nothing in this step clears CloseOrder, so while the vehicle is in place it holds the
        // valve shut and the switch closed until auto_state is written from outside.
        t.valve_open = 0;
        g_refuel_valve_switch[i] = 0;
    }
    // Opening from 0 takes seven updates: six give 0.90 and the seventh is clamped from 1.05 to
    // exactly 1.0, the value fill() needs. The first closing step already stops the flow.
    t.valve_position += t.valve_open ? 0.15 : -0.15;
    t.valve_position = t.valve_position < 0.0 ? 0.0 : t.valve_position > 1.0 ? 1.0 : t.valve_position;
    return result;
}

void send_vehicle_away(int centre_result) {
    // The centre tank must have been checked and stopped in this very update, since -1 and 0 both
    // return. After that, a single open switch or pending order on any tank keeps the vehicle.
    if (centre_result <= 0 || !g_exterior_items[kRefuelVehicle].present) return;
    for (int i = 0; i < kRefuelTanks; ++i)
        if (g_refuel_valve_switch[i] != 0 || g_refuel_tanks[i].auto_state != RefuelAuto::Manual) return;
    g_exterior_items[kRefuelVehicle].state = 3;
}

void fill() {
    if (g_tok_on_ground.value.n == 0.0) return;
    int open = 0;
    for (const RefuelTank& t : g_refuel_tanks) open += t.valve_position >= 1.0;
    if (open == 0 || g_sim_paused) return;
    // Opening more valves divides the flow: with three open, each tank gets about 0.278 kg per
    // update at normal simulation rate.
    const double share = kStationFlowKg / open;
    for (int i = 0; i < kRefuelTanks; ++i) {
        if (g_refuel_tanks[i].valve_position < 1.0) continue;
        // Levels are fractions of capacity, so the kilograms are divided by the tank's own
        // capacity.
        const double level = fuel_tank_level_add(kTanks[i].mirror, share * g_sim_rate / kTanks[i].capacity);
        if (level > 0.0 && level < 1.0) simconnect_set_data(kTanks[i].definition, level);
    }
}

void display(int i) {
    uint8_t* c = g_refuel_digits[i];
    g_refuel_digits_lit[i] = !g_fuel_qty_fail[i] && g_refuel_display_on;
    if (!g_refuel_digits_lit[i]) {
        for (int k = 0; k < 5; ++k) c[k] = kRefuelBlank;
        return;
    }
    double value = g_refuel_tanks[i].quantity_kg;
    // Unit 1 shows pounds: 5000 kg becomes 11023.
    if (g_options.UNIT == 1) value /= 0.453592;
    // Zero, negative and non-finite quantities all count as 0, which also keeps the integer cast
    // defined. The rest is cut down to tens: 11023 gives 1102 and shows 11020.
    const int64_t tens = value > 0.0 && std::isfinite(value) ? static_cast<int64_t>(value / 10.0) : 0;
    const int64_t divisors[4] = {1000, 100, 10, 1};   // of the tens count: ten-thousands .. tens
    bool leading = true;
    for (int k = 0; k < 4; ++k) {
        const uint8_t digit = static_cast<uint8_t>(tens / divisors[k] % 10);
        // Zeros are blanked only until the first other digit: 5000 shows a blank and then 5, 0, 0,
        // 0, while an empty tank shows just the final 0.
        leading = leading && digit == 0;
        c[k] = leading ? kRefuelBlank : digit;
    }
    c[4] = 0;
}

}  // namespace

void update_fuel_tanks() {
    fuel_tanks_panel_timers_step();
    station_power();
    const bool powered = station_powered();
    for (int i = 0; i < kRefuelTanks; ++i) {
        g_refuel_tanks[i].valve_command =
            powered && g_refuel_power && (g_refuel_valve_switch[i] == 1 || g_refuel_mode_switch == 2);
        // Quantities are copied before the valves are stepped, so the stop checks use the level
        // from before this update's fill.
        g_refuel_tanks[i].quantity_kg = g_fuel_weight_kg[kTanks[i].mirror];
    }
    int result = -1;
    // The centre tank is stepped last, so result ends as its value; reordering the tanks would
    // change what sends the vehicle away.
    for (int i = 0; i < kRefuelTanks; ++i) result = valve(i);
    send_vehicle_away(result);
    fill();
    for (int i = 0; i < kRefuelTanks; ++i) {
        display(i);
        // The light follows the drive and not the travel, so it comes on before the valve is fully
        // open.
        g_refuel_valve_light[i] =
            powered && (button_held(g_refuel_valve_lights[i]) || g_refuel_tanks[i].valve_open);
    }
}
