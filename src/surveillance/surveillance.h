// Warnings and surveillance: alerts, TCAS, GPWS and terrain, weather radar, airport map.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/win.h"

extern std::atomic<uint8_t> g_terrain_thread_run;
extern std::atomic<uint8_t> g_wxr_thread_run;

void alerts_update();
void tcas_frame_update();
void gpws_update();
void airport_map_update();
void terrain_frame_update();
void wxr_update();

void wxr_link_start();
void wxr_link_stop();
void dem_open_tiles();
void dem_close_tiles();
void tcas_timer_tick(plat::Window window, uint32_t msg, uintptr_t id, uint32_t time_ms);
void airport_map_reset_working_records();
void alerts_reset_working_records();
void gpws_reset_working_record();
// The drawing loops' run flags: 1 before a loop's thread starts, 0 to stop it.
void terrain_thread_run_set(uint8_t run);
void wxr_thread_run_set(uint8_t run);
// Each of the first ten counted frames holds the airport map back for ten frames more.
void airport_map_hold_off();
