/*
 * Draws the head-up display's texts, mode annunciations, deviation scales, angle of attack dial
 * and failure flags from the shared HGS data. One painter carries the graphics and tools through a
 * fixed sequence of drawing steps, each of which applies its own mode conditions. Several values
 * carry their own invalid codes: one step leaves its symbol out and the flags step draws a box for
 * it, so the two sets of limits belong together. The warning latch is the one value written here
 * that outlives a call, and it makes the order of the first steps matter.
 */
#include "hud/draw/hud_heading_modes.h"

#include <cmath>
#include <initializer_list>

#include "base/load_values.h"
#include "base/numeric.h"
#include "controls/fmc_source_switch_records.h"
#include "fmc/core/fmc_cdu.h"
#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

// Nonzero when the last central warning pass drew a text that claims the slot. It must survive
// between calls, because the heading step reads it before the warning step renews it.
int32_t g_hud_warning_latch = 0;

namespace {

namespace gfx = plat::gfx;

constexpr double kPi = 3.141592653589793;
constexpr double kFeetPerMetre = 3.28084;

// The fields of the flight mode annunciations, in the order of the change-box flags.
enum FmaField { kFmaThrust, kFmaPitch, kFmaRoll, kFmaAfds, kFmaCwsPitch, kFmaCwsRoll };

// The text of a 1-based code, null outside the list.
template <size_t N>
const char* code_text(const char* const (&texts)[N], int32_t code) {
    // The lower bound is tested before the cast, since a negative code would turn into a huge
    // size. For the three markers, code 2 gives MM, while 0 and 4 give null, which the painter's
    // text method skips.
    return code >= 1 && size_t(code) <= N ? texts[code - 1] : nullptr;
}

// One NaN or infinite coordinate rejects the whole shape, so bad input data leaves a symbol out
// rather than reaching the graphics calls.
bool finite(const gfx::PointF* p, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    return true;
}

// Owns the tools for one drawing pass; they are released when the painter goes out of scope, so
// nothing may keep its fonts or pens afterwards.
struct Painter {
    gfx::Graphics g;
    HudTools tools;

    void text(const char* s, int32_t size, HudAnchor anchor, float x, float y) {
        if (s) hud_draw_text(g, tools.brush, s, tools.font(size), anchor, x, y);
    }
    void line(float x1, float y1, float x2, float y2) {
        const gfx::PointF p[2] = {{x1, y1}, {x2, y2}};
        if (finite(p, 2)) gfx::draw_line(g, tools.pen, x1, y1, x2, y2);
    }
    void polygon(const gfx::PointF* p, int n) {
        if (finite(p, n)) gfx::draw_polygon(g, tools.pen, p, n);
    }
    // Has no finite test, as its callers here pass constants only. A rectangle placed from live
    // data would need one.
    void rect(float x, float y, float w, float h) { gfx::draw_rectangle(g, tools.pen, x, y, w, h); }
};

bool mode_in(int32_t mode, std::initializer_list<int32_t> modes) {
    for (int32_t m : modes)
        if (m == mode) return true;
    return false;
}

// A distance in tenths of a mile below 99.95 and whole miles above, as the readouts round.
const char* distance_format(float nm, bool with_unit) {
    // The limit is where one decimal would round up to 100.0: 99.94 prints as 99.9 and 99.95 as
    // 100. The format takes a double, so callers must pass exactly one.
    if (nm >= 99.95f) return with_unit ? "%.0f NM" : "%.0f";
    return with_unit ? "%.1f NM" : "%.1f";
}

void heading_and_reference(Painter& p) {
    const HgsData& h = g_hgs;
    // A negative course hides the selected heading as well, not just its own line.
    if (g_hgs_mode_ann_timer && h.mcp_course_deg >= 0) {
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::LeftMiddle, 141, 477, "HDG %.3d",
                       h.mcp_heading_deg);
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::LeftMiddle, 141, 501, "CRS %.3d",
                       h.mcp_course_deg);
    }
    // Exactly -1 shows dashes, while other negative headings draw nothing.
    const float heading = h.heading_use_a == 1 ? h.heading_a_deg : h.heading_b_deg;
    if (heading >= 0.0f)
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::CentreTop, 400, 69, "H %.3d",
                       saturate_to_i32(double(heading) + 0.5));
    else if (heading == -1.0f)
        p.text("H ---", 14, HudAnchor::CentreTop, 400, 69);
    // The previous call's warning takes the reference text's place.
    if (g_hgs_true_ref_ann && !g_hud_warning_latch)
        p.text(h.heading_use_a == 1 ? "TRU" : "MAG", 16, HudAnchor::CentreTop, 400, 88);
    // Sources 5 and 6 are VOR1 and VOR2 in the source list further down. A to_from of 1 reads TO,
    // another nonzero value FROM, and zero hides the text.
    if ((h.mode == 2 || h.mode == 4) && h.mcp_course_deg >= 0 && (h.approach_source == 5 || h.approach_source == 6) &&
        h.to_from != 0)
        p.text(h.to_from == 1 ? "TO" : "FROM", 22, HudAnchor::CentreMiddle, 256, 515);
}

