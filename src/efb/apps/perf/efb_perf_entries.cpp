// The takeoff and landing entries of the PERFORMANCE page: every box with its value, the boxes each mode
// offers, and the rule that enables CALC.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/apps/perf/efb_perf_entries.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// The values index EfbUnit::entry_text and are compared with entry_field, so a box, its typed text
// and the box being edited share one number. They start at 1 because perf_box_value draws nothing
// for a field of 0 or less.
enum Field : int32_t {
    kFieldTakeoffWind = 1, kFieldTakeoffOat, kFieldTakeoffQnh, kFieldTakeoffWeight, kFieldSelTemp, kFieldCg,
    kFieldLandingWind, kFieldLandingOat, kFieldLandingQnh, kFieldLandingWeight, kFieldVrefAdd,
};
// Condition codes whose depth is shown. They are 1-based positions in kConditionNames, so 4 is
// SLUSH, and must move with that table.
enum Condition : int32_t { kStandingWater = 3, kSlush = 4, kDrySnow = 6 };
// Wind speed, OAT and QNH count as set when strictly above this, so 0 and ordinary frosts are real
// values while -100 itself is empty.
constexpr double kNotSet = -100.0;
constexpr double kKnotsToMps = 1852.0 / 3600.0;
// The TOGW result converts with the same 0.453592. If one factor changed alone, the entry and the
// result could round to different pounds.
constexpr double kFormerLbPerKg = 1 / 0.453592;   // the entries' weight conversion
constexpr int32_t kNncStabTrim = 16;
// Names of this length or longer, here STNDNG WTR and CMPCT SNOW with 10 characters each, are
// drawn in font15 instead of f16.
constexpr int32_t kLongConditionName = 10;
constexpr float kLeftLabelX = 129, kRightLabelX = 322;
constexpr float kLeftValueX = 130, kRightValueX = 232, kLeftPlaceholderX = 128, kRightPlaceholderX = 230;

constexpr const char* kConditionNames[] = {"DRY", "WET", "STNDNG WTR", "SLUSH", "CMPCT SNOW", "DRY SNOW", "WET ICE"};
constexpr const char* kRatings[] = {"TO", "TO-1", "TO-2"};
constexpr const char* kTakeoffFlaps[] = {"FLAP 1", "FLAP 5", "FLAP 10", "FLAP 15", "FLAP 25"};
constexpr const char* kLandingFlaps[] = {"FLAP 15", "FLAP 30", "FLAP 40"};
constexpr const char* kPacks[] = {"A/C OFF", "A/C ON"};
constexpr const char* kAntiIce[] = {"A/I OFF", "ENG", "ENG+WING"};
constexpr const char* kBrakes[] = {"A/B 1", "A/B 2", "A/B 3", "A/B MAX"};
constexpr const char* kReversers[] = {"ALL OP", "ONE INOP", "ALL INOP"};

template <size_t N>
const char* pick(const char* const (&names)[N], int32_t value) {
    // Zero, negative and too large values give nullptr, which callers turn into a placeholder or a
    // blank box. With kRatings, 2 gives TO-1 and 4 gives nullptr.
    return value >= 1 && value <= int32_t(N) ? names[value - 1] : nullptr;
}

// What one draw of the entries works from.
struct Mode {
    bool takeoff, enroute, dispatch;
    int32_t nnc;
    const EfbRunwayRow* runways;
    int32_t runway_count, runway;
    const uint8_t* marks;
};

// Derives the mode in one place, so that the drawing code and efb_calc_ready agree on it. The
// runway and mark pointers are borrowed from the unit, not copied.
Mode mode_of(const EfbUnit& u) {
    Mode m{};
    m.takeoff = u.perf_side == 0;
    m.enroute = !m.takeoff && u.landing_non_normal_mode != 0;
    m.dispatch = !m.takeoff && !m.enroute;
    m.nnc = u.landing.non_normal;
    m.runways = m.takeoff ? u.takeoff_runways : u.landing_runways;
    m.runway_count = m.takeoff ? u.takeoff_runway_count : u.landing_runway_count;
    m.runway = m.takeoff ? u.takeoff.runway : u.landing.runway;
    m.marks = m.takeoff ? u.takeoff_marks : u.landing_marks;
    return m;
}

// Runway indices are zero-based, so 0 is a valid choice and a negative one means none. The index
// is held below both the list's count and the row capacity, so callers may read
// m.runways[m.runway] once this returns true.
bool runway_selected(const Mode& m) {
    return m.runway_count > 0 && m.runway >= 0 && m.runway < m.runway_count && m.runway < kEfbRunwayRows;
}

