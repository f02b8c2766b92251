// The link to the outside weather program's connector library: found only when the simulator already loaded
// it, its radar parameters, its "isActive" answer and windshear report, and the forecast uplinks' cadence.
#pragma once
#include <cstdint>

extern void* g_weather_dll;          // null when the library was not found
extern uint8_t g_wxr_active;         // the weather program reported itself active this frame
extern int32_t g_forecast_delay;     // frames after start-up before destination weather may be queried

// The library's entry point, or null without the library.
void* weather_connector_proc(const char* name);
// The weather program's "isActive" answer, polled now.
bool weather_connector_active();

// The radar parameters as the connector takes them, with the picture callback.
using WxrPictureCallback = void (*)(int32_t n, const uint8_t* data);
using SetRdrParamsProc = void (*)(int32_t heading, int32_t range_m, float tilt, int32_t, float, WxrPictureCallback,
                                  void*, int32_t);
constexpr int32_t kWxrRangeMetres = 296320;   // 160 NM
