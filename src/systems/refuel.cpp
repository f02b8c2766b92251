/*
 * Holds the refuelling station's shared records and two ways to change its tanks, a full reset and
 * an automatic order.
 */
#include "systems/refuel.h"
#include "base/load_values.h"

#include <cstring>

RefuelTank g_refuel_tanks[kRefuelTanks];
uint8_t g_refuel_door_open;
uint8_t g_refuel_display_on;
uint8_t g_refuel_power;
uint8_t g_refuel_digits[kRefuelTanks][5];
uint8_t g_refuel_digits_lit[kRefuelTanks];
uint8_t g_refuel_valve_light[kRefuelTanks];
uint8_t g_refuel_valve_switch[kRefuelTanks];


// All zero bytes also mean closed valves and a Manual order.
void refuel_tanks_reset() { std::memset(g_refuel_tanks, 0, sizeof g_refuel_tanks); }

void refuel_tank_order(int32_t tank, RefuelAuto order, int32_t preselect_kg) {
    // An order for a tank outside 0 to 2 is dropped silently.
    if (tank < 0 || tank >= kRefuelTanks) return;
    g_refuel_tanks[tank].auto_state = order;
    g_refuel_tanks[tank].preselect_kg = preselect_kg;
}

LOAD_VALUES(g_refuel_digits, g_refuel_digits_lit, g_refuel_display_on, g_refuel_door_open, g_refuel_power,
            g_refuel_tanks, g_refuel_valve_light, g_refuel_valve_switch)