void runway_texts(Painter& p) {
    const HgsData& h = g_hgs;
    if (h.mode == 2 && g_hgs_elevation_ann && h.runway_elevation_ft >= -1000)
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::LeftMiddle, 606, 477, "ELV %d",
                       h.runway_elevation_ft);
    if ((h.mode == 2 || h.mode == 3) && g_hgs_length_ann && h.runway_length_m >= 0) {
        const int32_t metres = h.runway_length_m;
        const double feet = metres * kFeetPerMetre;
        const bool metric = h.units_metric == 1;
        // A length outside the usual runways' flashes until the aircraft is low.
        const bool usual = metric ? metres >= 2286 && metres <= 4115 : feet >= 7500.0 && feet <= 13500.0;
        // An altitude at or below -4096 does not count as low, so the flashing goes on without a
        // usable radio height.
        const bool low = h.radio_alt_ft > -4096.0f && h.radio_alt_ft < 500.0f;
        // Flashing text is visible for the first 250 ms of each 500 ms; a usual length or a low
        // aircraft holds it steady.
        if (g_hgs_tick_ms % 500 < 250 || low || usual) {
            if (metric)
                hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::LeftMiddle, 606, 501, "LN %dM",
                               metres);
            else
                hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::LeftMiddle, 606, 501, "LN %d",
                               saturate_to_i32(feet + 0.5));
        }
    }
    if (mode_in(h.mode, {1, 3, 4, 5}) && h.runway_remaining_m >= 0) {
        const int32_t r = h.runway_remaining_m;
        p.text("RWY ", 22, HudAnchor::RightMiddle, 589, 227);
        if (h.units_metric == 1) p.text("M", 14, HudAnchor::RightMiddle, 589, 252);
        // Thousands and the rest are separate texts so that the thousands can be larger. 2050
        // becomes 2 and 050; the three-digit padding keeps it from reading as 250.
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::RightMiddle, 579, 252, "%.3d", r % 1000);
        hud_draw_textf(p.g, p.tools.brush, p.tools.font(22), HudAnchor::RightMiddle, 552, 250, "%d", r / 1000);
    }
}

void central_warnings(Painter& p) {
    const HgsData& h = g_hgs;
    // Cleared on each pass; otherwise the first warning to claim the slot would block the later
    // ones for good.
    g_hud_warning_latch = 0;
    const bool airborne = h.mode != 1 && h.mode != 3;
    // The order of the calls below is the priority among the warnings that take the slot: with
    // windshear and overrun both set, only WINDSHEAR is drawn, because GO AROUND finds the latch
    // taken.
    auto warn = [&](bool shown, const char* text, bool takes_slot) {
        if (!shown || (takes_slot && g_hud_warning_latch)) return;
        p.text(text, 22, HudAnchor::CentreMiddle, 400, 96);
        if (takes_slot) g_hud_warning_latch = 1;
    };
    warn(airborne && h.pull_up, "PULL UP", false);
    warn(airborne && h.windshear, "WINDSHEAR", true);
    warn(h.mode != 2 && h.speedbrake_alert, "SPEEDBRAKE", true);
    warn(h.mode != 2 && h.raas_max_brakes, "MAX REVERSE", true);
    warn(h.mode != 3 && h.raas_overrun, "GO AROUND", true);
    if (h.mode == 2 && h.apch_warn_cue) p.text("APCH WARN", 22, HudAnchor::CentreMiddle, 400, 116);
    static const char* const kMarkers[] = {"OM", "MM", "IM"};
    if (mode_in(h.mode, {0, 2, 4}))
        p.text(code_text(kMarkers, h.marker_beacon), 22, HudAnchor::CentreMiddle, 400, 149);
}

