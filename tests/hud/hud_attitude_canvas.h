// An 800 x 600 recording canvas (device = design units) under the design transform, and the HUD's record
// in the state the computation leaves in level flight in PRI at 3000 ft with nothing else to show.
#pragma once
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hud/draw/hud_frame.h"
#include "hud/hgs.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "platform/gfx.h"

namespace hud_attitude_canvas {

namespace gfx = plat::gfx;

// Owns both the surface and the graphics drawn through it, so it can't be copied: a second owner
// would delete the same handles again.
struct Canvas {
    gfx::Dc dc;
    gfx::Graphics g;
    int32_t w, h;
    explicit Canvas(int32_t width = 800, int32_t height = 600)
        : dc(gfx::create_surface_dc(width, height)), w(width), h(height) {
        gfx::dc_start_recording(dc);
        g = gfx::graphics_from_dc(dc);
        hud_design_transform(g, w, h);
        // Discards what the set-up recorded, so records() holds only what the test draws.
        gfx::dc_take_records(dc);
    }
    // Released in reverse order of creation, since g was made from dc.
    ~Canvas() {
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    std::vector<gfx::DrawRecord> records() { return gfx::dc_take_records(dc); }
};

// Tests call this first and then change single fields; a later call would overwrite those it
// assigns.
inline void level_flight() {
    hgs_reset_for_startup();
    g_hgs.display_state = HgsDisplay::kDeployed;
    g_hgs.mode = 0;
    g_hgs.heading_use_a = 0;
    g_hgs.heading_b_deg = 90.0f;
    // At -1 no course is selected, so the horizon stays one unbroken line.
    g_hgs.mcp_course_deg = -1;
    g_hgs.mcp_heading_deg = -1;
    g_hgs.fpv_state = 2;
    g_hgs.ias_kt = 250.0f;
    g_hgs.mach = 0.45f;
    g_hgs.ground_speed_kt = 260.0f;
    g_hgs.baro_alt_ft = 3000.0f;
    // An invalid height: even with its text place fixed, no readout is drawn.
    g_hgs.radio_alt_ft = -4096.0f;
    g_hgs.vertical_speed_fpm = 0.0f;
    g_hgs.toga_pitch_cue = -1000.0f;
    g_hgs.rotation_cue = -1000.0;
    g_hgs.gs_angle_deg = -1.0f;
    // -128 draws no deviation, while -127 is still a full-scale value.
    g_hgs.loc_dev = -128.0f;
    g_hgs.gs_dev = -128.0f;
    g_hgs.aoa_deg = g_hgs.aoa_indicator = -180.0f;
    // 1 means no advisory; 0 would raise the TCAS FAIL flag and 2 draws the limit.
    g_hgs.ra_descend_state = g_hgs.ra_climb_state = 1;
    g_hgs.rwy_lat = g_hgs.aircraft_lat = -200.0;
    g_hgs_tick_ms = 40000;
    g_hgs_declutter = g_hgs_pitch_compressed = 0;
    g_hgs_baro_text_place = g_hgs_ra_text_place = g_hgs_vs_text_place = kHgsTextHidden;
    g_hgs_dh_alert = 0;
}

inline bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// The records of one kind; texts by their text too.
inline std::vector<gfx::DrawRecord> of(const std::vector<gfx::DrawRecord>& r, const std::string& op) {
    std::vector<gfx::DrawRecord> out;
    for (const gfx::DrawRecord& d : r)
        if (d.op == op) out.push_back(d);
    return out;
}
// Returns the first match in drawing order, pointing into r, so r must outlive the result; a
// temporary serves only for a null check. A ladder label can match before a readout of the same
// number.
inline const gfx::DrawRecord* text(const std::vector<gfx::DrawRecord>& r, const std::string& t) {
    for (const gfx::DrawRecord& d : r)
        if (d.op == "text" && d.text == t) return &d;
    return nullptr;
}
// Every point of every record finite.
inline bool all_finite(const std::vector<gfx::DrawRecord>& r) {
    // An empty list passes, so a test that needs drawing must check for it separately.
    for (const gfx::DrawRecord& d : r)
        for (const gfx::PointF& p : d.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

}  // namespace hud_attitude_canvas
