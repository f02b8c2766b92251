/*
 * Plays the pilot's actions on the instances in g_module and logs each one. The window states that
 * panel_set_window keeps in g_sim decide which instance of a gauge panel_mouse picks. Keys bypass
 * the instances and go through the platform's key state and keyboard events, while panel_snapshot
 * covers all instances of a gauge, visible or not.
 */
#include "host/panel_input.h"

#include <cinttypes>
#include <cstdio>

#include "host/panel_host.h"
#include "host/sim_state.h"
#include "platform/gfx.h"
#include "platform/win.h"

namespace host {

namespace {

// Laid out like the key data of a Windows keyboard message: repeat count 1 in the low bits, bit 30
// for a key that was already down, bit 31 for a release.
constexpr uint32_t kKeyDown = 0x00000001, kKeyRepeat = 0x40000001, kKeyUp = 0xC0000001;

// Window ident 0, which cockpit gauges have, always counts as seen; an ident without a recorded
// state counts as closed.
bool instance_seen(const GaugeInstance& g) {
    if (g.header.window_ident == 0) return true;
    const WindowState* w = find_window_state(g.header.window_ident);
    return w && w->visible;
}

// Null only when no instance has that name.
GaugeInstance* pilot_instance(const std::string& gauge) {
    GaugeInstance* first = nullptr;
    for (GaugeInstance& g : g_module.instances) {
        if (g.name != gauge) continue;
        if (instance_seen(g)) return &g;
        if (!first) first = &g;
    }
    return first;
}

// Inner rectangles follow the ones around them, so the last one under the point that takes the event wins.
const plat::MouseRect* rect_at(const plat::MouseRect* list, int32_t x, int32_t y, uint32_t flags) {
    const plat::MouseRect* hit = nullptr;
    // The right and bottom edges are outside: x 10 with w 20 takes 10 to 29. One shared bit
    // between the event mask and flags is enough.
    for (const plat::MouseRect* r = list; r && r->type != plat::kMouseEnd; ++r)
        if (r->type == plat::kMouseChild && r->callback && x >= r->x && x < r->x + r->w && y >= r->y &&
            y < r->y + r->h && (static_cast<uint32_t>(r->event_mask) & flags))
            hit = r;
    return hit;
}

// The bits combine: 5 is Shift with Alt.
void modifier_keys(uint32_t mask, bool down) {
    if (mask & 1) plat::set_key_down(plat::kVkShift, down);
    if (mask & 2) plat::set_key_down(plat::kVkControl, down);
    if (mask & 4) plat::set_key_down(plat::kVkMenu, down);
}

}  // namespace

void panel_set_window(uint32_t ident, bool visible) {
    WindowState* w = find_window_state(ident);
    if (!w) {
        g_sim.windows.push_back(WindowState{ident, visible});
    } else {
        w->visible = visible;
    }
    sim_log("window %u visible %d", ident, visible ? 1 : 0);
}

bool panel_mouse(const std::string& gauge, int32_t x, int32_t y, uint32_t flags) {
    GaugeInstance* g = pilot_instance(gauge);
    // The hit test uses design pixels, so it has to come before the scaling.
    const plat::MouseRect* r = g ? rect_at(g->header.mouse_rect, x, y, flags) : nullptr;
    sim_log("mouse %s %d %d 0x%08X%s", gauge.c_str(), x, y, flags, r ? "" : " (no rectangle)");
    if (!r) return false;
    // The handler gets the point in the instance's own pixels.
    double scale = g->header.size_x ? double(g->w) / g->header.size_x : 1.0;
    // With a 400 wide design shown 200 wide, the point (101, 60) becomes (50, 30); fractions are
    // cut off.
    plat::PixelPoint p{static_cast<int32_t>(x * scale), static_cast<int32_t>(y * scale)};
    r->callback(&p, static_cast<int32_t>(flags));
    return true;
}

void panel_key(uint32_t virtual_key, uint32_t modifiers, int32_t repeats) {
    sim_log("key 0x%02X modifiers %u repeats %d", virtual_key, modifiers, repeats);
    // Modifiers go down first and come up last, so each event of the key is delivered while they
    // are held.
    modifier_keys(modifiers, true);
    plat::set_key_down(virtual_key, true);
    plat::deliver_keyboard_event(virtual_key, kKeyDown);
    for (int32_t i = 0; i < repeats; ++i) plat::deliver_keyboard_event(virtual_key, kKeyRepeat);
    plat::set_key_down(virtual_key, false);
    plat::deliver_keyboard_event(virtual_key, kKeyUp);
    modifier_keys(modifiers, false);
}

int panel_snapshot(const std::string& gauge) {
    int written = 0, index = 0;
    for (GaugeInstance& g : g_module.instances) {
        if (g.name != gauge) continue;
        // Counts instances without a surface too, so a number in a file name keeps meaning the
        // same instance.
        ++index;
        for (plat::GaugeElement& e : g.elements) {
            if (!e.dc) continue;
            std::string tag = g.parameter.empty() ? std::to_string(index) : g.parameter;
            char name[64];
            std::snprintf(name, sizeof name, "_f%05" PRId64 ".png", g_sim.frame);
            std::string path = g_sim.out_dir + "/" + gauge + "_" + tag + name;
            // Encoded beside the frames that follow; main waits for the files once the run ends.
            if (plat::gfx::write_png_later(static_cast<plat::gfx::Dc>(e.dc), path.c_str())) ++written;
            sim_log("snapshot %s", path.c_str());
            // One picture per instance: the first element that has a surface.
            break;
        }
    }
    return written;
}

}  // namespace host
