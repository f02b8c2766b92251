// The approach information: vertical and lateral deviation scales, the rising runway, the approach source
// block, the G/S and LOC flags, the radio altitude and the marker beacons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cdu/keys/nav_options.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "displays/du_radio_texts.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_receivers.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_rnp.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace {

// The approach sources of the PFD's NAV receiver flag.
struct Approach {
    int32_t n;                 // the receiver flag
    // Mode 0 draws no scale, 1 the deviation scale and 2 the VNAV scale. Source 0 is none, 1 the
    // glide slope, 2 the FMC's computed glide path and 3 GPS.
    uint8_t vmode, vsource, vinvalid;
    // The lateral values follow the same pattern: mode 2 is LNAV, and sources 1, 2 and 3 are
    // labelled LOC, FAC and GPS.
    uint8_t lmode, lsource, linvalid;
    PfdNavReceiver rx;         // the receiver the approach uses
    bool valert, lalert;       // excessive deviation: amber marks, flashing pointer
    bool valert_shown, lalert_shown;   // a flashing pointer's on phase
};

// Gathers the approach state once per draw, so the scales, source block and flags work from the
// same values.
Approach approach_of(const PfdInputs& in, const PfdSources& p) {
    Approach a{};
    a.n = p.nav_rx ? 1 : 0;
    a.vmode = in.g_gs_scale[a.n];
    a.vsource = in.g_gs_source[a.n];
    a.vinvalid = in.g_gs_flag[a.n];
    a.lmode = in.g_loc_scale[a.n];
    a.lsource = in.g_loc_source[a.n];
    a.linvalid = in.g_loc_flag[a.n];
    // The receiver is chosen through g_approach_receiver and can differ from n. Modes, sources and
    // flags are indexed by n, the received data by this choice.
    a.rx = in.nav[in.g_approach_receiver[a.n] ? 1 : 0];
    a.valert = in.g_gs_excess[a.n] != 0;
    a.lalert = in.g_loc_excess[a.n] != 0;
    // An excessive deviation hides the pointer for ticks 0 to 4 of ten and shows it for 5 to 9.
    // Without an alert the shown flags stay true.
    const bool on_phase = p.tick % 10 >= 5;
    a.valert_shown = !a.valert || on_phase;
    a.lalert_shown = !a.lalert || on_phase;
    return a;
}

// A deviation kept finite and within reach of the frame, whatever the source delivers.
bool bounded(double* d) {
    // The finite check has to come first: std::clamp would pass a NaN through to the drawing
    // coordinates.
    if (!std::isfinite(*d)) return false;
    *d = std::clamp(*d, -1000.0, 1000.0);
    return true;
}

// The vertical deviation in scale units; false when no pointer shows.
bool vertical_deviation(const PfdInputs& in, const Approach& a, double* d) {
    // On a false result *d may have been left unset or hold a non-finite number, so callers must
    // go by the return value.
    if (a.vinvalid) return false;
    if (a.vsource == 2) return *d = in.g_ian_vertical_dev_scaled, bounded(d);
    if (a.vsource != 1 && a.vsource != 3) return false;
    // The receiver test is asked before signal and flag, so its deflection shows without a
    // received station.
    if (a.rx.test_deflection(50.0, d)) return true;
    if (a.rx.signal == 0.0 || a.rx.gs_flag == 0.0) return false;
    return *d = a.rx.gs_needle, bounded(d);
}

// Works as the vertical one does, but a received signal must also carry the localizer bit, and bit
// 0x4 of the flags reverses the needle.
bool lateral_deviation(const PfdInputs& in, const Approach& a, double* d) {
    if (a.linvalid) return false;
    if (a.lsource == 2) return *d = in.g_ian_lateral_dev_scaled, bounded(d);
    if (a.lsource != 1 && a.lsource != 3) return false;
    if (a.rx.test_deflection(53.0, d)) return true;
    if (a.rx.signal == 0.0 || !a.rx.localizer_bit()) return false;
    *d = (a.rx.flags & 0x4u) ? -a.rx.needle : a.rx.needle;
    return bounded(d);
}

// A filled diamond is magenta whatever pen is passed; the pen colours the hollow form.
void diamond(PfdKit& k, bool fill, float x, float y, float hw, float hh, PfdPen pen) {
    const gfx::PointF p[] = {{x - hw, y}, {x, y - hh}, {x + hw, y}, {x, y + hh}};
    if (fill)
        k.fill(kBrushMagenta, p, 4);
    else
        k.outline(pen, p, 4);
}

