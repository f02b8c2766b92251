/*
 * Draws the units' screens in turn on a separate thread until the run flag drops. A unit gets a
 * new frame only when the simulator tick has changed, its previous frame has been taken and it is
 * visible. The state lock is held for the whole of a unit's turn but never during a pause, and a
 * busy flag on each unit keeps the back surface to one user at a time.
 */
#include "efb/efb_render.h"
#include "base/load_values.h"

#include <mutex>

#include "base/numeric.h"
#include "base/state_lock.h"
#include "efb/efb.h"
#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "frame/graphics_state.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"

namespace {

// With two units on ordinary pages, the pauses of a cycle add up to 25 + 25 + 75 = 125 ms; with
// one of them on a typing page, to 10 + 25 + 50 = 85 ms.
constexpr uint32_t kUnitPauseMs = 25, kUnitPauseTypingMs = 10;
constexpr uint32_t kCyclePauseMs = 75, kCyclePauseSearchMs = 50;
constexpr const char* kFrameCounters[kEfbUnitCount] = {"efb_frames_0", "efb_frames_1"};
constexpr const char* kTwiceCounters[kEfbUnitCount] = {"efb_ticks_twice_0", "efb_ticks_twice_1"};

// Frames drawn per unit, and frames drawn in a tick that already had one (the host's summary shows both).
int64_t g_frames_drawn[kEfbUnitCount];
int64_t g_ticks_twice[kEfbUnitCount];
// Starts at a value no ordinary tick has, so a first frame at tick 0 is not counted as a repeat.
int32_t g_drawn_tick[kEfbUnitCount] = {INT32_MIN, INT32_MIN};

// The airport-search pages, with their keyboard, are drawn faster.
bool typing_page(int32_t page) {
    return page == kEfbPageMapSearch || page == kEfbPagePerfSearch || page == kEfbPageChartSearch ||
           page == kEfbPageChartSearch2;
}
bool search_page(int32_t page) { return typing_page(page) || page == 9; }

// The comparison must come before the tick is stored. The state lock held by the caller protects
// the counters.
void count_frame(int32_t u, int32_t tick) {
    if (g_drawn_tick[u] == tick) plat::publish_counter(kTwiceCounters[u], ++g_ticks_twice[u]);
    g_drawn_tick[u] = tick;
    plat::publish_counter(kFrameCounters[u], ++g_frames_drawn[u]);
}

}  // namespace

// Drawn under the state lock, which the simulator's thread holds while it changes the record.
uint32_t efb_render_turn(int32_t u) {
    if (u < 0 || u >= kEfbUnitCount) return kUnitPauseMs;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    EfbUnit& unit = g_efb_units[u];
    const int32_t tick = saturate_to_i32(g_tok_tick18.value.n);
    if (unit.last_tick != tick && unit.frame_ready == 0 && efb_unit_visible(u)) {
        // Stored before the result is known, so a failed draw is not tried again in the same tick.
        unit.last_tick = tick;
        const bool drew = efb_render_unit(u);
        unit.frame_ready = 1;
        if (drew) count_frame(u, tick);
    }
    // Returns the pause instead of sleeping, so the lock is released before the thread waits.
    return typing_page(unit.page_id) ? kUnitPauseTypingMs : kUnitPauseMs;
}

namespace {

// One unit on a search page shortens the pause for the whole cycle.
uint32_t cycle_pause() {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    for (const EfbUnit& u : g_efb_units)
        if (search_page(u.page_id)) return kCyclePauseSearchMs;
    return kCyclePauseMs;
}

}  // namespace

bool efb_unit_visible(int32_t u) {
    return g_efb_window_open[u] || g_efb_cockpit_mode == ViewMode::kVirtualCockpit ||
           g_efb_units[u].vc_visible_count > 0;
}

bool efb_render_unit(int32_t u) {
    if (u < 0 || u >= kEfbUnitCount) return false;
    EfbUnit& unit = g_efb_units[u];
    if (!g_graphics_started || !unit.surfaces_ready || !unit.back_surface.dc) return false;
    uint8_t idle = 0;
    // Claims the surface without waiting, because the caller holds the state lock. Once claimed,
    // the code must run through to the release below.
    if (!unit.surface_busy.compare_exchange_strong(idle, 1)) return false;
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(unit.back_surface.dc);
    plat::gfx::Brush background = plat::gfx::brush_solid(efb_colour_argb(unit, kEfbBackground));
    if (g && background) {
        plat::gfx::fill_rectangle(g, background, 0, 0, float(unit.screen_width), float(unit.screen_height));
        // A unit that is off or asleep shows the plain background.
        if (unit.power_on && !unit.screen_off) efb_draw_screen(g, u);
    }
    plat::gfx::brush_delete(background);
    // The graphics object goes before the surface is released, so it never outlives the claim on
    // the device context.
    plat::gfx::graphics_delete(g);
    unit.surface_busy = 0;
    return g != nullptr;
}

uint32_t efb_render_thread(void*) {
    // The run flag is tested again around each turn and pause, so a stop waits for at most the
    // turn or pause in progress.
    while (g_efb_render_run) {
        for (int32_t u = 0; u < kEfbUnitCount; ++u) {
            if (!g_efb_render_run) return 0;
            const uint32_t pause = efb_render_turn(u);
            if (g_efb_render_run) plat::sleep_ms(pause);
        }
        if (!g_efb_render_run) return 0;
        plat::sleep_ms(cycle_pause());
    }
    return 0;
}

LOAD_VALUES(g_drawn_tick, g_frames_drawn, g_ticks_twice)
