/*
 * Draws two pages for one half of a display unit: hydraulics, brakes and control surfaces on one,
 * N1 and speed reference selection on the other. Both entry points turn away a bad unit or null
 * graphics, hold the state lock just long enough to fill a LowerPageInputs and build the drawing
 * kit, and paint from that copy afterwards. Calls through the kit use page coordinates, while
 * calls made straight on the graphics add the kit's x0. On the selection page the mode decides
 * which boxes are active, and the cursor's item picks what gets a magenta outline.
 */
#include "displays/lower/lower_pages.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

#include "animation/animation.h"
#include "base/state_lock.h"
#include "systems/du_page_items.h"
#include "displays/display_snapshot.h"
#include "displays/display_unit.h"
#include "displays/du_draw_kit.h"
#include "perf/wind_components.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/nav_radios.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kSmall = 9.5f, kLarge = 12.6f;
constexpr int32_t kMid = gfx::kAlignCentre, kRightTop = gfx::kAlignRightTop, kLeftTop = gfx::kAlignLeftTop;
constexpr int32_t kRightMid = gfx::kAlignRightMiddle, kLeftMid = gfx::kAlignLeftMiddle;

// What one page call reads of the module's records, copied under the state lock, with what the rudder scale and
// the hovered item derive from records of other units; the page reads only this copy, so it is drawn outside the
// lock and still shows one update's values.
struct LowerPageInputs {
// The same record list is expanded here and in lower_page_inputs_take under two definitions of X,
// so a record the pages need is added once, in the list. The members keep the names of the
// records.
#define X DISPLAY_SNAPSHOT_MEMBER
#include "displays/lower/lower_page_input_records.inc"
#undef X
    TokenSnapshot tokens;
    double surface_scale, rudder_limit;
    int32_t cursor_x, cursor_y, hovered;

    double tok(int32_t token) const { return tokens.tok(token); }
};

// The caller holds the state lock.
void lower_page_inputs_take(LowerPageInputs& s, int32_t unit, int32_t half) {
#define X DISPLAY_SNAPSHOT_COPY
#include "displays/lower/lower_page_input_records.inc"
#undef X
    s.tokens.take();
    s.surface_scale = surface_scale_by_airspeed_a();
    s.rudder_limit = rudder_limit();
    const DisplayUnit& du = g_display_units[unit];
    // Each coordinate is loaded once, and both the hover test and the drawn cursor use these
    // copies, so the two agree even if the cursor moves meanwhile.
    s.cursor_x = std::atomic_ref<const int32_t>(du.cursor_x[half]).load(std::memory_order_relaxed);
    s.cursor_y = std::atomic_ref<const int32_t>(du.cursor_y[half]).load(std::memory_order_relaxed);
    // A negative coordinate means there is no cursor. Hovered is then 0, which matches nothing on
    // the N1 page because its items start at 1.
    s.hovered = s.cursor_x >= 0 && s.cursor_y >= 0 ? du_page_item_at(s.cursor_x, s.cursor_y) : 0;
}

// ---- HYDRAULIC ---------------------------------------------------------------------------------------