void vnav_path(PfdKit& k, const Approach& a, double d, bool has_d) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, yc = k.yc;
    // The required vertical performance spans the 50 units from the centre to an end mark: with
    // 400 ft, a path deviation of 200 ft moves the pointer 25 units. A zero or non-finite
    // requirement gives a scale of 0, which keeps the pointer centred instead of dividing by zero.
    const double scale = in.g_vert_rnp_ft > 0.0 && std::isfinite(in.g_vert_rnp_ft) ? 50.0 / in.g_vert_rnp_ft : 0.0;
    const bool descent = in.g_flight_phase >= FlightPhase::Descent;
    const bool path = in.g_vnav_path_dev_display != kNoVpathDeviation && std::isfinite(in.g_vnav_path_dev_display);
    if (descent) {
        // The bars grow inward from both ends with the actual performance. At 100 ft against a
        // requirement of 400 ft, b is 12.5 and each bar ends 37.5 units from the centre; at the
        // limit of 50 they meet.
        double b = in.g_rnp == 0.0 ? 0.0 : std::min(in.g_vertical_anp * scale, 50.0);
        if (!std::isfinite(b)) b = 0.0;
        const PfdPen bar = path && in.g_vpath_alert_timer < 180 ? kPenAmberThick : kPenWhiteThick;
        k.line(bar, x0 + 324, yc - 55, x0 + 324, float(yc - 50 + b));
        k.line(bar, x0 + 324, yc + 55, x0 + 324, float(yc + 50 - b));
    }
    k.line(kPenWhite, x0 + 322, yc - 50, x0 + 330, yc - 50);
    k.line(kPenWhite, x0 + 322, yc + 50, x0 + 330, yc + 50);
    k.line(kPenWhite, x0 + 323, yc, x0 + 337, yc);
    const int32_t t = in.g_vpath_alert_timer;
    // The pointer blinks while the timer is between 1 and 179, shown for four counts of eight, and
    // is steady outside that range.
    if (descent && path && (t <= 0 || t >= 180 || t % 8 < 4)) {
        const double v = std::clamp(in.g_vnav_path_dev_display * scale, -50.0, 50.0);
        const float y = float(yc + v);
        const gfx::PointF tri[] = {{x0 + 326, y}, {x0 + 336, y - 4}, {x0 + 336, y + 4}};
        // At full scale the triangle loses its fill, showing that the true deviation may be larger
        // than the pointer's position.
        if (std::fabs(v) < 50.0) k.fill(kBrushMagenta, tri, 3);
        k.outline(kPenMagenta, tri, 3);
    }
    // The approach deviation appears beside the path pointer as a hollow white diamond, so the two
    // cannot be confused.
    if (has_d && a.valert_shown) diamond(k, false, x0 + 330, float(yc + d / 119.0 * 60.0), 5, 8, kPenWhite);
}

void vertical_scale(PfdKit& k, const Approach& a) {
    const PfdInputs& in = k.in;
    if (a.vmode == 0) return;
    const float x0 = k.x0, y0 = k.y0, yc = k.yc;
    const bool source_ok = a.vsource != 0 && !a.vinvalid;
    // The strip has to go down before the pointers and marks. The VNAV scale gets it regardless of
    // the approach source, the deviation scale only with a valid one.
    if (a.vmode == 2 || (a.vmode == 1 && source_ok)) k.fill_rect(kBrushDarkGreyHalf, x0 + 320, y0 + 104, 20, 128);
    double d = 0.0;
    const bool has_d = vertical_deviation(in, a, &d);
    if (a.vmode == 2) {
        vnav_path(k, a, d, has_d);
        return;
    }
    if (a.vmode != 1 || !source_ok) return;
    if (has_d && a.valert_shown) {
        // A deviation of 119 lands 60 units from the centre, just past the outer mark at 50. From
        // 118 on the diamond is drawn hollow and slightly smaller.
        const float y = float(yc + d / 119.0 * 60.0);
        if (std::fabs(d) < 118.0)
            diamond(k, true, x0 + 330, y, 6, 9, kPenMagenta);
        else
            diamond(k, false, x0 + 330, y, 5, 8, kPenMagenta);
    }
    const PfdPen marks = a.valert ? kPenAmber : kPenWhite;
    // The ellipses are placed by their top left corner, so offsets of -53, -28, 22 and 47 centre
    // the 6-unit circles at -50, -25, 25 and 50.
    for (float y : {yc - 53, yc - 28, yc + 22, yc + 47}) gfx::draw_ellipse(k.g, k.pen(marks), x0 + 327, y, 6, 6);
    k.line(marks, x0 + 323, yc, x0 + 337, yc);
}

