// Panel lighting, written by the lights step; the gauges pick their bitmap set by it. With it the brightness
// of the cockpit's panel, flood, dome, map, chart and compass lights (0..1, 0 without power).
#pragma once
#include <cstdint>

// None in daylight or without panel power; lit with the simulator's panel lights off or on.
enum class GaugeLighting : int32_t { kNone = 0, kLit = 1, kLitPanelLightsOn = 2 };
extern GaugeLighting g_gauge_lighting_mode;

extern double g_overhead_panel_light[6];
extern double g_cb_panel_light;
extern int32_t g_dome_light;                 // 0 off, 1 dim, 2 bright
extern double g_capt_panel_light, g_fo_panel_light;
extern double g_background_light;
extern int32_t g_background_light_raw;       // 0..20
extern double g_afds_flood_light;
extern int32_t g_afds_flood_light_raw;
extern double g_aft_electronics_light[9];    // five panel outputs, then four repeating outputs 5, 4, 3 and 1
extern double g_aft_electronics_flood_light;
extern double g_map_light_level[2], g_chart_light_level[2];   // captain, first officer
extern double g_compass_light;
extern double g_reading_light_level[4];    // the flight-crew reading lights
extern uint8_t g_standby_lighting[2];
