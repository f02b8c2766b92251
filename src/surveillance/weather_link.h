// The link to the outside weather program's connector library, as far as the FMC's weather uplinks use it:
// the library's handle (found only when the simulator already loaded it) and its "isActive" answer.
#pragma once
#include <cstdint>

extern void* g_weather_dll;          // null when the library was not found
extern uint8_t g_wxr_active;         // the weather program reported itself active this frame
extern int32_t g_forecast_delay;     // frames after start-up before destination weather may be queried

// The library's entry point, or null without the library.
void* weather_connector_proc(const char* name);
// The weather program's "isActive" answer, polled now.
bool weather_connector_active();
