// The heading scale under the attitude indicator and the comparison and source flags around it.
#include <cmath>
#include <cstdio>

#include "autoflight/autoflight.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "hud/hgs_data.h"
#include "displays/nd/nd_inputs.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "state/options.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace {


// fmod keeps the sign of its input, so a negative remainder gets a full turn added: -10 becomes
// 350.
double wrap_360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// Closing the figure joins the ends of the arc with a straight chord, so drawing beyond that chord
// is cut off.
void arc_clip(PfdKit& k, float x, float y, float size, float start, float sweep) {
    gfx::Path path = gfx::path_create();
    gfx::path_add_arc(path, x, y, size, size, start, sweep);
    gfx::path_close_figure(path);
    gfx::set_clip_path(k.g, path);
    gfx::path_delete(path);
}

void ring_clip(PfdKit& k, float x, float y, float size) {
    gfx::Path path = gfx::path_create();
    gfx::path_add_ellipse(path, x, y, size, size);
    gfx::set_clip_path(k.g, path);
    gfx::path_delete(path);
}

// Angles run clockwise from straight up, as headings do, hence sin for x and minus cos for y.
gfx::PointF polar(float cx, float cy, double r, double deg) {
    const double a = deg * kPi / 180.0;
    return {float(cx + r * std::sin(a)), float(cy - r * std::cos(a))};
}

void ticks_and_labels(PfdKit& k, double heading, float yc) {
    const float xc = k.xc;
    char s[8];
    for (int32_t n = 110; n >= -100; n -= 10) {
        // Finds the multiple of ten at or below this heading and its angle from the top. With
        // heading 123 and n = 10, a is 133, tens 13 and t = 10 - 3 = 7, which is 130 - 123. Taking
        // tens from the wrapped value lets the count pass from 35 to 0 at north.
        const double a = wrap_360(heading + n);
        const int32_t tens = int32_t(a / 10.0);
        const double t = n - (a - 10.0 * tens);
        const gfx::PointF o = polar(xc, yc, 118, t), i = polar(xc, yc, 109, t);
        k.line(kPenWhite, o.x, o.y, i.x, i.y);
        const gfx::PointF so = polar(xc, yc, 118, t - 5), si = polar(xc, yc, 113, t - 5);
        k.line(kPenWhite, so.x, so.y, si.x, si.y);
        // Labels stand thirty degrees apart and are given in tens: heading 120 reads 12.
        if (tens % 3 != 0) continue;
        const gfx::PointF at = polar(xc, yc, 98, t);
        // The origin moves to the label before turning, so the digits tilt about their own place;
        // the rescale at the end keeps transforms from piling up over the loop.
        gfx::translate_transform(k.g, at.x, at.y);
        gfx::rotate_transform(k.g, float(t));
        std::snprintf(s, sizeof s, "%d", tens);
        k.text(s, kFont10_8, 0, -1, gfx::kAlignCentre, kBrushWhite);
        k.rescale();
    }
}

void selected_heading(PfdKit& k, double heading, float yc) {
    const PfdInputs& in = k.in;
    const float xc = k.xc, y0 = k.y0;
    if (k.format == 2)
        ring_clip(k, xc - 133, y0 + 337, 266);
    else
        arc_clip(k, xc - 133, y0 + 337, 266, 192, 156);
    gfx::translate_transform(k.g, xc, yc);
    // Wrapping gives 350 for a bug 10 degrees to the left; the cosine test below treats both
    // alike.
    const double s = wrap_360(in.g_mcp_heading - heading);
    gfx::rotate_transform(k.g, float(s));
    // Within 92 degrees of the pointer.
    if (std::cos(s * kPi / 180.0) >= std::cos(1.605702911834783)) {
        const gfx::PointF marker[] = {{0, -119}, {-6, -128}, {-9, -128}, {-9, -118}, {9, -118}, {9, -128}, {6, -128}};
        k.outline(kPenMagenta, marker, 7);
    }
    if (in.g_lnav_hdg_display_timer > 0) k.line(kPenMagentaDashed, 0, 0, 0, -118);
    // Rotations add up, so this one takes back the marker's angle and leaves the pointer at the
    // top; the track line then turns from there. Heading 90 with track 95 draws it 5 degrees to
    // the right.
    gfx::rotate_transform(k.g, float(-s));
    const gfx::PointF pointer[] = {{4, -127}, {-4, -127}, {0, -118}};
    k.outline(kPenWhite, pointer, 3);
    // Without a finite track the line points straight up.
    const double track = std::isfinite(in.g_pfd_track) ? in.g_pfd_track : heading;
    gfx::rotate_transform(k.g, float(track - heading));
    k.line(kPenWhite, 0, 0, 0, -118);
    k.rescale();
    gfx::reset_clip(k.g);
    k.fill_rect(kBrushBackground, xc - 50, 504, 95, 16);
    k.text("SEL HDG", kFont9_5, xc - 7, 518, gfx::kAlignRightBottom, kBrushMagenta);
    char s3[16];
    std::snprintf(s3, sizeof s3, "%03d", in.g_mcp_heading);
    k.text(s3, kFont12_6, xc - 5, 519, gfx::kAlignLeftBottom, kBrushMagenta);
}

