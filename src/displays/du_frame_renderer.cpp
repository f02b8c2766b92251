#include "displays/du_frame_renderer.h"
#include "base/load_values.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "base/state_lock.h"
#include "base/work_crew.h"
#include "cdu/screen/cdu_compose.h"
#include "displays/display_unit.h"
#include "displays/engine/engine_display.h"
#include "displays/lower/lower_pages.h"
#include "displays/nd/nd.h"
#include "displays/pfd/pfd.h"
#include "displays/render_thread.h"
#include "frame/graphics_state.h"
#include "hud/isfd_draw.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"

namespace gfx = plat::gfx;

uint8_t g_du_window_open[kDisplayUnitCount];
DuRenderObserver g_du_render_observer = nullptr;

namespace {

int64_t g_frames_drawn[kDisplayUnitCount];   // the render thread's own count, published for the host's summary
constexpr const char* kFrameCounters[kDisplayUnitCount] = {"du_frames_0", "du_frames_1", "du_frames_2",
                                                           "du_frames_3", "du_frames_4", "du_frames_5",
                                                           "du_frames_6"};
int64_t g_draw_us[kDisplayUnitCount];   // the render thread's drawing time per unit, for the same summary
constexpr const char* kDrawCounters[kDisplayUnitCount] = {"du_draw_us_0", "du_draw_us_1", "du_draw_us_2",
                                                          "du_draw_us_3", "du_draw_us_4", "du_draw_us_5",
                                                          "du_draw_us_6"};

enum Format : int32_t {
    kFormatInfo = 1, kFormatPfdWide = 2, kFormatPfd = 3, kFormatNdWhole = 4, kFormatNd = 5, kFormatEngine = 6,
    kFormatLower = 7, kFormatCdu = 8, kFormatIsfd = 9,
};
enum Divider : int32_t { kDividerMiddle = 0, kDividerAfterFlightInfo = 1, kDividerAfterPfd = 2, kDividerNone = 3 };
constexpr float kDividerX[] = {350.0f, 235.0f, 465.0f};
constexpr float kFrameWidth = 700.0f, kFrameHeight = 525.0f;

// The panel windows that show each unit; 0 ends a list.
constexpr uint32_t kUnitWindows[kDisplayUnitCount][4] = {
    {10155, 10195, 10220, 0}, {10155, 10195, 10210, 0}, {10160, 10200, 10225, 0}, {10160, 10200, 10215, 0},
    {10185, 10195, 10, 0},    {10205, 10200, 10, 0},    {10155, 10195, 10160, 10200},
};

bool unit_due(int32_t u) {
    DisplayUnit& du = g_display_units[u];
    int32_t tick = saturate_to_i32(g_tok_tick18.value.n);
    std::atomic_ref<int32_t> last_tick(du.last_tick);
    bool visible = g_du_window_open[u] || g_view_mode == ViewMode::kVirtualCockpit || du.vc_keepalive >= 1;
    if (tick == last_tick.load() || std::atomic_ref<int32_t>(du.frame_ready).load() != 0 || !visible) return false;
    last_tick.store(tick);
    return true;
}

void release_surfaces(int32_t u) {
    du_surface_release(&g_du_mem_dc[u]);
    du_surface_release(&g_du_display_dc[u]);
    g_du_gdi_state[u] = DuSurfaceState::kNone;
}

void release_layers(int32_t u, std::atomic<uint8_t>& state, DuSurface& scratch, DuSurface (&layer)[2],
                    DuSurface (&picture)[2], uint8_t& request) {
    if (u < 0 || u >= kPilotUnitCount) return;
    if (state == 1) {
        state = 2;
        du_surface_release(&scratch);
        for (int b = 0; b < 2; ++b) {
            du_surface_release(&layer[b]);
            du_surface_release(&picture[b]);
        }
        state = 0;
    }
    std::atomic_ref<uint8_t>(request).store(0);
}

// What the frame renderer reads of the unit, taken under the state lock.
struct UnitFrame {
    int32_t format[2], sub_page[2], panel_side[2], source_side[2], irs_side[2];
    int32_t width, height;
    uint32_t background, divider;
    int32_t tick;
};

// The CDU keys act on what the screen shows (g_cdu_text), so each CDU's screen is composed once a tick at the
// CDU's place in the pass whether or not a panel shows it (a CDU being drawn composes it as it draws): else the
// flight would depend on which gauges the panel holds. The tick each was last composed for.
int32_t g_cdu_composed_tick[2] = {INT32_MIN, INT32_MIN};

void cdu_text_upkeep(int32_t cdu, int32_t tick) {
    if (g_cdu_composed_tick[cdu] == tick) return;
    cdu_compose_screen(nullptr, cdu);
    g_cdu_composed_tick[cdu] = tick;
}

void observe(const char* renderer, int32_t u, int32_t half, int32_t format) {
    if (g_du_render_observer) g_du_render_observer(renderer, u, half, format);
}

// Draws one half by its format; a format that places the divider sets `divider`.
void draw_half(gfx::Graphics g, int32_t u, const UnitFrame& f, int32_t h, int32_t* divider) {
    int32_t format = f.format[h], other = f.format[1 - h];
    int32_t panel = f.panel_side[h], source = f.source_side[h], irs = f.irs_side[h];
    switch (format) {
    case kFormatInfo:
        observe("draw_flight_info_panel", u, h, format);
        draw_flight_info_panel(g, u, source, h);
        break;
    case kFormatPfdWide:
    case kFormatPfd:
        observe("draw_pfd", u, h, format);
        draw_pfd(g, u, panel, source, irs, h, format);
        if (format == kFormatPfdWide) *divider = h == 1 ? kDividerAfterFlightInfo : kDividerAfterPfd;
        break;
    case kFormatNd:
        if (other != kFormatNd) {
            observe("draw_nd", u, h, kFormatNd);
            draw_nd(g, u, panel, source, irs, h, kFormatNd);
        } else if (h == 0) {
            observe("draw_nd", u, h, kFormatNdWhole);
            draw_nd(g, u, panel, source, irs, h, kFormatNdWhole);
            *divider = kDividerNone;
        }
        break;
    case kFormatEngine:
        observe("draw_engine_display", u, h, format);
        draw_engine_display(g, u, source, source, h);
        break;
    case kFormatLower:
        if (f.sub_page[h] == 1) {
            observe("draw_hydraulic_page", u, h, format);
            draw_hydraulic_page(g, u, source, h);
        } else if (f.sub_page[h] == 2) {
            observe("draw_n1_speed_ref_page", u, h, format);
            draw_n1_speed_ref_page(g, u, source, h);
        }
        break;
    case kFormatCdu:
        if (u == 4 || u == 5) {
            observe("cdu_compose_screen", u, h, format);
            // The pass composes each screen before the units draw beside each other; a unit drawn on its own
            // composes as it draws.
            if (g_cdu_composed_tick[u - 4] == f.tick) {
                cdu_draw_published(g, u - 4);
            } else {
                cdu_compose_screen(g, u - 4);
                g_cdu_composed_tick[u - 4] = f.tick;
            }
        }
        break;
    case kFormatIsfd:
        observe("draw_isfd", u, h, format);
        draw_isfd(g, u);
        break;
    default:
        break;
    }
}

void draw_divider(gfx::Graphics g, const UnitFrame& f, int32_t divider) {
    if (divider < 0 || divider >= kDividerNone) return;
    float x = kDividerX[divider];
    gfx::scale_transform(g, float(f.width) / kFrameWidth, float(f.height) / kFrameHeight);
    gfx::Pen under = gfx::pen_create(f.background, 5.25f);
    gfx::Pen line = gfx::pen_create(f.divider, 3.5f);
    gfx::draw_line(g, under, x, 0.0f, x, kFrameHeight);
    gfx::draw_line(g, line, x, 0.0f, x, kFrameHeight);
    gfx::pen_delete(line);
    gfx::pen_delete(under);
    gfx::reset_transform(g);
}

void draw_unit(gfx::Graphics g, int32_t u, const UnitFrame& f) {
    gfx::Brush fill = gfx::brush_solid(f.background);
    gfx::fill_rectangle(g, fill, 0, 0, float(f.width), float(f.height));
    // The ND goes first, since it may paint across the middle; the PFD before the flight information.
    int first = (f.format[1] == kFormatNd && f.format[0] != kFormatNd) ||
                        (f.format[0] == kFormatInfo && f.format[1] == kFormatPfdWide)
                    ? 1
                    : 0;
    int32_t divider = kDividerMiddle;
    bool one_nd = (f.format[0] == kFormatNd) != (f.format[1] == kFormatNd);
    for (int h : {first, 1 - first}) {
        if (g_du_gdi_state[u] != DuSurfaceState::kReady) break;
        if (h != first && one_nd) {
            float x = h == 1 ? f.width * 0.5f + 0.5f : 0.0f;
            gfx::fill_rectangle(g, fill, x, 0, f.width * 0.5f + 0.5f, float(f.height));
        }
        draw_half(g, u, f, h, &divider);
    }
    if (u < kPilotUnitCount && (f.format[0] != 0 || f.format[1] != 0) && g_du_gdi_state[u] == DuSurfaceState::kReady)
        draw_divider(g, f, divider);
    gfx::brush_delete(fill);
}

}  // namespace

