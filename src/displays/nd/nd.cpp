/*
 * Draws one navigation display, either in a half of the unit or across its full width. draw_nd
 * works in three phases: under the state lock it prepares a Frame, copies the records into
 * DrawInputs and takes the terrain and weather layers; without the lock it paints from those
 * copies; then it locks again to hand over the layers. Painting runs from back to front, with the
 * layers first, then compass, symbols and route, then radio data and messages. The Frame carries
 * geometry, sources and drawing helpers through all the steps, so it must be complete before the
 * first of them.
 */
#include "displays/nd/nd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/efis_selections.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_map_layers.h"
#include "displays/du_pws_icon.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_map.h"
#include "displays/nd/nd_route.h"
#include "perf/wind_components.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {


// The results index two-element records, so a side outside 0 and 1 is pulled to the nearer one.
int32_t clamp_side(int32_t s) { return s < 0 ? 0 : s > 1 ? 1 : s; }

// Mach times the speed of sound in knots, which grows with the root of the absolute temperature.
// At 15 degrees C that speed is about 661 knots, so Mach 0.8 gives about 529.
double true_airspeed(int32_t irs) {
    const double kelvin = tok(kTokOutsideAirTemp) + 273.15;
    // At or below absolute zero the root has no value: no speed rather than a NaN on the glass.
    double tas = kelvin > 0.0 ? tok(kTokMach) * 38.967854 * std::sqrt(kelvin) : 0.0;
    if (!std::isfinite(tas)) tas = 0.0;
    if (tas > 999.0) tas = 999.0;
    if (g_irs_display_test[irs] == kIrsDisplayTestValues) tas = 170.0;
    // Comes after the test value on purpose of order: with invalid air data the result is 0 even
    // while the display test would show 170.
    if (!g_adiru[irs].air_data_valid) tas = 0.0;
    return tas;
}

// Reads shared records throughout, so it runs under the state lock. The sides must already be
// clamped, as they are used as indexes here.
Frame prepare(DuDrawKit* kit, int32_t unit, int32_t panel, int32_t source, int32_t irs, int32_t half, int32_t format) {
    Frame f{};
    f.kit = kit;
    f.g = kit->g;
    f.unit = unit;
    f.panel = panel;
    f.source = source;
    f.irs = irs;
    f.half = half;
    f.format = format;
    f.mode = efis_nd_mode(panel);
    f.range = efis_nd_range(panel);
    f.centred = efis_nd_centred(panel) != 0;
    f.vsd = efis_nd_vsd(panel) != 0;
    f.x0 = half == 1 && format == 5 ? 350.0f : 0.0f;
    // Left edge of the rightmost 350-unit block: 350 on a full-width ND, else the edge of the half
    // itself. Texts set against the right border count from it.
    f.right = format == 4 ? f.x0 + 350.0f : f.x0;
    f.cx = float(nd_layout_value(f.mode, format, f.centred, f.vsd, 0, kLayoutCentreX)) + f.x0;
    f.cy = float(nd_layout_value(f.mode, format, f.centred, f.vsd, 0, kLayoutCentreY));
    f.R = float(nd_layout_value(f.mode, format, f.centred, f.vsd, 0, kLayoutRadius));
    f.kind = nd_layout_value(f.mode, format, f.centred, f.vsd, 0, kLayoutCode);
    // Lifts the lower items by 150 units to make room for the VSD, which only MAP shows. Other
    // code tests it against 0 to learn whether the VSD is there.
    f.vsd_shift = f.mode == NdMode::kMap && f.vsd ? -150.0f : 0.0f;
    f.pilot = unit >= 2 ? 1 : 0;
    // Switch value 1 leaves both pilots on their own side; 0 puts both on the left and 2 both on
    // the right. The next line applies the same scheme to the radios, but by source side instead
    // of pilot.
    f.fmc_right = f.pilot == 0 ? FMC_Switch_Status == 2 : FMC_Switch_Status != 0;
    f.nav_side = source == 0 ? (VHF_NAV_Switch_Status == 2 ? 1 : 0) : (VHF_NAV_Switch_Status != 0 ? 1 : 0);
    f.heading_up = nd_heading_up(panel, f.mode);
    f.track_angle = f.heading_up ? g_drift_angle : 0.0;
    f.irs_mode = du_effective_irs_mode(irs);
    f.adiru = g_irs_test_state[irs];
    f.gs_raw = tok(kTokGroundSpeed);
    // Only the value for display is capped at 999; gs_raw keeps the full ground speed.
    f.gs = f.gs_raw > 999.0 ? 999.0 : f.gs_raw;
    f.tas = true_airspeed(irs);
    f.map_heading = g_map_heading[panel];
    return f;
}

