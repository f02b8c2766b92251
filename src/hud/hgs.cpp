/*
 * Holds the current HGS record and the copy hgs_compute takes of it before each update, sets the
 * record's start-up values, and forwards the HGS and standby instrument steps.
 */
#include "hud/hgs.h"
#include "base/load_values.h"

#include <cstring>

#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"
#include "hud/isfd_state.h"

HgsData g_hgs;
HgsData g_hgs_previous;

void isfd_update() { isfd_step(); }
void hgs_compute_data() { hgs_compute_step(); }

void hgs_reset_for_startup() {
    std::memset(&g_hgs, 0, sizeof g_hgs);
    g_hgs.view_distance = 2.45;
    g_hgs.view_width = 800.0;
    g_hgs.view_height = 800.0;
    g_hgs.view_y_offset = -100.0;
    g_hgs.view_x_offset = 0.0;
    g_hgs.pitch_scale = 150.0;
    g_hgs.heading_coefficient = 0.99;
}

LOAD_VALUES(g_hgs, g_hgs_previous)
