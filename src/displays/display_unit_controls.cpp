/*
 * Turns brightness detents into a unit's palette and starts its terrain and weather sweeps over.
 * The two detent setters store a fraction and rebuild the palette only when it differs from the
 * current one. The sweep restarts put the unit's angles back to 90 and then act on the data of its
 * side, with terrain resampled only for the unit that carries that side's map.
 */
#include "displays/display_unit_controls.h"

#include <algorithm>
#include <cstring>

#include "displays/display_unit.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/wxr_picture.h"
#include "systems/map_display_records.h"

namespace {

struct Hsl {
    double h, s, l;
};

constexpr Hsl kPaletteHsl[kPaletteSize] = {
    {160, 0, 14},    {160, 0, 240},   {25, 240, 150},  {127, 229, 134}, {160, 0, 85},
    {160, 0, 64},    {133, 240, 90},  {25, 129, 65},   {200, 200, 180}, {80, 240, 120},
    {4, 230, 129},   {80, 240, 60},   {160, 0, 47},    {160, 0, 141},   {160, 0, 104},
    {211, 200, 155}, {4, 230, 129},   {25, 240, 150},  {80, 240, 120},  {127, 229, 134},
};

double hue_channel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return p + (q - p) * 6 * t;
    if (2 * t < 1) return q;
    if (3 * t < 2) return p + (q - p) * (2.0 / 3.0 - t) * 6;
    return p;
}

int32_t to_byte(double c) { return static_cast<int32_t>(std::clamp(c, 0.0, 1.0) * 255.0); }

// Lifts a channel that dimming truncated to 0 back to 1, unless it is 0 in `full` too. Entry 0 has
// lightness 14: at factor 0.05 it comes to about 0.74, truncates to 0 and is kept at 1.
void keep_lit_channels(Rgb* c, const Rgb& full) {
    if (full.r > 0) c->r = std::max(c->r, 1);
    if (full.g > 0) c->g = std::max(c->g, 1);
    if (full.b > 0) c->b = std::max(c->b, 1);
}

}  // namespace

Rgb hsl_to_rgb(double hue, double saturation, double lightness, double factor) {
    // The factor scales lightness alone, so hue and saturation hold while a colour dims: {80, 240,
    // 120} at factor 0.5 gives 0, 127, 0.
    double h = hue / 240.0, s = saturation / 240.0, l = lightness * factor / 240.0;
    if (s == 0) return Rgb{to_byte(l), to_byte(l), to_byte(l)};
    double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    return Rgb{to_byte(hue_channel(p, q, h + 1.0 / 3.0)), to_byte(hue_channel(p, q, h)),
               to_byte(hue_channel(p, q, h - 1.0 / 3.0))};
}

void du_build_palette(DisplayUnit* unit) {
    if (!unit) return;
    bool vc = unit->vc_palette == 1;
    double factor = unit->brightness * (vc ? unit->vc_dim_factor : 1.0);
    for (int i = 0; i < 15; ++i) {
        double f = (i == 8 && vc) ? unit->brightness * 0.9 : factor;
        const Hsl& c = kPaletteHsl[i];
        unit->palette[i] = hsl_to_rgb(c.h, c.s, c.l, f);
        // Pure black is the layers' transparency key: a dimmed colour keeps each channel it has at full
        // brightness, or the background at the lowest detent would turn into holes of the layers.
        if (unit->brightness > 0.0) keep_lit_channels(&unit->palette[i], hsl_to_rgb(c.h, c.s, c.l, 1.0));
    }
    // Radar brightness multiplies the dimming already in `factor`: 0.5 on both, without the VC
    // palette, gives 0.25.
    factor *= unit->radar_brightness;
    for (int i = 15; i < kPaletteSize; ++i)
        unit->palette[i] = hsl_to_rgb(kPaletteHsl[i].h, kPaletteHsl[i].s, kPaletteHsl[i].l, factor);
}

void du_set_brightness_detent(DisplayUnit* unit, int32_t detent) {
    // Detents 0 to 20 map to 0.0 to 1.0 in steps of 0.05, and values outside are clamped.
    double b = std::clamp(detent / 20.0, 0.0, 1.0);
    if (b == unit->brightness) return;
    unit->brightness = b;
    du_build_palette(unit);
}

void du_set_radar_brightness_detent(DisplayUnit* unit, int32_t detent) {
    double b = std::clamp(detent / 20.0, 0.0, 1.0);
    if (b == unit->radar_brightness) return;
    unit->radar_brightness = b;
    du_build_palette(unit);
}

// A repeated request sets the countdown back to 27 rather than adding to it.
void du_request_layer_refresh(DisplayUnit* unit) {
    unit->terrain_attention = 1;
    unit->terrain_popup_countdown = 27;
}

bool du_layer_refresh_requested(const DisplayUnit* unit) { return unit->terrain_attention == 1; }

namespace {

bool unit_ok(int32_t unit) { return unit >= 0 && unit < kDisplayUnitCount; }
int32_t unit_side(int32_t unit) { return unit == 2 || unit == 3 ? 1 : 0; }

}  // namespace

// Units 1 and 3 count as outboard and carry the map while their side's g_map_in_pfd is nonzero;
// otherwise units 0 and 2 do. With g_map_in_pfd[1] set, unit 3 gives true and unit 2 false.
bool du_is_map_unit(int32_t unit) {
    if (unit < 0 || unit > 3) return false;
    bool outboard = unit == 1 || unit == 3;
    return (g_map_in_pfd[unit_side(unit)] != 0) == outboard;
}

void du_restart_terrain_sweep(int32_t unit) {
    if (!unit_ok(unit)) return;
    DisplayUnit& du = g_display_units[unit];
    int32_t side = unit_side(unit);
    terrain_sampling_idle(side);
    du.terrain_layer_angle = du.terrain_sweep_angle = 90.0;
    du.terrain_sweep_done = 1;
    du.terrain_layer_dir = du.terrain_sweep_dir = 0;
    du.terrain_count_at_end = -1;
    // The reset above applies to every valid unit, but resampling works on the whole side, so only
    // its map unit goes on to it.
    if (!du_is_map_unit(unit)) return;
    terrain_resample_all(side);
}

void du_restart_wxr_sweep(int32_t unit) {
    if (!unit_ok(unit)) return;
    DisplayUnit& du = g_display_units[unit];
    du.wxr_sweep_done = 1;
    du.wxr_layer_angle = du.wxr_sweep_angle = 90.0;
    du.wxr_layer_dir = du.wxr_sweep_dir = 0;
    du.wxr_count_at_end = -1;
    wxr_clear_side(unit_side(unit));
}