void distances_and_source(Painter& p) {
    const HgsData& h = g_hgs;
    const bool airborne = h.mode != 1 && h.mode != 3;
    // A distance of exactly -1 shows the label with dashes. Anything lower draws nothing here and
    // gets the boxed DME flag in flags().
    if (airborne && !h.on_ground && h.distance_label != 0 && h.dme_nm >= -1.0f) {
        p.text(h.distance_label == 1 ? "DME" : "DTT", 14, HudAnchor::LeftMiddle, 221, 453);
        if (h.dme_nm == -1.0f)
            p.text("---", 22, HudAnchor::RightMiddle, 317, 451);
        else
            hud_draw_textf(p.g, p.tools.brush, p.tools.font(22), HudAnchor::RightMiddle, 317, 451,
                           distance_format(h.dme_nm, false), double(h.dme_nm));
    }
    if ((h.mode == 0 || h.mode == 4) && !h.on_ground) {
        if (h.waypoint_distance_nm > 0.0f)
            hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::RightMiddle, 640, 525,
                           distance_format(h.waypoint_distance_nm, true), double(h.waypoint_distance_nm));
        else
            p.text("--- NM", 14, HudAnchor::RightMiddle, 640, 525);
    }
    static const char* const kSources[] = {"ILS1", "ILS2", "GLS1", "GLS2", "VOR1", "VOR2", "VOR/ILS"};
    if (h.mode != 5) p.text(code_text(kSources, h.approach_source), 22, HudAnchor::LeftMiddle, 220, 489);
}

void deviation_scales(Painter& p) {
    const HgsData& h = g_hgs;
    const float v = h.vnav_path_dev;
    // The value -32768 itself draws neither the scale nor a flag; flags() boxes VTK only below it.
    if ((h.mode == 0 || h.mode == 4) && v > -32768.0f) {
        const gfx::PointF scale[4] = {{540, 487}, {550, 487}, {550, 557}, {540, 557}};
        gfx::draw_lines(p.g, p.tools.pen, scale, 4);
        p.line(540, 522, 550, 522);
        // Limits the deviation to 400, which spans the 35 units from the centre at 522 to either
        // end. A deviation of 200 gives 17.5 and puts the diamond at 539.5, as positive values
        // move down. At the limits the full number is printed beyond that end, so the pinned
        // diamond does not hide the size.
        const float k = std::fmin(std::fmax(v, -400.0f), 400.0f) / 400.0f * 35.0f;
        const gfx::PointF diamond[4] = {{557, 518 + k}, {563, 522 + k}, {557, 526 + k}, {551, 522 + k}};
        p.polygon(diamond, 4);
        if (v <= -400.0f)
            hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::RightMiddle, 570, 475, "%.0f",
                           std::fabs(double(v)));
        else if (v >= 400.0f)
            hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::RightMiddle, 570, 569, "%.0f",
                           double(v));
    }
    const float gs = h.gs_dev;
    if (h.mode == 0 && h.approach_source >= 1 && h.approach_source <= 4) {
        // The glideslope limits are stepped: from -119 up the scale and pointer are drawn, from
        // -120 up to there the scale alone, and at -121 or below flags() draws a box instead.
        if (gs >= -120.0f) {
            for (float y : {260.0f, 278.0f, 314.0f, 332.0f}) gfx::draw_ellipse(p.g, p.tools.pen, 636, y, 6, 6);
            p.rect(635, 297, 8, 4);
        }
        // The pointer flashes while the captain's excessive glideslope deviation alert is on.
        const bool flash_off = g_gs_excess[0] && saturate_to_i64(g_tok_tick18.value.n) % 10 <= 4;
        if (gs >= -119.0f && !flash_off) {
            const float k = gs / 119.0f * 40.0f;
            const gfx::PointF pointer[4] = {{622, 294 + k}, {632, 296 + k}, {632, 300 + k}, {622, 302 + k}};
            p.polygon(pointer, 4);
        }
    }
}

