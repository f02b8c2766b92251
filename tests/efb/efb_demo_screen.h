// The demo flight's first 400 frames on the 2-D panel, which the EFB's run checks share, and a snapshot of the
// 447 x 591 screen read in design units.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_demo {

inline const sim_run::Shared& demo_on_2d_panel() {
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    return sim_run::shared_run(inputs);
}

struct Screen {
    plat::gfx::Dc dc;
    explicit Screen(const std::string& path) : dc(plat::gfx::create_dc_from_png(path.c_str())) {}
    ~Screen() { plat::gfx::delete_dc(dc); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    uint32_t at(int x, int y) const { return plat::gfx::dc_pixel(dc, x, y) & 0xffffff; }
    // The pixels within a box whose red, green and blue the pick accepts.
    template <class Pick>
    int count(int x, int y, int w, int h, Pick pick) const {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const uint32_t v = at(px, py);
                n += pick(int(v >> 16) & 0xff, int(v >> 8) & 0xff, int(v) & 0xff);
            }
        return n;
    }
    // Pixels near white within a box: text.
    int white_in(int x, int y, int w, int h) const;
};

// Near white: text.
inline bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

inline int Screen::white_in(int x, int y, int w, int h) const { return count(x, y, w, h, white); }

// A gauge's snapshot at a frame of a run, by the name the host writes it under.
inline Screen snapshot(const sim_run::Shared& run, int frame, const char* gauge = "EFB1_Screen_POPUP") {
    char name[96];
    std::snprintf(name, sizeof name, "out/%s_f%05d.png", gauge, frame);
    return Screen((run.dir / name).string());
}

// A usable button's grey face.
inline bool grey_face(uint32_t v) {
    const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
    return r == g && g == b && r > 60 && r < 140;
}

}  // namespace efb_demo