void rising_runway(PfdKit& k, const PfdSources& p, double offset) {
    const PfdInputs& in = k.in;
    if (!in.g_options.RisingRunway || !in.g_radio_altimeter_valid[p.s2]) return;
    const double ra = in.g_radio_altitude[p.s2];
    // Written as a negated comparison so that a NaN height also leaves the runway out.
    if (!(ra < 2500.0)) return;
    const float xc = k.xc, d = float(offset);
    // The runway stays at its lowest place down to 200 ft and then rises with the height: yc + 90
    // at 200 ft, yc + 50 at 100 ft and yc + 10 on the ground.
    const float t = float(k.yc + 10 + std::clamp(ra, 0.0, 200.0) / 200.0 * 80.0);
    const gfx::PointF runway[] = {{xc - 40 + d, t}, {xc - 50 + d, t + 20}, {xc + 50 + d, t + 20}, {xc + 40 + d, t}};
    k.outline(kPenGreen, runway, 4);
    k.line(kPenGreen, xc + d, t, xc + d, t + 20);
    k.line(kPenMagenta, xc + d - 2, t + 22, xc + d - 2, k.y0 + 312);
    k.line(kPenMagenta, xc + d + 2, t + 22, xc + d + 2, k.y0 + 312);
}

void lateral_scale(PfdKit& k, const PfdSources& p, const Approach& a) {
    const PfdInputs& in = k.in;
    if (a.lmode == 0) return;
    const float xc = k.xc, y0 = k.y0;
    const bool expanded = in.g_course_alert[a.n] && in.g_options.ExpandedLocalizerLOC;
    double v = 0.0;
    if (a.lsource != 0 && !a.linvalid && lateral_deviation(in, a, &v)) {
        double x = v / 127.0 * 60.0;
        // The expanded scale magnifies four times: a needle of 12.7 is 6 units normally and 24
        // here. The pointer stops at 50, the centre of the square marks.
        if (expanded) x = std::clamp(x * 4.0, -50.0, 50.0);
        if (a.lalert_shown) diamond(k, std::fabs(v) < 126.0, float(xc + x), y0 + 323, 9, 6, kPenMagenta);
        // The runway takes the normal deflection, not the expanded one, and does not blink with
        // the pointer.
        rising_runway(k, p, v / 127.0 * 60.0);
    }
    // Marks and centre line are drawn even when the source has failed; the failure flag then
    // stands to their left.
    const PfdPen marks = a.lalert ? kPenAmber : kPenWhite;
    if (expanded) {
        k.rect(marks, xc - 53, y0 + 319, 6, 8);
        k.rect(marks, xc + 47, y0 + 319, 6, 8);
    } else {
        for (float x : {xc - 53, xc - 28, xc + 22, xc + 47}) gfx::draw_ellipse(k.g, k.pen(marks), x, y0 + 320, 6, 6);
    }
    k.line(marks, xc, y0 + 316, xc, y0 + 330);
}

// A text drawn at its top left, struck through in amber when the approach disagrees; returns its box.
gfx::SizeF source_text(PfdKit& k, const char* s, float x, float y, bool ok, float strike_short) {
    const gfx::SizeF size = gfx::measure_string(k.g, s, k.font(kFont9_5));
    k.text(s, kFont9_5, x, y, gfx::kAlignLeftTop, ok ? kBrushWhite : kBrushAmber);
    if (!ok) {
        // The strike runs through the middle of the measured text; strike_short ends it earlier
        // than the measured width.
        const float ys = y + size.height / 2 - 1;
        k.line(kPenAmber, x, ys, x + size.width - strike_short, ys);
    }
    return size;
}

