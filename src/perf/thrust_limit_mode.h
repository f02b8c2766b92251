// The thrust limit mode the engine display shows above the N1 dials: 0 none, 1 TO .. 15 A/T LIM.
#pragma once
#include <cstdint>

extern int32_t g_n1_limit_mode;
