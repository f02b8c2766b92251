#include "displays/display_unit.h"

int32_t g_nd_plan_centre_index[2];
uint8_t g_mins_display_latch[2][2];

void du_restart_terrain_sweep(DisplayUnit* unit) {
    unit->terrain_sweep_done = 0;
    unit->terrain_layer_angle = unit->terrain_sweep_angle = 90.0;
}

void du_restart_wxr_sweep(DisplayUnit* unit) {
    unit->wxr_sweep_done = 0;
    unit->wxr_layer_angle = unit->wxr_sweep_angle = 90.0;
}

void du_request_layer_refresh(DisplayUnit* unit) {
    unit->terrain_timer_on = 1;
    unit->terrain_timer = 27;
}

bool du_layer_refresh_requested(const DisplayUnit* unit) { return unit->terrain_timer_on == 1; }