void state(EfbUnit& u, int32_t id, uint8_t s) { u.button_state[id] = s; }

gfx::Brush list_brush(const PerfTools& t, const Mode& m, int32_t mark) { return m.marks[mark] ? t.magenta : t.green; }

// A list box: grey with its marker, or, unavailable, a cyan outline and marker with its button disabled.
void list_box(const PerfTools& t, float x, float y, float w, float h, float tip_x, float c, bool available) {
    // The marker points right, its base 10 to the left of the tip. Callers set the button's state
    // themselves and must use the same availability as for the box.
    const float base_x = tip_x - 10;
    if (available) {
        gfx::fill_rectangle(t.g, t.grey, x, y, w, h);
        const gfx::PointF marker[] = {{tip_x, c}, {base_x, c - 7}, {base_x, c + 7}};
        gfx::fill_polygon(t.g, t.background, marker, 3);
    } else {
        gfx::draw_rectangle(t.g, t.cyan_pen, x + 1, y + 1, w - 2, h - 2);
        const gfx::PointF marker[] = {{tip_x - 1, c}, {base_x + 1, c - 6}, {base_x + 1, c + 6}};
        gfx::draw_polygon(t.g, t.cyan_pen, marker, 3);
    }
}

// A typed box: its outline, then what it shows.
void typed_box(const PerfTools& t, const EfbUnit& u, float x, float y, float w, float h, int32_t field,
               const char* stored, bool imported, float text_x, float text_y) {
    gfx::draw_rectangle(t.g, t.grey_pen, x, y, w, h);
    perf_box_value(t, u, field, stored, imported, t.f16, text_x, text_y);
}

void label(const PerfTools& t, const char* text, float y, bool left_column) {
    perf_text(t, text, t.f16, left_column ? kLeftLabelX : kRightLabelX, y, left_column ? kEfbRight : kEfbLeft,
              t.white);
}

void draw_frame(const PerfTools& t, const EfbUnit& u) {
    // With the keyboard up the frame stops at y 42 + 333 = 375. Otherwise it runs on to 586, and a
    // line at 375 parts the entries from the results area below.
    if (u.keyboard_flag) {
        gfx::draw_rectangle(t.g, t.cyan_pen, 85, 42, 277, 333);
    } else {
        gfx::draw_rectangle(t.g, t.cyan_pen, 85, 42, 277, 544);
        gfx::draw_line(t.g, t.cyan_pen, 85, 375, 362, 375);
    }
    gfx::draw_line(t.g, t.cyan_pen, 224, 44, 224, 330);
    gfx::draw_line(t.g, t.cyan_pen, 85, 330, 362, 330);
}

void draw_condition(const PerfTools& t, const EfbUnit& u, const Mode& m) {
    const int32_t condition = m.takeoff ? u.takeoff.condition : u.landing.condition;
    const char* name = pick(kConditionNames, condition);
    if (!name) {
        perf_text(t, "CONDITION", t.f16, kLeftPlaceholderX, 191.5f, kEfbLeft, t.white);
        return;
    }
    const gfx::Font font = std::strlen(name) >= kLongConditionName ? t.font15 : t.f16;
    const gfx::Brush brush = list_brush(t, m, kMarkCondition);
    const double depth = m.takeoff ? u.takeoff_depth : u.landing_depth;
    // The depth is printed as stored: the distance unit selects the format and the unit letters
    // but converts nothing.
    const bool inches = (m.takeoff ? u.takeoff_distance_unit : u.landing_distance_unit) != 0;
    // With a depth, the name moves up 7 and the depth sits 6 below the usual centre of 191.5.
    // Slush with a depth of 3 in mm shows SLUSH over (3 mm); a wet runway, or a depth of 0, shows
    // the name alone.
    if ((condition == kStandingWater || condition == kSlush || condition == kDrySnow) && depth > 0) {
        char text[32];
        std::snprintf(text, sizeof text, inches ? "(%.2f in)" : "(%.0f mm)", depth);
        perf_text(t, name, font, kLeftValueX, 184.5f, kEfbLeft, brush);
        perf_text(t, text, t.f14, kLeftValueX, 197.5f, kEfbLeft, brush);
    } else {
        perf_text(t, name, font, kLeftValueX, 191.5f, kEfbLeft, brush);
    }
}

