/*
 * Holds the display units' starting state and derives each unit's colours from a fixed HSL table
 * and its brightness settings. The brightness functions return early when nothing changes and
 * otherwise rebuild the whole palette, so the stored RGB values follow the brightness. A separate
 * update step runs the countdowns, including the hold that a rebuild mark starts.
 */
#include "displays/display_unit.h"

#include <algorithm>

#include "displays/du_surface_state.h"

namespace {

struct Hsl {
    double h, s, l;
};

// Hue, saturation and lightness are on a 0 to 240 scale, which hsl_to_rgb divides out. Entries
// from 15 on are also dimmed by the radar brightness.
constexpr Hsl kPaletteHsl[kPaletteSize] = {
    {160, 0, 14},    {160, 0, 240},   {25, 240, 150},  {127, 229, 134}, {160, 0, 85},
    {160, 0, 64},    {133, 240, 90},  {25, 129, 65},   {200, 200, 180}, {80, 240, 120},
    {4, 230, 129},   {80, 240, 60},   {160, 0, 47},    {160, 0, 141},   {160, 0, 104},
    {211, 200, 155}, {4, 230, 129},   {25, 240, 150},  {80, 240, 120},  {127, 229, 134},
};

constexpr int32_t kInitialFormats[kDisplayUnitCount][2] = {{5, 6}, {1, 2}, {5, 5}, {2, 1}, {8, 0}, {8, 0}, {9, 0}};

// `t` is a hue as a fraction of a full turn. The caller shifts it by at most a third, so one wrap
// is enough for hues 0 to 240.
double hue_channel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return p + (q - p) * 6 * t;
    if (2 * t < 1) return q;
    if (3 * t < 2) return p + (q - p) * (2.0 / 3.0 - t) * 6;
    return p;
}

// Truncates rather than rounds: 0.5 gives 127.
int32_t to_byte(double c) { return static_cast<int32_t>(std::clamp(c, 0.0, 1.0) * 255.0); }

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

// Stops at -1, the idle value: a timer set to 5 gets there after six calls.
void count_down(int32_t& timer) {
    if (timer >= 0) --timer;
}

}  // namespace

DisplayUnit g_display_units[kDisplayUnitCount] = {initial_unit(0), initial_unit(1), initial_unit(2), initial_unit(3),
                                                  initial_unit(4), initial_unit(5), initial_unit(6)};

Rgb hsl_to_rgb(double hue, double saturation, double lightness, double factor) {
    double h = hue / 240.0, s = saturation / 240.0, l = lightness * factor / 240.0;
    if (s == 0) return Rgb{to_byte(l), to_byte(l), to_byte(l)};
    // For {80, 240, 120} at factor 1, l is 0.5, so q is 1 and p is 0; green takes q and the others
    // p, giving 0, 255, 0.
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
        // Entry 8 has its own dimming under the VC palette: at brightness 0.5 and a dim factor of
        // 0.7 it gets 0.45, the others 0.35.
        double f = (i == 8 && vc) ? unit->brightness * 0.9 : factor;
        unit->palette[i] = hsl_to_rgb(kPaletteHsl[i].h, kPaletteHsl[i].s, kPaletteHsl[i].l, f);
    }
    factor *= unit->radar_brightness;
    for (int i = 15; i < kPaletteSize; ++i)
        unit->palette[i] = hsl_to_rgb(kPaletteHsl[i].h, kPaletteHsl[i].s, kPaletteHsl[i].l, factor);
}

void du_set_brightness_detent(DisplayUnit* unit, int32_t detent) {
    double b = std::clamp(detent / 20.0, 0.0, 1.0);
    if (b == unit->brightness) return;
    unit->brightness = b;
    du_build_palette(unit);
}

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
    // Only state 1 moves to 2, so repeated marks leave a request already made as it is.
    if (g_du_gdi_state[u] == 1) g_du_gdi_state[u] = 2;
    if (u <= 3) {
        unit->rebuild_hold = 5;
        unit->terrain_release = 1;
        unit->wxr_release = 1;
    }
}
