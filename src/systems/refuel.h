// The refuelling station: its power, the three refuel valves, the quantity displays and the automatic fill
// that the simulator menu orders. Tanks 0 left main, 1 right main, 2 centre. The station's switches are the
// fuel panel's (controls/systems_panels/fuel_panel.h).
#pragma once
#include <cstdint>

// The simulator menu's refuel command for a tank.
enum class RefuelAuto : uint8_t { Manual = 0, Filling = 1, CloseOrder = 2 };

struct RefuelTank {
    uint8_t valve_command;   // the station commands the valve open in this update
    uint8_t valve_open;      // the valve is driven open
    RefuelAuto auto_state;   // written by the simulator menu
    double valve_position;   // 0..1; fuel flows only at 1
    double quantity_kg;
    int32_t preselect_kg;    // target of the automatic fill
};
constexpr int kRefuelTanks = 3;
constexpr uint8_t kRefuelBlank = 10;   // a display character showing nothing

extern RefuelTank g_refuel_tanks[kRefuelTanks];
// The FMC work records' reset empties the refuel records.
void refuel_tanks_reset();
// The simulator menu's order for a tank: fill to the preselected quantity, or close.
void refuel_tank_order(int32_t tank, RefuelAuto order, int32_t preselect_kg);
extern uint8_t g_refuel_door_open;     // the station is powered through its door
extern uint8_t g_refuel_display_on;
extern uint8_t g_refuel_power;         // power for the valves
extern uint8_t g_refuel_digits[kRefuelTanks][5];   // digit codes 0..9, kRefuelBlank
extern uint8_t g_refuel_digits_lit[kRefuelTanks];
extern uint8_t g_refuel_valve_light[kRefuelTanks];  // VALVE POSITION lit
// The exterior fueling panel's valve switches, 0 closed, 1 open: moved by the panel, and back to closed by
// the refuel step when a tank is full.
extern uint8_t g_refuel_valve_switch[kRefuelTanks];
