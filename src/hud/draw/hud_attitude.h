// The attitude display's values of one run that the flight path symbols and the compass arc share, and the
// drawing calls its parts use: each refuses a figure one of whose points would land off any finite place,
// so that bad data in the record leaves a symbol out instead of handing the canvas a non-finite figure.
#pragma once
#include <cstdint>

#include "hud/draw/hud_frame.h"
#include "platform/gfx.h"

extern double g_hud_horizon_y;        // the horizon's offset below the boresight, design units
extern double g_hud_clip_extension;   // how far the window reaches down for a low flight path, 0..110

// One run of the attitude display: its canvas and tools, and the notation its parts share.
struct HudAttitudeRun {
    plat::gfx::Graphics g;
    HudTools* t;
    int32_t w, h;
    double pitch_y;   // y(pitch): the aircraft's own pitch on the ladder's scale
    double hy;        // the horizon's offset from the boresight
    double ext;       // the window's extension down
    double s;         // heading scale, design units per 5 degrees
    double heading;   // the heading shown; negative when invalid
    float rx, ry;     // the boresight
};

double hud_wrap180(double a);
// Half away from zero to a multiple of step.
double hud_round_to(double v, double step);
// The radio altitude as the HUD reads it: coarser steps higher up.
double hud_radio_alt_shown(double ra);
// "DH" is shown: flashing for the alert's first 3 s, then steady.
bool hud_dh_shown();

// The acceleration caret at (x, y), left out with the rest when the acceleration would put it nowhere.
void hud_accel_caret(const HudAttitudeRun& run, float x, float y);

// The design transform again, the clip kept; then the attitude frame: at the boresight, turned by the roll.
void hud_scaled_keep_clip(const HudAttitudeRun& run);
void hud_attitude_frame(const HudAttitudeRun& run);

// Drawing that leaves out a figure with a point that does not land finite on the surface.
bool hud_drawable(plat::gfx::Graphics g, const plat::gfx::PointF* points, int32_t count);
void hud_line(plat::gfx::Graphics g, plat::gfx::Pen pen, float x1, float y1, float x2, float y2);
void hud_polyline(plat::gfx::Graphics g, plat::gfx::Pen pen, const plat::gfx::PointF* points, int32_t count);
void hud_polygon(plat::gfx::Graphics g, plat::gfx::Pen pen, const plat::gfx::PointF* points, int32_t count);
void hud_ellipse(plat::gfx::Graphics g, plat::gfx::Pen pen, float x, float y, float w, float h);
void hud_fill_ellipse(plat::gfx::Graphics g, plat::gfx::Brush brush, float x, float y, float w, float h);
void hud_arc(plat::gfx::Graphics g, plat::gfx::Pen pen, float x, float y, float w, float h, float start,
             float sweep);
void hud_rectangle(plat::gfx::Graphics g, plat::gfx::Pen pen, float x, float y, float w, float h);
void hud_text(const HudAttitudeRun& run, int32_t size, HudAnchor anchor, float x, float y, const char* text);
void hud_textf(const HudAttitudeRun& run, int32_t size, HudAnchor anchor, float x, float y, const char* format,
               ...) __attribute__((format(printf, 6, 7)));
