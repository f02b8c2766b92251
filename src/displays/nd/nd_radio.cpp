// The radio navigation of the ND: VOR and ADF bearing pointers, the course pointer with its deviation bar and
// TO/FROM, the glide slope scale, and the text blocks that name the sources, the active waypoint and the
// stations of the pointers.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "fmc/route/active_route.h"
#include "controls/panel_switches.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "displays/du_radio_texts.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_receiver.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_route.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_list.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {

// Off is named with the others, though only they are ever tested for.
[[maybe_unused]] constexpr int32_t kPointerVor = 0, kPointerOff = 1, kPointerAdf = 2;




// The switch to whole miles at 99.95 avoids a five-character "100.0": 99.94 prints "99.9" and
// 99.95 prints "100".
void distance_text(double nm, double whole_from, char* out, size_t size) {
    std::snprintf(out, size, nm >= whole_from ? "%.0f" : "%.1f", nm);
}

// A station the lists know as DME only shows no bearing.
bool dme_only(const Receiver& r) {
    char freq[16];
    // The tuned frequency is put into text so that it can be compared with the list entries.
    // Identifier and frequency must both match, since an identifier alone may belong to several
    // stations.
    du_nav_freq_text(r.freq, freq, sizeof freq);
    for (const NdList<NavaidRecord>* list : nd_navaid_lists()) {
        // Bounds the loop by the array's capacity, should the count exceed it.
        const int32_t count = list->count < kNdListCapacity ? list->count : kNdListCapacity;
        for (int32_t i = 0; i < count; ++i) {
            const NavaidRecord& e = list->entries[i];
            if (e.type[0] == 'D' && std::strncmp(e.ident, r.ident, sizeof e.ident) == 0 &&
                std::strncmp(e.freq, freq, sizeof e.freq) == 0)
                return true;
        }
    }
    return false;
}

// Needs a VOR rather than an ILS frequency, status 3 and no test running. The list search comes
// last because it is the costly part.
bool usable_for_bearing(const Receiver& r) { return !r.ils && r.status == 3 && r.timer <= 0 && !dme_only(r); }

// The receiver of the pilot's side after the VHF NAV transfer switch.
int32_t pilot_receiver(const Frame& f) {
    const DrawInputs& in = *f.in;
    const uint8_t sw = in.VHF_NAV_Switch_Status;
    // Switch 0 puts both pilots on receiver index 0, 1 gives each pilot his own, and 2 puts both
    // on index 1.
    return (f.pilot == 0 && sw == 2) || (f.pilot == 1 && sw != 0) ? 1 : 0;
}

// An approach source type (1 the receiver's own, 2 the FMC's, 3 GLS) as a code: 1 or 2, 3, 4 or 5 by receiver.
int32_t approach_code(uint8_t type, const Frame& f) {
    const DrawInputs& in = *f.in;
    const int32_t rx = in.g_approach_receiver[f.nav_side] ? 1 : 0;
    // Type 1 on the second receiver gives 2, and type 3 there gives 5. Type 2 gives 3 whichever
    // receiver is selected, and other types give 0, no source.
    return type == 1 ? 1 + rx : type == 3 ? 4 + rx : type == 2 ? 3 : 0;
}

// In VOR mode the code is the pilot's receiver plus one, so 1 or 2; in APP it follows the
// localizer source; in the other modes it is 0.
int32_t lateral_code(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.mode == NdMode::kVor) return pilot_receiver(f) + 1;
    return f.mode == NdMode::kApp ? approach_code(in.g_loc_source[f.nav_side], f) : 0;
}

int32_t vertical_code(const Frame& f) { return f.mode == NdMode::kApp ? approach_code(f.in->g_gs_source[f.nav_side], f) : 0; }

// The source receiver of a lateral or vertical code: 0 for codes 1 and 4, 1 for 2 and 5, -1 else.
int32_t source_of(int32_t code) { return code == 1 || code == 4 ? 0 : code == 2 || code == 5 ? 1 : -1; }

bool radio_gate(const Frame& f) {
    const DrawInputs& in = *f.in;
    // In attitude mode the IRS heading serves once its timer has run out and a heading other than
    // -1.0 is present.
    const bool attitude_heading =
        f.irs_mode == IrsState::kAttitude && in.g_irs_att_timer[f.irs] <= 0 && in.g_irs_att_heading != -1.0;
    return (f.irs_mode == IrsState::kNavigating || attitude_heading) && f.adiru != IrsTestState::kFaultLights &&
           f.mode != NdMode::kPlan;
}