void mode_annunciations(Painter& p) {
    const HgsData& h = g_hgs;
    static const char* const kThrust[] = {"N1", "GA", "RETARD", "FMC SPD", "MCP SPD", "THR HLD", "ARM"};
    static const char* const kPitch[] = {"TO/GA",    "V/S",      "FLARE",    "ALT ACQ", "ALT HOLD", "VNAV ALT",
                                         "VNAV SPD", "VNAV PTH", "MCP SPD",  "G/P",     "G/S"};
    static const char* const kPitchArmed[] = {"V/S", "FLARE", "G/P", "G/P V/S", "G/S", "G/S V/S"};
    static const char* const kRoll[] = {"HDG SEL", "VOR/LOC", "LNAV", "ROLLOUT", "FAC", "BCRS"};
    // Codes 5 and 6 read the same but are distinct entries; merging them would shift the codes
    // after them.
    static const char* const kRollArmed[] = {"VOR/LOC", "ROLLOUT", "FAC", "BCRS", "LNAV", "LNAV",
                                             "LNAV VOR/LOCV", "LNAV FAC", "LNAV B/CRS", "LNAV ROLLOUT"};
    static const char* const kAfds[] = {"FD", "CMD", "SINGLE CH", "TEST", "LAND3", "LAND2", "NO", "AUTOPILOT"};
    const int32_t* box = g_hgs_fma_change_box;
    // Code 0 means no mode. A code beyond its list yields a null text and is skipped too, so an
    // unexpected value leaves the field blank.
    auto fma = [&](int32_t code, const char* text, float x, float y) {
        if (code != 0) p.text(text, 14, HudAnchor::CentreMiddle, x, y);
    };
    fma(h.fma_thrust, code_text(kThrust, h.fma_thrust), 146, 61);
    if (box[kFmaThrust]) p.rect(109, 52, 74, 16);
    // Thrust and autopilot status appear in every mode, but the pitch and roll fields with their
    // change boxes only in these.
    if (mode_in(h.mode, {0, 1, 4})) {
        fma(h.fma_pitch, code_text(kPitch, h.fma_pitch), 546, 61);
        if (box[kFmaPitch]) p.rect(504, 52, 84, 16);
        fma(h.fma_pitch_armed, code_text(kPitchArmed, h.fma_pitch_armed), 546, 81);
        fma(h.fma_roll, code_text(kRoll, h.fma_roll), 254, 61);
        if (box[kFmaRoll]) p.rect(212, 52, 84, 16);
        fma(h.fma_roll_armed, code_text(kRollArmed, h.fma_roll_armed), 254, 81);
    }
    // Code 7 is written on two lines, NO above AUTOLAND, so its change box is 36 high to enclose
    // both instead of 16.
    const bool no_autoland = h.fma_afds == 7;
    fma(h.fma_afds, code_text(kAfds, h.fma_afds), 654, 61);
    if (no_autoland) p.text("AUTOLAND", 14, HudAnchor::CentreMiddle, 654, 81);
    if (box[kFmaAfds]) {
        if (no_autoland) p.rect(613, 52, 82, 36);
        else p.rect(610, 52, 88, 16);
    }
    // NO AUTOLAND's second line takes the CWS P place.
    if (h.fma_cws_pitch != 0 && !no_autoland) {
        if (h.fma_cws_pitch == 1) p.text("CWS P", 14, HudAnchor::CentreMiddle, 654, 81);
        if (box[kFmaCwsPitch]) p.rect(627, 72, 54, 16);
    }
    if (h.fma_cws_roll != 0) {
        if (h.fma_cws_roll == 2) p.text("CWS R", 14, HudAnchor::CentreMiddle, 654, 101);
        if (box[kFmaCwsRoll]) p.rect(627, 92, 54, 16);
    }
}

// A point of the dial at `deg` (counter-clockwise from the right) and radius r about the dial's centre.
gfx::PointF dial_point(double deg, double r) {
    // The sine is negated because y grows downwards on the display: 90 degrees at radius 24 gives
    // (0, -24), the top of the dial.
    const double a = deg / 180.0 * kPi;
    return {float(r * std::cos(a)), float(-r * std::sin(a))};
}

// The angle of a dial value: 0 at the upper left, 15 to the right, 25 straight down.
double dial_angle(double value) { return 135.0 - 9.0 * value; }

