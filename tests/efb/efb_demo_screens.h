// What the run tests of the EFB's screen share: the demo's first 400 frames on the 2-D panel (one run for all of
// them) and its screen snapshots read in design units.
#pragma once
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

inline const sim_run::Shared& efb_demo_on_2d_panel() {
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    return sim_run::shared_run(inputs);
}

// A snapshot of the 447 x 591 screen.
struct EfbScreenShot {
    plat::gfx::Dc dc;
    explicit EfbScreenShot(const std::string& path) : dc(plat::gfx::create_dc_from_png(path.c_str())) {}
    ~EfbScreenShot() { plat::gfx::delete_dc(dc); }
    EfbScreenShot(const EfbScreenShot&) = delete;
    EfbScreenShot& operator=(const EfbScreenShot&) = delete;
    uint32_t at(int x, int y) const { return plat::gfx::dc_pixel(dc, x, y) & 0xffffff; }
    // The pixels of a box that pass the test.
    template <class Test>
    int count(int x, int y, int w, int h, Test test) const {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) n += test(at(px, py));
        return n;
    }
    // Pixels near white within a box: text.
    int white_in(int x, int y, int w, int h) const { return count(x, y, w, h, efb_near_white); }
    static bool efb_near_white(uint32_t v) {
        return (v & 0xff) > 200 && ((v >> 8) & 0xff) > 200 && ((v >> 16) & 0xff) > 200;
    }
};

// A button's or bar's grey face.
inline bool efb_grey_face(uint32_t v) {
    const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
    return r == g && g == b && r > 60 && r < 140;
}
