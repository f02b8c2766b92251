#include "displays/du_housekeeping.h"
#include "displays/display_unit.h"

#include <algorithm>

#include "controls/display_unit_controls.h"
#include "displays/du_surface_state.h"

namespace {

constexpr int32_t kInitialFormats[kDisplayUnitCount][2] = {{5, 6}, {1, 2}, {5, 5}, {2, 1}, {8, 0}, {8, 0}, {9, 0}};

DisplayUnit initial_unit(int32_t index) {
    DisplayUnit u{};
    u.brightness = 1.0;
    u.radar_brightness = 1.0;
    u.vc_dim_factor = 0.7;
    u.index = index;
    u.terrain_layer_angle = u.terrain_sweep_angle = 70.0;
    u.wxr_layer_angle = u.wxr_sweep_angle = 70.0;
    u.terrain_count_at_end = u.wxr_count_at_end = -1;
    u.terrain_timer = u.wxr_timer = 100000;
    u.vc_keepalive = -1;
    u.rebuild_hold = -1;
    for (int h = 0; h < 2; ++h) {
        u.format[h] = kInitialFormats[index][h];
        u.cursor_x[h] = u.cursor_y[h] = -1;
        u.panel_side[h] = u.source_side[h] = index >= 2 ? 1 : 0;
        u.irs_side[h] = (index >= 2 && index <= 5) ? 1 : 0;
    }
    du_build_palette(&u);
    return u;
}

void count_down(int32_t& timer) {
    if (timer >= 0) --timer;
}

}  // namespace

void du_brightness_up(DisplayUnit* unit) {
    if (unit->brightness >= 1.0) return;
    unit->brightness = std::min(unit->brightness + 0.05, 1.0);
    du_build_palette(unit);
}

void du_brightness_down(DisplayUnit* unit) {
    if (unit->brightness <= 0.0) return;
    unit->brightness = std::max(unit->brightness - 0.05, 0.0);
    du_build_palette(unit);
}

void du_sweep_update(DisplayUnit* unit) {
    count_down(unit->vc_keepalive);
    count_down(unit->rebuild_hold);
    if (unit->terrain_timer_on == 1) count_down(unit->terrain_timer);
    if (unit->wxr_timer_on == 1) count_down(unit->wxr_timer);
}

void du_mark_gdi_rebuild(DisplayUnit* unit) {
    int u = unit->index;
    if (u < 0 || u >= kDisplayUnitCount) return;
    if (g_du_gdi_state[u] == 1) g_du_gdi_state[u] = 2;
    if (u <= 3) {
        unit->rebuild_hold = 5;
        unit->terrain_release = 1;
        unit->wxr_release = 1;
    }
}

uint8_t du_terrain_sweep_done(const DisplayUnit* unit) { return unit->terrain_sweep_done; }
uint8_t du_wxr_sweep_done(const DisplayUnit* unit) { return unit->wxr_sweep_done; }

DisplayUnit g_display_units[kDisplayUnitCount] = {initial_unit(0), initial_unit(1), initial_unit(2), initial_unit(3),
                                                  initial_unit(4), initial_unit(5), initial_unit(6)};
