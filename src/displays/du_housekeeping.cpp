/*
 * Moves the state of the display units forward between frames: brightness, side selectors, timers
 * and the two map sweeps. du_sweep_update takes one unit at a time, first its timers, then the
 * selectors from the transfer switches, then on a map unit the terrain and weather sweeps; the
 * order matters because the weather sweep reads the selectors just set. Each sweep is a cycle:
 * step to the end, take over new data and record the picture count, then turn once enough newer
 * pictures exist. Counts, busy flags and release requests are shared with other threads and go
 * through atomic_ref.
 */
#include "displays/du_housekeeping.h"
#include "base/load_values.h"
#include "displays/display_unit.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "base/geodesy.h"
#include "displays/display_unit_controls.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"
#include "sim/sim_state.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/wxr_picture.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace {

// One row per unit, one column per half. With these values du_map_in_pfd_update gives 0 on both
// sides: units 1 and 3 have a 2 on their inner half, but units 0 and 2 hold a 5.
constexpr int32_t kInitialFormats[kDisplayUnitCount][2] = {{5, 6}, {1, 2}, {5, 5}, {2, 1}, {8, 0}, {8, 0}, {9, 0}};

DisplayUnit initial_unit(int32_t index) {
    DisplayUnit u{};
    u.brightness = 1.0;
    u.radar_brightness = 1.0;
    u.vc_dim_factor = 0.7;
    u.index = index;
    u.terrain_layer_angle = u.terrain_sweep_angle = 70.0;
    u.wxr_layer_angle = u.wxr_sweep_angle = 70.0;
    // -1 means no picture count has been recorded at the sweep's end; sweep_turn does not turn
    // while it stands.
    u.terrain_count_at_end = u.wxr_count_at_end = -1;
    u.terrain_popup_countdown = u.wxr_timer = 100000;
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

// Stops at -1, so a timer set to 5 passes through 0 and rests at -1 after six updates.
void count_down(int32_t& timer) {
    if (timer >= 0) --timer;
}

// A transfer switch as one unit's side sees it: 0 both on the captain's side, 2 both on the first officer's.
int32_t selected_side(uint8_t transfer_switch, bool first_officer) {
    // Position 0 gives 0 to both sides, 2 gives 1 to both, and anything else leaves each pilot on
    // their own side: 0 for the captain, 1 for the first officer.
    return first_officer ? (transfer_switch == 0 ? 0 : 1) : (transfer_switch == 2 ? 1 : 0);
}

// One update of a sweep: 2 degrees toward its end, done one update after reaching it.
void sweep_step(double& angle, uint8_t dir, uint8_t& done, int32_t& count_at_end) {
    // The exact comparison works because the step is clamped to the very same value. From 70 in
    // direction 0 the tenth update reaches 90 and the eleventh sets done.
    double end = dir == 0 ? 90.0 : -90.0;
    if (angle == end) {
        done = 1;
        count_at_end = -1;
    } else {
        angle = dir == 0 ? std::min(angle + 2.0, 90.0) : std::max(angle - 2.0, -90.0);
    }
}

// A new sweep the other way once more than two pictures were finished since the data was committed. Only a
// finished sweep turns: the count stays recorded while the next one runs.
void sweep_turn(uint8_t& done, uint8_t& dir, int32_t count_at_end, int32_t picture_count, uint8_t busy) {
    // With 12 recorded, a picture count of 14 still waits and 15 turns the sweep, unless a picture
    // is being drawn.
    if (!done || count_at_end == -1 || std::abs(count_at_end - picture_count) <= 2 || busy) return;
    done = 0;
    dir = dir ? 0 : 1;
}

uint8_t flag(uint8_t& f) { return std::atomic_ref<uint8_t>(f).load(); }
int32_t word(int32_t& w) { return std::atomic_ref<int32_t>(w).load(); }

void terrain_sweep(DisplayUnit& u, int32_t side) {
    // A pause stops the angle but not the steps below, so data can still be committed and the
    // direction changed while paused.
    if (g_sim_paused == 0 && u.terrain_sweep_done == 0)
        sweep_step(u.terrain_sweep_angle, u.terrain_sweep_dir, u.terrain_sweep_done, u.terrain_count_at_end);
    if (u.terrain_sweep_done == 1 && u.terrain_count_at_end == -1) {
        // While a resample is asked for, the count stays at -1, so the sweep waits at its end and
        // this block is tried again on the next update.
        if (g_terrain_resample[side]) {
            if (g_terrain_sample_state[side] == TerrainState::kIdle) {
                if (u.terrain_popup_countdown <= 0) terrain_commit_samples(side);
                terrain_sampling_request(side);
            }
        } else if ((g_terrain_sample_state[side] == TerrainState::kIdle ||
                    g_terrain_sample_state[side] == TerrainState::kSamplesReady) &&
                   !g_terrain_sampler_running[side][0]) {
            if (g_terrain_sample_state[side] == TerrainState::kIdle && u.terrain_popup_countdown <= 0) {
                terrain_commit_samples(side);
                terrain_classify_cells();
            }
            // Recorded after the commit, so the pictures sweep_turn counts from here are those
            // finished since the new data went in.
            u.terrain_count_at_end = word(u.terrain_picture_count);
            terrain_sampling_idle(side);
        }
    }
    sweep_turn(u.terrain_sweep_done, u.terrain_sweep_dir, u.terrain_count_at_end, word(u.terrain_picture_count),
               flag(u.terrain_drawing));
}

bool panel_allows_weather(int32_t panel) {
    const NdMode mode = g_nd_mode[panel];
    uint8_t centred = panel == 0 ? EFIS_1_full_compass_rose : EFIS_2_full_compass_rose;
    // The comparison relies on the order of NdMode: modes up to kVor pass only without the full
    // compass rose, while kMap passes with either.
    return mode == NdMode::kMap || (mode <= NdMode::kVor && centred == 0);
}

bool radar_picture_wanted(const DisplayUnit& u) {
    int32_t panel = u.panel_side[0] & 1, irs = u.irs_side[0] & 1;
    LatLon position = g_position;
    // A running test state can stand in for an active radar, but the other conditions still apply.
    return (g_wxr_active || g_pws_test_state != WxrTestState::kNone) && (g_wxr_available[0] || g_wxr_available[1]) &&
           g_graphics_started && g_du_wxr_layers_made[u.index] == 1 && g_irs_state[irs] == IrsState::kNavigating &&
           latlon_valid(&position) && g_efis_wxr[panel] && panel_allows_weather(panel);
}

void wxr_sweep(DisplayUnit& u, int32_t side) {
    if (g_sim_paused == 0 && u.wxr_sweep_done == 0)
        sweep_step(u.wxr_sweep_angle, u.wxr_sweep_dir, u.wxr_sweep_done, u.wxr_count_at_end);
    // When no picture is wanted the count stays at -1, so the weather sweep rests at its end until
    // the conditions return.
    if (u.wxr_sweep_done == 1 && u.wxr_count_at_end == -1 && radar_picture_wanted(u)) {
        wxr_copy_side(side);
        u.wxr_count_at_end = word(u.wxr_picture_count);
    }
    sweep_turn(u.wxr_sweep_done, u.wxr_sweep_dir, u.wxr_count_at_end, word(u.wxr_picture_count),
               flag(u.wxr_busy));
}

}  // namespace

