// Weather radar panel: one system switch and per side (0 captain, 1 first officer) mode, gain and altitude.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

extern uint8_t g_wxr_system;           // 1 on
// The mode knob, in its detents' order; WX-M flies the altitude setting.
enum class WxrMode : uint8_t { kMap = 0, kWxA = 1, kWxM = 2 };
extern WxrMode g_wxr_mode[2];
extern uint8_t g_wxr_gain[2];          // 0..6
extern int32_t g_wxr_altitude[2];      // feet, 0..60000 in steps of 1000
extern uint8_t g_wxr_alt_detent[2], g_wxr_alt_anim[2];

// The radar's restart state that switching the system off sets, read by the radar step and the ND.
struct WxrRestart {
    uint8_t running;
    uint8_t start;
    int32_t timer;   // 270 from a restart
    uint8_t second;
};
extern WxrRestart g_wxr_restart;