void aoa_dial(Painter& p, int32_t w, int32_t h_px) {
    const HgsData& h = g_hgs;
    // Written as a negated comparison so that a NaN angle also leaves the dial out. The return
    // comes before the translation, so there is no transform to undo.
    if (!mode_in(h.mode, {0, 2, 4, 5}) || !(h.aoa_deg > -180.0f)) return;
    // From here to the end of the method coordinates are relative to the dial's centre; the
    // readout at (-8, 9) lands at (584, 122) on the design surface.
    gfx::translate_transform(p.g, 592, 113);
    // Arc angles run clockwise while dial_point counts the other way. Starting at 225 is the upper
    // left, value 0, and the sweep of 225 covers 25 units of 9 degrees.
    gfx::draw_arc(p.g, p.tools.pen, -24, -24, 48, 48, 225, 225);
    auto spoke = [&](double deg, double r1, double r2) {
        const gfx::PointF a = dial_point(deg, r1), b = dial_point(deg, r2);
        p.line(a.x, a.y, b.x, b.y);
    };
    for (int i = 0; i <= 5; ++i) spoke(45.0 * i - 45.0, 19, 24);
    // An angle of attack of 10 gives 135 - 90 = 45 degrees, so the needle points to the upper
    // right.
    spoke(dial_angle(h.aoa_deg), 0, 19);
    if (h.aoa_indicator > -180.0f) {
        const double b = dial_angle(h.aoa_indicator);
        const gfx::PointF triangle[3] = {dial_point(b, 24), dial_point(b + 8.0, 30), dial_point(b - 8.0, 30)};
        p.polygon(triangle, 3);
        spoke(b, 22, 27);
    }
    const int32_t flaps = saturate_to_i32(double(h.flap_angle_deg) + 0.5);
    const double c = h.aoa_limit;
    // The arc below bypasses the painter's finite test, so an infinite limit must be rejected
    // here. The band is shown only with flaps rounding to 15 or to 30 and above.
    if (c > -180.0 && std::isfinite(c) && (flaps == 15 || flaps >= 30)) {
        // The band reaches 1.5 units either side of the limit, 27 degrees in all. For a limit of
        // 12 the edges stand at 40.5 and 13.5 degrees, and the arc starts at -40.5, the same edge
        // counted clockwise.
        spoke(148.5 - 9.0 * c, 24, 27);
        spoke(121.5 - 9.0 * c, 24, 27);
        // Reduced to one turn so that the start angle is a number as a float too.
        gfx::draw_arc(p.g, p.tools.pen, -27, -27, 54, 54, float(std::fmod(9.0 * c - 148.5, 360.0)), 27);
    }
    hud_draw_textf(p.g, p.tools.brush, p.tools.font(14), HudAnchor::RightMiddle, -8, 9, "%.1f", double(h.aoa_deg));
    // Removes the translation; without it the flags that follow would be drawn off their places.
    hud_design_transform(p.g, w, h_px);
}

void flags(Painter& p) {
    const HgsData& h = g_hgs;
    // The code also selects the letter: exactly -121 reads G/S, anything lower G/P.
    if (h.gs_dev <= -121.0f && mode_in(h.mode, {0, 2, 4})) {
        p.rect(633, 275, 15, 49);
        p.text("G", 14, HudAnchor::CentreMiddle, 641, 285);
        p.text("/", 14, HudAnchor::CentreMiddle, 641, 300);
        p.text(h.gs_dev == -121.0f ? "S" : "P", 14, HudAnchor::CentreMiddle, 641, 315);
    }
    if (h.vnav_path_dev < -32768.0f && (h.mode == 0 || h.mode == 4)) {
        p.rect(538, 487, 21, 67);
        p.text("V", 22, HudAnchor::CentreMiddle, 549, 500);
        p.text("T", 22, HudAnchor::CentreMiddle, 549, 521);
        p.text("K", 22, HudAnchor::CentreMiddle, 549, 542);
    }
    if (h.dme_nm < -1.0f) {
        p.rect(219, 445, 34, 16);
        p.text("DME", 14, HudAnchor::CentreMiddle, 237, 454);
    }
    if (h.fcc_a_operational == 0 && mode_in(h.mode, {0, 1, 4})) {
        p.rect(602, 171, 34, 22);
        p.text("FD", 22, HudAnchor::CentreMiddle, 620, 183);
    }
    if (h.irs_not_nav && mode_in(h.mode, {0, 2, 4, 5})) {
        p.rect(632, 210, 34, 16);
        p.text("AOA", 14, HudAnchor::CentreMiddle, 650, 219);
    }
    if (h.irs_transfer == 2) p.text("ATT2", 22, HudAnchor::LeftMiddle, 630, 470);
    // Status 2 selects the right computer, index 1; any other status counts as left. The name is
    // shown only while that computer has not failed.
    const int side = FMC_Switch_Status == 2 ? 1 : 0;
    if (!g_fmc_failed[side]) p.text(side ? "FMC R" : "FMC L", 14, HudAnchor::RightMiddle, 640, 540);
}

}  // namespace

// The graphics must arrive with the design transform already set, since it is restored here only
// at the end. The heading step has to stay ahead of the warnings, or it would read this call's
// latch instead of the previous one.
void draw_hud_heading_modes(plat::gfx::Graphics g, int32_t w, int32_t h) {
    Painter p{g, {}};
    heading_and_reference(p);
    runway_texts(p);
    central_warnings(p);
    distances_and_source(p);
    deviation_scales(p);
    mode_annunciations(p);
    aoa_dial(p, w, h);
    flags(p);
    hud_design_transform(g, w, h);
}

LOAD_VALUES(g_hud_warning_latch)