void draw_systems(DuDrawKit& k, const LowerPageInputs& in, int32_t side) {
    k.titled_frame(kPalCyan, 92, 78, 259, 134, 6, 143, 208);
    k.text("HYDRAULIC", kSmall, 175, 79, kMid, kPalCyan);
    k.text("A", kSmall, 167, 86, kRightTop, kPalCyan);
    k.text("B", kSmall, 229, 86, kRightTop, kPalCyan);
    k.text("QTY %", kSmall, 100, 101, kLeftTop, kPalCyan);
    k.text("PRESS", kSmall, 100, 117, kLeftTop, kPalCyan);
    // Without electronics power the flaps never count as up, whatever the positions read, and both
    // sides must be exactly 0.
    const bool flaps_up = in.g_flap_electronics_powered && in.g_te_flap_right == 0.0 && in.g_te_flap_left == 0.0;
    // The refill mark needs this side ready and on the ground, and then either both engine run
    // signals off or the flaps up.
    const bool refill = in.g_deu_ready[side] && in.g_on_ground[side] &&
                        ((!in.g_eng_run_signal[0] && !in.g_eng_run_signal[1]) || flaps_up);
    const double qty[2] = {in.g_hyd_a_qty, in.g_hyd_b_qty}, press[2] = {in.g_hyd_a_press, in.g_hyd_b_press};
    char buf[32];
    for (int i = 0; i < 2; ++i) {
        if (std::isfinite(qty[i])) {
            // Rounds to a whole percent and clamps before the cast, since converting an
            // out-of-range double to int is undefined. A quantity of 0.754 gives 75 and may show
            // RF; 0.756 gives 76 and does not.
            const int q = static_cast<int>(std::clamp(std::trunc(qty[i] * 100.0 + 0.5), 0.0, 106.0));
            std::snprintf(buf, sizeof buf, "%d", q);
            k.text(buf, kLarge, 177 + 63 * i, 99, kRightTop, kPalWhite);
            if (q <= 75 && refill) k.text("RF", kSmall, 174 + 63 * i, 102, kLeftTop, kPalWhite);
        }
        if (std::isfinite(press[i])) {
            // The clamp bounds the text to eight characters, well within the buffer, as %.0f would
            // otherwise write out every digit of a huge value.
            std::snprintf(buf, sizeof buf, "%.0f", std::clamp(press[i], -1e6, 1e6));
            k.text(buf, kLarge, 177 + 63 * i, 115, kRightTop, kPalWhite);
        }
    }
}

// Adds a closed upright capsule 28 wide, from y 211 to 262: top half circle, right side, bottom
// half circle, left side. Starting a new figure keeps it from being joined to what the path
// already holds. The x must already include the kit's x0, because the path is drawn straight on
// the graphics.
void add_wheel(gfx::Path p, float x) {
    gfx::path_start_figure(p);
    gfx::path_add_arc(p, x, 211, 28, 28, 180, 180);
    gfx::path_add_line(p, x + 28, 225, x + 28, 248);
    gfx::path_add_arc(p, x, 234, 28, 28, 0, 180);
    gfx::path_add_line(p, x, 248, x, 225);
    gfx::path_close_figure(p);
}

// One brake's bracket and temperature at the outer-left (`outer`) or the other wheel of a main gear.
void draw_brake(DuDrawKit& k, bool outer, double temp, BrakeTempState state) {
    // Both comparisons rely on BrakeTempState being ordered by rising severity; a state inserted
    // out of order would change the colour or the fill.
    const int32_t c = state >= BrakeTempState::kOverheat ? kPalAmber : kPalWhite;
    const float inner = outer ? 141 : 209, edge = outer ? 138 : 213;
    // The edge lies left of inner on one wheel and right of it on the other, hence the min and
    // fabs: 138 with width 3, or 209 with width 4.
    if (state >= BrakeTempState::kElevated) k.fill_rect(c, std::min(inner, edge), 225, std::fabs(edge - inner), 23);
    const gfx::PointF b[4] = {{k.x0 + inner, 225}, {k.x0 + edge, 225}, {k.x0 + edge, 248}, {k.x0 + inner, 248}};
    gfx::draw_lines(k.g, k.pen(c), b, 4);
    // A reading that is not finite loses its number but keeps the bracket, and the fill if the
    // state calls for it.
    if (!std::isfinite(temp)) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::clamp(temp, -99.0, 99.0));
    if (outer)
        k.text(buf, kLarge, 138, 238.5f, kRightMid, c);
    else
        k.text(buf, kLarge, 215, 238.5f, kLeftMid, c);
}

