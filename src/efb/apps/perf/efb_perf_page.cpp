/*
 * Draws the performance page of one unit and supplies the text, caption, typed-box and push-button
 * helpers that its views share. efb_draw_performance makes a set of drawing tools, hands it to the
 * view chosen by perf_view and then releases it, so the tools live for one draw. Drawing also
 * writes back into the unit: the airport view and the entries set button states, and a push button
 * notes itself when the pointer is over it.
 */
#include "efb/apps/perf/efb_perf_draw.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "base/numeric.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "sim/sim_mirror.h"

namespace gfx = plat::gfx;

namespace {

// Values of perf_view. 0 shows the entries with their results; a value not listed here also falls
// to the entries, but without results.
enum Section : int32_t { kSectionWeightAndBalance = 1, kSectionAirport = 2 };
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kMetresPerFoot = 0.3048;   // the runway rows' lengths are metres from feet
constexpr int32_t kCursorPeriod = 16, kCursorOn = 8;
constexpr float kTitleX = 223.5f, kTitleY = 10.0f;

void state(EfbUnit& u, int32_t id, uint8_t s) { u.button_state[id] = s; }

// Airport section: the selected runway's airport, its declared distances and the obstacle table's headings.
void airport_section_buttons(EfbUnit& u) {
    state(u, 74, kStateSelected);
    state(u, 76, kStateDisabled);
    state(u, 77, kStateDisabled);
    state(u, 78, kStateDisabled);
    state(u, 228, kStateUsable);
}

void distance_text(char* out, size_t size, double feet, uint8_t in_feet) {
    // Format and number switch together: 9000 ft prints as 9000 ft, or 9000 / 3.2808399 = 2743.2
    // as 2743 m.
    std::snprintf(out, size, in_feet ? "%d ft" : "%d m", perf_display_int(in_feet ? feet : feet / kFeetPerMetre));
}

}  // namespace

void perf_tools_make(PerfTools& t, gfx::Graphics g, const EfbUnit& u) {
    auto colour = [&](int32_t slot) { return efb_colour_argb(u, slot); };
    t.g = g;
    // The shared tools must come first, because the fonts below are created from t.family, which
    // this function does not set itself.
    efb_draw_tools_make(t, u);
    t.grey_pen = gfx::pen_create(colour(kEfbDarkGrey), 2);
    t.green_pen = gfx::pen_create(colour(kEfbGreen), 2);
    t.amber_pen = gfx::pen_create(colour(kEfbAmber), 2);
    t.amber = gfx::brush_solid(colour(kEfbAmber));
    t.magenta = gfx::brush_solid(colour(kEfbMagenta));
    t.f12 = gfx::font_create(t.family, 12);
    t.f14 = gfx::font_create(t.family, 14);
    t.f16 = gfx::font_create(t.family, 16);
}

// Undoes perf_tools_make, its own tools first and the shared ones last. A tool added there must be
// deleted here too, or it leaks at every draw.
void perf_tools_release(PerfTools& t) {
    for (gfx::Font f : {t.f12, t.f14, t.f16}) gfx::font_delete(f);
    for (gfx::Brush b : {t.amber, t.magenta}) gfx::brush_delete(b);
    for (gfx::Pen p : {t.grey_pen, t.green_pen, t.amber_pen}) gfx::pen_delete(p);
    efb_draw_tools_release(t);
}

void perf_text(const PerfTools& t, const char* text, gfx::Font font, float x, float y, int32_t align,
               gfx::Brush brush) {
    // Indexed by alignment, so the order follows kEfbLeft, kEfbCentre, kEfbRight. A null text or
    // font, or an alignment outside that range, draws nothing.
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle, gfx::kAlignCentre, gfx::kAlignRightMiddle};
    if (!text || !font || align < kEfbLeft || align > kEfbRight) return;
    gfx::draw_string(t.g, text, font, x, y, kAnchors[align], brush);
}

// Blanks the background behind the text, so a caption centred on a frame's edge interrupts the
// line. The frame must therefore be drawn before its caption.
void perf_caption(const PerfTools& t, const char* text, float x, float y) {
    const gfx::SizeF size = gfx::measure_string(t.g, text, t.font15);
    gfx::fill_rectangle(t.g, t.background, x - 2, y - size.height / 2, size.width + 2, size.height);
    perf_text(t, text, t.font15, x, y, kEfbLeft, t.white);
}