// An empty label means there is nothing to name, and source_block then leaves out its last line.
const char* vertical_label(const Approach& a) {
    if (a.vmode == 2) return "VNAV";
    if (a.vmode != 1) return "";
    return a.vsource == 1 ? "G/S" : a.vsource == 2 ? "G/P" : a.vsource == 3 ? "GPS" : "";
}
const char* lateral_label(const Approach& a) {
    if (a.lmode == 2) return "LNAV";
    if (a.lmode != 1) return "";
    return a.lsource == 1 ? "LOC" : a.lsource == 2 ? "FAC" : a.lsource == 3 ? "GPS" : "";
}

void source_block(PfdKit& k, const Approach& a) {
    const PfdInputs& in = k.in;
    if (a.lsource == 0) return;
    const float x0 = k.x0, y0 = k.y0;
    char line1[32], course[16];
    const bool fmc = a.lsource == 2;
    if (fmc) {
        nd::narrow_text(in.g_approach_ident, line1, sizeof line1);
        std::snprintf(course, sizeof course, "/%03.0f", std::isfinite(in.g_ian_final_course) ? in.g_ian_final_course : 0.0);
    } else {
        // The first line prefers the received identifier. Without one it falls back to the tuned
        // frequency for a localizer and to the channel for GPS.
        if (a.rx.signal != 0.0 && a.rx.ident[0] && !a.linvalid)
            std::snprintf(line1, sizeof line1, "%s", a.rx.ident);
        else if (a.lsource == 1)
            du_nav_freq_text(a.rx.freq, line1, sizeof line1);
        else
            nd::narrow_text(in.g_gls_channel[a.rx.n], line1, sizeof line1);
        std::snprintf(course, sizeof course, "/%03d", a.rx.course);
    }
    const float ax = x0 + 150, ay = y0 + 40;
    // Both disagree timers stand for agreement while they are above zero; at zero or below the
    // text turns amber and is struck through.
    const gfx::SizeF sa = source_text(k, line1, ax, ay, in.g_nav_freq_disagree_timer > 0, 0);
    const bool course_ok = in.g_nav_course_disagree_timer > 0;
    source_text(k, course, ax + sa.width - 2, ay, course_ok, 5);
    // The small circle is the degree sign. Its fixed distance of 24 units relies on the course
    // being padded to three digits.
    gfx::draw_ellipse(k.g, k.pen(course_ok ? kPenWhiteThin : kPenAmberThin), ax + sa.width - 2 + 24, ay, 4, 4);

    char line2[40];
    if (fmc) {
        char runway[16];
        nd::narrow_text(in.g_ian_runway_name, runway, sizeof runway);
        std::snprintf(line2, sizeof line2, "RW%s %.1f", runway, in.g_ian_distance);
        k.text(line2, kFont9_5, x0 + 150, y0 + 52, gfx::kAlignLeftTop, kBrushWhite);
    } else if (in.dme_failed[a.rx.n]) {
        k.flag_box(x0 + 152, y0 + 52, 19, 12);
        k.text("DME", kFont9_5, x0 + 153, y0 + 53, gfx::kAlignLeftTop, kBrushAmber);
    } else {
        // Dashes replace the distance when it is blanked or the receiver has no DME, so an old
        // number is not left standing.
        if (in.dme_dashed || !a.rx.dme_bit())
            std::snprintf(line2, sizeof line2, "DME ---");
        else
            std::snprintf(line2, sizeof line2, "DME %.1f", a.rx.dme);
        k.text(line2, kFont9_5, x0 + 150, y0 + 52, gfx::kAlignLeftTop, kBrushWhite);
    }

    const char *v = vertical_label(a), *l = lateral_label(a);
    if (!v[0] || !l[0]) return;
    char label[16];
    // Matching pairs get a common name, ILS, FMC or GLS. Mixed ones are joined, as in "LOC/VNAV",
    // and being longer than four characters use the smaller font.
    const std::string_view lv = l, vv = v;
    if (lv == "LOC" && vv == "G/S")
        std::snprintf(label, sizeof label, "ILS");
    else if (lv == "FAC" && vv == "G/P")
        std::snprintf(label, sizeof label, "FMC");
    else if (lv == "GPS" && vv == "GPS")
        std::snprintf(label, sizeof label, "GLS");
    else
        std::snprintf(label, sizeof label, "%s/%s", l, v);
    k.text(label, std::strlen(label) <= 4 ? kFont14_4 : kFont10_8, x0 + 150, y0 + 64, gfx::kAlignLeftTop,
           kBrushWhite);
}