void draw_gear(DuDrawKit& k, const LowerPageInputs& in) {
    const bool tires = in.g_options.TirePressureIndicationSystem;
    const bool brakes = in.g_options.BrakeTemperatureMonitoringSystem;
    if (!tires && !brakes) return;
    const float l = k.x0;
    k.line(kPalCyan, 78, 180, 145, 180);
    k.line(kPalCyan, 206, 180, 273, 180);
    // One path holds an axle and two wheels at the nose gear's place and is reused for all three
    // gears by translation. Nothing returns between its creation and path_delete, and an early
    // exit added there would leak it.
    gfx::Path figure = gfx::path_create();
    gfx::path_add_line(figure, l + 170, 237, l + 180, 237);
    add_wheel(figure, l + 142);
    add_wheel(figure, l + 180);
    const double temps[4] = {in.g_brake_temp_l1, in.g_brake_temp_l2, in.g_brake_temp_r1, in.g_brake_temp_r2};
    const struct {
        float dx, dy;
        int first_brake;   // -1 the nose gear
    } gears[3] = {{0, 0, -1}, {-104, 59, 0}, {104, 59, 2}};
    for (const auto& gear : gears) {
        // Comes before each translate so that every offset counts from the page's own origin and
        // not from the previous gear; the call after the loop does the same for the labels.
        k.rescale();
        gfx::translate_transform(k.g, gear.dx, gear.dy);
        gfx::draw_path(k.g, k.pen(kPalCyan), figure);
        if (in.g_brake_monitor_powered && tires) {
            k.text("150", kLarge, 156, 238.5f, kMid, kPalWhite);
            k.text("150", kLarge, 194, 238.5f, kMid, kPalWhite);
        }
        // The first brake index picks a pair: 0 takes the left gear's temperatures, 2 the right
        // gear's. Wheel 0 is drawn on the left of the pair for both gears.
        if (gear.first_brake >= 0 && in.g_brake_monitor_powered && brakes)
            for (int w = 0; w < 2; ++w)
                draw_brake(k, w == 0, temps[gear.first_brake + w], in.g_brake_temp_state[gear.first_brake + w]);
    }
    k.rescale();
    gfx::path_delete(figure);
    k.text("GEAR", kSmall, 175, 181, kMid, kPalCyan);
    k.text("L", kSmall, 73, 181, kMid, kPalCyan);
    k.text("R", kSmall, 278, 181, kMid, kPalCyan);
}

// A vertical surface scale with its ticks.
void surface_scale(DuDrawKit& k, float x, float bottom, bool three_ticks) {
    // The middle tick at 398 is zero and 36 pixels up or down is full travel; a two-tick scale has
    // the upper half only.
    k.line(kPalWhite, x, 362, x, bottom);
    for (float y : {362.0f, 398.0f, 434.0f})
        if (three_ticks || y <= 398.0f) k.line(kPalWhite, x - 2, y, x + 2, y);
}

// Positive d moves the pointer up from 398. The caller sets which way it points by putting tip
// left or right of base. Values beyond the scale run past its ends, as the clamp only bounds
// extreme numbers, and one that is not finite draws nothing.
void surface_pointer(DuDrawKit& k, float tip, float base, double d) {
    if (!std::isfinite(d)) return;
    const float y = static_cast<float>(398.0 - std::clamp(d, -1e4, 1e4));
    const gfx::PointF p[3] = {{tip, y}, {base, y - 3}, {base, y + 3}};
    k.polygon(kPalWhite, p, 3);
}