// The bearings are relative to the nose. With track up, a bearing of 90 and a drift of 5 turn the
// pointer to 85; with heading up it stays at 90.
double drift_correction(const Frame& f) { return f.heading_up ? 0.0 : f.in->g_drift_angle; }

// Moves the origin to the compass centre and turns it, so -R is the rim in the pointer's
// direction. The transform stays in force: callers must call rescale() before drawing anything
// upright.
void rotate_about_centre(const Frame& f, double angle) {
    gfx::translate_transform(f.g, f.cx, f.cy);
    gfx::rotate_transform(f.g, float(angle));
}

// Drawn in the turned frame, with the head at -R and the tail at R. Pointer 2 is the hollow double
// form, pointer 1 a single line with a crossbar. Both stop about 35 inside the rim and leave the
// middle free.
void pointer_shape(const Frame& f, int32_t pointer, int32_t entry) {
    const float R = f.R;
    if (pointer == 2) {
        const gfx::PointF head[] = {{4, -R},      {0, -R - 4},  {-4, -R},     {-4, 30 - R}, {-8, 30 - R},
                                    {-8, 35 - R}, {8, 35 - R},  {8, 30 - R},  {4, 30 - R}, {4, -R}};
        f.outline(entry, head, 10);
        const gfx::PointF stem[] = {{4, R}, {4, R - 30}, {0, R - 34}, {-4, R - 30}, {-4, R}};
        f.open_lines(entry, stem, 5);
        const gfx::PointF tail[] = {{0, R - 2}, {-8, R + 2}, {-8, R + 8}, {0, R + 4},
                                    {8, R + 8}, {8, R + 2},  {0, R - 2},  {0, R + 4}};
        f.outline(entry, tail, 8);
    } else {
        const gfx::PointF head[] = {{4, -R}, {0, -R - 4}, {-4, -R}};
        const gfx::PointF tail[] = {{4, R + 3}, {0, R}, {-4, R + 3}};
        f.open_lines(entry, head, 3);
        f.open_lines(entry, tail, 3);
        f.line(entry, 0, -R - 4, 0, 35 - R);
        f.line(entry, -4, 32.5f - R, 4, 32.5f - R);
        f.line(entry, 0, R + 4, 0, R - 35);
    }
}

}  // namespace

// Gathers one receiver from the live globals and tokens into a single record. n indexes
// two-element arrays, so it must be 0 or 1. The drawing functions below use the records in
// DrawInputs instead.
Receiver nav_receiver(int32_t n) {
    Receiver r{};
    r.n = n;
    const bool one = n == 0;
    r.freq = du_token_word(tok(one ? kTokNav1Frequency : kTokNav2Frequency));
    const TokenVar* ident = token_record(one ? kTokNav1Ident : kTokNav2Ident);
    narrow_text(ident ? ident->value.s : nullptr, r.ident, sizeof r.ident);
    r.signal = tok(one ? kTokNav1Signal : kTokNav2Signal);
    r.bearing = (one ? g_vor1_bearing_base : g_vor2_bearing_base) + tok(one ? kTokVor1Bearing : kTokVor2Bearing);
    const double course = tok(one ? kTokNav1Course : kTokNav2Course);
    // Converting NaN or a value too large for the integer is undefined in C++, so such a course
    // becomes 0. The fraction is dropped: 89.9 gives 89.
    r.course = std::isfinite(course) && std::fabs(course) < 1e6 ? int32_t(course) : 0;
    r.needle = tok(one ? kTokNav1Needle : kTokNav2Needle);
    r.sign_word = du_token_word(tok(one ? kTokNav1Flags : kTokNav2Flags));
    r.code = du_token_word(tok(one ? kTokNav1Code : kTokNav2Code));
    r.gs_needle = tok(one ? kTokNav1GsNeedle : kTokNav2GsNeedle);
    r.gs_available = tok(one ? kTokNav1GsFlag : kTokNav2GsFlag);
    r.to_from = g_nav_tofrom[n];   // 1 TO, 2 FROM
    r.status = g_vor_status[n];
    r.timer = g_vor_test_timer[n];
    r.dev_test = g_mmr_test_timer[n];
    r.loc_inhibit = g_nav_loc_inhibit[n] != 0;
    r.gs_inhibit = g_nav_gs_inhibit[n] != 0;
    // Follows from the tuned frequency alone, so it holds whether or not a signal is received.
    r.ils = nav_freq_valid(r.freq, n);
    return r;
}

// Null stands for no active route, no leg or a leg without a valid position. The result points at
// the route's own leg, not at a copy.
const FlightPlanLeg* active_waypoint() {
    if (!route_active()) return nullptr;
    const FlightPlanLeg* leg = active_route_first_leg();
    if (!leg) return nullptr;
    LatLon p{leg->lat, leg->lon};
    return latlon_valid(&p) ? leg : nullptr;
}