void draw_left_column(const PerfTools& t, EfbUnit& u, const Mode& m) {
    const bool airport = m.runway_count > 0;
    label(t, "ARPT", 80.5f, true);
    gfx::fill_rectangle(t.g, t.grey, 128, 64, 90, 30);
    state(u, 82, kStateUsable);
    if (airport)
        perf_text(t, m.runways[0].airport_ident, t.f16, kLeftValueX, 80.5f, kEfbLeft, list_brush(t, m, kMarkRunways));
    else
        perf_text(t, "ARPT SEARCH", t.f16, kLeftPlaceholderX, 80.5f, kEfbLeft, t.white);

    label(t, "RWY", 117.5f, true);
    // A runway can be chosen only from a loaded list, so the box, its button state and the
    // placeholder's colour follow the airport flag together.
    list_box(t, 128, 101, 90, 30, 215, 116.5f, airport);
    state(u, 83, airport ? kStateUsable : kStateDisabled);
    if (runway_selected(m))
        perf_text(t, m.runways[m.runway].ident, t.f16, kLeftValueX, 117.5f, kEfbLeft, list_brush(t, m, kMarkRunway));
    else
        perf_text(t, "RUNWAYS", t.f16, kLeftPlaceholderX, 117.5f, kEfbLeft, airport ? t.white : t.cyan);

    if (m.takeoff) {
        label(t, "INTX", 154.5f, true);
        list_box(t, 128, 138, 90, 30, 215, 153.5f, false);
        state(u, 113, kStateDisabled);
        perf_text(t, "INTX LIST", t.f16, kLeftPlaceholderX, 154.5f, kEfbLeft, t.cyan);
    }

    label(t, "COND", 191.5f, true);
    list_box(t, 128, 175, 90, 30, 215, 190.5f, true);
    state(u, 114, kStateUsable);
    draw_condition(t, u, m);

    // One buffer serves the wind, OAT and QNH boxes in turn. The text functions empty it first, so
    // a value not set reaches typed_box as nullptr rather than as the previous box's text.
    char text[32];
    const EfbTakeoffInputs& to = u.takeoff;
    const EfbLandingInputs& ld = u.landing;
    label(t, "WIND", 228.5f, true);
    efb_wind_text(text, sizeof text, m.takeoff ? to.wind_dir : ld.wind_dir, m.takeoff ? to.wind_speed : ld.wind_speed,
                  u.settings.wind_speed_unit, m.takeoff);
    typed_box(t, u, 129, 216, 88, 24, m.takeoff ? kFieldTakeoffWind : kFieldLandingWind, text[0] ? text : nullptr,
              m.marks[kMarkWind], 131, 228.5f);
    state(u, 122, kStateUsable);

    label(t, "OAT", 265.5f, true);
    efb_oat_text(text, sizeof text, m.takeoff ? to.oat : ld.oat,
                 (m.takeoff ? u.takeoff_oat_letter : u.landing_oat_letter) == 'F');
    typed_box(t, u, 129, 252, 88, 24, m.takeoff ? kFieldTakeoffOat : kFieldLandingOat, text[0] ? text : nullptr,
              m.marks[kMarkOat], 131, 265.5f);
    state(u, 123, kStateUsable);

    label(t, "QNH", 302.5f, true);
    efb_qnh_text(text, sizeof text, m.takeoff ? to.qnh : ld.qnh, (m.takeoff ? to.qnh_unit : ld.qnh_unit) == 1);
    typed_box(t, u, 129, 289, 88, 24, m.takeoff ? kFieldTakeoffQnh : kFieldLandingQnh, text[0] ? text : nullptr,
              m.marks[kMarkQnh], 131, 302.5f);
    state(u, 124, kStateUsable);
}

// A right-column list row: its box, its button's state, and its value or placeholder.
void list_row(const PerfTools& t, EfbUnit& u, const char* row_label, float y, float box_y, int32_t id,
              bool available, const char* value, gfx::Brush value_brush, const char* placeholder,
              gfx::Font placeholder_font) {
    label(t, row_label, y, false);
    list_box(t, 230, box_y, 90, 30, 318, y - 1, available);
    state(u, id, available ? kStateUsable : kStateDisabled);
    // An unavailable row still shows its value, but in cyan. With neither a value nor a
    // placeholder the box stays blank.
    if (value)
        perf_text(t, value, t.f16, kRightValueX, y, kEfbLeft, available ? value_brush : t.cyan);
    else if (placeholder)
        perf_text(t, placeholder, placeholder_font, kRightPlaceholderX, y, kEfbLeft, available ? t.white : t.cyan);
}

