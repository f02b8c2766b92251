// The steering tiller as the cockpit shows it.
#pragma once
#include <cstdint>

extern double g_tiller_angle;  // degrees shown on the steering tiller