// Works on live values and writes the two outputs just before returning true, so after false the
// caller must not use them. pointer is 1 or 2, panel 1 is the right side.
bool pointer_bearing(int32_t panel, int32_t pointer, double* bearing_out, int32_t* entry_out) {
    const int32_t idx = pointer - 1;
    const uint8_t choice = (pointer == 1 ? g_efis_vor_adf_l : g_efis_vor_adf_r)[panel == 1 ? 1 : 0];
    double bearing = -10000.0, signal = 0.0;
    int32_t entry = kPalGreen;
    if (choice == kPointerVor) {
        const uint8_t sw = VHF_NAV_Switch_Status;
        // Pointer 1 takes receiver index 0 unless the switch is at 2, pointer 2 takes index 1
        // unless it is at 0. At 0 or 2 both pointers therefore show the same receiver.
        const int32_t n = pointer == 1 ? (sw == 2 ? 1 : 0) : (sw == 0 ? 0 : 1);
        const Receiver r = nav_receiver(n);
        if (!usable_for_bearing(r)) return false;
        bearing = r.bearing;
        signal = r.signal;
    } else if (choice == kPointerAdf) {
        entry = kPalCyan;
        if (g_adf_status[idx] == 0) return false;
        const int32_t timer = g_adf_test_timer[idx];
        // With the status flag clear, a timer above 684 hides the pointer and 684 down to 1 parks
        // it at 135. A set flag skips both steps and goes on to the live bearing.
        if (!g_adf_status_flag[idx] && timer > 684) return false;
        if (!g_adf_status_flag[idx] && timer >= 1) {
            bearing = 135.0;   // parked through the ADF TEST
            signal = 1.0;
        } else {
            // The mode switch matters for the live bearing alone; the parked test bearing above
            // does not depend on it.
            if ((idx == 0 ? ADF_1_Mode_Switch_Status : ADF_2_Mode_Switch_Status) != 0) return false;
            bearing = idx == 0 ? g_adf1_bearing_base + tok(kTokAdf1Bearing) : g_adf2_bearing_base + g_adf_radial;
            signal = idx == 0 ? tok(kTokAdf1Signal) : double(g_adf_signal);
        }
    } else {
        return false;
    }
    // The -10000 start value, a zero signal and a non-finite bearing all mean that there is
    // nothing to point at.
    if (bearing == -10000.0 || signal == 0.0 || !std::isfinite(bearing)) return false;
    *bearing_out = bearing;
    *entry_out = entry;
    return true;
}

