#include "displays/vsd.h"
#include "base/load_values.h"

VsdBand g_vsd_band[4];

void draw_vsd(plat::gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side,
              bool fmc_right, int32_t format, int32_t half, float x, float y, float width, float height,
              float map_centre_y) {
    if (!g || unit < 0 || unit > 3) return;
    g_vsd_band[unit] = VsdBand{x, y, width, height, map_centre_y, panel_side, source_side, irs_side, format, half,
                               fmc_right};
}

LOAD_VALUES(g_vsd_band)
