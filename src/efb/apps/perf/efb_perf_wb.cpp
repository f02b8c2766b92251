// The PERFORMANCE page's WT AND BAL section: the loading by tab, the weights against the variant's limits and
// the takeoff point on the operating envelope.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "base/numeric.h"
#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/apps/perf/efb_wb_model.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"

namespace gfx = plat::gfx;

namespace {

// Compared with wb_section to pick the rows drawn. kOtherTab has no rows of its own, and its
// button stays disabled unless that tab is already the current one.
enum Tab : int32_t { kPaxTab, kCargoTab, kOtherTab, kFuelTab };
constexpr int32_t kFirstZone = 3;
// Entry field numbers. A station's field is kStationField plus its index from 0, so the first
// passenger zone (3) is field 16, and the third tank is field 31. The same numbers index
// entry_text.
constexpr int32_t kStationField = 13, kTankField = 29, kTotalFuelField = 34, kTaxiField = 35, kTripField = 36;
// Button ids, built the same way as the fields: zone 3 is button 165 and the third tank is button
// 180. Station ids must stay below kTankRow, or a station and a tank would share a state.
constexpr int32_t kStationRow = 162, kTankRow = 178, kTotalFuelRow = 183, kTaxiRow = 186, kTripRow = 187;
constexpr int32_t kClear = 190;
constexpr int32_t kVariants = 5;
constexpr float kRowStep = 25;
constexpr const char* kTankNames[kEfbTanks] = {"Main Tank 1", "Main Tank 2", "Center Tank"};

void state(EfbUnit& u, int32_t id, uint8_t s) { u.button_state[id] = s; }

// Weights are held in kg and converted only for show. In lb, 62913 kg becomes about 138699.4.
// in_unit keeps the fraction, while whole gives the integer that the sums are built from.
struct Units {
    bool lb;
    double in_unit(double kg) const { return lb ? kg / kKgPerLb : kg; }
    int32_t whole(double kg) const { return perf_display_int(in_unit(kg)); }
    const char* name() const { return lb ? "lb" : "kg"; }
};

// A row's box, with the section's own hover test where the pass does not make it.
void box(const PerfTools& t, EfbUnit& u, float x, float y, int32_t hot_id) {
    gfx::draw_rectangle(t.g, t.grey_pen, x, y, 60, 20);
    // A hot_id of 0 means the caller wants no hover test here, so the box is drawn in grey only.
    // Otherwise the white outline goes over the grey one and the id is recorded as the hovered
    // button.
    if (hot_id && perf_pointer_in(u, x, y, 60, 20)) {
        u.hot_button_draw = hot_id;
        gfx::draw_rectangle(t.g, t.white_pen, x, y, 60, 20);
    }
}

void pax_rows(const PerfTools& t, EfbUnit& u) {
    const int32_t n = u.station_count;
    // The first three stations are crew and the last two are cargo, so fewer than six leaves no
    // passenger zone. With 12 stations the loop below runs from 3 to 9, and cargo_rows takes 10
    // and 11.
    if (n < 6) return;
    char s[48];
    for (int32_t k = kFirstZone; k <= n - 3 && k < kEfbStations; ++k) {
        // The offset follows the station index, not the number of rows drawn, so a station without
        // a name leaves a gap and the rows below it keep their places. Zone 5 is 50 down, with its
        // text at 170.
        const float o = kRowStep * float(k - kFirstZone);
        if (!u.station_names[k][0]) continue;
        // The name is cut at 15 characters, so the label fits the buffer even with the longest
        // integer for the seats.
        std::snprintf(s, sizeof s, "%.15s (%d)", u.station_names[k], perf_display_int(u.station_rows[k][kWbSeats]));
        perf_text(t, s, t.f14, 240, 120 + o, kEfbRight, t.white);
        state(u, kStationRow + k, kStateUsable);
        box(t, u, 255, 109 + o, kStationRow + k);
        std::snprintf(s, sizeof s, "%d", perf_display_int(u.station_rows[k][kWbPassengers]));
        perf_box_value(t, u, kStationField + k, s, u.station_marks[k], t.f14, 257, 120 + o);
    }
}

void cargo_rows(const PerfTools& t, EfbUnit& u, const Units& w) {
    // The bound keeps the indices inside the station arrays whatever count is stored.
    const int32_t n = std::min(u.station_count, int32_t{kEfbStations});
    // Three crew stations and two cargo stations are the least that makes sense here; with fewer,
    // n - 2 would reach back into the crew.
    if (n < 5) return;
    char s[48];
    for (int32_t k = n - 2; k < n; ++k) {
        // Counted from the first of the two cargo stations, so they stand at offsets 0 and 25
        // whatever the station count.
        const float o = kRowStep * float(k - n + 2);
        if (!u.station_names[k][0]) continue;
        std::snprintf(s, sizeof s, "%.15s (%.0f %s)", u.station_names[k], w.in_unit(u.station_rows[k][kWbMaxWeight]),
                      w.name());
        perf_text(t, s, t.f14, 270, 120 + o, kEfbRight, t.white);
        state(u, kStationRow + k, kStateUsable);
        box(t, u, 285, 109 + o, 0);
        // Formatted as a double, so a weight beyond the integer range needs no conversion. A very
        // long number is cut at the end of the buffer.
        std::snprintf(s, sizeof s, "%.0f", w.in_unit(u.station_rows[k][kWbWeight]));
        perf_box_value(t, u, kStationField + k, s, u.station_marks[k], t.f14, 287, 120 + o);
    }
}

void fuel_rows(const PerfTools& t, EfbUnit& u, const Units& w) {
    char s[48];
    int64_t capacity = 0, shown = 0;   // the simulator's capacities may be anything: shown saturated
    for (int32_t i = 0; i < kEfbTanks; ++i) {
        const float o = kRowStep * float(i);
        std::snprintf(s, sizeof s, "%s (%.0f %s)", kTankNames[i], w.in_unit(u.tank_rows[i][kWbMaxWeight]), w.name());
        perf_text(t, s, t.f14, 270, 120 + o, kEfbRight, t.white);
        state(u, kTankRow + i, kStateUsable);
        box(t, u, 285, 109 + o, 0);
        std::snprintf(s, sizeof s, "%.0f", w.in_unit(u.tank_rows[i][kWbWeight]));
        perf_box_value(t, u, kTankField + i, s, u.tank_marks[i], t.f14, 287, 120 + o);
        // Each tank is made whole in the display unit before it is added, so the total is a sum of
        // whole numbers and not a rounded sum of fractions.
        capacity += w.whole(u.tank_rows[i][kWbMaxWeight]);
        // The total adds the tanks as their boxes show them: a box being typed into adds nothing.
        if (u.entry_field != kTankField + i && !u.entry_text[kTankField + i][0]) shown += w.whole(u.tank_rows[i][kWbWeight]);
    }
    // Offset of the last tank's row. With three tanks it is 50, which puts the last tank's text at
    // 170 and the total's at 195, one row step lower.
    const float last = kRowStep * (kEfbTanks - 1);
    std::snprintf(s, sizeof s, "Total Fuel (%d %s)", clamp_to_i32(capacity), w.name());
    perf_text(t, s, t.f14, 270, 145 + last, kEfbRight, t.white);
    state(u, kTotalFuelRow, kStateUsable);
    box(t, u, 285, 134 + last, 0);
    std::snprintf(s, sizeof s, "%d", clamp_to_i32(shown));
    perf_box_value(t, u, kTotalFuelField, s, u.all_fuel_mark, t.f14, 287, 145 + last);

    // The two fuel figures planned for the flight share one layout, so they are drawn from a
    // table. Unlike the tank rows, they pass their button id to box and get the hover test there.
    struct Planned {
        const char* label;
        float y;
        double kg;
        int32_t field, id;
    } rows[] = {{"Taxi Out Fuel", 180 + last, u.taxi_fuel, kTaxiField, kTaxiRow},
                {"Planned Trip Fuel", 205 + last, u.trip_fuel, kTripField, kTripRow}};
    for (const Planned& p : rows) {
        std::snprintf(s, sizeof s, "%s (%s)", p.label, w.name());
        perf_text(t, s, t.f14, 270, p.y, kEfbRight, t.white);
        state(u, p.id, kStateUsable);
        box(t, u, 285, p.y - 11, p.id);
        std::snprintf(s, sizeof s, "%.0f", w.in_unit(p.kg));
        // A negative amount means nothing has been entered, and the box then gets no text instead
        // of a number. summary and anything_to_clear read the sign the same way, so zero counts as
        // an entered value.
        perf_box_value(t, u, p.field, p.kg >= 0 ? s : nullptr, false, t.f14, 287, p.y);
    }
}

// Whole numbers in the display unit, not kg: code that needs kg must convert them back, as
// draw_envelope does for the takeoff weight.
struct Summary {
    int32_t zfw, fuel, taxi, tow, lw;
};

// Summed in 64 bits: the simulator's station weights may be anything, each shown value saturated.
Summary summary(const EfbUnit& u, const Units& w) {
    int64_t zfw = w.whole(u.basic_weight), fuel = 0;
    // Starts at station 0, so the crew counts towards the zero fuel weight although the passenger
    // tab does not list it. Stations without a name are left out, as they are in the rows.
    for (int32_t k = 0; k < std::min(u.station_count, int32_t{kEfbStations}); ++k)
        if (u.station_names[k][0]) zfw += w.whole(u.station_rows[k][kWbWeight]);
    // All tanks count here, even one whose box is being typed into, so this figure can differ for
    // a moment from the Total Fuel row.
    for (const auto& row : u.tank_rows) fuel += w.whole(row[kWbWeight]);
    const int64_t taxi = zfw + fuel;
    // A planned fuel that is not entered is negative and is taken as 0, or it would raise the
    // weight. With 60000 zero fuel, 10000 fuel, 200 taxi and 5000 trip, the results are 70000
    // taxi, 69800 takeoff and 64800 landing.
    const int64_t tow = taxi - w.whole(std::max(u.taxi_fuel, 0.0));
    const int64_t lw = tow - w.whole(std::max(u.trip_fuel, 0.0));
    return {clamp_to_i32(zfw), clamp_to_i32(fuel), clamp_to_i32(taxi), clamp_to_i32(tow), clamp_to_i32(lw)};
}

// Puts the limit in brackets between each label and its weight. The limits come in kg and are
// converted here, while the summary's values are already in the display unit and must not be
// converted again.
void draw_summary(const PerfTools& t, const Summary& s, const Units& w) {
    struct Column {
        float x;
        const char* label;
        int32_t selector, value;
    } columns[] = {{126, "Taxi", kLimitTaxi, s.taxi},
                   {191, "Takeoff", kLimitTakeoff, s.tow},
                   {256, "Landing", kLimitLanding, s.lw},
                   {321, "ZFW", kLimitZeroFuel, s.zfw}};
    char text[24];
    for (const Column& c : columns) {
        perf_text(t, c.label, t.f14, c.x, 330, kEfbCentre, t.white);
        // The limit is 0 when the aircraft variant is unknown.
        std::snprintf(text, sizeof text, "(%d)", w.whole(efb_weight_limit(c.selector)));
        perf_text(t, text, t.f14, c.x, 346, kEfbCentre, t.white);
        std::snprintf(text, sizeof text, "%d", c.value);
        perf_text(t, text, t.font18, c.x, 362, kEfbCentre, t.white);
    }
}

// Decides whether CLEAR can be pressed. The crew stations are skipped because their weight is
// worked out again from their occupants at each refresh, so counting it would keep the button on
// with nothing loaded.
bool anything_to_clear(const EfbUnit& u) {
    for (int32_t k = kFirstZone; k < std::min(u.station_count, int32_t{kEfbStations}); ++k)
        if (u.station_names[k][0] && (u.station_rows[k][kWbWeight] > 0 || u.entry_text[kStationField + k][0]))
            return true;
    // Text typed into a box counts as well as a stored weight, so an unfinished entry can also be
    // cleared.
    for (int32_t i = 0; i < kEfbTanks; ++i)
        if (u.tank_rows[i][kWbWeight] > 0 || u.entry_text[kTankField + i][0]) return true;
    // CLEAR resets the taxi-out and trip fuel too, so an entered one is something to clear.
    return u.taxi_fuel >= 0 || u.trip_fuel >= 0 || u.entry_text[kTaxiField][0] || u.entry_text[kTripField][0];
}

// The limit lines' points (weight kg, CG % MAC), as entered for each weight unit.
struct Line {
    const double (*points)[2];
    int32_t count;
};
// Walks up the forward limit, across the top weight and down the aft limit. Points outside the
// chart are moved to its nearest edge: the 38000 kg ends draw on the bottom line at 40000 kg, and
// 36 % draws at the right edge, 35 %.
constexpr double kTakeoffKg[][2] = {{38000, 5},    {62823, 5},  {78244, 11.9}, {78244, 31.1}, {70760, 36},
                                    {67585, 36},   {64818, 35}, {61235, 34},   {42638, 26.7}, {38000, 26.7}};
constexpr double kLandingKg[][2] = {{38000, 6},  {64818, 6},  {68174, 7.8},  {68174, 36},  {67585, 36},
                                    {64818, 35}, {61235, 34}, {42638, 26.7}, {38000, 26.7}};
// Tops out at 64818 kg, below the landing line's 68174 kg, and shares the aft slope from 64818 kg
// down with both other lines.
constexpr double kZeroFuelKg[][2] = {{38000, 6}, {64818, 6}, {64818, 35}, {61235, 34}, {42638, 26.7}, {38000, 26.7}};
// In lb, converted to kg where drawn.
constexpr double kTakeoffLb[][2] = {{85000, 5},   {138500, 5},  {172500, 11.9}, {172500, 31.1}, {156000, 36},
                                    {149000, 36}, {142900, 35}, {135000, 34},   {94000, 26.7},  {85000, 26.7}};
constexpr double kLandingLb[][2] = {{85000, 6},   {142900, 6},  {150300, 7.8},  {150300, 36}, {149000, 36},
                                    {142900, 35}, {135000, 34}, {94000, 26.7},  {85000, 26.7}};
constexpr double kZeroFuelLb[][2] = {{85000, 6}, {142900, 6}, {142900, 35}, {135000, 34}, {94000, 26.7}, {85000, 26.7}};

template <size_t N>
void limit_line(const PerfTools& t, int32_t unit, gfx::Pen pen, const double (&points)[N][2], double to_kg) {
    gfx::PointF p[N];
    for (size_t i = 0; i < N; ++i) {
        const EfbChartPoint c = wb_envelope_to_pixels(unit, points[i][0] * to_kg, points[i][1]);
        p[i] = {float(c.x), float(c.y)};
    }
    gfx::draw_lines(t.g, pen, p, int32_t(N));
}

void draw_envelope(const PerfTools& t, const EfbUnit& u, const Summary& s, const Units& w) {
    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 390, 277, 191);
    perf_caption(t, "Operating Envelope", 90, 389);
    const float width = float(kWbChartRight - kWbChartLeft), height = float(kWbChartBottom - kWbChartTop);
    gfx::draw_rectangle(t.g, t.white_pen, float(kWbChartLeft), float(kWbChartTop), width, height);
    // Without a known variant the axis numbers and limit lines are left out, but the frame, titles
    // and takeoff point are still drawn.
    const bool known = g_efb_aircraft.variant >= 0 && g_efb_aircraft.variant < kVariants;
    char text[24];
    if (known) {
        // Must agree with wb_chart_weight_range: ten marks from 85 to 175 in lb, eight from 40 to
        // 75 in kg. The spacing divides by one less than the marks, so the first and last fall on
        // the chart's edges.
        const int32_t lines = w.lb ? 10 : 8;
        for (int32_t i = 0; i < lines; ++i) {
            const float y = float(kWbChartBottom) - float(i) * height / float(lines - 1);
            gfx::draw_line(t.g, t.white_pen, 125, y, 120, y);
            std::snprintf(text, sizeof text, "%d", w.lb ? 85 + 10 * i : 40 + 5 * i);
            perf_text(t, text, t.f12, 120, y, kEfbRight, t.white);
        }
    }
    // The weight axis's title reads bottom to top; the design-screen scaling is put back after it.
    gfx::translate_transform(t.g, 95, 478);
    gfx::rotate_transform(t.g, -90);
    perf_text(t, w.lb ? "Weight (1000 lb)" : "Weight (1000 kg)", t.f12, 0, 0, kEfbCentre, t.white);
    gfx::reset_transform(t.g);
    gfx::scale_transform(t.g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    if (known) {
        for (int32_t i = 0; i < 8; ++i) {
            // Eight marks make seven gaps of 5 %, which matches kWbCgSpan's 35 %. The mark for 15
            // % is at about x = 222.3.
            const float x = float(kWbChartLeft) + float(i) * width / 7;
            gfx::draw_line(t.g, t.white_pen, x, 546, x, 551);
            std::snprintf(text, sizeof text, "%d", 5 * i);
            perf_text(t, text, t.f12, x, 559, kEfbCentre, t.white);
        }
    }
    perf_text(t, "CG (%MAC)", t.f12, 238.5f, 572, kEfbCentre, t.white);
    perf_text(t, "MTOW", t.f12, 127, 430, kEfbLeft, t.white);
    perf_text(t, "MLW", t.f12, 127, 478, kEfbLeft, t.white);
    perf_text(t, "MZFW", t.f12, 127, 493, kEfbLeft, t.white);
    const int32_t unit = u.unit_index;
    if (known) {
        if (w.lb) {
            limit_line(t, unit, t.white_pen, kTakeoffLb, kKgPerLb);
            limit_line(t, unit, t.green_pen, kLandingLb, kKgPerLb);
            limit_line(t, unit, t.amber_pen, kZeroFuelLb, kKgPerLb);
        } else {
            limit_line(t, unit, t.white_pen, kTakeoffKg, 1.0);
            limit_line(t, unit, t.green_pen, kLandingKg, 1.0);
            limit_line(t, unit, t.amber_pen, kZeroFuelKg, 1.0);
        }
    }
    // The summary holds the display unit, so a weight in lb goes back to kg for the mapping.
    const double tow_kg = w.lb ? s.tow * kKgPerLb : s.tow;
    // The CG is that of the stations and tanks as loaded, while the weight already has the taxi
    // fuel taken off.
    const EfbChartPoint p = wb_envelope_to_pixels(unit, tow_kg, payload_weight_and_cg(unit));
    // Drawn again after the limit lines, so the frame covers the parts of them that run along the
    // chart's edge.
    gfx::draw_rectangle(t.g, t.cyan_pen, float(kWbChartLeft), float(kWbChartTop), width, height);
    const float x = float(p.x), y = float(p.y);
    gfx::draw_line(t.g, t.white_pen, x - 4, y, x + 4, y);
    gfx::draw_line(t.g, t.white_pen, x, y - 4, x, y + 4);
    perf_text(t, "TOW", t.f12, x + 4, y + 1, kEfbLeft, t.white);
}

void section_buttons(EfbUnit& u) {
    state(u, 74, kStateDisabled);
    state(u, 75, kStateDisabled);
    state(u, 76, kStateDisabled);
    state(u, 77, kStateUsable);
    state(u, 78, kStateSelected);
    // While the keyboard flag is set these three buttons are left in whatever state they already
    // have.
    if (!u.keyboard_flag) {
        state(u, 79, kStateDisabled);
        state(u, 157, kStateUsable);
        state(u, 81, kStateDisabled);
    }
    const int32_t tab = u.wb_section;
    state(u, 158, tab == kPaxTab ? kStateSelected : kStateUsable);
    state(u, 159, tab == kCargoTab ? kStateSelected : kStateUsable);
    state(u, 160, tab == kOtherTab ? kStateSelected : kStateDisabled);
    state(u, 161, tab == kFuelTab ? kStateSelected : kStateUsable);
    state(u, 188, kStateUsable);
    state(u, 189, kStateUsable);
    state(u, 185, kStateUsable);
    state(u, 184, tab == kFuelTab ? kStateUsable : kStateDisabled);
}

}  // namespace

// Sets button states as it draws, so a tab's row buttons become usable in the same pass that shows
// them. The summary covers the whole loading, whichever tab is open.
void perf_draw_weight_and_balance(const PerfTools& t, EfbUnit& u) {
    const Units w{u.settings.weight_unit == 1};
    perf_text(t, "PERFORMANCE - WT AND BAL", t.font15, 223.5f, 10, kEfbCentre, t.white);
    gfx::draw_rectangle(t.g, t.cyan_pen, 85, 42, 277, 333);
    perf_caption(t, "Weight Inputs", 90, 41);
    section_buttons(u);
    switch (u.wb_section) {
    case kPaxTab: pax_rows(t, u); break;
    case kCargoTab: cargo_rows(t, u, w); break;
    case kFuelTab: fuel_rows(t, u, w); break;
    default: break;
    }
    const Summary s = summary(u, w);
    draw_summary(t, s, w);
    // With the keyboard flag set, the envelope is not drawn and CLEAR's state is not touched.
    if (u.keyboard_flag) return;
    state(u, kClear, anything_to_clear(u) ? kStateUsable : kStateDisabled);
    draw_envelope(t, u, s, w);
}