namespace {

void bearing_pointer(const Frame& f, int32_t pointer) {
    const DrawInputs& in = *f.in;
    double bearing = 0.0;
    int32_t entry = kPalGreen;
    // Uses the result stored in the inputs instead of calling the function pointer_bearing again,
    // so the drawing agrees with the rest of the frame's data.
    if (!in.pointer[pointer - 1]) return;
    bearing = in.pointer_bearing[pointer - 1];
    entry = in.pointer_entry[pointer - 1];
    rotate_about_centre(f, bearing - drift_correction(f));
    pointer_shape(f, pointer, entry);
    f.kit->rescale();
}

int32_t selected_course(const Frame& f, int32_t code) {
    const DrawInputs& in = *f.in;
    // The FMC's course is rounded to whole degrees, with 0 in place of a non-finite one, for which
    // lround has no defined result.
    if (code == 3) return int32_t(std::lround(std::isfinite(in.g_ian_final_course) ? in.g_ian_final_course : 0.0));
    int32_t n = source_of(code);
    // Code 0 names no receiver, so the pilot's own selected course is shown.
    if (n < 0) n = pilot_receiver(f);
    return in.nav[n].course;
}

void course_pointer(const Frame& f) {
    const float R = f.R;
    // Away from the centred form the pointer is short at the aircraft and a magenta line carries
    // the course on to the rim, dashed behind. In the centred form the white outlines reach nearly
    // to the rim themselves.
    if (!f.centred) {
        const gfx::PointF head[] = {{0, -50}, {3, -46}, {3, -33}, {-3, -33}, {-3, -46}};
        const gfx::PointF tail[] = {{3, 44}, {3, 33}, {-3, 33}, {-3, 44}};
        f.outline(kPalWhite, head, 5);
        f.outline(kPalWhite, tail, 4);
        f.line(kPalMagenta, 0, -50, 0, -R);
        gfx::draw_line(f.g, f.magenta_dashed, 0, 44, 0, R);
    } else {
        const gfx::PointF head[] = {{0, 10 - R}, {3, 13 - R}, {3, -48}, {7, -48},  {7, -44},  {3, -44},  {3, -40},
                                    {-3, -40},   {-3, -44},   {-7, -44}, {-7, -48}, {-3, -48}, {-3, 13 - R}};
        const gfx::PointF tail[] = {{0, R - 10}, {3, R - 13}, {3, 40}, {-3, 40}, {-3, R - 13}};
        f.outline(kPalWhite, head, 13);
        f.outline(kPalWhite, tail, 5);
    }
}

void to_from(const Frame& f, double course_angle) {
    const DrawInputs& in = *f.in;
    const Receiver r = in.nav[pilot_receiver(f)];
    // The indication needs a tuned, received VOR whose test is either over or in the part that
    // shows it. A localizer has no TO or FROM.
    if (!(r.status == 3 && (r.timer <= 0 || r.test_shows()) && r.signal != 0.0 && !r.localizer_bit())) return;
    // The test forces "TO". Without a usable direction the text is empty, and then no triangle
    // matches its first letter below.
    const char* s = r.to_from == 1 || r.test_shows() ? "TO" : r.to_from == 2 ? "FROM" : "";
    if (!f.centred) {
        f.text(s, 12.6f, f.cx + f.R / 4 + 1, f.cy + 3, gfx::kAlignLeftTop, kPalWhite);
        return;
    }
    rotate_about_centre(f, course_angle);
    if (*s == 'T') {
        const gfx::PointF tri[] = {{0, -30}, {8, -22}, {-8, -22}};
        f.outline(kPalWhite, tri, 3);
    } else if (*s == 'F') {
        const gfx::PointF tri[] = {{0, 30}, {8, 22}, {-8, 22}};
        f.outline(kPalWhite, tri, 3);
    }
    // Ends the rotation so that the text beside the compass stands upright.
    f.kit->rescale();
    f.text(s, 12.6f, f.cx + 80, f.cy + f.R + 30, gfx::kAlignLeftTop, kPalWhite);
}

// The lateral deflection in frame units; false when no bar shows.
bool lateral_deflection(const Frame& f, int32_t code, double* d) {
    const DrawInputs& in = *f.in;
    const Receiver p = in.nav[pilot_receiver(f)];
    // The receiver test comes before the live sources, so its fixed deflections win over the
    // needle. A set inhibit skips the test.
    if (f.mode == NdMode::kApp && !p.loc_inhibit && p.ils) {
        // 25 is the distance of the inner dot. deviation_bar negates the value, so the bar first
        // stands on the right dot (495 to 548) and then on the left one (549 to 602).
        if (p.dev_test >= 495 && p.dev_test <= 548) return *d = -25.0, true;
        if (p.dev_test >= 549 && p.dev_test <= 602) return *d = 25.0, true;
    }
    // While a VOR test runs, the bar is centred in the part that shows it and hidden below 343;
    // other timer values go on to the live needle.
    if (f.mode == NdMode::kVor && !p.ils && p.status == 3 && p.timer > 0) {
        if (p.test_shows()) return *d = 0.0, true;
        if (p.timer < 343) return false;
    }
    // Needle units become drawing units by 1.25 / 3.2, so 64 gives 25, the inner dot, and 128
    // gives 50, the outer one.
    if (code == 3) return *d = in.g_ian_lateral_dev_scaled / -3.2 * 1.25, std::isfinite(*d);
    for (int32_t n = 0; n < 2; ++n) {
        if (source_of(code) != n) continue;
        const Receiver r = in.nav[n];
        // APP wants an ILS frequency with the localizer bit and its test past 602 excluded; VOR
        // wants the opposite kind of station with status 3.
        const bool valid = f.mode == NdMode::kApp ? r.ils && !r.loc_inhibit && r.dev_test <= 602 && r.localizer_bit()
                                          : !r.ils && r.status == 3 && !r.localizer_bit();
        // Without a signal no bar is shown. Otherwise bit 0x4 of the sign word decides to which
        // side the needle value counts.
        if (!valid || r.signal == 0.0) continue;
        *d = (r.sign_word & 0x4u) ? r.needle / 3.2 * 1.25 : r.needle / -3.2 * 1.25;
        return std::isfinite(*d);
    }
    return false;
}

void deviation_bar(const Frame& f, int32_t code) {
    double d = 0.0;
    if (lateral_deflection(f, code, &d)) {
        const float h = f.centred ? 39.0f : 32.0f, x = float(-d);
        // Turns the deflection back into needle units. Below 120 the bar is solid, from there on
        // hollow to mark the end of its travel: 100 sits at 39 and is solid, 127 at nearly 50 and
        // is hollow.
        if (std::fabs(d) * 3.2 / 1.25 < 120.0)
            f.fill_rect(kPalMagenta, x - 4, -h, 8, 2 * h);
        else
            f.rect(kPalMagenta, x - 3, -h, 6, 2 * h);
    }
    // The x values are left edges of circles 6 wide, so the dots are centred at 25 and 50 on
    // either side. They are drawn even when no bar shows.
    for (float x : {-53.0f, -28.0f, 22.0f, 47.0f}) gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), x, -3, 6, 6);
}

