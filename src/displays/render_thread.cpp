#include "displays/render_thread.h"
#include "base/load_values.h"

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "base/work_crew.h"
#include "fmc/core/fmc.h"
#include "fmc/core/path_work.h"
#include "fmc/path/lateral_path.h"
#include "fmc/route/route_list.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "systems/irs_model.h"
#include "displays/du_frame_renderer.h"

std::atomic<uint8_t> g_render_thread_run{0};

namespace {

bool rebuild_asked() { return g_path_rebuild.load(std::memory_order_acquire) == 1; }

// What a headless run on the manual clock waits for between frames, on the main thread that counts the frames:
// a rebuild this thread will serve.
bool rebuild_owed() { return g_render_thread_run.load() && rebuild_asked() && g_frame_count > 10; }

}  // namespace

bool display_path_rebuild_step() {
    if (!rebuild_asked()) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    if (!rebuild_asked() || g_frame_count <= 10) return false;
    if (g_from_refresh_request && g_from_ppos_request) active_from_leg_refresh();
    LatLon position = g_position;
    if (latlon_valid(&position) && g_irs_heading >= 0.0) update_nav_position_data();
    build_lateral_path(PathSet::kNominal);
    build_lateral_path(PathSet::kOffset);
    for (int32_t list = 0; list < kRouteLists; ++list) offset_waypoints_build(list);
    path_rebuild_done();
    plat::frame_work_done();
    return true;
}

uint32_t display_render_thread(void*) {
    plat::set_frame_work_pending(rebuild_owed);
    // The units draw beside each other on a few helpers, done before the pass pauses, where the rebuild runs.
    WorkCrew crew(WorkCrew::spare_threads(3));
    // The path rebuild comes first, and again in the pauses between units: the simulator's next frame may be
    // waiting for it. One that must wait for the frame count is tried again.
    while (g_render_thread_run) {
        display_path_rebuild_step();
        display_render_pass([] { display_path_rebuild_step(); }, &crew);
    }
    plat::set_frame_work_pending(nullptr);
    return 0;
}

LOAD_VALUES(g_render_thread_run)