void draw_surfaces(DuDrawKit& k, const LowerPageInputs& in) {
    if (!in.g_options.FlightControlSurfaceIndication) return;
    surface_scale(k, 42, 434, true);
    k.text("AIL", kSmall, 42, 446, kMid, kPalCyan);
    // Position 50 is neutral: 75 gives (75 - 50) / 50 * 36 = 18, so the pointer stands at y 380.
    surface_pointer(k, 39, 32, (in.g_aileron_pos_l - 50.0) / 50.0 * 36.0);
    surface_scale(k, 306, 434, true);
    k.text("AIL", kSmall, 306, 446, kMid, kPalCyan);
    surface_pointer(k, 309, 316, (in.g_aileron_pos_r - 50.0) / 50.0 * 36.0);
    for (float x : {86.0f, 262.0f}) {
        surface_scale(k, x, 398, false);
        k.text("FLT", kSmall, x, 410, kMid, kPalCyan);
        k.text("SPLR", kSmall, x, 420, kMid, kPalCyan);
    }
    // Zero is the bottom tick here, and 38 reaches the top one at y 362.
    surface_pointer(k, 83, 76, in.g_flt_spoiler_pos_l / 38.0 * 36.0);
    surface_pointer(k, 265, 272, in.g_flt_spoiler_pos_r / 38.0 * 36.0);
    surface_scale(k, 174, 434, true);
    k.text("ELEV", kSmall, 174, 446, kMid, kPalCyan);
    // The negative divisor turns the direction round, so 75 gives -18 and y 416. One position
    // drives both pointers, which face each other across the scale.
    const double de = (in.g_elevator_pos - 50.0) / -50.0 * 36.0;
    surface_pointer(k, 171, 164, de);
    surface_pointer(k, 177, 184, de);

    k.line(kPalWhite, 138, 488, 210, 488);
    for (float x : {138.0f, 174.0f, 210.0f}) k.line(kPalWhite, x, 486, x, 490);
    k.text("RUDDER", kSmall, 174, 507, kMid, kPalCyan);
    const double scale = in.surface_scale;
    double r = in.tok(kTokRudder);
    if (scale != 0.0) r /= scale;
    // rudder_limit() is 26 for a configured limit of 0 or less, which would divide by zero.
    double d = r / in.rudder_limit * 36.0;
    // Unlike the other pointers this one stops at the ends of its scale, and a value that is not
    // finite centres it instead of hiding it. With a limit of 26, a rudder value of 13 gives 18
    // and x 192.
    d = std::isfinite(d) ? std::clamp(d, -36.0, 36.0) : 0.0;
    const float x = static_cast<float>(174.0 + d);
    const gfx::PointF p[3] = {{x, 491}, {x + 3, 497}, {x - 3, 497}};
    k.polygon(kPalWhite, p, 3);
}

// ---- N1 SET / SPD REF --------------------------------------------------------------------------------

bool ground(const LowerPageInputs& in) { return in.g_on_ground[0] && in.g_on_ground[1]; }
// Not the opposite of ground(): when the two sides disagree both are false, and V1, VR and VREF
// are all unavailable.
bool air(const LowerPageInputs& in) { return !in.g_on_ground[0] && !in.g_on_ground[1]; }

// Here w and h are half the width and half the height. The points carry no x0, so a caller drawing
// them straight on the graphics must add it.
void diamond(gfx::PointF (&d)[4], float cx, float cy, float w, float h) {
    d[0] = {cx, cy - h};
    d[1] = {cx - w, cy};
    d[2] = {cx, cy + h};
    d[3] = {cx + w, cy};
}

struct Button {
    int32_t item;
    float cx, cy, label_x;
    const char* label;
    bool selected, available;
    float width;   // of the hover rectangle
};

void draw_button(DuDrawKit& k, const Button& b, int32_t hovered) {
    gfx::PointF d[4];
    const float lx = b.label_x, ly = b.cy + 1;
    // An unavailable button returns early as a cyan outline, so it shows neither selection nor
    // hover even if its mode is still set.
    if (!b.available) {
        diamond(d, b.cx, b.cy, 6, 8);
        for (gfx::PointF& p : d) p.x += k.x0;
        gfx::draw_polygon(k.g, k.pen(kPalCyan), d, 4);
        if (b.label) k.text(b.label, kLarge, lx, ly, kLeftMid, kPalCyan);
        return;
    }
    // A light left half and a dark right half under a smaller grey face give a raised look; a
    // selected button then has the same face painted over in green.
    const gfx::PointF left[3] = {{b.cx, b.cy - 9}, {b.cx - 7, b.cy}, {b.cx, b.cy + 9}};
    const gfx::PointF right[3] = {{b.cx, b.cy - 9}, {b.cx, b.cy + 9}, {b.cx + 7, b.cy}};
    k.polygon(kPalGrey149, left, 3);
    k.polygon(kPalGrey49, right, 3);
    diamond(d, b.cx, b.cy, 4, 6);
    k.polygon(kPalGrey110, d, 4);
    if (b.label) k.text(b.label, kLarge, lx, ly, kLeftMid, kPalWhite);
    if (b.selected) k.polygon(kPalGreen, d, 4);
    if (hovered == b.item) k.rect(kPalMagenta, b.cx - 13, b.cy - 13, b.width, 26);
}