void glide_slope(const Frame& f, int32_t vcode) {
    const DrawInputs& in = *f.in;
    // A flagged source removes the whole scale. Outside the centred form symbol_flags draws the
    // amber box under the same condition.
    if (vcode != 0 && in.g_gs_flag[f.nav_side]) return;
    const float k = f.centred ? 173.0f : f.format == 5 ? 0.0f : f.vsd ? 135.0f : 150.0f;
    const float F = f.cy + k, L = f.right;
    f.fill_rect(kPalBackground, L + 323, F - 251, 14, 156);
    // Again the edges of circles 6 wide: the centres lie 30 and 60 above and below the middle line
    // at F - 173.
    for (float y : {F - 236, F - 206, F - 146, F - 116}) gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), L + 330, y, 6, 6);
    f.line(kPalWhite, L + 326, F - 173, L + 340, F - 173);
    double m = 0.0;
    bool shown = false;
    const bool invalid = in.g_gs_flag[f.nav_side] != 0;
    if (const int32_t n = source_of(vcode); n >= 0) {
        const Receiver r = in.nav[n];
        // During the test the pointer stands at 60 up to 548 and at -60 up to 602; beyond that it
        // is hidden until the test value drops below 495.
        if (r.ils && !invalid && !r.gs_inhibit && r.dev_test >= 495) {
            shown = r.dev_test <= 602;
            m = r.dev_test <= 548 ? 60.0 : -60.0;
        } else {
            m = r.gs_needle;
            shown = r.signal != 0.0 && r.gs_available != 0.0 && !invalid;
        }
    } else if (vcode == 3) {
        m = in.g_ian_vertical_dev_scaled;
        shown = !invalid;
    }
    if (!shown || !std::isfinite(m)) return;
    // A needle of 119 moves the pointer 72 and one of 60 about 36. Positive values move it down.
    const float y = float(F - 173 + m / 119.0 * 60.0 * 1.2);
    // Solid within the needle's range, hollow from 119 on, the same convention as the lateral bar.
    if (std::fabs(m) < 119.0) {
        const gfx::PointF p[] = {{L + 327, y}, {L + 333, y - 9}, {L + 339, y}, {L + 333, y + 9}};
        f.fill(kPalMagenta, p, 4);
    } else {
        const gfx::PointF p[] = {{L + 328, y}, {L + 333, y - 8}, {L + 338, y}, {L + 333, y + 8}};
        f.outline(kPalMagenta, p, 4);
    }
}

// ---- Blocks ----

bool dme_failed(const DrawInputs& in, int32_t n) { return in.g_dme_test_display[n] == 1 || in.g_dme_inop[n] != 0; }
bool dme_blanked(const DrawInputs& in) { return in.g_dme_test_display[0] == 2 || in.g_dme_test_display[1] != 0; }

// Names the lateral source and, where it differs in kind, the vertical one: codes 1 and 1 give
// "ILS 1", 1 and 0 "LOC 1", 2 and 3 on the left side "LOC2/G/P L". The result may be buf itself,
// so buf must outlive its use.
const char* app_label(const Frame& f, int32_t code, int32_t vcode, char* buf, size_t size) {
    const char lr = f.fmc_right ? 'R' : 'L';
    const bool gp = vcode == 3, gls = vcode == 4 || vcode == 5, gs = vcode == 1 || vcode == 2;
    const char* gls_side = f.fmc_right ? "GLS 2" : "GLS 1";
    switch (code) {
    case 1:
    case 2:
        if (gp) std::snprintf(buf, size, "LOC%d/G/P %c", code, lr);
        else if (gls) std::snprintf(buf, size, "LOC%d/GPS %c", code, lr);
        else std::snprintf(buf, size, gs ? "ILS %d" : "LOC %d", code);
        return buf;
    case 4:
    case 5:
        if (gp) std::snprintf(buf, size, "GPS%d/G/P %c", code - 3, lr);
        else if (gls) return gls_side;
        else if (gs) std::snprintf(buf, size, "GPS%d/G/S %d", code - 3, code - 3);
        else std::snprintf(buf, size, "GLS %d", code - 3);
        return buf;
    default:
        return "";
    }
}

