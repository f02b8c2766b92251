// What the controls ask of the anti-ice valves beyond their switches' travel.
#pragma once
#include <cstdint>

// The valves stand at their end at once (100 open, 0 closed), as a loaded state leaves them.
void wing_anti_ice_valves_place(bool open);
void eng_anti_ice_valve_place(int32_t engine, bool open);