void du_brightness_up(DisplayUnit* unit) {
    if (unit->brightness >= 1.0) return;
    // The limit absorbs the rounding of repeated 0.05 steps, and a unit already at full brightness
    // returns above without rebuilding its palette.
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
    if (unit->terrain_attention == 1) count_down(unit->terrain_popup_countdown);
    if (unit->wxr_timer_on == 1) count_down(unit->wxr_timer);
    int32_t u = unit->index;
    // The other units have timers but no transfer switches or sweeps, so they stop here.
    if (u < 0 || u >= kPilotUnitCount) return;
    bool first_officer = u >= 2;
    for (int h = 0; h < 2; ++h) {
        unit->source_side[h] = selected_side(Source_Switch_Status, first_officer);
        unit->irs_side[h] = selected_side(IRS_Switch_Status, first_officer);
        unit->panel_side[h] = selected_side(Control_Panel_Switch_Status, first_officer);
    }
    if (!du_is_map_unit(u)) return;
    int32_t side = first_officer ? 1 : 0;
    terrain_sweep(*unit, side);
    wxr_sweep(*unit, side);
}

void du_map_in_pfd_update() {
    for (int side = 0; side < 2; ++side) {
        const DisplayUnit& inboard = g_display_units[side == 0 ? 0 : 2];
        const DisplayUnit& outboard = g_display_units[side == 0 ? 1 : 3];
        // The inner half is the one next to the inboard unit: half 1 of unit 1, half 0 of unit 3.
        bool wide_pfd_inside = outboard.format[side == 0 ? 1 : 0] == 2;
        bool inboard_nd = inboard.format[0] == 5 || inboard.format[1] == 5;
        g_map_in_pfd[side] = wide_pfd_inside && !inboard_nd ? 1 : 0;
    }
}

void du_mark_gdi_rebuild(DisplayUnit* unit) {
    int u = unit->index;
    if (u < 0 || u >= kDisplayUnitCount) return;
    // Only ready surfaces are marked, so a second call does not disturb a release already asked
    // for or surfaces not yet made.
    if (g_du_gdi_state[u] == DuSurfaceState::kReady) g_du_gdi_state[u] = DuSurfaceState::kReleaseRequested;
    if (u <= 3) {
        unit->rebuild_hold = 5;
        // These are requests: du_release_map_layer_when_idle carries them out once no copy, new
        // picture or drawing is pending.
        std::atomic_ref<uint8_t>(unit->terrain_release_request).store(1);
        std::atomic_ref<uint8_t>(unit->wxr_release).store(1);
    }
}

uint8_t du_terrain_sweep_done(const DisplayUnit* unit) { return unit->terrain_sweep_done; }
uint8_t du_wxr_sweep_done(const DisplayUnit* unit) { return unit->wxr_sweep_done; }

DisplayUnit g_display_units[kDisplayUnitCount] = {initial_unit(0), initial_unit(1), initial_unit(2), initial_unit(3),
                                                  initial_unit(4), initial_unit(5), initial_unit(6)};

uint8_t g_map_in_pfd[2];

LOAD_VALUES(g_display_units, g_map_in_pfd)