void source_block(const Frame& f, int32_t code, int32_t vcode) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kApp && f.mode != NdMode::kVor) return;
    const float L = f.right;
    char buf[32];
    // The FMC's approach has no receiver behind it, so its texts come from the IAN values and the
    // branch returns before a receiver is looked up. A localizer flag turns the identifier, course
    // and runway into dashes.
    if (code == 3) {
        const bool failed = in.g_loc_flag[f.nav_side] != 0;
        f.text(f.fmc_right ? "FMC R" : "FMC L", 12.6f, L + 290, 35, gfx::kAlignRightBottom, kPalGreen);
        char ident[16];
        narrow_text(in.g_approach_ident, ident, sizeof ident);
        f.text(failed ? "----" : ident, 12.6f, L + 298, 35, gfx::kAlignLeftBottom, kPalWhite);
        f.text("CRS", 9.5f, L + 298, 48, gfx::kAlignLeftBottom, kPalWhite);
        std::snprintf(buf, sizeof buf, "%03.0f", in.g_ian_final_course);
        f.text(failed ? "----" : buf, 12.6f, L + 319, 49, gfx::kAlignLeftBottom, kPalWhite);
        char runway[16];
        narrow_text(in.g_ian_runway_name, runway, sizeof runway);
        std::snprintf(buf, sizeof buf, "RW%s", runway);
        f.text(failed ? "----" : buf, 9.5f, L + 298, 61, gfx::kAlignLeftBottom, kPalWhite);
        char dist[16] = "---";
        // A failed source or a distance that is zero, negative or NaN leaves the dashes standing.
        if (!failed && in.g_ian_distance > 0.0) distance_text(in.g_ian_distance, 99.95, dist, sizeof dist);
        f.text(dist, 12.6f, L + 322, 62, gfx::kAlignLeftBottom, kPalWhite);
        return;
    }
    const int32_t n = source_of(code);
    // Code 0 has no source to name, so the block stays empty.
    if (n < 0) return;
    const char* label = f.mode == NdMode::kVor ? (code == 1 ? "VOR 1" : "VOR 2") : app_label(f, code, vcode, buf, sizeof buf);
    f.text(label, 12.6f, L + 290, 35, gfx::kAlignRightBottom, kPalGreen);

    const Receiver r = in.nav[n];
    const bool app = f.mode == NdMode::kApp, gls_code = code == 4 || code == 5;
    char freq[16], gls[16], line[32];
    du_nav_freq_text(r.freq, freq, sizeof freq);
    narrow_text(in.g_gls_channel[n], gls, sizeof gls);
    // Dashes mean that the station does not suit the mode: a localizer or no reception in VOR, no
    // localizer in APP. The test below comes first, so an ILS frequency without an identifier
    // still shows its frequency or GLS channel in APP.
    const bool dashed = (!app && (r.ils || !r.receiving() || r.localizer_bit())) || (app && !r.localizer_bit());
    if (app && r.ils && (r.ident[0] == '\0' || in.g_loc_flag[f.nav_side]))
        std::snprintf(line, sizeof line, "%s", gls_code ? gls : freq);
    else if (dashed)
        std::snprintf(line, sizeof line, "------");
    else if (r.signal != 0.0 && r.ident[0] != '\0')
        std::snprintf(line, sizeof line, "%s", r.ident);
    else
        std::snprintf(line, sizeof line, "%s", gls_code ? gls : code <= 2 ? freq : "");
    f.text(line, 12.6f, L + 298, 35, gfx::kAlignLeftBottom, kPalWhite);
    f.text("CRS", 9.5f, L + 298, 48, gfx::kAlignLeftBottom, kPalWhite);
    std::snprintf(buf, sizeof buf, "%03d", r.course);
    f.text(buf, 12.6f, L + 319, 49, gfx::kAlignLeftBottom, kPalWhite);
    // The amber flag covers the place of the label and the distance, so neither is drawn after it.
    if (dme_failed(in, n)) {
        f.flag(L + 298, 48, 41, 16, n == 0 ? "DME 1" : "DME 2", 12.6f, L + 319, 57);
        return;
    }
    f.text("DME", 9.5f, L + 298, 61, gfx::kAlignLeftBottom, kPalWhite);
    char dist[16] = "---";
    // A distance is withheld along with the identifier, so it cannot stand beside a station that
    // is itself shown as dashes.
    const bool blank = dme_blanked(in) || dashed || (app && r.ils && r.ident[0] == '\0') || !r.dme_bit() ||
                       in.g_dme_inop[n] != 0;
    if (!blank) distance_text(in.tok(n == 0 ? kTokDme1Distance : kTokDme2Distance), 99.95, dist, sizeof dist);
    f.text(dist, 12.6f, L + 322, 62, gfx::kAlignLeftBottom, kPalWhite);
}