void heading_scale(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float xc = k.xc, y0 = k.y0;
    const double heading = in.g_pfd_heading[p.pilot];
    // Nothing further is drawn without a heading, the MAG or TRU text included; -1 is what
    // update_pfd_display_data stores for a missing one.
    if (!std::isfinite(heading) || heading == -1.0) {
        k.flag_box(xc - 15, y0 + 347, 29, 18);
        k.text("HDG", kFont12_6, xc, y0 + 357, gfx::kAlignCentre, kBrushAmber);
        return;
    }
    const float yc = y0 + 470;
    if (k.format == 2)
        arc_clip(k, xc - 118, y0 + 352, 236, 178, 184);
    else
        arc_clip(k, xc - 118, y0 + 352, 236, 193, 154);
    k.fill_rect(kBrushGrey, xc - 118, y0 + 352, 236, 138);
    ticks_and_labels(k, heading, yc);
    // The scale's clip has to go first, as the marker and pointer lie outside its radius of 118.
    gfx::reset_clip(k.g);
    if (in.g_mcp_powered)
        selected_heading(k, heading, yc);
    else
        k.fill_rect(kBrushBackground, xc - 45, 505, 90, 20);
    const bool magnetic = in.g_heading_is_magnetic != 0;
    k.text(magnetic ? "MAG" : "TRU", kFont9_5, xc + 26, 518, gfx::kAlignLeftBottom, kBrushGreen);
    if (!magnetic && in.g_tru_box_timer > 0) k.rect(kPenWhite, xc + 25, 506, 19, 12);
}

void pair(PfdKit& k, const char* a, const char* b, float x, float y, int32_t align) {
    k.text(a, kFont9_5, x, y, align, kBrushAmber);
    k.text(b, kFont9_5, x, y + 10, align, kBrushAmber);
}

// Steady without the flashing option or once the timer has gone negative; flashing 5 ticks on, 5 off.
bool comparator_shown(const PfdInputs& in, int32_t timer, int32_t tick) {
    // With the flashing option, a timer of exactly 0 shows nothing.
    if (!in.g_options.AttitudeComparatorFlashing || timer < 0) return true;
    return timer > 0 && tick % 10 >= 5;
}

const char* display_source_text(const PfdInputs& in) {
    // Switch positions 0 and 2 decide the text by themselves. In other positions the first
    // g_deu_ready entry that is not set names the source, so with neither ready the text is 1;
    // null means no text.
    switch (in.Source_Switch_Status) {
    case 0: return "DSPLY SOURCE 1";
    case 2: return "DSPLY SOURCE 2";
    default:
        if (!in.g_deu_ready[0]) return "DSPLY SOURCE 1";
        if (!in.g_deu_ready[1]) return "DSPLY SOURCE 2";
        return nullptr;
    }
}

// The flags are tested independently and can show together, each at its own fixed place.
void flags(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, y0 = k.y0, xc = k.xc;
    if (in.g_aoa_disagree) pair(k, "AOA", "DISAGREE", x0 + 337, y0 + 300, gfx::kAlignRightMiddle);
    if (const char* s = display_source_text(in))
        k.text(s, kFont9_5, x0 + 108, y0 + 330, gfx::kAlignCentre, kBrushAmber);
    if (!in.g_efis_panel_ok[p.s1]) pair(k, "DISPLAYS", "CONTROL PANEL", x0 + 368, y0 + 300, gfx::kAlignCentre);
    if (in.IRS_Switch_Status != 1) pair(k, "INSTR", "SWITCH", x0 + 332, y0 + 320, gfx::kAlignCentre);
    if (in.g_ias_disagree) pair(k, "IAS", "DISAGREE", x0 + 87, y0 + 280, gfx::kAlignLeftMiddle);
    if (in.g_alt_disagree) pair(k, "ALT", "DISAGREE", x0 + 346, y0 + 280, gfx::kAlignLeftMiddle);
    if (in.g_hgs.pitch_disagree && comparator_shown(in, in.g_att_compare_timer[0], p.tick))
        k.text("PITCH", kFont12_6, xc - 50, y0 + 255, gfx::kAlignCentre, kBrushAmber);
    if (in.g_hgs.roll_disagree && comparator_shown(in, in.g_att_compare_timer[1], p.tick))
        k.text("ROLL", kFont12_6, xc + 50, y0 + 255, gfx::kAlignCentre, kBrushAmber);
}

}  // namespace

void pfd_draw_heading(PfdKit& k, const PfdSources& p) {
    // Map mode drops the scale but keeps the flags.
    if (!p.map_mode) heading_scale(k, p);
    flags(k, p);
}