bool perf_pointer_in(const EfbUnit& u, double x, double y, double w, double h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

// Adds a half and drops the fraction, so 2743.2 gives 2743 and 2743.6 gives 2744.
int32_t perf_display_int(double v) { return saturate_to_i32(std::trunc(v + 0.5)); }

bool perf_cursor_shown() {
    // Ticks 0 to 7 of each 16 show the cursor and 8 to 15 hide it: tick 40 leaves 8, so it is
    // hidden.
    return saturate_to_i32(std::trunc(g_tok_tick18.value.n)) % kCursorPeriod < kCursorOn;
}

void perf_box_value(const PerfTools& t, const EfbUnit& u, int32_t field, const char* stored, bool imported,
                    gfx::Font font, float x, float y) {
    if (field <= 0 || field > kEfbEntryFields) return;
    const char* typed = u.entry_text[field];
    char text[kEfbEntryTextSize + 2];
    // The box being edited shows its typed text even when that is empty, so the stored value
    // disappears as soon as editing starts.
    if (u.entry_field == field) {
        std::snprintf(text, sizeof text, "%.15s%s", typed, perf_cursor_shown() ? "|" : "");
        perf_text(t, text, font, x, y, kEfbLeft, t.white);
    } else if (typed[0]) {
        perf_text(t, typed, font, x, y, kEfbLeft, t.white);
    } else if (stored) {
        // Magenta is kept for an imported stored value; typed text replaces it in white.
        perf_text(t, stored, font, x, y, kEfbLeft, imported ? t.magenta : t.white);
    }
}

void perf_diamond(const PerfTools& t, gfx::Brush brush, float cx, float cy, float size) {
    const gfx::PointF p[] = {{cx - size, cy}, {cx, cy - size}, {cx + size, cy}, {cx, cy + size}};
    gfx::fill_polygon(t.g, brush, p, 4);
}

void perf_push_button(const PerfTools& t, EfbUnit& u, gfx::Font font, int32_t id, float x, float y, float w, float h,
                      const char* label) {
    // A button in a state other than usable gets a cyan outline and returns before the pointer
    // test, so it cannot become the hot button.
    if (u.button_state[id] != kStateUsable) {
        gfx::draw_rectangle(t.g, t.cyan_pen, x, y, w, h);
        perf_text(t, label, font, x + w / 2, y + h / 2, kEfbCentre, t.cyan);
        return;
    }
    const bool flashing = u.pressed_button == id && u.press_count[id] > 0;
    gfx::fill_rectangle(t.g, flashing ? t.dark_green : t.grey, x, y, w, h);
    perf_text(t, label, font, x + w / 2, y + h / 2, kEfbCentre, t.white);
    if (perf_pointer_in(u, x, y, w, h)) {
        // Recorded while drawing, so where buttons overlap the one drawn last wins.
        u.hot_button_draw = id;
        gfx::draw_rectangle(t.g, t.white_pen, x, y, w, h);
    }
}

void perf_draw_airport(const PerfTools& t, EfbUnit& u) {
    airport_section_buttons(u);
    const bool takeoff = u.perf_side == 0;
    const EfbRunwayRow* rows = takeoff ? u.takeoff_runways : u.landing_runways;
    const int32_t count = takeoff ? u.takeoff_runway_count : u.landing_runway_count;
    const int32_t selected = takeoff ? u.takeoff.runway : u.landing.runway;
    // Without a selected runway the labels stand alone: nothing is read outside the list.
    const bool has_runway = selected >= 0 && selected < count && selected < kEfbRunwayRows;
    const EfbRunwayRow* r = has_runway ? &rows[selected] : nullptr;
    const uint8_t feet = u.settings.distance_unit == 1;
    char text[96];
    perf_text(t, "PERFORMANCE - AIRPORT", t.font15, kTitleX, kTitleY, kEfbCentre, t.white);

    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 40, 277, 35);
    if (r) {
        // The precisions cap both names, so the line is at most 5 + 2 + 29 + 1 = 37 characters and
        // fits the buffer.
        std::snprintf(text, sizeof text, "%.5s (%.29s)", rows[0].airport_ident, r->airport_name);
        perf_caption(t, text, 90, 40);
    }
    perf_text(t, "Elevation: ", t.font15, 223.5f, 60, kEfbRight, t.white);
    if (r) {
        const bool height_feet = u.settings.height_unit == 1;
        std::snprintf(text, sizeof text, height_feet ? "%d ft" : "%d m",
                      perf_display_int(height_feet ? r->elevation_ft : r->elevation_ft / kFeetPerMetre));
        perf_text(t, text, t.font15, 223.5f, 60, kEfbLeft, t.white);
    }

    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 100, 277, 115);
    if (r) {
        std::snprintf(text, sizeof text, "RUNWAY %.5s", r->ident);
        perf_caption(t, text, 90, 100);
    }
    struct Row {
        const char* label;
        float y;
        bool length;
    };
    static constexpr Row kRows[] = {{"TORA: ", 120, true}, {"TODA: ", 140, false}, {"ASDA: ", 160, true},
                                    {"Slope: ", 180, false}, {"LDA: ", 200, true}};
    for (const Row& row : kRows) {
        perf_text(t, row.label, t.font15, 223.5f, row.y, kEfbRight, t.white);
        if (!r || !row.length) continue;
        // The row holds metres while distance_text takes feet: 2743.2 / 0.3048 = 9000.
        distance_text(text, sizeof text, r->length_m / kMetresPerFoot, feet);
        perf_text(t, text, t.font15, 223.5f, row.y, kEfbLeft, t.white);
    }

    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 240, 277, 341);
    perf_caption(t, "OBSTACLES", 90, 240);
    const char* columns[3][3] = {{"Height Above", "Start of", feet ? "Runway (ft)" : "Runway (m)"},
                                 {"Distance from", "Start of", feet ? "Runway (ft)" : "Runway (m)"},
                                 {"Lateral", "Offset", feet ? "(ft)" : "(m)"}};
    const float xs[3] = {133.5f, 238.5f, 333.5f};
    for (int c = 0; c < 3; ++c)
        for (int line = 0; line < 3; ++line)
            perf_text(t, columns[c][line], t.f14, xs[c], 260.0f + 15 * line, kEfbCentre, t.white);
}

void efb_draw_performance(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    PerfTools t{};
    perf_tools_make(t, g, u);
    if (u.perf_view == kSectionAirport) {
        perf_draw_airport(t, u);
    } else if (u.perf_view == kSectionWeightAndBalance) {
        perf_draw_weight_and_balance(t, u);
    } else {
        perf_draw_entries(t, u);
        // The results lie below the entries, where the frame extends only while the keyboard is
        // hidden.
        if (!u.keyboard_flag && u.perf_view == 0) perf_draw_results(t, u);
    }
    state(u, 76, kStateDisabled);
    perf_offer_list_items(u);
    // Nothing between making and releasing the tools returns early; a return added there would
    // leak them.
    perf_tools_release(t);
}