// A two-line text is split 7 above and 7 below the row's centre of 302.5: code 14 puts ENG INOP at
// 295.5 and F15 at 309.5. The placeholder for 0 is white and starts two further left than a chosen
// configuration.
void draw_nnc(const PerfTools& t, EfbUnit& u, const Mode& m) {
    label(t, "NNC", 302.5f, false);
    list_box(t, 230, 286, 90, 30, 318, 301.5f, true);
    state(u, 200, kStateUsable);
    const EfbNncText n = efb_nnc_box_text(m.nnc);
    if (m.nnc <= 0) {
        perf_text(t, n.first, t.f16, kRightPlaceholderX, 302.5f, kEfbLeft, t.white);
    } else if (!n.second) {
        perf_text(t, n.first, t.f16, kRightValueX, 302.5f, kEfbLeft, t.green);
    } else {
        perf_text(t, n.first, t.f16, kRightValueX, 295.5f, kEfbLeft, t.green);
        perf_text(t, n.second, t.f16, kRightValueX, 309.5f, kEfbLeft, t.green);
    }
}

void draw_right_column(const PerfTools& t, EfbUnit& u, const Mode& m) {
    // A non-normal configuration fixes the landing's own settings: their boxes are not offered.
    const bool configured = m.enroute && m.nnc > 1;
    if (m.takeoff) {
        list_row(t, u, "RTG", 80.5f, 64, 125, true, pick(kRatings, u.takeoff.rating),
                 list_brush(t, m, kMarkRating), "THRUST RTG", t.font15);
        label(t, "ATM", 117.5f, false);
        char text[16];
        if (u.takeoff.weight > 0) {
            // Temperatures below -99 mean that none is assumed and read MAX. Others lose their
            // fraction, so 45.8 reads 45.
            if (u.takeoff.assumed_temp < -99) std::snprintf(text, sizeof text, "MAX");
            else std::snprintf(text, sizeof text, "%d", int(u.takeoff.assumed_temp));
            typed_box(t, u, 231, 104, 88, 24, kFieldSelTemp, text, false, 233, 117.5f);
            state(u, 130, kStateUsable);
        } else {
            // Without a weight there is nothing to search an assumed temperature for.
            gfx::draw_rectangle(t.g, t.cyan_pen, 231, 102, 88, 28);
            perf_text(t, "MAX", t.f16, 233, 117.5f, kEfbLeft, t.cyan);
        }
    } else if (m.enroute) {
        list_row(t, u, "REV", 80.5f, 64, 196, !configured, pick(kReversers, u.landing_reverser), t.green,
                 "REV CONFIG", t.font15);
    }
    // The stored flap number is a position in the side's own table: 2 is FLAP 5 for takeoff but
    // FLAP 30 for landing.
    const char* flap = m.takeoff ? pick(kTakeoffFlaps, u.takeoff.flaps) : pick(kLandingFlaps, u.landing.flaps);
    const int32_t flap_value = m.takeoff ? u.takeoff.flaps : u.landing.flaps;
    list_row(t, u, "FLAP", 154.5f, 138, 131, !configured, flap, list_brush(t, m, kMarkFlaps),
             flap_value == 0 ? "FLAP CONFIG" : nullptr, t.f14);
    list_row(t, u, "A/C", 191.5f, 175, 137, !configured,
             pick(kPacks, m.takeoff ? u.takeoff.packs : u.landing_packs), t.green, "A/C CONFIG", t.font15);
    list_row(t, u, "A/I", 228.5f, 212, 140, !configured,
             pick(kAntiIce, m.takeoff ? u.takeoff.anti_ice : u.landing_anti_ice), t.green, "A/I CONFIG", t.font15);
    if (!m.takeoff)
        list_row(t, u, "BRKS", 265.5f, 249, 144, !configured, pick(kBrakes, u.landing.autobrake), t.green, "BRAKES",
                 t.f16);
    if (m.enroute) draw_nnc(t, u, m);
}