uint32_t du_palette_argb(const Rgb& c) {
    auto byte = [](int32_t v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void du_surface_release(DuSurface* s) {
    if (s->dc && s->replaced) gfx::select_object(s->dc, s->replaced);
    if (s->bitmap) gfx::delete_object(s->bitmap);
    if (s->dc) gfx::delete_dc(s->dc);
    *s = DuSurface{};
}

void du_sample_visibility() {
    for (int u = 0; u < kDisplayUnitCount; ++u) {
        bool open = false;
        for (uint32_t w : kUnitWindows[u])
            if (w && g_panels && g_panels->is_panel_window_visible_ident && g_panels->is_panel_window_visible_ident(w))
                open = true;
        g_du_window_open[u] = open ? 1 : 0;
    }
}

int32_t render_pause_ms(int32_t screen_fps) {
    // The option comes from outside unchecked: a pause beyond 10 ms would hold the disconnect's join.
    double ms = std::trunc(10.0 - screen_fps / 100.0 * 6.0 + 0.5);
    return ms <= 0.0 ? 0 : ms >= 10.0 ? 10 : static_cast<int32_t>(ms);
}

void du_release_terrain_layers(int32_t u) {
    if (u < 0 || u >= kPilotUnitCount) return;
    release_layers(u, g_du_terrain_layers_made[u], g_du_terrain_scratch_dc[u], g_terrain_layer_dc[u],
                   g_terrain_picture_dc[u], g_display_units[u].terrain_release_request);
}

void du_release_wxr_layers(int32_t u) {
    if (u < 0 || u >= kPilotUnitCount) return;
    release_layers(u, g_du_wxr_layers_made[u], g_du_wxr_scratch_dc[u], g_wxr_layer_dc[u], g_wxr_picture_dc[u],
                   g_display_units[u].wxr_release);
}

namespace {

// Takes the unit for drawing, under the state lock the caller holds: its record copied into `f` and the unit
// left busy (`*held`) for the caller to hand back. False when there is nothing to draw on.
bool take_unit(int32_t u, UnitFrame* f, bool* held) {
    *held = false;
    if (u < 0 || u >= kDisplayUnitCount) return false;
    DisplayUnit& du = g_display_units[u];
    std::atomic_ref<uint8_t> busy(du.busy);
    if (g_du_gdi_state[u] == DuSurfaceState::kReleaseRequested) {
        if (!busy.load()) release_surfaces(u);
        return false;
    }
    if (!g_graphics_started || busy.load() || g_du_gdi_state[u] != DuSurfaceState::kReady || !g_du_mem_dc[u].dc)
        return false;
    for (int h = 0; h < 2; ++h) {
        f->format[h] = du.format[h];
        f->sub_page[h] = du.sub_page[h];
        f->panel_side[h] = du.panel_side[h];
        f->source_side[h] = du.source_side[h];
        f->irs_side[h] = du.irs_side[h];
    }
    f->width = g_du_width[u];
    f->height = g_du_height[u];
    f->background = du_palette_argb(du.palette[0]);
    f->divider = du_palette_argb(du.palette[4]);
    f->tick = saturate_to_i32(g_tok_tick18.value.n);
    busy.store(1);
    *held = true;
    return true;
}

// Draws a unit taken for drawing; the work surface is this thread's until the frame is handed over. Whether it
// drew the work surface whole.
bool draw_taken(int32_t u, const UnitFrame& f) {
    gfx::Graphics g = gfx::graphics_from_dc(g_du_mem_dc[u].dc);
    if (!g) return false;
    const auto start = std::chrono::steady_clock::now();
    draw_unit(g, u, f);
    gfx::graphics_delete(g);
    g_draw_us[u] += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    plat::publish_counter(kDrawCounters[u], g_draw_us[u]);
    plat::publish_counter(kFrameCounters[u], ++g_frames_drawn[u]);
    return true;
}

// Takes the unit under the state lock and draws it, leaving it busy (`*held`) for the caller to hand back.
bool draw_unit_held(int32_t u, bool* held) {
    UnitFrame f;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (!take_unit(u, &f, held)) return false;
    }
    return draw_taken(u, f);
}

// The unit's frame handed over: no longer busy, marked stale when it was not drawn, and ready for its gauge.
void hand_over(int32_t u, bool drew, bool held) {
    if (held) std::atomic_ref<uint8_t>(g_display_units[u].busy).store(0);
    if (!drew) g_du_work_stale[u].store(1);
    std::atomic_ref<int32_t>(g_display_units[u].frame_ready).store(1);
}

// What each unit's turn on the crew gave, for the pass to hand over once the crew is done: the drawing copies
// every unit's record whole, flags and all, so no unit's flags change while another unit draws.
struct CrewTurn {
    UnitFrame frame;   // taken with the pass's look at which units are due
    bool taken, drew, held;
};
CrewTurn g_crew_turns[kDisplayUnitCount];

void crew_turn(int32_t u) {
    CrewTurn& t = g_crew_turns[u];
    t.drew = t.taken && draw_taken(u, t.frame);
}

}  // namespace

bool render_display_unit(int32_t u) {
    bool held;
    const bool drew = draw_unit_held(u, &held);
    if (held) std::atomic_ref<uint8_t>(g_display_units[u].busy).store(0);
    return drew;
}

void display_render_pass(void (*idle)(), WorkCrew* crew) {
    if (!g_render_thread_run) return;
    bool due[kDisplayUnitCount];
    int32_t tick, pause;
    const bool crewed = crew && crew->threads() > 0;
    {
        // The options are the update's: the first update sets their defaults while this thread runs. The units
        // the crew draws are taken here too, so that no helper waits for the lock while another thread holds it.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        for (int32_t u = 0; u < kDisplayUnitCount; ++u) {
            due[u] = unit_due(u);
            CrewTurn& t = g_crew_turns[u];
            t.taken = crewed && due[u] && take_unit(u, &t.frame, &t.held);
        }
        tick = saturate_to_i32(g_tok_tick18.value.n);
        pause = render_pause_ms(g_options.ScreenFPS);
    }
    // A CDU's screen is composed from the FMC's pages, which the other units' drawing reads: the two are composed
    // here first, before any unit draws, and a CDU unit then draws the published screen beside the others. What
    // the pass reads changes only between passes, so the units drawing beside each other draw what they would one
    // after the other.
    for (int32_t cdu = 0; cdu < 2 && g_render_thread_run; ++cdu) cdu_text_upkeep(cdu, tick);
    // Each unit keeps its lane, where its drawing's per-thread copies and caches stay: the two costliest pilot
    // units (a PFD and an ND) each on their own, the CDUs and the standby instrument with the upper centre unit.
    constexpr int32_t kLane[kDisplayUnitCount] = {0, 1, 2, 0, 2, 1, 2};
    for (int32_t u = 0; u < kDisplayUnitCount; ++u) {
        if (!due[u]) continue;
        if (crewed) {
            g_crew_turns[u].drew = false;
            if (g_crew_turns[u].taken && g_render_thread_run) crew->post(kLane[u], crew_turn, u);
        } else if (g_render_thread_run) {
            bool held;
            const bool drew = draw_unit_held(u, &held);
            hand_over(u, drew, held);
        }
    }
    if (crewed) {
        crew->wait();
        for (int32_t u = 0; u < kDisplayUnitCount; ++u)
            if (due[u]) hand_over(u, g_crew_turns[u].drew, g_crew_turns[u].held);
    }
    // With no pause between units the pass still gives up the processor once: a loop that never sleeps would
    // spin while no unit is due, and on the manual clock it would run beside the frames.
    const int32_t rest = pause > 0 ? pause * kDisplayUnitCount : 1;
    for (int32_t ms = 0; ms < rest && g_render_thread_run;) {
        if (idle) idle();
        if (plat::sleep_or_frame_work(1)) ++ms;
    }
}

