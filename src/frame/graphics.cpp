#include "frame/graphics.h"
#include "base/load_values.h"

#include <string>

#include "displays/display_lifecycle.h"
#include "displays/display_unit.h"
#include "displays/dot_textures.h"
#include "displays/du_fonts.h"
#include "displays/render_thread.h"
#include "efb/efb.h"
#include "displays/du_surface_making.h"
#include "displays/du_terrain_picture.h"
#include "displays/du_wxr_picture.h"
#include "frame/startup.h"
#include "base/state_lock.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "surveillance/surveillance.h"
#include "surveillance/vsd_profile.h"

std::atomic<uint8_t> g_graphics_started{0};
plat::gfx::FontFamily g_font_families[kFontFamilyCount];

namespace {

struct DrawingThread {
    const std::atomic<uint8_t>* run;
    void (*set_run)(uint8_t run);
    plat::ThreadProc proc;
    plat::Thread handle;
};

DrawingThread g_threads[] = {
    {&g_render_thread_run, render_thread_run_set, display_render_thread, nullptr},
    {&g_terrain_thread_run, terrain_thread_run_set, terrain_display_thread, nullptr},
    {&g_wxr_thread_run, wxr_thread_run_set, wxr_draw_thread, nullptr},
};

// A thread told to stop is joined before a new one may start, so two loops never run side by side. The join
// waits exactly as long as the thread's last frame takes: a fixed pause before it would only lengthen every
// disconnect.
void stop_thread(DrawingThread& t) {
    if (!*t.run) return;
    t.set_run(0);
    join_releasing_state_lock(t.handle);
    t.handle = nullptr;
}

constexpr const char* kFontFiles[kFontFamilyCount] = {
    "Jexa737VIZ_CDU.ttf", "Jexa737VIZ_DU.ttf", "Jexa737VIZ_HUD_1.ttf", "Jexa737VIZ_PFD_W_B.ttf",
    "Jexa737VIZ_PFD_W_S.ttf",
};

// A file whose family has another name gives no family, as a private collection asked for that name would.
plat::gfx::FontFamily load_family(int i) {
    char path[kPathSize + 64];
    std::snprintf(path, sizeof path, "%s\\Fonts\\%s", addon_dir(), kFontFiles[i]);
    const char* name = kDuFontFamilyNames[i];
    plat::gfx::FontFamily family = plat::gfx::font_family_from_file(path);
    if (family && plat::gfx::font_family_name(family) == name) return family;
    if (family) plat::report_bad_file(path, (std::string("its font family is not ") + name).c_str());
    plat::gfx::font_family_delete(family);
    return nullptr;
}

}  // namespace

int32_t start_graphics() {
    g_graphics_started = 1;
    {
        const auto lock = du_font_families_lock();
        for (int i = 0; i < kFontFamilyCount; ++i)
            if (!g_font_families[i]) g_font_families[i] = load_family(i);
    }
    efb_load_resources();
    for (DrawingThread& t : g_threads) {
        if (*t.run) continue;
        if (t.handle) {
            join_releasing_state_lock(t.handle);
            t.handle = nullptr;
        }
        t.set_run(1);
        t.handle = plat::thread_start(t.proc, nullptr);
    }
    return 0;
}

void stop_graphics() {
    if (!g_graphics_started) return;
    // Nothing draws from here on: what the drawing uses goes next.
    g_graphics_started = 0;
    {
        const auto lock = du_font_families_lock();
        for (plat::gfx::FontFamily& family : g_font_families) {
            plat::gfx::font_family_delete(family);
            family = nullptr;
        }
    }
    // The textures are the drawing library's objects: a restart builds them again at the next picture.
    dot_textures_forget_all();
    efb_free_resources();
}

void graphics_join_threads() {
    for (DrawingThread& t : g_threads) {
        t.set_run(0);
        if (!t.handle) continue;
        join_releasing_state_lock(t.handle);
        t.handle = nullptr;
    }
}

void graphics_disconnect() {
    stop_thread(g_threads[1]);
    stop_thread(g_threads[2]);
    stop_thread(g_threads[0]);
    vsd_profiles_join();
    du_units_disconnect();
    if (g_graphics_started) stop_graphics();
}

LOAD_VALUES_RELEASE(stop_graphics)
LOAD_VALUES(g_font_families, g_graphics_started, g_threads)
