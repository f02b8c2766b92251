// The TAKEOFF REF and APPROACH REF pages' runway condition selection. Records only.
#pragma once
#include <cstdint>

extern int32_t g_runway_condition;   // 0 DRY, 1 GOOD, 2 GOOD-MED, 3 MED, 4 MED-POOR, 5 POOR