namespace {
// The units' drawing surfaces hold the drawing layer's bitmaps: a reset hands them back before the records clear.
void surfaces_release() {
    auto each = [](DuSurface* s, size_t n) {
        for (size_t i = 0; i < n; ++i) du_surface_release(&s[i]);
    };
    each(g_du_mem_dc, std::size(g_du_mem_dc));
    each(g_du_display_dc, std::size(g_du_display_dc));
    each(g_du_terrain_scratch_dc, std::size(g_du_terrain_scratch_dc));
    each(g_du_wxr_scratch_dc, std::size(g_du_wxr_scratch_dc));
    each(&g_terrain_layer_dc[0][0], sizeof g_terrain_layer_dc / sizeof(DuSurface));
    each(&g_terrain_picture_dc[0][0], sizeof g_terrain_picture_dc / sizeof(DuSurface));
    each(&g_wxr_layer_dc[0][0], sizeof g_wxr_layer_dc / sizeof(DuSurface));
    each(&g_wxr_picture_dc[0][0], sizeof g_wxr_picture_dc / sizeof(DuSurface));
}
}  // namespace

LOAD_VALUES_RELEASE(surfaces_release)

LOAD_VALUES(g_cdu_composed_tick, g_crew_turns, g_du_render_observer, g_draw_us, g_du_window_open, g_frames_drawn)