void draw_bottom_row(const PerfTools& t, EfbUnit& u, const Mode& m) {
    char text[32];
    const bool lb = u.settings.weight_unit == 1;
    const double weight = m.takeoff ? u.takeoff.weight : u.landing.weight;
    const bool weight_drawn = m.takeoff || m.enroute;
    if (weight_drawn) {
        // The label ends where the box starts. The landing box sits 20 further left, which leaves
        // more room for the wider VREF ADD label.
        const float x = m.takeoff ? 199 : 179;
        perf_text(t, m.takeoff ? "Takeoff Weight" : "Landing Wt", t.f16, x, 353, kEfbRight, t.white);
        efb_weight_text(text, sizeof text, weight, lb);
        typed_box(t, u, x, 341, 63, 23, m.takeoff ? kFieldTakeoffWeight : kFieldLandingWeight,
                  text[0] ? text : nullptr, m.marks[kMarkWeight], x + 2, 353);
    }
    // DISPATCH does not show the weight: its hit box is left without a state there.
    if (weight_drawn) state(u, 129, kStateUsable);
    if (m.takeoff) {
        perf_text(t, "CG(%)", t.f16, 315, 353, kEfbRight, t.white);
        // The text is written and passed under the same test, so a CG not set draws an empty box
        // instead of the weight left in the buffer.
        if (u.takeoff_cg > 0) std::snprintf(text, sizeof text, "%.1f", u.takeoff_cg);
        typed_box(t, u, 315, 341, 38, 23, kFieldCg, u.takeoff_cg > 0 ? text : nullptr, m.marks[kMarkCg], 317, 353);
        state(u, 149, kStateUsable);
    } else {
        perf_text(t, "VREF ADD", t.f16, 315, 353, kEfbRight, t.white);
        // Zero is a real additive and reads 0; a negative one means not set. Weight and CG differ,
        // as for them 0 already means not set.
        if (u.vref_add >= 0) std::snprintf(text, sizeof text, "%d", int(u.vref_add));
        typed_box(t, u, 315, 341, 38, 23, kFieldVrefAdd, u.vref_add >= 0 ? text : nullptr, false, 317, 353);
        state(u, 194, kStateUsable);
    }
}

const char* kTitles[] = {"PERFORMANCE - TAKEOFF", "PERFORMANCE - LANDING - ENROUTE",
                         "PERFORMANCE - LANDING - DISPATCH"};

}  // namespace

void efb_wind_text(char* out, size_t size, double direction, double speed_kt, uint8_t knots, bool takeoff) {
    out[0] = 0;
    // The negated test also turns NaN into an empty text, which a plain <= would let through.
    if (!(speed_kt > kNotSet)) return;
    if (knots) {
        // A negative direction means none was given, so the speed stands alone. Direction 90 at 12
        // kt gives 090/12 KT.
        if (direction >= 0) std::snprintf(out, size, "%03.0f/%.0f KT", direction, speed_kt);
        else std::snprintf(out, size, "%.0f KT", speed_kt);
        return;
    }
    // 20 kt becomes 20 x 0.5144 = 10.29 m/s and shows as 10.
    const double mps = speed_kt * kKnotsToMps;
    // Without a direction both sides get two blanks before the unit; with one, takeoff has a
    // single blank.
    if (direction < 0) std::snprintf(out, size, "%.0f  M/S", mps);
    else std::snprintf(out, size, takeoff ? "%03.0f/%.0f M/S" : "%03.0f/%.0f  M/S", direction, mps);
}

void efb_oat_text(char* out, size_t size, double oat_c, bool fahrenheit) {
    out[0] = 0;
    if (!(oat_c > kNotSet)) return;
    if (fahrenheit) std::snprintf(out, size, "%.0f F", oat_c * 1.8 + 32);
    else std::snprintf(out, size, "%.0f C", oat_c);
}

void efb_qnh_text(char* out, size_t size, double qnh, bool inches) {
    out[0] = 0;
    if (!(qnh > kNotSet)) return;
    // The value is already in its own unit, so the flag picks the format and does not convert:
    // 29.92 reads 29.92 IN HG and 1013 reads 1013.0 HPa.
    std::snprintf(out, size, inches ? "%.2f IN HG" : "%.1f HPa", qnh);
}

void efb_weight_text(char* out, size_t size, double weight_kg, bool lb) {
    out[0] = 0;
    if (!(weight_kg > 0)) return;
    // 60000 kg reads 60000, or 60000 / 0.453592 = 132277 in lb. The unit itself is not written.
    std::snprintf(out, size, "%.0f", lb ? weight_kg * kFormerLbPerKg : weight_kg);
}