// A box owns two item numbers, item and item + 1, and hovering either outlines it. That is why the
// numbering skips: box 3 also takes 4, and the next button is 5.
struct Box {
    int32_t item;
    float bx, by, w, text_x;
    bool active, editing;
};

void draw_box_frame(DuDrawKit& k, const Box& b, int32_t hovered) {
    if (!b.active) {
        k.rect(kPalCyan, b.bx, b.by, b.w + 1, 23);
        return;
    }
    // Drawn before the face, whose polygons start one pixel inside the frame and so leave the
    // outline visible around a box that is not being edited.
    if (hovered == b.item || hovered == b.item + 1) k.rect(kPalMagenta, b.bx, b.by, b.w, 23);
    if (b.editing) {
        k.fill_rect(kPalDarkGreen, b.bx, b.by, b.w, 23);
        return;
    }
    const float x = b.bx, y = b.by, w = b.w;
    const gfx::PointF t1[3] = {{x + 1, y + 1}, {x + w - 1, y + 1}, {x + 1, y + 22}};
    const gfx::PointF t2[3] = {{x + w - 1, y + 1}, {x + 1, y + 22}, {x + w - 1, y + 22}};
    const gfx::PointF face[4] = {{x + 3, y + 3}, {x + w - 3, y + 3}, {x + w - 3, y + 20}, {x + 3, y + 20}};
    k.polygon(kPalGrey149, t1, 3);
    k.polygon(kPalGrey49, t2, 3);
    k.polygon(kPalGrey110, face, 4);
}

void draw_value(DuDrawKit& k, const Box& b, double value, const char* format, bool dashed) {
    char buf[32] = "--";
    // Zero, negative and non-finite values keep the dashes already in the buffer. The upper bound
    // keeps the formatted text short enough to fit uncut.
    if (!dashed && value > 0 && std::isfinite(value)) std::snprintf(buf, sizeof buf, format, std::min(value, 1e6));
    k.text(buf, kLarge, b.text_x, b.by + 12, kMid, b.active ? kPalWhite : kPalCyan);
}

