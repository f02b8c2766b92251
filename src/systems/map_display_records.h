// What the navigation step prepares for the moving maps, per pilot side (0 captain, 1 first officer).
#pragma once
#include <cstdint>

extern double g_map_heading[2];        // the map's up direction, degrees (heading, or track when track up)
extern uint8_t g_heading_is_magnetic;  // 1: headings and courses magnetic (IRS step), 0 true