EfbNncText efb_nnc_box_text(int32_t nnc) {
    // The configuration code is the index, so entries must keep their places. The assertion below
    // checks the count, not the order.
    static constexpr EfbNncText kTexts[] = {
        {"NON NORM", nullptr},     {"NONE", nullptr},          {"ALL FLAPS", "UP"},      {"ANTISKID", "INOP F15"},
        {"ANTISKID", "INOP F30"},  {"ANTISKID", "INOP F40"},   {"FLT CTRL", "JAM"},      {"LE FLAPS", "TRAN"},
        {"HYD SYS A", "INOP F15"}, {"HYD SYS A", "INOP F30"},  {"HYD SYS A", "INOP F40"}, {"HYD A+B", "INOP F15"},
        {"HYD B", "INOP F15"},     {"MAN REV", "F15"},         {"ENG INOP", "F15"},      {"ENG INOP", "F30"},
        {"STAB TRIM", nullptr},    {"TE 1-10", "ASYM"},        {"TE 15-25", "ASYM"},     {"TE 30", "ASYM"},
        {"TE 1-10", "DISAGREE"},   {"TE 15-25", "DISAGREE"},   {"TE 30-40", "DISAGREE"}, {"TE FLAPS", "UP"},
    };
    static_assert(std::size(kTexts) == 24);
    return nnc >= 0 && nnc < int32_t(std::size(kTexts)) ? kTexts[nnc] : kTexts[0];
}

bool efb_calc_ready(const EfbUnit& u) {
    const Mode m = mode_of(u);
    // A box counts as filled when it has typed text, even if that is not stored yet, or a stored
    // value. The text is not parsed here.
    auto typed = [&](int32_t field, bool stored) { return u.entry_text[field][0] != 0 || stored; };
    const EfbTakeoffInputs& to = u.takeoff;
    const EfbLandingInputs& ld = u.landing;
    const bool airport = m.runway_count > 0;
    const bool runway = runway_selected(m);
    // QNH and the assumed temperature are not asked for, so leaving them empty does not block
    // CALC. List choices count from 1, and 0 is no choice.
    if (m.takeoff)
        return airport && runway && to.condition > 0 && typed(kFieldTakeoffWind, to.wind_speed > kNotSet) &&
               typed(kFieldTakeoffOat, to.oat > kNotSet) && to.rating > 0 && to.flaps > 0 && to.packs > 0 &&
               to.anti_ice > 0 && typed(kFieldTakeoffWeight, to.weight > 0) && typed(kFieldCg, u.takeoff_cg > 0);
    const bool common = airport && runway && ld.condition > 0 && typed(kFieldLandingWind, ld.wind_speed > kNotSet) &&
                        typed(kFieldLandingOat, ld.oat > kNotSet) && typed(kFieldVrefAdd, u.vref_add >= 0);
    const bool configuration = ld.flaps > 0 && u.landing_packs > 0 && u.landing_anti_ice > 0 && ld.autobrake > 0;
    // Dispatch is settled first because it shows neither the weight, the NNC nor the reverser box
    // and so cannot demand them.
    if (m.dispatch) return common && configuration;
    // Enroute needs a deliberate NNC choice: 0 is still the placeholder, while 1 is NONE and goes
    // on to need the full configuration.
    if (m.nnc == 0) return false;
    const bool weight = typed(kFieldLandingWeight, ld.weight > 0);
    // Codes above 1 disable the configuration boxes in draw_right_column, so requiring them here
    // could block CALC with no way to fill them.
    if (m.nnc > 1) return common && weight;
    return common && weight && configuration && u.landing_reverser > 0;
}

// Draws the entries and, in the same pass, writes the button states that go with what is shown, so
// a box and its button must be changed together.
void perf_draw_entries(const PerfTools& t, EfbUnit& u) {
    const Mode m = mode_of(u);
    perf_text(t, kTitles[m.takeoff ? 0 : m.enroute ? 1 : 2], t.font15, 223.5f, 10, kEfbCentre, t.white);
    draw_frame(t, u);
    state(u, 74, runway_selected(m) ? kStateUsable : kStateDisabled);
    state(u, 75, kStateDisabled);
    state(u, 77, kStateUsable);
    state(u, 78, kStateUsable);
    if (!u.keyboard_flag) {
        state(u, 79, kStateUsable);
        state(u, 80, kStateUsable);
        state(u, 81, kStateDisabled);
    }
    draw_left_column(t, u, m);
    draw_right_column(t, u, m);
    draw_bottom_row(t, u, m);
    // Tested again at each draw, so a character typed into the last empty box enables CALC the
    // next time the page is drawn.
    state(u, 150, efb_calc_ready(u) ? kStateUsable : kStateDisabled);
    perf_result_buttons(u);
}