void draw_weight(DuDrawKit& k, const LowerPageInputs& in, const Box& b) {
    const double v = in.g_spd_ref_wt_kg;
    const int32_t c = b.active ? kPalWhite : kPalCyan;
    // Written as a negated comparison so that NaN also ends in dashes.
    if (!(v > 0) || !std::isfinite(v)) {
        k.text("--", kLarge, 303, 259, kMid, c);
        return;
    }
    long big, small = 0;
    // The bound keeps both casts within a 32-bit long: 1e9 / 100 is 1e7.
    const double kg = std::min(v, 1e9);
    if (in.g_options.UNIT) {
        // Pounds are rounded to whole thousands, so the small digits are always 000: 60000 kg is
        // about 132277 lb and shows 132 000.
        big = static_cast<long>(kg / 0.4535924 / 1000.0 + 0.5);
    } else {
        // Rounding to hundreds comes before the split so that a carry reaches the thousands: 59960
        // kg gives 600, shown as 60 000.
        const long n = static_cast<long>(kg / 100.0 + 0.5);
        big = n / 10;
        small = n % 10 * 100;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", big);
    k.text(buf, kLarge, 307.5f, 259, kRightMid, c);
    std::snprintf(buf, sizeof buf, "%03ld", small);
    k.text(buf, kSmall, 305.5f, 260, kLeftMid, c);
}

// Units 0 and 1 get a cross with a small square at its centre, the others four corner brackets.
void draw_cursor(DuDrawKit& k, int32_t unit, float x, float y) {
    gfx::Pen pen = k.pen(kPalMagenta);
    const float X = k.x0 + x, Y = y;
    if (unit <= 1) {
        gfx::draw_line(k.g, pen, X - 10, Y, X - 3, Y);
        gfx::draw_line(k.g, pen, X + 10, Y, X + 3, Y);
        gfx::draw_line(k.g, pen, X, Y - 3, X, Y - 10);
        gfx::draw_line(k.g, pen, X, Y + 3, X, Y + 10);
        const gfx::PointF sq[4] = {{X - 3, Y - 3}, {X + 3, Y - 3}, {X + 3, Y + 3}, {X - 3, Y + 3}};
        gfx::draw_polygon(k.g, pen, sq, 4);
        return;
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // The signs mirror one bracket into four, each with its corner 2 pixels from the
            // centre and its arms running out to 10.
            const gfx::PointF b[3] = {{X + 10 * sx, Y + 2 * sy}, {X + 2 * sx, Y + 2 * sy}, {X + 2 * sx, Y + 10 * sy}};
            gfx::draw_lines(k.g, pen, b, 3);
        }
}

void draw_n1_page(DuDrawKit& k, const LowerPageInputs& in, int32_t unit) {
    const int32_t cx = in.cursor_x, cy = in.cursor_y, hovered = in.hovered;
    const bool cursor = cx >= 0 && cy >= 0;

    k.text("N1 / SPD REF SET", kLarge, 175, 35, kMid, kPalWhite);
    k.text("N1 SET", kLarge, 87.5f, 92, kMid, kPalWhite);
    k.text("SPD REF", kLarge, 262.5f, 92, kMid, kPalWhite);
    k.line(kPalWhite, 175, 87, 175, 471);

    const uint8_t n1 = in.g_n1_set_mode, spd = in.g_spd_ref_mode;
    const bool gnd = ground(in), in_air = air(in);
    auto button = [&](int32_t item, float bcx, float bcy, const char* label, bool selected, bool available,
                      float width = 66) {
        draw_button(k, Button{item, bcx, bcy, bcx + 10, label, selected, available, width}, hovered);
    };
    // Paints the frame and returns the box, so when the call is an argument of draw_value the
    // frame is down before the text goes on top, and both use the same active state.
    auto box = [&](int32_t item, float bx, float by, float w, float text_x, bool active, uint8_t edit) {
        Box b{item, bx, by, w, text_x, active, edit != 0};
        draw_box_frame(k, b, hovered);
        return b;
    };

    button(1, 35, 120, "AUTO", n1 == kN1SetAuto, true);
    button(2, 35, 166, "BOTH", n1 == kN1SetBoth, true);
    draw_value(k, box(3, 109, 155, 46, 132.5f, n1 == kN1SetBoth, in.g_n1_both_edit), in.g_n1_set_both, "%.1f", false);
    button(5, 35, 212, "ENG 1", n1 == kN1SetEng1, true);
    draw_value(k, box(6, 109, 201, 46, 132.5f, n1 == kN1SetEng1, in.g_n1_eng1_edit), in.g_n1_set_eng1, "%.1f", false);
    button(8, 35, 258, "ENG 2", n1 == kN1SetEng2, true);
    draw_value(k, box(9, 109, 247, 46, 132.5f, n1 == kN1SetEng2, in.g_n1_eng2_edit), in.g_n1_set_eng2, "%.1f", false);
    button(11, 35, 304, "SET", n1 == kN1SetManual, true);

    button(12, 210, 120, "AUTO", spd == kSpdRefAuto, true);
    button(13, 210, 166, "V1", spd == kSpdRefV1, gnd);
    Box v1 = box(14, 284, 155, 46, 307.5f, spd == kSpdRefV1 && gnd, in.g_spd_v1_edit);
    // An active V1 box already requires both sides on the ground, so the dashes appear whenever
    // either side is off it. VR follows the same rule.
    draw_value(k, v1, in.g_spd_ref_v1, "%.0f", !v1.active && (!in.g_on_ground[0] || !in.g_on_ground[1]));
    button(16, 210, 212, "VR", spd == kSpdRefVr, gnd);
    Box vr = box(17, 284, 201, 46, 307.5f, spd == kSpdRefVr && gnd, in.g_spd_vr_edit);
    draw_value(k, vr, in.g_spd_ref_vr, "%.0f", !vr.active && (!in.g_on_ground[0] || !in.g_on_ground[1]));
    button(19, 210, 258, in.g_options.UNIT ? "WT LBS" : "WT KGS", spd == kSpdRefWt, true, 70);
    draw_weight(k, in, box(20, 275, 247, 55, 307.5f, spd == kSpdRefWt, in.g_spd_wt_edit));
    button(22, 210, 304, "VREF", spd == kSpdRefVref, in_air);
    Box vref = box(23, 284, 293, 46, 307.5f, spd == kSpdRefVref && in_air, in.g_spd_vref_edit);
    // The reverse of V1: VREF shows a number only when both sides are in the air.
    draw_value(k, vref, in.g_spd_ref_vref, "%.0f", !vref.active && (in.g_on_ground[0] || in.g_on_ground[1]));
    // No label is passed; the triangle outlined next stands in its place.
    button(25, 210, 350, nullptr, spd == kSpdRefMarker, true);
    const gfx::PointF marker[3] = {{k.x0 + 224, 351}, {k.x0 + 242, 345}, {k.x0 + 242, 357}};
    gfx::draw_polygon(k.g, k.pen(kPalWhite), marker, 3);
    draw_value(k, box(26, 284, 339, 46, 307.5f, spd == kSpdRefMarker, in.g_spd_marker_edit), in.g_spd_ref_marker,
               "%.0f", false);
    button(28, 210, 396, "SET", spd == kSpdRefManual, true);

    // Comes last so the cursor lies over the buttons and boxes.
    if (cursor) draw_cursor(k, unit, float(cx), float(cy));
}

}  // namespace

