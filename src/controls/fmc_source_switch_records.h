// The FMC source select switch, by its save key: which FMC each side's displays show and which one serves both
// CDUs.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

extern uint8_t FMC_Switch_Status;   // 0 both on left, 1 normal, 2 both on right