void symbol_flags(const Frame& f, int32_t vcode) {
    const DrawInputs& in = *f.in;
    // These flags take the place of symbols in the forms that are not centred.
    if ((f.mode != NdMode::kApp && f.mode != NdMode::kVor) || f.centred) return;
    const float cx = f.cx, cy = f.cy, L = f.right, v = f.vsd_shift;
    // Source type 2 is the FMC's, whose lateral path is called FAC instead of LOC.
    if (f.mode == NdMode::kApp && in.g_loc_flag[f.nav_side])
        f.flag(cx - 15, cy + 30, 29, 17, in.g_loc_source[f.nav_side] == 2 ? "FAC" : "LOC", 12.6f, cx, cy + 40);
    if (f.mode == NdMode::kVor) {
        const Receiver p = in.nav[pilot_receiver(f)];
        // The flag follows the pilot's receiver after the transfer switch, so p.n and not the side
        // gives its number.
        if (p.status == 0 || p.timer >= 703) f.flag(cx - 21, cy + 30, 41, 17, p.n == 0 ? "VOR 1" : "VOR 2", 12.6f, cx, cy + 40);
    }
    // Without a vertical source there is nothing to flag. The last letter is P for the FMC's glide
    // path and S for a glide slope.
    if (f.mode == NdMode::kApp && vcode != 0 && in.g_gs_flag[f.nav_side]) {
        f.fill_rect(kPalBackground, L + 315, v + 349, 15, 44);
        f.rect(kPalAmber, L + 315, v + 349, 15, 44);
        f.text("G", 12.6f, L + 323, v + 359, gfx::kAlignCentre, kPalAmber);
        f.text("/", 12.6f, L + 323, v + 372, gfx::kAlignCentre, kPalAmber);
        f.text(in.g_gs_source[f.nav_side] == 2 ? "P" : "S", 12.6f, L + 323, v + 385, gfx::kAlignCentre, kPalAmber);
    }
}

void waypoint_block(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kMap && f.mode != NdMode::kPlan) return;
    const float L = f.right;
    const ActiveWaypoint* leg = in.active.shown ? &in.active : nullptr;
    LatLon pos = in.g_position;
    // A failed FMC, no waypoint to show or an invalid own position leaves the dashes in place; the
    // Z and NM labels are drawn in either case.
    const bool shown = !in.g_fmc_failed[f.fmc_right ? 1 : 0] && leg && latlon_valid(&pos);
    char time[16] = "------", dist[16] = "---";
    if (shown) {
        char name[16];
        narrow_text(leg->name1[0] ? leg->name1 : leg->name, name, sizeof name);
        f.text(name, 12.6f, L + 343, 35, gfx::kAlignRightBottom, kPalMagenta);
        // A negative prediction means that no time is known, so the time keeps its dashes while
        // name and distance still show.
        if (leg->pred_time >= 0) {
            // Whole days off, as the route's labels: 86400 reads "2400", a later time never three-digit hours.
            const int64_t s = route_clock_seconds(int64_t{leg->pred_time} + in.utc_now);
            // Hours, minutes and tenths of a minute, cut off rather than rounded: 45296 seconds is
            // 12:34:56 and prints "1234.9".
            std::snprintf(time, sizeof time, "%02d%02d.%d", int(s / 3600), int(s / 60 % 60), int(s % 60 / 6));
        }
        const LatLon wpt{leg->lat, leg->lon};
        distance_text(gc_distance_nm(&pos, &wpt), 100.0, dist, sizeof dist);
    }
    f.text(time, 12.6f, L + 338, 48, gfx::kAlignRightBottom, kPalWhite);
    f.text("Z", 9.5f, L + 343, 47, gfx::kAlignRightBottom, kPalWhite);
    f.text(dist, 12.6f, L + 331, 61, gfx::kAlignRightBottom, kPalWhite);
    f.text("NM", 9.5f, L + 343, 60, gfx::kAlignRightBottom, kPalWhite);
}

