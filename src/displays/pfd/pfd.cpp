#include "displays/pfd/pfd.h"

#include <mutex>
#include <optional>

#include "base/state_lock.h"
#include "displays/du_map_layers.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_kit.h"
#include "displays/pfd/pfd_map_area.h"
#include "displays/pfd/pfd_sources.h"

namespace {

// The map area's circle in the upper half of its disc; the newer picture's sector is bounded by the PFD's
// 465 units. Both bases are plain copies, so the weather replaces the terrain where both compose.
MapLayerShape pfd_map_layer_shape(const PfdKit& k) {
    const float left = k.unit == 1 ? 235.0f : 0.0f;
    return {k.x0 + 230.0f, 480.0f, 120.0f, 180.0f, 180.0f, false, 0.0f, 0.0f, left, left + 465.0f};
}

}  // namespace

void draw_pfd(plat::gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side,
              int32_t half, int32_t format) {
    if (!g || unit < 0 || unit > 3 || (format != 2 && format != 3)) return;
    // The records change on the simulator's thread: the call copies what it reads under the state lock and
    // draws from the copy after. The map area walks the ND's map lists and composes the shared layer pictures,
    // so it draws under the lock with the copy's moment.
    static thread_local PfdInputs in;
    std::optional<PfdKit> kit;
    PfdSources p;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        p = pfd_sources(unit, panel_side, source_side, irs_side, half, format);
        pfd_inputs_take(in, p);
        if (p.map_mode) {
            kit.emplace(g, in, unit, format, half);
            PfdKit& k = *kit;
            const MapLayerShape shape = pfd_map_layer_shape(k);
            if (du_map_layer_wanted(kMapLayerTerrain, p.s1, p.s3))
                du_compose_map_layer(g, unit, kMapLayerTerrain, shape, false);
            du_hand_over_map_layer(unit, kMapLayerTerrain, p.pilot);
            if (du_map_layer_wanted(kMapLayerWeather, p.s1, p.s3))
                du_compose_map_layer(g, unit, kMapLayerWeather, shape, false);
            pfd_draw_map_area(k, p);
            du_hand_over_map_layer(unit, kMapLayerWeather, p.pilot);
        }
    }
    if (!kit) kit.emplace(g, in, unit, format, half);
    PfdKit& k = *kit;
    pfd_draw_attitude(k, p);
    pfd_draw_speed(k, p);
    pfd_draw_altitude(k, p);
    pfd_draw_heading(k, p);
    pfd_draw_approach_information(k, p);
    pfd_draw_mode_annunciations(k, p);
    pfd_draw_radio_blocks(k, p);
    pfd_draw_warnings(k, p);
    if (format == 3) pfd_draw_info_strip(k, p);
}