// The figure the base picture keeps, by format and layout.
MapLayerShape layer_shape(const Frame& f) {
    MapLayerShape s{f.cx, f.cy, f.R, 180.0f, 180.0f, true, 0.0f, 700.0f, f.x0, f.x0 + f.width()};
    if (f.format == 5) {
        s.bottom_left = f.x0;
        s.bottom_right = f.x0 + 350.0f;
        if (f.kind == kKindExpanded) {
            // Start and sweep change together so that the arc stays centred on 270: 222 + 96 / 2
            // and 240 + 60 / 2 both give it.
            s.arc_start = f.vsd_shift == -150.0f ? 222.0f : 240.0f;
            s.arc_sweep = f.vsd_shift == -150.0f ? 96.0f : 60.0f;
        } else {
            s.to_bottom = false;
        }
    }
    return s;
}

// PLAN gets no layer picture, and APP and VOR only get one when expanded; MAP gets it centred or
// not.
bool layer_mode_allows(const Frame& f) {
    return f.mode == NdMode::kMap || ((f.mode == NdMode::kApp || f.mode == NdMode::kVor) && !f.centred);
}

// The layers the call composes, decided under the state lock; unmarked when not wanted.
struct LayerTakes {
    bool shown;
    MapLayerCompose terrain, weather;
};

LayerTakes take_layers(const Frame& f) {
    LayerTakes t{};
    // While this pilot's map is in the PFD, the ND leaves the layers alone; shown stays false and
    // compose_layers then does nothing.
    if (g_map_in_pfd[f.pilot] || !layer_mode_allows(f)) return t;
    t.shown = true;
    if (du_map_layer_wanted(kMapLayerTerrain, f.panel, f.irs))
        t.terrain = du_map_layer_compose_take(f.unit, kMapLayerTerrain);
    if (du_map_layer_wanted(kMapLayerWeather, f.panel, f.irs))
        t.weather = du_map_layer_compose_take(f.unit, kMapLayerWeather);
    return t;
}

// Must follow each take_layers that took a surface, because composing is what clears the mark.
// Terrain goes first, so weather is composed after it.
void compose_layers(const Frame& f, const LayerTakes& t) {
    if (!t.shown) return;
    const MapLayerShape shape = layer_shape(f);
    du_map_layer_compose(f.g, t.terrain, shape, false);
    du_map_layer_compose(f.g, t.weather, shape, true);
    f.kit->rescale();
}

void draw_pws_icon(const Frame& f) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position, event = in.g_pws_position;
    if (!latlon_valid(&pos) || !latlon_valid(&event) || !in.g_wxr_active) return;
    const bool on_ground = in.g_on_ground[f.source] != 0;
    const bool low = !on_ground && in.radio_altitude_valid && in.radio_altitude < 1200.0;
    const bool ground_thrust = on_ground && !in.g_tla_below_64[0] && !in.g_tla_below_64[1];
    // With the radar switched off the icon still appears when airborne below 1200 feet of valid
    // radio altitude, or on the ground with both below-64 flags clear. At 1500 feet with the radar
    // off nothing is drawn.
    if (!(in.g_efis_wxr[f.panel] || low || ground_thrust)) return;
    if (!layer_mode_allows(f) || in.g_pws_state <= 0 || in.g_pws_test_state != WxrTestState::kNone) return;
    du_draw_pws_icon(*f.kit, in.pws, f.map_heading, f.R, f.format == 4 ? 0.0f : f.x0, f.width());
}

