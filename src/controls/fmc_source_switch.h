// The FMC source select switch, by its save key: which FMC each side's displays show.
#pragma once
#include <cstdint>

extern uint8_t FMC_Switch_Status;   // 0 both on left, 1 normal, 2 both on right