// The flags depend on source and validity, not on the mode, so a failed source is flagged even
// where its scale is not drawn.
void failure_flags(PfdKit& k, const Approach& a) {
    const float x0 = k.x0, y0 = k.y0, xc = k.xc;
    if (a.vsource != 0 && a.vinvalid) {
        k.flag_box(x0 + 323, y0 + 230, 15, 44);
        k.text("G", kFont12_6, x0 + 331, y0 + 240, gfx::kAlignCentre, kBrushAmber);
        k.text("/", kFont12_6, x0 + 331, y0 + 253, gfx::kAlignCentre, kBrushAmber);
        k.text(a.vsource == 2 ? "P" : "S", kFont12_6, x0 + 331, y0 + 266, gfx::kAlignCentre, kBrushAmber);
    }
    if (a.lsource != 0 && a.linvalid) {
        k.flag_box(xc - 90, y0 + 314, 29, 18);
        const char* s = a.lsource == 2 ? "FAC" : a.lsource == 3 ? "GLS" : "LOC";
        k.text(s, kFont12_6, xc - 75, y0 + 324, gfx::kAlignCentre, kBrushAmber);
    }
}

void radio_altitude(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const float xc = k.xc, y0 = k.y0;
    if (!in.g_radio_altimeter_valid[p.s2]) {
        k.flag_box(xc - 15, y0 + 290, 29, 18);
        k.text("RA", kFont12_6, xc, y0 + 300, gfx::kAlignCentre, kBrushAmber);
        return;
    }
    const double ra = in.g_radio_altitude[p.s2];
    // Above 2500 ft the height is simply left out; the amber flag is kept for an invalid
    // altimeter.
    if (!(ra <= 2500.0) || !std::isfinite(ra)) return;
    k.fill_rect(kBrushBackground, xc - 22, y0 + 288, 44, 20);
    if (in.g_ra_2500_timer[p.s2] > 0) k.rect(kPenWhite, xc - 22, y0 + 288, 44, 20);
    // The rounding gets finer towards the ground: 1234 ft reads 1240, 347 ft reads 350 and 57 ft
    // reads 58.
    const double step = ra > 500.0 ? 20.0 : ra > 100.0 ? 10.0 : 2.0;
    char s[16];
    std::snprintf(s, sizeof s, "%.0f", std::trunc(ra / step + 0.5) * step);
    k.text(s, kFont16_2, xc, y0 + 299, gfx::kAlignCentre, kBrushWhite);
}

void marker_beacon(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const double m = in.tok(kTokMarker);
    // The range is checked before the conversion, since turning a NaN or a huge double into an int
    // is undefined. Such values become 0, which draws nothing.
    const int32_t code = std::isfinite(m) && std::fabs(m) < 100.0 ? int32_t(m) : 0;
    // Codes 1 to 3 blink, shown for ticks 11 to 19 of twenty, while code 4 is steady. The range
    // check also protects the table index below.
    if (code < 1 || code > 4 || (code < 4 && !(p.tick % 20 > 10))) return;
    static constexpr struct {
        const char* text;
        PfdPen pen;
        PfdBrush brush;
    } kMarkers[] = {{"OM", kPenCyan, kBrushCyan}, {"MM", kPenAmber, kBrushAmber}, {"IM", kPenWhite, kBrushWhite},
                    {"FT", kPenWhite, kBrushWhite}};
    const auto& mk = kMarkers[code - 1];
    const float xc = k.xc, y0 = k.y0;
    gfx::fill_ellipse(k.g, k.brush(kBrushBackground), xc + 64, y0 + 80, 22, 22);
    gfx::draw_ellipse(k.g, k.pen(mk.pen), xc + 64, y0 + 80, 22, 22);
    k.text(mk.text, kFont12_6, xc + 75.5f, y0 + 92.5f, gfx::kAlignCentre, mk.brush);
}

}  // namespace

// The radio altitude must come after the lateral scale: its background box clears the runway's
// stem from behind the digits.
void pfd_draw_approach_information(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    const Approach a = approach_of(in, p);
    vertical_scale(k, a);
    lateral_scale(k, p, a);
    source_block(k, a);
    failure_flags(k, a);
    radio_altitude(k, p);
    marker_beacon(k, p);
}
