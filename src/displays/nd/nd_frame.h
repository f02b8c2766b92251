// What one ND drawing call shares between its elements: the sides, the layout, the values prepared once, and
// the drawing resources made from the unit's palette for this call. Coordinates are frame units, absolute.
#pragma once
#include <cstddef>
#include <cstdint>

#include "controls/mcp/efis_panel_records.h"
#include "displays/du_draw_kit.h"
#include "platform/gfx.h"
#include "systems/irs_model.h"

struct FlightPlanLeg;

namespace nd {

enum Kind : int32_t { kKindPlan = 1, kKindExpanded = 2, kKindCentred = 3 };

struct DrawInputs;

struct Frame {
    DuDrawKit* kit;
    const DrawInputs* in;   // the records copied for the call
    plat::gfx::Graphics g;
    plat::gfx::Pen magenta_dashed;
    int32_t unit, panel, source, irs, half, format;
    NdMode mode;
    int32_t range;
    bool centred, vsd;
    float x0;      // the ND's left edge: 350 for the right half in format 5, else 0
    float right;   // right-column origin: x0 + 350 in format 4, else x0
    float cx, cy, R;
    int32_t kind;
    float vsd_shift;   // -150 in MAP with the VSD, else 0
    int32_t pilot;     // 0 units 0 and 1, 1 units 2 and 3
    bool fmc_right;    // the FMC side flag
    int32_t nav_side;  // the NAV receiver flag
    bool heading_up;
    double track_angle;
    IrsState irs_mode;   // effective IRS mode of the IRS side
    IrsTestState adiru;   // the IRS side's ADIRU self-test phase
    double gs, gs_raw, tas;
    double map_heading;

    bool map_or_expanded() const { return mode == NdMode::kMap || ((mode == NdMode::kApp || mode == NdMode::kVor) && !centred); }
    float width() const { return format == 4 ? 700.0f : 350.0f; }

    // Drawing helpers in palette entries.
    void line(int32_t entry, float x1, float y1, float x2, float y2, float w = 1.75f) const;
    void outline(int32_t entry, const plat::gfx::PointF* p, int32_t n, float w = 1.75f) const;   // closed
    void open_lines(int32_t entry, const plat::gfx::PointF* p, int32_t n) const;
    void fill(int32_t entry, const plat::gfx::PointF* p, int32_t n) const;
    void fill_rect(int32_t entry, float x, float y, float w, float h) const;
    void rect(int32_t entry, float x, float y, float w, float h) const;
    void text(const char* s, float em, float x, float y, int32_t align, int32_t entry) const;
    // Text over a background box of its measured size, shifted down by dy: left-top at (x, y).
    void boxed(const char* s, float em, float x, float y, int32_t entry, float dy = 0.0f) const;
    // The amber failure flag: background box outlined in amber, amber text centred at (tx, ty).
    void flag(float x, float y, float w, float h, const char* s, float em, float tx, float ty) const;
    // The point at radius r and angle a (degrees clockwise from up) about the map centre.
    plat::gfx::PointF at(double r, double a) const;
};

// The elements in their drawing order.
void draw_compass(Frame& f);           // rings or rose, heading, speeds, RANGE and the map clip
void draw_radio_graphics(Frame& f);    // bearing pointers, course pointer, deviation scales
void draw_radio_blocks(Frame& f);      // source, active waypoint, flags, lower corners
void draw_alert_text(Frame& f);        // TERRAIN or OBSTACLE
void draw_annunciations(Frame& f);     // runway awareness, left column, FMC source, centre messages

// Shared small rules.
double normalise_360(double deg);
// Text safe to draw: at most 15 bytes, anything but printable ASCII as '?'.
void narrow_text(const char* in, char* out, int32_t out_size);
void narrow_text16(const char16_t* in, char* out, int32_t out_size);
// The bearing (degrees from the aircraft's heading) and colour of bearing pointer 1 or 2 of a control-panel
// side: false when its selection gives no pointer.
bool pointer_bearing(int32_t panel, int32_t pointer, double* bearing, int32_t* entry);
// A terrain peak in hundreds of feet, a fraction above one half rounding up; false beyond five digits.
bool peak_text(double feet, char* out, size_t size);
// Its colour against the aircraft's altitude: green well below, amber near, red 2000 ft above or more.
int32_t peak_colour(double feet);
// The head leg of the active route when it has a position, else null.
const FlightPlanLeg* active_waypoint();

}  // namespace nd