// The records change on the simulator's thread: each page copies what it reads under the state lock (the kit
// takes the unit's palette and size there too) and draws from the copy after.
void draw_hydraulic_page(gfx::Graphics g, int32_t unit, int32_t source_side, int32_t half) {
    // Must precede the copy, which indexes g_display_units with unit.
    if (unit < 0 || unit > 3 || !g) return;
    const int32_t side = source_side == 1 ? 1 : 0;
    // Each drawing thread reuses its own copy, so threads do not overwrite one another's inputs.
    // It is refilled on every call, and nothing carries over.
    static thread_local LowerPageInputs in;
    // The optional lets the kit be built inside the locked block and still be used after the lock
    // is released.
    std::optional<DuDrawKit> kit;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        lower_page_inputs_take(in, unit, half == 1 ? 1 : 0);
        kit.emplace(g, unit, half);
    }
    DuDrawKit& k = *kit;
    draw_systems(k, in, side);
    draw_gear(k, in);
    draw_surfaces(k, in);
}

void draw_n1_speed_ref_page(gfx::Graphics g, int32_t unit, int32_t, int32_t half) {
    if (unit < 0 || unit > 3 || !g) return;
    half = half == 1 ? 1 : 0;
    static thread_local LowerPageInputs in;
    std::optional<DuDrawKit> kit;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The copy must be taken first, because the selection update below uses its hovered item.
        // It runs under the same lock, so no other holder of the lock can come between the two.
        lower_page_inputs_take(in, unit, half);
        kit.emplace(g, unit, half);
        // The selection follows the item under the cursor the picture shows; the picture reads the copy.
        du_page_selection_update(unit, half, in.hovered);
    }
    draw_n1_page(*kit, in, unit);
}
