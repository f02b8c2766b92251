/*
 * Ties the surveillance modules to the program's frame, timer and start or stop calls, and fixes
 * their order. The GPWS reference is refreshed before its modes step, and the terrain samplers and
 * profiles are joined before the tile handles close. The frame step drops TCAS traffic and outputs
 * once TCAS cannot run, while the timer tick fills them.
 */
#include "surveillance/surveillance.h"
#include "base/load_values.h"

#include "sim/module_entry.h"
#include "surveillance/gpws_modes.h"
#include "surveillance/map_pictures.h"
#include "surveillance/nearest_airport.h"
#include "surveillance/raas.h"
#include "surveillance/tcas_threats.h"
#include "surveillance/tcas_traffic.h"
#include "surveillance/terrain/dem_tiles.h"
#include "surveillance/vsd_profile.h"

std::atomic<uint8_t> g_terrain_thread_run{0};
std::atomic<uint8_t> g_wxr_thread_run{0};

void tcas_frame_update() {
    if (!tcas_can_run()) {
        tcas_free_traffic();
        tcas_reset_outputs();
    }
    // Called with or without TCAS, because the prediction makes its own check of position and
    // speed.
    predict_track_points();
}
void gpws_update() {
    gpws_reference_update();
    gpws_modes_step();
}

void dem_open_tiles() {
    dem_open_handles();
    terrain_clear_nd_grids();
}
// The samplers read through the handles: none may outlive them.
void dem_close_tiles() {
    terrain_samplers_join();
    vsd_profiles_join();
    dem_close_handles();
}
void tcas_timer_tick(plat::Window, uint32_t, uintptr_t, uint32_t) {
    ModuleEntry entry;
    tcas_acquire();
}
void airport_map_reset_working_records() {}
void alerts_reset_working_records() {}
void gpws_reset_working_record() {}

void terrain_thread_run_set(uint8_t run) { g_terrain_thread_run = run; }
void wxr_thread_run_set(uint8_t run) { g_wxr_thread_run = run; }
void airport_map_hold_off() { g_raas_delay = 10; }

LOAD_VALUES(g_terrain_thread_run, g_wxr_thread_run)
