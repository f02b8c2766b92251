// Panel lighting: 0 in daylight or without panel power, 1 powered with the simulator's panel lights off,
// 2 powered with them on. Written by the lights step; the gauges pick their bitmap set by it.
#pragma once
#include <cstdint>

extern int32_t g_panel_lighting;
extern int32_t g_sdk_panel_lighting;   // the value as last copied into the simulator-version export block
// Updates since the lights test switch went to TEST; the lamp tests' patterns run on it.
extern int32_t g_lights_test_timer;