void corner_block(const Frame& f, int32_t pointer) {
    const DrawInputs& in = *f.in;
    const uint8_t choice = (pointer == 1 ? in.g_efis_vor_adf_l : in.g_efis_vor_adf_r)[f.panel];
    const float ox = pointer == 1 ? f.x0 : f.right + 291, v = f.vsd_shift;
    char line[32];
    if (choice == kPointerVor) {
        f.fill_rect(kPalBackground, ox + 5, v + 480, 51, 38);
        const uint8_t sw = in.VHF_NAV_Switch_Status;
        // Must match the choice in the function pointer_bearing, or the block would name a
        // different station from the one the pointer shows.
        const int32_t n = pointer == 1 ? (sw == 2 ? 1 : 0) : (sw == 0 ? 0 : 1);
        const Receiver r = in.nav[n];
        const char* name = n == 0 ? "VOR 1" : "VOR 2";
        // An unavailable receiver gets the flag, a receiving one its name and station. In between
        // just the cleared box and the DME lines remain.
        if (!r.available()) {
            f.flag(ox + 10, v + 486, 37, 14, name, 10.8f, ox + 29, v + 494);
        } else if (r.receiving()) {
            f.text(name, 10.8f, ox + 8, v + 494, gfx::kAlignLeftBottom, kPalGreen);
            du_vor_block_text(r.ils, r.signal, r.ident, r.freq, line, sizeof line);
            f.text(line, 10.8f, ox + 8, v + 506, gfx::kAlignLeftBottom, kPalGreen);
        }
        if (dme_failed(in, n)) {
            f.flag(ox + 10, v + 505, 37, 14, n == 0 ? "DME 1" : "DME 2", 10.8f, ox + 29, v + 513);
            return;
        }
        f.text("DME", 9.5f, ox + 8, v + 518, gfx::kAlignLeftBottom, kPalGreen);
        char dist[16] = "---";
        // The label stays while the distance falls back to dashes when the DME is blanked, has no
        // data or belongs to an ILS frequency.
        if (!(dme_blanked(in) || !r.dme_bit() || r.ils || in.g_dme_inop[n]))
            distance_text(in.tok(n == 0 ? kTokDme1Distance : kTokDme2Distance), 99.95, dist, sizeof dist);
        f.text(dist, 10.8f, ox + 51, v + 519, gfx::kAlignRightBottom, kPalGreen);
    } else if (choice == kPointerAdf) {
        const int32_t n = pointer - 1;
        const char* name = n == 0 ? "ADF 1" : "ADF 2";
        f.fill_rect(kPalBackground, ox + 5, v + 480, 47, 26);
        // The limit here is 720, while the pointer is hidden above 684, so during the test the
        // name returns before the pointer does.
        if (in.g_adf_status[n] == 0 || (!in.g_adf_status_flag[n] && in.g_adf_test_timer[n] > 720)) {
            f.flag(ox + 10, v + 486, 37, 14, name, 10.8f, ox + 29, v + 494);
            return;
        }
        f.text(name, 10.8f, ox + 8, v + 494, gfx::kAlignLeftBottom, kPalCyan);
        // The identifier needs a signal; without one, or with an empty identifier, the tuned
        // frequency is shown.
        if (in.adf_signal[n] != 0.0 && in.adf_ident[n][0])
            std::snprintf(line, sizeof line, "%s", in.adf_ident[n]);
        else
            std::snprintf(line, sizeof line, "%s", in.adf_freq[n]);
        f.text(line, 10.8f, ox + 8, v + 506, gfx::kAlignLeftBottom, kPalCyan);
    }
}

}  // namespace

void draw_radio_graphics(Frame& f) {
    const int32_t code = lateral_code(f);
    if (radio_gate(f)) {
        // Pointer 2 goes first so that the single line of pointer 1 lies on top where they cross.
        bearing_pointer(f, 2);
        bearing_pointer(f, 1);
        if (f.mode == NdMode::kApp || f.mode == NdMode::kVor) {
            const double course = selected_course(f, code) - f.map_heading;
            rotate_about_centre(f, course);
            course_pointer(f);
            // to_from sets its own rotation and draws upright text, so the course rotation has to
            // end before it and is applied again for the deviation bar.
            f.kit->rescale();
            if (f.mode == NdMode::kVor) to_from(f, course);
            rotate_about_centre(f, course);
            deviation_bar(f, code);
            f.kit->rescale();
        }
    }
    // Outside the gate because the glide slope scale does not depend on a heading, so it stays in
    // APP when the IRS is not navigating.
    if (f.mode == NdMode::kApp) glide_slope(f, vertical_code(f));
}

void draw_radio_blocks(Frame& f) {
    const int32_t code = lateral_code(f), vcode = vertical_code(f);
    if (radio_gate(f)) source_block(f, code, vcode);
    // The flags and the waypoint block do not wait for the radio gate and apply their own mode
    // tests. The corner blocks are left out in plan mode, where no bearing pointers are drawn.
    symbol_flags(f, vcode);
    waypoint_block(f);
    if (f.mode != NdMode::kPlan) {
        corner_block(f, 1);
        corner_block(f, 2);
    }
}

}  // namespace nd
