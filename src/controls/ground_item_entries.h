// The ground items as the ground crew's programs set them: the manager's ground block and the partner's
// chocks message. Each takes an index in range, as its caller checks.
#pragma once
#include <cstdint>

// A chock as the manager shows it placed, and whether it changed.
void ground_cover_set(int32_t chock, uint8_t placed, uint8_t changed);
// Every ground equipment state at once, from the manager's block (kGroundEquipmentCount 32-bit words).
void ground_equipment_load(const void* words);
// A gear pin fitted or removed; one already so keeps its shown state and timer.
void gear_pin_fit(int32_t pin, uint8_t fitted);
// 0 removes every chock, 1 places them all, 2 removes them all when all are placed, else places them all.
void ground_chocks_action(int32_t action);