void draw_windshear(const Frame& f) {
    const DrawInputs& in = *f.in;
    const bool test = in.g_gpws_test_long_timer > 0 && kGpwsTestWindshear.holds(in.g_gpws_test_cursor);
    if (!(in.g_gpws_alert_code == kGpwsWindshear || in.g_pws_state != 0 || test)) return;
    const float base = f.format == 4 ? 350.0f : f.x0;
    f.fill_rect(kPalBackground, base + 280, 204, 64, 13);
    // The GPWS alert, state 2 and the self-test give red; any other non-zero state gives amber.
    const bool red = in.g_gpws_alert_code == kGpwsWindshear || in.g_pws_state == 2 || test;
    f.text("WINDSHEAR", 10.8f, base + 345, 206, gfx::kAlignRightTop, red ? kPalRed : kPalAmber);
}

void hand_over_layers(const Frame& f) {
    if (f.in->g_map_in_pfd[f.pilot]) return;
    du_hand_over_map_layer(f.unit, kMapLayerTerrain, f.pilot);
    du_hand_over_map_layer(f.unit, kMapLayerWeather, f.pilot);
}

}  // namespace

// fmod keeps the sign of its input, so negative results are lifted by a full turn: 370 gives 10
// and -10 gives 350. A non-finite angle becomes 0.
double normalise_360(double deg) {
    if (!std::isfinite(deg)) return 0.0;
    double r = std::fmod(deg, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// Copies at most 15 characters and always ends the text, so out_size must be at least 1. A size of
// 8 leaves room for 7 characters, and a null input gives an empty text.
void narrow_text(const char* in, char* out, int32_t out_size) {
    int32_t n = 0;
    for (; in && in[n] && n < 15 && n + 1 < out_size; ++n) {
        const unsigned char c = static_cast<unsigned char>(in[n]);
        out[n] = c >= 0x20 && c < 0x7F ? char(c) : '?';
    }
    out[n] = '\0';
}

// Works per 16-bit unit, so a character stored as a surrogate pair turns into two question marks.
void narrow_text16(const char16_t* in, char* out, int32_t out_size) {
    int32_t n = 0;
    for (; in && in[n] && n < 15 && n + 1 < out_size; ++n) out[n] = in[n] >= 0x20 && in[n] < 0x7F ? char(in[n]) : '?';
    out[n] = '\0';
}

gfx::PointF Frame::at(double r, double a) const { return dial_point(cx, cy, float(r), a); }

void Frame::line(int32_t entry, float x1, float y1, float x2, float y2, float w) const {
    gfx::draw_line(g, kit->pen(entry, w), x1, y1, x2, y2);
}
void Frame::outline(int32_t entry, const gfx::PointF* p, int32_t n, float w) const {
    gfx::draw_polygon(g, kit->pen(entry, w), p, n);
}
void Frame::open_lines(int32_t entry, const gfx::PointF* p, int32_t n) const {
    gfx::draw_lines(g, kit->pen(entry), p, n);
}
void Frame::fill(int32_t entry, const gfx::PointF* p, int32_t n) const { gfx::fill_polygon(g, kit->brush(entry), p, n); }
void Frame::fill_rect(int32_t entry, float x, float y, float w, float h) const {
    gfx::fill_rectangle(g, kit->brush(entry), x, y, w, h);
}
void Frame::rect(int32_t entry, float x, float y, float w, float h) const {
    gfx::draw_rectangle(g, kit->pen(entry), x, y, w, h);
}
void Frame::text(const char* s, float em, float x, float y, int32_t align, int32_t entry) const {
    gfx::draw_string(g, s, kit->font(em), x, y, align, kit->brush(entry));
}
// Paints background behind the measured text so that it stays readable over the map. dy moves only
// that background, not the text.
void Frame::boxed(const char* s, float em, float x, float y, int32_t entry, float dy) const {
    const gfx::SizeF size = gfx::measure_string(g, s, kit->font(em));
    fill_rect(kPalBackground, x, y + dy, size.width, size.height - 1.0f);
    text(s, em, x, y, gfx::kAlignLeftTop, entry);
}
// tx and ty are the centre of the text in frame units and do not follow from the box, so moving a
// flag means changing both pairs.
void Frame::flag(float x, float y, float w, float h, const char* s, float em, float tx, float ty) const {
    fill_rect(kPalBackground, x, y, w, h);
    rect(kPalAmber, x, y, w, h);
    text(s, em, tx, ty, gfx::kAlignCentre, kPalAmber);
}

}  // namespace nd

void draw_nd(gfx::Graphics g, int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side, int32_t half,
             int32_t format) {
    using namespace nd;
    // Bad arguments are refused before the lock is taken or anything is drawn.
    if (unit < 0 || unit > 3 || !g || (format != 4 && format != 5)) return;
    const int32_t panel = clamp_side(panel_side), source = clamp_side(source_side), irs = clamp_side(irs_side);
    // The systems' records change on the simulator's thread: the call copies what it reads under the state
    // lock and draws from the copy after. The layers are taken there too (their surfaces then stay until the
    // compose clears its mark); a new picture's hand-over reads the producers' states, so it takes the lock
    // again at the end.
    static thread_local DrawInputs in;
    std::unique_lock<std::recursive_mutex> lock(g_state_mutex);
    DuDrawKit kit(g, unit, 0);
    Frame f = prepare(&kit, unit, panel, source, irs, half == 1 ? 1 : 0, format);
    f.in = &in;
    // Takes the Frame as an argument, so prepare has to run first. The copy is per thread and is
    // refilled on each call.
    draw_inputs_take(in, f);
    record_vsd_band(f);
    const LayerTakes layers = take_layers(f);
    // The long painting part runs unlocked so that it does not hold up the simulator's thread.
    // From here on the steps should read f.in and not the live records.
    lock.unlock();
    const float dashes[] = {5.0f, 5.0f};
    // This pen belongs to the call and is deleted at its end; an early return added in between
    // would leak it.
    f.magenta_dashed = gfx::pen_create(kit.colour(kPalMagenta), 1.75f);
    gfx::pen_set_dash(f.magenta_dashed, dashes, 2);

    compose_layers(f, layers);
    draw_pws_icon(f);
    draw_windshear(f);
    gfx::set_clip_rect(g, f.format == 4 ? 0.0f : f.x0, 0, f.width(), 525);
    draw_compass(f);
    // The map's symbols, VOR lines, traffic, position aids and route draw here under the map clip.
    const MapStations stations = draw_map_symbols(f);
    // Needs the stations that the symbol drawing returned, which fixes the order of these two.
    draw_vor_lines(f, stations);
    draw_fix_info(f);
    draw_traffic(f);
    draw_position_aids(f);
    draw_route(f);
    gfx::reset_clip(g);
    // A half-width ND keeps a clip for the radio data and messages too, or they could spill into
    // the other half. Full width draws them without one.
    if (f.format == 5) gfx::set_clip_rect(g, f.x0, 0, 350, 525);
    draw_radio_graphics(f);
    draw_radio_blocks(f);
    // The navigation performance scales and the VSD place themselves here.
    draw_nav_performance(f);
    draw_vsd_window(f);
    draw_alert_text(f);
    draw_annunciations(f);
    gfx::reset_clip(g);
    lock.lock();
    hand_over_layers(f);
    lock.unlock();
    gfx::pen_delete(f.magenta_dashed);
}
